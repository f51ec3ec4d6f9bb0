// The page's storage and files with more than one tab: names entered in two
// tabs both kept, a kept game another tab leaves alone and takes up with its
// undo steps, one message per failure, download names, files that are no
// saved game, "Ende" in a tab, a kept game that cannot be read.
//   node storage_test.mjs SITE_DIR DESKTOP_SAVES_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {Answer, ChooseFile, DownloadTo, GoTo, Launch, NewPage, Reload, SameUnit, Serve, Steps} from './browser.mjs';

const [site, desktopSaves] = process.argv.slice(2);
if (!site || !desktopSaves) {
    console.error('usage: node storage_test.mjs SITE_DIR DESKTOP_SAVES_DIR');
    process.exit(2);
}
const files = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-files-'));

const FittingRune = (board, cell) => [1, 2, 3, 4, 5, 6].find((r) => !Array.from({length: 36}, (_, i) => i + 1)
    .some((n) => n !== cell && SameUnit(n, cell) && board[n] === r));
const Pause = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await Serve(site);
const {browser, close} = await Launch();
const {Run, Failed} = Steps();

// A tab of `context` (the browser's own by default), German, answering
// prompts from its `prompts`, downloading into `files`.
async function Open(context = browser) {
    const page = await NewPage(context);
    page.prompts = [];
    await Answer(page, () => page.prompts.shift());
    await DownloadTo(page, files);
    await GoTo(page, server.url + '?lang=de');
    return page;
}
const Model = (page) => page.evaluate(() => window.quarvelo.model());
const Text = (page, selector) => page.$eval(selector, (e) => e.textContent);

async function MessageBox(page) {
    await page.waitForSelector('#MessageBox:not([hidden])');
    return [await Text(page, '#MessageBox .caption'), await Text(page, '#MessageBox .text')];
}
// Answers the box, and then there must be no other.
async function AnswerMessage(page, caption = 'OK') {
    const buttons = await page.$$('#MessageBox .buttons button');
    for (const b of buttons) if ((await b.evaluate((e) => e.textContent)) === caption) { await b.click(); break; }
    await Pause(200);
    assert.equal(await page.$('#MessageBox:not([hidden])'), null, 'one message only');
}
async function Menu(page, item) {
    await page.bringToFront();  // a tab in the background gets no file chooser
    await page.click('#STart1 [data-menu]');
    await page.click('#' + item);
}
async function LoadFile(page, bytes) {
    const file = path.join(files, 'upload.ini');
    fs.writeFileSync(file, bytes);
    await ChooseFile(page, () => Menu(page, 'Spielladen1'), file);
}
// Wins the nearly full desktop game and enters `name`.
async function Win(page, name) {
    await LoadFile(page, fs.readFileSync(path.join(desktopSaves, 'klassisch-fast-voll.ini')));
    await page.waitForFunction(() => window.quarvelo.model().board.slice(1).every((v) => v !== 0), {polling: 50});
    const model = await Model(page);
    const cell = model.board.indexOf(8);
    await page.keyboard.press(String(FittingRune(model.board, cell)));
    await page.waitForSelector('#Form3:not([hidden]) #Edit1:not([hidden])');
    await page.type('#Edit1', name);
    await page.click('#Form3Button1');
}
const Names = (page) => page.$$eval('#Form3 .scoreline', (all) => all.map((e) => e.textContent.replace(/^.*\| /, ''))
                                                                 .filter((n) => n.trim() !== ''));
const Stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

