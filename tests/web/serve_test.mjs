// The page's own web server: the compressed copy the browser accepts, the
// caching each kind of file may have, revalidation, and nothing from
// outside the folder.
//   node serve_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import {Serve} from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: node serve_test.mjs SITE_DIR');
    process.exit(2);
}
const server = await Serve(site);

function Get(target, headers = {}) {
    return new Promise((resolve, reject) => {
        http.get(new URL(target, server.url), {headers}, (response) => {
            const chunks = [];
            response.on('data', (c) => chunks.push(c));
            response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
        }).on('error', reject);
    });
}
const kDecode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b};

try {
    const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    // The page's own scripts stand in it; the game's are named with their revision.
    const script = /'(page\.js\?v=[0-9a-f]+)'/.exec(html)[1];
    const wasm = fs.readFileSync(path.join(site, 'quarvelo.wasm'));
    const cases = [
        // [what, address, Accept-Encoding, encoding sent, Cache-Control, file]
        ['the page, brotli', './', 'gzip, deflate, br', 'br', 'no-cache', 'index.html'],
        ['the page, gzip only', './', 'gzip', 'gzip', 'no-cache', 'index.html'],
        ['the page, no compression', './', '', undefined, 'no-cache', 'index.html'],
        ['brotli refused by q=0', './', 'br;q=0, gzip', 'gzip', 'no-cache', 'index.html'],
        ['a revised script', script, 'br', 'br', 'public, max-age=31536000, immutable', 'page.js'],
        ['the worker, never kept', 'sw.js', 'br', 'br', 'no-cache', 'sw.js'],
        ['the WebAssembly', `quarvelo.wasm?v=1`, 'gzip', 'gzip', 'public, max-age=31536000, immutable', 'quarvelo.wasm'],
        ['an icon, not compressed', 'icon-192.png', 'br', undefined, 'no-cache', 'icon-192.png'],
    ];
    for (const [what, address, accept, encoding, cache, file] of cases) {
        const response = await Get(address, accept ? {'Accept-Encoding': accept} : {});
        assert.equal(response.status, 200, what);
        assert.equal(response.headers['content-encoding'], encoding, what);
        assert.equal(response.headers['cache-control'], cache, what);
        assert.equal(response.headers.vary, 'Accept-Encoding', what);
        assert.deepEqual(kDecode[encoding](response.body), fs.readFileSync(path.join(site, file)), what);
    }
    assert.equal((await Get('quarvelo.wasm')).headers['content-type'], 'application/wasm');
    assert.equal((await Get('manifest.webmanifest')).headers['content-type'], 'application/manifest+json');
    assert.ok(wasm.length > (await Get('quarvelo.wasm', {'Accept-Encoding': 'br'})).body.length, 'the WebAssembly compressed');
    console.log('ok - each file in the encoding the browser accepts, with its caching');

    // The game's script and WebAssembly, as built, within the page's budget;
    // a library that drags in much more (the C++ locales did) shows here.
    const game = ['quarvelo.js', 'quarvelo.wasm'].reduce((sum, f) => sum + fs.statSync(path.join(site, f)).size, 0);
    assert.ok(game < 300 * 1024, `the game's script and WebAssembly take ${(game / 1024).toFixed(1)} KB`);
    console.log(`ok - the game's script and WebAssembly take ${(game / 1024).toFixed(1)} KB, under 300 KB`);

    const first = await Get('./', {'Accept-Encoding': 'br'});
    const again = await Get('./', {'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag});
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    // Another encoding is another entity.
    assert.equal((await Get('./', {'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag})).status, 200);
    console.log('ok - an unchanged file is confirmed, not sent again');

    for (const address of ['/../CMakeLists.txt', '/%2e%2e/CMakeLists.txt', '/index.html.br', '/kein.js', '/%E0%A4%A']) {
        const response = await Get(address);
        assert.ok(response.status === 404 || response.status === 400, `${address}: ${response.status}`);
    }
    console.log('ok - nothing outside the folder, no copy by its own name, nothing missing');
} catch (error) {
    console.error(error);
    process.exitCode = 1;
} finally {
    server.close();
}
