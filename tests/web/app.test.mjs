// The page as an app players keep: installable (its manifest, Chromium's own
// check, the icons), kept whole by its service worker and working offline,
// updated to a newer build only when it is loaded again (and then with no
// file of the old build), and shipped as one reproducible archive that opens
// from disk.
//
// The worker registered here controls every later page of this file's origin,
// so these tests are a file of their own; the update tests serve a copy of the
// page from another origin.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  appendFileSync, chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { inflateRawSync } from 'node:zlib';
import { repo, serveSite, sharedBrowser, site } from './browser.mjs';
import { buildOf, cacheContents, controlled, newestActive, statusLine, workerOf } from './offline_site.mjs';
import { answer, choosePendant, expectRow, openPage, programRow, runAxe, typePrice } from './page_driver.mjs';

const shared = sharedBrowser(before, after);

// The CMake build of the page, where the archive is written.
const webBuild = process.env.MERTSALIN_WEB_BUILD ?? join(site, 'cmake');
const UPDATE_READY = 'Доступна новая версия — обновите страницу';

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Every file under a folder, by its path relative to `base`.
function filesUnder(dir, base) {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((e) => e.isFile()).map((e) => relative(base, join(e.parentPath ?? e.path, e.name)));
}

describe('installable', () => {
  const manifestOf = async () => JSON.parse(await (await fetch(`${shared.server.url}manifest.webmanifest`)).text());

  test('the manifest names the page, keeps it to its folder, and takes the window\'s colours and icons', async () => {
    const manifest = await manifestOf();
    assert.deepEqual(
      [manifest.name, manifest.short_name, manifest.lang, manifest.start_url, manifest.scope, manifest.display],
      ['Мерцалин 4 (Зурмала Онлайн)', 'Мерцалин 4', 'ru', './', './', 'standalone']);
    assert.deepEqual(manifest.icons.map((i) => [i.sizes, i.purpose, i.type]),
      [['192x192', 'any', 'image/png'], ['512x512', 'any', 'image/png'], ['512x512', 'maskable', 'image/png']]);

    const page = await openPage(shared.browser.context, shared.server.url);
    try {
      // The page links the manifest once it has started.
      await controlled(page);
      // The names are the window's title, as the page shows it.
      assert.equal(manifest.name, await page.title());
      assert.ok(manifest.name.startsWith(`${manifest.short_name} `));
      assert.equal(await page.$eval('link[rel="manifest"]', (l) => l.href), `${shared.server.url}manifest.webmanifest`);
      // Both colours are the window's face.
      const rgb = (hex) => `rgb(${hex.match(/[0-9a-f]{2}/gi).map((h) => parseInt(h, 16)).join(', ')})`;
      const face = await page.$eval('#Form1', (el) => getComputedStyle(el).backgroundColor);
      assert.deepEqual([rgb(manifest.theme_color), rgb(manifest.background_color)], [face, face]);
      // Each icon is a picture of the size it claims.
      const sizes = await page.evaluate((sources) => Promise.all(sources.map(async (src) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        return `${img.naturalWidth}x${img.naturalHeight}`;
      })), manifest.icons.map((i) => i.src));
      assert.deepEqual(sizes, manifest.icons.map((i) => i.sizes));

      const cdp = await shared.browser.context.newCDPSession(page);
      try {
        const { errors, url } = await cdp.send('Page.getAppManifest');
        assert.deepEqual([url, errors], [`${shared.server.url}manifest.webmanifest`, []]);
        // Chromium's own check of what an installable app needs.
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      } finally {
        await cdp.detach();
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the maskable icon fills its square and keeps the emblem inside the safe circle', async () => {
    const manifest = await manifestOf();
    const page = await openPage(shared.browser.context, shared.server.url);
    try {
      // Per icon: whether every pixel is opaque, and the largest step between
      // neighbouring pixels inside and outside the circle of 40 % of the width
      // that a mask always leaves: outside it only the smooth backdrop may be.
      const measure = (src) => page.evaluate(async (address) => {
        const img = new Image();
        img.src = address;
        await img.decode();
        const size = img.naturalWidth;
        const canvas = new OffscreenCanvas(size, size);
        const g = canvas.getContext('2d');
        g.drawImage(img, 0, 0);
        const { data } = g.getImageData(0, 0, size, size);
        const safe = 0.4 * size;
        let opaque = true;
        let inside = 0;
        let outside = 0;
        for (let y = 0; y < size - 1; y++) {
          for (let x = 0; x < size - 1; x++) {
            const at = (y * size + x) * 4;
            if (data[at + 3] !== 255) opaque = false;
            let step = 0;
            for (const next of [at + 4, at + size * 4]) {
              for (let c = 0; c < 3; c++) step = Math.max(step, Math.abs(data[at + c] - data[next + c]));
            }
            if (Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) <= safe) inside = Math.max(inside, step);
            else outside = Math.max(outside, step);
          }
        }
        return { size, opaque, inside, outside };
      }, src);
      const maskable = await measure(manifest.icons.find((i) => i.purpose === 'maskable').src);
      assert.equal(maskable.size, 512);
      assert.ok(maskable.opaque, 'a mask may show any part of the square');
      assert.ok(maskable.inside > 100, `the emblem's outlines are inside (steps up to ${maskable.inside})`);
      assert.ok(maskable.outside <= 4, `nothing but the backdrop outside (steps up to ${maskable.outside})`);
      // The measure tells: the plain icon, drawn to the edge, fails it.
      const plain = await measure(manifest.icons.find((i) => i.purpose === 'any' && i.sizes === '512x512').src);
      assert.ok(plain.outside > 100, `the plain icon reaches past the circle (steps up to ${plain.outside})`);
    } finally {
      await page.close();
    }
  });
});

