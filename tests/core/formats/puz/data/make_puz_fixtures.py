#!/usr/bin/env python3
"""Writes the .puz files of tests/core/formats/puz/data, computed here from the file format alone (none of Velmora's
code is used). Run from anywhere; the files are committed, so this is only needed when they change.

cat.puz is what Velmora must write for the 3 x 3 puzzle of test_puzwriter.cpp; the others are files Velmora opens
or refuses."""
import pathlib
import struct

data = pathlib.Path(__file__).resolve().parent


def cksum(data, c=0):
    for byte in data:
        c = (c >> 1) | ((c & 1) << 15)
        c = (c + byte) & 0xFFFF
    return c


def word_starts(rows):
    """(across word, down word) of each numbered cell in reading order, "" where it starts none; "." is a block"""
    h, w = len(rows), len(rows[0])
    letter = lambda r, c: 0 <= r < h and 0 <= c < w and rows[r][c] != "."

    def word(r, c, dr, dc):
        text = ""
        while letter(r, c):
            text, r, c = text + rows[r][c], r + dr, c + dc
        return text

    starts = []
    for r in range(h):
        for c in range(w):
            across = word(r, c, 0, 1) if letter(r, c) and not letter(r, c - 1) and letter(r, c + 1) else ""
            down = word(r, c, 1, 0) if letter(r, c) and not letter(r - 1, c) and letter(r + 1, c) else ""
            if across or down:
                starts.append((across, down))
    return starts


def column_letters(rows):
    """the letters of the white cells column by column, the order scrambling works in"""
    return "".join(rows[r][c] for c in range(len(rows[0])) for r in range(len(rows)) if rows[r][c] != ".")


def scrambled_rows(rows, key):
    """the solution scrambled with the four-digit key, as Across Lite's format describes it: for each digit in turn,
    letter i shifts on by digit i mod 4, the sequence is cut after that many letters (not when it is shorter) and its
    second half is riffled into its first"""
    digits = [int(d) for d in "%04d" % key]
    s = column_letters(rows)
    for k in digits:
        s = "".join(chr(65 + (ord(ch) - 65 + digits[i % 4]) % 26) for i, ch in enumerate(s))
        if k <= len(s):
            s = s[k:] + s[:k]
        mid = len(s) // 2
        s = "".join(a + b for a, b in zip(s[mid:], s[:mid])) + (s[-1] if len(s) % 2 else "")
    cells = [list(row) for row in rows]
    letters = iter(s)
    for c in range(len(rows[0])):
        for r in range(len(rows)):
            if cells[r][c] != ".":
                cells[r][c] = next(letters)
    return ["".join(row) for row in cells]


def puz(rows, title, author, copyright, clues, notes="", version=b"1.3", encoding="cp1252", state=0,
        sections=b"", every_word=True, scramble_key=None, kind=0x0001):
    """clues: for each numbered cell in reading order its across clue, then its down clue (one a word unless
    every_word is False); scramble_key: the solution is stored scrambled with it, and the header's scrambled
    checksum is that of its letters"""
    width, height = len(rows[0]), len(rows)
    assert not every_word or len(clues) == sum(bool(a) + bool(d) for a, d in word_starts(rows))
    scrambled_sum = 0
    if scramble_key is not None:
        scrambled_sum = cksum(column_letters(rows).encode("ascii"))
        state |= 0x0004
        rows = scrambled_rows(rows, scramble_key)
    solution = "".join(rows).encode("ascii")
    grid = solution.translate(bytes.maketrans(bytes(range(65, 91)), b"-" * 26))
    enc = lambda text: text.encode(encoding)
    info = struct.pack("<BBHHH", width, height, len(clues), kind, state)
    cib = cksum(info)

    def text_sum(c):
        for s in (title, author, copyright):
            if s:
                c = cksum(enc(s) + b"\0", c)
        for clue in clues:
            c = cksum(enc(clue), c)
        if notes and version >= b"1.3":
            c = cksum(enc(notes) + b"\0", c)
        return c

    overall = text_sum(cksum(grid, cksum(solution, cib)))
    parts = [cib, cksum(solution), cksum(grid), text_sum(0)]
    masked = bytes(ord("ICHE"[i]) ^ (parts[i] & 0xFF) for i in range(4)) + \
        bytes(ord("ATED"[i]) ^ (parts[i] >> 8) for i in range(4))
    header = struct.pack("<H12sH8s4s", overall, b"ACROSS&DOWN\0", cib, masked, version + b"\0")
    header += bytes(0x1E - len(header)) + struct.pack("<H", scrambled_sum)
    header += bytes(0x2C - len(header)) + info
    assert len(header) == 0x34
    strings = b"".join(enc(s) + b"\0" for s in [title, author, copyright, *clues, notes])
    return header + solution + grid + strings + sections


