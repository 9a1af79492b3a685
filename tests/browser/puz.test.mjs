// Velmora's .puz files read by another maker's reader, @confuzzle/puz-crossword (pinned in package.json), and its
// files read by Velmora. The puzzles are those of export_puz.cpp.
//
// What that reader gets wrong, and how the tests allow for it:
// - it reads and writes text as ISO-8859-1, not Windows-1252, so bytes 0x80 to 0x9F become C1 controls: its
//   strings are taken back to their bytes and read as Windows-1252 with iconv-lite;
// - on reading it replaces "|" by "'" and U+00A0 by a space (a character class written with "|"), so the
//   puzzles hold neither;
// - its writer counts empty title, author and copyright strings in the checksums and an empty clue as " ", which
//   the format leaves out: only files without empty strings come back byte for byte (see "sparse").
// It assigns each cell's across clue before its down clue, as the format does.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { temporaryFolder } from './support.mjs';

let PuzCrossword;
let iconv;
let temp;

/* runs export_puz (VELMORA_PUZ, set by CTest) with args; resolves to its standard output */
function velmora(...args) {
    const program = process.env.VELMORA_PUZ;
    if (!program)
        throw new Error('VELMORA_PUZ is not set: run this test through ctest, or set it to the export_puz program');
    return new Promise((resolve, reject) => {
        execFile(program, args, { timeout: 20000, encoding: 'utf8' }, (error, stdout, stderr) => {
            if (error)
                reject(new Error(`export_puz ${args.join(' ')} failed: ${error.message}\n${stderr}`));
            else
                resolve(stdout);
        });
    });
}

/* a string of the reader (one character a byte) read as Windows-1252 */
const windows1252 = (text) => iconv.decode(Buffer.from(text, 'latin1'), 'windows-1252');

/* the numbered words of a grid drawn by rows ("." a block), each cell's across word before its down word */
function words(rows) {
    const letter = (r, c) => r >= 0 && r < rows.length && c >= 0 && c < rows[0].length && rows[r][c] !== '.';
    const read = (r, c, dr, dc) => {
        let word = '';
        for (; letter(r, c); r += dr, c += dc)
            word += rows[r][c];
        return word;
    };
    const found = [];
    let number = 1;
    for (let r = 0; r < rows.length; r++) {
        for (let c = 0; c < rows[0].length; c++) {
            const across = letter(r, c) && !letter(r, c - 1) && letter(r, c + 1);
            const down = letter(r, c) && !letter(r - 1, c) && letter(r + 1, c);
            if (across)
                found.push({ number, isAcross: true, solution: read(r, c, 0, 1) });
            if (down)
                found.push({ number, isAcross: false, solution: read(r, c, 1, 0) });
            if (across || down)
                number++;
        }
    }
    return found;
}

const TYPICAL_ROWS = ['SPARE.TOAD', 'H..A..I..R', 'ORBIT.MAZE', 'P..S..E..A', '..CANDLE..', 'B..I......',
    'RAVEN.PEAR', 'A......N..', 'TRUCK.ONYX', 'S......Y..'];

const PUZZLES = {
    cat: {
        rows: ['CAT', 'A.O', 'BOW'],
        strings: { title: 'Tiny Cat', author: 'Ann Setter', copyright: '\u00a9 2024 Ann Setter', note: '' },
        clues: ['Feline pet', 'Taxi & co', 'Pull along', 'Archer\u2019s weapon'],
    },
    typical: {
        rows: TYPICAL_ROWS,
        strings: {
            title: '\u201cTypical\u201d \u2013 a crossword', author: 'Zo\u00eb Setter',
            copyright: '\u00a9 2025 \u20ac Setter', note: 'First line\r\nSecond line: \u00bd \u00e9t\u00e9',
        },
        clues: words(TYPICAL_ROWS).map(({ number, solution }) =>
            `${solution.toLowerCase()} \u2013 it\u2019s ${number} & \u00e7a, \u2026`),
    },
    sparse: {
        rows: ['HOTEL', 'A...A', 'TIMED', 'S....'],
        strings: { title: 'Sparse', author: '', copyright: '', note: '' },
        clues: ['Inn', 'Caps', '', 'Clocked'],
    },
};

/* the format's checksum */
function cksum(bytes, c = 0) {
    for (const byte of bytes) {
        c = (c >> 1) | ((c & 1) << 15);
        c = (c + byte) & 0xFFFF;
    }
    return c;
}

before(async () => {
    try {
        ({ PuzCrossword } = (await import('@confuzzle/puz-crossword')).default);
        iconv = (await import('iconv-lite')).default;
    } catch (error) {
        throw new Error(`the .puz reader is not installed: run "npm ci" in tests/browser (${error.message})`);
    }
    temp = await temporaryFolder();
    await velmora('write', temp.folder);
});

