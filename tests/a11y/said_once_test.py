#!/usr/bin/python3
"""Each text of a window reaches a screen reader once.

    said_once_test.py path/to/quarvelo

On a private D-Bus session with its own X server. When a window opens, a
screen reader tells its title and its shown labels, then the focused
object's name and description, and any notification that appears; the
same text in two of these places is heard twice. For the rules (twice), the
info and the best-times window, and for the list after a won game with its
name entry, each text of the window must be there exactly once; an empty
place of the list reads as free, not as a time of nothing. The won game is
a saved one with one free cell, loaded through the menu.
"""
import os
import shutil
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_support import (Xdotool, bus_env, check, copy_program, on_private_session, run_folder,  # noqa: E402
                          run_main, start_bus, start_game, start_xvfb, wait_for)

on_private_session()

HERE = os.path.dirname(os.path.abspath(__file__))
ALMOST_FULL = os.path.join(HERE, "..", "fuzz", "corpus", "saved_game", "klassisch-fast-voll.ini")


def main(program):
    with run_folder("quarvelo-said-once-") as (folder, processes):
        copy = copy_program(program, folder)
        saved = os.path.join(folder, "fast-voll.ini")
        shutil.copy2(ALMOST_FULL, saved)
        with open(saved, "rb") as f:
            values = [struct.unpack_from("<i", f.read(16))[0] for _ in range(36)]

        xvfb, display = start_xvfb()
        processes.append(xvfb)
        env = bus_env(display, folder, folder)
        start_bus(env, processes)
        pyatspi, game, screen = start_game(copy, os.path.dirname(copy), env, processes)
        xdotool = Xdotool(env)
        visible = xdotool.shown

        main_window = wait_for("the main window", lambda: visible("Quarvelo"))[0]

        def keys(*names, to_main=True):
            if to_main:
                xdotool("windowfocus", "--sync", main_window)
            xdotool("key", "--delay", "40", *names)

        def below(node):
            found, stack = [], [node]
            while stack:
                node = stack.pop()
                try:
                    states = node.getState()
                    if not states.contains(pyatspi.STATE_SHOWING):
                        continue
                    found.append(node)
                    stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
                except Exception:
                    continue
            return found

        def heard(title, with_window=True):
            """What a screen reader tells of the open window `title`, joined."""
            dialog = wait_for(f'window "{title}" on the bus', lambda: screen.window(title))
            time.sleep(0.6)  # a notification appears shortly after the action
            parts = [title] if with_window else []
            if with_window:
                parts += [n.name for n in below(dialog) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
            for node, name, role, states in screen.objects():
                if states.contains(pyatspi.STATE_FOCUSED) and role not in (pyatspi.ROLE_FRAME,
                                                                              pyatspi.ROLE_DIALOG):
                    parts += [name, node.description]
                if role == pyatspi.ROLE_NOTIFICATION and name:
                    parts.append(name)
            return " | ".join(p for p in parts if p)

        faults = []

        def once(what, text, texts, absent=()):
            for piece in texts:
                if text.count(piece) != 1:
                    faults.append(f"{what}: {piece!r} heard {text.count(piece)} times in: {text}")
            for piece in absent:
                if piece in text:
                    faults.append(f"{what}: {piece!r} heard in: {text}")

        def close(title):
            keys("Escape", to_main=False)
            wait_for(f'"{title}" to close', lambda: not visible(title))

        rules = ["1.1 Die 6 farbigen Runen", "2.2 Das geheimnisvolle Element"]
        for what in ("rules", "rules again"):
            keys("F1")
            once(what, heard("Regeln und Hinweise"), rules)
            close("Regeln und Hinweise")
        keys("alt+i")
        once("info", heard("Info"), ["Quarvelo-Team", "Freude am Knobeln"])
        close("Info")
        keys("alt+b")
        once("best times", heard("Bestenliste"), ["Die Top 5 des Quarvelos", "1. frei", "5. frei"],
             absent=["00:00"])
        close("Bestenliste")

        # A won game: the one free cell of a saved game filled with its rune.
        keys("ctrl+o")
        wait_for("the open dialog", lambda: screen.focused() and screen.focused()[1] == pyatspi.ROLE_TEXT)
        xdotool("type", "--delay", "20", saved)
        keys("Return", to_main=False)
        wait_for("the saved game loaded", lambda: "Aktuelle Position" in str(screen.cells().values()))
        def units(k):  # cells are numbered box by box, a box 2 columns by 3 rows
            return {("box", k // 6), ("row", (k % 12) // 2), ("column", 2 * (k // 12) + k % 2)}

        free = values.index(8)
        peers = [values[k] for k in range(36) if k != free and units(k) & units(free)]
        rune = next(r for r in range(1, 7) if r not in peers)
        keys(str(rune))
        entry = heard("Bestenliste")
        once("the list after a win", entry, ["Du löst das Quarvelo in", "Die Top 5 des Quarvelos"])
        xdotool("type", "--delay", "20", "Spieler")
        keys("Return", to_main=False)
        wait_for("the entry made", lambda: not any(
            role == pyatspi.ROLE_TEXT for _, _, role, _ in screen.objects()))
        once("the name entered", heard("Bestenliste", with_window=False), ["Eingetragen auf Platz 1"])
        close("Bestenliste")
        keys("alt+b")
        once("the list opened again", heard("Bestenliste"), ["Spieler", "2. frei"],
             absent=["Eingetragen auf Platz"])
        close("Bestenliste")

        check(not faults, "\n".join(faults))
        print("each text heard once")
        return 0


if __name__ == "__main__":
    run_main(main, "said_once_test.py path/to/quarvelo")
