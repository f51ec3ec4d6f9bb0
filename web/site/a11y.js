// What a screen reader needs beyond the pictures: one polite live region for
// the outcome of each action, the Start menu as a keyboard menu, and windows
// that take the focus when they open and give it back when they close.
// page.js calls these; the words come from the game or the catalogs.
'use strict';

window.quarveloA11y = (() => {
    const announcer = document.getElementById('Announcer');
    let last = '';

    // A text equal to the last one would not be read again; a trailing
    // no-break space makes it new.
    function Announce(text) {
        if (!text) return;
        const next = text === last.replace(/\u00a0$/, '') && !last.endsWith('\u00a0') ? text + '\u00a0' : text;
        last = next;
        announcer.textContent = next;
    }

    // ---- windows ------------------------------------------------------------------
    // `fallback` gives the element to focus when the one that had the focus is gone.
    function TakeFocus(w) {
        const active = document.activeElement;
        if (active && active !== document.body && !w.contains(active)) w.returnFocus = active;
        const target = w.querySelector('input:not([hidden]):not([type=radio]), input[type=radio]:checked, ' +
                                       '.push.default, .push') || w.querySelector('.close');
        if (target) target.focus();
    }
    function GiveFocusBack(w, fallback) {
        const back = w.returnFocus;
        w.returnFocus = null;
        // Only when the focus was in the window: another window may have it now.
        if (document.activeElement !== document.body && !w.contains(document.activeElement)) return;
        // A command from the menu bar leaves the menu, and the focus on a cell
        // follows the current one: both go on with the game.
        const usable = back && back.isConnected && back.getClientRects().length > 0 &&
                       !back.closest('[role=menubar], [data-cell]');
        const target = usable ? back : fallback();
        if (target) target.focus();
    }

    // Tab stays inside a modal window, going round its controls.
    function KeepTabIn(w, event) {
        const controls = [...w.querySelectorAll('button, input, [tabindex="0"]')]
            .filter((e) => !e.disabled && e.getClientRects().length > 0 && (e.type !== 'radio' || e.checked));
        if (event.key !== 'Tab' || controls.length === 0) return false;
        const at = controls.indexOf(document.activeElement);
        const next = event.shiftKey ? (at <= 0 ? controls.length - 1 : at - 1) : (at + 1) % controls.length;
        controls[next].focus();
        return true;
    }

    // ---- the Start menu -------------------------------------------------------------
    function Menu(menu, onClose) {
        const opener = menu.querySelector('[data-menu]');
        const popup = menu.querySelector('.popup');
        const items = () => [...popup.querySelectorAll('[role=menuitem]')];
        const isOpen = () => menu.classList.contains('open');
        function Open(focusFirst) {
            menu.classList.add('open');
            popup.hidden = false;
            opener.setAttribute('aria-expanded', 'true');
            if (focusFirst) items()[0].focus();
        }
        function Close(focusOpener) {
            if (!isOpen()) return;
            menu.classList.remove('open');
            popup.hidden = true;
            opener.setAttribute('aria-expanded', 'false');
            if (focusOpener) opener.focus();
            else if (popup.contains(document.activeElement) || document.activeElement === opener) onClose();
        }
        // Keys while the menu is open, or on its opener; true when taken.
        function Key(event) {
            const list = items();
            const at = list.indexOf(document.activeElement);
            if (!isOpen()) {
                if (document.activeElement !== opener || !['ArrowDown', 'Enter', ' '].includes(event.key)) return false;
                Open(true);
                return true;
            }
            if (event.key === 'ArrowDown') list[(at + 1) % list.length].focus();
            else if (event.key === 'ArrowUp') list[(at - 1 + list.length) % list.length].focus();
            else if (event.key === 'Home') list[0].focus();
            else if (event.key === 'End') list[list.length - 1].focus();
            else if (event.key === 'Escape') Close(true);
            else if (event.key === 'Tab') Close(false);
            else return event.key !== 'Enter' && event.key !== ' ';  // the item's own click
            return true;
        }
        opener.setAttribute('aria-expanded', 'false');
        return {Open, Close, Key, isOpen};
    }

    return {Announce, TakeFocus, GiveFocusBack, KeepTabIn, Menu};
})();
