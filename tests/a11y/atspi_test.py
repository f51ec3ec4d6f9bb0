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
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_support import (PLACE, Failure, Xdotool, bus_env, check, copy_program, current_of,  # noqa: E402
                          is_free, on_private_session, peers, rune_of, run_folder, run_main, start_bus,
                          start_game, start_xvfb, wait_for)

on_private_session()

NEVER_SHOWN = {"Auflösung", "lösbar?", "lösbar?2", "Das Quarvelo lösen", "Status:"}


def main(program):
    with run_folder("quarvelo-a11y-") as (folder, processes):
        copy = copy_program(program, folder)
        home = os.path.join(folder, "home")
        os.mkdir(home)

        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = bus_env(display, home, folder, QT_SCALE_FACTOR=None)
        start_bus(env, processes)
        pyatspi, game, screen = start_game(copy, folder, env, processes)
        xdotool = Xdotool(env)

        def main_window():
            return wait_for("the main window", lambda: xdotool.shown("Quarvelo"))[0]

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

        # -- Nothing hidden is reachable.
        names = {name for _, name, _, _ in screen.objects(showing_only=False)}
        check(not (names & NEVER_SHOWN), f"never-shown controls in the tree: {sorted(names & NEVER_SHOWN)}")

        # -- A new game through its dialog, by keys.
        keys("F2")
        dialog = wait_for("the new-game dialog", lambda: screen.window("Neues Spiel"))
        focused = wait_for("the focus in the new-game dialog", lambda: (lambda f: f if f and f[1] == pyatspi.ROLE_RADIO_BUTTON else None)(screen.focused()))
        check(focused[0] == "Klassisch, keine Vorgabe", f"the dialog's focus is on {focused[0]!r}")
        dialog_window = wait_for("the dialog's X window", lambda: xdotool.shown("Neues Spiel"))[0]
        keys("Return", window=dialog_window)
        wait_for("the dialog to go", lambda: not xdotool.shown("Neues Spiel"))
        # Without a window manager nobody hands the focus back to the main window.
        xdotool("windowfocus", "--sync", main_window())
        current = focus_on_current("the focus on the current cell after a new game")
        screen.spoken("the new game told", lambda n: n == "Neues Spiel, Klassisch")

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
        told = screen.spoken("the conversion told", lambda n: n.startswith(f"Rune {rune} ungültig: Neutrales Element."))
        check(f"Reihe {clue[0]}, Spalte {clue[1]}" in told, f"the clash is not named: {told!r}")

        # -- Undo brings the focus back.
        keys("BackSpace")
        current = focus_on_current("the focus after undo", avoid=current)
        check(current == converted, f"undo went to {current}, not {converted}")
        screen.spoken("the undo told", lambda n: n == "Schritt zurück, noch 2")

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
        screen.spoken("the placement told", lambda n: n == f"Rune {rune} gesetzt.")

        # -- Escape in the closing question keeps the game.
        keys("ctrl+q")
        question = wait_for("the closing question",
                            lambda: xdotool.shown("Hinweis"))[0]
        keys("Escape", window=question)
        wait_for("the question to go", lambda: not xdotool.shown("Hinweis"))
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
        screen.spoken("the end told", lambda n: n.endswith("Schade...leider nicht erfolgreich gelöst!"))

        keys("ctrl+q")
        wait_for("the program to end", lambda: game.poll() is not None)
        check(game.returncode == 0, f"the program ended with {game.returncode}")
        print("accessibility test passed")
        return 0


if __name__ == "__main__":
    run_main(main, "atspi_test.py path/to/quarvelo")
