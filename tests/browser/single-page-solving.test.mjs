// The single web page's solving tools in Chromium, each played three ways: by its shortcut, by the keyboard through its
// menu or button, and by touch on a phone's screen (375 px, taps and the phone keyboard's text). Check and Reveal of a
// square, a word and the puzzle, autocheck, the timer (its pause while the page is hidden, its stop at the solve),
// pencil letters, the progress when the page is opened again, Start over, each of the teacher's switches off, the keys
// and the help, and print: a 15 x 15 with 78 clues on one sheet. The puzzle is STAR and ASK across, ROSE down; its
// cells in reading order are S T A R / O / A S K / E.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { FIFTEEN, PUZZLE, SCHOOL, SHOWN } from './single-page-puzzles.mjs';
import { WAIT_MS, exportSinglePages, findOnPath, launchChromium, reopened } from './support.mjs';

const HELPS = ['check', 'reveal', 'autocheck', 'cheat', 'timer'];
const PAGES = {
    plain: PUZZLE,
    fifteen: FIFTEEN,
    school: SCHOOL,
    ...Object.fromEntries(HELPS.map((help) => [`no-${help}`, { ...PUZZLE, solving: { [help]: false } }])),
};

let browser;
let temp;
let files;

before(async () => {
    temp = await exportSinglePages(PAGES);
    files = temp.files;
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await temp?.remove();
});

const WAYS = ['shortcut', 'keyboard', 'touch'];
const TOUCH = { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true };
const DESK = { viewport: { width: 1280, height: 800 } };

/* opens a page in a fresh context (its own storage), on a phone for touch; with clock, the page's time is Playwright's
   and moves only by page.clock. run(page) does the test, after which no script error may have happened. */
async function withPage(name, way, run, { clock = false } = {}) {
    const context = await browser.newContext(way === 'touch' ? TOUCH : DESK);
    context.setDefaultTimeout(WAIT_MS);
    const errors = [];
    try {
        const page = await context.newPage();
        context.on('weberror', (error) => errors.push(error.error().message));
        if (clock) {
            await page.clock.install({ time: new Date('2026-03-02T09:00:00') });
            await page.clock.pauseAt(new Date('2026-03-02T09:00:01'));
        }
        await page.goto(pathToFileURL(files[name]).href, { waitUntil: 'load', timeout: WAIT_MS });
        await run(page);
    } finally {
        await context.close();
    }
    assert.deepEqual(errors, [], 'no script error');
}

/* each cell's letters with its marks: "~" pencil, "!" wrong, "*" revealed */
const state = (page) => page.$$eval('#grid .cell', (boxes) => boxes.map((box) => box.querySelector('input').value +
    [['pencil', '~'], ['wrong', '!'], ['revealed', '*']].map(([name, sign]) => (box.classList.contains(name) ? sign : ''))
        .join('')));
const announced = (page) => page.locator('#announce').textContent();
const message = (page) => page.locator('#message').evaluate((element) => element.innerText.replace(/\s+/g, ' '));
const timer = (page) => page.locator('#timer').textContent();
const focusedName = (page) => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
const control = (page, name) => page.getByRole('button', { name, exact: true });
const box = (page, i) => page.locator('#grid input').nth(i);

/* makes cell i the current one: the keyboard's focus, or a tap */
async function goTo(page, way, i) {
    if (way === 'touch')
        await box(page, i).tap();
    else
        await box(page, i).focus();
}

/* types letters from cell i on: keys, or the text a phone's keyboard sends */
async function typeIn(page, way, i, letters) {
    await goTo(page, way, i);
    for (const letter of letters) {
        if (way === 'touch')
            await page.keyboard.insertText(letter);
        else
            await page.keyboard.press(letter);
    }
}

const SHORTCUTS = { checkSquare: 'Alt+Q', checkWord: 'Alt+W', checkPuzzle: 'Alt+A', revealSquare: 'Alt+Shift+Q',
    revealWord: 'Alt+Shift+W', revealPuzzle: 'Alt+Shift+A', pencil: 'Alt+P' };
