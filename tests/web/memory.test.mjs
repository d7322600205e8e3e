// The seller kept between visits in the browser's storage: back after a
// reload, never trusted when damaged, and not missed where storage is blocked.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { answer, choosePendant, dismissError, openPage, snapshot, text } from './page_driver.mjs';

const shared = sharedBrowser(before, after);
const KEY = 'mertsalin.seller';

async function withPage(fn, options) {
  const page = await openPage(shared.browser.context, shared.server.url, options);
  try {
    await fn(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

const defaultAnswer = (page) => page.$eval('#InputBoxEdit', (el) => el.value);

// Reloads and waits for the start-up question again.
async function reload(page) {
  await page.reload();
  await page.waitForSelector('#InputBox[open]');
}

// The figures of a first visit, answered `level`, for comparison.
async function firstVisit(level) {
  let figures;
  await withPage(async (page) => {
    await answer(page, level);
    figures = await snapshot(page);
  });
  return figures;
}

describe('the seller kept between visits', () => {
  test('every kept value comes back after a reload, and the question offers the kept level', async () => {
    await withPage(async (page) => {
      await answer(page, '52');
      await choosePendant(page, 17);
      await page.click('#seLevelField');
      await answer(page, '78');
      await page.click('#lbReSell');
      await answer(page, '3');
      await page.click('#imGuild');
      await page.click('#imBag');
      await page.click('#cbLaw');
      await page.click('#imGold');
      await page.dblclick('#lbCrystPrice');
      await answer(page, '12 345');
      const before = await snapshot(page);
      assert.equal(await text(page, 'lbPendName'), 'Кристахап (ур.78)  ПП: 3');

      await reload(page);
      assert.equal(await defaultAnswer(page), '52');
      await answer(page, null);
      assert.deepEqual(await snapshot(page), before);
      assert.equal(await text(page, 'lbCrystPrice'), ' = 12 345');
    });
  });

  // A seller of farmer group 50 who typed a rate of 2000: a number at the
  // start-up question gives its farmer group's rate, as it does later in the
  // visit; only a question closed without a number brings 2000 back.
  const typedRate = { charLevel: 52, crystRate: 2000, guild: 0, bag: 0, zeroTaxLaw: 1, pendant: 17, level: 78,
    resales: 10, currency: 1 };
  const startUpAnswers = [
    ['a level gives its farmer group\'s rate', '15', ' = 785', undefined],
    ['the kept level typed gives its group\'s rate', '52', ' = 2880', undefined],
    ['Cancel brings the typed rate back', null, ' = 2000', 2000],
    ['no number brings the typed rate back', 'abc', ' = 2000', 2000],
  ];
  for (const [name, typed, shown, kept] of startUpAnswers) {
    test(`a kept typed rate at the start-up question: ${name}`, async () => {
      await withPage(async (page) => {
        await page.evaluate(([key, value]) => localStorage.setItem(key, value),
          [KEY, JSON.stringify({ version: 1, seller: typedRate })]);
        await reload(page);
        await answer(page, typed);
        if (typed === 'abc') await dismissError(page);
        await page.waitForFunction((want) => document.getElementById('lbCrystPrice').textContent === want, shown);
        // What the start ended with is what is kept for the next visit.
        const stored = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), KEY);
        assert.equal(stored.seller.crystRate, kept);
      }, { keep: false });
    });
  }

  const damaged = [
    ['not JSON at all', '{{{ garbage'],
    ['another version', JSON.stringify({ version: 99, seller: { charLevel: 52 } })],
    ['words where numbers belong', JSON.stringify({ version: 1, seller: { charLevel: '52', guild: true } })],
    ['numbers out of range', JSON.stringify({ version: 1, seller: { charLevel: 80, pendant: 39, bag: -1 } })],
    ['a guild below farmer group 20', JSON.stringify({ version: 1, seller: { charLevel: 15, guild: 2 } })],
    ['fractions and huge numbers', JSON.stringify({ version: 1, seller: { level: 2.5, resales: 1e300 } })],
  ];
  for (const [name, stored] of damaged) {
    test(`a damaged value gives the default: ${name}`, async () => {
      const fresh = await firstVisit('4');
      await withPage(async (page) => {
        await page.evaluate(([key, value]) => localStorage.setItem(key, value), [KEY, stored]);
        await reload(page);
        // Only a good character level would be offered; none of these is.
        assert.equal(await defaultAnswer(page), name === 'a guild below farmer group 20' ? '15' : '4');
        await answer(page, '4');
        assert.deepEqual(await snapshot(page), fresh);
      }, { keep: false });
    });
  }

  test('with storage blocked the page works and does not remember', async () => {
    const page = await shared.browser.context.newPage();
    try {
      const problems = [];
      page.on('pageerror', (e) => problems.push(e.message));
      await page.addInitScript(() => {
        const refuse = () => { throw new DOMException('blocked', 'SecurityError'); };
        Object.defineProperty(window, 'localStorage', { get: refuse });
      });
      await page.goto(shared.server.url);
      await page.waitForSelector('#InputBox[open]');
      await answer(page, '52');
      await page.click('#imBag');
      assert.equal(await page.$eval('#imBag', (el) => el.getAttribute('aria-label')), 'Сумка: Черносумля: 8 мест');
      await reload(page);
      assert.equal(await defaultAnswer(page), '4');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
});
