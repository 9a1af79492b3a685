// Blocked grids in Chromium: the three pages and the single page of a 15 x 15 with blocks (export_blocked.cpp) and
// of a 5 x 5 diamond whose corners are no part of the puzzle. The grid a solver sees is the author's, block for
// block; typing, "Check my answers" and "Cheat" work over every box.

import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { WAIT_MS, exportBlockedPuzzles, launchChromium, serveFolder, temporaryFolder } from './support.mjs';

const MESSAGES = { intro: 'Welcome to a blocked grid', incorrect: 'Not yet: some letters are wrong', correct: 'All right!' };

let browser;
let server;
let temp;
const puzzles = {};

before(async () => {
    temp = await temporaryFolder();
    Object.assign(puzzles, await exportBlockedPuzzles(temp.folder));
    server = await serveFolder(temp.folder);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
    await temp?.remove();
});

/* the words of a grid drawn by rows (a letter, "#" a block, "_" a void cell): across words in reading order, then
   down words, each {number, direction, answer} */
function words(rows) {
    const open = (r, c) => r >= 0 && r < rows.length && c >= 0 && c < rows[0].length && /[A-Z]/.test(rows[r][c]);
    const read = (r, c, dr, dc) => {
        let word = '';
        for (; open(r, c); r += dr, c += dc)
            word += rows[r][c];
        return word;
    };
    const across = [];
    const down = [];
    let number = 1;
    rows.forEach((row, r) => [...row].forEach((_, c) => {
        const startsAcross = open(r, c) && !open(r, c - 1) && open(r, c + 1);
        const startsDown = open(r, c) && !open(r - 1, c) && open(r + 1, c);
        if (startsAcross)
            across.push({ number, direction: 'Across', answer: read(r, c, 0, 1) });
        if (startsDown)
            down.push({ number, direction: 'Down', answer: read(r, c, 1, 0) });
        if (startsAcross || startsDown)
            number++;
    }));
    return [...across, ...down];
}

async function withPage(url, run) {
    const context = await browser.newContext({ viewport: { width: 1100, height: 900 } });
    context.setDefaultTimeout(WAIT_MS);
    const errors = [];
    try {
        const page = await context.newPage();
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(url, { waitUntil: 'load', timeout: WAIT_MS });
        await run(page);
    } finally {
        await context.close();
    }
    assert.deepEqual(errors, [], 'no script error');
}

const shownText = () => (document.body ? document.body.innerText.replace(/\s+/g, ' ').trim() : '');

async function expectText(frame, expected) {
    await frame.waitForFunction(`(${shownText})() === ${JSON.stringify(expected)}`, null, { timeout: WAIT_MS })
        .catch(() => {});
    assert.equal(await frame.evaluate(shownText), expected);
}

