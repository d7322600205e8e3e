// Everyone can use the page: axe-core finds nothing against WCAG 2.1 A and AA
// and its best practices, at desktop and phone width, light and dark, with
// the start-up question open, after it and with the pendant list open; the
// dark scheme keeps the window's hues; Windows' high contrast keeps every
// control drawn; and a screen reader is told what each control is, what state
// it is in and what it does.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { accessible, answer, choosePendant, focused, openPage, runAxe, settled, tabTo, typeAnswer }
  from './page_driver.mjs';

const shared = sharedBrowser(before, after);

// The state of the README's pictures: a two-tier pendant above level 77,
// sold for gold.
async function priced(page) {
  await answer(page, '50');
  await choosePendant(page, 17);
  await page.click('#seLevelField');
  await answer(page, '78');
  await page.click('#imGold');
}

describe('axe-core finds no violation', () => {
  // Rules that must have found something to pass on: proof that the run saw
  // the page rather than an empty or hidden one.
  const WITH_DIALOG = ['color-contrast', 'label', 'button-name', 'heading-order', 'aria-allowed-role'];
  const WINDOW = ['color-contrast', 'label', 'button-name', 'select-name', 'image-alt', 'link-name', 'region',
    'landmark-one-main', 'page-has-heading-one', 'aria-allowed-role', 'aria-valid-attr-value', 'nested-interactive'];
  // The pendant list open over the priced window, two items down from the
  // pendant it opened on.
  const LIST = ['color-contrast', 'aria-required-children', 'aria-required-parent', 'aria-valid-attr-value',
    'aria-allowed-attr', 'aria-input-field-name'];
  const listOpen = async (page) => {
    await priced(page);
    await page.click('#lbPendName');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
  };
  const ROWS = [];
  for (const width of [800, 360]) {
    for (const colorScheme of ['light', 'dark']) {
      ROWS.push([width, colorScheme, 'the start-up question open', null, WITH_DIALOG]);
      ROWS.push([width, colorScheme, 'the window priced', priced, WINDOW]);
      ROWS.push([width, colorScheme, 'the pendant list open', listOpen, LIST]);
    }
  }
  for (const [width, colorScheme, state, prepare, mustPass] of ROWS) {
    test(`${width} px, ${colorScheme}, ${state}`, async () => {
      const page = await shared.browser.context.newPage();
      try {
        await page.setViewportSize({ width, height: 740 });
        await page.emulateMedia({ colorScheme });
        await page.goto(shared.server.url);
        await page.waitForSelector('#InputBox[open]');
        if (prepare) await prepare(page);
        await page.evaluate(() => document.fonts.ready);
        const { violations, passes } = await runAxe(page);
        assert.deepEqual(violations, []);
        assert.deepEqual(mustPass.filter((rule) => !passes.includes(rule)), [], 'rules that checked nothing');
      } finally {
        await page.close();
      }
    });
  }
});

