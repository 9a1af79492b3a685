// The single web page in Chromium, opened from disk at a phone's size: solving with the keyboard alone, Check, Cheat,
// progress kept when the page is opened again and Start over, the moves of the keyboard and the mouse, no request
// leaving the page, no sideways scrolling, and the author's hostile texts. The puzzle is STAR and ASK across, ROSE
// down. A teacher's 10 x 10 shows what a pupil cannot find in the source (its answers), the notes under the clues, a
// grid that stays put while the messages change, and the dark scheme.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { ANSWERS, HOSTILE, PUZZLE, SCHOOL, SCHOOL_WORDS, SHOWN, WIDE } from './single-page-puzzles.mjs';
import { WAIT_MS, exportSinglePages, launchChromium, reopened } from './support.mjs';

const EMPTY = ANSWERS.map(() => '');

let browser;
let temp;
let files;

before(async () => {
    // the school puzzle once with its own messages, once with the built-in ones (a long welcome, a short "Well done!")
    const { intro, incorrect, correct, ...builtIn } = SCHOOL;
    temp = await exportSinglePages({ plain: PUZZLE, hostile: HOSTILE, wide: WIDE, school: SCHOOL,
        'school-built-in': builtIn, 'school-german': { ...builtIn, language: 'de' } });
    files = temp.files;
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await temp?.remove();
});

/* opens a page in a fresh context (its own storage) at a phone's size; run(page, context) does the test, after
   which no script error may have happened and every request must have stayed on the disk */
async function withPage(name, run, options = {}) {
    const context = await browser.newContext({ viewport: { width: 375, height: 667 }, ...options });
    context.setDefaultTimeout(WAIT_MS);
    const errors = [];
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    try {
        const page = await context.newPage();
        context.on('weberror', (error) => errors.push(error.error().message));
        await page.goto(pathToFileURL(files[name]).href, { waitUntil: 'load', timeout: WAIT_MS });
        await run(page, context);
    } finally {
        await context.close();
    }
    assert.deepEqual(errors, [], 'no script error');
    assert.ok(requests.length > 0, 'the page itself was requested');
    assert.deepEqual(requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:')), [],
        'no request left the disk');
}

const values = (page) => page.$$eval('#grid input', (inputs) => inputs.map((input) => input.value));
const focusedName = (page) => page.evaluate(() => document.activeElement.getAttribute('aria-label')
    ?? document.activeElement.textContent);
const statusText = (page) => page.locator('#message').evaluate((element) => element.innerText.replace(/\s+/g, ' '));
const cell = (page, name) => page.getByRole('textbox', { name, exact: true });

/* the message area shows expected: a text, or a RegExp its text matches */
async function expectStatus(page, expected) {
    const test = typeof expected === 'string' ? { text: expected } : { source: expected.source };
    await page.waitForFunction(({ text, source }) => {
        const shown = document.getElementById('message').innerText.replace(/\s+/g, ' ');
        return text !== undefined ? shown === text : new RegExp(source).test(shown);
    }, test, { timeout: WAIT_MS }).catch(() => {});
    if (typeof expected === 'string')
        assert.equal(await statusText(page), expected);
    else
        assert.match(await statusText(page), expected);
}

/* the correct message with the time of the solve after it, and how many squares Cheat or Reveal gave */
const solvedWith = (correct) => new RegExp(`^${correct.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} ` +
    'Solved in \\d+:\\d\\d\\.( Squares revealed: \\d+\\.)?$');

/* the current word's cells (highlighted) and its clue (aria-current), by index and by number */
const highlight = (page) => page.evaluate(() => ({
    word: Array.from(document.querySelectorAll('#grid .cell')).flatMap((box, i) => box.matches('.in-word') ? [i] : []),
    clue: Array.from(document.querySelectorAll('[aria-current="true"]'), (item) => item.id),
}));

