// Other rules of the game on the page: a rules.toml the host serves beside it,
// or a file the player opens from disk through the page's control, kept
// across reloads until the way back; a damaged file refused with its place
// and the built-in rules kept; and a visit without other rules that loads
// nothing of the reader.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, repo, serveSite, site } from './browser.mjs';
import { answer, choosePendant, openPage, text, typePrice } from './page_driver.mjs';

const BUILT_IN_TITLE = 'Мерцалин 4 (Зурмала Онлайн)';
const NAME = 'Проба налога';
const DATE = '2027-01-10';
const STAMP = `правила «${NAME}» от ${DATE}`;

// The built-in rules under another name and date, with the tax of a seller
// without a guild, with twelve places and the law in force (the start's) at
// 25 % instead of 10 %.
function patchedRules() {
  const builtIn = readFileSync(join(repo, 'rules', 'game.toml'), 'utf8');
  const cell = '[tax.law_in_force]\nno_guild = [  # Безгильдийный\n  { rate = 10, caption = "Налог    10 %" },';
  assert.ok(builtIn.includes(cell), 'the cell to change');
  let patched = builtIn.replace(cell, cell.replace('rate = 10, caption = "Налог    10 %"', 'rate = 25, caption = "Налог    25 %"'));
  patched = patched.replace(/^name = ".*"$/m, `name = "${NAME}"`).replace(/^date = .*$/m, `date = ${DATE}`);
  assert.ok(patched.includes(`name = "${NAME}"`) && patched.includes(`date = ${DATE}`));
  return patched;
}

// A sale of 2 001 crystals of Кристахап at level 78 (whose band, 1 014 to
// 3 900, holds the price as typed): a quarter of it, rounded up, is the tax
// under the patched rules, a tenth of it, rounded up, under the built-in ones.
const PRICE = '2001';
const TAX_PATCHED = 'Вы заплатили налог:  501';
const TAX_BUILT_IN = 'Вы заплатили налог:  201';
const saleTax = async (page) => {
  await choosePendant(page, 17);
  await page.click('#seLevelField');
  await answer(page, '78');
  await typePrice(page, PRICE);
  assert.equal(await page.$eval('#leSellPrice', (el) => el.value), PRICE, 'the price as typed');
  return text(page, 'lbSellTax');
};

// A copy of the built page, with `rules` (if any) as its rules.toml, on a
// server (an origin, with its own storage) of its own.
const copies = [];
async function servedCopy(rules = null) {
  const root = mkdtempSync(join(tmpdir(), 'mertsalin-rules-'));
  const dir = join(root, 'page');
  cpSync(site, dir, { recursive: true, filter: (path) => path !== join(site, 'cmake') });
  if (rules !== null) writeFileSync(join(dir, 'rules.toml'), rules);
  const server = await serveSite(dir);
  const copy = {
    dir,
    server,
    async close() {
      await server.close();
      rmSync(root, { recursive: true, force: true });
    },
  };
  copies.push(copy);
  return copy;
}

// The patched rules saved beside a served copy (with `rules`, if any, beside
// the page), as a player keeps a file to open from disk.
async function copyAndRulesFile(rules = null) {
  const copy = await servedCopy(rules);
  const file = join(copy.dir, '..', 'Проба.toml');
  writeFileSync(file, patchedRules());
  return { copy, file };
}

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => {
  await browser?.close();
  for (const copy of copies) await copy.close();
});

const title = (page) => page.title();
const reloaded = async (page, action) => {
  await Promise.all([page.waitForEvent('load'), action()]);
  await page.waitForSelector('#InputBox[open]');
};

