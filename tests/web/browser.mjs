// Debian's chromium, headless, driven by puppeteer-core, and the built page
// served by the project's own server (web/serve.mjs) on a free local port.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const kServer = fileURLToPath(new URL('../../web/serve.mjs', import.meta.url));

export async function Serve(site) {
    const server = spawn(process.execPath, [kServer, site, '0'],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    const port = await new Promise((resolve, reject) => {
        let seen = '';
        server.stdout.on('data', (chunk) => {
            seen += chunk;
            const match = /port (\d+)/.exec(seen);
            if (match) resolve(Number(match[1]));
        });
        server.on('exit', (code) => reject(new Error(`web server ended (${code})`)));
    });
    // Also when the test ends on an uncaught error.
    process.on('exit', () => server.kill());
    return {url: `http://127.0.0.1:${port}/`, close: () => server.kill()};
}

export async function Launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        userDataDir: profile,
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               // A German browser unless a test says otherwise, whatever the machine's language.
               '--lang=de-DE', '--accept-lang=de-DE,de'],
        env: {...process.env, LANGUAGE: 'de'},
    });
    const close = async () => {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    };
    return {browser, close};
}

// The board's cells are numbered box by box, a box two columns by three rows;
// rows, columns and boxes count from 1.
export const RowOf = (n) => Math.floor(((n - 1) % 12) / 2) + 1;
export const ColumnOf = (n) => 2 * Math.floor((n - 1) / 12) + ((n - 1) % 2) + 1;
export const BoxOf = (n) => Math.floor((n - 1) / 6) + 1;
export const SameUnit = (a, b) => RowOf(a) === RowOf(b) || ColumnOf(a) === ColumnOf(b) || BoxOf(a) === BoxOf(b);

// A test's named steps: `Run` prints each one passed, `Failed` names the one
// that failed and makes the test fail, keeping a picture of `page` in `picture`
// when given.
export function Steps() {
    let step = '';
    async function Run(name, body) {
        if (process.env.TRACE) console.log('..', name);
        step = name;
        await body();
        console.log('ok -', name);
    }
    async function Failed(error, page = null, picture = '') {
        console.error(`FAILED - ${step}`);
        console.error(error);
        process.exitCode = 1;
        if (page && picture) await page.screenshot({path: picture}).catch(() => {});
    }
    return {Run, Failed};
}

// A new tab of `context` whose script errors fail the test.
// Hands `file` to the file picker that `open()` brings up. The picker is
// caught only once the browser has switched its interception on; a round
// trip after asking for it makes sure it has, before the picker opens.
export async function ChooseFile(page, open, file) {
    const chooser = page.waitForFileChooser();
    await page.evaluate(() => 0);
    await open();
    await (await chooser).accept([file]);
}

export async function NewPage(context) {
    const page = await context.newPage();
    page.on('pageerror', (error) => { throw new Error('page error: ' + error.message); });
    return page;
}

// Loads `url` (or reloads) and waits until the game is ready to play.
export async function GoTo(page, url) {
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForSelector('body[data-ready]');
}
export async function Reload(page) {
    await page.reload({waitUntil: 'load'});
    await page.waitForSelector('body[data-ready]');
}

// Answers the page's prompts with what `answer(dialog)` gives, dismissing
// them where it gives null, and keeps its downloads in `folder`.
export async function Answer(page, answer) {
    page.on('dialog', async (dialog) => {
        const text = answer(dialog);
        if (text == null) await dialog.dismiss(); else await dialog.accept(text);
    });
}
export async function DownloadTo(page, folder) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
}

// In the page: a rune that no cell of the marker's row, column or box holds,
// placed by a click on the palette; true when the marker's cell holds it then. Evaluated in
// the page, so it names nothing from here.
export function PlaceFittingRune() {
    const {board, currentCell} = window.quarvelo.model();
    const row = (n) => Math.floor(((n - 1) % 12) / 2);
    const column = (n) => 2 * Math.floor((n - 1) / 12) + ((n - 1) % 2);
    const box = (n) => Math.floor((n - 1) / 6);
    const seen = new Set();
    for (let n = 1; n <= 36; ++n) {
        if (row(n) === row(currentCell) || column(n) === column(currentCell) || box(n) === box(currentCell)) seen.add(board[n]);
    }
    const rune = [1, 2, 3, 4, 5, 6].find((r) => !seen.has(r));
    if (rune === undefined) return false;
    document.querySelector(`#client .picture[data-palette="${rune - 1}"]`).click();
    return window.quarvelo.model().board[currentCell] === rune;
}
