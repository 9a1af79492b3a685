// The kinds of puzzle other tools make, in Chromium (export_blocked.cpp; the puzzles of tests/support/KindsPuzzles.h):
// a 5 x 5 of blocks and bars with the rebus squares HEART and ON, the same with its own numbers (A to G) and a linked
// clue, and a diagramless 4 x 3. The three pages take a rebus square's letters in one box and "Check my answers"
// accepts them; the single page opens a square for several letters by keyboard, shortcut and touch, draws the bars
// and lets a diagramless puzzle's solver mark the blocks that Check then compares.
//
// The 5 x 5's squares in reading order: C A T ON N / HEART A E / A L E R T / R M A / T O N G S.

import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { WAIT_MS, exportBlockedPuzzles, launchChromium, reopened, serveFolder, temporaryFolder } from './support.mjs';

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

const TOUCH = { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true };
const DESK = { viewport: { width: 1100, height: 900 } };

async function withPage(url, run, options = DESK) {
    const context = await browser.newContext(options);
    context.setDefaultTimeout(WAIT_MS);
    const errors = [];
    // every page of the context, a tab opened again too
    context.on('page', (opened) => opened.on('pageerror', (error) => errors.push(error.message)));
    try {
        const page = await context.newPage();
        await page.goto(url, { waitUntil: 'load', timeout: WAIT_MS });
        await run(page);
    } finally {
        await context.close();
    }
    assert.deepEqual(errors, [], 'no script error');
}

const shownText = () => (document.body ? document.body.innerText.replace(/\s+/g, ' ').trim() : '');

describe('the three pages of rebus squares, bars and own numbers', () => {
    const withPuzzle = (name, run) => withPage(`${server.url}${name}.htm`, async (page) => {
        await run(page, page.frame({ name: 'main' }), page.frame({ name: 'feedback' }));
    });
    const feedbackIs = async (feedback, expected) => {
        await feedback.waitForFunction(`(${shownText})() === ${JSON.stringify(expected)}`, null, { timeout: WAIT_MS })
            .catch(() => {});
        assert.equal(await feedback.evaluate(shownText), expected);
    };

    test('a rebus box takes its letters and "Check my answers" accepts them; Cheat gives them whole', async () => {
        const { letters } = puzzles.kinds;
        await withPuzzle('kinds', async (page, main, feedback) => {
            // HEART typed with one letter too many (the box keeps five), ON as O only, the rest as they are
            const typed = letters.map((answer) => ({ HEART: 'heartx', ON: 'o' })[answer] ?? answer.toLowerCase());
            for (const [x, text] of typed.entries()) {
                await main.locator(`input[name="${x}"]`).focus();
                await page.keyboard.type(text);
            }
            const values = () => main.evaluate(() => Array.from(document.crossword.elements, (box) => box.value));
            assert.deepEqual((await values()).slice(3, 6), ['o', 'n', 'heart']);
            const check = main.getByRole('button', { name: 'Check my answers', exact: true });
            await check.click();
            await feedbackIs(feedback, MESSAGES.incorrect);
            assert.deepEqual((await values()).slice(3, 6), ['', 'n', 'heart'], 'only the wrong box blanked');
            await main.getByRole('button', { name: 'Cheat', exact: true }).click();
            assert.equal((await values())[3], 'ON');
            await check.click();
            await feedbackIs(feedback, MESSAGES.correct);
        });
    });

    test('a bar is a border on the right of its square\'s box cell, or under both its cells, at the square\'s edge',
        async () => {
            await withPuzzle('kinds', async (page, main) => {
                const borders = await main.evaluate(() => {
                    const table = document.querySelector('input[name="0"]').closest('table');
                    const found = [];
                    Array.from(table.rows).forEach((row, r) => Array.from(row.cells).forEach((cell) => {
                        const style = getComputedStyle(cell);
                        for (const side of ['Top', 'Right', 'Bottom', 'Left']) {
                            if (style[`border${side}Style`] !== 'none') {
                                found.push({ row: r, side, box: cell.querySelector('input')?.name ?? null,
                                    look: `${style[`border${side}Width`]} ${style[`border${side}Color`]}`,
                                    right: cell.getBoundingClientRect().right,
                                    next: cell.nextElementSibling?.getBoundingClientRect().left });
                            }
                        }
                    }));
                    return found;
                });
                // T (box 2) on its right; E (box 10) under its number cell and its box cell
                assert.deepEqual(borders.map(({ row, side, box }) => [row, side, box]),
                    [[0, 'Right', '2'], [2, 'Bottom', null], [2, 'Bottom', '10']]);
                for (const { look } of borders)
                    assert.equal(look, '3px rgb(0, 0, 0)');
                // the border ends where the next square begins, but for the table's spacing
                const [{ right, next }] = borders;
                assert.ok(next - right >= 0 && next - right <= 3, `${right} to ${next}`);
            });
        });

    test('own numbers stand in their squares, the clue labels before the clues, a linked clue reads "See E Across"',
        async () => {
            await withPuzzle('own', async (page, main) => {
                const numbers = await main.$$eval('font[size="-2"]', (fonts) => fonts.map((font) => font.textContent));
                assert.deepEqual(numbers, ['A', 'B', 'C', 'D', 'E', 'F', 'G']);
                const text = await main.evaluate(shownText);
                assert.match(text, /Clues Across A\. cat, going across C\. onn, going across E\/F\. alert, going across/);
                assert.match(text, /Clues Down A\. cheartart, going down B\. tae, going down D\. netas, going down F\. See E Across/);
            });
        });
});

