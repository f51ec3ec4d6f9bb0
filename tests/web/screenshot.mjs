// The page's picture for the README: a fresh "Klassisch" puzzle with two
// runes placed, in a 1000 x 580 browser window.
//   node screenshot.mjs SITE_DIR OUTPUT.png
import {Launch, Serve} from './browser.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node screenshot.mjs SITE_DIR OUTPUT.png');
    process.exit(2);
}
const server = await Serve(site);
const {browser, close} = await Launch();
try {
    const page = await browser.newPage();
    await page.setViewport({width: 1000, height: 580});
    await page.goto(server.url + '?lang=de', {waitUntil: 'load'});  // the German game, whatever the browser's language
    await page.waitForSelector('body[data-ready]');
    await page.click('#Button1');
    await page.click('#Form4 input[value="2"]');
    await page.click('#Form4Button1');
    // Two runes that fit where the marker stands.
    for (let placed = 0; placed < 2; ++placed) {
        await page.evaluate(() => {
            const {board, currentCell} = window.quarvelo.model();
            const row = (n) => Math.floor(((n - 1) % 12) / 2);
            const column = (n) => 2 * Math.floor((n - 1) / 12) + ((n - 1) % 2);
            const box = (n) => Math.floor((n - 1) / 6);
            const seen = new Set();
            for (let n = 1; n <= 36; ++n) {
                const unit = row(n) === row(currentCell) || column(n) === column(currentCell) || box(n) === box(currentCell);
                if (unit) seen.add(board[n]);
            }
            const rune = [1, 2, 3, 4, 5, 6].find((r) => !seen.has(r));
            if (rune) document.dispatchEvent(new KeyboardEvent('keydown', {key: String(rune)}));
        });
    }
    await new Promise((resolve) => setTimeout(resolve, 1100));
    await page.screenshot({path: output});
} finally {
    await close();
    server.close();
}
