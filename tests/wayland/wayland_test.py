#!/usr/bin/env python3
"""Runs the game as a native Wayland client under weston.

    wayland_test.py path/to/quarvelo

The game gets no X display and no QT_QPA_PLATFORM, only a Wayland session,
so it must choose Qt's Wayland platform plugin itself. WAYLAND_DEBUG=client
makes it log every request and event; the windows are read from that log.

  headless  weston's headless backend: the main window maps with its title,
            its app id and its fixed size.
  keyboard  the headless backend has no seat, so nothing can type into it.
            The same weston with its X11 backend, nested in Xvfb, has one:
            xdotool types into weston's X window and weston passes the keys
            on as wl_keyboard events. F2 and Return start a new game; a
            click on the maximize button of Qt's own title bar maximizes the
            window, which the game survives; Ctrl+Q then asks whether to save
            the game (it asks only while a game is under way); Escape dismisses the question and the game goes on, a
            second Ctrl+Q and N ("Nein") end the program with status 0.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from harness import Failure, check, die_with_parent, run_session, start_xvfb  # noqa: E402

CLIENT_WIDTH, CLIENT_HEIGHT = 670, 366
APP_ID = "io.github.quarvelo.Quarvelo"


class Window:
    def __init__(self, xdg_surface, surface):
        self.xdg_surface, self.surface = xdg_surface, surface
        self.title = self.app_id = self.min_size = self.max_size = None
        self.configured = self.mapped = self.destroyed = False
        self.buffer_size = None


class ProtocolLog:
    """The windows of a client, as its WAYLAND_DEBUG log tells them."""

    CALL = re.compile(r"^\[\s*[\d.]+\]\s+(->\s+)?(\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.windows = []
        self.surface_of = {}      # xdg_surface id -> wl_surface id
        self.toplevels = {}       # xdg_toplevel id -> Window
        self.buffers = {}         # wl_buffer id -> (width, height)
        self.keys = 0
        self.focus = None         # the wl_surface with the keyboard focus
        self.pointer = None       # (wl_surface, x, y): where the pointer is, in that surface
        self.pointer_surface = None
        self.pointer_events = 0
        self.maximize_requests = 0
        self.configures = []      # (xdg_toplevel, width, height) as the compositor asked

    def by_xdg_surface(self, xdg):
        return next((w for w in self.toplevels.values() if w.xdg_surface == xdg), None)

    def by_surface(self, surface):
        return next((w for w in self.toplevels.values() if w.surface == surface), None)

    def read(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        complete = data.rfind(b"\n") + 1
        self.offset += complete
        for line in data[:complete].decode("utf-8", "replace").splitlines():
            match = self.CALL.match(line)
            if match:
                self.take(match.group(2), int(match.group(3)), match.group(4), match.group(5))

    def take(self, interface, oid, message, args):
        if interface == "wl_pointer" and message == "leave":
            self.pointer = None
            self.pointer_events += 1
            return
        if interface == "wl_pointer" and message in ("enter", "motion"):
            self.pointer_events += 1
            x, y = (float(n) for n in re.findall(r"-?\d+\.\d+", args))
            if message == "enter":
                self.pointer_surface = int(re.search(r"@(\d+)", args).group(1))
            self.pointer = (self.pointer_surface, x, y)
            return
        numbers = [int(n) for n in re.findall(r"(?<![@\w])-?\d+", args)]
        ids = [int(n) for n in re.findall(r"@(\d+)", args)]
        if interface == "xdg_wm_base" and message == "get_xdg_surface":
            self.surface_of[ids[0]] = ids[1]
        elif interface == "xdg_surface" and message == "get_toplevel":
            window = Window(oid, self.surface_of.get(oid))
            self.toplevels[ids[0]] = window
            self.windows.append(window)
        elif interface == "xdg_toplevel" and oid in self.toplevels:
            window = self.toplevels[oid]
            if message == "set_title":
                window.title = re.fullmatch(r'"(.*)"', args).group(1)
            elif message == "set_app_id":
                window.app_id = re.fullmatch(r'"(.*)"', args).group(1)
            elif message == "set_min_size":
                window.min_size = tuple(numbers)
            elif message == "set_max_size":
                window.max_size = tuple(numbers)
            elif message == "destroy":
                window.destroyed = True
                del self.toplevels[oid]
            elif message == "set_maximized":
                self.maximize_requests += 1
            elif message == "configure":
                self.configures.append((window, numbers[0], numbers[1]))
        elif interface == "xdg_surface" and message == "ack_configure":
            window = self.by_xdg_surface(oid)
            if window:
                window.configured = True
        elif interface == "wl_shm_pool" and message == "create_buffer":
            self.buffers[ids[0]] = (numbers[1], numbers[2])
        elif interface == "wl_surface" and message == "attach" and ids:
            window = self.by_surface(oid)
            if window and window.configured:
                window.buffer_size = self.buffers.get(ids[0])
        elif interface == "wl_surface" and message == "commit":
            window = self.by_surface(oid)
            if window and window.buffer_size:
                window.mapped = True
        elif interface == "wl_keyboard" and message == "key":
            self.keys += 1
        elif interface == "wl_keyboard" and message == "enter":
            self.focus = ids[0]
        elif interface == "wl_keyboard" and message == "leave":
            self.focus = None

    def window(self, title):
        return next((w for w in self.windows if w.title == title and not w.destroyed), None)


class Session:
    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="quarvelo-wayland-")
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.home = os.path.join(self.folder, "home")
        os.mkdir(self.home)
        self.x_env = None

    def start(self, argv, env, log):
        with open(log, "wb") as out:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                       cwd=self.folder,
                                       preexec_fn=die_with_parent)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def xvfb(self):
        process, display = start_xvfb()
        self.processes.append(process)
        self.x_env = dict(os.environ, DISPLAY=display)

    def weston(self, name, backend_args):
        env = dict(self.x_env or os.environ, XDG_RUNTIME_DIR=self.runtime)
        if self.x_env is None:
            env.pop("DISPLAY", None)
        log = os.path.join(self.folder, f"weston-{name}.log")
        process = self.start(["weston", *backend_args, f"--socket={name}", "--idle-time=0", "--no-config",
                              "--width=1024", "--height=768"], env, log)
        socket = os.path.join(self.runtime, name)
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"weston did not start:\n{open(log, errors='replace').read()}")
            time.sleep(0.05)
        return process

    def game(self, program, socket):
        """The program in a folder of its own, so that its files land there."""
        folder = os.path.join(self.folder, f"game-{socket}")
        os.mkdir(folder)
        copy = os.path.join(folder, "quarvelo")
        shutil.copy2(program, copy)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DISPLAY", "WAYLAND_"))}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland",
                   WAYLAND_DEBUG="client", HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        log = os.path.join(self.folder, f"client-{socket}.log")
        return self.start([copy], env, log), ProtocolLog(log), folder

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.x_env, capture_output=True, text=True)
        check(result.returncode == 0, f"xdotool {' '.join(args)}: {result.stderr.strip()}")


def wait(process, log, condition, what, timeout=10):
    deadline = time.monotonic() + timeout
    while True:
        log.read()
        result = condition()
        if result:
            return result
        check(process.poll() is None, f"the program ended (status {process.returncode}) before {what}")
        check(time.monotonic() < deadline, f"no {what} within {timeout} s")
        time.sleep(0.05)


def mapped(log, title):
    window = log.window(title)
    return window if window and window.mapped else None


def check_main_window(window):
    check(window.app_id == APP_ID, f"app id {window.app_id!r}")
    # A fixed size: the client area and the menu bar above it.
    check(window.min_size == window.max_size, f"not fixed: min {window.min_size}, max {window.max_size}")
    width, height = window.min_size
    check(width == CLIENT_WIDTH and CLIENT_HEIGHT + 10 <= height <= CLIENT_HEIGHT + 40,
          f"main window {width} x {height}, not {CLIENT_WIDTH} x {CLIENT_HEIGHT} and a menu bar")
    # The buffer holds the window and whatever frame Qt draws around it.
    check(window.buffer_size[0] >= width and window.buffer_size[1] >= height,
          f"drawn {window.buffer_size}, smaller than the window")
    return width, height


def headless(session, program):
    session.weston("quarvelo-headless", ["--backend=headless-backend.so"])
    game, log, _ = session.game(program, "quarvelo-headless")
    main = wait(game, log, lambda: mapped(log, "Quarvelo"), 'a mapped main window "Quarvelo"')
    width, height = check_main_window(main)
    game.terminate()  # nothing can type into this compositor
    game.wait()
    print(f"headless: main window {width} x {height} mapped as a Wayland client", flush=True)


def point_at(session, game, log, x, y):
    """Moves the pointer to (x, y) of weston's output; returns where the
    client last saw it once its events have settled: (wl_surface, x, y), or
    None when it is over none of the client's windows."""
    session.xdotool("mousemove", str(x), str(y))
    seen, quiet_since = log.pointer_events, time.monotonic()
    deadline = quiet_since + 2
    while time.monotonic() < deadline:
        time.sleep(0.05)
        log.read()
        check(game.poll() is None, f"the program ended (status {game.returncode})")
        if log.pointer_events != seen:
            seen, quiet_since = log.pointer_events, time.monotonic()
        elif time.monotonic() - quiet_since > 0.3:
            break
    return log.pointer