describe('the three pages of a blocked grid', () => {
    const withPuzzle = (name, run) => withPage(`${server.url}${name}.htm`, async (page) => {
        const main = page.frame({ name: 'main' });
        const feedback = page.frame({ name: 'feedback' });
        assert.ok(main && feedback);
        await run(page, main, feedback);
    });

    /* the answer grid read back as rows: a box as its answer, a black cell over both columns as "#", a pair of empty
       cells as "_" */
    const drawnRows = (main, letters) => main.evaluate((answers) => {
        const table = document.querySelector('input[name="0"]').closest('table');
        return Array.from(table.rows, (row) => {
            let line = '';
            const cells = Array.from(row.cells);
            for (let i = 0; i < cells.length; ++i) {
                const input = cells[i].querySelector('input');
                if (cells[i].colSpan === 2)
                    line += getComputedStyle(cells[i]).backgroundColor === 'rgb(0, 0, 0)' ? '#' : '?';
                else if (input)
                    line += answers[Number(input.name)];
                else if (!cells[i + 1]?.querySelector('input'))
                    line += '_', ++i;
            }
            return line;
        });
    }, letters);

    for (const name of ['blocked', 'diamond']) {
        test(`${name}: every block is a black cell where the author put it, every void cell no box`, async () => {
            const puzzle = puzzles[name];
            await withPuzzle(name, async (page, main) => {
                assert.deepEqual(await drawnRows(main, puzzle.letters), puzzle.rows);
            });
        });
    }

    test('a block covers its cell: as wide as a number column and a box, as high as its row, in line with them',
        async () => {
            await withPuzzle('blocked', async (page, main) => {
                // the edges of every cell, row by row: a block's one table cell, a box's number and box cells
                const cells = await main.evaluate(() => {
                    const table = document.querySelector('input[name="0"]').closest('table');
                    return Array.from(table.rows, (row) => {
                        const edges = [];
                        const tds = Array.from(row.cells);
                        for (let i = 0; i < tds.length; ++i) {
                            const first = tds[i].getBoundingClientRect();
                            const last = tds[i].colSpan === 2 ? first : tds[++i].getBoundingClientRect();
                            edges.push({ block: tds[i].colSpan === 2, left: Math.round(first.left),
                                right: Math.round(last.right), top: Math.round(first.top), bottom: Math.round(first.bottom) });
                        }
                        return edges;
                    });
                });
                const full = cells[2]; // row 3 of the grid has no block
                assert.equal(full.length, 15);
                let blocks = 0;
                cells.forEach((row, r) => row.forEach((cell, c) => {
                    if (!cell.block)
                        return;
                    ++blocks;
                    const where = `block at row ${r + 1}, column ${c + 1}`;
                    assert.ok(Math.abs(cell.left - full[c].left) <= 1 && Math.abs(cell.right - full[c].right) <= 1, where);
                    assert.ok(Math.abs(cell.top - row[0].top) <= 1 && Math.abs(cell.bottom - row[0].bottom) <= 1, where);
                }));
                assert.equal(blocks, puzzles.blocked.rows.join('').split('#').length - 1);
            });
        });

    test('the grid stands at the top beside its clues, not in the middle of their height', async () => {
        await withPuzzle('blocked', async (page, main) => {
            const place = await main.evaluate(() => {
                const grid = document.querySelector('input[name="0"]').closest('table');
                const cell = grid.closest('td');
                const clues = cell.parentElement.cells[0];
                return { gridTop: grid.getBoundingClientRect().top, gridHeight: grid.getBoundingClientRect().height,
                    cluesTop: clues.getBoundingClientRect().top, cluesHeight: clues.getBoundingClientRect().height };
            });
            // the clues are far higher than the grid, so a grid in their middle would stand well below their top
            assert.ok(place.cluesHeight > place.gridHeight * 1.3, JSON.stringify(place));
            assert.ok(Math.abs(place.gridTop - place.cluesTop) <= 4, JSON.stringify(place));
        });
    });

    test('typing every letter and "Check my answers": correct; a wrong letter is blanked; "Cheat" fills it',
        async () => {
            const { letters } = puzzles.blocked;
            await withPuzzle('blocked', async (page, main, feedback) => {
                await expectText(feedback, MESSAGES.intro);
                await main.locator('input[name="0"]').click();
                for (const [x, letter] of letters.entries()) {
                    await main.locator(`input[name="${x}"]`).focus();
                    await page.keyboard.type(x === 100 ? 'q' : letter.toLowerCase());
                }
                const check = main.getByRole('button', { name: 'Check my answers', exact: true });
                await check.click();
                await expectText(feedback, MESSAGES.incorrect);
                const values = () => main.evaluate(() => Array.from(document.crossword.elements, (box) => box.value));
                const expected = letters.map((letter, x) => (x === 100 ? '' : letter.toLowerCase()));
                assert.deepEqual(await values(), expected);
                await main.getByRole('button', { name: 'Cheat', exact: true }).click();
                expected[100] = letters[100];
                assert.deepEqual(await values(), expected);
                await check.click();
                await expectText(feedback, MESSAGES.correct);
            });
        });
});

describe('the single page of a blocked grid', () => {
    const withPuzzle = (name, run) => withPage(pathToFileURL(puzzles[name].single).href, run);

    for (const name of ['blocked', 'diamond']) {
        test(`${name}: blocks and void cells where the author put them`, async () => {
            const puzzle = puzzles[name];
            await withPuzzle(name, async (page) => {
                // the grid's boxes in order, each "#", "_" or its letter box's answer, cut into rows of its columns
                const drawn = await page.evaluate((answers) => {
                    const grid = document.getElementById('grid');
                    let box = 0;
                    const cells = Array.from(grid.children, (element) => (element.classList.contains('block') ? '#'
                        : element.classList.contains('void') ? '_' : answers[box++]));
                    return { cells, columns: getComputedStyle(grid).gridTemplateColumns.split(' ').length };
                }, puzzle.letters);
                const width = puzzle.rows[0].length;
                assert.equal(drawn.columns, width);
                const rows = puzzle.rows.map((_, r) => drawn.cells.slice(r * width, (r + 1) * width).join(''));
                assert.deepEqual(rows, puzzle.rows);
            });
        });
    }

    test('solved by typing each word along its cells, Tab to the next; Check shows the correct message', async () => {
        const { rows, letters } = puzzles.blocked;
        await withPuzzle('blocked', async (page) => {
            const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
            await page.keyboard.press('Tab');
            for (const [i, { number, direction, answer }] of words(rows).entries()) {
                if (i > 0)
                    await page.keyboard.press('Tab');
                assert.match(await focused(), new RegExp(`\\b${number} ${direction}, letter 1 of ${answer.length}\\b`));
                await page.keyboard.type(answer.toLowerCase());
                // the cursor stays on the word's last cell, before a block or the edge
                const last = `${number} ${direction}, letter ${answer.length} of ${answer.length}`;
                assert.match(await focused(), new RegExp(`\\b${last}\\b`));
            }
            const values = await page.$$eval('#grid input', (inputs) => inputs.map((input) => input.value));
            assert.deepEqual(values, letters);
            await page.getByRole('button', { name: 'Check my answers' }).click();
            assert.match(await page.locator('#message').innerText(), new RegExp(`^${MESSAGES.correct}\nSolved in \\d+:\\d\\d\\.$`));
            await page.getByRole('button', { name: 'Cheat' }).click();
            assert.equal(await page.locator('#announce').innerText(), 'Every cell is already filled.');
        });
    });
});
