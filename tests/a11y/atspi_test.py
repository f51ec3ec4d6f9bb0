#!/usr/bin/python3
"""Plays the real program through the accessibility bus, as a screen reader sees it.

    atspi_test.py path/to/quarvelo

Runs itself on a private D-Bus session with its own X server; the program
is started with Qt's accessibility bridge switched on and read with
Debian's pyatspi, keys come from xdotool. Checked on the way:

  - the never-shown controls (solve and show, the checks, the verdicts) are
    not in the tree, and no two showing objects name the same cell;
  - the new-game dialog has the focus on the selected difficulty;
  - after a new game, an arrow, a rune key and an undo, the focused object
    is the current cell with its name;
  - the notification shows what happened: a placement, a conversion with
    the clashing cell, an undo, the lost end;
  - Escape in the closing question leaves the program running.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

if os.environ.get("QUARVELO_A11Y_SESSION") != "1":
    if shutil.which("dbus-run-session") is None:
        print("dbus-run-session is missing", file=sys.stderr)
        sys.exit(77)
    os.environ["QUARVELO_A11Y_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from harness import Failure, check, start_xvfb  # noqa: E402
from harness import start_quietly as start  # noqa: E402

WAIT = 20  # seconds for anything the program must do; a slow machine gets there too
PLACE = re.compile(r"^Feld (\d), Reihe (\d), Spalte (\d): (.*)$")
NEVER_SHOWN = {"Auflösung", "lösbar?", "lösbar?2", "Das Quarvelo lösen", "Status:"}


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


def wait_for(what, probe, timeout=WAIT):
    """Polls `probe` until it returns something true; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        check(time.monotonic() < deadline, f"timed out waiting for {what} (last seen: {value!r})")
        time.sleep(0.05)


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


