// Other tools' .jpz and .xd files (tests/corpus, their sources in its PROVENANCE.md) as Velmora opens them, beside
// what another maker's reader reads of them: @xwordly/xword-parser (pinned in package.json), its parseJpz and parseXd
// as they give a file's cells, bars, numbers and clues. read_formats opens each file as File > Open does, saves it as
// Save As does (.ipuz) and exports it as Export as .jpz and Export as .xd do; the reader reads those files back.
//
// What the reader does that the test allows for: it passes over a number that is not digits ("A"); it reads a .jpz
// void cell as a square without a letter, as it does
// a cell the file leaves out; it reads XML only, so a zipped .jpz file is unzipped here first
// (node's zlib); it gives a .jpz file's first list as its Across clues and every other list's clues as Down; its
// .jpz clue texts are only the text outside the clue's elements, each piece trimmed ("sang <i>Silent Night</i> on"
// reads "sangon"), "&lt;&gt;" left out as a tag would be, and character references in a title stay as written ("&#xA9;"); it
// takes an empty .xd clue ("A1.  ~ SPA") for the text "~ SPA" and leaves an .xd clue's mark-up ({/italic/}) in it; it reads an .xd file's rebus keys and lower-case letters as written, and
// its grid as the file gives it (Velmora's grids are at least 3 x 3: a smaller one gains void cells).

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { inflateRawSync } from 'node:zlib';

import { temporaryFolder } from './support.mjs';

const corpus = path.resolve(import.meta.dirname, '../corpus');

let parser;
let temp;
let files;
let velmora;

/* every .jpz and .xd file of the corpus, by its path from the corpus folder */
async function corpusFiles() {
    const found = [];
    for (const tool of (await readdir(corpus, { withFileTypes: true })).filter((entry) => entry.isDirectory())) {
        for (const name of await readdir(path.join(corpus, tool.name))) {
            if (/\.(jpz|xd)$/.test(name))
                found.push(path.join(tool.name, name));
        }
    }
    return found.sort();
}

/* the XML of a .jpz file: the file, or the first entry of the zip archive it is */
function jpzText(bytes) {
    if (bytes.readUInt32LE(0) !== 0x04034b50)
        return bytes.toString('utf8');
    const method = bytes.readUInt16LE(8);
    const size = bytes.readUInt32LE(18);
    const start = 30 + bytes.readUInt16LE(26) + bytes.readUInt16LE(28);
    const packed = bytes.subarray(start, start + size);
    return (method === 8 ? inflateRawSync(packed) : packed).toString('utf8');
}

/* a clue's text without its mark-up, as the reader gives it */
function plain(markup) {
    return markup.replace(/<br\s*\/?>/g, ' ').replace(/<[^>]*>/g, '').replaceAll('&lt;', '<').replaceAll('&gt;', '>')
        .replaceAll('&quot;', '"').replaceAll('&#39;', "'").replaceAll('&amp;', '&').replace(/\s+/g, ' ').trim();
}

/* a .jpz clue's mark-up as the reader gives it: its text outside elements, each piece trimmed */
function outsideElements(markup) {
    let text = markup.replace(/<br\s*\/?>/g, ' ');
    for (let before = ''; before !== text;) {
        before = text;
        text = text.replace(/<([a-z]+)\b[^>]*>[^<]*<\/\1>/g, '\0');
    }
    // it takes out what looks like a tag once the character references are read too ("&lt;&gt;")
    return plain(plain(text.split('\0').map((piece) => piece.trim()).join('')));
}

/* a text with its numeric character references decoded */
const decoded = (text) => text.replace(/&#(x[0-9A-Fa-f]+|[0-9]+);/g,
    (_, code) => String.fromCodePoint(code.startsWith('x') ? parseInt(code.slice(1), 16) : Number(code)));

/* what the reader reads of a .jpz file: size, cells (as read_formats writes them), bars, numbers, circles and the
   clue texts in the file's order */
