#!/usr/bin/env python3
"""Plays the real program under its own X server, with real input only.

    play_test.py path/to/quarvelo

A copy of the program runs in a fresh folder, so that its "Score.dat" and
automatic saves land there. xdotool moves the pointer, clicks and types;
screenshots and the files the game writes tell what happened:

  Schwer     the puzzle on screen equals the one saved through the menu and
             has few completions; solved by clicks, a name enters the list.
  Einfach    a rune repeated in its row turns neutral under yellow overlays
             and red marks; the board is filled by palette clicks alone and
             the game is lost; a full board cannot be saved.
  Klassisch  a few placements, then "Ende" with Yes to the question
             leaves "Spielstand <date> - <time>.ini" beside the program.
"""
import datetime
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from harness import Failure, check, die_with_parent, run_session, start_xvfb  # noqa: E402

CLIENT_HEIGHT = 366
PALETTE_X = 342
RUNE_Y = {1: 22, 2: 62, 3: 102, 4: 142, 5: 182, 6: 222}
NEUTRAL_Y = 278
MARKER_LEGEND = (406, 22)
MYSTERY_LEGEND = (406, 190)
START_BUTTON = (408 + 116, 256 + 20)
RADIO = {"Einfach": (64, 80), "Klassisch": (64, 104), "Schwer": (64, 128)}
CONFIRM = (140, 164)
NAME_EDIT = (72 + 50, 224 + 12)
ENTER_BUTTON = (176 + 36, 224 + 12)
PLAYER = "Jörg E2E"


# ---- The board's geometry ------------------------------------------------------
# Cells are numbered box by box; a box is 2 columns by 3 rows.

def row_of(n):
    return ((n - 1) % 12) // 2 + 1


def column_of(n):
    return 2 * ((n - 1) // 12) + (n - 1) % 2 + 1


def box_of(n):
    return (n - 1) // 6 + 1


def left_of(n):
    return 14 + 54 * (column_of(n) - 1)


def top_of(n):
    return 14 + 54 * (row_of(n) - 1)


CELLS = range(1, 37)
PEERS = {n: {m for m in CELLS if m != n and (row_of(m) == row_of(n) or column_of(m) == column_of(n)
                                             or box_of(m) == box_of(n))} for n in CELLS}


def completions(values, limit):
    """Counts the ways to fill the free cells (0 and 8) with runes, up to limit."""
    grid = dict(values)
    free = [n for n in CELLS if grid[n] in (0, 8)]
    for n in free:
        grid[n] = 0
    found = []

    def fill(i):
        if i == len(free):
            found.append(dict(grid))
            return len(found) >= limit
        n = free[i]
        for rune in range(1, 7):
            if all(grid[m] != rune for m in PEERS[n]):
                grid[n] = rune
                if fill(i + 1):
                    return True
        grid[n] = 0
        return False

    fill(0)
    return found


# ---- Files the game writes --------------------------------------------------------

def read_saved_game(path):
    """Returns ({cell: value}, mystery cell, (minutes, seconds)) of a 576-byte save."""
    data = open(path, "rb").read()
    check(len(data) == 576, f"{path}: {len(data)} bytes, not 576")
    records = [struct.unpack_from("<4i", data, 16 * i) for i in range(36)]
    check(len({r[1:] for r in records}) == 1, f"{path}: records disagree on clock or mystery cell")
    _, seconds, minutes, mystery = records[0]
    values = {n: records[n - 1][0] for n in CELLS}
    check(1 <= mystery <= 36 and 1 <= values[mystery] <= 6,
          f"{path}: mystery cell {mystery} does not hold a rune")
    check(list(values.values()).count(8) == 1, f"{path}: not exactly one current position")
    check(all(0 <= v <= 8 for v in values.values()), f"{path}: value outside 0..8")
    check(0 <= seconds <= 59 and minutes >= 0, f"{path}: clock {minutes}:{seconds}")
    return values, mystery, (minutes, seconds)


def ignores_signal(pid, number):
    """True when the process's SigIgn mask holds the signal."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        mask = next(int(line.split()[1], 16) for line in status if line.startswith("SigIgn:"))
    return bool(mask >> (number - 1) & 1)


def occupied(values):
    return sum(1 for v in values.values() if 1 <= v <= 7)


# ---- Screenshots ----------------------------------------------------------------

class Shot:
    """A picture of the main window; coordinates are in its client area."""

    def __init__(self, ppm, menu_height):
        magic, width, height, maxval, self.pixels = ppm.split(maxsplit=4)
        check(magic == b"P6" and maxval == b"255", "unexpected screenshot format")
        self.width = int(width)
        self.menu = menu_height

    def pixel(self, x, y):
        i = 3 * ((y + self.menu) * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def patch(self, x, y, size=14):
        return [self.pixel(x + dx, y + dy) for dy in range(size) for dx in range(size)]

    def piece(self, n):
        """What stands on cell n, told by the picture's middle (the red
        corner marks stay clear of it): 1..6, 'neutral', 'marker',
        'mystery', or None for an empty tile."""
        middle = self.patch(left_of(n) + 13, top_of(n) + 13)
        references = {rune: (PALETTE_X, y) for rune, y in RUNE_Y.items()}
        references.update(neutral=(PALETTE_X, NEUTRAL_Y), marker=MARKER_LEGEND, mystery=MYSTERY_LEGEND)
        for name, (x, y) in references.items():
            if self.patch(x + 13, y + 13) == middle:
                return name
        return None

    def yellow(self, n):
        """The highlight overlay's frame on the tile's left edge."""
        r, g, b = self.pixel(left_of(n) - 5, top_of(n) + 20)
        return r > 200 and g > 160 and b < 120

    def red_mark(self, n):
        """The red corner mark's upper left stroke."""
        stroke = [self.pixel(left_of(n) + dx, top_of(n) + 6) for dx in range(4)]
        return any(r > 200 and g < 80 and b < 80 for r, g, b in stroke)

    def board(self):
        return {n: self.piece(n) for n in CELLS}


