// Another tool's puzzle with circles, shading and a third clue list (tests/gui/shell/data/hidden-flower.ipuz) as the
// single web page shows it in Chromium: the circled and shaded squares, the list under its name after Across and
// Down, its clue taking the solver to the first of its squares, and no accessibility violation (axe-core).

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { WAIT_MS, launchChromium, temporaryFolder } from './support.mjs';

const require = createRequire(import.meta.url);
const puzzleFile = path.resolve(import.meta.dirname, '../gui/shell/data/hidden-flower.ipuz');

let browser;
let temp;
let file;

before(async () => {
    const program = process.env.VELMORA_PAGE_OF_FILE;
    assert.ok(program, 'VELMORA_PAGE_OF_FILE is not set: run this test through ctest');
    temp = await temporaryFolder();
    file = path.join(temp.folder, 'hidden-flower.html');
    await new Promise((resolve, reject) => {
        execFile(program, [puzzleFile, file], { timeout: 20000, encoding: 'utf8' },
            (error, stdout, stderr) => (error ? reject(new Error(stderr)) : resolve()));
    });
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await temp?.remove();
});

test('the circles, the shading and the third list are on the page', async () => {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    context.setDefaultTimeout(WAIT_MS);
    try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: WAIT_MS });
        // the grid's boxes in reading order: the cells' marks, the blocks as "#"
        const marks = await page.$$eval('#grid > div', (boxes) => boxes.map((box) => {
            if (box.classList.contains('block'))
                return '#';
            return box.classList.contains('circled') ? 'O' : box.classList.contains('shaded') ? 's' : '.';
        }).join(''));
        assert.equal(marks, '...O.' + '.#.#.' + '..OOO' + '.#.#.' + 'sssss');
        const circle = await page.$eval('#grid .circled', (box) => {
            const style = getComputedStyle(box, '::after');
            return { radius: style.borderRadius, border: style.borderTopStyle };
        });
        assert.deepEqual(circle, { radius: '50%', border: 'solid' });
        const shaded = await page.$eval('#grid .shaded', (box) => getComputedStyle(box).backgroundColor);
        assert.equal(shaded, 'rgb(214, 214, 214)');

        const headings = await page.$$eval('.clues h3', (items) => items.map((item) => item.textContent));
        assert.deepEqual(headings, ['Across', 'Down', 'Hidden flower']);
        const list = page.getByRole('list', { name: 'Hidden flower' });
        assert.equal((await list.innerText()).replace(/\s+/g, ' ').trim(), '\u2740 The circled squares, read from the top');
        await list.getByText('The circled squares').click();
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
            '1 Across, letter 4 of 5');
        assert.deepEqual(errors, []);

        await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
        const violations = await page.evaluate(async () =>
            (await window.axe.run(document, { resultTypes: ['violations'] })).violations.map((v) => v.id));
        assert.deepEqual(violations, []);
    } finally {
        await context.close();
    }
});
