// The single web page against the standards: axe-core finds no accessibility violation in Chromium (as loaded;
// with a word highlighted and a message shown; with pencil, wrong and revealed squares, the help and a menu open; with
// a square open for several letters; at a phone's and a desktop's width, in the light and the dark colour scheme; with
// every help and with none; with rebus squares, bars, own numbers and a linked clue, and diagramless), and the Nu Html
// Checker (vnu.jar, run by Debian's Java) finds no error in the file as written nor in the page the script has built.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { HOSTILE, PUZZLE, SCHOOL, WIDE } from './single-page-puzzles.mjs';
import { WAIT_MS, exportSinglePages, findOnPath, launchChromium } from './support.mjs';

const require = createRequire(import.meta.url);
const PAGES = { plain: PUZZLE, hostile: HOSTILE, wide: WIDE, school: SCHOOL,
    // (another clue, so that the school puzzle's progress, kept in the same browser, is not this one's)
    locked: { ...SCHOOL, across: [...SCHOOL.across.slice(0, 4), 'A field of grass'],
        solving: { check: false, reveal: false, autocheck: false, cheat: false, timer: false } } };

let browser;
let temp;
let files;

before(async () => {
    temp = await exportSinglePages(PAGES);
    files = temp.files;
    // the kinds of puzzle other tools make (export_blocked.cpp)
    assert.ok(process.env.VELMORA_BLOCKED, 'VELMORA_BLOCKED is not set: run this test through ctest');
    const { stdout } = await promisify(execFile)(process.env.VELMORA_BLOCKED, [temp.folder], { encoding: 'utf8' });
    for (const { name, single } of JSON.parse(stdout).filter((each) => ['kinds', 'own', 'diagramless'].includes(each.name)))
        files[name] = single;
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await temp?.remove();
});

/* axe-core's violations on the page as it is now: rule and the elements it names */
async function violations(page) {
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    return page.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.map((violation) => ({
            rule: violation.id,
            nodes: violation.nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`),
        }));
    });
}

/* the Nu Html Checker's messages for the files; resolves to { errors, all } */
function checkHtml(paths) {
    let java;
    try {
        java = findOnPath('java');
    } catch {
        throw new Error("java was not found on PATH; install Debian's package default-jre-headless");
    }
    const jar = path.join(path.dirname(require.resolve('vnu-jar/package.json')), 'build', 'dist', 'vnu.jar');
    return new Promise((resolve, reject) => {
        execFile(java, ['-jar', jar, '--format', 'json', '--stdout', '--exit-zero-always', '--also-check-css', ...paths],
            { timeout: 60000, maxBuffer: 16 * 1024 * 1024, encoding: 'utf8' }, (error, stdout, stderr) => {
                if (error) {
                    reject(new Error(`vnu.jar failed: ${error.message}\n${stderr}`));
                    return;
                }
                const { messages } = JSON.parse(stdout);
                const all = messages.map((message) => `${message.type}${message.subType ? `/${message.subType}` : ''}: ` +
                    `${path.basename(new URL(message.url).pathname)}:${message.lastLine}: ${message.message}`);
                resolve({ errors: all.filter((text) => !text.startsWith('info')), all });
            });
    });
}

describe('the single web page against the standards', () => {
    for (const [width, height, colorScheme] of [[375, 667, 'light'], [1280, 800, 'light'], [375, 667, 'dark'],
        [1280, 800, 'dark']]) {
        test(`axe-core finds no violation at ${width} px in the ${colorScheme} scheme`, async () => {
            const context = await browser.newContext({ viewport: { width, height }, colorScheme });
            context.setDefaultTimeout(WAIT_MS);
            try {
                for (const name of Object.keys(files)) {
                    const page = await context.newPage();
                    await page.goto(pathToFileURL(files[name]).href, { waitUntil: 'load', timeout: WAIT_MS });
                    assert.deepEqual(await violations(page), [], `${name}, as loaded`);

                    await page.keyboard.press('Tab');
                    await page.keyboard.type('sx');
                    await page.getByRole('button', { name: 'Check my answers' }).click();
                    await page.locator('#grid input').nth(1).focus();
                    assert.deepEqual(await violations(page), [], `${name}, a word highlighted and a message shown`);

                    // pencil letters, a wrong one, a revealed one (where the author allows), the help and a menu open
                    await page.keyboard.press('Alt+P');
                    await page.keyboard.type('qz');
                    await page.keyboard.press('Alt+A');
                    await page.keyboard.press('Alt+Shift+Q');
                    await page.locator('#help summary').click();
                    await page.getByRole('button', { name: 'Check', exact: true }).click();
                    const marks = await page.$$eval('#grid .cell', (boxes) => ['pencil', 'wrong', 'revealed'].map(
                        (mark) => boxes.some((box) => box.classList.contains(mark))));
                    assert.deepEqual(marks, [true, true, name !== 'locked'], `${name}: the marks shown`);
                    assert.deepEqual(await violations(page), [], `${name}, marks, the help and a menu open`);
                    if (await page.locator('#rebus').count()) {
                        await page.locator('#grid input').nth(0).focus();
                        await page.keyboard.press('Insert');
                        await page.keyboard.type('abcd');
                        assert.equal(await page.locator('#grid .rebus-entry.rebus-long').count(), 1);
                        assert.deepEqual(await violations(page), [], `${name}, a square open for several letters`);
                    }
                    await page.close();
                }
            } finally {
                await context.close();
            }
        });
    }

    test('the Nu Html Checker finds no error in the file nor in the page its script built', async () => {
        const built = [];
        const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
        try {
            for (const name of Object.keys(files)) {
                const page = await context.newPage();
                await page.goto(pathToFileURL(files[name]).href, { waitUntil: 'load', timeout: WAIT_MS });
                const html = await page.evaluate(() => `<!DOCTYPE html>\n${document.documentElement.outerHTML}\n`);
                built.push(path.join(temp.folder, `${name}-built.html`));
                await writeFile(built.at(-1), html);
                await page.close();
            }
        } finally {
            await context.close();
        }
        const { errors, all } = await checkHtml([...Object.values(files), ...built]);
        assert.deepEqual(errors, [], all.join('\n'));
    });
});