def click_maximize(session, game, log, window):
    """Clicks the maximize button of the title bar Qt draws itself, as a
    player would; it lies 40 pixels left of the window's right edge. Where
    weston placed the window is learnt from the pointer's position inside
    it; one of these points lies in any window of at least 300 x 200."""
    for x, y in ((x, y) for y in (150, 350, 550, 700) for x in (150, 450, 750)):
        pointer = point_at(session, game, log, x, y)
        if pointer and pointer[0] == window.surface:
            break
    else:
        raise Failure(f'the pointer found "{window.title}" nowhere')
    button = (window.buffer_size[0] - 40, 15)
    x, y = int(x - pointer[1] + button[0]), int(y - pointer[2] + button[1])
    pointer = point_at(session, game, log, x, y)
    check(pointer and pointer[0] == window.surface and abs(pointer[1] - button[0]) < 3
          and abs(pointer[2] - button[1]) < 3, f"the pointer is at {pointer}, not on the maximize button {button}")
    before = log.maximize_requests
    session.xdotool("click", "1")
    wait(game, log, lambda: log.maximize_requests > before, "a maximize request")


def maximize(session, game, log, window):
    """The window's maximize button: the compositor configures the whole
    output, and the window must take that size or weston cuts the
    connection, and the game with it. (Restoring is not clicked: weston may
    leave the maximized window where its right end, with the button, lies
    beyond the output.)"""
    normal = window.buffer_size
    click_maximize(session, game, log, window)
    full = wait(game, log, lambda: next(((w, h) for win, w, h in log.configures if win is window and w > normal[0]),
                                        None), "a maximized configure")
    wait(game, log, lambda: window.buffer_size[0] >= full[0], f"the window drawn maximized {full}")
    time.sleep(0.5)
    check(game.poll() is None, f"maximizing ended the program (status {game.returncode})")
    return full


