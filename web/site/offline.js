// Registers the service worker that keeps the page for use without a
// network (sw.js, written by the build), and tells the player when a newer
// build is ready: it takes over only when asked, so the open game never runs
// on a mix of two builds.
'use strict';

(() => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    const notice = document.getElementById('UpdateNotice');
    const hadController = navigator.serviceWorker.controller !== null;

    function Offer(worker) {
        notice.hidden = false;
        document.getElementById('UpdateNow').onclick = () => {
            notice.hidden = true;
            worker.postMessage('take-over');
        };
    }
    function Watch(registration) {
        if (registration.waiting && hadController) Offer(registration.waiting);
        registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker.addEventListener('statechange', () => {
                // The first build installed needs no notice; it simply serves the next visit.
                if (worker.state === 'installed' && navigator.serviceWorker.controller) Offer(worker);
            });
        });
    }
    // The new build answers from the next load on; the game in progress is
    // kept for it like at any reload.
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (!hadController || reloading) return;
        reloading = true;
        window.location.reload();
    });
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('sw.js').then(Watch, () => { /* the page works without it */ });
    });
})();
