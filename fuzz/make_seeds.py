#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus. Run from anywhere; the seeds are committed, so this is only needed
when they change. The layout of a pages input is described in fuzz/PageInput.h; the .puz seeds are the files of
tests/core/formats/puz/data (run its make_puz_fixtures.py first); the .ipuz seeds are the files of tests/corpus and
the .ipuz fixtures of the tests, as they are where they fit the fuzzers' 4096 bytes, else as compact JSON where that
fits."""
import json
import pathlib
import shutil

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
tests = pathlib.Path(__file__).resolve().parent.parent / "tests"
puz_fixtures = tests / "core" / "formats" / "puz" / "data"
ipuz_fixtures = tests / "core" / "formats" / "ipuz" / "data"
ipuz_files = sorted((tests / "corpus").rglob("*.ipuz")) + sorted(ipuz_fixtures.glob("*.ipuz")) \
    + sorted((tests / "gui" / "shell" / "data").glob("*.ipuz"))
MAX_LEN = 4096  # scripts/fuzz.sh's -max_len


def pages_input(rows, texts):
    bits = bytearray(13)
    letters = bytearray(100)
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch.isalpha():
                i = r * 10 + c
                bits[i // 8] |= 1 << (i % 8)
                letters[i] = ord(ch.upper()) - ord("A")
    out = bytes(bits) + bytes(letters)
    for text in texts:
        raw = text if isinstance(text, bytes) else text.encode("utf-8")
        out += raw.replace(b"\\", b"\\\\") + b"\\\n"
    return out


def utf16(text_units):
    """a text read as UTF-16LE code units: byte 1, then the units"""
    return b"\x01" + b"".join(u.to_bytes(2, "little") for u in text_units)


full = ["".join(chr(65 + (r * 10 + c) % 26) for c in range(10)) for r in range(10)]
crowded = ["ABC.DE.FGH", "IJK.LM.NOP", "QRS.TU.VWX", "YZA.BC.DEF", "GHI.JK.LMN",
           "OPQ.RS.TUV", "WXY.ZA.BCD", "EFG.HI.JKL", "MNO.PQ.RST", "UVW.XY.ZAB"]
pages = {
    "cat": (["CAT"], ["Welcome!", "Sorry!", "Well done!", "/tmp/cross.htm", "Feline pet"]),
    "one-letter": (["", "", "", "", "", "...Q"], ["", "", "", "a.htm", ""]),
    "empty-grid": ([], ["Intro", "Wrong", "Right", "puzzle.html"]),
    "box": (["", "", "...HOTEL", "...A...A", "...TIMED"],
            ["Bienvenue!\r\nFill in the grid.", "Not yet!\r\nWrong letters are \"blanked\".",
             "  C'est r\u00e9ussi!\r\n", "/srv/web/caf\u00e9 pages/cross.htm",
             "Place to stay <i>overnight</i>", "Measured with a clock", "Head cover, like a b\u00e9ret", ""]),
    "full": (full, ["Intro", "Wrong", "Right", "dir.with.dots/full"]
             + ["Row %d" % i for i in range(1, 11)] + ["Column %d" % i for i in range(1, 11)]),
    "crowded": (crowded, ["Intro", "Wrong", "Right", "crowded.htm"] + ["clue %d" % i for i in range(38)]),
    "script-breakers": (["AB", "C"],
                        ["</script><b>x</b>", "back\\slash \"quote\" </SCRIPT > <!-- -->\r\r\n\n <!--",
                         "\t\x01 tab\x7f\u2028 \U0001F600 ", "x\U0001F600yz.htm", "<INPUT TYPE=\"TEXT\">", "&amp;"]),
    "surrogates": (["ZZ", "Z"], [utf16([0xD800, 0x41]), utf16([0xDC00, 0xD83D, 0xDE00]), utf16([0x0D, 0x0A]),
                                 utf16([0x61, 0x62, 0xD800, 0x2E, 0x68]), utf16([0xDFFF])]),
    # texts that start with U+FEFF (a byte order mark pasted with them), which Qt's JSON reader drops; as UTF-16,
    # since QString::fromUtf8 drops it too
    "byte-order-marks": (["CAT"], [utf16([0xFEFF, 0x48, 0x69]), utf16([0xFEFF]), utf16([0xFEFF, 0x4F, 0x4B, 0xFEFF]),
                                   utf16([0xFEFF, 0x63, 0x2E, 0x68, 0x74, 0x6D]), utf16([0xFEFF, 0x50, 0x65, 0x74])]),
}

settings = {
    "plain": b"[Strings]\r\nIntro=Welcome!\r\nIncorrect=Sorry, try again.\r\nCorrect=Well done!\r\n",
    "quoted": b"[Strings]\nIntro=\"Line one\\r\\nline two\"\nIncorrect=\" spaced \"\nCorrect=\"tab\\there \\u0001\"\n",
    "others-kept": b"\xef\xbb\xbf; comment\n[Window]\nx=1\n\n[strings]\nintro = Hi there  \n; trailing comment\n",
    "windows-1252": b"[Strings]\r\nCorrect=R\xe9ussi \x80 \x93quoted\x94\r\n",
    "long-value": b"[Strings]\nIntro=" + b"x" * 1500 + b"\nIncorrect=\nCorrect\n",
    "garbled": b"[Strings\nIntro\n=\nIncorrect=<<<END\nsecond\nEND\n[]\n=x\n[Strings]\nIntro=again\nIntro=twice\n",
    "empty": b"",
}

# Word lists as authors keep them (the rows of tests/core/words/test_wordlists.cpp) and as SCOWL's files are.
wordlist = {
    "scored": b"alpha;80\nbeta\ngamma;0\ndelta;100\n",
    "windows-lines": b"new york ; 60\r\nlos angeles;55",
    "bad-lines": b"cat;70\nr2d2;60\ndog;101\nemu;-1\nfox;high\n;50\nhen;\nowl;30\n",
    "utf-8-mark": b"\xef\xbb\xbfcaf\xc3\xa9;90\nna\xefve;40\nStra\xc3\x9fe;20\n",
    "utf-16le": b"\xff\xfe" + "caf\u00e9;90\r\ndon\u2019t\n\u65e5;10".encode("utf-16-le"),
    "utf-16be": b"\xfe\xff" + "owl\nstudy\u2019s;30\n".encode("utf-16-be"),
    "utf-16-unmarked": "cat;90\ndog;80\n".encode("utf-16-le"),
    "scowl": b"ability\ndon't\nco-op\nstudy's\nstudy\xe2\x80\x99s\nOhio's\nfianc\xc3\xa9\nad hoc\nmp3\n",
}

# Options files: at start, as another copy wrote it, and this copy's changes, split at "\n--\n".
words = b'{"words": {"bans": ["ERNE", "OREO"], "lists": ["scowl:", "/home/ann/mine.txt"], "minimumScore": 40}}'
options = {
    "two-copies": words + b'\n--\n{"moveOnAfterLetter": true, "words": {"bans": ["ERNE"]}}\n--\n'
                  + b'{"words": {"bans": ["ERNE", "OREO", "ESNE"], "lists": ["scowl:"]}}',
    "garbled-then": b'{"lastFolder": "/home/ann",}\n--\n' + words + b'\n--\n{"moveOnAfterLetter": false}',
    "array": b'[true]\n--\n\xef\xbb\xbf{"lastFolder": "/tmp"}\n--\n"a text option"',
    "values": b'{"\\ufeffkey": "\\ufeffvalue", "n": 12345678901234567890, "s": "\\ud800"}\n--\n\n--\n'
              + b'{"items": [1, 2.5, "three", {"four": true}, null, [5]], "\\u0000": {}}',
}

for name, (rows, texts) in pages.items():
    (corpus / "pages" / name).write_bytes(pages_input(rows, texts))
for name, data in settings.items():
    (corpus / "settings" / name).write_bytes(data)
for folder, seeds in (("wordlist", wordlist), ("options", options)):
    (corpus / folder).mkdir(exist_ok=True)
    for name, data in seeds.items():
        (corpus / folder / name).write_bytes(data)
(corpus / "puz").mkdir(exist_ok=True)
for puz in sorted(puz_fixtures.glob("*.puz")):
    shutil.copyfile(puz, corpus / "puz" / puz.stem)
(corpus / "ipuz").mkdir(exist_ok=True)
for ipuz in ipuz_files:
    data = ipuz.read_bytes()
    if len(data) > MAX_LEN:
        text = data.strip()
        if text.startswith(b"ipuz("):
            text = text[5:].rstrip(b";").rstrip()[:-1]
        data = json.dumps(json.loads(text), separators=(",", ":"), ensure_ascii=False).encode("utf-8")
    if len(data) <= MAX_LEN:
        name = ipuz.parent.name + "-" + ipuz.stem if ipuz.is_relative_to(tests / "corpus") else ipuz.stem
        (corpus / "ipuz" / name).write_bytes(data)
