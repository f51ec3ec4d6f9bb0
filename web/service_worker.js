// The service worker: keeps one whole build of the page for use without a
// network. The build writes kVersion and kPrecache above this text; every
// file is kept under its revised address, so a build never mixes with another.
'use strict';

const kCache = 'quarvelo-' + kVersion;
const kPage = new URL('./', self.location).href;

// A new build is fetched whole into a cache of its own; it waits until the
// page lets it take over (or every tab of the old one has closed).
self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(kCache);
        // A revised address names exactly this build's file, so the HTTP cache
        // may answer (the page has just loaded most of them); the page itself
        // is asked of the server.
        await Promise.all(kPrecache.map(async ({url}) => {
            const response = await fetch(new Request(url, {cache: url.includes('?v=') ? 'default' : 'no-cache'}));
            if (!response.ok) throw new Error(`${url}: ${response.status}`);
            await cache.put(new URL(url, self.location).href, response);
        }));
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith('quarvelo-') && name !== kCache) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener('message', (event) => {
    if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(kCache);
        const key = request.mode === 'navigate' ? kPage : request.url;
        const kept = await cache.match(key);
        return kept || fetch(request);
    })());
});