describe('colour schemes', () => {
  // Each coloured text keeps its hue in the dark; the dark one is light.
  const HUES = [
    ['lbPendName', 'red'], ['lbGuild', 'red'], ['lbTax', 'red'], ['Status', 'red'],
    ['lbLevel', 'blue'], ['leSellPriceLabel', 'blue'], ['llBP', 'blue'], ['bMax', 'blue'], ['lbMaxLevel', 'blue'],
    ['lbFG', 'green'], ['lbCrystPrice', 'green'],
  ];
  const FAMILY = { red: [[340, 360], [0, 20]], blue: [[200, 250]], green: [[90, 150]] };

  // Hue and lightness of a computed colour, and its contrast with another.
  const measure = (page, id) => page.$eval(`#${id}`, (el) => {
    const rgb = (css) => css.match(/[\d.]+/g).slice(0, 3).map(Number);
    const [r, g, b] = rgb(getComputedStyle(el).color).map((c) => c / 255);
    const max = Math.max(r, g, b);
    const min = Math.min(r, g, b);
    const d = max - min;
    let hue = 0;
    if (d) hue = max === r ? ((g - b) / d) % 6 : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
    hue = (hue * 60 + 360) % 360;
    // The face behind the text: the first painted background up the tree.
    let back = el;
    while (back && /rgba\(.*, 0\)|transparent/.test(getComputedStyle(back).backgroundColor)) back = back.parentElement;
    const lum = (css) => {
      const [lr, lg, lb] = rgb(css).map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    };
    const fore = lum(getComputedStyle(el).color);
    const face = lum(getComputedStyle(back ?? document.documentElement).backgroundColor);
    return { hue, lightness: (max + min) / 2, contrast: (Math.max(fore, face) + 0.05) / (Math.min(fore, face) + 0.05) };
  });

  for (const colorScheme of ['light', 'dark']) {
    test(`${colorScheme}: every coloured text keeps its hue at 4.5:1 or more`, async () => {
      const page = await shared.browser.context.newPage();
      try {
        await page.emulateMedia({ colorScheme });
        await page.goto(shared.server.url);
        await page.waitForSelector('#InputBox[open]');
        await priced(page);
        // The copy report, which shows in the title bar for a few seconds.
        await page.$eval('#Status', (el) => { el.textContent = 'Скопировано: 1'; });
        const wrong = [];
        for (const [id, family] of HUES) {
          const { hue, lightness, contrast } = await measure(page, id);
          const inFamily = FAMILY[family].some(([lo, hi]) => hue >= lo && hue <= hi);
          const light = colorScheme === 'dark' ? lightness >= 0.6 : lightness <= 0.5;
          if (!inFamily || !light || contrast < 4.5) wrong.push({ id, hue, lightness, contrast });
        }
        assert.deepEqual(wrong, []);
      } finally {
        await page.close();
      }
    });
  }

  for (const width of [800, 360]) {
    test(`forced colours at ${width} px: every control is drawn, outlined and legible`, async () => {
      const page = await shared.browser.context.newPage();
      try {
        await page.setViewportSize({ width, height: 740 });
        await page.emulateMedia({ forcedColors: 'active' });
        await page.goto(shared.server.url);
        await page.waitForSelector('#InputBox[open]');
        await priced(page);
        await page.evaluate(() => document.fonts.ready);
        const controls = await page.$$eval(
          '#Form1 :is([tabindex="0"], button, select, input, a[href])',
          (els) => els.filter((el) => !el.closest('[hidden]')).map((el) => {
            const style = getComputedStyle(el);
            const box = el.getBoundingClientRect();
            let back = el;
            while (back && /rgba\(.*, 0\)|transparent/.test(getComputedStyle(back).backgroundColor)) back = back.parentElement;
            const alpha = (css) => (css.startsWith('rgba') ? Number(css.match(/[\d.]+/g)[3]) : 1);
            const edge = (side) => style[`${side}Style`] !== 'none' && parseFloat(style[`${side}Width`]) > 0;
            return {
              id: el.id,
              boxed: box.width > 0 && box.height > 0,
              inked: alpha(style.color) > 0 && alpha(style.webkitTextFillColor) > 0
                && style.color !== getComputedStyle(back ?? document.documentElement).backgroundColor,
              outlined: edge('outline') || ['borderTop', 'borderRight', 'borderBottom', 'borderLeft'].every(edge),
              painted: el.tagName !== 'IMG' || (el.complete && el.naturalWidth > 0),
              shown: style.visibility === 'visible' && Number(style.opacity) > 0,
            };
          }));
        assert.ok(controls.length >= 25, `${controls.length} controls`);
        const bad = controls.filter((c) => !(c.boxed && c.inked && c.outlined && c.painted && c.shown));
        assert.deepEqual(bad, []);
      } finally {
        await page.close();
      }
    });
  }
});

