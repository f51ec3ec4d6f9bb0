#!/usr/bin/env python3
"""The rules, best-times and info windows take the keyboard focus when they
open, and Escape closes them, under each window manager a player may have.

    window_focus_test.py path/to/quarvelo

For each of: no window manager, openbox, metacity (those installed), the
program runs on its own X server. Only the main window is given the focus
by the test; each window is opened by its key (F1, Alt+B, Alt+I; F1 twice,
as the window opened before must be focused anew), the focused X window
must then be that window, and Escape must close it.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from harness import Failure, fail_after, start_quietly, start_xvfb  # noqa: E402
from harness import wait_for as poll  # noqa: E402

WINDOW_MANAGERS = {
    "none": None,
    "openbox": ["openbox", "--sm-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
}
WINDOWS = [("F1", "Regeln und Hinweise"), ("alt+b", "Bestenliste"), ("alt+i", "Info"),
           ("F1", "Regeln und Hinweise")]


def run(program, manager, argv, faults):
    folder = tempfile.mkdtemp(prefix="quarvelo-focus-")
    processes = []
    try:
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND_"))}
        env.update(DISPLAY=display, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_RUNTIME_DIR=folder,
                   QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1")

        def xdotool(*args):
            result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True)
            return result.stdout.strip()

        def visible(title):
            return xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()

        if argv:
            processes.append(start_quietly(argv, env=env))
            poll(f"{manager} running", lambda: "_NET_SUPPORTING_WM_CHECK" in subprocess.run(
                ["xprop", "-root", "-display", display], capture_output=True, text=True).stdout)
        game_folder = os.path.join(folder, "game")
        os.mkdir(game_folder)
        copy = os.path.join(game_folder, "quarvelo")
        shutil.copy2(program, copy)
        processes.append(start_quietly([copy], env=env, cwd=game_folder))
        main = poll("main window", lambda: visible("Quarvelo"))[0]

        for key, title in WINDOWS:
            xdotool("windowactivate" if argv else "windowfocus", "--sync", main)
            poll("focus on the main window", lambda: xdotool("getwindowfocus") == main)
            xdotool("key", key)
            window = poll(f'window "{title}" after {key}', lambda: visible(title))[0]
            try:
                poll(f'focus on "{title}"', lambda: xdotool("getwindowfocus") == window, timeout=3)
                xdotool("key", "Escape")
                poll(f'close of "{title}" by Escape', lambda: not visible(title), timeout=3)
            except Failure as failure:
                focused = xdotool("getwindowfocus", "getwindowname")
                faults.append(f'{manager}: "{title}" by {key}: {failure} (focus on {focused!r})')
                xdotool("windowfocus", "--sync", window)  # only to close it for the next case
                xdotool("key", "Escape")
                poll(f'close of "{title}"', lambda: not visible(title), timeout=3)
        print(f"{manager}: {len(WINDOWS)} windows opened", flush=True)
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    fail_after(100)
    managers = {name: argv for name, argv in WINDOW_MANAGERS.items() if argv is None or shutil.which(argv[0])}
    faults = []
    try:
        for name, argv in managers.items():
            run(sys.argv[1], name, argv, faults)
    except Failure as failure:
        faults.append(str(failure))
    if faults:
        print("FAILED:\n" + "\n".join(faults), file=sys.stderr)
        return 1
    missing = sorted(set(WINDOW_MANAGERS) - set(managers))
    if missing:
        print(f"not installed, not tested: {', '.join(missing)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
