// Speed and size of the calculator's page in Debian's headless Chromium, on a
// local static server: navigation to an interactive page (the start-up
// question ready for input, the model loaded), the bytes of WebAssembly and
// script, which pictures load at start, and one player action to updated labels.
//
//   bench/web.sh [runs]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium, serveSite, site } from '../../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 21);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const ms = (x) => `${x.toFixed(x < 10 ? 3 : 1)} ms`;

const sizes = Object.fromEntries(['mertsalin.js', 'page.js', 'texts.js']
  .map((f) => [f, statSync(join(site, f)).size]));
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`size: ${Object.entries(sizes).map(([f, n]) => `${f} ${n} B`).join(', ')}; `
  + `WebAssembly and script together ${(total / 1000).toFixed(1)} kB (goal: at most 300 kB)`);

const browser = await launchChromium();
const server = await serveSite();
try {
  const interactive = [];
  let pictures = [];
  for (let i = 0; i < runs; i++) {
    const page = await browser.context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('#InputBox[open]');
    interactive.push(await page.evaluate(() => performance.getEntriesByName('mertsalin-interactive')[0].startTime));
    pictures = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => e.name.endsWith('.png')).map((e) => e.name.replace(/.*\/assets\//, '')));
    await page.close();
  }
  console.log(`navigation to interactive: median ${ms(median(interactive))}, p95 ${ms(p95(interactive))} `
    + `over ${runs} loads (goal: at most 300 ms)`);
  console.log(`pictures loaded by the start-up question: ${pictures.length} of 51 (${pictures.sort().join(', ')})`);

  const page = await browser.context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#InputBox[open]');
  await page.fill('#InputBoxEdit', '60');
  await page.click('#InputBoxOk');
  await page.click('#lbPendName');
  await page.selectOption('#cbMain', { index: 17 });
  await page.click('#bMax');
  // Each action runs synchronously to the last label; timed inside the page.
  const timings = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const time = (n, act) => {
      const t = [];
      for (let i = 0; i < n; i++) {
        const start = performance.now();
        act(i);
        t.push(performance.now() - start);
      }
      return t;
    };
    const list = $('cbMain');
    return {
      'a click on the bag': time(1000, () => $('imBag').click()),
      'a click on the guild': time(1000, () => $('imGuild').click()),
      'the level selector\'s arrow': time(1000, (i) => $(i % 2 ? 'seLevelUp' : 'seLevelDown').click()),
      'a pendant chosen from the list': time(1000, (i) => {
        list.hidden = false;
        list.selectedIndex = 1 + (i % 38);
        list.dispatchEvent(new Event('change'));
      }),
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
