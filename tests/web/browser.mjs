// Debian's Chromium, driven through playwright-core (which downloads nothing),
// and a small static server for build-web/ on the loopback address.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = resolve(fileURLToPath(new URL('../..', import.meta.url)));
// Another build of the page may be tested in its place (the build folder is
// shared by everyone working in the checkout).
export const site = resolve(process.env.MERTSALIN_SITE ?? join(repo, 'build-web'));
export const pageFile = pathToFileURL(join(site, 'index.html')).href;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.png': 'image/png', '.ttf': 'font/ttf', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};

// Serves the built page (or another copy of it) read-only; everything outside
// its folder is not found. Each server is an origin of its own (its own port),
// with its own storage and service workers.
export async function serveSite(root = site) {
  // Every path asked for, in order, for tests that check what came from the
  // network.
  const requests = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(path);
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
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, requests, close: () => new Promise((ok) => server.close(ok)) };
}

// A fresh browser with a profile of its own that nothing else shares; `args`
// are further switches of Chromium's.
export async function launchChromium({ args = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'mertsalin-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', ...args],
    viewport: { width: 800, height: 600 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser and one server for a test file, started before its tests and
// ended after them; the fields are set once the hooks have run.
export function sharedBrowser(before, after) {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launchChromium();
    shared.server = await serveSite();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
