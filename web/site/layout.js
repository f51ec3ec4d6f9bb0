// The page's arrangements. A screen that shows the desktop's 670 x 366
// window large enough to read keeps it, scaled as a whole ("wide"). Smaller
// ones get the same elements arranged for touch: the board across the screen
// with the palette as a row below it when the screen stands upright ("tall"),
// board, palette column and controls side by side when it lies ("side"); the
// legend then folds behind a button. The game keeps placing its pictures in
// the desktop's coordinates; here each region of those (board, palette,
// legend) is carried to its place on the screen.
'use strict';

window.QuarveloLayout = (() => {
    const kStageWidth = 670;
    // The client area of 366 pixels below a menu bar of 20.
    const kClientHeight = 366;
    const kMenuBarHeight = 20;
    const kStageHeight = kClientHeight + kMenuBarHeight;
    const kSmallestText = 11;   // the desktop's smallest text, in CSS pixels
    const kReadable = 14;       // no text on the screen smaller than this
    const kBar = 44;            // height of the bar, buttons and menu items on a touch screen
    const kGap = 6;
    const kMaxPiece = 64;       // palette pieces grow no larger

    const $ = (id) => document.getElementById(id);
    const stage = $('stage');
    const client = $('client');
    const toggle = $('LegendToggle');
    const panel = $('LegendPanel');

    let arrangement = '';
    let scale = 1;           // of the whole window, when wide
    let regions = null;      // where board, palette and legend go, when not wide
    let laidOut = {width: 0, height: 0};

    function Choose(width, height) {
        const wide = Math.min(width / kStageWidth, height / kStageHeight);
        if (wide * kSmallestText >= kReadable) return 'wide';
        return height > width ? 'tall' : 'side';
    }

    // The regions of the desktop window, read from the pictures the game has
    // placed: the cells' square, the palette's column and the legend's corner.
    function Source() {
        const pictures = [...client.querySelectorAll('.picture')];
        const cells = pictures.filter((p) => Number(p.dataset.picture) <= 36);
        const palette = pictures.filter((p) => p.dataset.palette !== undefined)
            .sort((a, b) => a.dataset.palette - b.dataset.palette);
        if (cells.length === 0 || palette.length === 0) return null;
        const left = (p) => parseFloat(p.style.left);
        const top = (p) => parseFloat(p.style.top);
        const boardLeft = Math.min(...cells.map(left));
        const boardTop = Math.min(...cells.map(top));
        const boardSize = Math.max(...cells.map((p) => left(p) + p.offsetWidth)) - boardLeft;
        const paletteLeft = left(palette[0]);
        const pieceSize = palette[0].offsetWidth;
        const legendLeft = paletteLeft + pieceSize + kGap;
        const legend = [...client.querySelectorAll('.legend')];
        const legendItems = pictures.filter((p) => left(p) >= legendLeft && !p.hidden);
        const boxes = legend.map((l) => [l.offsetLeft, l.offsetTop, l.offsetLeft + l.offsetWidth, l.offsetTop + l.offsetHeight])
            .concat(legendItems.map((p) => [left(p), top(p), left(p) + p.offsetWidth, top(p) + p.offsetHeight]));
        const legendBox = [Math.min(...boxes.map((b) => b[0])), Math.min(...boxes.map((b) => b[1])),
                           Math.max(...boxes.map((b) => b[2])), Math.max(...boxes.map((b) => b[3]))];
        return {boardLeft, boardTop, boardSize, paletteLeft, pieceSize, legendLeft, legendBox,
                slots: palette.map(top)};
    }

    // Screen rectangles for a window of width x height.
    function Plan(kind, width, height, source) {
        const top = kBar + kGap;
        const plan = {};
        if (kind === 'tall') {
            const across = width - 2 * kGap;
            const slot = Math.min(across / 7, kMaxPiece + kGap);
            // Below the board: palette, controls, start button and a line for the long clock text.
            const below = slot + 3 * (kBar + 4) + 4 * kGap;
            const board = Math.min(across, height - top - kGap - below);
            // What is left over goes above and below, in equal parts.
            const first = top + Math.max(0, (height - top - kGap - below - board) / 2);
            plan.board = {x: (width - board) / 2, y: first, size: board};
            const paletteTop = first + board + kGap;
            const row = Math.min(across, 7 * slot);
            plan.slots = [0, 1, 2, 3, 4, 5, 6].map((k) => ({x: (width - row) / 2 + k * slot, y: paletteTop, size: slot}));
            const controls = paletteTop + slot + kGap;
            const x = (width - across) / 2;
            plan.clock = {x, y: controls, w: 72, h: kBar + 4};
            plan.undo = {x: x + 72 + kGap, y: controls + 2, w: 84, h: kBar};
            plan.steps = {x: x + 156 + 2 * kGap, y: controls, w: across - 156 - 2 * kGap, h: kBar + 4};
            plan.start = {x, y: controls + kBar + 4 + kGap, w: across - 120 - kGap, h: kBar + 4};
            plan.toggle = {x: x + across - 120, y: plan.start.y, w: 120, h: kBar + 4};
            plan.long = {x, y: plan.start.y + kBar + 4 + kGap, w: across, h: kBar + 4};
            plan.legend = {x: plan.board.x, y: plan.board.y, w: board, h: board};
        } else {
            const board = Math.min(height - top - kGap, 0.55 * width);
            plan.board = {x: kGap, y: top, size: board};
            const slot = Math.min(board / 7, kMaxPiece + kGap);
            const paletteLeft = kGap + board + kGap;
            plan.slots = [0, 1, 2, 3, 4, 5, 6].map((k) => ({x: paletteLeft, y: top + (board - 7 * slot) / 2 + k * slot, size: slot}));
            const x = paletteLeft + slot + kGap;
            const across = width - x - kGap;
            plan.clock = {x, y: top, w: 72, h: kBar + 4};
            plan.undo = {x: x + 72 + kGap, y: top + 2, w: 84, h: kBar};
            plan.steps = {x: x + 156 + 2 * kGap, y: top, w: across - 156 - 2 * kGap, h: kBar + 4};
            plan.start = {x, y: top + kBar + 4 + kGap, w: Math.min(across, 320), h: kBar + 4};
            plan.toggle = {x, y: plan.start.y + kBar + 4 + kGap, w: 120, h: kBar + 4};
            plan.long = {x, y: plan.toggle.y + kBar + 4 + kGap, w: across, h: height - plan.toggle.y - 2 * kBar - 3 * kGap};
            plan.legend = {x: kGap, y: top, w: board + kGap + slot, h: board};
        }
        if (!source) return plan;
        plan.boardScale = plan.board.size / source.boardSize;
        // Pieces fill their slot but for a margin, at their own proportions.
        plan.pieceScale = (plan.slots[0].size - kGap) / source.pieceSize;
        const [l, t, r, b] = source.legendBox;
        plan.legendScale = Math.min((plan.legend.w - 2 * kGap) / (r - l), (plan.legend.h - 2 * kGap) / (b - t));
        plan.legendAt = {x: plan.legend.x + (plan.legend.w - (r - l) * plan.legendScale) / 2,
                         y: plan.legend.y + (plan.legend.h - (b - t) * plan.legendScale) / 2};
        return plan;
    }

    // Where a picture (or legend text) at the desktop's (left, top) goes.
    function Carry(element, left, top) {
        const s = regions.source;
        let region;
        let x;
        let y;
        let factor;
        if (left < s.paletteLeft - kGap / 2) {
            region = 'board';
            factor = regions.boardScale;
            x = regions.board.x + (left - s.boardLeft) * factor;
            y = regions.board.y + (top - s.boardTop) * factor;
        } else if (left < s.legendLeft) {
            region = 'palette';
            factor = regions.pieceScale;
            // The slot whose piece stands nearest above.
            let k = 0;
            s.slots.forEach((slotTop, i) => { if (top >= slotTop - s.pieceSize / 2) k = i; });
            const slot = regions.slots[k];
            const margin = (slot.size - s.pieceSize * factor) / 2;
            x = slot.x + margin + (left - s.paletteLeft) * factor;
            y = slot.y + margin + (top - s.slots[k]) * factor;
        } else {
            region = 'legend';
            factor = regions.legendScale;
            x = regions.legendAt.x + (left - s.legendBox[0]) * factor;
            y = regions.legendAt.y + (top - s.legendBox[1]) * factor;
        }
        element.dataset.region = region;
        element.style.translate = `${x - left}px ${y - top}px`;
        element.style.scale = String(factor);
    }

    function Release(element) {
        delete element.dataset.region;
        element.style.translate = '';
        element.style.scale = '';
    }

    // Called after every change the game makes to the window.
    function Arrange() {
        const wide = arrangement === 'wide' || regions === null;
        for (const picture of client.querySelectorAll('.picture')) {
            if (wide) { Release(picture); continue; }
            const left = parseFloat(picture.style.left);
            const top = parseFloat(picture.style.top);
            if (Number.isFinite(left) && Number.isFinite(top)) Carry(picture, left, top);
        }
        for (const label of client.querySelectorAll('.legend')) {
            if (wide) Release(label); else Carry(label, label.offsetLeft, label.offsetTop);
        }
        // The end of a game writes a sentence where the clock stands.
        const clock = $('Label1');
        stage.classList.toggle('long-clock', !/^\d+:\d+$/.test(clock.textContent.trim()));
    }

    function SetBox(name, box) {
        for (const [key, value] of Object.entries(box)) stage.style.setProperty(`--${name}-${key}`, value + 'px');
    }

    function Fit() {
        const width = window.innerWidth;
        const height = window.innerHeight;
        // An on-screen keyboard only shortens the window: the game stays
        // where it is and the open dialog moves into the space left.
        const typing = document.activeElement instanceof HTMLInputElement && document.activeElement.type === 'text' &&
                       width === laidOut.width &&
                       height < laidOut.height;
        if (!typing) {
            laidOut = {width, height};
            const kind = Choose(width, height);
            if (kind !== arrangement) {
                arrangement = kind;
                document.documentElement.dataset.arrangement = kind;
                document.documentElement.classList.toggle('compact', kind !== 'wide');
                if (kind === 'wide') ShowLegend(false);
            }
            if (kind === 'wide') {
                scale = Math.min(width / kStageWidth, height / kStageHeight);
                const left = Math.max(0, (width - kStageWidth * scale) / 2);
                const top = Math.max(0, (height - kStageHeight * scale) / 2);
                stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
                regions = null;
            } else {
                stage.style.transform = '';
                const source = Source();
                const plan = Plan(kind, width, height, source);
                regions = source ? {...plan, source} : null;
                for (const name of ['clock', 'undo', 'steps', 'start', 'toggle', 'long', 'legend']) SetBox(name, plan[name]);
            }
            Arrange();
        }
        for (const w of document.querySelectorAll('.window:not([hidden])')) Place(w);
    }

    // A window centred over the visible part of the page: scaled with the
    // main window when wide, laid out for the width of the screen otherwise.
    function Place(w) {
        const view = window.visualViewport;
        const viewWidth = view ? view.width : window.innerWidth;
        const viewHeight = view ? view.height : window.innerHeight;
        const viewTop = view ? view.offsetTop : 0;
        const viewLeft = view ? view.offsetLeft : 0;
        if (arrangement === 'wide') {
            w.style.removeProperty('--window-width');
            w.style.removeProperty('--window-height');
            const width = w.offsetWidth;
            const height = w.offsetHeight;
            const s = Math.min(scale, 0.98 * viewWidth / width, 0.98 * viewHeight / height);
            const left = viewLeft + (viewWidth - width * s) / 2;
            const top = viewTop + (viewHeight - height * s) / 2;
            w.style.transform = `translate(${left}px, ${top}px) scale(${s})`;
            return;
        }
        const width = Math.min(viewWidth - 2 * kGap, 520);
        w.style.setProperty('--window-width', width + 'px');
        w.style.setProperty('--window-height', (viewHeight - 2 * kGap) + 'px');
        const height = w.offsetHeight;
        const left = viewLeft + (viewWidth - width) / 2;
        const top = viewTop + Math.max(kGap, (viewHeight - height) / 2);
        w.style.transform = `translate(${left}px, ${top}px)`;
        // The field being typed into stays in sight above the keyboard.
        if (w.contains(document.activeElement)) document.activeElement.scrollIntoView({block: 'nearest'});
    }

    function ShowLegend(open) {
        stage.classList.toggle('legend-open', open);
        toggle.setAttribute('aria-expanded', String(open));
        panel.setAttribute('aria-hidden', String(!open));
    }
    toggle.addEventListener('click', (event) => {
        event.stopPropagation();
        ShowLegend(!stage.classList.contains('legend-open'));
    });
    // A tap on the open legend folds it again; the board beneath stays untouched.
    client.addEventListener('click', (event) => {
        if (!stage.classList.contains('legend-open') || event.target === toggle) return;
        event.stopPropagation();
        ShowLegend(false);
    }, true);

    window.addEventListener('resize', Fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', Fit);
    Fit();

    // The start window stands with the page itself; only then are the
    // game's scripts, WebAssembly and artwork fetched, so that on a slow
    // network they do not hold it up.
    document.body.dataset.startView = String(performance.now());
    const Preload = (href, as, type) => {
        const link = Object.assign(document.createElement('link'), {rel: 'preload', href, as});
        if (type) link.type = type;
        if (as === 'fetch') link.crossOrigin = 'anonymous';
        document.head.appendChild(link);
    };
    Preload('quarvelo.wasm', 'fetch', 'application/wasm');
    Preload('artwork.svg', 'image');
    for (const src of ['quarvelo.js', 'page.js']) {
        document.body.appendChild(Object.assign(document.createElement('script'), {src, async: false}));
    }

    return {
        fit: Fit,
        place: Place,
        arrange() {
            // The regions are known once the game has placed its pictures.
            if (arrangement !== 'wide' && regions === null) Fit(); else Arrange();
        },
        arrangement: () => arrangement,
    };
})();
