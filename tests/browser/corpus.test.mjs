// Other tools' puzzle files (tests/corpus, their sources in its PROVENANCE.md) as Velmora opens them, beside what
// another maker's reader reads of them: @xwordly/xword-parser (pinned in package.json), its ipuz reader as it gives
// a file's lists and cells, its .puz reader. read_corpus opens each file as File > Open does, saves each opened
// .ipuz file again without an edit, and exports each puzzle that has a .puz form, which @confuzzle/puz-crossword
// and @xwordly/xword-parser read back.
//
// A file Velmora can hold (at most 25 x 25, letters A to Z, one or several in a square) opens with the reader's
// letters (a rebus square's all of them), circles and clue texts, list by list; its saved file reads the same. Any other file is refused for what it holds.
// What the reader does that the test allows for: it skips a clue given as a bare string; it reads a .puz file's
// texts as Latin-1 (the format's are Windows-1252, UTF-8 from version 2.0) and the placeholders of a file without
// its answer as letters; a scrambled .puz file gives it the scrambled letters, which Velmora unscrambles.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { temporaryFolder } from './support.mjs';

const corpus = path.resolve(import.meta.dirname, '../corpus');
const Largest = 25;

let iconv;
let PuzCrossword;
let temp;
let files;
let velmora;
let parser;

/* every puzzle file of the corpus, by its path from the corpus folder */
async function corpusFiles() {
    const found = [];
    for (const tool of (await readdir(corpus, { withFileTypes: true })).filter((entry) => entry.isDirectory())) {
        for (const name of await readdir(path.join(corpus, tool.name))) {
            if (/\.(ipuz|puz)$/.test(name))
                found.push(path.join(tool.name, name));
        }
    }
    return found.sort();
}

/* the letters a square holds as read_corpus writes them: one letter, "[ONE]" for several; null for any other text */
function squareOf(text) {
    if (/^[A-Za-z]$/.test(text))
        return text.toUpperCase();
    return /^[A-Za-z]+$/.test(text) ? `[${text.toUpperCase()}]` : null;
}

/* the letters a solution cell holds (squareOf), "" for none */
function letterOf(cell, block, empty) {
    const value = cell !== null && typeof cell === 'object' ? cell.value : cell;
    if (value === undefined || value === null || typeof value === 'number')
        return '';
    const text = String(value).trim();
    if (text === '' || text === block || text === String(empty) || text === 'null')
        return '';
    return squareOf(text);
}

/* what the reader reads of an .ipuz file: its size, letters (null where a cell holds no letter A to Z), circles and
   clue texts list by list */
function readIpuz(text) {
    const json = text.trim().replace(/^ipuz\(([\s\S]*)\);?$/, '$1');
    const raw = parser.parseIpuz(json);
    const { width, height } = raw.dimensions;
    const letters = [];
    const circles = [];
    for (let row = 0; row < height; ++row) {
        const line = [];
        for (let col = 0; col < width; ++col) {
            const cell = raw.puzzle[row]?.[col];
            line.push(cell?.type === 'block' ? '' : letterOf(raw.solution?.[row]?.[col], raw.block ?? '#', raw.empty ?? 0));
            if (cell?.type !== 'block' && cell?.style?.shapebg === 'circle')
                circles.push([row, col]);
        }
        letters.push(line);
    }
    // the reader passes over a clue given as a bare string: the file's own string stands at its place
    const given = JSON.parse(json).clues ?? {};
    const lists = Object.fromEntries(Object.entries(raw.clues).map(([name, clues]) => {
        const texts = clues.map((c) => c.text);
        return [name, (given[name] ?? []).map((entry) => (typeof entry === 'string' ? entry : texts.shift()))];
    }));
    return { width, height, letters, circles, lists };
}

/* the same of a .puz file: its clues as one list in the file's order */
function readPuz(bytes) {
    const puz = parser.parsePuz(bytes);
    // the reader calls any solution state but 0 scrambled: 4 is, 2 is a file without its answer (placeholders)
    const state = bytes.readUInt16LE(bytes.indexOf('ACROSS&DOWN') - 2 + 0x32);
    const letters = puz.grid.map((row) => row.map((cell) => {
        if (cell.isBlack || (state & 2) !== 0)
            return '';
        if (cell.hasRebus)
            return squareOf(puz.rebusTable?.get(cell.rebusKey) ?? '');
        return /^[A-Z]$/.test(cell.solution ?? '') ? cell.solution : null;
    }));
    const circles = [];
    puz.grid.forEach((row, r) => row.forEach((cell, c) => {
        if (cell.isCircled)
            circles.push([r, c]);
    }));
    // the reader takes every text for Latin-1: the format's is Windows-1252 up to version 1.x, UTF-8 from 2.0
    const version = bytes.toString('latin1', bytes.indexOf('ACROSS&DOWN') - 2 + 0x18, bytes.indexOf('ACROSS&DOWN') + 0x19);
    const text = (latin1) => iconv.decode(Buffer.from(latin1, 'latin1'), version.startsWith('2') ? 'utf8' : 'win1252');
    // the texts in order of their text: the reader numbers the grid its own way
    const clues = [...puz.across, ...puz.down].map((c) => text(c.text)).sort();
    return { width: puz.width, height: puz.height, letters, circles, lists: { puz: clues },
        scrambled: (state & 4) !== 0 };
}

async function read(file) {
    const bytes = await readFile(file);
    return file.endsWith('.puz') ? readPuz(bytes) : readIpuz(bytes.toString('utf8'));
}

/* whether Velmora's grid can hold the file as the reader reads it */
function holdable(reading) {
    return reading.width <= Largest && reading.height <= Largest
        && reading.letters.every((row) => row.every((letter) => letter !== null));
}

