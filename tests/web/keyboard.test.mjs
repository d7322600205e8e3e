// The page without a mouse: a whole sale and a copy with the keyboard alone,
// every figure as mertsalin-prices has it; the Tab order follows the reading
// order and shows where the focus is; the copy menu opens, works and closes
// from the keyboard, giving the focus back to its label.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { accessible, expectRow, focused, grouped, openPage, programRow, settled, tabTo, text, typeAnswer, value }
  from './page_driver.mjs';

const shared = sharedBrowser(before, after);

const press = (page, key) => page.keyboard.press(key);

// A start by keyboard: the start-up question is answered by typing.
async function started(url, charLevel) {
  const page = await openPage(shared.browser.context, url);
  await typeAnswer(page, charLevel);
  return page;
}

describe('a whole sale by keyboard alone', () => {
  test('pendant, level, resales, bag, guild, character level, rate, law, currency, price and a copy', async () => {
    const { context } = shared.browser;
    const origin = shared.server.url;
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    const page = await started(origin, '50');
    try {
      // Each step: the keys, then what the control is called afterwards, as
      // Chromium's accessibility tree tells a screen reader.
      await tabTo(page, 'lbPendName');
      await press(page, 'Enter');
      assert.equal(await focused(page), 'cbMain');
      assert.deepEqual(await accessible(page, 'cbMain').then((a) => [a.role, a.name]), ['combobox', 'Кулон']);
      for (let i = 0; i < 17; i++) await press(page, 'ArrowDown');
      await press(page, 'Enter');
      assert.equal(await page.$eval('#cbMain', (el) => el.hidden), true);
      assert.equal(await focused(page), 'lbPendName', 'the list gives the focus back');
      assert.equal((await accessible(page, 'lbPendName')).name, 'Кулон: Кристахап (ур.1) ПП: 10');

      await tabTo(page, 'seLevelField');
      await press(page, 'Enter');
      await typeAnswer(page, '79');
      assert.equal(await focused(page), 'seLevelField', 'the dialog gives the focus back');
      await press(page, 'ArrowUp');
      await press(page, 'ArrowUp');
      await press(page, 'ArrowDown');
      const level = await accessible(page, 'seLevelField');
      assert.deepEqual([level.role, level.name, level.valuetext, level.valuemax], ['spinbutton', 'Уровень кулона', '80', 100]);

      await tabTo(page, 'lbReSell');
      await press(page, 'Space');
      await typeAnswer(page, '3');
      assert.equal((await accessible(page, 'lbReSell')).name, 'Перепродаж осталось: 3');

      await tabTo(page, 'imBag');
      await press(page, 'Enter');
      assert.deepEqual(await accessible(page, 'imBag').then((a) => [a.name, a.description]),
        ['Сумка: Черносумля: 8 мест', 'Черносумля: 8 мест']);

      await tabTo(page, 'imGuild');
      await press(page, 'Enter');
      await tabTo(page, 'lbGuild');
      await press(page, 'Space');
      assert.equal((await accessible(page, 'lbGuild')).name, 'Гильдия: Толстосум');

      await tabTo(page, 'lbFG');
      await press(page, 'Enter');
      await typeAnswer(page, '60');
      assert.equal((await accessible(page, 'lbFG')).name, 'Уровень персонажа 60, ФГ: 60 - 64');

      await tabTo(page, 'lbCrystPrice');
      await press(page, 'Enter');
      await typeAnswer(page, '12345');
      assert.equal((await accessible(page, 'lbCrystPrice')).name, 'Цена кристалла в золоте: 12 345');

      await tabTo(page, 'cbLaw');
      await press(page, 'Space');
      assert.equal(await page.$eval('#cbLaw', (el) => el.checked), false);

      // A key on the closed list changes the currency and leaves the focus there.
      await tabTo(page, 'cbRestype');
      await press(page, 'ArrowDown');
      assert.equal(await focused(page), 'cbRestype');
      assert.equal((await accessible(page, 'imGold')).name, 'Продажа за золото, выбрано');

      // A price inside the gold band, so that it stands as typed.
      const options = { pendant: 17, level: 80, resales: 3, 'char-level': 60, guild: 2, bag: 1, law: 'off',
        currency: 'gold', rate: '12345' };
      const price = String(Number(programRow(options).min_gold) + 4321);
      await tabTo(page, 'leSellPrice');
      await page.keyboard.type(price);
      await press(page, 'Enter');

      const row = programRow({ ...options, price });
      await expectRow(page, row, 'keyboard sale');
      assert.equal(await value(page, 'leSellPrice'), price);

      // The income, copied through its menu.
      await tabTo(page, 'lbIncome');
      await press(page, 'Shift+F10');
      assert.equal(await focused(page), 'MenuItem1');
      await press(page, 'Enter');
      await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
      const income = (await text(page, 'lbIncome')).slice('Вы получили:'.length).trim();
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), income);
      assert.equal(income, grouped(row.income));
      assert.equal(await focused(page), 'lbIncome', 'the menu gives the focus back');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
      await context.clearPermissions();
    }
  });
});

