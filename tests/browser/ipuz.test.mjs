// Velmora's .ipuz files as another maker's reader reads them: @xwordly/xword-parser (pinned in package.json) gives
// the grid, the numbers and the clues that Velmora saved. write_puzzles saves the puzzles and says what each holds.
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
    assert.ok(puzzles.length >= 6);
});

after(async () => temp?.remove());

test('xword-parser reads the grid, the numbers and the clues of every puzzle', async () => {
    const { parse } = await import('@xwordly/xword-parser');
    for (const expected of puzzles) {
        const name = expected.name;
        const read = parse(await readFile(expected.file, 'utf8'), { filename: `${name}.ipuz` });
        assert.equal(read.grid.width, 10, name);
        assert.equal(read.grid.height, 10, name);
        const rows = read.grid.cells.map((row) => row.map((cell) => (cell.isBlack ? '.' : cell.solution)).join(''));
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
        for (const key of ['title', 'author', 'copyright', 'notes'])
            assert.equal(read[key] ?? '', html(expected[key]), `${name}: ${key}`);
    }
});
