// The page as an installed app: the browser's installability check, a
// reload with the network off that shows the board and plays, and an update
// from one build to a changed one at the same address, never mixing the two.
//   node offline_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {Launch, NewPage, PlaceFittingRune, Serve, Steps} from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: node offline_test.mjs SITE_DIR');
    process.exit(2);
}
const root = fileURLToPath(new URL('../..', import.meta.url));

// Two builds: the one given, and a changed copy, finished again by the
// build's own step. The server serves whichever the link points to.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-offline-'));
const first = path.join(work, 'first');
const second = path.join(work, 'second');
fs.cpSync(site, first, {recursive: true});
fs.cpSync(site, second, {recursive: true});
// The second build differs in the page and in one of the files it names.
const secondPage = path.join(second, 'index.html');
fs.writeFileSync(secondPage, fs.readFileSync(secondPage, 'utf8').replace('</head>', '<style>body { --build: "second"; }</style>\n</head>'));
fs.appendFileSync(path.join(second, 'page.js'), '\n// second build\n');
const finished = spawnSync('python3', [path.join(root, 'web/finish_site.py'), second, path.join(root, 'assets/neutral.svg'),
                                       path.join(root, 'web/service_worker.js')], {encoding: 'utf8'});
assert.equal(finished.status, 0, finished.stderr);
const served = path.join(work, 'served');
function Point(build) {
    fs.symlinkSync(build, served + '.new');
    fs.renameSync(served + '.new', served);
}
Point(first);

const server = await Serve(served);
const {browser, close} = await Launch();
let page;
const {Run, Failed} = Steps();
const Build = () => page.evaluate(() => getComputedStyle(document.body).getPropertyValue('--build').trim());
async function Ready() {
    await page.waitForSelector('body[data-ready]');
}
const Board = () => page.evaluate(() => window.quarvelo.model().board.join());
// The game in progress is offered again after each reload; taken up here.
async function Continue() {
    await page.waitForSelector('#MessageBox:not([hidden])');
    assert.equal(await page.$eval('#MessageBox .text', (e) => e.textContent), 'Ihr letztes Spiel fortsetzen?');
    await page.click('#MessageBox .push.default');
}
async function Play() {
    await page.click('#Button1');
    await page.click('#Form4 input[value="2"]');
    await page.click('#Form4Button1');
    const placed = await page.evaluate(PlaceFittingRune);
    assert.ok(placed, 'a rune placed');
}

try {
    // The browser's own profile (fresh for each run): a private window cannot install.
    page = await NewPage(browser);
    const session = await page.createCDPSession();
    await page.goto(server.url, {waitUntil: 'load'});
    await Ready();
    // The first visit installs the worker, which takes the page at once.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});

    await Run('installable, with the manifest the page names', async () => {
        const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel=manifest]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.lang, 'de');
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`), ['192x192 any', '512x512 any', '512x512 maskable']);
        // Each icon is a PNG of the size it claims.
        for (const icon of manifest.icons) {
            const bytes = fs.readFileSync(path.join(site, icon.src.replace(/\?.*$/, '')));
            assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)].join('x'), icon.sizes);
        }
    });

    await Run('with the network off, a reload shows the board and plays', async () => {
        await session.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
        const failed = [];
        page.on('requestfailed', (request) => failed.push(request.url()));
        await page.reload({waitUntil: 'load'});
        await Ready();
        assert.deepEqual(failed, []);
        assert.equal(await page.$$eval('#client .picture.tile:not([hidden])', (all) => all.length), 36);
        await Play();
        await session.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    });

    await Run('a new build waits whole, is announced, and replaces the old one whole', async () => {
        assert.equal(await Build(), '');
        const board = await Board();
        Point(second);
        await page.reload({waitUntil: 'load'});
        await Ready();
        await Continue();
        // Announced once the new build is kept complete beside the old one.
        await page.waitForSelector('#UpdateNotice:not([hidden])', {timeout: 20000});
        // The page still runs the first build entirely, though the server sends only the second.
        assert.equal(await Build(), '');
        const kept = await page.evaluate(async () => {
            const script = [...document.scripts].find((s) => /page\.js/.test(s.src)).src;
            return (await fetch('./')).text() + (await fetch(script)).text();
        });
        assert.ok(!kept.includes('second'), 'the page and its script from the old build');
        // Taken over: the page reloads into the second build.
        await page.evaluate(() => { window.beforeUpdate = true; });
        const button = await (await page.$('#UpdateNow')).boundingBox();
        await page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
        await page.waitForFunction(() => window.beforeUpdate === undefined && document.body.dataset.ready !== undefined);
        assert.equal(await Build(), '"second"');
        // The game goes on in the new build.
        await Continue();
        assert.equal(await Board(), board);
        assert.equal(await page.$eval('#UpdateNotice', (e) => e.hidden), true);
        const caches = await page.evaluate(() => caches.keys());
        assert.equal(caches.length, 1, 'the old build is gone');
        await Play();
    });
} catch (error) {
    Failed(error);
} finally {
    await close();
    server.close();
    fs.rmSync(work, {recursive: true, force: true});
}
