// A copy of the built page on a host whose answers a test controls path by
// path (a status, a file cut short, other bytes, a line put before a script),
// rebuilt in place as the build would, and what the browser's side of the
// worker looks like from a test.
import { execFileSync } from 'node:child_process';
import { appendFileSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, sep } from 'node:path';
import { repo, site } from './browser.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.png': 'image/png', '.ttf': 'font/ttf',
  '.webmanifest': 'application/manifest+json',
};

// The version and the files (each with the start of its hash) that a build's
// service worker keeps.
export function workerOf(dir) {
  const source = readFileSync(join(dir, 'sw.js'), 'utf8');
  return {
    version: source.match(/^const VERSION = '([0-9a-f]{16})';$/m)[1],
    files: JSON.parse(source.match(/^const FILES = (\{\n[\s\S]*?\n\});$/m)[1]),
  };
}

// The worker of a page that asks its host before every caches.open whether
// the browser's storage is to be broken: a 503 for FAULT_PATH throws as a
// browser throws when it cannot open its cache storage. A line of the test's,
// put before the worker the host serves; nothing of the page knows of it.
export const CACHE_FAULT = '/.faults/caches.open';
export const BREAKABLE_CACHES = `{
  const open = CacheStorage.prototype.open;
  CacheStorage.prototype.open = async function (name) {
    let broken = false;
    try {
      broken = (await fetch('${CACHE_FAULT}', { cache: 'no-store' })).status === 503;
    } catch { /* the host is away: nothing broken */ }
    if (broken) throw new DOMException('storage broken by the test', 'UnknownError');
    return open.call(this, name);
  };
}
`;
// A waiting worker that never answers a page's question: it swallows every
// message before the worker's own handler sees it.
export const SILENT_WORKER = `self.addEventListener('message', (e) => e.stopImmediatePropagation());\n`;

// Serves `root`. `faults` maps a path ('/style.css') to what the host answers
// instead of the file: { status }, { cut: true } (the headers promise the
// whole file, the connection ends halfway), { bytes } (other bytes, whole),
// or { before } (a text put before the file's own). The test changes the map
// as it goes; `requests` lists every path asked for, in order, and
// `asked(path, from)` waits for a request for `path` after the first `from`.
// While `away` is set the host drops every connection unanswered, as a host
// out of reach would (the browser's own offline switch hung for good once
// workers of earlier tests had gone redundant).
export async function serveFaulty(root) {
  const faults = new Map();
  const requests = [];
  let wake = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(path);
    for (const resolve of wake) resolve();
    wake = [];
    if (host.away) {
      req.socket.destroy();
      return;
    }
    const fault = faults.get(path) ?? {};
    if (path === CACHE_FAULT) {
      res.writeHead(fault.status ?? 204, { 'Cache-Control': 'no-store' }).end();
      return;
    }
    if (fault.status) {
      res.writeHead(fault.status, { 'Cache-Control': 'no-store' }).end();
      return;
    }
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    let body = null;
    if (file.startsWith(root + sep)) {
      try {
        if (statSync(file).isFile()) body = readFileSync(file);
      } catch { /* not found */ }
    }
    if (!body) {
      res.writeHead(404).end();
      return;
    }
    if (fault.bytes) body = fault.bytes;
    if (fault.before) body = Buffer.concat([Buffer.from(fault.before), body]);
    res.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    });
    if (fault.cut) {
      res.write(body.subarray(0, body.length >> 1), () => res.destroy());
      return;
    }
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const host = {
    url, faults, requests, away: false,
    async asked(path, from) {
      while (!requests.slice(from).includes(path)) await new Promise((resolve) => { wake.push(resolve); });
    },
    close: () => new Promise((ok) => {
      server.closeAllConnections();
      server.close(ok);
    }),
  };
  return host;
}

