// The seller's two further questions: how much a sale should bring (the
// income's own question, by a double click or by Enter and Space on it, which
// settles the sale at the lowest price of the band that brings it, as
// mertsalin-prices settles the same prices), and how a price label's figure
// was worked out (the second item of every price label's menu, a box of the
// module's steps), by mouse and by keyboard, at 360 px, and with nothing for
// axe-core to find while it is open.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { accessible, answer, choosePendant, dismissError, expectRow, focused, grouped, openPage, prices, runAxe,
  settled, snapshot, tabTo, text, typeAnswer, value } from './page_driver.mjs';

const shared = sharedBrowser(before, after);

async function withPage(fn, { viewport = null, colorScheme = null } = {}) {
  const page = await openPage(shared.browser.context, shared.server.url, { viewport });
  try {
    if (colorScheme) await page.emulateMedia({ colorScheme });
    await fn(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

// Кристахап, 100 levels, at its highest, for a seller of level 40 who sells
// for crystals: as the page starts, but for the pendant and its level.
const KRISTAHAP = 17;
const SELLER = { pendant: KRISTAHAP, level: 100, resales: 10, 'char-level': 40, guild: 0, bag: 0, law: 'on',
  currency: 'crystals' };

async function atTopLevel(page) {
  await answer(page, '40');
  await choosePendant(page, KRISTAHAP);
  await page.click('#seLevelField');
  await answer(page, '100');
  assert.equal(await text(page, 'lbReSell'), String(SELLER.resales));
  assert.equal(await page.$eval('#cbRestype', (el) => el.selectedIndex), 0);
}

// Every sale mertsalin-prices settles over a range of prices, lowest first,
// each a row by column name.
function programRows(options) {
  const args = Object.entries(options).flatMap(([k, v]) => [`--${k}`, String(v)]);
  const [header, ...rows] = execFileSync(prices, args, { encoding: 'utf8', maxBuffer: 1 << 28 }).trim().split('\n');
  const names = header.split(',');
  return rows.map((row) => {
    const fields = row.split(',');
    return Object.fromEntries(names.map((n, i) => [n, fields[i]]));
  });
}

// Every sale of the band, once for the file.
let bandSales = null;
function saleRows() {
  if (!bandSales) {
    const [band] = programRows(SELLER);
    bandSales = programRows({ ...SELLER, price: `${band.min_crys}-${band.max_crys}` });
    assert.equal(bandSales.length, Number(band.max_crys) - Number(band.min_crys) + 1);
  }
  return bandSales;
}

// What mertsalin-prices settles for a wanted income: the lowest price of the
// band that nets at least that much, or the band's top when none does.
function saleFor(wanted) {
  const rows = saleRows();
  return rows.find((row) => Number(row.income) >= wanted) ?? rows.at(-1);
}

const BAD = 'Неверное либо недопустимое числовое значение: ';
const WANTED = 5000;

const dialogTexts = (page) => page.evaluate(() => ({
  caption: document.getElementById('InputBoxCaption').textContent,
  prompt: document.getElementById('InputBoxPrompt').textContent,
  answer: document.getElementById('InputBoxEdit').value,
}));

const messageShown = (page) => page.$eval('#ErrorBox', (el) => el.open);

describe('the wanted income', () => {
  test('the oracle: 5 000 lies inside the band, and the prices just below it net less', () => {
    const rows = saleRows();
    const at = rows.indexOf(saleFor(WANTED));
    assert.ok(at > 0, 'not the band\'s bottom');
    assert.ok(Number(rows[at].income) >= WANTED);
    assert.ok(rows.slice(0, at).every((row) => Number(row.income) < WANTED));
    assert.ok(Number(rows.at(-1).income) > WANTED, 'the top nets more');
  });

  test('a double click asks with the window\'s texts and the current income; 5 000 settles the lowest price that brings it', () => withPage(async (page) => {
    await atTopLevel(page);
    // A price being typed goes: the answer settles a sale of its own.
    await page.fill('#leSellPrice', '1234');
    await page.dispatchEvent('#leSellPrice', 'keyup');
    await page.dblclick('#lbIncome');
    await page.waitForSelector('#InputBox[open]');
    const bottom = saleRows()[0];
    assert.deepEqual(await dialogTexts(page),
      { caption: 'Доход с продажи', prompt: 'Сколько Вы хотите получить?', answer: bottom.income });
    assert.deepEqual((await accessible(page, 'InputBox')).name, 'Доход с продажи');
    await answer(page, '5 000');
    assert.equal(await messageShown(page), false, 'no message when the income is reached');
    const row = saleFor(WANTED);
    await expectRow(page, row, 'wanted 5 000');
    assert.equal(await value(page, 'leSellPrice'), row.sale_price);
    // The next question offers the income now shown.
    await page.dblclick('#lbIncome');
    await page.waitForSelector('#InputBox[open]');
    assert.equal((await dialogTexts(page)).answer, row.income);
    await answer(page, null);
    await expectRow(page, row, 'Cancel asks for the income shown');
  }));

  for (const key of ['Space', 'Enter']) {
    test(`${key} on the focused income asks, and the focus comes back to it`, () => withPage(async (page) => {
      await atTopLevel(page);
      await tabTo(page, 'lbIncome');
      await page.keyboard.press(key);
      await page.waitForSelector('#InputBox[open]');
      assert.equal((await dialogTexts(page)).caption, 'Доход с продажи');
      assert.equal(await page.$eval('#pmMin', (el) => el.hidden), true, 'the key asks rather than opening the menu');
      await typeAnswer(page, '5000');
      await expectRow(page, saleFor(WANTED), `${key}, wanted 5000`);
      assert.equal(await focused(page), 'lbIncome');
    }));
  }

  test('more than the band can bring: the top of the band, and the module\'s message as information', () => withPage(async (page) => {
    await atTopLevel(page);
    await page.dblclick('#lbIncome');
    await answer(page, '1 000 000 000');
    await page.waitForSelector('#ErrorBox[open]');
    const top = saleRows().at(-1);
    assert.ok(Number(top.income) < 1e9);
    await expectRow(page, top, 'out of reach');
    assert.equal(top.sale_price, top.max_crys);
    const told = `Столько не получить: больше всего, ${grouped(top.income)}, Вы получите по наибольшей цене, `
      + `${grouped(top.sale_price)}.`;
    assert.equal(await text(page, 'ErrorBoxText'), told);
    const box = await accessible(page, 'ErrorBox');
    assert.deepEqual([box.role, box.name, box.description], ['alertdialog', 'Информация', told]);
    assert.equal(await page.$eval('#ErrorBox', (el) => el.classList.contains('information')), true);
    assert.equal(await focused(page), 'ErrorBoxOk');
    await dismissError(page);
    await expectRow(page, top, 'after the message');

    // The same box then shows an error as an error again.
    await page.dblclick('#lbIncome');
    await answer(page, 'много');
    await page.waitForSelector('#ErrorBox[open]');
    const error = await accessible(page, 'ErrorBox');
    assert.deepEqual([error.name, error.description], ['Ошибка', `${BAD}"много"`]);
    assert.equal(await page.$eval('#ErrorBox', (el) => el.classList.contains('information')), false);
    await dismissError(page);
  }));

  // An answer that is no whole number shows the error, quoting it without
  // its spaces, and changes nothing at all.
  for (const [bad, quoted] of [['abc', 'abc'], ['', ''], ['5 000 кри', '5000кри'], ['99999999999999999999', '99999999999999999999']]) {
    test(`the answer "${bad}" shows the error and changes nothing`, () => withPage(async (page) => {
      await atTopLevel(page);
      await page.fill('#leSellPrice', '1234');
      await page.click('#bCalc');
      const before = await snapshot(page);
      await page.dblclick('#lbIncome');
      await answer(page, bad);
      await page.waitForSelector('#ErrorBox[open]');
      assert.equal(await text(page, 'ErrorBoxText'), `${BAD}"${quoted}"`);
      assert.equal((await accessible(page, 'ErrorBox')).name, 'Ошибка');
      await dismissError(page);
      assert.deepEqual(await snapshot(page), before);
    }));
  }

  // No income to aim at: nothing changes, and nothing is said.
  for (const nothing of ['0', '-5', ' 0 ']) {
    test(`the answer "${nothing}" changes nothing`, () => withPage(async (page) => {
      await atTopLevel(page);
      await page.fill('#leSellPrice', '1234');
      await page.click('#bCalc');
      const before = await snapshot(page);
      await tabTo(page, 'lbIncome');
      await page.keyboard.press('Space');
      await typeAnswer(page, nothing);
      assert.equal(await messageShown(page), false);
      assert.deepEqual(await snapshot(page), before);
    }));
  }
});

// --- How a figure was worked out -------------------------------------------------

const PRICE_LABELS = ['lbMinCrys', 'lbMaxCrys', 'lbMinGold', 'lbMaxGold', 'lbIncome', 'lbSellTax'];
const CAPTIONS = {
  lbMinCrys: 'Как посчитано: Минимум в кристаллах', lbMaxCrys: 'Как посчитано: Максимум в кристаллах',
  lbMinGold: 'Как посчитано: Минимум в золоте', lbMaxGold: 'Как посчитано: Максимум в золоте',
  lbIncome: 'Как посчитано: Вы получили', lbSellTax: 'Как посчитано: Вы заплатили налог',
};

// The binding's own answer for the state the page was brought to: a second
// copy of the module in the same page, taken there by the calls the page makes
// for the same clicks.
function fromBinding(page, calls, fn, ...args) {
  return page.evaluate(async ({ calls, fn, args }) => {
    const m = await globalThis.createMertsalinModel();
    const call = (name, ...values) => {
      const held = [];
      try {
        return m[name](...values.map((v) => {
          if (typeof v !== 'string') return v;
          const size = m.lengthBytesUTF8(v) + 1;
          const at = m._malloc(size);
          held.push(at);
          m.stringToUTF8(v, at, size);
          return at;
        }));
      } finally {
        for (const at of held) m._free(at);
      }
    };
    for (const [name, ...values] of calls) call(name, ...values);
    return m.UTF8ToString(call(fn, ...args));
  }, { calls, fn, args });
}

// A sale settled inside the band, at a price that is neither of its ends.
const SETTLED = 'settled';
const statePath = (price) => [['_mw_recall', NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN], ['_mw_answer', 0, '40'],
  ['_mw_finish_start_up', 0], ['_mw_choose_pendant', KRISTAHAP], ['_mw_answer', 1, '100'], ['_mw_settle', price]];

async function settledSale(page) {
  await atTopLevel(page);
  const rows = saleRows();
  const price = rows[Math.floor(rows.length / 3)].sale_price;
  await page.fill('#leSellPrice', price);
  await page.click('#bCalc');
  return price;
}

// The box as it is open: its texts, what a screen reader is told, and where
// the focus is.
async function explanationBox(page) {
  await page.waitForSelector('#ExplainBox[open]');
  const shown = await page.evaluate(() => ({
    caption: document.getElementById('ExplainBoxCaption').textContent,
    text: document.getElementById('ExplainBoxText').textContent,
  }));
  const told = await accessible(page, 'ExplainBox');
  return { ...shown, role: told.role, name: told.name, description: told.description, focus: await focused(page) };
}

const oneSpaced = (s) => s.replace(/\s+/g, ' ').trim();

describe('how a figure was worked out', () => {
  test('each of the six price labels: the menu\'s second item opens the binding\'s steps; OK closes them', () => withPage(async (page) => {
    const price = await settledSale(page);
    for (const id of PRICE_LABELS) {
      const expected = JSON.parse(await fromBinding(page, statePath(price), '_mw_explanation', id));
      assert.equal(expected.caption, CAPTIONS[id], id);
      await page.click(`#${id}`, { button: 'right' });
      assert.equal(await text(page, 'MenuItem2'), 'Как посчитано…');
      await page.click('#MenuItem2');
      const box = await explanationBox(page);
      assert.equal(await page.$eval('#pmMin', (el) => el.hidden), true, `${id}: the menu closes`);
      assert.deepEqual({ caption: box.caption, text: box.text }, expected, id);
      assert.deepEqual([box.role, box.name, oneSpaced(box.description)], ['dialog', expected.caption,
        oneSpaced(expected.text)], `${id}: what a screen reader is told`);
      assert.equal(box.focus, 'ExplainBoxOk', id);
      await page.click('#ExplainBoxOk');
      await page.waitForFunction(() => !document.getElementById('ExplainBox').open);
      assert.equal(await focused(page), id, `${id}: the focus comes back`);
    }
    // Nothing of it changed the window.
    assert.equal(await value(page, 'leSellPrice'), price);
  }));

  test('the income\'s steps end with the sale and with shop or market, in mertsalin-prices\' figures', () => withPage(async (page) => {
    const price = await settledSale(page);
    const [sale] = programRows({ ...SELLER, price });
    const top = saleRows().at(-1);
    await page.click('#lbIncome', { button: 'right' });
    await page.click('#MenuItem2');
    const lines = (await explanationBox(page)).text.split('\n');
    const blank = lines.indexOf('');
    assert.ok(blank > 0);
    assert.equal(lines[blank - 1], `Вы получили: ${grouped(sale.sale_price)} − ${grouped(sale.sale_tax)} = ${grouped(sale.income)}.`);
    assert.deepEqual(lines.slice(blank + 1), [
      'Лавка или рынок:',
      `Лавка заплатит ${grouped(sale.shop_price)} зол.`,
      `Рынок за кристаллы: по наибольшей цене, ${grouped(top.sale_price)}, Вы получите ${grouped(top.income)} кри, `
        + `по цене продажи, ${grouped(sale.sale_price)}, — ${grouped(sale.income)} кри.`,
    ]);
    // The steps are text to select and copy, as they stand.
    const selected = await page.evaluate(() => {
      const steps = document.getElementById('ExplainBoxText');
      getSelection().selectAllChildren(steps);
      return { text: getSelection().toString(), userSelect: getComputedStyle(steps).userSelect };
    });
    assert.equal(selected.text, lines.join('\n'));
    assert.notEqual(selected.userSelect, 'none');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('ExplainBox').open);
  }));

  // Label, the key that opens its menu, the keys that reach the second item,
  // the key that takes it and the one that closes the box.
  const KEYS = [
    ['lbMinCrys', 'Shift+F10', ['ArrowDown'], 'Enter', 'Escape'],
    ['lbIncome', 'ContextMenu', ['ArrowUp'], 'Space', 'Enter'],
    ['lbMaxGold', 'Enter', ['End'], 'Enter', 'Escape'],
    ['lbSellTax', 'Space', ['ArrowDown', 'ArrowDown', 'ArrowDown'], 'Enter', 'Enter'],
  ];
  for (const [id, opening, moving, taking, closing] of KEYS) {
    test(`${id} by keyboard: ${opening}, ${moving.join(' ')}, ${taking} opens the steps, ${closing} closes them`, () => withPage(async (page) => {
      const price = await settledSale(page);
      await tabTo(page, id);
      await page.keyboard.press(opening);
      assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
      assert.equal(await focused(page), 'MenuItem1');
      for (const key of moving) await page.keyboard.press(key);
      assert.equal(await focused(page), 'MenuItem2');
      await page.keyboard.press(taking);
      const box = await explanationBox(page);
      const expected = JSON.parse(await fromBinding(page, statePath(price), '_mw_explanation', id));
      assert.deepEqual({ caption: box.caption, text: box.text }, expected);
      assert.equal(box.focus, 'ExplainBoxOk');
      // Tab stays inside the box.
      await page.keyboard.press('Tab');
      assert.ok(await page.evaluate(() => document.getElementById('ExplainBox').contains(document.activeElement)
        || document.activeElement === document.body));
      await page.focus('#ExplainBoxOk');
      await page.keyboard.press(closing);
      await page.waitForFunction(() => !document.getElementById('ExplainBox').open);
      assert.equal(await focused(page), id);
      assert.equal((await accessible(page, id)).expanded, false);
      assert.equal(await value(page, 'leSellPrice'), price, 'the key that closed the box calculated nothing');
    }));
  }

  test('a label with nothing to copy: the arrows skip the disabled copy and reach the steps', () => withPage(async (page) => {
    await answer(page, '4');
    await tabTo(page, 'lbMinGold');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#MenuItem1', (el) => el.disabled), true);
    assert.equal(await focused(page), 'pmMin');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'MenuItem2');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'MenuItem2', 'the only item that can be taken');
    await page.keyboard.press('Enter');
    const box = await explanationBox(page);
    assert.equal(box.caption, 'Как посчитано: Минимум в золоте');
    assert.equal(box.text.split('\n')[0], 'На уровне 1 цены в золоте нет.');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('ExplainBox').open);
    assert.equal(await focused(page), 'lbMinGold');
  }));

  test('at 360 px the menu\'s items are large enough to tap and the steps wrap inside the screen', () => withPage(async (page) => {
    await settledSale(page);
    await page.click('#lbMaxCrys');
    const items = await page.$$eval('#pmMin [role="menuitem"]', (els) => els.map((el) => {
      const r = el.getBoundingClientRect();
      return { id: el.id, height: r.height, left: r.left, right: r.right, text: el.textContent };
    }));
    assert.deepEqual(items.map((i) => [i.id, i.text]), [['MenuItem1', 'Копировать'], ['MenuItem2', 'Как посчитано…']]);
    for (const item of items) assert.ok(item.height >= 40 && item.left >= 0 && item.right <= 360, JSON.stringify(item));
    await page.click('#MenuItem2');
    await explanationBox(page);
    const layout = await page.evaluate(() => {
      const box = document.getElementById('ExplainBox').getBoundingClientRect();
      const steps = document.getElementById('ExplainBoxText');
      const ok = document.getElementById('ExplainBoxOk').getBoundingClientRect();
      return { left: box.left, right: box.right, wrapped: steps.scrollWidth <= steps.clientWidth, okHeight: ok.height,
        pageWidth: document.documentElement.scrollWidth };
    });
    assert.ok(layout.left >= 0 && layout.right <= 360, JSON.stringify(layout));
    assert.ok(layout.wrapped, 'no step runs out of the box');
    assert.ok(layout.okHeight >= 40);
    assert.ok(layout.pageWidth <= 360);
    // OK is within reach, scrolled to if the steps are long.
    await page.click('#ExplainBoxOk');
    await page.waitForFunction(() => !document.getElementById('ExplainBox').open);
  }, { viewport: { width: 360, height: 740 } }));

  // axe-core over the page with the box open, at both widths and in both
  // schemes; the rules that must have checked something prove that it saw the
  // box's texts and button.
  const MUST_PASS = ['color-contrast', 'button-name', 'aria-valid-attr-value', 'heading-order'];
  for (const width of [800, 360]) {
    for (const colorScheme of ['light', 'dark']) {
      test(`axe-core finds nothing with the steps open, ${width} px, ${colorScheme}`, () => withPage(async (page) => {
        await settledSale(page);
        await page.click('#lbSellTax', { button: 'right' });
        await page.click('#MenuItem2');
        await explanationBox(page);
        await page.evaluate(() => document.fonts.ready);
        const { violations, passes } = await runAxe(page);
        assert.deepEqual(violations, []);
        assert.deepEqual(MUST_PASS.filter((rule) => !passes.includes(rule)), [], 'rules that checked nothing');
      }, { viewport: { width, height: 740 }, colorScheme }));
    }
  }

  test('axe-core finds nothing with the income\'s message open', () => withPage(async (page) => {
    await atTopLevel(page);
    await page.dblclick('#lbIncome');
    await answer(page, '1000000000');
    await page.waitForSelector('#ErrorBox[open]');
    const { violations } = await runAxe(page);
    assert.deepEqual(violations, []);
    await dismissError(page);
    await settled(page);
  }));
});
