// Shared by the browser tests and the screenshot script: the exporter, the loopback server and Chromium.

import { execFile, spawn } from 'node:child_process';
import { accessSync, constants, createReadStream, statSync } from 'node:fs';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';

/* Bound of every single wait of the tests, in milliseconds. */
export const WAIT_MS = 5000;

/* the first executable file called name in a folder of PATH; throws when there is none */
export function findOnPath(name) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        if (!dir)
            continue;
        const candidate = path.join(dir, name);
        try {
            accessSync(candidate, constants.X_OK);
            if (statSync(candidate).isFile())
                return candidate;
        } catch {
            // not here
        }
    }
    throw new Error(`${name} was not found on PATH; install Debian's package: apt-get install ${name}`);
}

/* playwright-core's chromium, or a clear error when `npm ci` has not been run in tests/browser */
async function playwrightChromium() {
    try {
        return (await import('playwright-core')).chromium;
    } catch (error) {
        throw new Error(`playwright-core is not installed: run "npm ci" in ${import.meta.dirname ?? 'tests/browser'} ` +
            `(${error.message})`);
    }
}

/* headless Chromium from PATH */
export async function launchChromium() {
    const executablePath = findOnPath('chromium');
    const chromium = await playwrightChromium();
    return chromium.launch({
        executablePath,
        headless: true,
        timeout: 30000,
        args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync'],
    });
}

/* the exporter's path from VELMORA_EXPORTER (set by CTest) */
export function exporterPath() {
    const exporter = process.env.VELMORA_EXPORTER;
    if (!exporter)
        throw new Error('VELMORA_EXPORTER is not set: run this test through ctest, or set it to the export_puzzle program');
    return exporter;
}

/* runs the exporter into folder; messages = [intro, incorrect, correct] or none for its built-in ones.
   Resolves to the paths it printed: { root, puzzle, welcome }. */
export function exportPuzzle(folder, messages) {
    const args = [folder, ...(messages ?? [])];
    return new Promise((resolve, reject) => {
        execFile(exporterPath(), args, { timeout: 20000, encoding: 'utf8' }, (error, stdout, stderr) => {
            if (error) {
                reject(new Error(`export_puzzle failed: ${error.message}\n${stderr}`));
                return;
            }
            const [root, puzzle, welcome] = stdout.split('\n');
            resolve({ root, puzzle, welcome });
        });
    });
}

/* Starts the viewer (VELMORA_VIEWER, set by CTest: view_puzzle), which makes the puzzle in Velmora's real main window,
   exports it and answers Yes to "view the crossword now". Resolves to { url, close }: url is the address the browser
   was given; close() ends the viewer (its standard input closes) and resolves to its exit code. */
export function viewPuzzle() {
    const viewer = process.env.VELMORA_VIEWER;
    if (!viewer)
        throw new Error('VELMORA_VIEWER is not set: run this test through ctest, or set it to the view_puzzle program');
    const child = spawn(viewer, [], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'pipe' });
    let stdout = '';
    let stderr = '';
    const exited = new Promise((done) => child.once('exit', (code, signal) => done(code ?? signal)));
    const close = () => {
        const timer = setTimeout(() => child.kill(), WAIT_MS);
        child.stdin.end();
        return exited.finally(() => clearTimeout(timer));
    };
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
            child.kill();
            reject(new Error(`view_puzzle printed no address in 20 s: ${stderr}`));
        }, 20000);
        child.stderr.on('data', (data) => { stderr += data; });
        child.stdout.on('data', (data) => {
            stdout += data;
            if (stdout.includes('\n')) {
                clearTimeout(timer);
                resolve({ url: stdout.split('\n')[0], close });
            }
        });
        exited.then((code) => {
            clearTimeout(timer);
            reject(new Error(`view_puzzle ended (${code}) before printing an address: ${stderr}`));
        });
    });
}

