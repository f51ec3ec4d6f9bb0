#!/usr/bin/env python3
"""The real program under LANGUAGE=en: the English menus open by their own
access keys, the windows carry English titles, a whole game is played by
keys, the game's own message boxes speak English, and the closing question
answers to Qt's English "&Yes".

    english_test.py path/to/quarvelo

Only English access keys reach each window: Alt+G ("&Game") does nothing in
the German menu, "y" does not answer a German "&Ja".
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Failure, check, run_session  # noqa: E402
from play_test import Session  # noqa: E402


def close_window(s, window):
    s.keys(window, "Escape")
    s.wait_gone(window)


def new_game_and_place(s, rune):
    """A new game by the English menu's keys, and one rune placed by its key."""
    s.keys(s.main, "alt+g", "n")  # "&New Game"
    dialog = s.wait_window("New Game")
    s.keys(dialog, "Return")
    s.wait_gone(dialog, timeout=20)
    s.wait_shot(lambda sh: list(sh.board().values()).count("marker") == 1, "a fresh puzzle")
    s.keys(s.main, rune)
    s.wait_shot(lambda sh: list(sh.board().values()).count(None) == 36 - 7 - 1 - 1, "one placement")


def play_in_english(s):
    s.keys(s.main, "alt+r")
    close_window(s, s.wait_window("Rules and Hints"))
    s.keys(s.main, "alt+b")
    close_window(s, s.wait_window("Best Times"))
    s.keys(s.main, "alt+i")
    close_window(s, s.wait_window("Info"))

    new_game_and_place(s, "1")

    s.keys(s.main, "alt+g", "s")  # "&Save Game"
    close_window(s, s.wait_window("Save As"))

    # The rest of the game by keys: runes and neutral elements in turn fill
    # the board, and the neutral elements lose it. A key at a time, each
    # seen on the board before the next, the main window focused for each:
    # on a busy machine a burst could start before the focus came back from
    # the closed file dialog.
    free = list(s.shot().board().values()).count(None) + 1  # and the marker's cell
    for placed in range(1, free + 1):
        s.keys(s.main, str((placed - 1) % 7 + 1))
        if placed < free:
            s.wait_shot(lambda sh, left=free - 1 - placed: list(sh.board().values()).count(None) == left,
                        f"placement {placed} of {free}")
    s.wait_shot(lambda sh: None not in sh.board().values() and "marker" not in sh.board().values(),
                "a full board")
    check(not s.windows("Best Times"), "a lost game opened the best times")
    # A finished game cannot be saved: the game's own message, in English.
    s.keys(s.main, "alt+g", "s")
    close_window(s, s.wait_window("Error"))

    new_game_and_place(s, "2")

    s.keys(s.main, "alt+g", "q")  # "&Quit": the question about saving
    question = [w for w in s.xdotool("search", "--sync", "--onlyvisible", "--class", "quarvelo")
                if w != s.main]
    check(question, "no question when quitting during a game")
    s.keys(question[0], "y")  # "&Yes"
    saved = s.wait_window("Game saved")
    s.keys(saved, "Return")
    try:
        s.game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after the automatic save")
    # The proposed file names stay German: saved games go between players.
    saves = [f for f in os.listdir(s.game_folder) if f.startswith("Spielstand ") and f.endswith(".ini")]
    check(len(saves) == 1, f"beside the program: {os.listdir(s.game_folder)}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    session = Session()

    def body():
        session.open(sys.argv[1])
        session.env.update(LANGUAGE="en", LANG="en_US.UTF-8")
        session.env.pop("LC_ALL", None)
        session.env.pop("LC_MESSAGES", None)
        session.launch()
        play_in_english(session)

    return run_session(session, 55, body, lambda: session.keep_screen("e2e-english-failure.png"))


if __name__ == "__main__":
    sys.exit(main())
