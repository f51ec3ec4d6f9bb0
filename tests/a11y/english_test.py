#!/usr/bin/python3
"""The real program under LANGUAGE=en, read through the accessibility bus:
the game's own words in English, where no window title shows them.

    english_test.py path/to/quarvelo

A new game and a whole game by keys (neutral elements to the end, which
loses it); on the way the cells' names, the outcomes told and, at the end,
the result in the clock label are English.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

if os.environ.get("QUARVELO_A11Y_SESSION") != "1":
    if shutil.which("dbus-run-session") is None:
        print("dbus-run-session is missing", file=sys.stderr)
        sys.exit(77)
    os.environ["QUARVELO_A11Y_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_test as t  # noqa: E402
from harness import Failure, check  # noqa: E402

PLACE = re.compile(r"^Box (\d), row (\d), column (\d): (.*)$")
LOST = "Too bad... not solved this time!"


def main(program):
    folder = tempfile.mkdtemp(prefix="quarvelo-a11y-en-")
    processes = []
    try:
        game_folder = os.path.join(folder, "game")
        os.mkdir(game_folder)
        copy = os.path.join(game_folder, "quarvelo")
        shutil.copy2(program, copy)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        xvfb, display = t.start_xvfb()
        processes.append(xvfb)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=folder,
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0",
                   LANGUAGE="en", LANG="en_US.UTF-8")
        for name in ("QT_SCALE_FACTOR", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        os.environ.update(DISPLAY=display)
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            processes.append(t.start([launcher, "--launch-immediately"], env=env))

        import pyatspi  # noqa: E402 (needs the session and the display above)

        game = t.start([copy], cwd=folder, env=env)
        processes.append(game)
        screen = t.Screen(pyatspi, "quarvelo")
        t.wait_for("the program on the accessibility bus", lambda: screen.window("Quarvelo"))

        def xdotool(*args):
            return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True,
                                  text=True).stdout.split()

        def window(title):
            return t.wait_for(f'the window "{title}"',
                              lambda: xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$"))[0]

        def keys(*names, target=None):
            xdotool("windowfocus", "--sync", target or window("Quarvelo"))
            xdotool("key", "--delay", "30", *names)

        def spoken(what, test):
            try:
                return t.wait_for(what, lambda: (lambda n: n if n and test(n) else None)(screen.notification()))
            except Failure as failure:
                raise Failure(f"{failure}; notification: {screen.notification()!r}")

        def current_cell():
            for _, name, role, _ in screen.objects():
                match = PLACE.match(name or "")
                if match and role == pyatspi.ROLE_PUSH_BUTTON and match.group(4).startswith("Current position"):
                    return match.groups()[:3]
            return None

        keys("F2")
        keys("Return", target=window("New Game"))
        t.wait_for("the dialog to go", lambda: not xdotool("search", "--onlyvisible", "--name", "^New Game$"))
        spoken("the new game told", lambda n: n == "New game, classic")
        names = [name for _, name, _, _ in screen.objects() if PLACE.match(name or "")]
        check(len(names) == 36, f"{len(names)} cells named in English: {names[:3]}")
        check(t.wait_for("the current position", current_cell), "no cell is the current position")

        keys("7")
        spoken("the placement told", lambda n: n == "Neutral element placed.")
        for _ in range(36):
            before = current_cell()
            if before is None:
                break
            keys("7")
            t.wait_for("the next position", lambda: current_cell() != before)
        spoken("the end told", lambda n: n.endswith(LOST))
        labels = [name for _, name, role, _ in screen.objects() if role == pyatspi.ROLE_LABEL]
        check(LOST in labels, f"the result is not in the clock label: {labels}")

        keys("ctrl+q")
        t.wait_for("the program to end", lambda: game.poll() is not None)
        print("English accessibility test passed")
        return 0
    finally:
        t.stop(processes, folder)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    check(len(sys.argv) == 2, "usage: english_test.py path/to/quarvelo")
    try:
        sys.exit(main(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