/* a new empty temporary folder and a function that removes it */
export async function temporaryFolder() {
    const folder = await mkdtemp(path.join(tmpdir(), 'velmora-browser-'));
    return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

const contentTypes = { '.htm': 'text/html', '.html': 'text/html', '.png': 'image/png' };

/* Serves the files below root on 127.0.0.1 at a free port, as they are on disk (no charset is added, as a plain
   web server would not). Resolves to { url, close }; url ends with "/". */
export function serveFolder(root) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = path.resolve(root, '.' + name);
        let size = -1;
        try {
            if (file.startsWith(path.resolve(root) + path.sep) && statSync(file).isFile())
                size = statSync(file).size;
        } catch {
            // missing: answered below
        }
        if (request.method !== 'GET' || size < 0) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        response.writeHead(200, {
            'Content-Type': contentTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
            'Content-Length': size,
            'Cache-Control': 'no-store',
        });
        createReadStream(file).pipe(response);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            resolve({
                url: `http://127.0.0.1:${port}/`,
                close: () => new Promise((done) => {
                    server.closeAllConnections();
                    server.close(() => done());
                }),
            });
        });
    });
}

/* writes the blocked puzzles of export_blocked.cpp (VELMORA_BLOCKED, set by CTest) into folder: their three pages
   and single pages; resolves to each puzzle's description by its name */
export async function exportBlockedPuzzles(folder) {
    const program = process.env.VELMORA_BLOCKED;
    if (!program)
        throw new Error('VELMORA_BLOCKED is not set: run this test through ctest');
    const stdout = await new Promise((resolve, reject) => {
        execFile(program, [folder], { encoding: 'utf8', timeout: 20000 },
            (error, out, err) => (error ? reject(new Error(err)) : resolve(out)));
    });
    return Object.fromEntries(JSON.parse(stdout).map((puzzle) => [puzzle.name, puzzle]));
}

/* the single-page exporter's path from VELMORA_SINGLE_PAGE_EXPORTER (set by CTest) */
export function singlePageExporterPath() {
    const exporter = process.env.VELMORA_SINGLE_PAGE_EXPORTER;
    if (!exporter) {
        throw new Error('VELMORA_SINGLE_PAGE_EXPORTER is not set: run this test through ctest, or set it to the ' +
            'export_single_page program');
    }
    return exporter;
}

/* writes the single web page of description (an object as export_single_page.cpp reads it) to out, through out.json */
export async function exportSinglePage(description, out) {
    const descriptionFile = `${out}.json`;
    await writeFile(descriptionFile, JSON.stringify(description));
    await new Promise((resolve, reject) => {
        execFile(singlePageExporterPath(), [descriptionFile, out], { timeout: 20000, encoding: 'utf8' }, (error, _, stderr) => {
            if (error)
                reject(new Error(`export_single_page failed: ${error.message}\n${stderr}`));
            else
                resolve();
        });
    });
}

/* writes the single web page of each description (an object of names and descriptions) into a new temporary folder,
   as NAME.html; resolves to { folder, files (each name's path), remove } */
export async function exportSinglePages(descriptions) {
    const temp = await temporaryFolder();
    const files = {};
    for (const [name, description] of Object.entries(descriptions)) {
        files[name] = path.join(temp.folder, `${name}.html`);
        await exportSinglePage(description, files[name]);
    }
    return { ...temp, files };
}

/* The solver closes page's tab and opens its address again in a new one, in the same browser (the same storage);
   resolves to the new page. A reload in the same tab does the same for the page, but Chromium's reloaded document at
   times starts from an empty localStorage that the browser and every other tab hold filled (1 run in 100 under load),
   which says nothing about the page. The page's own pagehide runs as it does at a reload. */
export async function reopened(page) {
    const url = page.url();
    const again = await page.context().newPage();
    await page.close({ runBeforeUnload: false });
    await again.goto(url, { waitUntil: 'load', timeout: WAIT_MS });
    return again;
}
