"""What the accessibility scripts share: a private D-Bus session, the
accessibility bus, the game started on it and read as a screen reader
reads it (pyatspi), keys from xdotool, and a clean end."""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import harness  # noqa: E402
from harness import Failure, check, start_xvfb  # noqa: E402,F401 (start_xvfb for the scripts)
from harness import start_quietly as start  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT = 20  # seconds for anything the program must do; a slow machine gets there too
PLACE = re.compile(r"^Feld (\d), Reihe (\d), Spalte (\d): (.*)$")


def on_private_session():
    """Runs the calling script again on a private D-Bus session, unless it is
    on one already; without dbus-run-session the script is skipped (77)."""
    if os.environ.get("QUARVELO_A11Y_SESSION") == "1":
        return
    if shutil.which("dbus-run-session") is None:
        print("dbus-run-session is missing", file=sys.stderr)
        sys.exit(77)
    os.environ["QUARVELO_A11Y_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])


def run_main(main, usage, arguments=1):
    """The script's exit: `main`'s result, or 1 with the failure told."""
    try:
        check(len(sys.argv) == arguments + 1, f"usage: {usage}")
        sys.exit(main(*sys.argv[1:]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


def stop(processes, folder):
    """Ends the processes started here, then whatever they started in turn
    (the accessibility bus's own daemon): every process whose command line
    names this run's own folder."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
    for process in reversed(processes):
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                if folder.encode() in f.read():
                    os.kill(int(entry), signal.SIGTERM)
        except (OSError, ProcessLookupError):
            continue


@contextlib.contextmanager
def run_folder(prefix):
    """A folder of this run's own and the list of processes it starts; at the
    end the processes are stopped and the folder removed."""
    folder = tempfile.mkdtemp(prefix=prefix)
    processes = []
    try:
        yield folder, processes
    finally:
        stop(processes, folder)
        shutil.rmtree(folder, ignore_errors=True)


def copy_program(program, folder):
    """The program copied into `folder`/game, where it keeps its files; returns the copy."""
    game_folder = os.path.join(folder, "game")
    os.mkdir(game_folder)
    copy = os.path.join(game_folder, "quarvelo")
    shutil.copy2(program, copy)
    return copy


def bus_env(display, home, runtime, **changes):
    """The environment of a program read over the accessibility bus: its own
    home and X display, Qt on xcb with its bridge always on. A change of
    None removes the variable."""
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def start_bus(env, processes):
    """The accessibility bus on `env`'s display, which this script then reads too."""
    os.environ.update(DISPLAY=env["DISPLAY"])
    if os.path.exists(LAUNCHER):
        processes.append(start([LAUNCHER, "--launch-immediately"], env=env))


def start_game(copy, cwd, env, processes):
    """Starts the game and waits until it is on the accessibility bus;
    returns pyatspi, the game's process and its Screen."""
    import pyatspi  # noqa: E402 (needs the session and the display)

    game = start([copy], cwd=cwd, env=env)
    processes.append(game)
    screen = Screen(pyatspi, "quarvelo")
    wait_for("the program on the accessibility bus", lambda: screen.window("Quarvelo"))
    return pyatspi, game, screen


class Xdotool:
    """xdotool on one display: a call gives its output's words."""

    def __init__(self, env):
        self.env = env

    def __call__(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True).stdout.split()

    def shown(self, title):
        """The shown X windows titled `title`."""
        return self("search", "--onlyvisible", "--name", f"^{re.escape(title)}$")


def wait_for(what, probe, timeout=WAIT):
    return harness.wait_for(what, probe, timeout)


class Screen:
    """The program's accessibility tree, read afresh on every question."""

    def __init__(self, pyatspi, app_name):
        self.pyatspi = pyatspi
        self.app_name = app_name

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == self.app_name:
                    return child
            except Exception:  # an application that is just leaving
                continue
        return None

    def objects(self, showing_only=True):
        """(object, name, role, states) for the tree below the application."""
        app = self.app()
        if app is None:
            return []
        found = []
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                states = node.getState()
                if showing_only and node is not app and not states.contains(self.pyatspi.STATE_SHOWING):
                    continue
                found.append((node, node.name, node.getRole(), states))
                stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
            except Exception:  # gone while being read
                continue
        return [f for f in found if f[0] is not None]

    def focused(self):
        for node, name, role, states in self.objects():
            if states.contains(self.pyatspi.STATE_FOCUSED) and role != self.pyatspi.ROLE_FRAME:
                return name, role
        return None

    def notification(self):
        for node, name, role, states in self.objects():
            if role == self.pyatspi.ROLE_NOTIFICATION:
                return name
        return None

    def spoken(self, what, test):
        """Waits for a notification that passes `test`; returns it."""
        try:
            return wait_for(what, lambda: (lambda n: n if n and test(n) else None)(self.notification()))
        except Failure as failure:
            raise Failure(f"{failure}; notification: {self.notification()!r}")

    def cells(self, nodes=None):
        """{(row, column): (box, content)} from the showing cells' names;
        `nodes`, when given, receives their accessible objects. Read again
        until all 36 answer: a cell skipped while busy would hide its rune."""
        def read():
            cells = {}
            found = {}
            for node, name, role, states in self.objects():
                match = PLACE.match(name or "")
                if match and role == self.pyatspi.ROLE_PUSH_BUTTON:
                    box, row, column, content = match.groups()
                    cells[(int(row), int(column))] = (int(box), content)
                    found[(int(row), int(column))] = node
            return (cells, found) if len(cells) == 36 else None

        cells, found = wait_for("all 36 cells", read)
        if nodes is not None:
            nodes.update(found)
        return cells

    def window(self, title):
        for node, name, role, states in self.objects():
            if name == title and role in (self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_ALERT,
                                          self.pyatspi.ROLE_FRAME, self.pyatspi.ROLE_WINDOW):
                return node
        return None


# The cells' names, read as a player listening to them reads them.
def current_of(cells):
    for place, (box, content) in cells.items():
        if content.startswith("Aktuelle Position"):
            return place
    return None


def rune_of(content):
    match = re.match(r"^Rune (\d)", content)
    return int(match.group(1)) if match else 0


def peers(cells, place):
    box = cells[place][0]
    return [(p, content) for p, (b, content) in cells.items()
            if p != place and (p[0] == place[0] or p[1] == place[1] or b == box)]


def is_free(content):
    return content.startswith("leer") or content.startswith("Aktuelle Position")
