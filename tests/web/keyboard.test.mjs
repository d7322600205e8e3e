// The page without a mouse: a whole sale and a copy with the keyboard alone,
// every figure as mertsalin-prices has it; the Tab order follows the reading
// order and shows where the focus is; the pendant list takes its keys and
// typed letters as the window's does, at 800 and 360 px; the copy menu opens,
// works and closes from the keyboard, giving the focus back to its label; the
// level field pages by ten and goes to either end.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { accessible, chosenPendant, expectRow, focused, grouped, openPage, pendantList, programRow, settled, tabTo,
  text, typeAnswer, typeKeys, value } from './page_driver.mjs';

const shared = sharedBrowser(before, after);

const press = (page, key) => page.keyboard.press(key);

const PENDANTS = { 0: 'Нубайчик', 1: 'Антивудот', 2: 'Антимаг', 4: 'Большое пузо', 17: 'Кристахап', 38: 'Чертирожка' };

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
      assert.deepEqual(await accessible(page, 'cbMain').then((a) => [a.role, a.name]), ['listbox', 'Кулон']);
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
  // Keys pressed or letters typed in the open list, the item highlighted
  // then, the key that closes the list, and the pendant chosen after it with
  // the control that has the focus. Nothing is chosen before the list closes.
  const LISTS = [
    ['two down, then Enter', ['ArrowDown', 'ArrowDown'], 2, 'Enter', 2, 'lbPendName'],
    ['two down, then Escape', ['ArrowDown', 'ArrowDown'], 2, 'Escape', 0, 'lbPendName'],
    ['one down, then Tab, which goes on from the title', ['ArrowDown'], 1, 'Tab', 0, 'imPend'],
    ['the letters of a name, then Enter', ['Криста'], 17, 'Enter', 17, 'lbPendName'],
    ['End, then Enter', ['End'], 38, 'Enter', 38, 'lbPendName'],
    ['End, Home, then Enter', ['End', 'Home'], 0, 'Enter', 0, 'lbPendName'],
  ];
  const isKey = (step) => /^[A-Z][a-z]/.test(step);

  for (const width of [800, 360]) {
    for (const [name, steps, highlighted, closing, chosen, focusAfter] of LISTS) {
      test(`${width} px: ${name}`, async () => {
        const page = await openPage(shared.browser.context, shared.server.url, { viewport: { width, height: 740 } });
        try {
          await typeAnswer(page, '40');
          const title = await text(page, 'lbPendName');
          await tabTo(page, 'lbPendName');
          await press(page, 'Enter');
          assert.equal(await focused(page), 'cbMain');
          assert.deepEqual(await pendantList(page), { open: true, selected: [0], active: 0, inView: true });
          for (const step of steps) {
            if (isKey(step)) await press(page, step);
            else await typeKeys(page, step);
          }
          // A screen reader is pointed at the highlighted item, which says it
          // is selected.
          assert.deepEqual(await pendantList(page), { open: true, selected: [highlighted], active: highlighted, inView: true });
          const item = await accessible(page, `cbMainItem${highlighted}`);
          assert.deepEqual([item.role, item.name, item.selected], ['option', PENDANTS[highlighted], true]);
          assert.equal(await text(page, 'lbPendName'), title, 'nothing is chosen before the list closes');

          await press(page, closing);
          assert.equal(await chosenPendant(page), chosen);
          assert.equal(await focused(page), focusAfter);
          assert.equal((await accessible(page, 'lbPendName')).expanded, false);
          assert.equal(await text(page, 'lbPendName'), `${PENDANTS[chosen]} (ур.1)  ПП: 10`);
          assert.deepEqual(page.problems, []);
        } finally {
          await page.close();
        }
      });
    }

    // Each key, the item it highlights from the one before (PageUp and
    // PageDown only at 800 px, where the list shows the window's 20 rows and
    // steps by 19), and the end of the list's view the item lies at then: the
    // page keys go to the far edge of the view, as the window's list does.
    const MOVES = [
      ['PageDown', 19, 'last'], ['PageDown', 38, 'last'], ['PageDown', 38, 'last'],
      ['PageUp', 19, 'first'], ['PageUp', 0, 'first'], ['PageUp', 0, 'first'],
      ['End', 38, 'last'], ['ArrowDown', 38, 'last'], ['ArrowUp', 37, null],
      ['Home', 0, 'first'], ['ArrowUp', 0, 'first'], ['PageDown', 19, 'last'], ['PageDown', 38, 'last'],
      ['PageUp', 19, 'first'],
    ];
    test(`${width} px: Home, End, PageUp, PageDown and the arrows move the highlight, always in view`, async () => {
      const page = await openPage(shared.browser.context, shared.server.url, { viewport: { width, height: 740 } });
      try {
        await typeAnswer(page, '40');
        await tabTo(page, 'bChange');
        await press(page, 'Space');
        assert.equal(await focused(page), 'cbMain');
        const seen = [];
        for (const [key, at, edge] of MOVES) {
          await press(page, key);
          const list = await pendantList(page);
          const ends = await page.$eval('#cbMain', (el) => {
            const view = el.getBoundingClientRect();
            const top = view.top + el.clientTop;
            const whole = [...el.querySelectorAll('[role="option"]')].flatMap((o, i) => {
              const box = o.getBoundingClientRect();
              return box.top >= top - 0.5 && box.bottom <= top + el.clientHeight + 0.5 ? [i] : [];
            });
            return { first: whole[0], last: whole.at(-1) };
          });
          seen.push({
            key,
            selected: list.selected,
            pointed: list.active === list.selected[0] && list.inView,
            atEdge: edge === null || list.selected[0] === ends[edge],
            expected: width === 800 || !key.startsWith('Page') ? list.selected[0] === at : true,
          });
        }
        assert.deepEqual(seen.filter((s) => s.selected.length !== 1 || !s.pointed || !s.atEdge || !s.expected), []);
        await press(page, 'Escape');
        assert.equal(await chosenPendant(page), 0);
        assert.equal(await focused(page), 'bChange');
      } finally {
        await page.close();
      }
    });
  }

  // Letters typed as the window's list takes them: one prefix while they come
  // within its interval, looked for from the highlighted item on; after a
  // pause a letter starts again from the item after it. Each group is typed
  // at once, with a pause (of the page's clock) before the next; then the
  // item highlighted.
  const TYPED = [
    ['a prefix', [['Криста']], [17]],
    ['a prefix in other case', [['кРИСТА']], [17]],
    ['a name with a space', [['Большое п']], [4]],
    ['one letter after pauses goes round the names it begins', [['А'], ['А'], ['А'], ['А']], [1, 2, 3, 1]],
    ['one letter again at once stays on the first name it begins', [['ККК']], [11]],
    ['a letter after a pause starts a new prefix', [['Кр'], ['и']], [16, 10]],
    ['letters that begin no name leave the highlight', [['Кх'], ['Щ']], [11, 11]],
  ];
  for (const [name, groups, highlights] of TYPED) {
    test(`typing: ${name}`, async () => {
      const page = await openPage(shared.browser.context, shared.server.url, { clock: true });
      try {
        await typeAnswer(page, '40');
        await tabTo(page, 'lbPendName');
        await press(page, 'Enter');
        await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
        const seen = [];
        for (const [letters] of groups) {
          await page.clock.fastForward(1000);
          await typeKeys(page, letters);
          const { selected, active } = await pendantList(page);
          seen.push(active === selected[0] ? selected : ['not pointed at', ...selected]);
        }
        assert.deepEqual(seen, highlights.map((at) => [at]));
        await page.clock.resume();
        await press(page, 'Enter');
        assert.equal(await chosenPendant(page), highlights.at(-1));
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
        // The arrows go to the second item and round to the first again.
        await press(page, 'ArrowDown');
        assert.equal(await focused(page), 'MenuItem2');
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

describe('the level field\'s keys', () => {
  // Antivudot has 100 levels, Antimag 96. Each row: the pendant, the level it
  // starts at, the keys pressed on the field (a key held down repeats: held),
  // and the level they lead to. A level that moves restarts the sale at the
  // band's lower bound, as the arrows do; keys that move nothing (an end
  // reached already) leave a typed sale as it was.
  const KEYS = [
    ['PageUp goes ten levels up', 1, 5, ['PageUp'], 15],
    ['PageDown goes ten levels down', 1, 40, ['PageDown'], 30],
    ['PageDown stops at the first level', 1, 7, ['PageDown'], 1],
    ['PageUp stops at the top level', 2, 90, ['PageUp'], 96],
    ['PageUp at the top level moves nothing', 2, 96, ['PageUp'], 96],
    ['PageDown at the first level moves nothing', 1, 1, ['PageDown'], 1],
    ['pages both ways', 1, 55, ['PageDown', 'PageDown', 'PageUp'], 45],
    ['PageUp held down pages on', 1, 5, [{ held: 'PageUp', times: 3 }], 35],
    ['PageDown held down stops at the first level', 2, 26, [{ held: 'PageDown', times: 4 }], 1],
    ['Home goes to the first level', 1, 50, ['Home'], 1],
    ['Home at the first level moves nothing', 2, 1, ['Home'], 1],
    ['End goes to the top level', 2, 3, ['End'], 96],
    ['Home, then PageUp', 2, 70, ['Home', 'PageUp'], 11],
  ];
  const CHAR_LEVEL = '50';

  for (const [name, pendant, start, keys, level] of KEYS) {
    test(`${name}: ${PENDANTS[pendant]} from level ${start}`, async () => {
      const page = await started(shared.server.url, CHAR_LEVEL);
      try {
        const seller = { pendant, 'char-level': CHAR_LEVEL };
        await tabTo(page, 'lbPendName');
        await press(page, 'Enter');
        for (let i = 0; i < pendant; i++) await press(page, 'ArrowDown');
        await press(page, 'Enter');
        await tabTo(page, 'seLevelField');
        await press(page, 'Enter');
        await typeAnswer(page, String(start));
        assert.equal(await value(page, 'seLevelField'), String(start));

        // A sale at the band's top, which a restart would bring down to its bottom.
        const price = programRow({ ...seller, level: start }).max_crys;
        await tabTo(page, 'leSellPrice');
        await page.keyboard.type(price);
        await press(page, 'Enter');
        await tabTo(page, 'seLevelField');

        for (const key of keys) {
          if (typeof key === 'string') {
            await press(page, key);
          } else {
            for (let i = 0; i < key.times; i++) await page.keyboard.down(key.held);
            await page.keyboard.up(key.held);
          }
        }
        assert.equal(await focused(page), 'seLevelField', 'the focus stays on the field');
        const field = await accessible(page, 'seLevelField');
        assert.equal(field.valuetext, String(level));
        assert.equal(await page.$eval('#seLevelField', (el) => el.getAttribute('aria-valuenow')), String(level));
        const row = level === start ? programRow({ ...seller, level, price }) : programRow({ ...seller, level });
        await expectRow(page, row, name);
        assert.match(await text(page, 'lbPendName'), new RegExp(`^${PENDANTS[pendant]} \\(ур\\.${level}\\)`));
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    });
  }
});
