// The page on emulated phones and tablets: every size held both ways with
// each tap target and text measured from the page, a whole game played by
// taps on an upright phone, the phone turned in mid-game with a dialog open,
// the name typed with the on-screen keyboard taking half the screen.
//   node phone_test.mjs SITE_DIR [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {GoTo, Launch, NewPage, SameUnit, Serve, Steps} from './browser.mjs';

const [site, shots = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-phone-'))] = process.argv.slice(2);
if (!site) {
    console.error('usage: node phone_test.mjs SITE_DIR [SCREENSHOT_DIR]');
    process.exit(2);
}
fs.mkdirSync(shots, {recursive: true});

const kSizes = [[360, 640], [390, 844], [412, 915], [768, 1024]];
const kFinger = 44;
const kCell = 56;
const kText = 14;

// A solution of the board: every free cell (0) or the marker's (8) gets a
// rune that no cell of its row, column or box holds.
function Solve(board) {
    const values = board.slice();
    const free = [];
    for (let n = 1; n <= 36; ++n) if (values[n] === 0 || values[n] === 8) { values[n] = 0; free.push(n); }
    const Fill = (i) => {
        if (i === free.length) return true;
        const cell = free[i];
        for (let rune = 1; rune <= 6; ++rune) {
            let fits = true;
            for (let n = 1; n <= 36 && fits; ++n) if (n !== cell && SameUnit(n, cell) && values[n] === rune) fits = false;
            if (!fits) continue;
            values[cell] = rune;
            if (Fill(i + 1)) return true;
        }
        values[cell] = 0;
        return false;
    };
    assert.ok(Fill(0), 'the puzzle has a solution');
    return free.map((cell) => [cell, values[cell]]);
}

const server = await Serve(site);
const {browser, close} = await Launch();
let page;
const {Run, Failed} = Steps();

// The browser tells the page of a new size with the next frame.
async function Phone(width, height) {
    await page.setViewport({width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2});
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}
const Model = () => page.evaluate(() => window.quarvelo.model());

async function Tap(selector) {
    const element = await page.$(selector);
    assert.ok(element, selector);
    const box = await element.boundingBox();
    assert.ok(box, `${selector} is shown`);
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    // The finger lands on the element itself, not on something over it.
    const hit = await page.evaluate((x, y, selector) => {
        const e = document.elementFromPoint(x, y);
        return e?.closest(selector) ? '' : `${e?.id || e?.dataset.picture || e?.className} over it`;
    }, x, y, selector);
    assert.equal(hit, '', `${selector} can be tapped`);
    await page.touchscreen.tap(x, y);
}

// Everything on the screen, measured: what lies outside the viewport, which
// tap targets are too small, which texts too small.
function Measure(finger, cell, text, within) {
    const faults = [];
    const width = window.innerWidth;
    const height = window.innerHeight;
    const Shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
    const Name = (e) => e.id || e.dataset.picture && `picture ${e.dataset.picture}` || e.className || e.tagName;
    const modal = document.querySelector('.window[data-modal]:not([hidden])');
    const scope = [...document.querySelectorAll(within)]
        .filter((e) => Shown(e) && !e.closest('[hidden]'));
    for (const e of scope) {
        const r = e.getBoundingClientRect();
        if (r.width === 0 || r.height === 0) continue;
        if (e.closest('.unseen')) continue;  // for screen readers only, never on the screen
        // A window may scroll its contents up and down; across, and the window itself, must fit.
        const window = e.closest('.window');
        const outside = window && window !== e
            ? (() => { const w = window.getBoundingClientRect(); return r.left < w.left - 0.5 || r.right > w.right + 0.5; })()
            : r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5;
        if (outside) {
            faults.push(`${Name(e)} outside at ${r.left.toFixed(0)},${r.top.toFixed(0)} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
        }
        // Texts at their size on the screen, scaling included.
        const own = [...e.childNodes].some((c) => c.nodeType === Node.TEXT_NODE && c.textContent.trim());
        if (own && e.offsetHeight > 0) {
            const size = parseFloat(getComputedStyle(e).fontSize) * r.height / e.offsetHeight;
            if (size < text - 0.05) faults.push(`text of ${Name(e)} "${e.textContent.trim().slice(0, 20)}" ${size.toFixed(1)} px`);
        }
        // What a finger taps (a radio button by its whole line), where no modal window covers it.
        const target = e.matches('button, input:not(.radio input), label.radio, .picture') && !(modal && !modal.contains(e));
        if (target && finger && !(e.matches('.picture') && e.dataset.region === 'legend')) {
            const least = e.matches('.tile') ? cell : finger;
            if (r.width < least - 0.05 || r.height < least - 0.05) {
                faults.push(`target ${Name(e)} ${r.width.toFixed(1)}x${r.height.toFixed(1)}`);
            }
        }
    }
    if (document.documentElement.scrollWidth > width || document.documentElement.scrollHeight > height) {
        faults.push(`page scrolls: ${document.documentElement.scrollWidth}x${document.documentElement.scrollHeight}`);
    }
    return faults;
}
const kEverything = '#stage *, .window:not([hidden]), .window:not([hidden]) *';
const kWindows = '.window:not([hidden]), .window:not([hidden]) *';
async function Check(what, finger, within = kEverything) {
    const faults = await page.evaluate(Measure, finger ? kFinger : 0, finger ? kCell : 0, kText, within);
    assert.deepEqual(faults, [], what);
}

// Each piece on the board stands inside the tile of its cell, as the game placed it.
async function PiecesOnTheirCells() {
    const misplaced = await page.evaluate(() => {
        const tiles = [...document.querySelectorAll('#client .picture')].filter((p) => Number(p.dataset.picture) <= 36);
        const wrong = [];
        for (const piece of document.querySelectorAll('#client .picture.piece:not([hidden])')) {
            if (piece.dataset.region !== 'board') continue;
            const tile = tiles.find((t) => Math.abs(parseFloat(t.style.left) + 6 - parseFloat(piece.style.left)) < 1 &&
                                           Math.abs(parseFloat(t.style.top) + 6 - parseFloat(piece.style.top)) < 1);
            const p = piece.getBoundingClientRect();
            const t = tile && tile.getBoundingClientRect();
            const [x, y] = [p.left + p.width / 2, p.top + p.height / 2];
            if (!t || Math.abs(x - (t.left + t.width / 2)) > 1 || Math.abs(y - (t.top + t.height / 2)) > 1) {
                wrong.push(piece.dataset.picture);
            }
        }
        return wrong;
    });
    assert.deepEqual(misplaced, [], 'pieces centred on their cells');
}

async function NewGame(radio) {
    await Tap('#Button1');
    await page.waitForSelector('#Form4:not([hidden])');
    await Tap(`#Form4 label.radio:has(input[value="${radio}"])`);
    await Tap('#Form4Button1');
    await page.waitForSelector('#Form4', {hidden: true});
}

async function Place(cell, rune) {
    // The marker stands over the current cell; any other is tapped to go there.
    if ((await Model()).currentCell !== cell) await Tap(`#client .picture[data-picture="${cell}"]`);
    assert.equal((await Model()).currentCell, cell);
    await Tap(`#client .picture[data-palette="${rune - 1}"]`);
}

try {
    page = await NewPage(browser);
    await Phone(390, 844);
    await GoTo(page, server.url);

    await Run('every size held both ways: all on the screen, targets and texts large enough', async () => {
        // The page is laid out for the phone's width from the start, not zoomed out to the desktop's.
        assert.deepEqual(await page.evaluate(() => [window.innerWidth, window.visualViewport.scale]), [390, 1]);
        await NewGame(2);
        for (const [narrow, long] of kSizes) {
            for (const [width, height] of [[narrow, long], [long, narrow]]) {
                await Phone(width, height);
                const at = `${width} x ${height}`;
                const arrangement = await page.evaluate(() => document.documentElement.dataset.arrangement);
                assert.equal(arrangement, width === 1024 ? 'wide' : height > width ? 'tall' : 'side', at);
                const finger = width === 390 && height === 844;
                await Check(`main window at ${at}`, finger);
                await PiecesOnTheirCells();
                if (arrangement !== 'wide') {
                    await Tap('#LegendToggle');
                    await Check(`legend at ${at}`, finger);
                    await Tap('#LegendToggle');
                }
                await Tap('#STart1 [data-menu]');
                await Check(`start menu at ${at}`, finger);
                await page.click('#STart1 [data-menu]');
                for (const [open, window] of [['#Button1', '#Form4'], ['#Hilfe1', '#Form2'], ['#Info1', '#Form5'],
                                              ['#Bestenliste1', '#Form3']]) {
                    await page.click(open);
                    await page.waitForSelector(`${window}:not([hidden])`);
                    await Check(`${window} at ${at}`, finger);
                    await page.click(`${window} .close`);
                }
            }
        }
        // A message box: the game in progress is offered again after a reload.
        await Phone(360, 640);
        await page.reload({waitUntil: 'load'});
        await page.waitForSelector('#MessageBox:not([hidden])');
        await Check('message box at 360 x 640', false);
        await Phone(390, 844);
        await Check('message box at 390 x 844', true);
        await Tap('#MessageBox .push:not(.default)');
    });

    await Run('a whole game by taps on an upright phone, turned in the middle', async () => {
        await page.close();
        const context = await browser.createBrowserContext();
        page = await NewPage(context);
        await Phone(390, 844);
        await GoTo(page, server.url);
        await NewGame(1);
        await page.screenshot({path: path.join(shots, 'phone-upright.png')});
        const moves = Solve((await Model()).board);
        const half = Math.floor(moves.length / 2);
        for (const [cell, rune] of moves.slice(0, half)) await Place(cell, rune);
        const before = await Model();
        assert.equal(before.board.filter((v) => v >= 1 && v <= 6).length, 36 - moves.length + half);

        // Turned: the same game, arranged for the lying screen at once.
        await Phone(844, 390);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.arrangement), 'side');
        assert.deepEqual((await Model()).board, before.board);
        await PiecesOnTheirCells();
        await Check('turned in mid-game', false);
        await page.screenshot({path: path.join(shots, 'phone-lying.png')});
        const [cell, rune] = moves[half];
        await Place(cell, rune);
        await Phone(390, 844);
        for (const [cell, rune] of moves.slice(half + 1)) await Place(cell, rune);

        await page.waitForSelector('#Form3:not([hidden])');
        assert.match(await page.$eval('#Label1', (e) => e.textContent), /^Du löst das Quarvelo in /);
        await Check('the end of the game with the name entry', true);
        await Tap('#Edit1');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
        // The keyboard takes the lower half of the screen: the window shrinks,
        // and the dialog moves into what is left above it.
        await Phone(390, 420);
        await Check('the name entry above the keyboard', false, kWindows);
        const hidden = await page.evaluate(() => ['Edit1', 'Form3Button1'].filter((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return r.top < 0 || r.bottom > window.innerHeight;
        }));
        assert.deepEqual(hidden, [], 'the name field and its button in sight');
        await page.screenshot({path: path.join(shots, 'phone-name-keyboard.png')});
        await page.keyboard.type('Daumen');
        // Turned while typing: the dialog, the name and the focus stay.
        await Phone(844, 390);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
        assert.equal(await page.$eval('#Edit1', (e) => e.value), 'Daumen');
        await page.waitForSelector('#Form3:not([hidden])');
        await Check('the name entry, lying', false);
        await page.screenshot({path: path.join(shots, 'phone-name-lying.png')});
        await Phone(390, 844);
        await Tap('#Form3Button1');
        const first = await page.$eval('#Form3 .scoreline', (e) => e.textContent);
        assert.match(first, /^ 1\. \d\d:\d\d \| Daumen$/);
        await context.close();
    });
    console.log(`screenshots in ${shots}`);
} catch (error) {
    await Failed(error, page, path.join(shots, 'failure.png'));
} finally {
    await close();
    server.close();
}
