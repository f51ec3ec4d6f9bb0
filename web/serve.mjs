// A small static web server for the built page on 127.0.0.1:
//   node serve.mjs SITE_DIR [PORT]     (port 0: any free one)
// It sends the compressed copy the browser accepts (brotli, then gzip) with
// its Content-Encoding, lets the browser keep files named with a revision
// (?v=...) for a year and asks it to check everything else on every load.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const [siteArgument, portText = '8642'] = process.argv.slice(2);
if (!siteArgument) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
}
const site = path.resolve(siteArgument);
const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml', '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
    '.webmanifest': 'application/manifest+json', '.ini': 'application/octet-stream',
};
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

function Accepted(header) {
    const accepted = new Set();
    for (const part of (header || '').split(',')) {
        const [name, ...parameters] = part.trim().split(';');
        const q = parameters.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
        if (!q || Number(q[1]) > 0) accepted.add(name.trim().toLowerCase());
    }
    return accepted;
}

function Stat(file) {
    try {
        const stat = fs.statSync(file);
        return stat.isFile() ? stat : null;
    } catch {
        return null;
    }
}

const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, {Allow: 'GET, HEAD'}).end();
        return;
    }
    const url = new URL(request.url, 'http://localhost');
    let name;
    try {
        name = decodeURIComponent(url.pathname);
    } catch {
        response.writeHead(400).end();
        return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(site, path.normalize(name));
    // Nothing outside the folder, and never a compressed copy by its own name.
    if (!file.startsWith(site + path.sep) || /\.(gz|br)$/.test(file) || !Stat(file)) {
        response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Nicht gefunden\n');
        return;
    }
    const accepted = Accepted(request.headers['accept-encoding']);
    let served = file;
    let encoding = null;
    for (const [name, suffix] of kEncodings) {
        if (accepted.has(name) && Stat(file + suffix)) {
            served = file + suffix;
            encoding = name;
            break;
        }
    }
    const stat = Stat(served);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': url.searchParams.has('v') ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': tag,
        'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(served).pipe(response);
});
server.listen(Number(portText), '127.0.0.1', () => {
    console.log(`Quarvelo on port ${server.address().port}: http://127.0.0.1:${server.address().port}/`);
});
