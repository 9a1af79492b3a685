// Takes the README's pictures of a single web page in German and in French in Chromium, from disk: a small puzzle of
// the language, its first word typed and the Check menu open.
//
//   node screenshot-languages.mjs EXPORTER GERMAN.png FRENCH.png
//
// EXPORTER is the built export_single_page program (build/tests/browser/export_single_page). Not part of the tests.

import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { WAIT_MS, exportSinglePage, launchChromium, temporaryFolder } from './support.mjs';

const [exporter, german, french] = process.argv.slice(2);
if (!exporter || !german || !french) {
    console.error('usage: node screenshot-languages.mjs EXPORTER GERMAN.png FRENCH.png');
    process.exit(2);
}
process.env.VELMORA_SINGLE_PAGE_EXPORTER = exporter;

// BERG, MEER across, BAUM, RUHE down; CIEL, FLOT across, CERF, ECHO down
const PUZZLES = [
    [german, 'BERG', {
        language: 'de', rows: ['BERG......', 'A.U.......', 'U.H.......', 'MEER......'],
        across: ['Sehr hoher H\u00fcgel', 'Gro\u00dfe Fl\u00e4che aus Salzwasser'],
        down: ['Er hat Stamm, \u00c4ste und Bl\u00e4tter', 'Das Gegenteil von L\u00e4rm'],
        title: 'Natur', author: 'Frau Weber, Klasse 4b',
    }],
    [french, 'CIEL', {
        language: 'fr', rows: ['CIEL......', 'E.C.......', 'R.H.......', 'FLOT......'],
        across: ['Il est bleu quand il fait beau', 'Vague de la mer'],
        down: ['Animal de la for\u00eat aux grands bois', 'Il r\u00e9p\u00e8te ce que vous criez'],
        title: 'La nature', author: 'Mme Martin, CM1',
    }],
];

const temp = await temporaryFolder();
let browser;
try {
    browser = await launchChromium();
    for (const [out, first, description] of PUZZLES) {
        const file = path.join(temp.folder, `${description.language}.html`);
        await exportSinglePage(description, file);
        const context = await browser.newContext({ viewport: { width: 960, height: 720 }, colorScheme: 'light' });
        const page = await context.newPage();
        page.setDefaultTimeout(WAIT_MS);
        await page.goto(pathToFileURL(file).href, { waitUntil: 'load', timeout: WAIT_MS });
        await page.keyboard.press('Tab');
        await page.keyboard.type(first.toLowerCase());
        await page.locator('.menu-holder > button').first().click(); // the Check menu, in the page's language
        await page.screenshot({ path: out, timeout: WAIT_MS });
        console.log(`wrote ${out}`);
        await context.close();
    }
} finally {
    await browser?.close();
    await temp.remove();
}