const MENUS = { checkSquare: ['Check', 'Check square'], checkWord: ['Check', 'Check word'],
    checkPuzzle: ['Check', 'Check puzzle'], autocheck: ['Check', 'Autocheck'], revealSquare: ['Reveal', 'Reveal square'],
    revealWord: ['Reveal', 'Reveal word'], revealPuzzle: ['Reveal', 'Reveal puzzle'],
    printLetters: ['Print', 'Print with my letters'], printBlank: ['Print', 'Print blank'] };
const BUTTONS = { pencil: 'Pencil', inkAll: 'Ink all', timer: 'Timer', startOver: 'Start over', cheat: 'Cheat' };

/* The solver asks for action: by its shortcut (when it has one), by the keyboard (Enter on the menu's button, the
   arrow keys to its choice, Enter; Space on a button) or by taps. */
async function use(page, way, action) {
    if (way === 'shortcut' && SHORTCUTS[action]) {
        await page.keyboard.press(SHORTCUTS[action]);
        return;
    }
    const [menu, item] = MENUS[action] ?? [null, BUTTONS[action]];
    if (way === 'touch') {
        if (menu)
            await control(page, menu).tap();
        await control(page, item).tap();
        return;
    }
    if (!menu) {
        await control(page, item).focus();
        await page.keyboard.press('Space');
        return;
    }
    await control(page, menu).focus();
    await page.keyboard.press('Enter');
    const focused = () => control(page, item).evaluate((element) => element === document.activeElement);
    for (let i = 0; i < 5 && !(await focused()); ++i)
        await page.keyboard.press('ArrowDown');
    assert.ok(await focused(), `${item} reached with the arrow keys`);
    await page.keyboard.press('Enter');
}

/* every answer: STAR and ASK across, then the O and the E of ROSE */
async function typeAnswers(page, way) {
    await typeIn(page, way, 0, 'star');
    await typeIn(page, way, 4, 'o');
    await typeIn(page, way, 5, 'ask');
    await typeIn(page, way, 8, 'e');
}

/* 1 Across SXAQ (X and Q wrong), 3 Across AXK (X wrong), 2 Down's O and E empty */
async function typeMistakes(page, way) {
    await typeIn(page, way, 0, 'sxaq');
    await typeIn(page, way, 5, 'axk');
    assert.deepEqual(await state(page), ['S', 'X', 'A', 'Q', '', 'A', 'X', 'K', '']);
}

/* Playwright's headless Chromium never hides a page: the page is told it is hidden (or shown) as a browser tells it
   when its tab goes to the background */
