// The page's language: ?lang=xx in the address, else the first of the
// browser's languages the game has a catalog for, else German, the text the
// page is written in. Only the chosen language's catalog is fetched; it
// replaces the page's German texts once the page is parsed, and page.js
// looks up the texts it writes itself through quarveloTexts.tr() and the
// game's texts through quarveloTexts.render().
'use strict';

window.quarveloTexts = (() => {
    const kCatalogs = @CATALOGS@;
    const kSource = 'de';

    function Choose() {
        const asked = new URLSearchParams(window.location.search).get('lang');
        const preferred = asked ? [asked] : (navigator.languages || [navigator.language || '']);
        for (const tag of preferred) {
            const lower = String(tag).toLowerCase();
            for (const candidate of [lower, lower.split('-')[0]])
                if (kCatalogs.includes(candidate)) return candidate;
        }
        return kSource;
    }

    const language = Choose();
    let catalog = {};
    const tr = (text) => (typeof catalog[text] === 'string' ? catalog[text] : text);

    // A text of the game (TextValue in web/bindings.cpp): its template from
    // the catalog, the plural form its count picks, then %n and %1..%9 in
    // one pass, so an argument's own text is never read as a placeholder. An
    // argument that is a list of texts is rendered item by item and joined.
    // In German the core's own rendering, byte for byte.
    function render(text) {
        if (language === kSource) return text.german;
        const count = text.countArg > 0 ? text.args[text.countArg - 1] : null;
        let translated = catalog[text.template];
        // Both catalogs have the forms one and other: the form for 1, then for every other count.
        if (Array.isArray(translated)) translated = translated[count === 1 ? 0 : 1];
        if (typeof translated !== 'string') translated = text.template;
        return translated.replace(/%([n1-9])/g, (placeholder, which) => {
            if (which === 'n') return count === null ? placeholder : String(count);
            const k = Number(which);
            if (k > text.args.length) return placeholder;
            const arg = text.args[k - 1];
            if (!Array.isArray(arg)) return String(arg);
            return arg.map(render).join(text.separator ? render(text.separator) : '');
        });
    }

    if (language === kSource) return {language, tr, render, ready: Promise.resolve()};

    // Hidden until translated, so the German texts never flash.
    document.documentElement.classList.add('translating');
    const parsed = new Promise((resolve) => {
        if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', resolve);
        else resolve();
    });
    const ready = Promise.all([fetch(`lang/${language}.json`).then((r) => (r.ok ? r.json() : {})), parsed])
        .catch(() => [{}])
        .then(([loaded]) => {
            catalog = loaded || {};
            document.documentElement.lang = language;
            document.title = tr(document.title);
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) node.nodeValue = tr(node.nodeValue);
            for (const attribute of ['title', 'aria-label'])
                for (const element of document.querySelectorAll(`[${attribute}]`))
                    element.setAttribute(attribute, tr(element.getAttribute(attribute)));
            document.documentElement.classList.remove('translating');
        });
    return {language, tr, render, ready};
})();
