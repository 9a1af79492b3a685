#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus. Run from anywhere; the seeds are committed, so this is only needed
when they change. The layout of a pages input is described in fuzz/PageInput.h; the .puz seeds are the files of
tests/core/puzzle/data (run its make_puz_fixtures.py first)."""
import pathlib
import shutil

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
puz_fixtures = pathlib.Path(__file__).resolve().parent.parent / "tests" / "core" / "puzzle" / "data"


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

for name, (rows, texts) in pages.items():
    (corpus / "pages" / name).write_bytes(pages_input(rows, texts))
for name, data in settings.items():
    (corpus / "settings" / name).write_bytes(data)
(corpus / "puz").mkdir(exist_ok=True)
for puz in sorted(puz_fixtures.glob("*.puz")):
    shutil.copyfile(puz, corpus / "puz" / puz.stem)
