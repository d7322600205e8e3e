// The page kept offline when things go wrong around it: a waiting worker that
// never answers the page, a cache the browser will not open, the build in use
// installed again, a host that sends a broken file during a first visit or an
// update, storage that refuses every write, and two tabs that change the
// seller in turn. Each test has a copy of the page on a host of its own
// (offline_site.mjs) whose answers it sets path by path.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium } from './browser.mjs';
import {
  BREAKABLE_CACHES, CACHE_FAULT, SILENT_WORKER, buildOf, cacheContents, controlled, lookForUpdate, newestActive, pageCopy,
  settledWorkers, statusLine, stopWorkers,
} from './offline_site.mjs';
import { answer, openPage, snapshot } from './page_driver.mjs';

const UPDATE_READY = 'Доступна новая версия — обновите страницу';
const NOT_KEPT = 'Не удалось сохранить страницу для работы без сети';

let browser;
const copies = [];
before(async () => { browser = await launchChromium(); });
after(async () => {
  await browser?.close();
  for (const copy of copies) await copy.close();
});
async function copyOfPage() {
  const copy = await pageCopy();
  copies.push(copy);
  return copy;
}

// Opens a page of the copy, runs `fn` on it, and closes it whatever happens.
async function withPage(url, options, fn) {
  const page = await openPage(browser.context, url, options);
  try {
    return await fn(page);
  } finally {
    await page.close();
  }
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
// The SHA-256 of what the page gets for a path, through its worker if one
// controls it.
const bodyHash = (page, path) => page.evaluate(async (address) => {
  const body = await (await fetch(address)).arrayBuffer();
  return Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', body)), (b) => b.toString(16).padStart(2, '0')).join('');
}, path.slice(1));

// Every text the status line has shown since the page's document was parsed,
// one entry a change.
async function watchStatus(page) {
  await page.addInitScript(() => {
    window.statusShown = [];
    addEventListener('DOMContentLoaded', () => {
      const line = document.getElementById('Status');
      new MutationObserver(() => window.statusShown.push(line.textContent))
        .observe(line, { childList: true, characterData: true, subtree: true });
    });
  });
}

describe('a waiting worker that does not answer', () => {
  // The page that opens while a newer build waits asks that build's worker
  // whether it is newer than its own; the worker here never answers. It
  // either goes redundant when a newer build still replaces it, or simply
  // stays silent; the page must get past it either way, and look for updates
  // whenever it comes back into view.
  for (const [name, replaced] of [['replaced by a newer build before it answers', true], ['silent for good', false]]) {
    test(name, { timeout: 120_000 }, async () => {
      const copy = await copyOfPage();
      const { server, url } = copy;
      await withPage(url, {}, async (first) => {
        await controlled(first);
        copy.rebuild(2);
        server.faults.set('/sw.js', { before: SILENT_WORKER });
        assert.equal(await lookForUpdate(first), 'installed');

        // Its clock stopped (a second on, since it runs until then):
        // whatever the page gives up on, it is not a time limit running out
        // while the newer build installs.
        const page = await openPage(browser.context, url, { keep: true, clock: true });
        try {
          await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
          if (replaced) {
            server.faults.delete('/sw.js');
            copy.rebuild(3);
            assert.equal(await lookForUpdate(first), 'installed');
            // The newer build, which answers, is told.
            await page.waitForFunction((text) => document.getElementById('Status').textContent === text, UPDATE_READY);
          } else {
            // A minute is longer than any page waits for an answer.
            await page.clock.fastForward(60_000);
          }
          await controlled(page, { timeout: 20_000 });
          assert.equal(await buildOf(page), '');

          // Back in view after more than an hour away, the page asks the
          // host for a newer worker.
          await page.clock.fastForward('02:00:00');
          const asked = server.requests.length;
          await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
          await server.asked('/sw.js', asked);
          assert.deepEqual(page.problems, []);
        } finally {
          await page.close();
        }
      });
    });
  }
});

describe('a cache the browser will not open', () => {
  // The worker is served with a line of the test's before it, which asks the
  // host before every caches.open whether to throw; the page itself is the
  // build's as it is.
  test('on a first visit: the page works from the host and says once that it is not kept; the next visit keeps it', { timeout: 120_000 }, async () => {
    const { server, url, cacheOf, version } = await copyOfPage();
    server.faults.set('/sw.js', { before: BREAKABLE_CACHES });
    server.faults.set(CACHE_FAULT, { status: 503 });
    const page = await browser.context.newPage();
    try {
      await watchStatus(page);
      await page.goto(url);
      await page.waitForSelector('#InputBox[open]');
      await answer(page, '40');
      await page.waitForFunction((text) => document.getElementById('Status').textContent === text, NOT_KEPT);
      assert.deepEqual(await settledWorkers(page), { active: null, waiting: null });
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
      assert.deepEqual(await page.evaluate(() => window.statusShown.filter((t) => t !== '')), [NOT_KEPT]);

      server.faults.delete(CACHE_FAULT);
      await page.reload();
      await page.waitForSelector('#InputBox[open]');
      await controlled(page);
      assert.deepEqual(Object.keys(await cacheContents(page)), [cacheOf(version())]);
      assert.equal(await statusLine(page), '');
    } finally {
      await page.close();
    }
  });

  test('once kept, with the worker started afresh: the page works from the host, says so once, and the cache answers again once it opens', { timeout: 120_000 }, async () => {
    const { server, url } = await copyOfPage();
    server.faults.set('/sw.js', { before: BREAKABLE_CACHES });
    await withPage(url, {}, async (page) => controlled(page));
    // A worker that runs has its cache open already; one started anew opens
    // it at the first request.
    await stopWorkers(browser.context);
    server.faults.set(CACHE_FAULT, { status: 503 });
    const page = await browser.context.newPage();
    try {
      await watchStatus(page);
      let asked = server.requests.length;
      await page.goto(url);
      await page.waitForSelector('#InputBox[open]');
      await controlled(page);
      await answer(page, '40');
      await page.waitForFunction((text) => document.getElementById('Status').textContent === text, NOT_KEPT);
      const fromHost = server.requests.slice(asked);
      for (const path of ['/', '/style.css', '/page.js', '/mertsalin.js']) assert.ok(fromHost.includes(path), path);
      assert.deepEqual(await page.evaluate(() => window.statusShown.filter((t) => t !== '')), [NOT_KEPT]);

      // The same worker, still running, tries its cache again.
      server.faults.delete(CACHE_FAULT);
      asked = server.requests.length;
      await page.reload();
      await page.waitForSelector('#InputBox[open]');
      await controlled(page);
      const files = server.requests.slice(asked)
        .filter((path) => path !== '/sw.js' && path !== '/rules.toml' && path !== CACHE_FAULT);
      assert.deepEqual(files, []);
      assert.equal(await statusLine(page), '');
    } finally {
      await page.close();
    }
  });
});

test('the build in use installed again keeps every file the page runs from, and only activation deletes a cache', { timeout: 120_000 }, async () => {
  const copy = await copyOfPage();
  const { server, url, cacheOf } = copy;
  const first = copy.version();
  await withPage(url, {}, async (page) => {
    await controlled(page);
    // What only other rules need is kept once asked for; no install puts it back.
    await page.evaluate(() => fetch('assets/pendants/none.png').then((r) => r.arrayBuffer()));
    const kept = (await cacheContents(page))[cacheOf(first)];
    assert.ok(Object.keys(kept).some((address) => address.endsWith('/assets/pendants/none.png')));

    copy.rebuild(2);
    const second = copy.version();
    assert.equal(await lookForUpdate(page), 'installed');
    // The host goes back to the build the page runs, which installs again
    // in place of the one that waited.
    copy.rollBack();
    assert.equal(copy.version(), first);
    assert.equal(await lookForUpdate(page), 'installed');
    const caches = await cacheContents(page);
    assert.deepEqual(caches[cacheOf(first)], kept);
    assert.ok(cacheOf(second) in caches, 'the build that waited is gone only when another activates');
    // What waits now is the build the pages run: a page opened beside has
    // nothing newer to tell.
    await withPage(url, { keep: true }, async (beside) => {
      await controlled(beside);
      assert.equal(await statusLine(beside), '');
    });

    // With the host out of reach, the page goes on with every file it had.
    server.away = true;
    try {
      const none = await page.evaluate(async () => (await fetch('assets/pendants/none.png')).status);
      assert.equal(none, 200);
      await answer(page, '40');
    } finally {
      server.away = false;
    }
    assert.equal(await buildOf(page), '');
    assert.deepEqual(page.problems, []);
  });
  await newestActive(browser.context, url);
  await withPage(url, {}, async (page) => {
    await controlled(page);
    const caches = await cacheContents(page);
    assert.deepEqual(Object.keys(caches), [cacheOf(first)]);
    assert.ok(Object.keys(caches[cacheOf(first)]).some((address) => address.endsWith('/assets/pendants/none.png')));
  });
});

describe('a host that sends a broken file', () => {
  // A picture no page shows at the start, so that the page itself loads
  // whole: what is at stake is what the worker keeps.
  const PICTURE = '/assets/pendants/33.png';
  const other = readFileSync(new URL('../../assets/pendants/34.png', import.meta.url));
  const kinds = [
    ['not found (404)', { status: 404 }],
    ['a server error (500)', { status: 500 }],
    ['cut short', { cut: true }],
    ['other bytes than the build lists', { bytes: other }],
  ];
  for (const [name, fault] of kinds) {
    test(`${name}: nothing is kept of a first visit, an update waits for a good host, and the build in use goes on`, { timeout: 180_000 }, async () => {
      const copy = await copyOfPage();
      const { server, url, cacheOf } = copy;
      const first = copy.version();
      server.faults.set(PICTURE, fault);
      const page = await openPage(browser.context, url);
      try {
        await page.waitForFunction(() => document.documentElement.dataset.worker === 'ready');
        assert.deepEqual(await settledWorkers(page), { active: null, waiting: null });
        assert.deepEqual(await cacheContents(page), {});
        // Not the browser's storage: the page does not say it cannot be kept.
        assert.equal(await statusLine(page), '');

        server.faults.delete(PICTURE);
        await page.reload();
        await page.waitForSelector('#InputBox[open]');
        await controlled(page);
        assert.deepEqual(Object.keys(await cacheContents(page)), [cacheOf(first)]);

        copy.rebuild(2);
        server.faults.set(PICTURE, fault);
        assert.equal(await lookForUpdate(page), 'redundant');
        assert.equal(await statusLine(page), '');
        await page.reload();
        await page.waitForSelector('#InputBox[open]');
        await controlled(page);
        assert.equal(await buildOf(page), '');
        assert.equal(await bodyHash(page, PICTURE), sha256(readFileSync(join(copy.dir, PICTURE))));

        server.faults.delete(PICTURE);
        assert.equal(await lookForUpdate(page), 'installed');
        await page.waitForFunction((text) => document.getElementById('Status').textContent === text, UPDATE_READY);
        const caches = await cacheContents(page);
        assert.deepEqual(Object.keys(caches).sort(), [cacheOf(first), cacheOf(copy.version())].sort());
        assert.equal(caches[cacheOf(copy.version())][new URL(PICTURE, url).href],
          sha256(readFileSync(join(copy.dir, PICTURE))));
      } finally {
        await page.close();
      }
    });
  }
});

test('storage that refuses every write: the page works, is kept for use without the host, and remembers nothing', { timeout: 120_000 }, async () => {
  const { server, url } = await copyOfPage();
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  try {
    await page.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await page.goto(url);
    await page.waitForSelector('#InputBox[open]');
    const offered = await page.$eval('#InputBoxEdit', (el) => el.value);
    await answer(page, '52');
    await page.click('#imBag');
    await page.click('#imGuild');
    await controlled(page);
    server.away = true;
    try {
      await page.reload();
      await page.waitForSelector('#InputBox[open]');
      assert.equal(await page.$eval('#InputBoxEdit', (el) => el.value), offered);
      assert.equal(await page.evaluate(() => localStorage.length), 0);
    } finally {
      server.away = false;
    }
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
  }
});

describe('two tabs change the seller one after the other', () => {
  // Each tab keeps its whole seller after each change; the next visit takes
  // the tab that changed last, whole, never a mixture of the two.
  for (const [name, firstClick, secondClick] of [['the bag, then the guild', '#imBag', '#imGuild'],
    ['the guild, then the bag', '#imGuild', '#imBag']]) {
    test(name, { timeout: 120_000 }, async () => {
      const { url } = await copyOfPage();
      const one = await openPage(browser.context, url);
      const two = await openPage(browser.context, url, { keep: true });
      try {
        await answer(one, '52');
        await answer(two, '61');
        await one.click(firstClick);
        await two.click(secondClick);
        const last = await snapshot(two);
        assert.notDeepEqual(await snapshot(one), last);
        await withPage(url, { keep: true }, async (next) => {
          assert.equal(await next.$eval('#InputBoxEdit', (el) => el.value), '61');
          await answer(next, '61');
          assert.deepEqual(await snapshot(next), last);
        });
      } finally {
        await one.close();
        await two.close();
      }
    });
  }
});
