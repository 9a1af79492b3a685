// Takes the README's pictures of a single web page in Chromium, from disk, with a few letters typed in: one at a
// desktop's width, one at a phone's.
//
//   node screenshot-single.mjs EXPORTER DESKTOP.png PHONE.png
//
// EXPORTER is the built export_single_page program (build/tests/browser/export_single_page). Not part of the tests.

import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { WAIT_MS, exportSinglePage, launchChromium, temporaryFolder } from './support.mjs';

const PUZZLE = {
    rows: ['SPARE..', 'H..A...', 'ORBIT..', 'P..S...', '...EASY', '......E', '...TOSS'],
    across: ['Kept in reserve, like a tyre', 'Path of the Moon around the <i>Earth</i>', 'Not hard',
        'Throw lightly, as a coin'],
    down: ['Place to buy things', 'Lift up', 'Not no'],
    title: 'Sunday starter',
    author: 'Ada Lovelace',
    copyright: '\u00a9 2025 Ada Lovelace',
    intro: 'Welcome! Type your answers; <b>Tab</b> goes to the next word.',
};

const [exporter, desktop, phone] = process.argv.slice(2);
if (!exporter || !desktop || !phone) {
    console.error('usage: node screenshot-single.mjs EXPORTER DESKTOP.png PHONE.png');
    process.exit(2);
}
process.env.VELMORA_SINGLE_PAGE_EXPORTER = exporter;

const temp = await temporaryFolder();
let browser;
try {
    const file = path.join(temp.folder, 'sunday.html');
    await exportSinglePage(PUZZLE, file);
    browser = await launchChromium();
    for (const [out, options] of [[desktop, { viewport: { width: 900, height: 620 } }],
        [phone, { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true }]]) {
        const context = await browser.newContext(options);
        const page = await context.newPage();
        page.setDefaultTimeout(WAIT_MS);
        await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: WAIT_MS });
        // SPARE, then the first two letters of ORBIT; the cursor waits in its third cell.
        await page.keyboard.press('Tab');
        await page.keyboard.type('spare');
        await page.keyboard.press('Tab');
        await page.keyboard.type('or');
        await page.screenshot({ path: out, timeout: WAIT_MS });
        console.log(`wrote ${out}`);
        await context.close();
    }
} finally {
    await browser?.close();
    await temp.remove();
}