function readJpz(text) {
    const raw = parser.parseJpz(text);
    const cells = [];
    const bars = [];
    const numbers = [];
    const circles = [];
    for (let row = 0; row < raw.height; ++row) {
        const line = [];
        for (let col = 0; col < raw.width; ++col) {
            const cell = raw.grid[row]?.[col];
            if (!cell || cell.type === 'void') {
                line.push('_');
                continue;
            }
            if (cell.type === 'block') {
                line.push('#');
                continue;
            }
            line.push((cell.solution ?? '').toUpperCase());
            if (cell.number !== undefined)
                numbers.push([row, col, String(cell.number)]);
            if (cell.isCircled)
                circles.push([row, col]);
        }
        cells.push(line);
    }
    // a bar belongs to the edge between two squares: one square's right or bottom edge
    const at = (row, col) => raw.grid[row]?.[col];
    for (let row = 0; row < raw.height; ++row) {
        for (let col = 0; col < raw.width; ++col) {
            if (col + 1 < raw.width && (at(row, col)?.barRight || at(row, col + 1)?.barLeft))
                bars.push([row, col, 'R']);
            if (row + 1 < raw.height && (at(row, col)?.barBottom || at(row + 1, col)?.barTop))
                bars.push([row, col, 'B']);
        }
    }
    const clues = [...raw.across, ...raw.down].map((clue) => plain(clue.text));
    const { title = '', creator: author = '', copyright = '', description: notes = '' } = raw.metadata ?? {};
    return { width: raw.width, height: raw.height, cells, bars, numbers, circles, clues, title: decoded(title),
        author: decoded(author), copyright: decoded(copyright), notes: decoded(notes) };
}

