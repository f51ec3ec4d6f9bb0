// Draws the start window into the built page ahead of the game: the game
// itself, run here once, says which pictures stand where before anything is
// played; the page shows them while its WebAssembly is still on the way and
// replaces them with its own once the game runs. These first pictures are
// inline SVG, each a <use> of its part of the artwork: they need no further
// file, and the browser draws them without building an image document for
// each view of the sprite, the slowest part of the first frame otherwise.
//   node start_view.mjs SITE_DIR
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';

const [site] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name));
// The names of the artwork and the size classes are the page's own.
const pageScript = read('page.js').toString();
const kArtwork = JSON.parse(/const kArtwork = (\[[^\]]*\])/.exec(pageScript)[1].replace(/'/g, '"'));
const kTileKinds = Number(/const kTileKinds = (\d+)/.exec(pageScript)[1]);

const createQuarvelo = createRequire(import.meta.url)(path.resolve(site, 'quarvelo.js'));
// As on a first visit: the program's folder without a list of best times yet.
const ports = {showMessage: (caption, text) => { throw new Error(`the game says: ${caption.german}: ${text.german}`); }};
const core = await createQuarvelo({wasmBinary: read('quarvelo.wasm'), ports});
core.paths();  // makes the game's folders
core.start(0);
const model = core.state();
const palette = [1, 2, 3, 4, 5, 6, 7].map((piece) => core.palettePicture(piece));

// The sprite's parts, one symbol each: a view and the group it shows.
const sprite = read('artwork.svg').toString();
const parts = [...sprite.matchAll(/<view id="([\w-]+)" viewBox="([\d. ]+)"\/>\s*(<g [^>]*>.*?<\/g>)\s*(?=<view|<\/svg>)/gs)];
if (parts.length !== kArtwork.length) throw new Error(`artwork.svg: ${parts.length} views for ${kArtwork.length} kinds`);
const symbols = parts.map(([, name, box, group]) => `<symbol id="start-${name}" viewBox="${box}">${group}</symbol>`);

const pictures = [];
for (const n of core.drawingOrder()) {
    const [left, top, visible] = model.images[n];
    if (!visible) continue;
    const kind = core.pictureKind(n);
    const slot = palette.indexOf(n);
    pictures.push(`<div class="picture ${kind < kTileKinds ? 'tile' : 'piece'}" data-picture="${n}"` +
                  `${slot >= 0 ? ` data-palette="${slot}"` : ''} style="left:${left}px;top:${top}px">` +
                  `<svg><use href="#start-${kArtwork[kind]}"/></svg></div>`);
}
const clock = model.label1;
const label = `<div id="Label1" class="label" style="left:${clock.left}px;top:${clock.top}px;` +
              `font-size:${Math.round(clock.pointSize * 96 / 72)}px;font-weight:${clock.bold ? 'bold' : 'normal'};` +
              `color:rgb(${clock.color.join(',')})">${clock.caption}</div>`;

const file = path.join(site, 'index.html');
let html = fs.readFileSync(file, 'utf8');
html = html.replace(/<div id="StartView">.*?<\/div>(?=\s*<button)/s,
                    `<div id="StartView"><svg class="symbols" aria-hidden="true">${symbols.join('')}</svg>${pictures.join('')}</div>`)
           .replace(/<div id="Label1" class="label"[^>]*>[^<]*<\/div>/, label);
fs.writeFileSync(file, html);
