import {Launch, Serve} from './browser.mjs';
const server = await Serve('/work/wt-issue11/build/web/site');
const {browser, close} = await Launch();
for (let i = 0; i < 4; ++i) {
const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.evaluateOnNewDocument(() => { window.__t = []; const o = WebAssembly.instantiateStreaming; WebAssembly.instantiateStreaming = async (...a) => { __t.push(['inst0', performance.now()]); const r = await o(...a); __t.push(['inst1', performance.now()]); return r; }; document.addEventListener('DOMContentLoaded', () => __t.push(['dcl', performance.now()])); });
await page.goto(server.url, {waitUntil: 'load'});
await page.waitForSelector('body[data-ready]');
console.log(await page.evaluate(() => {
  const nav = performance.getEntriesByType('navigation')[0];
  const r = performance.getEntriesByType('resource').map(e => `${e.name.replace(/.*\//,'')} ${e.startTime.toFixed(0)}-${e.responseEnd.toFixed(0)}`);
  return `resp ${nav.responseStart.toFixed(0)}-${nav.responseEnd.toFixed(0)} ready ${Number(document.body.dataset.ready).toFixed(0)} ${JSON.stringify(__t.map(([a,b])=>[a,Math.round(b)]))} | ` + r.join(' | ');
}));
await context.close();
}
await close(); server.close();