const rows = (letters) => letters.map((row) => row.map((letter) => letter || '.').join(''));

before(async () => {
    parser = await import('@xwordly/xword-parser');
    iconv = (await import('iconv-lite')).default;
    ({ PuzCrossword } = (await import('@confuzzle/puz-crossword')).default);
    const reader = process.env.VELMORA_CORPUS_READER;
    assert.ok(reader, 'VELMORA_CORPUS_READER is not set: run this test through ctest');
    temp = await temporaryFolder();
    files = await corpusFiles();
    const paths = files.map((file) => path.join(corpus, file));
    const stdout = await new Promise((resolve, reject) => {
        execFile(reader, [temp.folder, ...paths], { encoding: 'utf8', maxBuffer: 1 << 26 },
            (error, out, err) => (error ? reject(new Error(err)) : resolve(out)));
    });
    velmora = new Map(JSON.parse(stdout).map((entry, i) => [files[i], entry]));
});

after(async () => temp?.remove());

test('every file Velmora can hold opens with the letters, circles and clues the other reader reads', async () => {
    let opened = 0;
    for (const file of files) {
        const expected = await read(path.join(corpus, file));
        const got = velmora.get(file);
        if (!holdable(expected)) {
            assert.ok(!got.opened, `${file} holds what Velmora cannot, but it opened`);
            assert.match(got.error, /at most 25 × 25|letters A to Z only/, file);
            continue;
        }
        assert.ok(got.opened, `${file}: ${got.error}`);
        ++opened;
        assert.deepEqual([got.width, got.height], [expected.width, expected.height], `${file}: size`);
        if (expected.scrambled) {
            // the reader gives the scrambled letters: Velmora's, unscrambled, stand in the same cells
            assert.notEqual(got.unscrambled, null, `${file}: unscrambled`);
            const cells = (lines) => lines.map((line) => line.replace(/[A-Z]/g, 'A'));
            assert.deepEqual(cells(got.letters), cells(rows(expected.letters)), `${file}: letters`);
        } else {
            assert.deepEqual(got.letters, rows(expected.letters), `${file}: letters`);
        }
        assert.deepEqual(got.circles, expected.circles, `${file}: circles`);
        for (const [list, texts] of Object.entries(expected.lists)) {
            const ours = file.endsWith('.puz') ? [...got.lists[list]].sort() : got.lists[list];
            assert.deepEqual(ours, texts, `${file}: list ${list}`);
        }
        if (file.endsWith('.ipuz'))
            assert.deepEqual(Object.keys(got.lists).sort(), Object.keys(expected.lists).sort(), `${file}: lists`);
    }
    assert.ok(opened >= 40, `only ${opened} files opened`);
});

/* what a reader of .puz files reads of Velmora's export: the rebus squares [row, column, letters] in reading order
   and the clue texts in the file's order */
function rebusOf(grid, table) {
    const squares = [];
    grid.forEach((row, r) => row.forEach((cell, c) => {
        if (cell.hasRebus)
            squares.push([r, c, table.get(cell.rebusKey)]);
    }));
    return squares;
}

function confuzzleReading(bytes) {
    const puz = PuzCrossword.from(bytes);
    const section = (name) => puz.sections.find((s) => s.title === name)?.data;
    const table = new Map((section('RTBL') ?? '').split(';').filter((e) => e.includes(':'))
        .map((e) => [Number.parseInt(e.split(':')[0], 10), e.split(':')[1]]));
    const keys = section('GRBS') ?? new Uint8Array(puz.width * puz.height);
    const grid = Array.from({ length: puz.height }, (_, r) => Array.from({ length: puz.width },
        (_, c) => ({ hasRebus: keys[r * puz.width + c] > 0, rebusKey: keys[r * puz.width + c] - 1 })));
    return { rebus: rebusOf(grid, table), clues: puz.clues.map((clue) => windows1252(clue)) };
}

function xwordlyReading(bytes) {
    const puz = parser.parsePuz(bytes);
    // the reader gives the file's strings to the across words first, then to the down words, in the file's order:
    // read so, they are the file's clues in its order
    const clues = [...puz.across, ...puz.down].map((c) => windows1252(c.text));
    return { rebus: rebusOf(puz.grid, puz.rebusTable ?? new Map()), clues };
}

const windows1252 = (text) => iconv.decode(Buffer.from(text, 'latin1'), 'windows-1252');

test('the .puz export of every file that has one reads with the same rebus squares, type and clues', async () => {
    let exported = 0;
    let rebus = 0;
    for (const file of files.filter((name) => velmora.get(name).exported)) {
        const expected = velmora.get(file).exported;
        const bytes = await readFile(expected.file);
        ++exported;
        rebus += expected.rebus.length > 0 ? 1 : 0;
        // neither reader tells the type: it is the header's word at 0x2C + 4
        assert.equal(bytes.readUInt16LE(0x30), expected.diagramless ? 0x0401 : 0x0001, `${file}: type`);
        for (const [name, reading] of [['confuzzle', confuzzleReading(bytes)], ['xwordly', xwordlyReading(bytes)]]) {
            assert.deepEqual(reading.rebus, expected.rebus, `${file}: ${name}'s rebus squares`);
            assert.deepEqual(reading.clues, expected.clues, `${file}: ${name}'s clues`);
        }
    }
    assert.ok(exported >= 20 && rebus >= 2, `only ${exported} files exported, ${rebus} with rebus squares`);
});

test('an .ipuz file saved right after opening reads as it did', async () => {
    for (const file of files.filter((name) => velmora.get(name).saved)) {
        const before = await read(path.join(corpus, file));
        const saved = await read(velmora.get(file).saved);
        assert.deepEqual(saved, before, file);
    }
});