describe('the single page of rebus squares, bars and own numbers', () => {
    const state = (page) => page.$$eval('#grid .cell', (boxes) => boxes.map((box) => box.querySelector('input').value +
        [['pencil', '~'], ['wrong', '!'], ['revealed', '*']].map(([name, sign]) => (box.classList.contains(name) ? sign : ''))
            .join('')));
    const focusedName = (page) => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    const button = (page, name) => page.getByRole('button', { name, exact: true });
    const box = (page, i) => page.locator('#grid input').nth(i);

    /* Each way of giving a square several letters: open it, type (or, on a phone, send the keyboard's text) and
       close it; back says how to take letters off the end. */
    const WAYS = {
        keyboard: { open: (page) => page.keyboard.press('Insert'), type: (page, text) => page.keyboard.type(text),
            close: (page) => page.keyboard.press('Enter'), goTo: (page, i) => box(page, i).focus() },
        shortcut: { open: (page) => page.keyboard.press('Alt+R'), type: (page, text) => page.keyboard.type(text),
            close: (page) => page.keyboard.press('Escape'), goTo: (page, i) => box(page, i).focus() },
        touch: { open: (page) => button(page, 'Rebus').tap(), type: (page, text) => page.keyboard.insertText(text),
            close: (page) => button(page, 'Rebus').tap(), goTo: (page, i) => box(page, i).tap() },
    };

    for (const [way, does] of Object.entries(WAYS)) {
        test(`a square takes several letters (${way}): in pencil, checked, autochecked, revealed, kept, solved`,
            async () => {
                await withPage(pathToFileURL(puzzles.kinds.single).href, async (page) => {
                    await does.goTo(page, 5); // HEART, in 1 Down only
                    await does.open(page);
                    assert.equal(await button(page, 'Rebus').getAttribute('aria-pressed'), 'true');
                    assert.equal(await page.locator('#mode').textContent(), 'Rebus');
                    assert.equal(await page.locator('#announce').textContent(),
                        'Type the letters of the square, then press Enter.');
                    await does.type(page, 'hexrt');
                    await does.close(page);
                    assert.equal((await state(page))[5], 'HEXRT');
                    assert.equal(await button(page, 'Rebus').getAttribute('aria-pressed'), 'false');
                    assert.equal(await focusedName(page), '5 Across, letter 1 of 5; 1 Down, letter 3 of 5',
                        'moved on along the word');

                    await does.goTo(page, 5);
                    await page.keyboard.press('Alt+Q'); // Check square
                    assert.equal((await state(page))[5], 'HEXRT!');
                    // opened again, it starts from its letters: three off the end, then the right ones
                    await does.open(page);
                    for (let i = 0; i < 3; ++i)
                        await page.keyboard.press('Backspace');
                    await does.type(page, 'art');
                    await does.close(page);
                    assert.equal((await state(page))[5], 'HEART');

                    // in pencil and with autocheck: ON's square as OX, marked at once
                    await page.keyboard.press('Alt+P');
                    await button(page, 'Check').click();
                    await button(page, 'Autocheck').click();
                    await does.goTo(page, 3);
                    await does.open(page);
                    await does.type(page, 'ox');
                    await does.close(page);
                    assert.deepEqual((await state(page)).slice(3, 5), ['OX~!', '']);
                    await page.keyboard.press('Alt+Shift+W'); // Reveal word: 3 Across, ON N
                    assert.deepEqual((await state(page)).slice(3, 5), ['ON*', 'N*']);
                    await page.keyboard.press('Alt+P'); // pencil and autocheck off again
                    await button(page, 'Check').click();
                    await button(page, 'Autocheck').click();

                    page = await reopened(page);
                    const kept = await state(page);
                    assert.deepEqual([kept[3], kept[4], kept[5]], ['ON*', 'N*', 'HEART']);
                    // the rest typed as single letters solves it
                    for (const [i, letter] of puzzles.kinds.letters.entries()) {
                        if (kept[i] === '') {
                            await does.goTo(page, i);
                            await does.type(page, letter.toLowerCase());
                        }
                    }
                    assert.match(await page.locator('#message').innerText(), /^All right!\nSolved in \d+:\d\d\. Squares revealed: 2\.$/);
                }, way === 'touch' ? TOUCH : DESK);
            });
    }

    for (const media of ['screen', 'print']) {
        test(`a bar is a thick line between its two squares; other squares meet in a thin one (${media})`, async () => {
            await withPage(pathToFileURL(puzzles.kinds.single).href, async (page) => {
                await page.emulateMedia({ media });
                // the middle of an edge of a square (its row and column in the 5 x 5), in the page's pixels
                const edges = await page.evaluate(() => {
                    const boxes = Array.from(document.getElementById('grid').children);
                    const edge = (row, col, side) => {
                        const box = boxes[row * 5 + col].getBoundingClientRect();
                        return side === 'right' ? [box.right, (box.top + box.bottom) / 2, 1, 0]
                            : [(box.left + box.right) / 2, box.bottom, 0, 1];
                    };
                    return { barRight: edge(0, 2, 'right'), barBelow: edge(2, 2, 'bottom'),
                        plainRight: edge(0, 0, 'right'), plainBelow: edge(2, 4, 'bottom') };
                });
                const picture = (await page.screenshot()).toString('base64');
                // the dark pixels across each edge, 6 either side of it
                const dark = await page.evaluate(async ({ png, at }) => {
                    const image = new Image();
                    image.src = `data:image/png;base64,${png}`;
                    await image.decode();
                    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
                    context.drawImage(image, 0, 0);
                    return Object.fromEntries(Object.entries(at).map(([name, [x, y, dx, dy]]) => {
                        let count = 0;
                        for (let step = -6; step <= 6; ++step) {
                            const [r, g, b] = context.getImageData(Math.floor(x + dx * step),
                                Math.floor(y + dy * step), 1, 1).data;
                            count += r + g + b < 200 ? 1 : 0;
                        }
                        return [name, count];
                    }));
                }, { png: picture, at: edges });
                assert.ok(dark.barRight >= 4 && dark.barBelow >= 4, JSON.stringify(dark));
                assert.ok(dark.plainRight <= 2 && dark.plainBelow <= 2, JSON.stringify(dark));
            });
        });
    }

    test('own numbers and labels as the puzzle gives them; a linked clue names its first word', async () => {
        await withPage(pathToFileURL(puzzles.own.single).href, async (page) => {
            assert.deepEqual(await page.locator('#grid .number').allTextContents(), ['A', 'B', 'C', 'D', 'E', 'F', 'G']);
            const items = (id) => page.locator(`#${id} li`).evaluateAll((lis) => lis.map((li) => li.innerText.replace(/\s+/g, ' ')));
            assert.deepEqual(await items('across'), ['A cat, going across', 'C onn, going across', 'E/F alert, going across',
                'G tongs, going across']);
            assert.deepEqual(await items('down'), ['A cheartart, going down', 'B tae, going down', 'D netas, going down',
                'F See E Across']);
            await page.locator('#down li').last().click();
            assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
                'F Down, letter 1 of 2');
            assert.equal(await page.locator('#current-clue').innerText(), 'E/F Across alert, going across');
        });
    });
});