describe('what a screen reader is told', () => {
  test('every control\'s role, name with its state, and its hint as the description', async () => {
    const page = await openPage(shared.browser.context, shared.server.url);
    try {
      const question = await accessible(page, 'InputBox');
      assert.deepEqual([question.role, question.name], ['dialog', 'Уровень Вашего персонажа']);
      await answer(page, '40');

      // Role, name and description, as Chromium's accessibility tree has them.
      const CONTROLS = [
        ['lbPendName', 'button', 'Кулон: Нубайчик (ур.1) ПП: 10', 'Для выбора кулона кликните по названию'],
        ['imPend', 'button', 'Кулон: Нубайчик (ур.1) ПП: 10', 'Цена в лавке: 3 кри/зел'],
        ['lbReSell', 'button', 'Перепродаж осталось: 10', 'Количество перепродаж. Кликните, чтобы изменить...'],
        ['bChange', 'button', 'Сменить кулон', ''],
        ['seLevelField', 'spinbutton', 'Уровень кулона',
          'Стрелки вверх и вниз меняют уровень, PageUp и PageDown — на 10, Home ставит первый уровень, End — '
          + 'максимальный, Enter открывает ввод числа'],
        ['seLevelUp', 'button', 'Уровень кулона выше', ''],
        ['seLevelDown', 'button', 'Уровень кулона ниже', ''],
        ['bMax', 'button', 'Max', 'Установить максимальный уровень'],
        ['imBag', 'button', 'Сумка: Рюкзачубище: 12 мест', 'Рюкзачубище: 12 мест'],
        ['imGuild', 'button', 'Гильдия: Безгильдийный', 'Безгильдийный'],
        ['lbGuild', 'button', 'Гильдия: Безгильдийный', ''],
        ['lbFG', 'button', 'Уровень персонажа 40, ФГ: 40 - 44', 'Ваша фермерская группа (продавца)'],
        ['imGold', 'button', 'Продажа за золото', 'Цена золотом'],
        ['lbMinGold', 'button', 'Золото. Нет цены', ''],
        ['imCrys', 'button', 'Продажа за кристаллы, выбрано', 'Цена кристаллами'],
        ['lbMinCrys', 'button', 'Кристаллы. Минимум: 1', ''],
        ['lbMaxCrys', 'button', 'Кристаллы. Максимум: 3', ''],
        ['lbCrystPrice', 'button', 'Цена кристалла в золоте: 1571', 'Цена кристалла'],
        ['cbLaw', 'checkbox', 'Закон о нулевом налоге',
          'Толстосумы освобождены от налога. Другие гильдии платят на 50% больше.'],
        ['cbRestype', 'combobox', 'Валюта продажи', ''],
        ['leSellPrice', 'textbox', 'Цена продажи', ''],
        ['imCryst_s', 'button', 'Продажа за кристаллы. Сменить на золото', 'Кликните, для оплаты золотом'],
        ['bCalc', 'button', 'Рассчитать', 'Расчитать доход с продажи по этой цене'],
        ['lbIncome', 'button', 'Вы получили: 0', 'Enter спрашивает, сколько Вы хотите получить, Shift+F10 открывает меню'],
        ['lbSellTax', 'button', 'Вы заплатили налог: 1', ''],
        ['llBP', 'link', 'Другие программы...', ''],
      ];
      const told = [];
      for (const [id] of CONTROLS) {
        const { role, name, description } = await accessible(page, id);
        told.push([id, role, name, description]);
      }
      assert.deepEqual(told, CONTROLS);

      // The price labels offer a menu; the income asks first; the level tells
      // its range.
      assert.equal((await accessible(page, 'lbMinCrys')).hasPopup, 'menu');
      assert.equal((await accessible(page, 'lbIncome')).hasPopup, 'dialog');

      // The pendant's openers offer the list and tell whether it is open; the
      // list, focused, points at the item highlighted, which is selected.
      const openers = async () => {
        const told = [];
        for (const id of ['lbPendName', 'imPend', 'bChange']) {
          const { hasPopup, expanded } = await accessible(page, id);
          told.push([id, hasPopup, expanded]);
        }
        return told;
      };
      assert.deepEqual(await openers(), [['lbPendName', 'listbox', false], ['imPend', 'listbox', false],
        ['bChange', 'listbox', false]]);
      await tabTo(page, 'imPend');
      await page.keyboard.press('Enter');
      await page.keyboard.press('ArrowDown');
      const list = await accessible(page, 'cbMain');
      assert.deepEqual([list.role, list.name, list.focused], ['listbox', 'Кулон', true]);
      assert.equal(await page.$eval('#cbMain', (el) => el.getAttribute('aria-activedescendant')), 'cbMainItem1');
      const item = await accessible(page, 'cbMainItem1');
      assert.deepEqual([item.role, item.name, item.selected], ['option', 'Антивудот', true]);
      assert.equal((await accessible(page, 'cbMainItem0')).selected ?? false, false, 'the other items are not selected');
      assert.deepEqual(await openers(), [['lbPendName', 'listbox', true], ['imPend', 'listbox', true],
        ['bChange', 'listbox', true]]);
      await page.keyboard.press('Escape');
      assert.equal(await focused(page), 'imPend');
      assert.equal((await accessible(page, 'imPend')).expanded, false);
      assert.deepEqual(await accessible(page, 'seLevelField').then((a) => [a.valuemin, a.valuemax, a.valuetext]),
        [1, 1, '1']);

      // The sale's result and the copy report are polite live regions.
      for (const id of ['saleResult', 'Status']) {
        const region = await accessible(page, id);
        assert.deepEqual([region.role, region.live], ['status', 'polite'], id);
      }
      assert.equal(await page.$$eval('#saleResult > *', (els) => els.map((el) => el.id).join()), 'lbIncome,lbSellTax');

      // A wrong answer: the error box is named and describes the error.
      await tabTo(page, 'lbReSell');
      await page.keyboard.press('Enter');
      await typeAnswer(page, 'x');
      await page.waitForSelector('#ErrorBox[open]');
      const error = await accessible(page, 'ErrorBox');
      assert.deepEqual([error.role, error.name, error.description],
        ['alertdialog', 'Ошибка', 'Неверное либо недопустимое числовое значение: "x"']);
      assert.equal(await focused(page), 'ErrorBoxOk');
      await page.keyboard.press('Enter');
      await settled(page);
      assert.equal(await focused(page), 'lbReSell');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });
});