def main(program):
    folder = tempfile.mkdtemp(prefix="quarvelo-a11y-")
    processes = []
    try:
        game_folder = os.path.join(folder, "game")
        os.mkdir(game_folder)
        copy = os.path.join(game_folder, "quarvelo")
        shutil.copy2(program, copy)
        home = os.path.join(folder, "home")
        os.mkdir(home)

        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=folder,
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
        env.pop("QT_SCALE_FACTOR", None)
        os.environ.update(DISPLAY=display)
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            processes.append(start([launcher, "--launch-immediately"], env=env))

        import pyatspi  # noqa: E402 (needs the session and the display above)

        game = start([copy], cwd=folder, env=env)
        processes.append(game)
        screen = Screen(pyatspi, "quarvelo")
        wait_for("the program on the accessibility bus", lambda: screen.window("Quarvelo"))

        def xdotool(*args):
            return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True,
                                  text=True).stdout.split()

        def main_window():
            return wait_for("the main window", lambda: xdotool("search", "--onlyvisible", "--name", "^Quarvelo$"))[0]

        def keys(*names, window=None):
            target = window or main_window()
            xdotool("windowfocus", "--sync", target)
            xdotool("key", "--delay", "30", *names)

        def focus_on_current(what, avoid=None):
            """Waits until the focus is on a current cell (not `avoid`); returns its place."""
            def probe():
                focused = screen.focused()
                if focused is None:
                    return None
                probe.seen = focused
                match = PLACE.match(focused[0] or "")
                if not match or not match.group(4).startswith("Aktuelle Position") or focused[1] != pyatspi.ROLE_PUSH_BUTTON:
                    return None
                place = (int(match.group(2)), int(match.group(3)))
                return place if place != avoid else None
            try:
                return wait_for(what, probe)
            except Failure as failure:
                raise Failure(f"{failure}; focused: {screen.focused()!r}; notification: {screen.notification()!r}")

        def spoken(what, test):
            try:
                return wait_for(what, lambda: (lambda n: n if n and test(n) else None)(screen.notification()))
            except Failure as failure:
                raise Failure(f"{failure}; notification: {screen.notification()!r}")

        # -- Nothing hidden is reachable.
        names = {name for _, name, _, _ in screen.objects(showing_only=False)}
        check(not (names & NEVER_SHOWN), f"never-shown controls in the tree: {sorted(names & NEVER_SHOWN)}")

        # -- A new game through its dialog, by keys.
        keys("F2")
        dialog = wait_for("the new-game dialog", lambda: screen.window("Neues Spiel"))
        focused = wait_for("the focus in the new-game dialog", lambda: (lambda f: f if f and f[1] == pyatspi.ROLE_RADIO_BUTTON else None)(screen.focused()))
        check(focused[0] == "Klassisch, keine Vorgabe", f"the dialog's focus is on {focused[0]!r}")
        dialog_window = wait_for("the dialog's X window", lambda: xdotool("search", "--onlyvisible", "--name", "^Neues Spiel$"))[0]
        keys("Return", window=dialog_window)
        wait_for("the dialog to go", lambda: not xdotool("search", "--onlyvisible", "--name", "^Neues Spiel$"))
        # Without a window manager nobody hands the focus back to the main window.
        xdotool("windowfocus", "--sync", main_window())
        current = focus_on_current("the focus on the current cell after a new game")
        spoken("the new game told", lambda n: n == "Neues Spiel, Klassisch")

        cells = screen.cells()
        check(len(cells) == 36, f"{len(cells)} showing cells have a name")
        places = [m.groups()[:3] for m in (PLACE.match(n or "") for _, n, _, _ in screen.objects()) if m]
        check(len(places) == len(set(places)), "a cell is named by more than one showing object")

        # -- An arrow key, towards some free cell.
        moves = {"Right": (0, 1), "Left": (0, -1), "Down": (1, 0), "Up": (-1, 0)}

        def ahead(origin, place, step):
            return (place[0] - origin[0]) * step[0] + (place[1] - origin[1]) * step[1]

        for key, step in moves.items():
            if any(content.startswith("leer") and ahead(current, place, step) > 0 for place, (_, content) in cells.items()):
                before = current
                keys(key)
                current = focus_on_current(f"the focus after {key}", avoid=current)
                check(ahead(before, current, step) > 0, f"{key} went from {before} to {current}")
                break
        else:
            raise Failure("no free cell beside the current one")

        def go_to(test, what):
            """Presses a free cell that passes `test`, as assistive technology
            would click it; returns its place, which then has the focus."""
            nodes = {}
            cells = screen.cells(nodes)
            chosen = [place for place, (_, content) in sorted(cells.items())
                      if is_free(content) and test(cells, place)]
            check(chosen, f"no free cell {what}")
            if chosen[0] != current:
                nodes[chosen[0]].queryAction().doAction(0)
                check(focus_on_current(f"the focus on the pressed cell {what}", avoid=current) == chosen[0],
                      "the focus did not go to the pressed cell")
            return chosen[0]

        # -- A rune that repeats one in the same row, column or box turns neutral.
        current = go_to(lambda cells, place: any(rune_of(c) for _, c in peers(cells, place)),
                        "beside a rune")
        cells = screen.cells()
        clue, rune = next((p, rune_of(c)) for p, c in peers(cells, current) if rune_of(c))
        converted = current
        keys(str(rune))
        current = focus_on_current("the focus after a conversion", avoid=converted)
        told = spoken("the conversion told", lambda n: n.startswith(f"Rune {rune} ungültig: Neutrales Element."))
        check(f"Reihe {clue[0]}, Spalte {clue[1]}" in told, f"the clash is not named: {told!r}")

        # -- Undo brings the focus back.
        keys("BackSpace")
        current = focus_on_current("the focus after undo", avoid=current)
        check(current == converted, f"undo went to {current}, not {converted}")
        spoken("the undo told", lambda n: n == "Schritt zurück, noch 2")

        # -- A rune that fits.
        # The mysterious element hides a rune, so no rune is known to fit beside it.
        def fitting(cells, place):
            near = [c for _, c in peers(cells, place)]
            if any(c.startswith("Geheimnisvolles Element") for c in near):
                return []
            return [r for r in range(1, 7) if all(rune_of(c) != r for c in near)]

        current = go_to(lambda cells, place: fitting(cells, place), "where a rune fits")
        rune = fitting(screen.cells(), current)[0]
        placed = current
        keys(str(rune))
        current = focus_on_current("the focus after a placement", avoid=placed)
        spoken("the placement told", lambda n: n == f"Rune {rune} gesetzt.")

        # -- Escape in the closing question keeps the game.
        keys("ctrl+q")
        question = wait_for("the closing question",
                            lambda: xdotool("search", "--onlyvisible", "--name", "^Hinweis$"))[0]
        keys("Escape", window=question)
        wait_for("the question to go", lambda: not xdotool("search", "--onlyvisible", "--name", "^Hinweis$"))
        check(game.poll() is None, "Escape in the closing question ended the program")
        check(screen.cells().get(placed, (0, ""))[1].startswith(f"Rune {rune}"), "the game was lost")

        # -- Neutral elements to the end.
        for _ in range(36):
            cells = screen.cells()
            if current_of(cells) is None:
                break
            before = current_of(cells)
            keys("7")
            wait_for("the next position", lambda: current_of(screen.cells()) != before)
        spoken("the end told", lambda n: n.endswith("Schade...leider nicht erfolgreich gelöst!"))

        keys("ctrl+q")
        wait_for("the program to end", lambda: game.poll() is not None)
        check(game.returncode == 0, f"the program ended with {game.returncode}")
        print("accessibility test passed")
        return 0
    finally:
        stop(processes, folder)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    check(len(sys.argv) == 2, "usage: atspi_test.py path/to/quarvelo")
    try:
        sys.exit(main(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
