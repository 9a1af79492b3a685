// How long a solver waits for a puzzle in Chromium: from the start of the navigation to the first contentful paint,
// the single web page against the three pages (the frameset, its welcome frame and its puzzle frame, timed to the
// puzzle frame's first contentful paint) of the same blocked 15 x 15, both served by the same loopback server. Each
// load is in a fresh browser context (an empty cache); the two pages take turns, after one load of each that is not
// counted. Prints the medians and their ratio (the single page's goal: at most 1.5 times the frameset's), the times to
// the load event, and the bytes of the single page's style and script.
//
//   node bench-first-paint.mjs EXPORT_BLOCKED [RUNS]
//
// EXPORT_BLOCKED is the built export_blocked program (build/tests/browser/export_blocked, which scripts/test.sh builds
// and for which it installs the driver); RUNS defaults to 10. Not part of the tests.

import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { launchChromium, serveFolder, temporaryFolder } from './support.mjs';

const [exporter, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 10);
if (!exporter || !(runs >= 1)) {
    console.error('usage: node bench-first-paint.mjs EXPORT_BLOCKED [RUNS]');
    process.exit(2);
}

/* the first contentful paint of frame, in milliseconds after origin (an epoch time in milliseconds) */
async function firstPaint(frame, origin) {
    const handle = await frame.waitForFunction(() => {
        const [paint] = performance.getEntriesByName('first-contentful-paint');
        return paint ? performance.timeOrigin + paint.startTime : 0;
    }, null, { timeout: 10000 });
    return (await handle.jsonValue()) - origin;
}

/* one load of url in a fresh context: { paint, load } in milliseconds from the navigation's start; the frameset's
   paint is its puzzle frame's */
async function timeLoad(browser, url) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    try {
        const page = await context.newPage();
        await page.goto(url, { waitUntil: 'load', timeout: 10000 });
        const [origin, load] = await page.evaluate(() => {
            const [navigation] = performance.getEntriesByType('navigation');
            return [performance.timeOrigin, navigation.loadEventEnd];
        });
        const puzzle = page.frames().find((frame) => frame.url().endsWith('q.htm'));
        return { paint: await firstPaint(puzzle ?? page.mainFrame(), origin), load };
    } finally {
        await context.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const temp = await temporaryFolder();
let browser;
let server;
try {
    const manifest = await new Promise((resolve, reject) => {
        execFile(exporter, [temp.folder], { encoding: 'utf8', timeout: 20000 },
            (error, out, err) => (error ? reject(new Error(err)) : resolve(JSON.parse(out))));
    });
    const blocked = manifest.find((puzzle) => puzzle.name === 'blocked');
    server = await serveFolder(temp.folder);
    browser = await launchChromium();
    const urls = { frameset: server.url + path.basename(blocked.root), single: server.url + path.basename(blocked.single) };
    const times = { frameset: [], single: [] };
    for (let run = -1; run < runs; ++run) {
        for (const name of Object.keys(urls)) {
            const time = await timeLoad(browser, urls[name]);
            if (run >= 0)
                times[name].push(time);
        }
    }
    const page = await readFile(blocked.single, 'utf8');
    const style = page.slice(page.indexOf('<style>') + 7, page.indexOf('</style>'));
    const script = page.slice(page.lastIndexOf('<script>') + 8, page.lastIndexOf('</script>'));
    const paint = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list.map((t) => t.paint))]));
    const load = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list.map((t) => t.load))]));
    console.log(`Chromium ${browser.version()}, medians of ${runs} loads each, taking turns`);
    console.log(`first contentful paint: three pages ${paint.frameset.toFixed(1)} ms (the puzzle frame), ` +
        `single page ${paint.single.toFixed(1)} ms, ratio ${(paint.single / paint.frameset).toFixed(2)} (goal <= 1.5)`);
    console.log(`load event:             three pages ${load.frameset.toFixed(1)} ms, ` +
        `single page ${load.single.toFixed(1)} ms, ratio ${(load.single / load.frameset).toFixed(2)}`);
    console.log(`single page: ${Buffer.byteLength(style)} bytes of style, ${Buffer.byteLength(script)} bytes of script, ` +
        `${Buffer.byteLength(page)} bytes in all`);
    for (const [name, list] of Object.entries(times))
        console.log(`  ${name} paints: ${list.map((t) => t.paint.toFixed(1)).join(' ')}`);
} finally {
    await browser?.close();
    await server?.close();
    await temp.remove();
}
