// Takes the README's pictures of the single web pages of two other tools' files from tests/corpus, as File > Open and
// Export Single Web Page make them: Crossword Compiler's barred 15 x 15 (bars, clue labels such as "34/25/31/17",
// "See 1 Down") at a desktop's width with GEESE and part of GREENSAND typed, and Crossword Nexus's 3 x 3 with a
// rebus square at a phone's width, its middle square open for several letters with NA typed.
//
//   node screenshot-kinds.mjs PAGE_OF_FILE BARRED.png REBUS.png
//
// PAGE_OF_FILE is the built page_of_file program (build/tests/browser/page_of_file). Not part of the tests.

import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { WAIT_MS, launchChromium, temporaryFolder } from './support.mjs';

const [program, barred, rebus] = process.argv.slice(2);
if (!program || !barred || !rebus) {
    console.error('usage: node screenshot-kinds.mjs PAGE_OF_FILE BARRED.png REBUS.png');
    process.exit(2);
}
const corpus = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'corpus');

const pageOf = (file, out) => new Promise((resolve, reject) => {
    execFile(program, [path.join(corpus, file), out], { timeout: 20000 },
        (error, stdout, stderr) => (error ? reject(new Error(stderr)) : resolve()));
});

const temp = await temporaryFolder();
let browser;
try {
    browser = await launchChromium();
    const shots = [
        { file: 'crossword-compiler/15x15-acid-test.ipuz', out: barred,
            options: { viewport: { width: 1000, height: 900 } },
            solve: async (page) => {
                await page.locator('#across li').first().click(); // 7 Across
                await page.keyboard.type('geese');
                await page.locator('#across li').nth(7).click(); // 18 Across
                await page.keyboard.type('green');
            } },
        { file: 'crossword-nexus/3x.ipuz', out: rebus,
            options: { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true },
            solve: async (page) => {
                const boxes = page.locator('#grid input');
                await boxes.nth(0).tap();
                await page.keyboard.insertText('a');
                await page.keyboard.insertText('d');
                await boxes.nth(2).tap();
                await page.keyboard.insertText('b');
                await page.getByRole('button', { name: 'Rebus', exact: true }).tap();
                await page.keyboard.insertText('na');
            } },
    ];
    for (const { file, out, options, solve } of shots) {
        const html = path.join(temp.folder, `${path.basename(file, '.ipuz')}.html`);
        await pageOf(file, html);
        const context = await browser.newContext({ ...options, colorScheme: 'light' });
        const page = await context.newPage();
        page.setDefaultTimeout(WAIT_MS);
        await page.clock.install({ time: new Date('2026-03-02T09:00:00') });
        await page.clock.pauseAt(new Date('2026-03-02T09:00:01'));
        await page.goto(pathToFileURL(html).href, { waitUntil: 'load', timeout: WAIT_MS });
        await solve(page);
        await page.clock.runFor(95_000);
        await page.screenshot({ path: out, timeout: WAIT_MS, fullPage: options.isMobile !== true });
        console.log(`wrote ${out}`);
        await context.close();
    }
} finally {
    await browser?.close();
    await temp.remove();
}
