// The page: creates the pictures once, forwards every click, tap, key and
// tick to the game compiled from the core, and mirrors its window model
// back onto the page. It also answers the game's questions with the
// browser's own means.
'use strict';

(() => {
    // The artwork of each kind of picture, in the core's order.
    const kArtwork = ['tile_light', 'tile_dark', 'tile_highlight', 'rune1', 'rune2', 'rune3', 'rune4', 'rune5',
                      'rune6', 'neutral', 'marker', 'mystery', 'unoccupied', 'red_mark'];
    const kTileKinds = 3;  // the first three kinds are 52 x 52, the rest 40 x 40
    const kScoreKey = 'quarvelo.Score.dat';
    const kKeptGameKey = 'quarvelo.laufendes-Spiel';
    const kKeptUndoKey = 'quarvelo.laufendes-Spiel.undo';

    const $ = (id) => document.getElementById(id);
    const T = (text) => window.quarveloTexts.tr(text);  // the page's own texts, translated
    // Every text the game makes ({id, template, args, german, ...}), shown or read, passes here:
    // the game's own German, or the chosen language's catalog.
    const RenderText = (text) => window.quarveloTexts.render(text);
    const a11y = window.quarveloA11y;
    const stage = $('stage');
    const client = $('client');
    const backdrop = $('backdrop');

    let core = null;
    let game = null;  // the core's exports (web/bindings.cpp)
    let paths = null;  // the core's in-memory files: scoreFile, picked
    let model = null;
    let clock = null;
    const pictures = [];
    const pending = [];          // windows the game asked for during a verb
    const messages = [];         // message boxes waiting their turn
    let keptGameQuestion = false;  // the offer to continue is still open
    let keptHere = null;           // what this tab put into storage as the kept game
    let scoresReadOnly = false;    // the game already reports the list as not writable

    // ---- storage: bytes as base64 ----------------------------------------------
    function ToBase64(bytes) {
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
    }
    // null when the text is no base64 (storage edited by hand).
    function FromBase64(text) {
        let raw;
        try { raw = atob(text); } catch (e) { return null; }
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
        return bytes;
    }
    function StorageGet(key) {
        try { return window.localStorage.getItem(key); } catch (e) { return null; }
    }
    function StorageSet(key, value) {
        try { window.localStorage.setItem(key, value); return true; } catch (e) { return false; }
    }
    function StorageRemove(key) {
        try { window.localStorage.removeItem(key); } catch (e) { /* nothing to keep */ }
    }
    function StorageWritable() {
        return StorageSet('quarvelo.probe', '1') && (StorageRemove('quarvelo.probe'), true);
    }

    // ---- scaling: the arrangement for the screen lives in layout.js ----------------
    const Place = (w) => QuarveloLayout.place(w);

    // ---- windows -------------------------------------------------------------------
    function Modal() { return document.querySelector('.window[data-modal]:not([hidden])'); }
    function UpdateBackdrop() { backdrop.hidden = Modal() === null; }
    function OpenWindow(w) {
        w.hidden = false;
        Place(w);
        UpdateBackdrop();
        a11y.TakeFocus(w);
    }
    function CloseWindow(w) {
        if (w.hidden) return;
        w.hidden = true;
        UpdateBackdrop();
        a11y.GiveFocusBack(w, () => document.querySelector('.window:not([hidden]) .push, .window:not([hidden]) .close') ||
                                     CurrentTile());
        if (w.id === 'MessageBox') ShowNextMessage();
    }
    for (const w of document.querySelectorAll('.window')) {
        w.querySelector('.close').addEventListener('click', () => {
            if (w.id === 'MessageBox') w.answer(false); else CloseWindow(w);
        });
    }

    // Message boxes one after the other; `buttons` are [caption, answer] pairs.
    function Message(caption, text, icon, buttons) {
        return new Promise((resolve) => {
            messages.push({caption, text, icon, buttons, resolve});
            if ($('MessageBox').hidden) ShowNextMessage();
        });
    }
    function ShowNextMessage() {
        const next = messages.shift();
        if (!next) return;
        const box = $('MessageBox');
        box.querySelector('.caption').textContent = next.caption;
        // Lines break with a line feed and a carriage return; the latter would show.
        box.querySelector('.text').textContent = next.text.replace(/\r/g, '');
        box.querySelector('.icon').className = 'icon ' + next.icon;
        const row = box.querySelector('.buttons');
        row.textContent = '';
        box.answer = (value) => {
            box.answer = () => {};
            CloseWindow(box);
            next.resolve(value);
        };
        next.buttons.forEach(([caption, value], i) => {
            const b = document.createElement('button');
            b.type = 'button';
            b.className = 'push' + (i === 0 ? ' default' : '');
            b.textContent = caption;
            b.addEventListener('click', () => box.answer(value));
            row.appendChild(b);
        });
        box.style.transform = 'none';
        OpenWindow(box);
    }

    // ---- the game's questions ---------------------------------------------------------
    const ports = {
        showMessage(caption, text, warning) {
            Message(RenderText(caption), RenderText(text), warning ? 'warning' : 'information', [[T('OK'), true]]);
        },
        // A download has a name only; the folder is the browser's.
        askSaveName(proposed) {
            Mirror();
            const answer = window.prompt(T('Speichern unter (ini files (*.ini))'), proposed.replace(/^.*\//, ''));
            if (answer == null || answer.trim() === '') return null;
            if (UsableFileName(answer.trim())) return answer.trim();
            Message(T('Fehler'), T('Unter diesem Namen kann die Seite nicht speichern.') + '\n' +
                    T('Ein Dateiname hat höchstens 200 Zeichen, keine Zeichen wie / : * ? " < > | und keinen Punkt am Anfang oder Ende.'),
                    'warning', [[T('OK'), true]]);
            return null;
        },
        showNewGameDialog() { pending.push('Form4'); },
        showHighScoreModal() { pending.push('Form3'); },
    };

    // A download name every browser keeps as it is, with ".ini" added by the game.
    function UsableFileName(name) {
        return new TextEncoder().encode(name).length <= 200 && !/[\\/:*?"<>|\x00-\x1f\x7f]/.test(name) &&
               !/^[.\s]|[.\s]$/.test(name);
    }

    // Runs a verb of the game, then shows its result and the windows it asked
    // for and says what happened. Returns the verb's outcome.
    function Forward(verb) {
        if (!game) return null;
        const outcome = verb();
        Mirror();
        if (outcome && outcome.spoken) a11y.Announce(RenderText(outcome.spoken));
        // The focus follows the current position, unless a window or the menu has it.
        const active = document.activeElement;
        if (!Modal() && !pending.length && (active === document.body || (active && active.dataset.cell)))
            CurrentTile().focus();
        while (pending.length) {
            const id = pending.shift();
            if (id === 'Form4') {
                const radio = document.querySelector(`#Form4 input[value="${model.selectedRadio}"]`) ||
                              document.querySelector('#Form4 input[value="2"]');
                radio.checked = true;
            }
            if (id === 'Form3') $('Form3').dataset.modal = '';
            OpenWindow($(id));
        }
        return outcome;
    }

    // ---- mirroring ------------------------------------------------------------------------
    function PixelsOf(points) { return Math.round(points * 96 / 72); }
    function ApplyLabel(element, label) {
        element.textContent = label.words ? RenderText(label.words) : label.caption;
        element.style.left = label.left + 'px';
        element.style.top = label.top + 'px';
        element.style.fontSize = PixelsOf(label.pointSize) + 'px';
        element.style.fontWeight = label.bold ? 'bold' : 'normal';
        element.style.fontStyle = label.italic ? 'italic' : 'normal';
        element.style.color = `rgb(${label.color.join(',')})`;
        element.hidden = !label.visible;
    }
    function Mirror() {
        model = game.state();
        for (let n = 1; n < pictures.length; ++n) {
            const picture = pictures[n];
            if (!picture) continue;
            const [left, top, visible] = model.images[n];
            picture.style.left = left + 'px';
            picture.style.top = top + 'px';
            picture.hidden = !visible;
        }
        for (let cell = 1; cell <= 36; ++cell) {
            const tile = pictures[cell];
            const name = RenderText(game.cellName(cell));
            if (tile.getAttribute('aria-label') !== name) tile.setAttribute('aria-label', name);
            tile.tabIndex = cell === model.currentCell ? 0 : -1;
        }
        ApplyLabel($('Label1'), model.label1);
        ApplyLabel($('Label11'), model.label11);
        const undo = $('Button3');
        undo.textContent = model.button3.caption;
        undo.hidden = !model.button3.visible;
        const lines = document.querySelectorAll('#Form3 .scoreline');
        model.scoreLines.forEach((line, k) => {
            lines[k].textContent = line;
            // A free place is told as free, by an unseen twin of the line;
            // any other line is read as shown.
            let told = lines[k].nextElementSibling;
            if (!told || !told.classList.contains('told')) {
                told = Object.assign(document.createElement('div'), {className: 'unseen told'});
                lines[k].after(told);
            }
            const spoken = model.scoreSpoken[k];
            told.textContent = spoken ? RenderText(spoken) : '';
            if (spoken) lines[k].setAttribute('aria-hidden', 'true');
            else lines[k].removeAttribute('aria-hidden');
        });
        for (const e of document.querySelectorAll('#Form3 .entry')) e.hidden = !model.entryVisible;
        if (model.timer && clock === null) {
            clock = window.setInterval(() => Forward(() => game.tick()), 1000);
        } else if (!model.timer && clock !== null) {
            window.clearInterval(clock);
            clock = null;
        }
        QuarveloLayout.arrange();
    }

    // ---- the main window -------------------------------------------------------------------
    // Created in the game's drawing order. Every picture takes its click, so
    // nothing beneath a piece reacts.
    function CurrentTile() { return pictures[model.currentCell] || pictures[1]; }
    function CreatePictures() {
        const actions = new Map();
        for (let cell = 1; cell <= 36; ++cell) {
            const click = () => game.clickCell(cell);
            actions.set(cell, click);
            actions.set(game.overlayOf(cell), click);
        }
        const palette = [1, 2, 3, 4, 5, 6, 7].map((piece) => game.palettePicture(piece));
        palette.forEach((n, i) => actions.set(n, i < 6 ? () => game.placeRune(i + 1) : () => game.placeNeutral()));
        const before = $('Button1');
        // The start window the build drew ahead of the game gives way to the game's own pictures.
        $('StartView').remove();
        for (const n of game.drawingOrder()) {
            const kind = game.pictureKind(n);
            const picture = document.createElement('div');
            picture.className = `picture art-${kArtwork[kind]} ${kind < kTileKinds ? 'tile' : 'piece'}`;
            picture.dataset.picture = n;
            picture.hidden = true;
            // The tiles are the cells a screen reader names; what lies on
            // them is in that name, so the pieces themselves are not read.
            if (n <= 36) {
                picture.setAttribute('role', 'button');
                picture.dataset.cell = n;
            } else {
                picture.setAttribute('aria-hidden', 'true');
            }
            const onClick = actions.get(n);
            picture.addEventListener('click', (event) => {
                event.stopPropagation();
                if (onClick) Forward(onClick);
            });
            client.insertBefore(picture, before);
            pictures[n] = picture;
        }
        // The palette names its keys where the pointer rests.
        palette.forEach((n, i) => {
            pictures[n].dataset.palette = i;
            const name = i < 6 ? 'Rune ' + (i + 1) : T('Neutrales Element');
            pictures[n].title = T('%1 (Taste %2)').replace('%1', name).replace('%2', i + 1);
            pictures[n].removeAttribute('aria-hidden');
            pictures[n].setAttribute('role', 'button');
            pictures[n].setAttribute('aria-label', pictures[n].title);
            pictures[n].tabIndex = 0;
        });
    }

    function NewGame() { Forward(() => game.requestNewGame()); }

    function SaveGame() {
        let path = '';
        Forward(() => { path = game.save(); return null; });
        if (!path) return;
        const bytes = core.FS.readFile(path);
        core.FS.unlink(path);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        link.download = path.replace(/^.*\//, '');
        document.body.appendChild(link);
        link.click();
        link.remove();
        window.setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    function LoadGame() {
        const picker = $('OpenDialog');
        picker.value = '';
        picker.click();
    }
    $('OpenDialog').addEventListener('change', async (event) => {
        const file = event.target.files[0];
        if (!file || !game) return;
        // The game reads no more than the first records; the rest stays on the device.
        const bytes = new Uint8Array(await file.slice(0, 64 * 1024).arrayBuffer());
        core.FS.writeFile(paths.picked, bytes);
        Forward(() => game.load(paths.picked));
        core.FS.unlink(paths.picked);
    });

    // ---- storage shared with the page's other tabs ---------------------------------------
    // Puts the stored list where the game reads it. A list that cannot be kept
    // is reported like a file without write access, one that cannot be
    // decoded like a file that cannot be read.
    function ReadStoredScores(writable) {
        const fs = core.FS;
        const stored = StorageGet(kScoreKey);
        const scores = stored === null ? null : FromBase64(stored);
        if (stored === null && writable) return;
        try { fs.chmod(paths.scoreFile, 0o644); } catch (e) { /* not there yet */ }
        fs.writeFile(paths.scoreFile, scores || new Uint8Array(0));
        if (stored !== null && scores === null) fs.chmod(paths.scoreFile, 0o000);
        else if (!writable) fs.chmod(paths.scoreFile, 0o444);
        scoresReadOnly = !writable || scores === null && stored !== null;
    }
    // Another tab changed the list: show it as it is now.
    window.addEventListener('storage', (event) => {
        if (!game || event.key !== kScoreKey || event.newValue === null) return;
        ReadStoredScores(true);
        Forward(() => game.readHighScores());
    });

    // The list lives in the browser's storage as the bytes of "Score.dat".
    function StoreScores() {
        let bytes;
        try { bytes = core.FS.readFile(paths.scoreFile); } catch (e) { return; }
        if (StorageSet(kScoreKey, ToBase64(bytes)) || scoresReadOnly) return;
        // Storage refused: the game reports it as a list it cannot write.
        core.FS.chmod(paths.scoreFile, 0o444);
        scoresReadOnly = true;
        Forward(() => game.readHighScores());
    }

    // Leaving the page cannot ask; the game in progress is kept for the next visit.
    // Another tab's kept game stays: only what this tab kept is replaced or removed.
    // Returns whether a game is kept.
    function KeepGame() {
        if (!game || keptGameQuestion) return false;
        const path = game.keepGame();
        if (!path) {
            if (keptHere !== null && StorageGet(kKeptGameKey) === keptHere) {
                StorageRemove(kKeptGameKey);
                StorageRemove(kKeptUndoKey);
            }
            keptHere = null;
            return false;
        }
        const kept = ToBase64(core.FS.readFile(path));
        core.FS.unlink(path);
        if (!StorageSet(kKeptGameKey, kept)) return false;
        StorageSet(kKeptUndoKey, game.keptUndoSteps());
        keptHere = kept;
        return true;
    }

    async function OfferKeptGame() {
        const stored = StorageGet(kKeptGameKey);
        if (stored === null) return;
        const kept = FromBase64(stored);
        const undo = StorageGet(kKeptUndoKey) || '';
        // Bytes that are no base64 go to the game as they are not a game: it reports them once.
        let yes = !kept || kept.length === 0;
        if (!yes) {
            keptGameQuestion = true;
            yes = await Message(T('Hinweis'), T('Ihr letztes Spiel fortsetzen?'), 'warning',
                                [[T('Ja'), true], [T('Nein'), false]]);
            keptGameQuestion = false;
        }
        // Taken up or declined, it is this tab's now.
        if (StorageGet(kKeptGameKey) === stored) {
            StorageRemove(kKeptGameKey);
            StorageRemove(kKeptUndoKey);
        }
        if (!yes) return;
        core.FS.writeFile(paths.picked, kept || new Uint8Array(0));
        Forward(() => game.resume(paths.picked, undo));
        core.FS.unlink(paths.picked);
    }

    // A tab the player opened cannot close itself; it says that it may be closed now.
    function Ende() {
        const kept = KeepGame();
        window.close();
        window.setTimeout(() => {
            if (window.closed) return;
            const text = kept ? T('Ihr Spiel ist aufbewahrt. Sie können den Tab jetzt schließen.')
                              : T('Sie können den Tab jetzt schließen.');
            Message(T('Hinweis'), text, 'information', [[T('OK'), true]]);
        }, 100);
    }

    // ---- menu ----------------------------------------------------------------------------
    const startMenu = a11y.Menu($('STart1'), () => { if (model) CurrentTile().focus(); });
    const CloseMenu = () => startMenu.Close(false);
    $('STart1').querySelector('[data-menu]').addEventListener('click', (event) => {
        event.stopPropagation();
        if (startMenu.isOpen()) startMenu.Close(false); else startMenu.Open(event.detail === 0);
    });
    document.addEventListener('click', CloseMenu);
    const menuItems = {
        NeuesSpiel1: NewGame, Spielspeichern1: SaveGame, Spielladen1: LoadGame, Ende1: Ende,
        Bestenliste1: () => {
            Forward(() => game.showList());
            delete $('Form3').dataset.modal;
            OpenWindow($('Form3'));
        },
        Hilfe1: () => OpenWindow($('Form2')),
        Info1: () => OpenWindow($('Form5')),
    };
    for (const [id, command] of Object.entries(menuItems)) {
        $(id).addEventListener('click', () => { CloseMenu(); if (game) command(); });
    }

    // As on the desktop, a click does not leave the focus on the main window's
    // buttons, so a later Space or Enter cannot repeat it.
    for (const button of stage.querySelectorAll('button')) {
        button.addEventListener('mousedown', (event) => event.preventDefault());
    }
    $('Button1').addEventListener('click', NewGame);
    $('Button3').addEventListener('click', () => Forward(() => game.undo()));
    $('Form4Button1').addEventListener('click', () => {
        const radio = Number(document.querySelector('#Form4 input:checked').value);
        // The dialog stays while the puzzle is made and leaves once it stands.
        Forward(() => game.confirmNewGame(radio));
        CloseWindow($('Form4'));
    });
    $('Form3Button1').addEventListener('click', () => {
        // The list as stored now, with what other tabs entered; the game ranks the name into it.
        ReadStoredScores(!scoresReadOnly);
        const outcome = Forward(() => game.enterHighScore($('Edit1').value));
        if (outcome && outcome.kind === 'entered') StoreScores();
    });
    $('Edit1').addEventListener('keydown', (event) => {
        if (event.key === 'Enter') $('Form3Button1').click();
    });

    // ---- keyboard, as on the desktop ------------------------------------------------------------
    const kArrows = {ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3};
    document.addEventListener('keydown', (event) => {
        if (!game) return;
        const ctrl = event.ctrlKey || event.metaKey;
        const box = $('MessageBox');
        // Enter on a focused button is that button's own click.
        const onButton = event.target instanceof HTMLButtonElement;
        if (Modal() && a11y.KeepTabIn(Modal(), event)) {
            event.preventDefault();
            return;
        }
        if (!box.hidden) {
            if (event.key === 'Enter' && !onButton) box.querySelector('.push.default').click();
            if (event.key === 'Escape') box.answer(false);
            return;
        }
        if (startMenu.Key(event)) {
            event.preventDefault();
            return;
        }
        const modal = Modal();
        if (modal) {
            if (event.key === 'Escape') CloseWindow(modal);
            else if (event.key === 'Enter' && !onButton && modal.id === 'Form4') $('Form4Button1').click();
            return;
        }
        if (event.target instanceof HTMLInputElement) return;
        // Enter and Space on a cell or a piece of the palette, as a click.
        if ((event.key === 'Enter' || event.key === ' ') && event.target.classList.contains('picture')) {
            event.target.click();
            event.preventDefault();
            return;
        }
        let handled = true;
        if (ctrl && event.key.toLowerCase() === 's') SaveGame();
        else if (ctrl && event.key.toLowerCase() === 'o') LoadGame();
        else if (ctrl && event.key.toLowerCase() === 'n') NewGame();
        else if (ctrl && event.key.toLowerCase() === 'q') Ende();
        else if (ctrl && event.key.toLowerCase() === 'z') Forward(() => game.undoByKey());
        else if (ctrl || event.altKey) handled = false;
        else if (event.key in kArrows) Forward(() => game.move(kArrows[event.key]));
        else if (/^[1-6]$/.test(event.key)) Forward(() => game.placeRune(Number(event.key)));
        else if (event.key === '7') Forward(() => game.placeNeutral());
        else if (event.key === 'Backspace') Forward(() => game.undoByKey());
        else if (event.key === 'F2') NewGame();
        else if (event.key === 'F1') OpenWindow($('Form2'));
        else if (event.key === 'Escape') CloseMenu();
        else handled = false;
        if (handled) event.preventDefault();
    });

    // ---- start ------------------------------------------------------------------------------
    window.addEventListener('pagehide', KeepGame);

    // The pictures show views of one sprite, fetched ahead by layout.js;
    // the first view waits for it so no picture appears without its artwork.
    const artwork = new Promise((resolve) => {
        const sprite = new Image();
        sprite.onload = sprite.onerror = resolve;
        sprite.src = 'artwork.svg';
    });

    Promise.all([createQuarvelo({ports}), artwork, window.quarveloTexts.ready]).then(([module]) => {
        core = module;
        game = module;
        paths = game.paths();
        ReadStoredScores(StorageWritable());
        game.start(Date.now());
        CreatePictures();
        Forward(() => {});
        document.body.dataset.ready = String(performance.now());
        OfferKeptGame();
        window.quarvelo = {module, game, model: () => model};
    });
})();