// A copy of the built page in a folder of its own, on a faulty host of its
// own (an origin of its own, so no other test's worker or caches are there),
// which the test rebuilds in place as the build would: the style sheet
// changed, observably to the page, and the worker written again for it.
export async function pageCopy() {
  const root = mkdtempSync(join(tmpdir(), 'mertsalin-faults-'));
  const dir = join(root, 'page');
  const names = Object.keys(workerOf(site).files);
  for (const name of [...names, 'sw.js']) {
    mkdirSync(dirname(join(dir, name)), { recursive: true });
    copyFileSync(join(site, name), join(dir, name));
  }
  const first = Object.fromEntries(['style.css', 'sw.js'].map((name) => [name, readFileSync(join(dir, name))]));
  const server = await serveFaulty(dir);
  return {
    dir,
    server,
    url: server.url,
    cacheOf: (version) => `mertsalin ${server.url} ${version}`,
    version: () => workerOf(dir).version,
    rebuild(build) {
      appendFileSync(join(dir, 'style.css'), `\n:root { --mertsalin-build: ${build}; }\n`);
      const list = join(root, 'files.txt');
      writeFileSync(list, `${names.join('\n')}\n`);
      execFileSync('cmake', [`-DPAGE_DIR=${dir}`, `-DFILE_LIST=${list}`,
        `-DTEMPLATE=${join(repo, 'web', 'offline', 'sw.js.in')}`, '-P', join(repo, 'web', 'offline', 'write_worker.cmake')]);
    },
    // The host goes back to the build it was copied as.
    rollBack() {
      for (const [name, bytes] of Object.entries(first)) writeFileSync(join(dir, name), bytes);
    },
    async close() {
      await server.close();
      rmSync(root, { recursive: true, force: true });
    },
  };
}

// What the origin's caches hold: cache name -> address -> SHA-256 of the body.
export const cacheContents = (page) => page.evaluate(async () => {
  const hex = (bytes) => Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, '0')).join('');
  const all = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    all[name] = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      all[name][request.url] = hex(await crypto.subtle.digest('SHA-256', body));
    }
  }
  return all;
});

// Waits until a worker controls the page and the page has asked it whether a
// newer build waits.
export async function controlled(page, options) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null
    && document.documentElement.dataset.worker === 'ready', null, options);
}

// Asks the host for a newer worker, as the browser's own periodic check
// would, and waits until what it found has installed or failed: the state it
// came to ('installed' or 'redundant'), or null when nothing new was found.
export const lookForUpdate = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing;
  if (!worker) return null;
  while (worker.state === 'installing') await new Promise((resolve) => { worker.onstatechange = resolve; });
  return worker.state;
});

// Once the page has registered its worker (data-worker is set), waits until
// no worker of the page's origin is installing, and tells what the
// registration has then: { active, waiting } (their states, or null; the
// browser drops a registration whose first install failed).
export const settledWorkers = (page) => page.evaluate(async () => {
  await new Promise((resolve) => {
    const check = () => (document.documentElement.dataset.worker === 'ready' ? resolve() : setTimeout(check, 20));
    check();
  });
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration) return { active: null, waiting: null };
  const worker = registration.installing;
  if (worker) {
    while (worker.state === 'installing') await new Promise((resolve) => { worker.onstatechange = resolve; });
  }
  return { active: registration.active?.state ?? null, waiting: registration.waiting?.state ?? null };
});

// Waits until the newest service worker of the origin at `url` is the active
// one, with none installing or waiting, as the browser's DevTools protocol
// tells: what a page opened next is answered by. A worker waits for the
// origin's last page to close, which the browser learns a moment after the
// test has closed it.
export async function newestActive(context, url) {
  const blank = await context.newPage();
  const cdp = await context.newCDPSession(blank);
  const registrations = new Map();
  const versions = new Map();
  let wake = () => {};
  cdp.on('ServiceWorker.workerRegistrationUpdated', (e) => {
    for (const r of e.registrations) registrations.set(r.registrationId, r);
    wake();
  });
  cdp.on('ServiceWorker.workerVersionUpdated', (e) => {
    for (const v of e.versions) versions.set(v.versionId, v);
    wake();
  });
  const settled = () => {
    const ids = [...registrations.values()].filter((r) => r.scopeURL === url && !r.isDeleted).map((r) => r.registrationId);
    const live = [...versions.values()].filter((v) => ids.includes(v.registrationId) && v.status !== 'redundant');
    return live.length === 1 && live[0].status === 'activated';
  };
  try {
    await cdp.send('ServiceWorker.enable');
    while (!settled()) await new Promise((resolve) => { wake = resolve; });
  } finally {
    await cdp.detach();
    await blank.close();
  }
}

// Stops every running service worker of the browser, as the browser does
// with an idle one: the next request starts it again, fresh.
export async function stopWorkers(context) {
  const blank = await context.newPage();
  const cdp = await context.newCDPSession(blank);
  try {
    await cdp.send('ServiceWorker.enable');
    await cdp.send('ServiceWorker.stopAllWorkers');
  } finally {
    await cdp.detach();
    await blank.close();
  }
}

export const statusLine = (page) => page.$eval('#Status', (el) => el.textContent);
// The build a copy of the page was rebuilt as: '' for the build as it came.
export const buildOf = (page) => page.evaluate(
  () => getComputedStyle(document.documentElement).getPropertyValue('--mertsalin-build').trim());