describe('the single web page', () => {
    test('is solved with the keyboard alone: Tab between words, Check shows the correct message', async () => {
        await withPage('plain', async (page) => {
            assert.equal(await page.title(), 'Garden words');
            await expectStatus(page, SHOWN.intro);
            await page.keyboard.press('Tab');
            assert.equal(await focusedName(page), '1 Across, letter 1 of 4');
            await page.keyboard.type('star');
            assert.equal(await focusedName(page), '1 Across, letter 4 of 4; 2 Down, letter 1 of 4');
            await page.keyboard.press('Tab');
            assert.equal(await focusedName(page), '3 Across, letter 1 of 3');
            await page.keyboard.type('ask');
            await page.keyboard.press('Tab');
            assert.equal(await focusedName(page), '1 Across, letter 4 of 4; 2 Down, letter 1 of 4');
            await page.keyboard.type('rose');
            assert.deepEqual(await values(page), ANSWERS);
            await page.keyboard.press('Tab'); // past the last word: out of the grid
            assert.equal(await focusedName(page), 'Check my answers');
            await page.keyboard.press('Enter');
            await expectStatus(page, solvedWith(SHOWN.correct));
            assert.equal(await page.getByRole('status').filter({ hasText: 'tr\u00e8s' }).count(), 1);
        });
    });

    test('Check blanks the wrong letters and shows the incorrect message; Cheat fills the first empty cell',
        async () => {
            await withPage('plain', async (page) => {
                await page.keyboard.press('Tab');
                await page.keyboard.type('stxr');
                await page.keyboard.press('Tab');
                await page.keyboard.type('Ask');
                await page.keyboard.press('Shift+Tab');
                assert.equal(await focusedName(page), '1 Across, letter 1 of 4');
                for (let i = 0; i < 3; ++i)
                    await page.keyboard.press('Tab'); // the other two words, then out to the buttons
                await page.keyboard.press('Enter');
                await expectStatus(page, SHOWN.incorrect);
                assert.deepEqual(await values(page), ['S', 'T', '', 'R', '', 'A', 'S', 'K', '']);

                await page.keyboard.press('Tab');
                assert.equal(await focusedName(page), 'Cheat');
                await page.keyboard.press('Enter');
                assert.deepEqual(await values(page), ['S', 'T', 'A', 'R', '', 'A', 'S', 'K', '']);
                await page.keyboard.press('Space');
                await page.keyboard.press('Space');
                assert.deepEqual(await values(page), ANSWERS);
                await page.waitForFunction(() => document.getElementById('announce').textContent.endsWith(': E'));
                await page.keyboard.press('Shift+Tab');
                await page.keyboard.press('Enter');
                await expectStatus(page, solvedWith(SHOWN.correct));
            });
        });

    test('keeps the letters when the page is opened again; Start over asks first, then empties the grid for good', async () => {
        await withPage('plain', async (page) => {
            await page.keyboard.press('Tab');
            await page.keyboard.type('sta');
            page = await reopened(page);
            assert.deepEqual(await values(page), ['S', 'T', 'A', ...EMPTY.slice(3)]);

            const questions = [];
            page.once('dialog', (dialog) => {
                questions.push(dialog.message());
                dialog.dismiss();
            });
            await page.getByRole('button', { name: 'Start over' }).press('Enter');
            assert.deepEqual(questions, ['Start this crossword over? Every letter, mark and the time will be cleared.']);
            assert.deepEqual(await values(page), ['S', 'T', 'A', ...EMPTY.slice(3)]);

            page.once('dialog', (dialog) => dialog.accept());
            await page.getByRole('button', { name: 'Start over' }).press('Enter');
            assert.deepEqual(await values(page), EMPTY);
            page = await reopened(page);
            assert.deepEqual(await values(page), EMPTY);
        });
    });

    test('moves as a solver expects: arrows, Space, Backspace, clicks on cells and clues', async () => {
        await withPage('plain', async (page) => {
            await page.keyboard.press('Tab');
            assert.deepEqual(await highlight(page), { word: [0, 1, 2, 3], clue: ['clue-across-1'] });
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('Space'); // R starts 2 Down as well
            assert.deepEqual(await highlight(page), { word: [3, 4, 6, 8], clue: ['clue-down-2'] });
            await page.keyboard.type('ro');
            assert.equal(await focusedName(page), '3 Across, letter 2 of 3; 2 Down, letter 3 of 4');
            await page.keyboard.press('Backspace'); // an empty cell: back one and empty it
            assert.equal(await focusedName(page), '2 Down, letter 2 of 4');
            assert.deepEqual(await values(page), ['', '', '', 'R', '', '', '', '', '']);
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('ArrowLeft'); // along the row: 3 Across
            assert.equal(await focusedName(page), '3 Across, letter 1 of 3');
            await page.keyboard.press('ArrowUp'); // above A is an empty cell: the next cell up in its column
            assert.equal(await focusedName(page), '1 Across, letter 3 of 4');
            await page.keyboard.press('1');
            await page.keyboard.press('Backspace'); // a digit typed nothing; the cell before A is empty too
            assert.equal(await focusedName(page), '1 Across, letter 2 of 4');

            const sCell = cell(page, '3 Across, letter 2 of 3; 2 Down, letter 3 of 4');
            await sCell.click();
            assert.deepEqual(await highlight(page), { word: [5, 6, 7], clue: ['clue-across-3'] });
            await sCell.click(); // a second click on the same cell switches direction
            assert.deepEqual(await highlight(page), { word: [3, 4, 6, 8], clue: ['clue-down-2'] });
            await page.locator('#clue-across-1').click();
            assert.equal(await focusedName(page), '1 Across, letter 1 of 4');
            assert.equal(await page.locator('#current-clue').innerText(), '1 Across Twinkle, twinkle, little ...');

            await page.emulateMedia({ media: 'print' }); // on paper: the grid and the clues, no buttons
            assert.equal(await page.getByRole('button').filter({ visible: true }).count(), 0);
            assert.ok(await page.locator('#grid').isVisible() && await page.locator('#down li').isVisible());
        });
    });

    test('fits a phone: a full-width grid and long words scroll no sideways, cells are 32 px at least', async () => {
        await withPage('wide', async (page) => {
            const width = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
            assert.ok(width[0] <= width[1], `page ${width[0]} px wide in a ${width[1]} px window`);
            const sizes = await page.$$eval('#grid input', (inputs) => inputs.map((input) => {
                const box = input.getBoundingClientRect();
                return Math.min(box.width, box.height);
            }));
            const letters = WIDE.rows.join('').replace(/\./g, '').length;
            assert.ok(sizes.length === letters && sizes.every((size) => size >= 32), `cells of ${sizes} px`);
            for (const menu of ['Check', 'Reveal', 'Print']) {
                await page.getByRole('button', { name: menu, exact: true }).tap();
                const [scrolled, room, right] = await page.evaluate(() => [document.documentElement.scrollWidth,
                    innerWidth, document.querySelector('.menu:not([hidden])').getBoundingClientRect().right]);
                assert.ok(scrolled <= room && right <= room, `the ${menu} menu ends at ${right} px of ${room}`);
                await page.getByRole('button', { name: menu, exact: true }).tap(); // closed again
            }
        }, { isMobile: true, hasTouch: true });
    });

    test('a tap on a phone focuses an editable cell, and its keyboard types into it', async () => {
        await withPage('plain', async (page) => {
            await cell(page, '3 Across, letter 3 of 3').tap();
            assert.equal(await focusedName(page), '3 Across, letter 3 of 3');
            assert.deepEqual(await page.evaluate(() => [document.activeElement.readOnly,
                document.activeElement.inputMode, document.activeElement.type]), [false, '', 'text']);
            await cell(page, '3 Across, letter 1 of 3').tap();
            await page.keyboard.insertText('a'); // as a phone's keyboard sends it, without a key event
            assert.equal(await focusedName(page), '3 Across, letter 2 of 3; 2 Down, letter 3 of 4');
            assert.deepEqual(await values(page), ['', '', '', '', '', 'A', '', '', '']);
            await page.keyboard.press('Enter'); // the keyboard's "Next": the next word, and never out of the grid
            assert.equal(await focusedName(page), '1 Across, letter 4 of 4; 2 Down, letter 1 of 4');
            await page.keyboard.press('Enter');
            assert.equal(await focusedName(page), '1 Across, letter 4 of 4; 2 Down, letter 1 of 4');
        }, { isMobile: true, hasTouch: true });
    });

    test('shows hostile texts as the author wrote them and runs none of them', async () => {
        await withPage('hostile', async (page) => {
            assert.equal(await page.title(), HOSTILE.title);
            assert.equal(await page.locator('h1').textContent(), HOSTILE.title);
            assert.equal(await page.locator('#author').textContent(), HOSTILE.author);
            assert.equal(await page.locator('#copyright').textContent(), HOSTILE.copyright);
            assert.equal(await page.locator('#clue-across-1 i').textContent(), 'star');
            assert.equal(await page.locator('#message i').textContent(), 'there');
            assert.equal(await page.locator('#clue-across-3').innerText(), 'Ask');
            assert.equal(await page.locator('#grid input').count(), 9);
            assert.equal(await page.getByRole('button').count(), 8);
            await page.getByRole('button', { name: 'Check my answers' }).click();
            await expectStatus(page, SHOWN.incorrect);
            assert.equal(await page.evaluate(() => window.hacked), undefined);
        });
    });
});