after(async () => {
    await temp?.remove();
});

const velmoraFile = (name) => readFile(path.join(temp.folder, `${name}.puz`));

describe('Velmora\'s .puz files in another maker\'s reader', () => {
    for (const [name, expected] of Object.entries(PUZZLES)) {
        test(`${name}: the same grid, clues and strings`, async () => {
            const puz = PuzCrossword.from(await velmoraFile(name));
            assert.equal(puz.width, expected.rows[0].length);
            assert.equal(puz.height, expected.rows.length);
            assert.equal(puz.solution, expected.rows.join(''));
            assert.equal(puz.state, expected.rows.join('').replace(/[A-Z]/g, '-'));
            for (const [field, text] of Object.entries(expected.strings))
                assert.equal(windows1252(puz[field]), text, field);
            const clues = puz.parsedClues.map(({ number, isAcross, solution, text }) =>
                ({ number, isAcross, solution, text: windows1252(text) }));
            assert.deepEqual(clues, words(expected.rows).map((word, i) => ({ ...word, text: expected.clues[i] })));
        });
    }

    for (const name of ['cat', 'typical']) {
        test(`${name}: its bytes written again are Velmora's`, async () => {
            const bytes = await velmoraFile(name);
            assert.deepEqual(Buffer.from(PuzCrossword.from(bytes).toBytes()), bytes);
        });
    }

    test('sparse: its writer differs only in the checksums over the empty strings, which Velmora leaves out',
        async () => {
            const bytes = await velmoraFile('sparse');
            const again = Buffer.from(PuzCrossword.from(bytes).toBytes());
            assert.equal(again.length, bytes.length);
            const differ = [...bytes.keys()].filter((i) => bytes[i] !== again[i]);
            assert.deepEqual(differ, [0x00, 0x01, 0x13, 0x17]);

            // The overall checksum as the format has it: title + NUL, the clues without NUL, nothing for the
            // empty author, copyright, clue and notes.
            const grid = bytes.subarray(0x34 + 20, 0x34 + 40);
            let c = cksum(grid, cksum(bytes.subarray(0x34, 0x34 + 20), cksum(bytes.subarray(0x2C, 0x34))));
            c = cksum(Buffer.from('Sparse\0'), c);
            for (const clue of ['Inn', 'Caps', 'Clocked'])
                c = cksum(Buffer.from(clue), c);
            assert.equal(bytes.readUInt16LE(0), c);
        });

    test('its reader takes Windows-1252 text for ISO-8859-1', async () => {
        const puz = PuzCrossword.from(await velmoraFile('cat'));
        assert.equal(puz.clues[3], 'Archer\u0092s weapon');
    });
});

test('circled squares are GEXT circles to a second maker\'s reader, @xwordly/xword-parser; shading is left out',
    async () => {
        const { parsePuz } = await import('@xwordly/xword-parser');
        const puz = parsePuz(await velmoraFile('circles'));
        const circled = puz.grid.map((row) => row.map((cell) => (cell.isCircled ? 'O' : '-')).join(''));
        assert.deepEqual(circled, ['O--', '---', '--O']);
        assert.equal(PuzCrossword.from(await velmoraFile('circles')).solution, 'CATA.OBOW');
    });

test('Velmora reads a file of the other maker\'s writer', async () => {
    const file = path.join(temp.folder, 'theirs.puz');
    const rows = ['ROSE', 'A..X', 'NEAT'];
    const puz = new PuzCrossword({
        width: 4, height: 3, solution: rows.join(''), title: 'Theirs', author: 'Ren\u00e9e', copyright: '\u00a9 Them',
        note: 'Notes & more', clues: ['Flower <red>', 'Was a runner', 'Cattle', 'Tidy'],
    });
    await writeFile(file, puz.toBuffer());
    const opened = JSON.parse(await velmora('read', file));
    assert.deepEqual(opened, {
        rows: ['ROSE', 'A##X', 'NEAT'],
        blocked: true,
        across: [{ number: '1', word: 'ROSE', clue: 'Flower &lt;red&gt;' }, { number: '3', word: 'NEAT', clue: 'Tidy' }],
        down: [{ number: '1', word: 'RAN', clue: 'Was a runner' }, { number: '2', word: 'EXT', clue: 'Cattle' }],
        properties: { title: 'Theirs', author: 'Ren\u00e9e', copyright: '\u00a9 Them', notes: 'Notes & more' },
        damaged: false,
        unloaded: [],
    });
});
