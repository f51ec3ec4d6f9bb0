#!/usr/bin/python3
"""A screen reader started after the game finds it on the accessibility bus.

    late_reader_test.py path/to/quarvelo

On a private D-Bus session with its own X server: the accessibility bus
runs with the desktop's switch off (its address not published on the X
root window, as under Wayland), the game starts as a player starts it (no
variable forcing Qt's bridge on), and only then is the switch turned on
over D-Bus, as Orca does when it starts. The game must then be on the bus.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_support import (LAUNCHER, Screen, check, copy_program, on_private_session, run_folder,  # noqa: E402
                          run_main, start, start_xvfb, wait_for)

on_private_session()


def status(name, value=None):
    """Reads (or sets) a property of the bus's org.a11y.Status."""
    call = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"]
    if value is None:
        call += ["org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status", f"string:{name}"]
    else:
        call += ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", f"string:{name}",
                 f"variant:boolean:{'true' if value else 'false'}"]
    result = subprocess.run(call, capture_output=True, text=True)
    check(result.returncode == 0, f"org.a11y.Status {name}: {result.stderr.strip()}")
    return result.stdout.split()[-1] == "true"


def main(program):
    if not os.path.exists(LAUNCHER):
        print("at-spi-bus-launcher missing")
        return 77
    with run_folder("quarvelo-late-reader-") as (folder, processes):
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "AT_SPI", "NO_AT_BRIDGE"))}
        env.update(HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), GSETTINGS_BACKEND="memory")
        # Without a display the bus keeps its address off the root window.
        processes.append(start([LAUNCHER, "--launch-immediately"], env=env))
        wait_for("the accessibility bus", lambda: "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], capture_output=True, text=True).stdout)
        check(not status("IsEnabled") and not status("ScreenReaderEnabled"), "the switch is on from the start")

        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        copy = copy_program(program, folder)
        game = start([copy], cwd=os.path.dirname(copy), env=env)
        processes.append(game)
        wait_for("the main window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Quarvelo$"], env=env,
            capture_output=True).stdout.strip())

        status("ScreenReaderEnabled", True)
        os.environ["DISPLAY"] = display
        import pyatspi  # noqa: E402 (after the switch, as a screen reader starting now)
        screen = Screen(pyatspi, "quarvelo")
        wait_for("the game on the accessibility bus", lambda: screen.window("Quarvelo"))
        check(game.poll() is None, "the game ended")
        print("a screen reader started after the game finds it")
        return 0


if __name__ == "__main__":
    run_main(main, "late_reader_test.py path/to/quarvelo")