describe('the pendant list from the keyboard', () => {
  // Enter on the name opens the list with its picker: the arrows move the
  // choice, which Enter takes, and Escape closes the list at once, as the
  // window's does. With the picker closed and the list left open (a click on
  // the list closes its picker), a key only moves the choice, which Enter or
  // Tab takes and Escape puts back.
  const LISTS = [
    ['the picker: arrows, then Enter', false, ['ArrowDown', 'ArrowDown', 'ArrowDown'], 'Enter', 3, 'lbPendName'],
    ['the picker: Escape', false, [], 'Escape', 0, 'lbPendName'],
    ['the open list: arrows, then Enter', true, ['ArrowDown', 'ArrowDown'], 'Enter', 2, 'lbPendName'],
    ['the open list: arrows, then Escape', true, ['ArrowDown', 'ArrowDown'], 'Escape', 0, 'lbPendName'],
    ['the open list: an arrow, then Tab', true, ['ArrowDown'], 'Tab', 1, 'imPend'],
  ];
  for (const [name, pickerClosed, keys, closing, chosen, focusAfter] of LISTS) {
    test(name, async () => {
      const page = await started(shared.server.url, '40');
      try {
        const shownName = () => accessible(page, 'lbPendName').then((a) => a.name);
        const before = await shownName();
        await tabTo(page, 'lbPendName');
        await press(page, 'Enter');
        if (pickerClosed) await page.click('#cbMain');
        assert.deepEqual(await page.$eval('#cbMain', (el) => [el.hidden, el.matches(':open')]), [false, !pickerClosed]);
        for (const key of keys) await press(page, key);
        assert.equal(await shownName(), before, 'nothing is chosen before the list closes');
        await press(page, closing);
        assert.deepEqual(await page.$eval('#cbMain', (el) => [el.hidden, el.selectedIndex]), [true, chosen]);
        assert.equal(await focused(page), focusAfter);
        const pendant = await page.$eval('#cbMain', (el) => el.options[el.selectedIndex].text);
        assert.equal(await shownName(), `Кулон: ${pendant} (ур.1) ПП: 10`);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    });
  }
});

describe('focus', () => {
  // Everything a player uses, in the order it reads. In the window's layout:
  // the pendant, the level, the bag, the seller, the bands, the rate, the law,
  // the sale, the link.
  const WINDOW_ORDER = ['lbPendName', 'imPend', 'lbReSell', 'bChange', 'seLevelField', 'bMax', 'imBag', 'imGuild',
    'lbGuild', 'lbFG', 'imGold', 'lbMinGold', 'lbMaxGold', 'imCrys', 'lbMinCrys', 'lbMaxCrys', 'lbCrystPrice',
    'cbLaw', 'cbRestype', 'leSellPrice', 'imGold_S', 'bCalc', 'lbIncome', 'lbSellTax', 'llBP'];
  // On a phone the answer comes first: the pendant, the level, the bands, the
  // sale; then the seller (farmer group, rate, guild, bag, law, currency) and
  // the link.
  const PHONE_ORDER = ['lbPendName', 'imPend', 'lbReSell', 'bChange', 'seLevelField', 'bMax', 'imGold', 'lbMinGold',
    'lbMaxGold', 'imCrys', 'lbMinCrys', 'lbMaxCrys', 'leSellPrice', 'imGold_S', 'bCalc', 'lbIncome', 'lbSellTax',
    'lbFG', 'lbCrystPrice', 'imGuild', 'lbGuild', 'imBag', 'cbLaw', 'cbRestype', 'llBP'];

  for (const [width, height, ORDER] of [[800, 600, WINDOW_ORDER], [360, 740, PHONE_ORDER]]) {
    test(`at ${width} px Tab goes in reading order, Shift+Tab back, and the focus is drawn`, async () => {
      const page = await shared.browser.context.newPage();
      try {
        await page.setViewportSize({ width, height });
        await page.goto(shared.server.url);
        await page.waitForSelector('#InputBox[open]');
        await typeAnswer(page, '40');
        // The level and the currency list take input only for such a pendant.
        await tabTo(page, 'lbPendName');
        await press(page, 'Enter');
        for (let i = 0; i < 17; i++) await press(page, 'ArrowDown');
        await press(page, 'Enter');
        await tabTo(page, 'seLevelField');
        await press(page, 'End');
        assert.equal(await value(page, 'seLevelField'), '100');
        await tabTo(page, 'imGold');
        await press(page, 'Enter');

        const where = () => page.evaluate(() => {
          const el = document.activeElement;
          const style = getComputedStyle(el);
          const box = el.getBoundingClientRect();
          return { id: el.id, drawn: el.matches(':focus-visible') && style.outlineStyle !== 'none'
            && parseFloat(style.outlineWidth) >= 2 && box.width > 0 && box.height > 0 };
        });
        const walk = async (key) => {
          const seen = [await where()];
          while (seen.length < ORDER.length) {
            await press(page, key);
            seen.push(await where());
          }
          return seen;
        };
        await tabTo(page, ORDER[0]);
        const forward = await walk('Tab');
        assert.deepEqual(forward.map((f) => f.id), ORDER);
        assert.deepEqual(forward.filter((f) => !f.drawn), [], 'a focus without a visible outline');
        const backward = await walk('Shift+Tab');
        assert.deepEqual(backward.map((f) => f.id), [...ORDER].reverse());
        assert.deepEqual(backward.filter((f) => !f.drawn), []);
      } finally {
        await page.close();
      }
    });
  }
});

describe('the copy menu from the keyboard', () => {
  // Label, the key that opens the menu, the key that chooses the item (or
  // Escape, which copies nothing), and what the clipboard holds then.
  const MENUS = [
    ['lbMinCrys', 'Enter', 'Enter', (shown) => shown.slice(10)],
    ['lbMaxGold', 'Space', 'Space', (shown) => shown.slice(10)],
    ['lbSellTax', 'ContextMenu', 'Enter', (shown) => shown.slice(21)],
    ['lbMaxCrys', 'Shift+F10', 'Escape', () => 'before'],
    ['lbMinGold', 'ContextMenu', 'Tab', () => 'before'],
  ];
  for (const [id, opening, choosing, copied] of MENUS) {
    test(`${id}: ${opening} opens the menu, ${choosing} ${choosing === 'Escape' || choosing === 'Tab' ? 'leaves it' : 'copies'}`, async () => {
      const { context } = shared.browser;
      const origin = shared.server.url;
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
      const page = await started(origin, '79');
      try {
        await tabTo(page, 'lbPendName');
        await press(page, 'Enter');
        for (let i = 0; i < 10; i++) await press(page, 'ArrowDown');
        await press(page, 'Enter');
        await tabTo(page, 'bMax');
        await press(page, 'Enter');
        await page.evaluate(() => navigator.clipboard.writeText('before'));

        await tabTo(page, id);
        const shown = await text(page, id);
        await press(page, opening);
        assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
        assert.equal(await focused(page), 'MenuItem1');
        const menu = await accessible(page, 'pmMin');
        assert.deepEqual([menu.role, menu.name], ['menu', (await accessible(page, id)).name]);
        assert.equal((await accessible(page, id)).expanded, true);
        // The arrows keep the focus on the one item.
        await press(page, 'ArrowDown');
        assert.equal(await focused(page), 'MenuItem1');

        await press(page, choosing);
        if (copied(shown) !== 'before') await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
        assert.equal(await page.$eval('#pmMin', (el) => el.hidden), true);
        assert.equal((await accessible(page, id)).expanded, false);
        // Tab goes on from the label as if the menu had never been open.
        const next = { lbMinGold: 'lbMaxGold' }[id] ?? id;
        assert.equal(await focused(page), next);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied(shown));
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
        await context.clearPermissions();
      }
    });
  }

  test('a label with nothing to copy opens the menu with its item disabled; Escape closes it', async () => {
    const page = await started(shared.server.url, '4');
    try {
      await tabTo(page, 'lbMinGold');
      assert.equal(await text(page, 'lbMinGold'), '         ');
      await press(page, 'Enter');
      assert.equal(await page.$eval('#MenuItem1', (el) => el.disabled), true);
      assert.equal(await focused(page), 'pmMin');
      await press(page, 'Enter');
      assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
      await press(page, 'Escape');
      assert.equal(await page.$eval('#pmMin', (el) => el.hidden), true);
      assert.equal(await focused(page), 'lbMinGold');
    } finally {
      await page.close();
    }
  });
});
