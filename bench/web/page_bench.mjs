// Speed and size of the calculator's page in Debian's headless Chromium, on a
// local static server: a first visit to an interactive page (the start-up
// question ready for input, the model loaded) and what it transfers, the next
// visit answered by the service worker's cache, the bytes of WebAssembly and
// script, which pictures load at start, and one player action to updated
// labels.
//
//   bench/web.sh [runs]
//   MERTSALIN_SITE=<another build> node bench/web/page_bench.mjs [runs]
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, serveSite, site } from '../../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 21);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const ms = (x) => `${x.toFixed(x < 10 ? 3 : 1)} ms`;
const kB = (n) => `${(n / 1000).toFixed(1)} kB`;

const sizes = Object.fromEntries(['mertsalin.wasm', 'early.js', 'mertsalin.js', 'page.js', 'texts.js']
  .filter((f) => existsSync(join(site, f))).map((f) => [f, statSync(join(site, f)).size]));
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`size: ${Object.entries(sizes).map(([f, n]) => `${f} ${n} B`).join(', ')}; `
  + `WebAssembly and script together ${(total / 1000).toFixed(1)} kB (goal: at most 300 kB)`);

// A build without a worker (an older one, to compare with) is measured alike,
// its next visit coming from the server again.
const hasWorker = existsSync(join(site, 'sw.js'));

// The bytes of the files a server was asked for, as served (it compresses
// nothing) and as gzip -9 would send them.
function transferred(paths) {
  let raw = 0;
  let gzip = 0;
  for (const path of paths) {
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!existsSync(file)) continue;
    const body = readFileSync(file);
    raw += body.length;
    gzip += path.endsWith('.png') ? body.length : Math.min(body.length, gzipSync(body, { level: 9 }).length);
  }
  return `${paths.length} files, ${kB(raw)} (${kB(gzip)} with gzip)`;
}

// A mobile link as Chromium's DevTools call it "Fast 4G": what a host far
// away looks like, rather than this machine's loopback.
const FAST_4G = { offline: false, latency: 165, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

// Opens the page and waits for the start-up question: milliseconds from the
// navigation's start to the page being interactive, and the files the page
// itself had asked for by then.
async function visit(page, url, link) {
  if (link) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', link);
  }
  await page.goto(url);
  await page.waitForSelector('#InputBox[open]');
  return page.evaluate(() => {
    const interactive = performance.getEntriesByName('mertsalin-interactive')[0].startTime;
    const asked = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .filter((e) => e.startTime <= interactive).map((e) => new URL(e.name).pathname);
    return { interactive, asked };
  });
}

// First visits, each on a server of its own (an origin the browser has never
// seen, with no worker and nothing kept), and the next visits to each: with
// the worker still running, and once more after the browser has stopped it,
// as it does with an idle worker.
async function visits(browser, link) {
  const first = [];
  const warm = [];
  const cold = [];
  let atInteractive = '';
  let whole = '';
  let repeat = '';
  for (let i = 0; i < runs; i++) {
    const origin = await serveSite();
    try {
      let page = await browser.context.newPage();
      const { interactive, asked: own } = await visit(page, origin.url, link);
      first.push(interactive);
      atInteractive = transferred(own);
      if (hasWorker) {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null
          && document.documentElement.dataset.worker === 'ready', null, { timeout: 60_000 });
      } else {
        await page.waitForLoadState('load');
      }
      whole = transferred(origin.requests);
      await page.close();

      const asked = origin.requests.length;
      page = await browser.context.newPage();
      warm.push((await visit(page, origin.url, link)).interactive);
      // The worker's script aside: the browser and the page ask for it on
      // every visit, to look for a newer build.
      repeat = transferred(origin.requests.slice(asked).filter((path) => path !== '/sw.js'));
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('ServiceWorker.enable');
      await cdp.send('ServiceWorker.stopAllWorkers');
      await cdp.detach();
      await page.close();
      page = await browser.context.newPage();
      cold.push((await visit(page, origin.url, link)).interactive);
      await page.close();
    } finally {
      await origin.close();
    }
  }
  const where = link ? 'over a Fast 4G link' : 'on the loopback';
  const line = (what, xs) => `${what} ${where}: median ${ms(median(xs))}, p95 ${ms(p95(xs))} over ${runs} loads`;
  console.log(`${line('first visit, navigation to interactive', first)} (goal: at most 300 ms)`);
  if (!link) {
    console.log(`first visit transfers: ${atInteractive} until interactive; ${whole} in all`
      + `${hasWorker ? ', the worker keeping every file' : ''}`);
  }
  if (hasWorker) {
    console.log(`${line('next visit from the worker\'s cache, the worker running', warm)}; transfers ${repeat} `
      + `until interactive, and sw.js (${transferred(['/sw.js'])}) to look for a newer build`);
    console.log(line('next visit from the worker\'s cache, the worker stopped first', cold));
  } else {
    console.log(`${line('next visit', warm)}; transfers ${repeat} until interactive`);
    console.log(line('next visit, once more', cold));
  }
}

const browser = await launchChromium();
const server = await serveSite();
try {
  await visits(browser, null);
  await visits(browser, FAST_4G);

  let pictures = [];
  {
    const page = await browser.context.newPage();
    await visit(page, server.url);
    // The page's own pictures: once the page links its manifest the browser
    // reads an icon of it too.
    pictures = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => e.name.endsWith('.png') && e.initiatorType === 'img')
      .map((e) => e.name.replace(/.*\/assets\//, '')));
    await page.close();
  }
  console.log(`pictures loaded by the start-up question: ${pictures.length} of 51 (${pictures.sort().join(', ')})`);

  const page = await browser.context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#InputBox[open]');
  await page.fill('#InputBoxEdit', '60');
  await page.click('#InputBoxOk');
  await page.click('#lbPendName');
  await page.click('#cbMainItem17');
  await page.click('#bMax');
  // Each action runs synchronously to the last label; timed inside the page,
  // after what leads up to it (the list opened for a pendant's click).
  const timings = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const time = (n, act, before = () => {}) => {
      const t = [];
      for (let i = 0; i < n; i++) {
        before(i);
        const start = performance.now();
        act(i);
        t.push(performance.now() - start);
      }
      return t;
    };
    return {
      'a click on the bag': time(1000, () => $('imBag').click()),
      'a click on the guild': time(1000, () => $('imGuild').click()),
      'the level selector\'s arrow': time(1000, (i) => $(i % 2 ? 'seLevelUp' : 'seLevelDown').click()),
      'a pendant chosen from the list': time(1000, (i) => $(`cbMainItem${1 + (i % 38)}`).click(),
        () => $('lbPendName').click()),
      'a typed price settled': time(1000, (i) => {
        $('leSellPrice').value = String(1000 + i);
        $('bCalc').click();
      }),
    };
  });
  for (const [what, t] of Object.entries(timings)) {
    console.log(`${what} to updated labels: median ${ms(median(t))}, p95 ${ms(p95(t))} (goal: at most 2 ms)`);
  }
  await page.close();
} finally {
  await browser.close();
  await server.close();
}