describe('offline', () => {
  // A server of its own, which goes away for good.
  let server;
  before(async () => { server = await serveSite(); });
  after(() => server.close());

  test('a worker controls the page from its first load and keeps every file of the build, what only other rules need once asked for', async () => {
    const page = await openPage(shared.browser.context, server.url);
    try {
      await controlled(page);
      const { version, files } = workerOf(site);
      const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
      // The page's own files, its manifest and icons, every picture artgen drew
      // at each size, and the fonts the build brought.
      const expected = new Set([
        'index.html', 'early.js', 'mertsalin.js', 'mertsalin.wasm', 'mertsalin-rules.js', 'texts.js', 'style.css', 'page.js',
        'manifest.webmanifest',
        ...manifest.icons.map((i) => i.src),
        ...filesUnder(join(repo, 'assets'), repo).filter((f) => f.endsWith('.png')),
        ...filesUnder(join(site, 'fonts'), site),
      ]);
      assert.ok(expected.has('assets/pendants/07@2x.png') && expected.has('assets/app/web-maskable-512.png'));
      assert.deepEqual(Object.keys(files).sort(), [...expected].sort());

      // One cache, named by the build's version, holding each file as built;
      // the rules reader's module and the blank pendant only once a page has
      // asked for them, so that a first visit without rules never downloads
      // them.
      const cacheName = `mertsalin ${server.url} ${version}`;
      const onDisk = Object.fromEntries(Object.keys(files).sort()
        .map((name) => [`${server.url}${name}`, sha256(readFileSync(join(site, name)))]));
      const onUse = ['mertsalin-rules.js', 'assets/pendants/none.png', 'assets/pendants/none@2x.png'];
      const installed = Object.fromEntries(Object.entries(onDisk)
        .filter(([address]) => !onUse.includes(address.slice(server.url.length))));
      let contents = await cacheContents(page);
      assert.deepEqual(Object.keys(contents), [cacheName]);
      assert.deepEqual(contents[cacheName], installed);
      for (const name of onUse) assert.ok(!server.requests.includes(`/${name}`), name);
      for (const name of onUse) assert.equal(await page.evaluate(async (n) => (await fetch(n)).ok, name), true, name);
      contents = await cacheContents(page);
      assert.deepEqual(contents[cacheName], onDisk);
      for (const [name, hash] of Object.entries(files)) assert.equal(hash, onDisk[`${server.url}${name}`].slice(0, 16), name);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('offline, a reload shows the page and a whole sale comes out as mertsalin-prices has it', async () => {
    const page = await openPage(shared.browser.context, server.url);
    try {
      await controlled(page);
      // The browser offline, and the host gone as well: the browser's own
      // look for a newer worker is not held back by the former.
      await shared.browser.context.setOffline(true);
      await server.close();
      await page.reload();
      await page.waitForSelector('#InputBox[open]');
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      // A two-tier pendant above level 77, sold for gold at a typed price,
      // by a seller of another guild with a smaller bag.
      await answer(page, '40');
      await page.click('#lbGuild');
      await page.click('#imBag');
      await choosePendant(page, 17);
      await page.click('#seLevelField');
      await answer(page, '78');
      await page.click('#lbReSell');
      await answer(page, '3');
      await page.click('#imGold');
      await typePrice(page, '250000');
      await expectRow(page, programRow({ pendant: 17, level: 78, resales: 3, 'char-level': 40, guild: 1, bag: 1,
        law: 'on', currency: 'gold', price: '250000' }), 'offline');
      // The pictures of the pendant, guild and bag chosen came from the cache.
      // (Waited for, as a picture decodes after the labels change; one that
      // failed to load never gets a width.)
      await page.waitForFunction(() => [...document.querySelectorAll('img[src]')]
        .every((i) => !i.offsetParent || (i.complete && i.naturalWidth > 0)), null, { timeout: 10_000 });
      assert.deepEqual(page.problems, []);
    } finally {
      await shared.browser.context.setOffline(false);
      await page.close();
    }
  });
});

describe('a newer build', () => {
  // Each test has a copy of the built page of its own, on a server (an
  // origin) of its own: what a test leaves in the browser for its origin, a
  // worker active or waiting and its caches, is no other test's start. Every
  // test brings its copy to the build it starts from, so any one runs alone.
  const copies = [];
  after(async () => {
    for (const copy of copies) await copy.close();
  });

  // A copy of the built page, served, that the test rebuilds in place as the
  // build would: one file changed, the worker written again.
  async function pageCopy() {
    const root = mkdtempSync(join(tmpdir(), 'mertsalin-update-'));
    const dir = join(root, 'page');
    const names = Object.keys(workerOf(site).files);
    for (const name of [...names, 'sw.js']) {
      mkdirSync(dirname(join(dir, name)), { recursive: true });
      copyFileSync(join(site, name), join(dir, name));
    }
    const server = await serveSite(dir);
    const copy = {
      dir,
      server,
      cacheOf: (version) => `mertsalin ${server.url} ${version}`,
      // Changes the style sheet, observably to the page, and writes the
      // worker for the changed files.
      rebuild(build) {
        appendFileSync(join(dir, 'style.css'), `\n:root { --mertsalin-build: ${build}; }\n`);
        const list = join(root, 'files.txt');
        writeFileSync(list, `${names.join('\n')}\n`);
        execFileSync('cmake', [`-DPAGE_DIR=${dir}`, `-DFILE_LIST=${list}`,
          `-DTEMPLATE=${join(repo, 'web', 'offline', 'sw.js.in')}`, '-P', join(repo, 'web', 'offline', 'write_worker.cmake')]);
      },
      async close() {
        await server.close();
        rmSync(root, { recursive: true, force: true });
      },
    };
    copies.push(copy);
    return copy;
  }

  // A page of the copy, run by the build its worker has, finds the copy
  // rebuilt as `build` the way the browser's own periodic check would, and
  // is closed while that build waits.
  async function foundWhileRunning(copy, build) {
    const page = await openPage(shared.browser.context, copy.server.url);
    try {
      await controlled(page);
      copy.rebuild(build);
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await page.waitForFunction((text) => document.getElementById('Status').textContent === text, UPDATE_READY);
    } finally {
      await page.close();
    }
  }

  test('waits while the page runs, and the page says so in its status line', async () => {
    const { dir, server, cacheOf, rebuild } = await pageCopy();
    const page = await openPage(shared.browser.context, server.url);
    try {
      await controlled(page);
      const first = workerOf(dir).version;
      assert.equal(await statusLine(page), '');
      rebuild(2);
      const second = workerOf(dir).version;
      assert.notEqual(second, first);
      // As the browser's own periodic check would find it.
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await page.waitForFunction((text) => document.getElementById('Status').textContent === text, UPDATE_READY);
      // Installed beside the build that runs, which the page goes on with.
      assert.deepEqual(Object.keys(await cacheContents(page)).sort(), [cacheOf(first), cacheOf(second)].sort());
      assert.equal(await buildOf(page), '');
      await answer(page, '40');
      await choosePendant(page, 30);
      await page.waitForFunction(() => {
        const img = document.getElementById('imPend');
        return img.complete && img.naturalWidth > 0;
      }, null, { timeout: 10_000 });

      // Everyone can read it, wide and light, narrow and dark.
      for (const [width, colorScheme] of [[800, 'light'], [360, 'dark']]) {
        await page.setViewportSize({ width, height: 740 });
        await page.emulateMedia({ colorScheme });
        const { violations, passes } = await runAxe(page);
        assert.deepEqual(violations, [], `${width} px, ${colorScheme}`);
        assert.ok(passes.includes('color-contrast'), 'axe checked the colours');
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the next load after the page was closed takes it', { timeout: 60_000 }, async () => {
    const copy = await pageCopy();
    const { dir, server, cacheOf } = copy;
    await foundWhileRunning(copy, 2);
    await newestActive(shared.browser.context, server.url);
    const page = await openPage(shared.browser.context, server.url);
    try {
      await controlled(page);
      assert.equal(await buildOf(page), '2');
      assert.equal(await statusLine(page), '');
      assert.deepEqual(Object.keys(await cacheContents(page)), [cacheOf(workerOf(dir).version)]);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the next visit finds and installs it, and a reload serves only its files', { timeout: 120_000 }, async () => {
    const copy = await pageCopy();
    const { dir, server, cacheOf, rebuild } = copy;
    // Build 2 found, then taken once its page was closed: the copy runs it.
    await foundWhileRunning(copy, 2);
    await newestActive(shared.browser.context, server.url);
    rebuild(3);
    const { version } = workerOf(dir);
    const page = await openPage(shared.browser.context, server.url);
    try {
      await page.waitForFunction((text) => document.getElementById('Status').textContent === text, UPDATE_READY);
      assert.equal(await buildOf(page), '2');

      const responses = [];
      page.on('response', (r) => responses.push(r));
      const asked = server.requests.length;
      await page.reload();
      await page.waitForSelector('#InputBox[open]');
      await controlled(page);
      assert.equal(await buildOf(page), '3');
      assert.equal(await statusLine(page), '');
      // Every file the reloaded page got is the new build's, and all came
      // from the worker's cache: the server was only asked for the worker,
      // and for the rules beside the page, which are the host's and no
      // build's, read afresh at every start (this host has none).
      assert.ok(responses.length >= 5, `${responses.length} responses`);
      const ownRules = (path) => path === '/rules.toml';
      assert.ok(server.requests.slice(asked).some(ownRules), 'the rules beside the page asked of the host');
      for (const response of responses) {
        const name = decodeURIComponent(new URL(response.url()).pathname.slice(1)) || 'index.html';
        if (ownRules(`/${name}`)) {
          assert.equal(response.status(), 404);
          continue;
        }
        assert.ok(response.fromServiceWorker(), `${name} from the worker`);
        assert.equal(sha256(await response.body()), sha256(readFileSync(join(dir, name))), name);
      }
      assert.deepEqual(server.requests.slice(asked).filter((path) => path !== '/sw.js' && !ownRules(path)), []);
      // A picture first shown now comes from the new build as well.
      await answer(page, '40');
      const shown = page.waitForResponse((r) => r.url().endsWith('/assets/pendants/33.png'));
      await choosePendant(page, 33);
      assert.ok((await shown).fromServiceWorker());
      assert.deepEqual(server.requests.slice(asked).filter((path) => path !== '/sw.js' && !ownRules(path)), []);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
    // Once the page is closed the new build is the active one, and the old
    // build's cache is gone.
    await newestActive(shared.browser.context, server.url);
    const next = await openPage(shared.browser.context, server.url);
    try {
      await controlled(next);
      assert.equal(await buildOf(next), '3');
      assert.deepEqual(Object.keys(await cacheContents(next)), [cacheOf(version)]);
    } finally {
      await next.close();
    }
  });
});

// --- The archive --------------------------------------------------------------

// The entries of a zip: name, DOS date and time, Unix mode and contents.
function readZip(bytes) {
  const end = bytes.length - 22;
  assert.equal(bytes.readUInt32LE(end), 0x06054b50, 'a zip without a comment');
  const entries = [];
  let at = bytes.readUInt32LE(end + 16);
  for (let i = bytes.readUInt16LE(end + 10); i > 0; i--) {
    assert.equal(bytes.readUInt32LE(at), 0x02014b50);
    const method = bytes.readUInt16LE(at + 10);
    const size = bytes.readUInt32LE(at + 20);
    const nameLength = bytes.readUInt16LE(at + 28);
    const local = bytes.readUInt32LE(at + 42);
    const name = bytes.toString('utf8', at + 46, at + 46 + nameLength);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    const stored = bytes.subarray(start, start + size);
    entries.push({
      name,
      stamp: `${bytes.readUInt16LE(at + 14)}:${bytes.readUInt16LE(at + 12)}`,
      mode: bytes.readUInt32LE(at + 38) >>> 16,
      data: method === 8 ? inflateRawSync(stored) : stored,
    });
    at += 46 + nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
  }
  return entries;
}

describe('the archive', () => {
  const top = readFileSync(join(repo, 'CMakeLists.txt'), 'utf8');
  const version = top.match(/^project\(mertsalin VERSION ([0-9.]+)/m)[1];
  const archive = join(webBuild, `mertsalin-web-${version}.zip`);
  const folder = `mertsalin-web-${version}`;

  test('holds the built page and a README in one folder, sorted, dated alike, and builds to the same bytes', () => {
    const bytes = readFileSync(archive);
    const entries = readZip(bytes);
    const names = entries.map((e) => e.name);
    assert.deepEqual(names, [...names].sort());
    // The worker's files, and the script that carries the module for a page
    // opened from disk, which a served page never asks for.
    const page = [...Object.keys(workerOf(site).files), 'mertsalin-wasm.js', 'sw.js'];
    assert.deepEqual(names, [...page.map((n) => `${folder}/${n}`), `${folder}/README.txt`].sort());
    for (const entry of entries) {
      const name = entry.name.slice(folder.length + 1);
      const source = name === 'README.txt' ? join(repo, 'web', 'archive', 'README.txt') : join(site, name);
      assert.ok(entry.data.equals(readFileSync(source)), name);
    }
    assert.deepEqual(new Set(entries.map((e) => e.mode)), new Set([0o100644]));
    // The release date of the desktop project (SOURCE_DATE_EPOCH may set another).
    const [year, month, day] = top.match(/^set\(MERTSALIN_RELEASE_DATE "(\d+)-(\d+)-(\d+)"\)/m).slice(1).map(Number);
    const stamps = new Set(entries.map((e) => e.stamp));
    assert.equal(stamps.size, 1);
    if (process.env.SOURCE_DATE_EPOCH === undefined) {
      assert.deepEqual([...stamps], [`${((year - 1980) << 9) | (month << 5) | day}:0`]);
    }

    // Built again from a copy of the page whose files are newer, in another
    // order on disk and with other permissions: not one byte differs.
    const root = mkdtempSync(join(tmpdir(), 'mertsalin-archive-'));
    try {
      const copy = join(root, 'page');
      for (const name of [...page].reverse()) {
        mkdirSync(dirname(join(copy, name)), { recursive: true });
        copyFileSync(join(site, name), join(copy, name));
      }
      chmodSync(join(copy, 'index.html'), 0o600);
      chmodSync(join(copy, 'mertsalin.js'), 0o755);
      const again = join(root, 'again.zip');
      execFileSync('python3', [join(repo, 'web', 'archive', 'write_archive.py'), `@${join(webBuild, 'archive.args')}`,
        '--root', copy, '--output', again]);
      assert.equal(sha256(readFileSync(again)), sha256(bytes));
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });

  test('unpacked into an empty folder, it opens from disk and works', async () => {
    const root = mkdtempSync(join(tmpdir(), 'mertsalin-unpacked-'));
    try {
      for (const entry of readZip(readFileSync(archive))) {
        mkdirSync(dirname(join(root, entry.name)), { recursive: true });
        writeFileSync(join(root, entry.name), entry.data);
      }
      assert.match(readFileSync(join(root, folder, 'README.txt'), 'utf8'), /index\.html/);
      const page = await openPage(shared.browser.context, pathToFileURL(join(root, folder, 'index.html')).href);
      try {
        assert.equal(await page.$eval('#InputBoxCaption', (el) => el.textContent), 'Уровень Вашего персонажа');
        await answer(page, '40');
        await choosePendant(page, 17);
        await page.click('#seLevelField');
        await answer(page, '78');
        await expectRow(page, programRow({ pendant: 17, level: 78, 'char-level': 40 }), 'from the archive');
        assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });
});
