// The exported pages in Chromium: the frameset, the welcome text, the clues and the two buttons of the puzzle page.
// The puzzle (see export_puzzle.cpp) is STAR and ASK across, ROSE down; its boxes in order hold LETTERS.

import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { WAIT_MS, exportPuzzle, launchChromium, serveFolder, temporaryFolder, viewPuzzle } from './support.mjs';

const LETTERS = ['S', 'T', 'A', 'R', 'O', 'A', 'S', 'K', 'E'];
const NONE = LETTERS.map(() => '');

// Messages as typed (CR LF breaks) and as the browser shows them.
const PLAIN = {
    messages: ['Bienvenue \u00e0 Velmora!\r\nFill in the grid.', 'Not quite: "blank" boxes are wrong, \u00e7a arrive!',
        '  Well done,\r\nyou\'re "tr\u00e8s" good!\r\n'],
    intro: 'Bienvenue \u00e0 Velmora! Fill in the grid.',
    incorrect: 'Not quite: "blank" boxes are wrong, \u00e7a arrive!',
    correct: 'Well done,you\'re "tr\u00e8s" good!',
};
// A backslash before letters that would make escapes, a quote after a backslash, an end tag of a script, a
// comment opener before a script tag (it shows nothing, but must not swallow the page) and characters outside the
// Basic Multilingual Plane.
const AWKWARD = {
    messages: ['Saved in C:\\new\\table </script> \u{1F9E9}', 'Wrong \\"again\\" </script> \u{1F600} C:\\new',
        'Right \\ </SCRIPT> \u{1F389}\\ <!--<script>'],
    intro: 'Saved in C:\\new\\table \u{1F9E9}',
    incorrect: 'Wrong \\"again\\" \u{1F600} C:\\new',
    correct: 'Right \\ \u{1F389}\\',
};

let browser;
let server;
let temp;

before(async () => {
    temp = await temporaryFolder();
    for (const [name, puzzle] of [['plain', PLAIN], ['awkward', AWKWARD]]) {
        const folder = path.join(temp.folder, name);
        await mkdir(folder);
        const files = await exportPuzzle(folder, puzzle.messages);
        assert.equal(files.root, path.join(folder, 'puzzle.htm'));
    }
    server = await serveFolder(temp.folder);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
    await temp?.remove();
});

/* opens the root page of an export in a fresh context; run(page, frames) does the test, after which no script
   error may have happened in any frame */
async function withRootPage(name, run) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    context.setDefaultTimeout(WAIT_MS);
    const errors = [];
    try {
        const page = await context.newPage();
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(`${server.url}${name}/puzzle.htm`, { waitUntil: 'load', timeout: WAIT_MS });
        const feedback = page.frame({ name: 'feedback' });
        const main = page.frame({ name: 'main' });
        assert.ok(feedback && main, 'the root page has the frames feedback and main');
        await run(page, { feedback, main });
    } finally {
        await context.close();
    }
    assert.deepEqual(errors, [], 'no script error');
}

const shownText = () => (document.body ? document.body.innerText.replace(/\s+/g, ' ').trim() : '');

/* waits (bounded) until the frame shows expected, then compares, so a failure shows the text it had */
async function expectText(frame, expected) {
    await frame.waitForFunction(`(${shownText})() === ${JSON.stringify(expected)}`, null, { timeout: WAIT_MS })
        .catch(() => {});
    assert.equal(await frame.evaluate(shownText), expected);
}

const box = (main, x) => main.locator(`form[name="crossword"] input[name="${x}"]`);
const boxValues = (main) => main.evaluate(() => Array.from(document.crossword.elements, (element) => element.value));

/* types values[x] into box x with the keyboard; empty entries are left alone */
async function typeBoxes(page, main, values) {
    for (const [x, value] of values.entries()) {
        if (value) {
            await box(main, x).click();
            await page.keyboard.type(value);
        }
    }
    assert.deepEqual(await boxValues(main), values);
}

const press = (main, caption) => main.getByRole('button', { name: caption, exact: true }).click();

/* the feedback frame's colours and type as the script and the welcome page set them */
async function feedbackLook(feedback) {
    return feedback.evaluate(() => {
        const bold = document.querySelector('b');
        const style = getComputedStyle(bold);
        return {
            colour: style.color,
            bold: Number(style.fontWeight) >= 700,
            centred: getComputedStyle(bold.parentElement).textAlign,
            background: getComputedStyle(document.body).backgroundColor,
        };
    });
}
const FEEDBACK_LOOK = { colour: 'rgb(186, 5, 10)', bold: true, centred: '-webkit-center', background: 'rgb(255, 255, 255)' };