def keyboard(session, program):
    session.xvfb()
    session.weston("quarvelo-x11", ["--backend=x11-backend.so", "--use-pixman"])
    game, log, folder = session.game(program, "quarvelo-x11")
    main = wait(game, log, lambda: mapped(log, "Quarvelo"), 'a mapped main window "Quarvelo"')
    check_main_window(main)
    # The pointer over weston's window gives it the X keyboard focus.
    session.xdotool("mousemove", "512", "700")

    def keys(window, *names):
        wait(game, log, lambda: log.focus == window.surface, f'keyboard focus on "{window.title}"')
        session.xdotool("key", "--delay", "50", *names)

    keys(main, "F2")
    dialog = wait(game, log, lambda: mapped(log, "Neues Spiel"), 'window "Neues Spiel"')
    keys(dialog, "Return")
    wait(game, log, lambda: dialog.destroyed, 'close of "Neues Spiel" after Return', timeout=30)
    full = maximize(session, game, log, main)
    keys(main, "ctrl+q")
    question = wait(game, log, lambda: mapped(log, "Hinweis"), 'question "Hinweis" (is a game under way?)')
    keys(question, "Escape")
    wait(game, log, lambda: question.destroyed, 'close of "Hinweis" after Escape')
    check(game.poll() is None, "Escape in the question ended the program")
    keys(main, "ctrl+q")
    question = wait(game, log, lambda: mapped(log, "Hinweis"), 'question "Hinweis" again')
    keys(question, "n")
    try:
        status = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after the answer no")
    log.read()
    check(status == 0, f"the program ended with status {status}")
    check(log.keys >= 8, f"only {log.keys} key events reached the program through Wayland")
    left = sorted(os.listdir(folder))
    check(left == ["Score.dat", "quarvelo"], f"beside the program: {left}")
    print(f"keyboard: new game by F2 and Return, maximized to {full}, Ctrl+Q and Escape go on, "
          f"Ctrl+Q and N quit; "
          f"{log.keys} wl_keyboard events",
          flush=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    for tool in ("weston", "Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} missing")
            return 77

    session = Session()

    def body():
        headless(session, sys.argv[1])
        keyboard(session, sys.argv[1])

    def show_logs():
        for name in sorted(os.listdir(session.folder)):
            if name.endswith(".log") and not name.startswith("client"):
                print(f"--- {name}\n{open(os.path.join(session.folder, name), errors='replace').read()[-3000:]}",
                      file=sys.stderr)

    return run_session(session, 100, body, show_logs)


if __name__ == "__main__":
    sys.exit(main())
