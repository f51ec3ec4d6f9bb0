#!/usr/bin/python3
"""Plays one whole game by keyboard under the Orca screen reader; run by hand.

    orca_play.py path/to/quarvelo orca-debug.log

Like atspi_test.py it runs on a private D-Bus session with its own X
server. Orca speaks to speech-dispatcher's dummy module (no sound); what it
would have said is in its debug file, whose "SPEECH OUTPUT" lines are
printed at the end. The script reads the board from the cells' names to
know which rune to type, as a player listening to them would; it plays a
new "Einfach" game with an arrow key, a conversion, an undo, placements to
the end, and enters a name in the list of best times; then it opens the
rules (twice), the info and the list by their keys. The script never gives
a secondary window the focus: keys go where the program put the focus.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_support as t  # noqa: E402

t.on_private_session()


def solve(cells, fixed):
    """A full board {(row, column): rune} that keeps `fixed`, or None."""
    places = sorted(cells)
    board = dict(fixed)

    def fits(place, rune):
        box = cells[place][0]
        return all(board.get(p) != rune for p in places
                   if p != place and (p[0] == place[0] or p[1] == place[1] or cells[p][0] == box))

    todo = [p for p in places if p not in board]

    def step(i):
        if i == len(todo):
            return True
        for rune in range(1, 7):
            if fits(todo[i], rune):
                board[todo[i]] = rune
                if step(i + 1):
                    return True
                del board[todo[i]]
        return False

    return board if step(0) else None


def main(program, log):
    with t.run_folder("quarvelo-orca-") as (folder, processes):
        copy = t.copy_program(program, folder)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        xvfb, display = t.start_xvfb()
        processes.append(xvfb)
        # Orca is a GTK program: its bridge on, and NO_AT_BRIDGE left as the caller has it.
        env = t.bus_env(display, home, folder, GTK_A11Y="atspi", NO_AT_BRIDGE=os.environ.get("NO_AT_BRIDGE"))
        t.start_bus(env, processes)
        if os.path.exists(log):
            os.remove(log)
        processes.append(t.start(["orca", "--debug-file", log], env=env))

        def speech():
            try:
                with open(log, encoding="utf-8", errors="replace") as f:
                    return [line.rstrip("\n") for line in f if "SPEECH OUTPUT" in line]
            except FileNotFoundError:
                return []

        def ready():
            try:
                with open(log, encoding="utf-8", errors="replace") as f:
                    return "registering listener for: window:destroy" in f.read()
            except FileNotFoundError:
                return False

        t.wait_for("Orca to listen", ready, timeout=60)

        pyatspi, game, screen = t.start_game(copy, folder, env, processes)
        xdotool = t.Xdotool(env)

        def window(title):
            return t.wait_for(title, lambda: xdotool.shown(title))[0]

        def keys(*names, target=None):
            xdotool("windowfocus", "--sync", target or window("Quarvelo"))
            xdotool("key", "--delay", "60", *names)
            time.sleep(1.2)  # let Orca speak before the next key, as a listener would

        def press(*names):
            xdotool("key", "--delay", "60", *names)
            time.sleep(1.2)

        def mark(what):
            print(f"---- {what}")
            with open(log, "a", encoding="utf-8") as f:
                f.write(f"\nSPEECH OUTPUT MARK ---- {what}\n")

        time.sleep(2)
        mark("new game")
        keys("F2")
        dialog = window("Neues Spiel")
        keys("Up", target=dialog)  # from "Klassisch" to "Einfach"
        keys("Return", target=dialog)
        t.wait_for("the dialog to go", lambda: not xdotool.shown("Neues Spiel"))
        keys()  # the focus back on the main window, as a window manager gives it

        mark("arrow")
        cells = screen.cells()
        current = t.current_of(cells)
        for key, (dr, dc) in {"Right": (0, 1), "Left": (0, -1), "Down": (1, 0), "Up": (-1, 0)}.items():
            if cells.get((current[0] + dr, current[1] + dc), (0, ""))[1].startswith("leer"):
                keys(key)
                break

        mark("conversion")
        cells = screen.cells()
        current = t.current_of(cells)
        clash = next((t.rune_of(c) for _, c in t.peers(cells, current) if t.rune_of(c)), 0)
        if clash:
            keys(str(clash))
            mark("undo")
            keys("BackSpace")

        # The hidden rune: not a rune seen beside it, and not one that fits
        # beside it without a clash. Probes are taken back at once.
        mark("finding the hidden rune")
        cells = screen.cells()
        secret = next(p for p, (_, c) in cells.items() if c.startswith("Geheimnisvolles Element"))
        candidates = set(range(1, 7)) - {t.rune_of(c) for _, c in t.peers(cells, secret)}
        for _ in range(12):
            current = t.current_of(screen.cells())
            if current in dict(t.peers(cells, secret)):
                break
            dr, dc = secret[0] - current[0], secret[1] - current[1]
            keys("Down" if dr > 0 else "Up" if dr < 0 else "Right" if dc > 0 else "Left")
        for _ in range(4):
            cells = screen.cells()
            current = t.current_of(cells)
            if len(candidates) <= 1 or current not in dict(t.peers(cells, secret)):
                break
            seen = {t.rune_of(c) for _, c in t.peers(cells, current)}
            probe = next((r for r in sorted(candidates) if r not in seen), 0)
            if not probe:
                break
            keys(str(probe))
            if screen.cells()[current][1].startswith("Neutrales Element"):
                candidates = {probe}
            else:
                candidates.discard(probe)
            keys("BackSpace")
        guess = min(candidates) if len(candidates) == 1 else None
        learned = guess is not None

        mark("placements to the end")
        for _ in range(60):
            cells = screen.cells()
            current = t.current_of(cells)
            if current is None:
                break
            fixed = {p: t.rune_of(c) for p, (_, c) in cells.items() if t.rune_of(c)}
            neutral = [p for p, (_, c) in cells.items() if c.startswith("Neutrales Element")]
            secret = next(p for p, (_, c) in cells.items() if c.startswith("Geheimnisvolles Element"))
            free = {p: v for p, v in cells.items() if p not in neutral}
            solution = None
            for g in ([guess] if guess else range(1, 7)):
                solution = solve(free, {**fixed, secret: g})
                if solution:
                    guess = g
                    break
            if solution is None:
                keys("7")
                continue
            rune = solution[current]
            keys(str(rune))
            if not learned and screen.cells()[current][1].startswith("Neutrales Element"):
                learned = True
                guess = rune
                keys("BackSpace")
        mark("end and name entry")
        time.sleep(2)
        # The secondary windows must take the focus themselves: keys go to
        # whatever has it, as a player's would.
        if xdotool.shown("Bestenliste"):
            xdotool("type", "--delay", "60", "Spieler")
            time.sleep(1)
            press("Return")
            time.sleep(2)
            press("Escape")
        for what, key in (("rules", "F1"), ("rules again", "F1"), ("info", "alt+i"), ("best times", "alt+b")):
            mark(what)
            keys(key)
            time.sleep(4)  # the whole rules text takes a while to read
            press("Escape")
        mark("quit")
        keys("ctrl+q")
        time.sleep(2)
        for line in speech():
            print(line)
        return 0


if __name__ == "__main__":
    t.run_main(lambda program, log: main(program, os.path.abspath(log)),
               "orca_play.py path/to/quarvelo orca-debug.log", arguments=2)