/* the same of an .xd file: a rebus key as its letters, a lower-case letter as a circled letter */
function readXd(text) {
    const raw = parser.parseXd(text);
    const rebus = new Map((raw.metadata.rebus ?? '').split(/\s+/).filter(Boolean).map((pair) => pair.split('=')));
    const blocks = raw.grid.some((row) => row.includes('#'));
    const cells = raw.grid.map((row) => row.map((key) => {
        if (key === '#' || (key === '.' && !blocks))
            return '#';
        if (key === '_')
            return '_';
        if (key === '.')
            return '';
        return (rebus.get(key) ?? key).toUpperCase();
    }));
    const circles = [];
    raw.grid.forEach((row, r) => row.forEach((key, c) => {
        if (/^[a-z]$/.test(key) || /^[a-z]$/.test(rebus.get(key) ?? ''))
            circles.push([r, c]);
    }));
    // the reader leaves the format's mark-up ({/italic/}) as written
    const clues = [...raw.across, ...raw.down]
        .map((clue) => plain(clue.clue.replace(/^~ \S*$/, '').replace(/\{([/*_~^-])(.*?)\1\}/g, '$2')));
    const { title = '', author = '', copyright = '' } = raw.metadata;
    return { width: cells[0].length, height: cells.length, cells, circles, clues, title, author, copyright };
}

async function read(file) {
    const bytes = await readFile(file);
    return file.endsWith('.xd') ? readXd(bytes.toString('utf8')) : readJpz(jpzText(bytes));
}

/* Velmora's reading in the reader's terms: its grid cut to the reader's size (the void cells a small grid gained),
   its clue texts without mark-up in the order of the file's lists (Across, Down, then the others) */
function ours(got, width, height, withUnloaded = true) {
    const cells = got.cells.slice(0, height).map((row) => row.slice(0, width));
    const unloaded = withUnloaded ? [] : [...got.unloaded];
    const clues = Object.values(got.lists).flat().filter((text) => {
        const at = unloaded.indexOf(text);
        return at < 0 || unloaded.splice(at, 1).length === 0;
    });
    return { ...got, width, height, cells, clues: clues.map(plain), jpzClues: clues.map(outsideElements) };
}

/* the cells of a .jpz reading, a void cell as a square without a letter, as the reader gives it */
const voidAsSquare = (cells) => cells.map((row) => row.map((cell) => (cell === '_' ? '' : cell)));

/* the numbers of squares that are digits, as the reader gives them */
const digits = (numbers) => numbers.filter(([, , number]) => /^[0-9]+$/.test(number));

/* the clue texts, the format of a .jpz clue (its enumeration) left out, as the reader gives them in any order */
const clueSet = (clues) => clues.map((clue) => clue.replace(/ \(\d[\d,\- ]*\)$/, '')).filter(Boolean).sort();

before(async () => {
    parser = await import('@xwordly/xword-parser');
    const reader = process.env.VELMORA_FORMATS_READER;
    assert.ok(reader, 'VELMORA_FORMATS_READER is not set: run this test through ctest');
    temp = await temporaryFolder();
    files = await corpusFiles();
    const stdout = await new Promise((resolve, reject) => {
        execFile(reader, [temp.folder, ...files.map((file) => path.join(corpus, file))],
            { encoding: 'utf8', maxBuffer: 1 << 26 }, (error, out, err) => (error ? reject(new Error(err)) : resolve(out)));
    });
    velmora = new Map(JSON.parse(stdout).map((entry, i) => [files[i], entry]));
});

after(async () => temp?.remove());

test('every crossword opens with the cells, bars, numbers, circles and clues the other reader reads', async () => {
    let opened = 0;
    for (const file of files) {
        const got = velmora.get(file);
        if (!got.opened) {
            // other kinds of puzzle, and squares that hold a digit, are refused for what they are
            assert.match(got.error, /another kind than a crossword|letters A to Z only/, file);
            continue;
        }
        ++opened;
        const expected = await read(path.join(corpus, file));
        const mine = ours(got, expected.width, expected.height);
        assert.ok(got.width >= expected.width && got.height >= expected.height, `${file}: size`);
        if (file.endsWith('.jpz'))
            assert.deepEqual(voidAsSquare(mine.cells), voidAsSquare(expected.cells), `${file}: cells`);
        else
            assert.deepEqual(mine.cells, expected.cells, `${file}: cells`);
        assert.deepEqual(mine.circles, expected.circles, `${file}: circles`);
        if (expected.bars)
            assert.deepEqual(mine.bars, expected.bars, `${file}: bars`);
        if (expected.numbers)
            assert.deepEqual(digits(mine.numbers), expected.numbers, `${file}: numbers`);
        const texts = file.endsWith('.jpz') ? mine.jpzClues : mine.clues;
        assert.deepEqual(clueSet(texts), clueSet(expected.clues), `${file}: clues`);
        for (const key of ['title', 'author', 'copyright'])
            assert.equal(got[key], expected[key], `${file}: ${key}`);
    }
    assert.ok(opened >= 25, `only ${opened} files opened`);
});

test('Export as .jpz and Export as .xd read back with the same content', async () => {
    for (const file of files.filter((name) => velmora.get(name).opened)) {
        const got = velmora.get(file);
        const jpz = await read(got.jpz);
        const mine = ours(got, jpz.width, jpz.height, false);
        assert.deepEqual([jpz.width, jpz.height], [got.width, got.height], `${file}: .jpz size`);
        assert.deepEqual(voidAsSquare(jpz.cells), voidAsSquare(mine.cells), `${file}: .jpz cells`);
        assert.deepEqual(jpz.numbers, digits(mine.numbers), `${file}: .jpz numbers`);
        for (const key of ['bars', 'circles', 'title', 'author', 'copyright', 'notes'])
            assert.deepEqual(jpz[key], mine[key], `${file}: .jpz ${key}`);
        assert.deepEqual(clueSet(jpz.clues), clueSet(mine.jpzClues), `${file}: .jpz clues`);
        if (got.xd === null) {
            // bars keep a puzzle from an .xd file, and so do squares without their letter, as from a .puz file
            if (got.bars.length > 0)
                assert.match(got.xdRefused, /cannot hold the bars/, file);
            else
                assert.ok(got.cells.flat().includes('') && /no letter yet/.test(got.xdRefused), `${file}: ${got.xdRefused}`);
            continue;
        }
        const xd = await read(got.xd);
        for (const key of ['cells', 'title', 'author', 'copyright'])
            assert.deepEqual(xd[key], mine[key], `${file}: .xd ${key}`);
        // an .xd file marks one kind of square: the circles, else the shaded squares
        const special = got.circles.length > 0 ? got.circles : got.shaded;
        assert.deepEqual(xd.circles, special, `${file}: .xd special squares`);
        const acrossDown = ours({ ...got, lists: { Across: got.lists.Across, Down: got.lists.Down } }, 0, 0, false);
        assert.deepEqual(clueSet(xd.clues), clueSet(acrossDown.clues), `${file}: .xd clues`);
    }
});

test('Save As .ipuz after opening reads with the same cells and clues', async () => {
    for (const file of files.filter((name) => velmora.get(name).opened)) {
        const got = velmora.get(file);
        const read = parser.parse(await readFile(got.saved, 'utf8'), { filename: 'saved.ipuz' });
        const cells = read.grid.cells.map((row) => row.map((cell) => (cell.isBlack ? '#' : cell.solution ?? '')));
        // the reader takes a void cell for a block: compare the squares that hold letters, the file's size
        const letters = (rows) => rows.map((row) => row.map((cell) => (/^[A-Z]+$/i.test(cell) ? cell.toUpperCase() : '.')));
        const mine = ours(got, read.grid.width, read.grid.height);
        assert.deepEqual(letters(cells), letters(mine.cells), `${file}: saved cells`);
        const texts = [...read.clues.across, ...read.clues.down].map((clue) => plain(clue.text));
        const acrossDown = ours({ ...got, lists: { Across: got.lists.Across, Down: got.lists.Down } }, 0, 0, false).clues;
        assert.deepEqual(clueSet(texts), clueSet(acrossDown), `${file}: saved clues`);
    }
});
