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