describe('other rules of the game', () => {
  test('a rules.toml beside the page is in force: the title, the status line, the tax and a sale follow it', async () => {
    const copy = await servedCopy(patchedRules());
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await text(page, 'Caption'), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await text(page, 'Status'), STAMP);
      assert.equal(await text(page, 'lbTax'), 'Налог    25 %');
      assert.equal(await saleTax(page), TAX_PATCHED);
      assert.ok(copy.server.requests.includes('/mertsalin-rules.js'));
      assert.equal(await page.evaluate(() => typeof globalThis.createMertsalinRulesModel), 'function');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('a first visit without rules loads no reader and keeps the built-in rules', async () => {
    const copy = await servedCopy();
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      assert.equal(await title(page), BUILT_IN_TITLE);
      assert.equal(await text(page, 'Status'), '');
      assert.equal(await text(page, 'lbTax'), 'Налог    10 %');
      assert.equal(await saleTax(page), TAX_BUILT_IN);
      assert.ok(copy.server.requests.includes('/rules.toml'), 'the page looked for rules');
      assert.ok(copy.server.requests.includes('/mertsalin.js'));
      // Neither the page nor its worker, which keeps the rest of the build
      // for offline use, fetched the reader.
      await page.evaluate(() => navigator.serviceWorker.ready);
      assert.ok(copy.server.requests.includes('/sw.js'));
      assert.ok(!copy.server.requests.includes('/mertsalin-rules.js'), copy.server.requests.join(' '));
      assert.equal(await page.evaluate(() => typeof globalThis.createMertsalinRulesModel), 'undefined');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('a damaged rules.toml is refused with its place, and the built-in rules stay', async () => {
    const damaged = patchedRules().replace('rate = 25, caption', 'rate = 25 caption');
    const line = damaged.split('\n').findIndex((l) => l.includes('rate = 25 caption')) + 1;
    const copy = await servedCopy(damaged);
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      const status = await text(page, 'Status');
      assert.match(status, new RegExp(`^Правила игры не прочитаны, расчёт идёт по встроенным: rules\\.toml:${line}:\\d+: \\S`));
      assert.equal(await title(page), BUILT_IN_TITLE);
      assert.equal(await text(page, 'lbTax'), 'Налог    10 %');
      assert.equal(await saleTax(page), TAX_BUILT_IN);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('rules opened from disk are in force, stay after a reload, and the way back gives the built-in ones', async () => {
    const { copy, file } = await copyAndRulesFile();
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      assert.equal(await text(page, 'bRules'), 'Правила игры…');
      await reloaded(page, () => page.setInputFiles('#rulesFile', file));
      await answer(page, null);
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await text(page, 'Status'), STAMP);
      assert.equal(await text(page, 'lbTax'), 'Налог    25 %');
      assert.equal(await saleTax(page), TAX_PATCHED);

      await reloaded(page, () => page.reload());
      await answer(page, null);
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await text(page, 'lbTax'), 'Налог    25 %');
      assert.equal(await text(page, 'bRules'), 'Встроенные правила');

      await reloaded(page, () => page.click('#bRules'));
      await answer(page, null);
      assert.equal(await title(page), BUILT_IN_TITLE);
      assert.equal(await text(page, 'Status'), '');
      assert.equal(await text(page, 'lbTax'), 'Налог    10 %');
      assert.equal(await text(page, 'bRules'), 'Правила игры…');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('rules opened from disk keep working offline once they have been in force online', async () => {
    const { copy, file } = await copyAndRulesFile();
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await reloaded(page, () => page.setInputFiles('#rulesFile', file));
      await answer(page, null);
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.ok(copy.server.requests.includes('/mertsalin-rules.js'));

      // The browser offline and the host gone: the worker has kept the
      // reader it fetched for the page.
      await browser.context.setOffline(true);
      await copy.server.close();
      await reloaded(page, () => page.reload());
      await answer(page, null);
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await text(page, 'lbTax'), 'Налог    25 %');
      assert.equal(await saleTax(page), TAX_PATCHED);
    } finally {
      await browser.context.setOffline(false);
      await page.close();
    }
  });

  test('the player\'s rules win over those beside the page', async () => {
    const { copy, file } = await copyAndRulesFile(patchedRules().replace(`name = "${NAME}"`, 'name = "С сервера"'));
    const page = await openPage(browser.context, copy.server.url);
    try {
      await answer(page, '40');
      assert.equal(await text(page, 'Status'), `правила «С сервера» от ${DATE}`);
      await reloaded(page, () => page.setInputFiles('#rulesFile', file));
      await answer(page, null);
      assert.equal(await text(page, 'Status'), STAMP);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('from disk the page starts with the built-in rules, and takes rules opened there', async () => {
    const { copy, file } = await copyAndRulesFile(patchedRules());
    const url = new URL('file://');
    url.pathname = join(copy.dir, 'index.html');
    const page = await openPage(browser.context, url.href);
    try {
      await answer(page, '40');
      // There is no fetch from disk: the file beside the page is not read.
      assert.equal(await title(page), BUILT_IN_TITLE);
      assert.equal(await text(page, 'lbTax'), 'Налог    10 %');
      await reloaded(page, () => page.setInputFiles('#rulesFile', file));
      await answer(page, null);
      assert.equal(await title(page), `${BUILT_IN_TITLE} — ${STAMP}`);
      assert.equal(await saleTax(page), TAX_PATCHED);
      await reloaded(page, () => page.click('#bRules'));
      await answer(page, null);
      assert.equal(await title(page), BUILT_IN_TITLE);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });
});