try {
    const first = await Open();
    const second = await Open();

    await Run('names entered in two tabs are both kept, and each tab shows the other\'s', async () => {
        await Win(first, 'Anna');
        await first.click('#Form3 .close');
        // The second tab learns of the name without a reload.
        await second.bringToFront();
        await second.click('#Bestenliste1');
        await second.waitForSelector('#Form3:not([hidden])');
        assert.deepEqual(await Names(second), ['Anna']);
        await second.click('#Form3 .close');
        await Win(second, 'Bert');
        assert.deepEqual((await Names(second)).sort(), ['Anna', 'Bert']);
        await second.click('#Form3 .close');
        await first.bringToFront();
        await Reload(first);
        await first.click('#Bestenliste1');
        assert.deepEqual((await Names(first)).sort(), ['Anna', 'Bert']);
        await first.click('#Form3 .close');
    });

    let placed = 0;
    let kept = null;
    await Run('"Ende" in a tab keeps the game and says the tab can be closed', async () => {
        await first.click('#Button1');
        await first.waitForSelector('#Form4:not([hidden])');
        await first.click('#Form4Button1');
        await first.keyboard.press('ArrowRight');
        const model = await Model(first);
        placed = model.currentCell;
        await first.keyboard.press(String(FittingRune(model.board, placed)));
        kept = await Model(first);
        await Menu(first, 'Ende1');
        assert.deepEqual(await MessageBox(first),
                         ['Hinweis', 'Ihr Spiel ist aufbewahrt. Sie können den Tab jetzt schließen.']);
        await AnswerMessage(first);
        assert.notEqual(await Stored(first, 'quarvelo.laufendes-Spiel'), null);
    });

    await Run('a tab without a game leaves the game another tab kept', async () => {
        const before = await Stored(second, 'quarvelo.laufendes-Spiel');
        await Menu(second, 'Ende1');
        assert.deepEqual(await MessageBox(second), ['Hinweis', 'Sie können den Tab jetzt schließen.']);
        await AnswerMessage(second);
        assert.equal(await Stored(second, 'quarvelo.laufendes-Spiel'), before);
    });

    await Run('the game taken up in another tab keeps its undo steps and its last placement', async () => {
        await second.bringToFront();
        await Reload(second);
        assert.deepEqual(await MessageBox(second), ['Hinweis', 'Ihr letztes Spiel fortsetzen?']);
        await AnswerMessage(second, 'Ja');
        let model = await Model(second);
        assert.deepEqual(model.board, kept.board);
        assert.equal(model.mysteryCell, kept.mysteryCell);
        assert.equal(await Text(second, '#Label11'), '"Schritt zurück" verbleibend: 3');
        assert.equal(await Text(second, '#Button3'), '<<<<<');
        await second.keyboard.press('Backspace');
        model = await Model(second);
        assert.equal(model.board[placed], 8, 'undo takes back the last placement');
        assert.equal(model.currentCell, placed);
        assert.equal(await Text(second, '#Label11'), '"Schritt zurück" verbleibend: 2');
    });

    await Run('a name the page cannot use gets a message, every download ends in ".ini"', async () => {
        for (const name of ['x'.repeat(300), '.', '..', 'a/b', ' .versteckt']) {
            second.prompts.push(name);
            await Menu(second, 'Spielspeichern1');
            assert.deepEqual(await MessageBox(second), ['Fehler', 'Unter diesem Namen kann die Seite nicht speichern.\n' +
                'Ein Dateiname hat höchstens 200 Zeichen, keine Zeichen wie / : * ? " < > | und keinen Punkt am Anfang oder Ende.']);
            await AnswerMessage(second);
        }
        for (const [name, file] of [['Mein Spiel', 'Mein Spiel.ini'], ['Spiel.ini', 'Spiel.ini.ini']]) {
            second.prompts.push(name);
            await Menu(second, 'Spielspeichern1');
            assert.deepEqual(await MessageBox(second), ['Spielstand angelegt', 'Spiel erfolgreich gesichert.']);
            await AnswerMessage(second);
            const target = path.join(files, file);
            for (let i = 0; i < 100 && !fs.existsSync(target); ++i) await Pause(50);
            assert.equal(fs.statSync(target).size, 576, file);
        }
        assert.deepEqual(fs.readdirSync(files).filter((f) => !/^(upload|Mein Spiel|Spiel\.ini)\.ini$/.test(f)), []);
    });

    await Run('a file that is plainly no saved game is refused as such', async () => {
        const png = Buffer.concat([Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex'), Buffer.alloc(600, 0xa7)]);
        await LoadFile(second, png);
        assert.deepEqual(await MessageBox(second), ['Fehler', 'Der Spielstand konnte nicht geladen werden.\n' +
                                                              'Die Datei ist kein Spielstand von Quarvelo.']);
        await AnswerMessage(second);
    });
    await first.close();
    await second.close();

    await Run('storage that cannot be written: one message for one press of "eintragen"', async () => {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(() => {
            Storage.prototype.setItem = () => { throw new DOMException('voll', 'QuotaExceededError'); };
        });
        await GoTo(page, server.url + '?lang=de');
        const refused = ['Fehler beim Lesen / Öffnen der Bestenliste',
                         'Bitte Überprüfen sie ob das Programm\ndie erforderlichen Berechtigungen besitzt.'];
        assert.deepEqual(await MessageBox(page), refused);
        await AnswerMessage(page);
        await Win(page, 'Clara');
        assert.deepEqual(await MessageBox(page), refused);
        await AnswerMessage(page);
        await context.close();
    });

    await Run('a kept game that cannot be read is reported once', async () => {
        const context = await browser.createBrowserContext();
        const page = await Open(context);
        await page.evaluate(() => localStorage.setItem('quarvelo.laufendes-Spiel', '%%% kein base64 %%%'));
        await Reload(page);
        assert.deepEqual(await MessageBox(page), ['Fehler', 'Der Spielstand konnte nicht geladen werden.\n' +
                                                            'Die Datei ist kein vollständiger Spielstand.']);
        await AnswerMessage(page);
        await Reload(page);
        await Pause(200);
        assert.equal(await page.$('#MessageBox:not([hidden])'), null);
        await context.close();
    });
} catch (error) {
    Failed(error);
} finally {
    await close();
    server.close();
    fs.rmSync(files, {recursive: true, force: true});
}
