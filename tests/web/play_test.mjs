// Plays the browser version in a real chromium: new games of every
// difficulty, placing, a conflict, undo, the clock, saving and loading
// (checked against the saved-game bytes), a win with the name entry, the list
// and the running game surviving a reload, a list that cannot be stored.
//   node play_test.mjs SITE_DIR DESKTOP_SAVES_DIR [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
    Answer, BoxOf, ChooseFile, ColumnOf, DownloadTo, GoTo, Launch, NewPage, Reload, RowOf, SameUnit, Serve, Steps,
} from './browser.mjs';

const [site, desktopSaves, shots = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-shots-'))] =
    process.argv.slice(2);
if (!site || !desktopSaves) {
    console.error('usage: node play_test.mjs SITE_DIR DESKTOP_SAVES_DIR [SCREENSHOT_DIR]');
    process.exit(2);
}
fs.mkdirSync(shots, {recursive: true});
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-downloads-'));

// ---- the board's geometry, as the desktop lays it out ---------------------------
const CellAt = (row, column) => 12 * Math.floor((column - 1) / 2) + 2 * (row - 1) + ((column - 1) % 2) + 1;
const PieceLeft = (n) => 14 + 54 * (ColumnOf(n) - 1);
const PieceTop = (n) => 14 + 54 * (RowOf(n) - 1);
// The cell a 40 x 40 picture stands on, or 0.
function CellUnder(left, top) {
    const column = (left - 14) / 54 + 1;
    const row = (top - 14) / 54 + 1;
    if (!Number.isInteger(column) || !Number.isInteger(row) || column < 1 || column > 6 || row < 1 || row > 6) return 0;
    return CellAt(row, column);
}
const RunesSeenFrom = (board, cell) => {
    const seen = new Set();
    for (let n = 1; n <= 36; ++n) if (n !== cell && SameUnit(n, cell) && board[n] >= 1 && board[n] <= 6) seen.add(board[n]);
    return seen;
};

function Records(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const records = [];
    for (let i = 0; i < 36; ++i) records.push([0, 4, 8, 12].map((o) => view.getInt32(16 * i + o, true)));
    return records;
}

// ---- the page as a player sees it -------------------------------------------------
const server = await Serve(site);
const {browser, close} = await Launch();
let page;
const {Run, Failed} = Steps();
const prompts = [];  // answers for the save name, with the proposals seen
const proposals = [];

// `languages`: what the browser says it prefers.
async function Open(url = server.url, languages = ['de-DE', 'de']) {
    page = await NewPage(browser);
    await page.evaluateOnNewDocument((preferred) => {
        Object.defineProperty(navigator, 'languages', {get: () => preferred});
    }, languages);
    await page.setViewport({width: 1000, height: 580, hasTouch: true});
    await Answer(page, (dialog) => {
        proposals.push(dialog.defaultValue());
        return prompts.shift();
    });
    await DownloadTo(page, downloads);
    await GoTo(page, url);
}

const Model = () => page.evaluate(() => window.quarvelo.model());
const Text = (selector) => page.$eval(selector, (e) => e.textContent);
const Shown = (selector) => page.$eval(selector, (e) => e.getClientRects().length > 0);

// Every picture as the page shows it: number, left, top, shown.
const Pictures = () => page.$$eval('#client .picture', (all) => all.map((img) => ({
    n: Number(img.dataset.picture), left: parseInt(img.style.left, 10), top: parseInt(img.style.top, 10),
    shown: !img.hidden,
})));
async function ShownOn(range) {
    const pictures = (await Pictures()).filter((p) => p.shown && range(p.n));
    return pictures.map((p) => ({n: p.n, cell: CellUnder(p.left, p.top)}));
}
const IsRunePicture = (n) => n >= 48 && n <= 83;
const RuneOfPicture = (n) => Math.floor((n - 48) / 6) + 1;
const IsNeutralPicture = (n) => n >= 84 && n <= 112;
const IsOverlay = (n) => n >= 114 && n <= 149;
const IsMark = (n) => n >= 156 && n <= 163;
async function MarkerCell() {
    const [marker] = await ShownOn((n) => n === 38);
    return marker ? marker.cell : 0;
}

async function Screenshot(name) {
    await page.screenshot({path: path.join(shots, name + '.png')});
}

async function ClickPicture(n) {
    const element = await page.$(`#client .picture[data-picture="${n}"]`);
    await element.click();
}
async function TapCell(cell) {
    const box = await (await page.$(`#client .picture[data-picture="${cell}"]`)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function MessageBox() {
    await page.waitForSelector('#MessageBox:not([hidden])');
    return {caption: await Text('#MessageBox .caption'), text: await Text('#MessageBox .text'),
            buttons: await page.$$eval('#MessageBox .buttons button', (all) => all.map((b) => b.textContent))};
}
async function AnswerMessage(caption) {
    const buttons = await page.$$('#MessageBox .buttons button');
    for (const b of buttons) if ((await b.evaluate((e) => e.textContent)) === caption) { await b.click(); break; }
    await page.waitForSelector('#MessageBox', {hidden: true});
}

async function NewGame(radio) {
    await page.click('#Button1');
    await page.waitForSelector('#Form4:not([hidden])');
    await page.click(`#Form4 input[value="${radio}"]`);
    await page.click('#Form4Button1');
    await page.waitForSelector('#Form4', {hidden: true});
}

async function Download(name) {
    const file = path.join(downloads, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    assert.ok(fs.existsSync(file), `download ${name}`);
    const bytes = fs.readFileSync(file);
    fs.rmSync(file);
    return bytes;
}

async function Load(bytes) {
    const file = path.join(downloads, 'upload.ini');
    fs.writeFileSync(file, bytes);
    await ChooseFile(page, async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('o');
        await page.keyboard.up('Control');
    }, file);
}

// The desktop's nearly finished game loaded and its last rune placed: the
// list of best times opens for the name.
async function WinNearlyFinished() {
    await Load(fs.readFileSync(path.join(desktopSaves, 'klassisch-fast-voll.ini')));
    await page.waitForFunction(() => window.quarvelo.model().board.filter((v) => v === 8).length === 1 &&
                                      window.quarvelo.model().board.slice(1).every((v) => v !== 0));
    const model = await Model();
    const cell = model.board.indexOf(8);
    const rune = [1, 2, 3, 4, 5, 6].find((r) => !RunesSeenFrom(model.board, cell).has(r));
    await ClickPicture([37, 39, 40, 41, 42, 43][rune - 1]);
    await page.waitForSelector('#Form3:not([hidden])');
}

try {
    await Open();

    await Run('the main window at start', async () => {
        assert.equal(await page.title(), 'Quarvelo');
        assert.equal(await Text('#Label1'), '00:00');
        assert.equal(await Text('#Button1'), 'Das Quarvelo starten');
        assert.deepEqual(await page.$$eval('#menubar > *', (all) => all.map((e) => e.firstElementChild ? e.firstElementChild.textContent : e.textContent)),
                         ['Start', 'Bestenliste', 'Regeln', 'Info']);
        const shown = await ShownOn(() => true);
        // Tiles, palette and legend only.
        assert.deepEqual(shown.map((p) => p.n).sort((a, b) => a - b),
                         [...Array.from({length: 47}, (_, i) => i + 1).filter((n) => n !== 38), 164]);
        // Each picture shows a view the sprite defines; a missing one draws nothing.
        const missing = await page.evaluate(async () => {
            const sprite = new DOMParser().parseFromString(await (await fetch('artwork.svg')).text(), 'image/svg+xml');
            const views = new Set([...sprite.querySelectorAll('view')].map((v) => v.id));
            return [...document.querySelectorAll('#client .picture')].map((p) => getComputedStyle(p).backgroundImage)
                .filter((image) => !(/artwork\.svg(\?v=[0-9a-f]+)?#([\w-]+)"\)$/.test(image) && views.has(/#([\w-]+)"\)$/.exec(image)[1])));
        });
        assert.deepEqual(missing, [], 'every picture has its artwork');
        await Screenshot('1-start');
    });

    const labels = {1: '"Schritt zurück" verbleibend: 5', 2: '"Schritt zurück" verbleibend: 3', 3: '"Schritt zurück" verbleibend: 1'};
    for (const radio of [3, 2, 1]) {
        await Run(`a new game, difficulty ${radio}`, async () => {
            await NewGame(radio);
            assert.match(await Text('#Label1'), /^00:0\d$/, 'the clock starts afresh');
            const model = await Model();
            const runes = await ShownOn(IsRunePicture);
            assert.equal(runes.length, 6, 'six clues');
            assert.deepEqual(runes.map((p) => RuneOfPicture(p.n)).sort(), [1, 2, 3, 4, 5, 6]);
            for (const p of runes) assert.equal(model.board[p.cell], RuneOfPicture(p.n), `clue on cell ${p.cell}`);
            const [mystery] = await ShownOn((n) => n === 113);
            assert.ok(mystery.cell >= 1 && model.board[mystery.cell] >= 1 && model.board[mystery.cell] <= 6);
            assert.equal(model.board[await MarkerCell()], 8, 'the marker on the current position');
            assert.equal(await Text('#Label11'), labels[radio]);
            if (radio === 2) await Screenshot('2-new-game');
        });
    }

    let standing = 0;
    await Run('a rune that stands, by keyboard', async () => {
        const model = await Model();
        const cell = await MarkerCell();
        const seen = RunesSeenFrom(model.board, cell);
        const rune = [1, 2, 3, 4, 5, 6].find((r) => !seen.has(r));
        assert.ok(rune, 'a rune fits the current position');
        await page.keyboard.press(String(rune));
        const onCell = (await ShownOn(() => true)).filter((p) => p.cell === cell).map((p) => p.n);
        assert.ok(onCell.some((n) => IsRunePicture(n) && RuneOfPicture(n) === rune), 'the rune on its cell');
        assert.ok(onCell.some(IsMark), 'the mark of the latest placement');
        assert.equal(await Text('#Button3'), '<<<<<');
        assert.notEqual(await MarkerCell(), cell, 'the next position elsewhere');
        standing = cell;
    });

    await Run('undo gives the cell back and counts down', async () => {
        await page.click('#Button3');
        const model = await Model();
        assert.equal(model.board[standing], 8);
        assert.equal(await MarkerCell(), standing);
        assert.equal((await ShownOn(IsRunePicture)).length, 6);
        assert.equal(await Text('#Label11'), '"Schritt zurück" verbleibend: 4');
        assert.equal(await Text('#Button3'), '| | | | |');
    });

    await Run('moving by mouse and by touch, then a conflict', async () => {
        let model = await Model();
        // A free cell that already sees a rune, reached by a tap on its tile.
        const target = Array.from({length: 36}, (_, i) => i + 1)
            .find((n) => model.board[n] === 0 && RunesSeenFrom(model.board, n).size > 0);
        await TapCell(target);
        assert.equal(await MarkerCell(), target);
        model = await Model();
        const rune = [...RunesSeenFrom(model.board, target)][0];
        await ClickPicture([37, 39, 40, 41, 42, 43][rune - 1]);
        model = await Model();
        assert.equal(model.board[target], 7, 'the rune became a neutral element');
        const onTarget = (await ShownOn(() => true)).filter((p) => p.cell === target).map((p) => p.n);
        assert.ok(onTarget.some(IsNeutralPicture), 'a neutral picture on the cell');
        const overlays = (await Pictures()).filter((p) => p.shown && IsOverlay(p.n));
        assert.ok(overlays.length >= 6, 'a highlighted unit');
        assert.ok((await ShownOn(IsMark)).length >= 2, 'red marks on the conflict');
        await Screenshot('3-conflict');
        // A click on a free tile moves the position by mouse.
        const free = Array.from({length: 36}, (_, i) => i + 1).find((n) => model.board[n] === 0);
        await ClickPicture(free);
        assert.equal(await MarkerCell(), free);
    });

    await Run('the clock ticks once a second', async () => {
        const seconds = (t) => Number(t.slice(0, 2)) * 60 + Number(t.slice(3));
        const started = Date.now();
        const before = seconds(await Text('#Label1'));
        await new Promise((r) => setTimeout(r, 2300));
        const after = seconds(await Text('#Label1'));
        const elapsed = (Date.now() - started) / 1000;
        assert.ok(after - before >= 2 && Math.abs(after - before - elapsed) <= 1.1, `${before} s, then ${after} s after ${elapsed} s`);
    });

    await Run('saving downloads the saved-game bytes', async () => {
        prompts.push('Browserspiel');
        await page.keyboard.down('Control');
        await page.keyboard.press('s');
        await page.keyboard.up('Control');
        const box = await MessageBox();
        assert.deepEqual([box.caption, box.text], ['Spielstand angelegt', 'Spiel erfolgreich gesichert.']);
        await AnswerMessage('OK');
        const bytes = await Download('Browserspiel.ini');
        assert.equal(bytes.length, 576);
        const model = await Model();
        const records = Records(bytes);
        records.forEach(([value, seconds, minutes, mystery], i) => {
            assert.equal(value, model.board[i + 1], `cell ${i + 1}`);
            assert.deepEqual([minutes, seconds, mystery], [...model.clock, model.mysteryCell]);
        });
        assert.equal(proposals.at(-1), '', 'nothing proposed before the first save');
        // The second save proposes the last name.
        const asked = proposals.length;
        prompts.push(null);
        await page.click('#STart1 [data-menu]');
        await page.click('#Spielspeichern1');
        while (proposals.length === asked) await new Promise((r) => setTimeout(r, 20));
        assert.equal(proposals.at(-1), 'Browserspiel');
    });

    await Run('a damaged file is refused and the game kept', async () => {
        const before = (await Model()).board;
        await Load(Buffer.alloc(100, 1));
        const box = await MessageBox();
        assert.equal(box.caption, 'Fehler');
        assert.equal(box.text, 'Der Spielstand konnte nicht geladen werden.\nDie Datei ist kein vollständiger Spielstand.');
        await Screenshot('4-damaged-file');
        await AnswerMessage('OK');
        assert.deepEqual((await Model()).board, before);
    });

    await Run('a game saved by the desktop loads, and saves back to the same bytes', async () => {
        const desktop = fs.readFileSync(path.join(desktopSaves, 'klassisch-mitte.ini'));
        await Load(desktop);
        await page.waitForFunction((cells) => window.quarvelo.model().board.slice(1).join() === cells,
                                   {}, Records(desktop).map((r) => r[0]).join());
        const mystery = Records(desktop)[0][3];
        assert.deepEqual(await ShownOn((n) => n === 113), [{n: 113, cell: mystery}]);
        for (const p of await ShownOn(IsRunePicture)) assert.equal(Records(desktop)[p.cell - 1][0], RuneOfPicture(p.n));
        prompts.push('Zurueck');
        await page.click('#STart1 [data-menu]');
        await page.click('#Spielspeichern1');
        await AnswerMessage('OK');
        const saved = Records(await Download('Zurueck.ini'));
        const model = await Model();
        Records(desktop).forEach(([value, , , mysteryCell], i) => {
            assert.deepEqual(saved[i], [value, model.clock[1], model.clock[0], mysteryCell], `record ${i + 1}`);
        });
        // The clock went on from the file's time.
        const start = Records(desktop)[0][2] * 60 + Records(desktop)[0][1];
        assert.ok(model.clock[0] * 60 + model.clock[1] - start <= 3);
    });

    await Run('a nearly finished game is won and the name entered', async () => {
        await WinNearlyFinished();
        assert.match(await Text('#Label1'), /^Du löst das Quarvelo in \d+ Minuten? und \d+ Sekunden\.$/);
        assert.ok(await Shown('#Edit1'));
        await page.type('#Edit1', 'Browsergewinner');
        await Screenshot('5-name-entry');
        await page.click('#Form3Button1');
        const lines = await page.$$eval('#Form3 .scoreline', (all) => all.map((e) => e.textContent));
        assert.match(lines[0], /^ 1\. \d\d:\d\d \| Browsergewinner$/);
        assert.equal(await page.$eval('#Edit1', (e) => e.hidden), true, 'the entry leaves');
        await page.click('#Form3 .close');
    });

    await Run('the list survives a reload', async () => {
        await Reload(page);
        assert.equal(await page.$('#MessageBox:not([hidden])'), null, 'a finished game is not offered');
        await page.click('#Bestenliste1');
        await page.waitForSelector('#Form3:not([hidden])');
        const lines = await page.$$eval('#Form3 .scoreline', (all) => all.map((e) => e.textContent));
        assert.match(lines[0], /Browsergewinner$/);
        assert.equal(await page.$eval('#Edit1', (e) => e.hidden), true);
        await Screenshot('6-list');
        await page.click('#Form3 .close');
    });

    await Run('a reload in the middle of a game offers to continue it', async () => {
        await NewGame(2);
        await page.keyboard.press('ArrowRight');
        const cell = await MarkerCell();
        const board = (await Model()).board;
        const rune = [1, 2, 3, 4, 5, 6].find((r) => !RunesSeenFrom(board, cell).has(r));
        await page.keyboard.press(String(rune));
        const before = await Model();
        await Reload(page);
        const box = await MessageBox();
        assert.equal(box.text, 'Ihr letztes Spiel fortsetzen?');
        assert.deepEqual(box.buttons, ['Ja', 'Nein']);
        await Screenshot('7-continue');
        await AnswerMessage('Ja');
        const after = await Model();
        assert.deepEqual(after.board, before.board);
        assert.equal(after.mysteryCell, before.mysteryCell);
        assert.deepEqual(await ShownOn((n) => n === 113), [{n: 113, cell: before.mysteryCell}]);
        // Kept again on the next reload; declined, it is gone.
        await Reload(page);
        await MessageBox();
        await AnswerMessage('Nein');
        await Reload(page);
        assert.equal(await page.$('#MessageBox:not([hidden])'), null);
    });

    await Run('rules and info windows', async () => {
        await page.keyboard.press('F1');
        await page.waitForSelector('#Form2:not([hidden])');
        assert.match(await Text('#Form2'), /1\.1 Die 6 farbigen Runen sind so zu platzieren/);
        await Screenshot('8-rules');
        await page.click('#Form2 .close');
        await page.click('#Info1');
        await page.waitForSelector('#Form5:not([hidden])');
        assert.match(await Text('#Form5'), /Programmierer:/);
        await page.click('#Form5 .close');
    });

    await page.close();

    const Menus = () => page.$$eval('#menubar > *', (all) => all.map((e) => (e.firstElementChild || e).textContent));
    await Run('the page in English from the address and from the browser\'s languages', async () => {
        for (const [query, languages] of [['?lang=en', ['de-DE']], ['', ['fr-FR', 'en-GB', 'de']]]) {
            await Open(server.url + query, languages);
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
            assert.deepEqual(await Menus(), ['Game', 'Best Times', 'Rules', 'Info']);
            assert.equal(await Text('#NeuesSpiel1'), 'New GameF2');
            assert.equal(await Text('#Button1'), 'Start Quarvelo');
            assert.equal(await page.$eval('#Button1', (e) => e.title), 'Starts a new game');
            assert.equal(await Text('#Form4 .label'), 'Choose the difficulty level!');
            assert.equal(await page.$eval('#Form2', (e) => e.getAttribute('aria-label')), 'Rules and Hints');
            assert.equal(await page.$eval('#Form2 .close', (e) => e.getAttribute('aria-label')), 'Close');
            assert.equal(await page.$eval(`[data-picture="${await page.evaluate(() => window.quarvelo.game.palettePicture(7))}"]`,
                                          (e) => e.title), 'Neutral element (key 7)');
            await page.keyboard.press('F1');
            await page.waitForSelector('#Form2:not([hidden])');
            assert.match(await Text('#Form2'), /1\.1 Place the 6 coloured runes/);
            await Screenshot('10-english' + (query ? '-address' : '-browser'));
            await page.close();
        }
    });
    await Run('the game\'s own texts in English: a message box, the undo steps and the result', async () => {
        await Open(server.url + '?lang=en', ['de-DE']);
        await NewGame(1);
        assert.equal(await Text('#Label11'), '"Undo" remaining: 5');
        await Load(Buffer.alloc(100, 1));
        const box = await MessageBox();
        assert.equal(box.caption, 'Error');
        assert.equal(box.text, 'The saved game could not be loaded.\nThe file is not a complete saved game.');
        assert.deepEqual(box.buttons, ['OK']);
        await AnswerMessage('OK');
        await WinNearlyFinished();
        const many = '(\\d{2,}|[02-9])';
        assert.match(await Text('#Label1'), new RegExp(`^You solved the Quarvelo in (1 minute|${many} minutes) ` +
                                                       `and (1 second|${many} seconds)\\.$`));
        await page.click('#Form3 .close');
        await Screenshot('11-english-result');
        // Both plural forms, whatever the clock said.
        const seconds = (n) => page.evaluate((count) => window.quarveloTexts.render(
            {template: '%n Sekunden', args: [count], countArg: 1, german: `${count} Sekunden`}), n);
        assert.deepEqual([await seconds(1), await seconds(0), await seconds(2)], ['1 second', '0 seconds', '2 seconds']);
        // The core's German stays in the model; the page shows the catalog's.
        assert.match((await Model()).label1.caption, /^Du löst das Quarvelo/);
        await page.close();
    });
    await Run('German from ?lang=de and for a browser without a catalog, fetching no catalog', async () => {
        for (const [query, languages] of [['?lang=de', ['en-US']], ['?lang=xx', ['fr-FR', 'it']]]) {
            await Open(server.url + query, languages);
            const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
            assert.deepEqual(fetched.filter((name) => name.includes('/lang/')), []);
            assert.deepEqual(await Menus(), ['Start', 'Bestenliste', 'Regeln', 'Info']);
            assert.equal(await Text('#Button1'), 'Das Quarvelo starten');
            await page.close();
        }
    });

    // Both are reported as the desktop reports a "Score.dat" it cannot use.
    const storageCases = [
        ['a storage that cannot be written is reported', () => {
            Storage.prototype.setItem = () => { throw new DOMException('voll', 'QuotaExceededError'); };
        }],
        ['a stored list that cannot be decoded is reported', () => {
            localStorage.setItem('quarvelo.Score.dat', '%%% kein base64 %%%');
        }],
    ];
    for (const [name, prepare] of storageCases) {
        await Run(name, async () => {
            const context = await browser.createBrowserContext();
            page = await NewPage(context);
            await page.evaluateOnNewDocument(prepare);
            await page.goto(server.url, {waitUntil: 'load'});
            const box = await MessageBox();
            assert.equal(box.caption, 'Fehler beim Lesen / Öffnen der Bestenliste');
            assert.equal(box.text, 'Bitte Überprüfen sie ob das Programm\ndie erforderlichen Berechtigungen besitzt.');
            if (name.includes('written')) await Screenshot('9-storage');
            await context.close();
        });
    }
    console.log(`screenshots in ${shots}`);
} catch (error) {
    await Failed(error, page, path.join(shots, 'failure.png'));
} finally {
    await close();
    server.close();
    fs.rmSync(downloads, {recursive: true, force: true});
}
