// The page's first and repeat visits against a blank page on the same server,
// in the same browser, interleaved: each run visits, each on an origin the
// browser has never seen (a server of its own), the blank page and the
// calculator, then, once the calculator's worker keeps the page, both again on
// the calculator's origin, through its worker. Times are
// taken inside each page, from the navigation's start: for the calculator to
// the mertsalin-interactive mark (the start-up question ready, the model
// loaded), for the blank page to the end of its load event. Prints the median
// of each and their ratios, and, for the first visit, when the files the page
// needs began and ended loading.
//
//   node bench/web/first_visit.mjs [runs]      (after tools/build-web)
//   MERTSALIN_SITE=<another build> node bench/web/first_visit.mjs [runs]
import { mkdtempSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveSite, site } from '../../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 31);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(0)} ms`;

// The built page with a blank page beside it, served alike.
const root = mkdtempSync(join(tmpdir(), 'mertsalin-first-visit-'));
for (const name of readdirSync(site)) symlinkSync(join(site, name), join(root, name));
writeFileSync(join(root, 'blank.html'), '<!doctype html>\n<html lang="ru"><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');

const blankTime = (page) => page.evaluate(() => new Promise((resolve) => {
  const done = () => setTimeout(() => resolve(performance.getEntriesByType('navigation')[0].loadEventEnd));
  if (document.readyState === 'complete') done();
  else addEventListener('load', done, { once: true });
}));

async function blank(context, url) {
  const page = await context.newPage();
  await page.goto(`${url}blank.html`);
  const t = await blankTime(page);
  await page.close();
  return t;
}

// The calculator's time to interactive, and when each file it asked for by
// then started and ended.
async function calculator(context, url, { keepOpen = false } = {}) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('#InputBox[open]');
  const found = await page.evaluate(() => {
    const interactive = performance.getEntriesByName('mertsalin-interactive')[0].startTime;
    const nav = performance.getEntriesByType('navigation')[0];
    const files = performance.getEntriesByType('resource').filter((e) => e.startTime <= interactive)
      .map((e) => ({ name: new URL(e.name).pathname, start: e.startTime, end: e.responseEnd, size: e.encodedBodySize }));
    return { interactive, html: nav.responseEnd, parsed: nav.domInteractive, files };
  });
  if (keepOpen) return { ...found, page };
  await page.close();
  return found;
}

const browser = await launchChromium();
const { context } = browser;
const first = { page: [], blank: [] };
const repeat = { page: [], blank: [] };
const loads = new Map();
const html = [];
const parsed = [];
try {
  for (let i = 0; i < runs; i++) {
    const server = await serveSite(root);
    try {
      // Which goes first alternates, so that neither always finds the
      // browser warmer.
      const order = i % 2 ? ['page', 'blank'] : ['blank', 'page'];
      let opened = null;
      for (const which of order) {
        if (which === 'blank') {
          // On an origin of its own, as new to the browser as the calculator's:
          // after the calculator, its own origin would have a worker that
          // answers the blank page too, and the first visit of the blank page
          // would be a visit through that worker.
          const own = await serveSite(root);
          first.blank.push(await blank(context, own.url));
          own.close();
        } else {
          opened = await calculator(context, server.url, { keepOpen: true });
          first.page.push(opened.interactive);
          html.push(opened.html);
          parsed.push(opened.parsed);
          for (const f of opened.files) {
            if (!loads.has(f.name)) loads.set(f.name, { start: [], end: [], size: f.size });
            loads.get(f.name).start.push(f.start);
            loads.get(f.name).end.push(f.end);
          }
        }
      }
      // The worker takes the page for the next visit once it keeps every file.
      await opened.page.waitForFunction(() => navigator.serviceWorker.controller !== null
        && document.documentElement.dataset.worker === 'ready', null, { timeout: 60_000 });
      await opened.page.close();
      for (const which of order) {
        if (which === 'blank') repeat.blank.push(await blank(context, server.url));
        else repeat.page.push((await calculator(context, server.url)).interactive);
      }
    } finally {
      await server.close();
    }
  }
} finally {
  await browser.close();
  rmSync(root, { recursive: true, force: true });
}

const ratio = (a, b) => (median(a) / median(b)).toFixed(2);
console.log(`first visit: the page interactive at ${ms(median(first.page))}, the blank page loaded at `
  + `${ms(median(first.blank))}: ${ratio(first.page, first.blank)} × (goal: at most 2 ×), medians of ${runs} runs`);
console.log(`repeat visit from the worker: ${ms(median(repeat.page))} against ${ms(median(repeat.blank))}: `
  + `${ratio(repeat.page, repeat.blank)} × (goal: at most 1.5 ×)`);
console.log(`first visit: the HTML received at ${ms(median(html))}, parsed at ${ms(median(parsed))}; before interactive:`);
let bytes = 0;
for (const [name, l] of [...loads].sort((a, b) => median(a[1].start) - median(b[1].start))) {
  bytes += l.size;
  console.log(`  ${name.padEnd(34)} ${ms(median(l.start)).padStart(7)} to ${ms(median(l.end)).padStart(7)}  ${l.size} B`);
}
console.log(`  ${(bytes / 1000).toFixed(0)} kB in all, besides the HTML`);
