// Takes the README's pictures of a single web page in Chromium, from disk, part solved: VOLCANO, FOREST with a wrong
// letter that Check word marked, three letters of CANYON in pencil and one revealed, 3:25 on the timer. One at a
// desktop's width in the light scheme with the Check menu open, one at a phone's, and one at a desktop's width in the
// dark scheme with the help open.
//
//   node screenshot-single.mjs EXPORTER DESKTOP.png PHONE.png DARK.png
//
// EXPORTER is the built export_single_page program (build/tests/browser/export_single_page). Not part of the tests.

import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { SCHOOL } from './single-page-puzzles.mjs';
import { WAIT_MS, exportSinglePage, launchChromium, temporaryFolder } from './support.mjs';

const [exporter, desktop, phone, dark] = process.argv.slice(2);
if (!exporter || !desktop || !phone || !dark) {
    console.error('usage: node screenshot-single.mjs EXPORTER DESKTOP.png PHONE.png DARK.png');
    process.exit(2);
}
process.env.VELMORA_SINGLE_PAGE_EXPORTER = exporter;

const temp = await temporaryFolder();
let browser;
try {
    const file = path.join(temp.folder, 'natural-world.html');
    await exportSinglePage(SCHOOL, file);
    browser = await launchChromium();
    const shots = [
        [desktop, { viewport: { width: 960, height: 900 }, colorScheme: 'light' }],
        [phone, { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true, colorScheme: 'light' }],
        [dark, { viewport: { width: 960, height: 900 }, colorScheme: 'dark' }],
    ];
    for (const [out, options] of shots) {
        const context = await browser.newContext(options);
        const page = await context.newPage();
        page.setDefaultTimeout(WAIT_MS);
        await page.clock.install({ time: new Date('2026-03-02T09:00:00') });
        await page.clock.pauseAt(new Date('2026-03-02T09:00:01'));
        await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: WAIT_MS });
        await page.keyboard.press('Tab');
        await page.keyboard.type('volcano');
        await page.keyboard.press('Tab');
        await page.keyboard.type('forext');
        await page.keyboard.press('Alt+W'); // Check word
        await page.keyboard.press('Tab');
        await page.keyboard.press('Alt+P'); // Pencil
        await page.keyboard.type('can');
        await page.keyboard.press('Alt+Shift+Q'); // Reveal square
        await page.clock.runFor(205_000);
        if (out === desktop)
            await page.getByRole('button', { name: 'Check', exact: true }).click();
        if (out === dark)
            await page.locator('#help summary').click();
        await page.screenshot({ path: out, timeout: WAIT_MS, fullPage: out !== phone });
        console.log(`wrote ${out}`);
        await context.close();
    }
} finally {
    await browser?.close();
    await temp.remove();
}