def section(name, payload):
    return name + struct.pack("<HH", len(payload), cksum(payload)) + payload + b"\0"


CAT = ["CAT", "A.O", "BOW"]
# 1 Across CAT, 1 Down CAB, 2 Down TOW, 3 Across BOW: the clues go 1A, 1D, 2D, 3A.
CAT_CLUES = ["Feline pet", "Taxi & co", "Pull along", "Archer\u2019s weapon"]
CAT_STRINGS = ("Tiny Cat", "Ann Setter", "\u00a9 2024 Ann Setter")


TYPICAL = ["SPARE.TOAD", "H..A..I..R", "ORBIT.MAZE", "P..S..E..A", "..CANDLE..", "B..I......", "RAVEN.PEAR",
           "A......N..", "TRUCK.ONYX", "S......Y.."]


def typical(scramble_key=None):
    """typicalPuzzle() of tests/support/PuzFixtures.h, its clues as plain text"""
    clues = []
    for number, words in enumerate(word_starts(TYPICAL), 1):
        clues += ["%s \u2013 it\u2019s %d & \u00e7a, \u2026" % (word.lower(), number) for word in words if word]
    return puz(TYPICAL, "\u201cTypical\u201d \u2013 a crossword", "Zo\u00eb Setter", "\u00a9 2025 \u20ac Setter", clues,
               notes="First line\r\nSecond line: \u00bd \u00e9t\u00e9", scramble_key=scramble_key)


def large(scramble_key=None):
    rows = ["".join(chr(65 + (r + c) % 26) for c in range(15)) for r in range(15)]
    clues = []
    for n, (across, down) in enumerate(word_starts(rows), 1):
        clues += ["%d Across" % n] * bool(across) + ["%d Down" % n] * bool(down)
    return puz(rows, "Fifteen", "", "", clues, scramble_key=scramble_key)


fixtures = {
    "cat.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES),
    "cat-notes.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, notes="Two lines\r\nof notes"),
    # 1 Across HOTEL, 1 Down HATS, 2 Down LAD (no clue), 3 Across TIMED; no author, copyright or notes
    "sparse.puz": puz(["HOTEL", "A...A", "TIMED", "S...."], "Sparse", "", "", ["Inn", "Caps", "", "Clocked"]),
    "cat-2.0.puz": puz(CAT, "Tiny \u2603 Cat", "Zo\u00eb Setter", "\u00a9 2024", CAT_CLUES[:3] + ["Bow \u2192 arrow"],
                       notes="Made with \u2764", version=b"2.0", encoding="utf-8"),
    "cat-1.2-notes.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, notes="Older files leave notes out of the checksum",
                             version=b"1.2"),
    "cat-sections.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES,
                            sections=section(b"LTIM", b"42,0") + section(b"GEXT", bytes(9))),
    # scrambled with a key, as Across Lite stores a locked solution; the one flagged scrambled whose letters no key
    # unscrambles has a scrambled checksum of 0
    "scrambled.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, scramble_key=1234),
    "scrambled-typical.puz": typical(scramble_key=4071),
    "scrambled-large.puz": large(scramble_key=42),
    "scrambled-damaged.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, state=0x0004),
    # circled cells: GEXT 0x80 on the C of CAT and the W of BOW
    "cat-circles.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES,
                           sections=section(b"GEXT", bytes([0x80, 0, 0, 0, 0, 0, 0, 0, 0x80]))),
    # rebus squares: SC in the top left square (GRBS 2 is the key 1 of RTBL), and a solver's typed rebus (RUSR)
    "rebus.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES,
                     sections=section(b"GRBS", bytes([2, 0, 0, 0, 0, 0, 0, 0, 0]))
                     + section(b"RTBL", b" 1:SC;")
                     + section(b"RUSR", b"SX\0" + b"\0" * 8)),
    # a GRBS of zeros and no table: no rebus at all
    "rebus-zeros.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, sections=section(b"GRBS", bytes(9))),
    # a rebus square whose key the file has no table for
    "rebus-no-table.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, sections=section(b"GRBS", bytes([0, 0, 0, 0, 0, 0, 0, 0, 3]))),
    # the diagramless type
    "diagramless.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES, kind=0x0401),
    # a 2 x 2 grid: smaller than Velmora's grids, which void cells make up
    "two-by-two.puz": puz(["AB", "CD"], "Small", "", "", ["Ab", "Ac", "Bd", "Cd"]),
    "typical.puz": typical(),
    "large.puz": large(),
    "cat-extra-clues.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES + ["No such word", "Nor this"], every_word=False),
    "cat-missing-clue.puz": puz(CAT, *CAT_STRINGS, CAT_CLUES[:3], every_word=False),
}

for name, content in fixtures.items():
    (data / name).write_bytes(content)