describe('root page', () => {
    test('shows the welcome text in the top frame, frame 0, above the puzzle', async () => {
        await withRootPage('plain', async (page, { feedback, main }) => {
            assert.equal(await page.title(), 'Crossword');
            assert.deepEqual(await page.evaluate(() => Array.from(frames, (frame) => frame.name)), ['feedback', 'main']);
            await expectText(feedback, PLAIN.intro);
            assert.deepEqual(await feedbackLook(feedback), FEEDBACK_LOOK);
            const top = await page.locator('frame[name="feedback"]').boundingBox();
            const bottom = await page.locator('frame[name="main"]').boundingBox();
            assert.ok(top.y + top.height <= bottom.y + 1, 'the feedback frame is above the puzzle');
            assert.ok(Math.abs(top.height / (top.height + bottom.height) - 0.2) < 0.02, 'the feedback frame has 20%');
            assert.equal(await main.title(), 'Crossword Test');
        });
    });
});

describe('puzzle page', () => {
    test('shows the clues in order, without the words', async () => {
        await withRootPage('plain', async (page, { main }) => {
            const text = await main.evaluate(shownText);
            assert.ok(text.includes('Clues Across 1. Twinkle, twinkle, little ... 3. Put a question ' +
                'Clues Down 2. Flower of a ros\u00e9 colour'), text);
            assert.doesNotMatch(text, /STAR|ROSE|ASK/);
            const buttons = await main.locator('form[name="buttonform"] input[type="button"]').evaluateAll(
                (inputs) => inputs.map((input) => input.value));
            assert.deepEqual(buttons, ['Check my answers', 'Cheat']);
        });
    });

    test('shows each clue number beside its box and the boxes as the grid', async () => {
        await withRootPage('plain', async (page, { main }) => {
            const boxes = await main.evaluate(() => Array.from(document.crossword.elements, (input) => {
                const number = input.parentElement.previousElementSibling;
                const r = input.getBoundingClientRect();
                const n = (number.firstElementChild ?? number).getBoundingClientRect();
                return { number: number.innerText.trim(), box: { x: r.x, y: r.y, w: r.width, h: r.height },
                    digits: { x: n.x, y: n.y, w: n.width, h: n.height } };
            }));
            assert.deepEqual(boxes.map((b) => b.number), ['1', '', '', '2', '', '3', '', '', '']);
            for (const x of [0, 3, 5]) {
                const { box: b, digits: d } = boxes[x];
                assert.ok(d.w > 0 && d.h > 0, `number of box ${x} is shown`);
                assert.ok(d.x + d.w <= b.x + 1 && d.x + d.w >= b.x - 15, `number of box ${x} is just left of it`);
                assert.ok(d.y >= b.y - 8 && d.y < b.y + b.h / 2, `number of box ${x} is at the top of the row`);
            }
            // Rows: STAR, O, ASK, E; the R, O, S and E of ROSE stand in one column, the As of STAR and ASK in another.
            const xs = boxes.map((b) => Math.round(b.box.x));
            const ys = boxes.map((b) => Math.round(b.box.y));
            assert.deepEqual([xs[3], xs[4], xs[6], xs[8]], Array(4).fill(xs[3]));
            assert.equal(xs[2], xs[5]);
            assert.ok(xs[0] < xs[1] && xs[1] < xs[2] && xs[2] < xs[3]);
            assert.ok(ys[0] === ys[3] && ys[3] < ys[4] && ys[4] < ys[5] && ys[5] === ys[7] && ys[7] < ys[8]);
        });
    });

    test('takes one letter a box', async () => {
        await withRootPage('plain', async (page, { main }) => {
            await box(main, 0).click();
            await page.keyboard.type('st');
            assert.deepEqual(await boxValues(main), ['s', ...NONE.slice(1)]);
        });
    });
});

describe('Check my answers', () => {
    const cases = [
        { name: 'every letter right, in either case', typed: ['s', 'T', 'a', 'R', 'o', 'A', 's', 'K', 'e'],
            kept: ['s', 'T', 'a', 'R', 'o', 'A', 's', 'K', 'e'], message: 'correct' },
        { name: 'wrong and empty boxes', typed: ['s', 'T', 'x', '', 'O', 'Z', '', 'k', 'E'],
            kept: ['s', 'T', '', '', 'O', '', '', 'k', 'E'], message: 'incorrect' },
        { name: 'every box empty', typed: NONE, kept: NONE, message: 'incorrect' },
        { name: 'every letter right but the last box empty', typed: [...LETTERS.slice(0, 8), ''],
            kept: [...LETTERS.slice(0, 8), ''], message: 'incorrect' },
        { name: 'a right letter in the wrong box', typed: ['T', 'S', ...LETTERS.slice(2)],
            kept: ['', '', ...LETTERS.slice(2)], message: 'incorrect' },
    ];
    for (const { name, typed, kept, message } of cases) {
        test(`${name}: keeps the right letters and writes the ${message} message`, async () => {
            await withRootPage('plain', async (page, { feedback, main }) => {
                await typeBoxes(page, main, typed);
                await press(main, 'Check my answers');
                await expectText(feedback, PLAIN[message]);
                assert.deepEqual(await boxValues(main), kept);
                assert.deepEqual(await feedbackLook(feedback), FEEDBACK_LOOK);
            });
        });
    }

    test('writes the frame anew at each press', async () => {
        await withRootPage('plain', async (page, { feedback, main }) => {
            await typeBoxes(page, main, ['S', 'x', ...NONE.slice(2)]);
            await press(main, 'Check my answers');
            await expectText(feedback, PLAIN.incorrect);
            await typeBoxes(page, main, ['S', ...LETTERS.slice(1)]);
            await press(main, 'Check my answers');
            await expectText(feedback, PLAIN.correct);
        });
    });
});