/* the school puzzle's letters in reading order: one a box */
const SCHOOL_LETTERS = SCHOOL.rows.join('').replace(/\./g, '').split('');

/* types every box's letter into it, each box focused in turn */
async function answerEveryBox(page, letters = SCHOOL_LETTERS) {
    const boxes = page.locator('#grid input');
    assert.equal(await boxes.count(), letters.length);
    for (const [i, letter] of letters.entries()) {
        await boxes.nth(i).focus();
        await page.keyboard.type(letter.toLowerCase());
    }
}

describe('the single web page of a German puzzle', () => {
    test('speaks German: its buttons, help, announcements and the built-in messages, and works the same', async () => {
        await withPage('school-german', async (page) => {
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
            await expectStatus(page, /^Willkommen! .*„Antworten prüfen“.*„Tipp“/);
            await page.keyboard.press('Tab');
            assert.match(await focusedName(page), /^1 Waagerecht, Buchstabe 1 von 7; 1 Senkrecht, Buchstabe 1 von 6$/);
            await page.getByRole('button', { name: 'Tipp' }).click();
            assert.deepEqual(await values(page), ['V', ...SCHOOL_LETTERS.slice(1).map(() => '')]);
            assert.equal(await page.locator('#across-heading').innerText(), 'Waagerecht');
            assert.equal(await page.locator('#help summary').innerText(), 'Hilfe und Tasten');
            await answerEveryBox(page);
            await page.getByRole('button', { name: 'Antworten prüfen' }).click();
            await expectStatus(page, /^Gut gemacht!/);
            // no English word of the page's own is left on it
            const shown = await page.locator('.actions, .clues h3, #help summary').allInnerTexts();
            for (const english of ['Check my answers', 'Cheat', 'Reveal', 'Start over', 'Across', 'Down', 'Help'])
                assert.ok(!shown.join(' ').includes(english), `${english} is on the German page`);
        });
    });
});

