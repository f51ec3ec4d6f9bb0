// The page as a screen reader meets it, read from chromium's accessibility
// tree: cells as buttons named with what lies on them, the focus on the
// current cell after each key, the Start menu and the windows taking and
// giving back the focus, and the live region after a placement, a conflict,
// an undo and a win.
//   node a11y_test.mjs SITE_DIR DESKTOP_SAVES_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {BoxOf, ChooseFile, ColumnOf, GoTo, Launch, NewPage, RowOf, SameUnit, Serve, Steps} from './browser.mjs';

const [site, desktopSaves] = process.argv.slice(2);
if (!site || !desktopSaves) {
    console.error('usage: node a11y_test.mjs SITE_DIR DESKTOP_SAVES_DIR');
    process.exit(2);
}
const uploads = fs.mkdtempSync(path.join(os.tmpdir(), 'quarvelo-uploads-'));

const Seen = (board, cell) => new Set(Array.from({length: 36}, (_, i) => i + 1)
    .filter((n) => n !== cell && SameUnit(n, cell) && board[n] >= 1 && board[n] <= 6).map((n) => board[n]));

const server = await Serve(site);
const {browser, close} = await Launch();
const {Run, Failed} = Steps();
let page;
let session;

// ---- the accessibility tree ---------------------------------------------------
async function Tree() {
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const all = nodes.filter((n) => !n.ignored).map((n) => ({
        role: n.role && n.role.value,
        name: n.name ? n.name.value : '',
        focused: (n.properties || []).some((p) => p.name === 'focused' && p.value.value),
        expanded: ((n.properties || []).find((p) => p.name === 'expanded') || {value: {}}).value.value,
        node: n,
    }));
    // The text inside a node, as a screen reader reads a live region.
    const TextIn = (node) => (node.role && node.role.value === 'StaticText' ? node.name.value : '') +
        (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(TextIn).join('');
    return {all, TextIn};
}
async function Focused() {
    const {all} = await Tree();
    const focused = all.filter((n) => n.focused && n.role !== 'RootWebArea');
    assert.equal(focused.length, 1, 'one focused node');
    return focused[0];
}
// Waits until the live region reads `expected` (a string or a pattern).
async function Announced(expected) {
    let text = '';
    for (let i = 0; i < 50; ++i) {
        const {all, TextIn} = await Tree();
        const status = all.filter((n) => n.role === 'status');
        assert.equal(status.length, 1, 'one live region');
        assert.equal(status[0].node.properties.find((p) => p.name === 'live').value.value, 'polite');
        text = TextIn(status[0].node).replace(/\u00a0$/, '');
        if (typeof expected === 'string' ? text === expected : expected.test(text)) {
            console.log(`# live region: ${text}`);
            return text;
        }
        await new Promise((r) => setTimeout(r, 20));
    }
    assert.fail(`live region reads ${JSON.stringify(text)}, expected ${expected}`);
}
const Model = () => page.evaluate(() => window.quarvelo.model());
const CellName = (n) => `Feld ${BoxOf(n)}, Reihe ${RowOf(n)}, Spalte ${ColumnOf(n)}: `;
async function FocusIsOnCurrentCell() {
    const focused = await Focused();
    const model = await Model();
    assert.equal(focused.role, 'button');
    // A cell of a highlighted unit says so after what lies on it.
    assert.match(focused.name, new RegExp(`^${CellName(model.currentCell)}Aktuelle Position(, hervorgehoben)?$`));
    return model.currentCell;
}
async function Key(key) {
    await page.keyboard.press(key);
}

try {
    page = await NewPage(browser);
    await page.setViewport({width: 1000, height: 580});
    await GoTo(page, server.url + '?lang=de');
    session = await page.createCDPSession();

    await Run('every cell is one button, named once with what lies on it', async () => {
        const {all} = await Tree();
        const cells = all.filter((n) => n.role === 'button' && n.name.startsWith('Feld '));
        assert.deepEqual(cells.map((n) => n.name), Array.from({length: 36}, (_, i) => CellName(i + 1) + 'leer'));
        // The pieces are in the cells' names, not read a second time.
        assert.deepEqual(all.filter((n) => !['StaticText', 'InlineTextBox'].includes(n.role) &&
                                           /^(Rune \d|Aktuelle Position)$/.test(n.name)), []);
        assert.deepEqual(all.filter((n) => n.role === 'button' && / \(Taste \d\)$/.test(n.name)).map((n) => n.name),
                         ['Rune 1 (Taste 1)', 'Rune 2 (Taste 2)', 'Rune 3 (Taste 3)', 'Rune 4 (Taste 4)',
                          'Rune 5 (Taste 5)', 'Rune 6 (Taste 6)', 'Neutrales Element (Taste 7)']);
    });

    await Run('the Start menu opens, moves and closes by keyboard', async () => {
        await page.focus('#STart1 [data-menu]');
        await Key('Enter');
        let focused = await Focused();
        assert.deepEqual([focused.role, focused.name], ['menuitem', 'Neues Spiel']);
        const {all} = await Tree();
        assert.equal(all.find((n) => n.role === 'menuitem' && n.name === 'Start').expanded, true);
        assert.ok(all.some((n) => n.role === 'menu' && n.name === 'Start'));
        await Key('ArrowDown');
        focused = await Focused();
        assert.equal(focused.name, 'Spiel speichern');
        await Key('Escape');
        focused = await Focused();
        assert.deepEqual([focused.role, focused.name, focused.expanded], ['menuitem', 'Start', false]);
    });

    await Run('the new-game dialog takes the focus and gives it to the current cell', async () => {
        await Key('ArrowDown');  // opens the menu on "Neues Spiel"
        await Key('Enter');
        const focused = await Focused();
        assert.deepEqual([focused.role, focused.name], ['radio', 'Klassisch | Keine Vorgabe']);
        const {all} = await Tree();
        assert.ok(all.some((n) => n.role === 'dialog' && n.name === 'Neues Spiel'));
        await Key('Enter');
        await page.waitForSelector('#Form4', {hidden: true});
        await Announced('Neues Spiel, Klassisch');
        await FocusIsOnCurrentCell();
    });

    let placed = 0;
    let rune = 0;
    await Run('the focus follows the current cell; a placement is announced', async () => {
        const before = await FocusIsOnCurrentCell();
        // An arrow towards the edge has no free cell to move to; another has.
        let cell = before;
        for (const arrow of ['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp']) {
            await Key(arrow);
            cell = await FocusIsOnCurrentCell();
            if (cell !== before) break;
        }
        assert.notEqual(cell, before);
        const model = await Model();
        rune = [1, 2, 3, 4, 5, 6].find((r) => !Seen(model.board, cell).has(r));
        await Key(String(rune));
        await Announced(`Rune ${rune} gesetzt.`);
        assert.notEqual(await FocusIsOnCurrentCell(), cell);
        console.log(`# focus: ${(await Focused()).name}`);
        const {all} = await Tree();
        assert.ok(all.some((n) => n.role === 'button' && n.name === CellName(cell) + `Rune ${rune}, markiert`));
        placed = cell;
    });

    await Run('an undo is announced with the steps left', async () => {
        await Key('Backspace');
        await Announced('Schritt zurück, noch 2');
        assert.equal(await FocusIsOnCurrentCell(), placed);
    });

    await Run('a conflict is announced with the places of the same rune', async () => {
        const model = await Model();
        // A free cell beside a clue that is not the mysterious element.
        const target = Array.from({length: 36}, (_, i) => i + 1).find((n) => model.board[n] === 0 &&
            Array.from({length: 36}, (_, i) => i + 1).some((m) => m !== model.mysteryCell && SameUnit(m, n) &&
                                                                 model.board[m] >= 1 && model.board[m] <= 6));
        await page.click(`#client [data-cell="${target}"]`);
        assert.equal(await FocusIsOnCurrentCell(), target);
        const clue = Array.from({length: 36}, (_, i) => i + 1).find((m) => m !== model.mysteryCell &&
            SameUnit(m, target) && model.board[m] >= 1 && model.board[m] <= 6);
        await Key(String(model.board[clue]));
        const text = await Announced(/ungültig/);
        assert.match(text, new RegExp(`^Rune ${model.board[clue]} ungültig: Neutrales Element\\. Gleiche Rune in ` +
                                      'Reihe \\d, Spalte \\d(; Reihe \\d, Spalte \\d)*\\.$'));
        assert.ok(text.includes(`Reihe ${RowOf(clue)}, Spalte ${ColumnOf(clue)}`), text);
    });

    await Run('a message box takes the focus and gives it back', async () => {
        const before = await FocusIsOnCurrentCell();
        const file = path.join(uploads, 'kurz.ini');
        fs.writeFileSync(file, Buffer.alloc(10));
        await ChooseFile(page, async () => {
            await page.keyboard.down('Control');
            await Key('o');
            await page.keyboard.up('Control');
        }, file);
        await page.waitForSelector('#MessageBox:not([hidden])');
        const {all} = await Tree();
        const box = all.find((n) => n.role === 'alertdialog');
        assert.equal(box.name, 'Fehler');
        assert.equal(box.node.description.value,
                     'Der Spielstand konnte nicht geladen werden. Die Datei ist kein vollständiger Spielstand.');
        const focused = await Focused();
        assert.deepEqual([focused.role, focused.name], ['button', 'OK']);
        // Tab goes round the box's own buttons.
        await Key('Tab');
        assert.equal((await Focused()).name, 'Schließen');
        await Key('Tab');
        assert.equal((await Focused()).name, 'OK');
        await Key('Enter');
        await page.waitForSelector('#MessageBox', {hidden: true});
        assert.equal(await FocusIsOnCurrentCell(), before);
    });

    await Run('a win is announced with its result, the entry with its place', async () => {
        const file = path.join(uploads, 'fast-voll.ini');
        fs.copyFileSync(path.join(desktopSaves, 'klassisch-fast-voll.ini'), file);
        await ChooseFile(page, async () => {
            await page.keyboard.down('Control');
            await Key('o');
            await page.keyboard.up('Control');
        }, file);
        await Announced('Spiel geladen');
        const cell = await FocusIsOnCurrentCell();
        const model = await Model();
        const last = [1, 2, 3, 4, 5, 6].find((r) => !Seen(model.board, cell).has(r));
        await Key(String(last));
        await Announced(new RegExp(`^Rune ${last} gesetzt\\. Du löst das Quarvelo in \\d+ Minuten? und \\d+ Sekunden\\.$`));
        let focused = await Focused();
        assert.deepEqual([focused.role, focused.name], ['textbox', 'Name']);
        await page.keyboard.type('Leserin');
        await Key('Enter');
        await Announced('Eingetragen auf Platz 1');
        // The list as a screen reader reads it: a free place is told as free, not as a time of nothing.
        const {all, TextIn} = await Tree();
        const list = all.find((n) => n.role === 'dialog' && n.name === 'Bestenliste');
        const read = TextIn(list.node);
        assert.match(read, /1\. \d\d:\d\d \| Leserin/);
        assert.match(read, /2\. frei/);
        assert.doesNotMatch(read, /2\. \d\d:\d\d/);
        await Key('Escape');
        await page.waitForSelector('#Form3', {hidden: true});
        focused = await Focused();
        assert.equal(focused.role, 'button');
        assert.match(focused.name, /^Feld \d, Reihe \d, Spalte \d: /);
    });
} catch (error) {
    Failed(error);
} finally {
    await close();
    server.close();
    fs.rmSync(uploads, {recursive: true, force: true});
}