describe('Cheat', () => {
    test('fills the first empty box with its letter, one box a press', async () => {
        await withRootPage('plain', async (page, { feedback, main }) => {
            const typed = ['s', 'Q', '', '', 'x', ...NONE.slice(5)];
            await typeBoxes(page, main, typed);
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), ['s', 'Q', 'A', '', 'x', ...NONE.slice(5)]);
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), ['s', 'Q', 'A', 'R', 'x', ...NONE.slice(5)]);
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), ['s', 'Q', 'A', 'R', 'x', 'A', ...NONE.slice(6)]);
            await expectText(feedback, PLAIN.intro);
        });
    });

    test('fills box 0 of an empty puzzle', async () => {
        await withRootPage('plain', async (page, { main }) => {
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), ['S', ...NONE.slice(1)]);
        });
    });

    test('does nothing when no box is empty', async () => {
        await withRootPage('plain', async (page, { feedback, main }) => {
            const typed = ['s', 'Q', 'a', 'R', 'x', 'A', 'S', 'k', 'W'];
            await typeBoxes(page, main, typed);
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), typed);
            await expectText(feedback, PLAIN.intro);
        });
    });
});

describe('messages with a backslash, an end tag of a script and emoji', () => {
    test('welcome text is shown as typed, mark-up aside', async () => {
        await withRootPage('awkward', async (page, { feedback }) => {
            await expectText(feedback, AWKWARD.intro);
        });
    });

    test('both buttons still work and write the messages', async () => {
        await withRootPage('awkward', async (page, { feedback, main }) => {
            await press(main, 'Cheat');
            assert.deepEqual(await boxValues(main), ['S', ...NONE.slice(1)]);
            await press(main, 'Check my answers');
            await expectText(feedback, AWKWARD.incorrect);
            assert.deepEqual(await boxValues(main), ['S', ...NONE.slice(1)]);
            await typeBoxes(page, main, LETTERS);
            await press(main, 'Check my answers');
            await expectText(feedback, AWKWARD.correct);
            assert.deepEqual(await boxValues(main), LETTERS);
        });
    });
});

describe('"view the crossword now"', () => {
    test('exported through the main window and answered Yes: Check my answers shows both messages', async () => {
        // view_puzzle types this puzzle (every word's clue "A clue") and these messages into the main window.
        const viewed = { intro: 'Welcome to the preview', incorrect: 'Not yet: some answers are wrong',
            correct: 'Well done, all correct!' };
        const viewer = await viewPuzzle();
        try {
            assert.match(viewer.url, /^http:\/\/127\.0\.0\.1:[0-9]+\/view%20me\.htm$/);
            const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
            context.setDefaultTimeout(WAIT_MS);
            const errors = [];
            try {
                const page = await context.newPage();
                page.on('pageerror', (error) => errors.push(error.message));
                await page.goto(viewer.url, { waitUntil: 'load', timeout: WAIT_MS });
                const feedback = page.frame({ name: 'feedback' });
                const main = page.frame({ name: 'main' });
                assert.ok(feedback && main, 'the root page has the frames feedback and main');
                await expectText(feedback, viewed.intro);
                await typeBoxes(page, main, ['S', 'T', 'x', ...NONE.slice(3)]);
                await press(main, 'Check my answers');
                await expectText(feedback, viewed.incorrect);
                assert.deepEqual(await boxValues(main), ['S', 'T', ...NONE.slice(2)]);
                await typeBoxes(page, main, LETTERS);
                await press(main, 'Check my answers');
                await expectText(feedback, viewed.correct);
                assert.deepEqual(await feedbackLook(feedback), FEEDBACK_LOOK);
            } finally {
                await context.close();
            }
            assert.deepEqual(errors, [], 'no script error');
        } finally {
            assert.equal(await viewer.close(), 0, 'view_puzzle ends well when its input closes');
        }
    });
});