async function setHidden(page, hidden) {
    await page.evaluate((hide) => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

describe('the single web page: Check, Reveal and autocheck', () => {
    for (const way of WAYS) {
        test(`Check marks the wrong letters of the square, the word, the puzzle (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeMistakes(page, way);
                await goTo(page, way, 0); // S, right, in 1 Across
                await use(page, way, 'checkSquare');
                assert.equal(await announced(page), 'Every letter checked is right.');
                assert.deepEqual(await state(page), ['S', 'X', 'A', 'Q', '', 'A', 'X', 'K', '']);
                await use(page, way, 'checkWord');
                assert.equal(await announced(page), 'Wrong letters marked: 2.');
                assert.deepEqual(await state(page), ['S', 'X!', 'A', 'Q!', '', 'A', 'X', 'K', '']);
                await use(page, way, 'checkPuzzle');
                assert.deepEqual(await state(page), ['S', 'X!', 'A', 'Q!', '', 'A', 'X!', 'K', '']);
                assert.equal(await announced(page), 'Wrong letters marked: 3.');
                assert.equal(await focusedName(page), '1 Across, letter 1 of 4', 'back in the grid where it was');
                assert.equal(await box(page, 1).getAttribute('aria-label'), '1 Across, letter 2 of 4; wrong');

                // a wrong letter typed over loses its mark; "Check my answers" still blanks every wrong letter
                await typeIn(page, way, 1, 't');
                assert.deepEqual(await state(page), ['S', 'T', 'A', 'Q!', '', 'A', 'X!', 'K', '']);
                await control(page, 'Check my answers').click();
                assert.deepEqual(await state(page), ['S', 'T', 'A', '', '', 'A', '', 'K', '']);
                assert.equal(await message(page), SHOWN.incorrect);
            });
        });

        test(`Reveal shows the square, the word, the puzzle, each marked; the last solves it (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeMistakes(page, way);
                await goTo(page, way, 1); // X in 1 Across
                await use(page, way, 'revealSquare');
                assert.deepEqual(await state(page), ['S', 'T*', 'A', 'Q', '', 'A', 'X', 'K', '']);
                assert.equal(await announced(page), 'Squares revealed: 1.');
                await use(page, way, 'revealWord');
                assert.deepEqual(await state(page), ['S', 'T*', 'A', 'R*', '', 'A', 'X', 'K', '']);

                const questions = [];
                page.once('dialog', (dialog) => {
                    questions.push(dialog.message());
                    dialog.dismiss();
                });
                await use(page, way, 'revealPuzzle');
                assert.deepEqual(questions, ['Reveal every answer of this crossword?']);
                assert.deepEqual(await state(page), ['S', 'T*', 'A', 'R*', '', 'A', 'X', 'K', '']);
                page.once('dialog', (dialog) => dialog.accept());
                await use(page, way, 'revealPuzzle');
                assert.deepEqual(await state(page), ['S', 'T*', 'A', 'R*', 'O*', 'A', 'S*', 'K', 'E*']);
                assert.match(await message(page), /^Well done, you're "tr\u00e8s" good! Solved in 0:\d\d\. Squares revealed: 5\.$/);

                // a revealed square keeps its answer: typing goes past it, Backspace and Delete leave it
                await typeIn(page, way, 1, 'q');
                assert.equal(await focusedName(page), '1 Across, letter 3 of 4');
                if (way !== 'touch') {
                    await goTo(page, way, 3);
                    await page.keyboard.press('Delete');
                    await page.keyboard.press('Backspace'); // empties A before it instead
                }
                assert.deepEqual((await state(page)).slice(0, 4), way === 'touch' ? ['S', 'T*', 'A', 'R*']
                    : ['S', 'T*', '', 'R*']);
            });
        });

        test(`Autocheck marks each wrong letter as it is typed, and the ones already there (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeIn(page, way, 0, 'sx');
                assert.deepEqual((await state(page)).slice(0, 2), ['S', 'X']);
                await use(page, way, 'autocheck');
                assert.deepEqual((await state(page)).slice(0, 2), ['S', 'X!']);
                assert.equal(await page.locator('#autocheck').getAttribute('aria-pressed'), 'true');
                assert.equal(await page.locator('#mode').textContent(), 'Autocheck');
                assert.equal(await focusedName(page), '1 Across, letter 3 of 4', 'back in the grid where it was');
                await typeIn(page, way, 2, 'aq');
                assert.deepEqual((await state(page)).slice(0, 4), ['S', 'X!', 'A', 'Q!']);

                await use(page, way, 'autocheck'); // off: letters are no longer checked as they come
                await typeIn(page, way, 5, 'z');
                assert.deepEqual(await state(page), ['S', 'X!', 'A', 'Q!', '', 'Z', '', '', '']);
                assert.equal(await page.locator('#mode').textContent(), '');
            });
        });
    }
});

describe('the single web page: timer, pencil, progress and Start over', () => {
    for (const way of ['keyboard', 'touch']) {
        test(`the timer starts at the first letter, pauses while hidden, stops at the solve (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await page.clock.runFor(10_000);
                assert.equal(await timer(page), '0:00', 'not started before a letter');
                await typeIn(page, way, 0, 's');
                await page.clock.runFor(65_000);
                assert.equal(await timer(page), '1:05');

                await setHidden(page, true);
                await page.clock.runFor(600_000);
                assert.equal(await timer(page), '1:05', 'paused while hidden');
                await setHidden(page, false);
                await page.clock.runFor(5_000);
                assert.equal(await timer(page), '1:10');

                await use(page, way, 'timer'); // hidden from the solver, running still
                assert.equal(await page.locator('#timer').isVisible(), false);
                assert.equal(await control(page, 'Timer').getAttribute('aria-pressed'), 'false');
                await page.clock.runFor(2_000);
                await use(page, way, 'timer');
                assert.equal(await page.locator('#timer').isVisible(), true);
                assert.equal(await timer(page), '1:12');

                await typeAnswers(page, way);
                assert.equal(await message(page), `${SHOWN.correct} Solved in 1:12.`);
                await page.clock.runFor(60_000);
                assert.equal(await timer(page), '1:12', 'stopped once solved');
                page = await reopened(page);
                await page.clock.runFor(60_000);
                assert.equal(await timer(page), '1:12');
                assert.equal(await message(page), `${SHOWN.correct} Solved in 1:12.`);
            }, { clock: true });
        });

        test(`pencil letters are lighter, checked like others, inked one by one or all (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await goTo(page, way, 0);
                await use(page, way === 'keyboard' ? 'shortcut' : way, 'pencil');
                assert.equal(await control(page, 'Pencil').getAttribute('aria-pressed'), 'true');
                assert.equal(await page.locator('#mode').textContent(), 'Pencil');
                await typeIn(page, way, 0, 'stxr');
                assert.deepEqual((await state(page)).slice(0, 4), ['S~', 'T~', 'X~', 'R~']);
                assert.equal(await box(page, 0).getAttribute('aria-label'), '1 Across, letter 1 of 4; pencil');
                const look = (i) => box(page, i).evaluate((input) => {
                    const style = getComputedStyle(input);
                    return [style.color, style.fontWeight];
                });
                assert.deepEqual(await look(0), ['rgb(79, 89, 100)', '400']);
                assert.deepEqual(await look(5), ['rgb(17, 17, 17)', '600']);

                await goTo(page, way, 0);
                await use(page, way === 'keyboard' ? 'shortcut' : way, 'checkWord');
                assert.deepEqual((await state(page)).slice(0, 4), ['S~', 'T~', 'X~!', 'R~']);

                await use(page, way, 'pencil'); // off: a letter typed again is ink
                await typeIn(page, way, 0, 's');
                assert.deepEqual((await state(page)).slice(0, 4), ['S', 'T~', 'X~!', 'R~']);
                await use(page, way, 'inkAll');
                assert.deepEqual((await state(page)).slice(0, 4), ['S', 'T', 'X!', 'R']);
                assert.equal(await announced(page), 'Pencil letters written in ink: 3.');
                assert.equal(await control(page, 'Ink all').count(), 0, 'no pencil letter left to ink');
            });
        });

        test(`the letters, marks, time and modes come back when the page is opened again (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeMistakes(page, way);
                await goTo(page, way, 0);
                await use(page, way, 'checkWord');
                await goTo(page, way, 6);
                await use(page, way, 'revealSquare');
                await use(page, way, 'pencil');
                await typeIn(page, way, 4, 'o');
                await use(page, way, 'autocheck');
                await page.clock.runFor(42_000);
                await use(page, way, 'timer');
                const before = ['S', 'X!', 'A', 'Q!', 'O~', 'A', 'S*', 'K', ''];
                assert.deepEqual(await state(page), before);

                page = await reopened(page);
                assert.deepEqual(await state(page), before);
                assert.equal(await timer(page), '0:42');
                assert.equal(await page.locator('#timer').isVisible(), false);
                assert.equal(await page.locator('#mode').textContent(), 'Pencil \u00b7 Autocheck');
                await page.clock.runFor(3_000);
                assert.equal(await timer(page), '0:45', 'running on from where it was');
                await typeIn(page, way, 8, 'x'); // in pencil, checked at once
                assert.equal((await state(page))[8], 'X~!');
            }, { clock: true });
        });

        test(`Start over asks, then clears the letters, the marks and the time (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeMistakes(page, way);
                await goTo(page, way, 1);
                await use(page, way, 'revealSquare');
                await page.clock.runFor(30_000);
                const questions = [];
                page.once('dialog', (dialog) => {
                    questions.push(dialog.message());
                    dialog.dismiss();
                });
                await use(page, way, 'startOver');
                assert.deepEqual(questions, ['Start this crossword over? Every letter, mark and the time will be cleared.']);
                assert.deepEqual(await state(page), ['S', 'T*', 'A', 'Q', '', 'A', 'X', 'K', '']);
                assert.equal(await timer(page), '0:30');

                page.once('dialog', (dialog) => dialog.accept());
                await use(page, way, 'startOver');
                assert.deepEqual(await state(page), ['', '', '', '', '', '', '', '', '']);
                assert.equal(await timer(page), '0:00');
                assert.equal(await message(page), SHOWN.intro);
                assert.equal(await announced(page), 'The grid is empty.');
                await page.clock.runFor(30_000);
                assert.equal(await timer(page), '0:00', 'waiting for the first letter again');
                page = await reopened(page);
                assert.deepEqual(await state(page), ['', '', '', '', '', '', '', '', '']);
                assert.equal(await timer(page), '0:00');
            }, { clock: true });
        });
    }

    test('an earlier page\'s progress (the letters alone) comes back; damaged progress is left', async () => {
        for (const [kept, expected] of [['ST-R-ASK-', ['S', 'T', '', 'R', '', 'A', 'S', 'K', '']],
            ['{"letters":["S"]}', ['', '', '', '', '', '', '', '', '']], ['not json', ['', '', '', '', '', '', '', '', '']]]) {
            await withPage('plain', 'keyboard', async (page) => {
                const key = await page.evaluate(() => JSON.parse(document.getElementById('puzzle-data').textContent).key);
                await page.evaluate(([name, value]) => localStorage.setItem(name, value), [key, kept]);
                page = await reopened(page);
                assert.deepEqual(await state(page), expected, kept);
            });
        }
    });
});

describe("the single web page: the teacher's switches", () => {
    /* each switch off: what the solver no longer has (controls by name, shortcuts, rows of the help's keys) */
    const OFF = {
        check: { gone: ['Check square', 'Check word'], shortcuts: ['Alt+Q', 'Alt+W'] },
        reveal: { gone: ['Reveal'], shortcuts: ['Alt+Shift+Q', 'Alt+Shift+W', 'Alt+Shift+A'] },
        autocheck: { gone: ['Autocheck'], shortcuts: [] },
        cheat: { gone: ['Cheat'], shortcuts: [] },
        timer: { gone: ['Timer'], shortcuts: [] },
    };
    const EVERY = ['Check my answers', 'Cheat', 'Check', 'Check square', 'Check word', 'Check puzzle', 'Autocheck',
        'Reveal', 'Pencil', 'Timer', 'Print', 'Start over'];

    for (const way of ['keyboard', 'touch']) {
        for (const [help, { gone, shortcuts }] of Object.entries(OFF)) {
            test(`${help} off: its controls, shortcuts and keys are gone, the rest stays (${way})`, async () => {
                await withPage(`no-${help}`, way, async (page) => {
                    // every control the page shows, with the Check menu open
                    if (way === 'touch') {
                        await control(page, 'Check').tap();
                    } else {
                        await control(page, 'Check').focus();
                        await page.keyboard.press('Enter');
                    }
                    const names = await page.getByRole('button').evaluateAll((buttons) => buttons.map((button) =>
                        button.textContent.replace(/\s*Alt\+\S+$/, '').trim()));
                    assert.deepEqual(names, EVERY.filter((name) => !gone.includes(name)));
                    await page.keyboard.press('Escape');

                    await typeIn(page, way, 0, 'x');
                    await goTo(page, way, 1);
                    for (const shortcut of shortcuts)
                        await page.keyboard.press(shortcut);
                    assert.deepEqual(await state(page), ['X', '', '', '', '', '', '', '', ''], 'no shortcut did anything');
                    const keys = await page.locator('#keys th').allTextContents();
                    assert.ok(keys.includes('Alt+A') && keys.includes('Alt+P'), keys.join(' | '));
                    for (const shortcut of shortcuts)
                        assert.ok(!keys.some((key) => key.includes(shortcut)), `${shortcut} is in the help`);
                    if (help === 'timer') {
                        assert.equal(await page.locator('#timer').isVisible(), false);
                        await typeAnswers(page, way);
                        assert.equal(await message(page), SHOWN.correct, 'solved, without the time');
                    }
                });
            });
        }
    }
});

describe('the single web page: keys, help and print', () => {
    for (const way of ['keyboard', 'touch']) {
        test(`the help lists the keys; Home, End and Delete work in a word (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                const help = page.locator('#help summary');
                if (way === 'touch') {
                    await help.tap();
                } else {
                    await help.focus();
                    await page.keyboard.press('Enter');
                }
                assert.equal(await page.locator('#help').evaluate((details) => details.open), true);
                const rows = await page.locator('#keys tr').evaluateAll((trs) => trs.map((tr) => tr.cells[0].textContent));
                assert.deepEqual(rows, ['A to Z', 'Arrow keys', 'Tab, Shift+Tab', 'Enter', 'Space', 'Backspace', 'Delete',
                    'Home, End', 'Alt+Q, Alt+W', 'Alt+A', 'Alt+Shift+Q, Alt+Shift+W, Alt+Shift+A', 'Alt+P']);
                assert.match(await page.locator('#help').innerText(), /kept in this browser, on this device only/);
                if (way === 'touch')
                    return;
                await typeIn(page, way, 0, 'sta');
                await page.keyboard.press('Home');
                assert.equal(await focusedName(page), '1 Across, letter 1 of 4');
                await page.keyboard.press('Delete');
                assert.equal(await focusedName(page), '1 Across, letter 1 of 4');
                await page.keyboard.press('End');
                assert.equal(await focusedName(page), '1 Across, letter 4 of 4; 2 Down, letter 1 of 4');
                assert.deepEqual((await state(page)).slice(0, 4), ['', 'T', 'A', '']);
            });
        });

        test(`Print offers the page with the solver's letters or blank (${way})`, async () => {
            await withPage('plain', way, async (page) => {
                await typeIn(page, way, 0, 'st');
                await page.evaluate(() => {
                    window.printed = [];
                    window.print = () => window.printed.push(document.body.classList.contains('print-blank'));
                });
                const letterColours = () => page.$$eval('#grid input', (inputs) => inputs.slice(0, 2).map((input) =>
                    getComputedStyle(input).color));
                await use(page, way, 'printBlank');
                await page.emulateMedia({ media: 'print' });
                assert.deepEqual(await letterColours(), ['rgba(0, 0, 0, 0)', 'rgba(0, 0, 0, 0)']);
                await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
                await page.emulateMedia({ media: 'screen' });
                await use(page, way, 'printLetters');
                await page.emulateMedia({ media: 'print' });
                assert.deepEqual(await letterColours(), ['rgb(17, 17, 17)', 'rgb(17, 17, 17)']);
                assert.deepEqual(await page.evaluate(() => window.printed), [true, false]);
            });
        });
    }

    /* the text of a program's output */
    const run = (program, args) => new Promise((resolve, reject) => {
        execFile(findOnPath(program), args, { encoding: 'utf8', timeout: 20000 },
            (error, stdout, stderr) => (error ? reject(new Error(`${program}: ${stderr}`)) : resolve(stdout)));
    });

    for (const [name, format] of [['fifteen', 'A4'], ['fifteen', 'Letter'], ['school', 'A4']]) {
        test(`${name} prints on one ${format} sheet, every clue on it`, async () => {
            await withPage(name, 'keyboard', async (page) => {
                const pdf = path.join(temp.folder, `${name}-${format}.pdf`);
                await page.pdf({ path: pdf, format });
                assert.match(await run('pdfinfo', [pdf]), /^Pages:\s+1$/m);
                const text = (await run('pdftotext', [pdf, '-'])).replace(/\s+/g, ' ');
                const description = PAGES[name];
                for (const clue of [...description.across, ...description.down])
                    assert.ok(text.includes(clue.replace(/<\/?i>/g, '')), `"${clue}" is on the sheet`);
                assert.ok(text.includes(description.title) && !text.includes('Check my answers'));
            });
        });
    }
});