describe('the single web page of a school puzzle', () => {
    test('holds none of its answers in its source, nor in the page built, yet Check and Cheat work', async () => {
        const source = (await readFile(files.school, 'utf8')).toLowerCase();
        for (const word of SCHOOL_WORDS.filter((each) => each.length >= 4))
            assert.ok(!source.includes(word.toLowerCase()), `${word} is in the page's source`);
        await withPage('school', async (page) => {
            const built = (await page.content()).toLowerCase();
            for (const word of SCHOOL_WORDS)
                assert.ok(!built.includes(word.toLowerCase()), `${word} is in the page as built`);

            await page.getByRole('button', { name: 'Cheat' }).click();
            assert.deepEqual(await values(page), ['V', ...SCHOOL_LETTERS.slice(1).map(() => '')]);
            await answerEveryBox(page);
            assert.deepEqual(await values(page), SCHOOL_LETTERS);
            await page.getByRole('button', { name: 'Check my answers' }).click();
            await expectStatus(page, solvedWith('Well done! You know your nature words.'));

            // one wrong letter: Check blanks it alone, Cheat gives it back
            const wrong = SCHOOL_LETTERS.length - 1;
            await page.locator('#grid input').nth(wrong).focus();
            await page.keyboard.type('q');
            await page.getByRole('button', { name: 'Check my answers' }).click();
            await expectStatus(page, SCHOOL.incorrect);
            const expected = SCHOOL_LETTERS.map((letter, i) => (i === wrong ? '' : letter));
            assert.deepEqual(await values(page), expected);
            await page.getByRole('button', { name: 'Cheat' }).click();
            assert.deepEqual(await values(page), SCHOOL_LETTERS);
        });
    });

    for (const [width, height] of [[375, 667], [1280, 800]]) {
        for (const name of ['school', 'school-built-in']) {
            test(`${name}: the grid stays where it is while the message above it changes, at ${width} px`,
                async () => {
                    await withPage(name, async (page) => {
                        const place = () => page.locator('#grid').evaluate((grid) => {
                            const box = grid.getBoundingClientRect();
                            return [box.left + window.scrollX, box.top + window.scrollY];
                        });
                        const message = () => page.locator('#message').evaluate((element) => element.innerText);
                        const shown = [await message()];
                        const first = await place();
                        await page.getByRole('button', { name: 'Check my answers' }).click(); // all empty: wrong
                        shown.push(await message());
                        assert.deepEqual(await place(), first, 'after the incorrect message');
                        await answerEveryBox(page);
                        await page.getByRole('button', { name: 'Check my answers' }).click();
                        shown.push(await message());
                        assert.deepEqual(await place(), first, 'after the correct message');
                        page.once('dialog', (dialog) => dialog.accept());
                        await page.getByRole('button', { name: 'Start over' }).click();
                        shown.push(await message());
                        assert.deepEqual(await place(), first, 'after Start over, the welcome message again');
                        assert.equal(new Set(shown).size, 3, `three different messages: ${shown.join(' | ')}`);
                    }, { viewport: { width, height } });
                });
        }
    }

    test('shows the notes below the clues, on the screen and on paper', async () => {
        await withPage('school', async (page) => {
            const notes = page.getByRole('region', { name: 'Notes' });
            assert.ok(await notes.isVisible());
            assert.equal(await notes.locator('p').innerText(), SCHOOL.notes);
            const [below, aside] = await page.evaluate(() => {
                const notes = document.getElementById('notes').getBoundingClientRect();
                const clues = document.querySelector('.clues').getBoundingClientRect();
                return [notes.top - clues.bottom, notes.left - clues.left];
            });
            assert.ok(below >= 0, `the notes stand ${below} px below the clues`);
            assert.equal(aside, 0, 'the notes begin where the clues do');
            await page.emulateMedia({ media: 'print' });
            assert.ok(await notes.isVisible());
        }, { viewport: { width: 1280, height: 800 } });
        await withPage('plain', async (page) => {
            assert.equal(await page.locator('#notes').isVisible(), false, 'no notes, no heading');
        });
    });

    test("follows the system's dark scheme on the screen, and prints black on white", async () => {
        const colours = (page) => page.evaluate(() => {
            const style = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
            return { page: style(':root', 'backgroundColor'), text: style('body', 'color'),
                box: style('#grid .cell:not(.in-word):not(.current)', 'backgroundColor'),
                block: style('#grid .block', 'backgroundColor') };
        });
        await withPage('school', async (page) => {
            assert.deepEqual(await colours(page), { page: 'rgb(18, 20, 23)', text: 'rgb(232, 234, 237)',
                box: 'rgb(35, 38, 43)', block: 'rgb(0, 0, 0)' });
            await page.emulateMedia({ media: 'print' });
            assert.deepEqual(await colours(page), { page: 'rgb(255, 255, 255)', text: 'rgb(17, 17, 17)',
                box: 'rgb(255, 255, 255)', block: 'rgb(17, 17, 17)' });
        }, { colorScheme: 'dark' });
        await withPage('school', async (page) => {
            assert.deepEqual(await colours(page), { page: 'rgb(255, 255, 255)', text: 'rgb(17, 17, 17)',
                box: 'rgb(255, 255, 255)', block: 'rgb(17, 17, 17)' });
        }, { colorScheme: 'light' });
    });
});
