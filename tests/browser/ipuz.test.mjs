// Velmora's .ipuz files as another maker's reader reads them: @xwordly/xword-parser (pinned in package.json) gives
// the grid, the numbers and the clues that Velmora saved, free-form 10 x 10 and blocked 5 x 5, 15 x 15 and 21 x 21;
// @confuzzle/puz-crossword reads the .puz exports of the blocked ones. write_puzzles saves the puzzles and says what
// each holds.
//
// What the reader does that a test must allow for: it gives a text field as the file holds it (ipuz text is HTML,
// so a title "Tom & Jerry" reads "Tom &amp; Jerry"), and it ignores a number given for "empty".

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { temporaryFolder } from './support.mjs';

let temp;
let puzzles;

/* the text ipuz stores for a plain text of Velmora's */
const html = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');

before(async () => {
    const writer = process.env.VELMORA_PUZZLE_WRITER;
    assert.ok(writer, 'VELMORA_PUZZLE_WRITER is not set: run this test through ctest');
    temp = await temporaryFolder();
    const stdout = await new Promise((resolve, reject) => {
        execFile(writer, [temp.folder], { encoding: 'utf8' }, (error, out, err) => (error ? reject(new Error(err)) : resolve(out)));
    });
    puzzles = JSON.parse(stdout);
    assert.ok(puzzles.length >= 10);
    assert.deepEqual(puzzles.filter((p) => p.puz).map((p) => [p.width, p.height]), [[5, 5], [15, 15], [21, 21]]);
});

after(async () => temp?.remove());

test('xword-parser reads the grid, the numbers and the clues of every puzzle', async () => {
    const { parse } = await import('@xwordly/xword-parser');
    for (const expected of puzzles) {
        const name = expected.name;
        const read = parse(await readFile(expected.file, 'utf8'), { filename: `${name}.ipuz` });
        assert.equal(read.grid.width, expected.width, name);
        assert.equal(read.grid.height, expected.height, name);
        // a block as "#", a white cell as its letter, or "." without one (a white square, or a void cell)
        const rows = read.grid.cells.map((row) => row.map((cell) => (cell.isBlack ? '#' : cell.solution ?? '.')).join(''));
        assert.deepEqual(rows, expected.rows, `${name}: grid`);
        const numbers = [];
        read.grid.cells.forEach((row, r) => row.forEach((cell, c) => {
            if (cell.number !== undefined)
                numbers.push([r, c, Number(cell.number)]);
        }));
        assert.deepEqual(numbers, expected.numbers, `${name}: numbers`);
        const clues = (list) => list.map((clue) => [Number(clue.number), clue.text]);
        assert.deepEqual(clues(read.clues.across), expected.across, `${name}: across clues`);
        assert.deepEqual(clues(read.clues.down), expected.down, `${name}: down clues`);
        // a text that HTML would show as typed stands in the file as typed ("Fifteen & more"); one with a "<" or a
        // character reference typed as such ("&amp;") as the mark-up that shows it
        for (const key of ['title', 'author', 'copyright', 'notes']) {
            const typed = expected[key];
            const asTyped = !/<|&#?[A-Za-z0-9]+;/.test(typed);
            assert.equal(read[key] ?? '', asTyped ? typed : html(typed), `${name}: ${key}`);
        }
    }
});

test('puz-crossword reads the .puz exports of the blocked puzzles with the same grid and clues', async () => {
    const { PuzCrossword } = (await import('@confuzzle/puz-crossword')).default;
    for (const expected of puzzles.filter((p) => p.puz)) {
        const name = expected.name;
        const puz = PuzCrossword.from(await readFile(expected.puz));
        assert.equal(puz.width, expected.width, name);
        assert.equal(puz.height, expected.height, name);
        assert.equal(puz.solution, expected.rows.join('').replaceAll('#', '.'), `${name}: solution`);
        assert.equal(puz.state, expected.rows.join('').replace(/[A-Z]/g, '-').replaceAll('#', '.'), `${name}: player grid`);
        // every cell's across clue before its down clue, as the format orders them
        const clues = [...expected.across.map(([number, text]) => ({ number, isAcross: true, text })),
            ...expected.down.map(([number, text]) => ({ number, isAcross: false, text }))]
            .sort((a, b) => a.number - b.number || (a.isAcross ? -1 : 1));
        assert.deepEqual(puz.parsedClues.map(({ number, isAcross, text }) => ({ number, isAcross, text })), clues,
            `${name}: clues`);
        for (const key of ['title', 'author', 'copyright'])
            assert.equal(puz[key], expected[key], `${name}: ${key}`);
        assert.equal(puz.note, expected.notes, `${name}: notes`);
    }
});
