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
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_support import (Xdotool, bus_env, check, copy_program, on_private_session,  # noqa: E402
                          run_folder, run_main, start_bus, start_game, start_xvfb, wait_for)

on_private_session()

PLACE = re.compile(r"^Box (\d), row (\d), column (\d): (.*)$")
LOST = "Too bad... not solved this time!"


def main(program):
    with run_folder("quarvelo-a11y-en-") as (folder, processes):
        copy = copy_program(program, folder)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = bus_env(display, home, folder, LANGUAGE="en", LANG="en_US.UTF-8",
                      QT_SCALE_FACTOR=None, LC_ALL=None, LC_MESSAGES=None)
        start_bus(env, processes)
        pyatspi, game, screen = start_game(copy, folder, env, processes)
        xdotool = Xdotool(env)

        def window(title):
            return wait_for(f'the window "{title}"', lambda: xdotool.shown(title))[0]

        def keys(*names, target=None):
            xdotool("windowfocus", "--sync", target or window("Quarvelo"))
            xdotool("key", "--delay", "30", *names)

        def current_cell():
            for _, name, role, _ in screen.objects():
                match = PLACE.match(name or "")
                if match and role == pyatspi.ROLE_PUSH_BUTTON and match.group(4).startswith("Current position"):
                    return match.groups()[:3]
            return None

        keys("F2")
        keys("Return", target=window("New Game"))
        wait_for("the dialog to go", lambda: not xdotool.shown("New Game"))
        screen.spoken("the new game told", lambda n: n == "New game, classic")
        names = [name for _, name, _, _ in screen.objects() if PLACE.match(name or "")]
        check(len(names) == 36, f"{len(names)} cells named in English: {names[:3]}")
        check(wait_for("the current position", current_cell), "no cell is the current position")

        keys("7")
        screen.spoken("the placement told", lambda n: n == "Neutral element placed.")
        for _ in range(36):
            before = current_cell()
            if before is None:
                break
            keys("7")
            wait_for("the next position", lambda: current_cell() != before)
        screen.spoken("the end told", lambda n: n.endswith(LOST))
        labels = [name for _, name, role, _ in screen.objects() if role == pyatspi.ROLE_LABEL]
        check(LOST in labels, f"the result is not in the clock label: {labels}")

        keys("ctrl+q")
        wait_for("the program to end", lambda: game.poll() is not None)
        print("English accessibility test passed")
        return 0


if __name__ == "__main__":
    run_main(main, "english_test.py path/to/quarvelo")