describe('the single page of a diagramless puzzle', () => {
    const values = (page) => page.$$eval('#grid input', (inputs) => inputs.map((input) => input.value));
    const wrong = (page) => page.$$eval('#grid .cell', (boxes) => boxes.map((box) => box.classList.contains('wrong')));

    for (const way of ['keyboard', 'touch']) {
        test(`every square is a box without a number; the solver marks the blocks, which Check compares (${way})`,
            async () => {
                await withPage(pathToFileURL(puzzles.diagramless.single).href, async (page) => {
                    assert.equal(await page.locator('#grid .cell').count(), 12);
                    assert.equal(await page.locator('#grid .block, #grid .number').count(), 0);
                    assert.equal(await page.locator('.current-clue').isVisible(), false);
                    const typeRow = async (row, text) => {
                        const first = page.locator('#grid input').nth(row * 4);
                        if (way === 'touch') {
                            await first.tap();
                            for (const letter of text)
                                await page.keyboard.insertText(letter);
                        } else {
                            await first.focus();
                            await page.keyboard.type(text);
                        }
                    };
                    // C A B #, then a letter where a block belongs and a block where a letter does
                    await typeRow(0, 'cab.');
                    await typeRow(1, 'aoor');
                    await typeRow(2, 'to.');
                    assert.deepEqual(await values(page), ['C', 'A', 'B', '.', 'A', 'O', 'O', 'R', 'T', 'O', '.', '']);
                    assert.deepEqual(await page.$$eval('#grid .cell', (boxes) => boxes.map((b) => b.classList.contains('marked'))),
                        [false, false, false, true, false, false, false, false, false, false, true, false]);
                    await page.keyboard.press('Alt+A'); // Check puzzle
                    assert.deepEqual(await wrong(page),
                        [false, false, false, false, false, true, false, false, false, false, true, false]);
                    assert.equal(await page.locator('#announce').textContent(), 'Wrong letters marked: 2.');

                    await page.getByRole('button', { name: 'Check my answers' }).click();
                    assert.deepEqual(await values(page), ['C', 'A', 'B', '.', 'A', '', 'O', 'R', 'T', 'O', '', '']);
                    assert.equal(await page.locator('#message').innerText(), MESSAGES.incorrect);
                    await typeRow(1, 'a.');
                    await page.locator('#grid input').nth(10).focus();
                    await page.keyboard.type('e.');
                    await page.getByRole('button', { name: 'Check my answers' }).click();
                    assert.match(await page.locator('#message').innerText(), new RegExp(`^${MESSAGES.correct}\\nSolved in`));
                }, way === 'touch' ? TOUCH : DESK);
            });
    }
});