# ---- The session ------------------------------------------------------------------

class Session:
    def __init__(self):
        self.processes = []
        self.folder = None
        self.xvfb = self.game = self.main = None

    def open(self, program):
        self.folder = tempfile.mkdtemp(prefix="quarvelo-e2e-")
        self.game_folder = os.path.join(self.folder, "game")
        os.mkdir(self.game_folder)
        self.program = os.path.join(self.game_folder, "quarvelo")
        shutil.copy2(program, self.program)

        self.xvfb, display = start_xvfb(self.start)
        home = os.path.join(self.folder, "home")
        os.mkdir(home)
        self.env = dict(os.environ, DISPLAY=display, HOME=home,
                        XDG_RUNTIME_DIR=self.folder, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_DATA_HOME=os.path.join(home, "data"), QT_QPA_PLATFORM="xcb")
        self.env.pop("QT_SCALE_FACTOR", None)
        # A German keyboard has the letters of the player's name on its own keys;
        # xdotool would otherwise remap a spare key for each of them, racing the program.
        check(subprocess.run(["setxkbmap", "-layout", "de"], env=self.env).returncode == 0,
              "setxkbmap failed")

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=die_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def keep_screen(self, name):
        """The whole screen as the failure left it, for whoever reads the log."""
        if self.xvfb is not None and self.xvfb.poll() is None:
            path = os.path.abspath(name)
            if subprocess.run(["import", "-window", "root", path], env=self.env).returncode == 0:
                print(f"screen saved as {path}", file=sys.stderr)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)

    # -- X helpers

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        return result.stdout.split()

    def windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$")

    def wait_window(self, title, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [w for w in self.windows(title) if w != self.main]
            if found:
                return found[0]
            time.sleep(0.02)
        raise Failure(f'no window "{title}" appeared')

    def wait_gone(self, window, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if window not in self.xdotool("search", "--onlyvisible", "--name", "."):
                return
            time.sleep(0.02)
        raise Failure(f"window {window} stayed open")

    @staticmethod
    def click_args(window, x, y):
        # Without the default pause after each click; the program takes queued input in order.
        return ["mousemove", "--window", window, x, y, "click", "--delay", "0", "1"]

    def click(self, window, x, y):
        self.xdotool(*self.click_args(window, x, y))

    def click_client(self, x, y):
        self.click(self.main, x, y + self.menu_height)

    def keys(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "--delay", "20", *keys)

    def shot(self):
        ppm = subprocess.run(["import", "-window", self.main, "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True).stdout
        return Shot(ppm, self.menu_height)

    def wait_shot(self, condition, what, timeout=10):
        """The game draws after it has handled the queued input; wait for it."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot()
            if condition(shot):
                return shot
            if time.monotonic() > deadline:
                raise Failure(f"the window never showed {what}")
            time.sleep(0.05)

    # -- The game

    def launch(self):
        self.game = self.start([self.program], cwd=self.folder, env=self.env)
        self.main = self.wait_window("Quarvelo")
        geometry = self.xdotool("getwindowgeometry", "--shell", self.main)
        height = int(next(v.split("=")[1] for v in geometry if v.startswith("HEIGHT=")))
        self.menu_height = height - CLIENT_HEIGHT
        check(self.menu_height > 0, "the main window has no menu bar")

    def new_game(self, difficulty):
        self.click_client(*START_BUTTON)
        dialog = self.wait_window("Neues Spiel")
        self.click(dialog, *RADIO[difficulty])
        self.click(dialog, *CONFIRM)
        self.wait_gone(dialog, timeout=20)
        return self.wait_shot(lambda s: list(s.board().values()).count("marker") == 1, "a fresh puzzle")

    def start_menu(self, keys):
        """Opens the "Start" menu on the menu bar and picks an entry by keys."""
        self.click(self.main, 22, self.menu_height // 2)
        deadline = time.monotonic() + 10
        while True:  # the popup carries the program's class, not always its name
            found = self.xdotool("search", "--onlyvisible", "--class", "quarvelo")
            popup = [w for w in found if w != self.main]
            if popup:
                break
            check(time.monotonic() < deadline, 'the "Start" menu did not open')
            time.sleep(0.02)
        self.keys(popup[0], *keys, "Return")

    def save(self, name):
        self.start_menu(["Down", "Down"])  # "Spiel speichern"
        dialog = self.wait_window("Speichern unter")
        path = os.path.join(self.folder, name)
        self.xdotool("windowfocus", "--sync", dialog)
        self.xdotool("type", "--delay", "5", path)
        self.keys(dialog, "Return")
        box = self.wait_window("Spielstand angelegt")
        self.keys(box, "Return")
        self.wait_gone(box)
        return path + ".ini"

    def place(self, rune, cell=None):
        """Moves the current position to cell (when given), then clicks the palette."""
        args = []
        if cell is not None:
            args += self.click_args(self.main, left_of(cell) + 20, top_of(cell) + 20 + self.menu_height)
        y = NEUTRAL_Y if rune == 7 else RUNE_Y[rune]
        args += self.click_args(self.main, PALETTE_X + 20, y + 20 + self.menu_height)
        self.xdotool(*args)


def same_picture(piece, value, is_mystery):
    """Whether a piece seen on screen shows the saved value."""
    if is_mystery:
        return piece == "mystery"
    return piece == {0: None, 7: "neutral", 8: "marker"}.get(value, value)


def play_schwer(s):
    started = time.monotonic()
    fresh = s.new_game("Schwer")
    path = s.save("schwer")
    values, mystery, _ = read_saved_game(path)
    check(occupied(values) == 7, f"a fresh puzzle with {occupied(values)} occupied cells")
    check(sorted(v for n, v in values.items() if 1 <= v <= 6 and n != mystery) == [1, 2, 3, 4, 5, 6],
          "the clues are not one of each rune")
    for n in CELLS:
        check(same_picture(fresh.piece(n), values[n], n == mystery),
              f"cell {n} shows {fresh.piece(n)} but was saved as {values[n]}")
    count = len(completions(values, 501))
    check(1 <= count <= 500, f'a "Schwer" puzzle with {count} completions')

    solution = completions(values, 1)[0]
    free = [n for n in CELLS if values[n] in (0, 8)]
    first = free[0]
    s.place(solution[first], first)
    shot = s.wait_shot(lambda sh: sh.piece(first) == solution[first],
                       f"rune {solution[first]} on cell {first}")
    check(shot.red_mark(first), f"no red mark on the latest placement, cell {first}")
    markers = [n for n in CELLS if shot.piece(n) == "marker"]
    check(len(markers) == 1 and markers[0] in free[1:], f"the marker stands on {markers}")
    for n in free[1:]:
        s.place(solution[n], n)

    board = s.wait_window("Bestenliste", timeout=15)
    elapsed = time.monotonic() - started

    s.click(board, *NAME_EDIT)
    s.xdotool("windowfocus", "--sync", board)
    s.xdotool("type", "--delay", "10", PLAYER)
    s.click(board, *ENTER_BUTTON)
    score = os.path.join(s.game_folder, "Score.dat")
    deadline = time.monotonic() + 5
    while os.path.getsize(score) != 180 and time.monotonic() < deadline:
        time.sleep(0.05)
    data = open(score, "rb").read()
    check(len(data) == 180, f"Score.dat holds {len(data)} bytes after the first entry, not 180")
    name = PLAYER.encode("cp1252")
    minutes, seconds = struct.unpack_from("<2i", data, 24)
    check(data[0] == len(name) and data[1:1 + len(name)] == name, f"Score.dat names {data[1:21]!r}")
    check(1 <= 60 * minutes + seconds <= elapsed + 2, f"Score.dat records {minutes}:{seconds:02}")
    check(all(data[36 * k] == 0 for k in range(1, 5)), "Score.dat has more than one entry")
    s.keys(board, "Escape")
    s.wait_gone(board)
    solved = {n: "mystery" if n == mystery else solution[n] for n in CELLS}
    shot = s.wait_shot(lambda sh: sh.board() == solved, "the solution")
    check(not any(shot.yellow(n) for n in CELLS), "highlights on a solved board")


def play_einfach(s):
    fresh = s.new_game("Einfach")
    pieces = fresh.board()
    # A rune placed in the row of its own clue.
    rune, clue, cell = next((pieces[c], c, m) for c in CELLS if pieces[c] in RUNE_Y
                            for m in CELLS if row_of(m) == row_of(c) and pieces[m] in (None, "marker"))
    s.place(rune, cell)
    shot = s.wait_shot(lambda sh: sh.piece(cell) == "neutral", f"a neutral element on cell {cell}")
    row = [n for n in CELLS if row_of(n) == row_of(cell)]
    check(all(shot.yellow(n) for n in row), "the row of the repeat is not highlighted")
    check(shot.red_mark(cell) and shot.red_mark(clue), "the repeat and its clue lack red marks")
    apart = [n for n in CELLS if n != cell and n not in PEERS[cell]]
    check(not any(shot.yellow(n) for n in apart), "a cell outside the units of the repeat is highlighted")

    # 28 more clicks fill the board; the two neutral ones alone lose the game.
    sequence = [(k % 7) + 1 for k in range(28)]
    for rune in sequence[:-1]:
        s.place(rune)
    path = s.save("einfach")
    values, mystery, _ = read_saved_game(path)
    check(occupied(values) == 35, f"{occupied(values)} occupied cells before the last click")
    shot = s.shot()
    for n in CELLS:
        check(same_picture(shot.piece(n), values[n], n == mystery),
              f"cell {n} shows {shot.piece(n)} but was saved as {values[n]}")
    s.place(sequence[-1])
    shot = s.wait_shot(lambda sh: None not in sh.board().values() and "marker" not in sh.board().values(),
                       "a full board")
    check(not s.windows("Bestenliste"), "a lost game opened the high-score list")

    s.start_menu(["Down", "Down"])  # "Spiel speichern" on a full board
    box = s.wait_window("Fehler")
    s.keys(box, "Return")
    s.wait_gone(box)


def play_klassisch(s):
    s.new_game("Klassisch")
    for k in range(10):
        s.place(k % 6 + 1)
    s.wait_shot(lambda sh: list(sh.board().values()).count(None) == 36 - 7 - 10 - 1, "ten placements")
    before = datetime.datetime.now().replace(microsecond=0)
    s.start_menu(["Up"])  # "Ende"
    question = s.wait_window("Hinweis")
    s.keys(question, "Return")  # Yes
    box = s.wait_window("Spielstand angelegt")
    s.keys(box, "Return")
    try:
        s.game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after the automatic save")
    after = datetime.datetime.now()

    saves = [f for f in os.listdir(s.game_folder) if f.startswith("Spielstand")]
    check(len(saves) == 1, f"beside the program: {saves}")
    match = re.fullmatch(r"Spielstand (\d{1,2})\.(\d\d)\.(\d{4}) - (\d\d)\.(\d\d)\.(\d\d)\.ini", saves[0])
    check(match and not match.group(1).startswith("0"), f"automatic save named {saves[0]!r}")
    day, month, year, hour, minute, second = map(int, match.groups())
    stamp = datetime.datetime(year, month, day, hour, minute, second)
    check(before <= stamp <= after, f"automatic save stamped {stamp}, outside {before} .. {after}")
    values, _, _ = read_saved_game(os.path.join(s.game_folder, saves[0]))
    check(occupied(values) == 17, f"the automatic save holds {occupied(values)} occupied cells, not 17")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    session = Session()

    def body():
        session.open(sys.argv[1])
        session.launch()
        # A save beyond the file-size limit must fail with a message, not end the program.
        check(ignores_signal(session.game.pid, signal.SIGXFSZ), "the program does not ignore SIGXFSZ")
        score = os.path.join(session.game_folder, "Score.dat")
        check(os.path.isfile(score) and os.path.getsize(score) == 0, "no empty Score.dat at start")
        for play in (play_schwer, play_einfach, play_klassisch):
            begun = time.monotonic()
            play(session)
            print(f"{play.__name__}: passed in {time.monotonic() - begun:.1f} s", flush=True)

    return run_session(session, 55, body, lambda: session.keep_screen("e2e-failure.png"))


if __name__ == "__main__":
    sys.exit(main())
