// Takes the README's picture of an exported puzzle in Chromium, with a few letters typed in.
//
//   node screenshot.mjs EXPORTER OUT.png
//
// EXPORTER is the built export_puzzle program (build/tests/browser/export_puzzle). Not part of the tests.

import { exportPuzzle, launchChromium, serveFolder, temporaryFolder, WAIT_MS } from './support.mjs';

const [exporter, out] = process.argv.slice(2);
if (!exporter || !out) {
    console.error('usage: node screenshot.mjs EXPORTER OUT.png');
    process.exit(2);
}
process.env.VELMORA_EXPORTER = exporter;

const temp = await temporaryFolder();
let server;
let browser;
try {
    await exportPuzzle(temp.folder);
    server = await serveFolder(temp.folder);
    browser = await launchChromium();
    const page = await browser.newPage({ viewport: { width: 820, height: 460 } });
    page.setDefaultTimeout(WAIT_MS);
    await page.goto(`${server.url}puzzle.htm`, { waitUntil: 'load', timeout: WAIT_MS });
    const main = page.frame({ name: 'main' });
    // S T A R across and the O of ROSE; the cursor stays in the next box.
    for (const [x, letter] of [[0, 'S'], [1, 'T'], [2, 'A'], [3, 'R'], [4, 'O']]) {
        await main.locator(`form[name="crossword"] input[name="${x}"]`).click();
        await page.keyboard.type(letter);
    }
    await main.locator('form[name="crossword"] input[name="6"]').click();
    await page.screenshot({ path: out, timeout: WAIT_MS });
    console.log(`wrote ${out}`);
} finally {
    await browser?.close();
    await server?.close();
    await temp.remove();
}
