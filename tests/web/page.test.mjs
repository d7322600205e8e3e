// The page behaves as the window does: its dialogs with their texts, defaults,
// error and Cancel; the copy menu; the link; the start from file://; the
// one-column layout for touch; and nothing leaves the page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pageFile, repo, sharedBrowser, site } from './browser.mjs';
import { answer, choosePendant, dismissError, focused, hint, openPage, snapshot, text, typePrice, value }
  from './page_driver.mjs';

const shared = sharedBrowser(before, after);

async function withPage(fn, url = shared.server.url, viewport = null) {
  const page = await openPage(shared.browser.context, url, { viewport });
  try {
    await fn(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

const dialogTexts = (page) => page.evaluate(() => ({
  caption: document.getElementById('InputBoxCaption').textContent,
  prompt: document.getElementById('InputBoxPrompt').textContent,
  answer: document.getElementById('InputBoxEdit').value,
}));

const BAD = 'Неверное либо недопустимое числовое значение: ';

describe('number dialogs', () => {
  // How each dialog is opened, after a start at character level 40 with
  // Кристахап (100 levels) at level 77 and 3 resales.
  const DIALOGS = [
    ['character level', (p) => p.click('#lbFG'), 'Уровень Вашего персонажа', 'Укажите число от 4 до 79', '40'],
    ['pendant level', (p) => p.click('#seLevelField'), 'Уровень кулона', 'Укажите число от 1 до 100', '77'],
    ['resales', (p) => p.click('#lbReSell'), 'Количество перепродаж', 'Укажите число от 0 до 10', '3'],
    ['crystal rate', (p) => p.dblclick('#lbCrystPrice'), 'Цена кристалла', 'Укажите число от 1 до 9 999 999', '1571'],
  ];

  async function prepared(page) {
    await answer(page, '40');
    await choosePendant(page, 17);
    await page.click('#seLevelField');
    await answer(page, '77');
    await page.click('#lbReSell');
    await answer(page, '3');
  }

  for (const [name, open, caption, prompt, defaultAnswer] of DIALOGS) {
    test(`${name}: the window's title, prompt and current value`, () => withPage(async (page) => {
      await prepared(page);
      await open(page);
      await page.waitForSelector('#InputBox[open]');
      assert.deepEqual(await dialogTexts(page), { caption, prompt, answer: defaultAnswer });
      await answer(page, null);
    }));

    // A bad answer shows the error, quoting it, and changes nothing at all.
    for (const bad of ['abc', '', '7 ', '99999999999999999999']) {
      // The rate loses its spaces before it is read: "7 " is a good rate.
      if (name === 'crystal rate' && bad === '7 ') continue;
      test(`${name}: the answer "${bad}" shows the error and changes nothing`, () => withPage(async (page) => {
        await prepared(page);
        await typePrice(page, '950');
        await page.fill('#leSellPrice', '1234');
        await page.dispatchEvent('#leSellPrice', 'keyup');
        const before = await snapshot(page);
        await open(page);
        await answer(page, bad);
        await page.waitForSelector('#ErrorBox[open]');
        const quoted = name === 'crystal rate' ? bad.replaceAll(' ', '') : bad;
        assert.equal(await text(page, 'ErrorBoxText'), `${BAD}"${quoted}"`);
        await dismissError(page);
        assert.deepEqual(await snapshot(page), before);
      }));
    }
  }

  test('Cancel on the resales applies the current count again: the typed price goes', () => withPage(async (page) => {
    await prepared(page);
    await typePrice(page, '950');
    await page.click('#lbReSell');
    await answer(page, null);
    assert.equal(await text(page, 'lbReSell'), '3');
    assert.equal(await value(page, 'leSellPrice'), (await text(page, 'lbMinCrys')).slice(10));
    assert.notEqual(await value(page, 'leSellPrice'), '950');
  }));

  test('Cancel on the character level replaces a typed rate by the group\'s', () => withPage(async (page) => {
    await prepared(page);
    await page.dblclick('#lbCrystPrice');
    await answer(page, '12 345');
    assert.equal(await text(page, 'lbCrystPrice'), ' = 12 345');
    await page.click('#lbFG');
    await answer(page, null);
    assert.equal(await text(page, 'lbCrystPrice'), ' = 1571');
  }));

  test('crystal rate: out of range answers are clamped', () => withPage(async (page) => {
    await answer(page, '4');
    for (const [typed, shown] of [['10000000', ' = 9 999 999'], ['0', ' = 1'], ['-5', ' = 1'], ['9 999 999', ' = 9 999 999']]) {
      await page.dblclick('#lbCrystPrice');
      await answer(page, typed);
      assert.equal(await text(page, 'lbCrystPrice'), shown, typed);
    }
  }));

  // The gold coin follows the rate's right edge at one pixel, however many
  // digits the rate has, after the bold face has come.
  test('the rate\'s coin stands one pixel right of the rate at every width of it', () => withPage(async (page) => {
    await answer(page, '4');
    for (const typed of ['1', '77', '1 234', '9 999 999', '5']) {
      await page.dblclick('#lbCrystPrice');
      await answer(page, typed);
      await page.evaluate(() => document.fonts.ready);
      const { gap, top } = await page.evaluate(() => {
        const rate = document.getElementById('lbCrystPrice').getBoundingClientRect();
        const coin = document.getElementById('imG').getBoundingClientRect();
        const form = document.getElementById('Form1').getBoundingClientRect();
        return { gap: Math.round(coin.left - rate.right), top: Math.round(coin.top - form.top) };
      });
      assert.equal(gap, 1, typed);
      assert.equal(top, 254, typed);
    }
  }));

  test('out of range levels and counts keep the current value', () => withPage(async (page) => {
    await prepared(page);
    for (const [open, typed, id, kept] of [
      ['#lbFG', '80', 'lbFG', 'ФГ: 40 - 44'], ['#lbFG', '3', 'lbFG', 'ФГ: 40 - 44'],
      ['#lbReSell', '11', 'lbReSell', '3'], ['#lbReSell', '-1', 'lbReSell', '3']]) {
      await page.click(open);
      await answer(page, typed);
      assert.equal(await text(page, id), kept, `${open} ${typed}`);
    }
    await page.click('#seLevelField');
    await answer(page, '101');
    assert.equal(await value(page, 'seLevelField'), '77');
  }));

  test('the pendant-level dialog does not open for a single-level pendant', () => withPage(async (page) => {
    await answer(page, '4');
    assert.equal(await page.$eval('#seLevelField', (el) => el.disabled), true);
    await page.click('#seLevelField', { force: true });
    assert.equal(await page.$eval('#InputBox', (el) => el.open), false);
  }));

  test('a start-up answer that is not a number keeps the design-time texts', () => withPage(async (page) => {
    await answer(page, 'четыре');
    assert.equal(await text(page, 'ErrorBoxText'), `${BAD}"четыре"`);
    await dismissError(page);
    const shown = {};
    for (const id of ['lbPendName', 'lbCrystPrice', 'lbMinCrys', 'lbMaxCrys', 'lbMinGold', 'lbDuckPrice', 'lbTax',
      'lbFG', 'lbSellTax', 'lbIncome', 'lbGuild', 'lbMaxLevel', 'lbReSell']) shown[id] = await text(page, id);
    assert.deepEqual(shown, {
      lbPendName: 'Нубайчик (ур.1)  ПП: 10', lbCrystPrice: ' = 785', lbMinCrys: 'Минимум:  1',
      lbMaxCrys: 'Максимум: 3', lbMinGold: '         ', lbDuckPrice: 'В лавку:    589', lbTax: 'Налог    10 %',
      lbFG: 'ФГ: 4 - 6', lbSellTax: 'Вы заплатили налог:  1', lbIncome: 'Вы получили:             0',
      lbGuild: 'Безгильдийный', lbMaxLevel: '1', lbReSell: '10',
    });
    assert.equal(await hint(page, 'imPend'), 'Цена в лавке: 3 кри/зел');
    assert.equal(await page.$eval('#cbRestype', (el) => el.disabled), true);
  }));
});

describe('sale, copy and link', () => {
  test('typing another price shows the placeholders; Enter settles it', () => withPage(async (page) => {
    await answer(page, '4');
    await choosePendant(page, 1);
    await page.click('#bMax');
    await page.fill('#leSellPrice', '');
    await page.type('#leSellPrice', '1x 000');
    assert.equal(await value(page, 'leSellPrice'), '1000');
    assert.equal(await text(page, 'lbSellTax'), 'Вы заплатили налог: 0');
    assert.equal(await text(page, 'lbIncome'), 'Вы получили:            0');
    await page.press('#leSellPrice', 'Enter');
    assert.notEqual(await text(page, 'lbSellTax'), 'Вы заплатили налог: 0');
  }));

  // Right click on each price label, then the menu's one item.
  const COPIES = [
    ['lbMaxCrys', (s) => s.slice(10)], ['lbMinCrys', (s) => s.slice(10)], ['lbMinGold', (s) => s.slice(10)],
    ['lbMaxGold', (s) => s.slice(10)], ['lbSellTax', (s) => s.slice(21)], ['lbIncome', (s) => s.slice(25)],
  ];
  for (const [id, number] of COPIES) {
    test(`copy from ${id} puts the number with its group spaces on the clipboard`, async () => {
      await shared.browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.server.url });
      await withPage(async (page) => {
        await answer(page, '79');
        await choosePendant(page, 10);
        await page.click('#bMax');
        const caption = await text(page, id);
        await page.click(`#${id}`, { button: 'right' });
        assert.equal(await text(page, 'MenuItem1'), 'Копировать');
        await page.click('#MenuItem1');
        await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, number(caption));
        assert.match(copied, /^\d+( \d{3})*$/);
      });
      await shared.browser.context.clearPermissions();
    });
  }

  // A label that shows no amount offers nothing: the menu opens with its item
  // disabled, and the clipboard keeps what it held.
  const NOTHING_TO_COPY = [
    ['a sale waiting for the calculate button', 'lbIncome', 'Вы получили:            0', async (page) => {
      await page.fill('#leSellPrice', '2');
      await page.dispatchEvent('#leSellPrice', 'keyup');
    }],
    ['a blank gold band (level 1 has no gold price)', 'lbMinGold', '         ', async () => {}],
    ['the other blank gold band', 'lbMaxGold', '         ', async () => {}],
  ];
  for (const [name, id, shown, prepare] of NOTHING_TO_COPY) {
    test(`copy from ${name} is disabled and leaves the clipboard as it was`, async () => {
      await shared.browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.server.url });
      await withPage(async (page) => {
        await answer(page, '4');
        await page.evaluate(() => navigator.clipboard.writeText('before'));
        await prepare(page);
        assert.equal(await text(page, id), shown);
        await page.click(`#${id}`, { button: 'right' });
        assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
        assert.equal(await page.$eval('#MenuItem1', (el) => el.disabled), true);
        // A disabled item takes no click: the menu stays, nothing is written.
        await page.click('#MenuItem1', { force: true });
        assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
        assert.equal(await text(page, 'Status'), '');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before');
        // A label with an amount offers it again.
        await page.keyboard.press('Escape');
        await page.click('#lbMinCrys', { button: 'right' });
        assert.equal(await page.$eval('#MenuItem1', (el) => el.disabled), false);
      });
      await shared.browser.context.clearPermissions();
    });
  }

  test('a refused clipboard is reported on the page', () => withPage(async (page) => {
    await answer(page, '4');
    await page.evaluate(() => {
      Object.defineProperty(navigator.clipboard, 'writeText', { value: () => Promise.reject(new DOMException('denied', 'NotAllowedError')) });
    });
    await page.click('#lbMinCrys', { button: 'right' });
    await page.click('#MenuItem1');
    await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
    assert.match(await text(page, 'Status'), /^Браузер не разрешил запись в буфер обмена/);
  }));

  test('no copy menu on the shop price', () => withPage(async (page) => {
    await answer(page, '4');
    await page.dispatchEvent('#lbDuckPrice', 'contextmenu');
    assert.equal(await page.$eval('#pmMin', (el) => el.hidden), true);
  }));

  test('the link opens the wiki page in a new tab without opener or referrer', () => withPage(async (page) => {
    await answer(page, '4');
    const link = await page.$eval('#llBP', (a) => ({ text: a.textContent, href: a.href, target: a.target, rel: a.rel }));
    assert.equal(link.text, 'Другие программы...');
    assert.match(link.href, /^https:\/\/[^/]+\/index\.php\?title=Programms$/);
    assert.equal(link.target, '_blank');
    assert.deepEqual(link.rel.split(' ').sort(), ['noopener', 'noreferrer']);
  }));
});

describe('the page itself', () => {
  test('works from file:// as from a server', () => withPage(async (page) => {
    await answer(page, '40');
    await choosePendant(page, 17);
    await page.click('#seLevelField');
    await answer(page, '78');
    assert.equal(await text(page, 'lbMaxCrys'), 'Максимум: 3900');
  }, pageFile));

  test('fetches nothing from another host and has no inline script', async () => {
    const page = await shared.browser.context.newPage();
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    await page.goto(shared.server.url);
    await page.waitForSelector('#InputBox[open]');
    await answer(page, '40');
    for (const id of ['#imBag', '#lbGuild', '#imGold']) await page.click(id);
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    assert.match(policy, /default-src 'none'/);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'/);
    assert.equal(await page.$$eval('script:not([src])', (s) => s.length), 0);
    assert.deepEqual(requests.filter((u) => !u.startsWith(shared.server.url)), []);
    // The one thing stored is the seller, under the page's own key: no cookie,
    // nothing else.
    assert.deepEqual(await page.evaluate(() => [Object.keys(localStorage), sessionStorage.length, document.cookie]),
      [['mertsalin.seller'], 0, '']);
    await page.close();
  });

  test('a double click on a picture or label acts once', () => withPage(async (page) => {
    await answer(page, '40');
    await page.dblclick('#imBag');
    assert.equal(await hint(page, 'imBag'), 'Черносумля: 8 мест');
    await page.dblclick('#lbGuild');
    assert.equal(await text(page, 'lbGuild'), 'Другая гильдия');
  }));

  test('a hint shows in a balloon after a pause on a control and goes again', () => withPage(async (page) => {
    await answer(page, '4');
    await page.click('#imBag');
    await page.hover('#imBag');
    await page.waitForSelector('#bhMain:not([hidden])');
    assert.equal(await text(page, 'bhMain'), 'Черносумля: 8 мест');
    await page.waitForSelector('#bhMain', { state: 'hidden' });
    await page.hover('#cbLawBox');
    await page.waitForSelector('#bhMain:not([hidden])');
    assert.equal(await text(page, 'bhMain'), 'Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше.');
  }));

  test('only the pictures on show are loaded', () => withPage(async (page) => {
    await answer(page, '4');
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((e) => e.name).filter((n) => n.includes('/assets/pendants/')));
    assert.deepEqual(loaded.map((n) => n.replace(/.*\/assets\//, '')), ['pendants/00.png']);
  }));

  // With the last resale the sale goes, each control with its caption and the
  // hint written under it, and comes back with a resale.
  test('the sale controls go with the last resale and come back', () => withPage(async (page) => {
    const SALE = ['cbLaw', 'cbLawCaption', 'cbLawHint', 'lbTax', 'lbTaxHint', 'imCrys', 'lbMinGold', 'lbMaxGold',
      'lbMinCrys', 'lbMaxCrys', 'cbRestype', 'leSellPriceLabel', 'leSellPrice', 'imCryst_s', 'bCalc', 'bCalcHint',
      'lbIncome', 'lbSellTax'];
    const STAYS = ['imGold', 'imGoldHint', 'lbDuckPrice', 'lbGuild', 'imBag', 'lbReSell'];
    const visible = (ids) => page.evaluate((list) => list.map((id) => {
      const el = document.getElementById(id);
      return el.closest('[hidden]') === null;
    }), ids);
    await answer(page, '40');
    for (const [resales, saleShown] of [['0', false], ['3', true]]) {
      await page.click('#lbReSell');
      await answer(page, resales);
      assert.deepEqual(await visible(SALE), SALE.map(() => saleShown), `${resales} resales`);
      assert.deepEqual(await visible(STAYS), STAYS.map(() => true), `${resales} resales`);
    }
  }));

  // The page's own captions are the window's, from the display library through
  // the build: nothing reads C++ source for them, and the link's host is the
  // one the web build's CMake holds.
  test('the fixed captions are the window\'s texts, written by the build', () => withPage(async (page) => {
    for (const gone of ['web/tools/gen_texts.mjs', 'web/page/web_texts.json', 'ui/texts.h']) {
      assert.equal(existsSync(join(repo, gone)), false, gone);
    }
    const CAPTIONS = [
      ['Caption', 'Мерцалин 4 (Зурмала Онлайн)'], ['lbLevel', 'Уровень кулона:'],
      ['bCalc', 'Расcчитать'], ['bMax', 'Max'], ['bChange', 'Сменить кулон'],
      ['cbLawCaption', 'Закон о нулевом налоге'], ['leSellPriceLabel', 'Цена продажи'],
      ['MenuItem1', 'Копировать'], ['MenuItem2', 'Как посчитано…'], ['llBP', 'Другие программы...'],
      ['InputBoxOk', 'OK'], ['InputBoxCancel', 'Отмена'], ['ErrorBoxOk', 'OK'],
    ];
    for (const [id, caption] of CAPTIONS) assert.equal(await text(page, id), caption, id);
    assert.equal(await page.title(), 'Мерцалин 4 (Зурмала Онлайн)');
    const items = (selector) => page.$$eval(selector, (els) => els.map((o) => o.textContent));
    assert.deepEqual(await items('#cbRestype option'), ['Продажа за кристаллы', 'Продажа за золото']);
    const pendants = await items('#cbMain [role="option"]');
    assert.deepEqual([pendants.length, pendants[0], pendants[17], pendants[38]],
      [39, 'Нубайчик', 'Кристахап', 'Чертирожка']);
    const webBuild = process.env.MERTSALIN_WEB_BUILD ?? join(site, 'cmake');
    const cache = readFileSync(join(webBuild, 'CMakeCache.txt'), 'utf8');
    const host = cache.match(/^MERTSALIN_WIKI_HOST:STRING=(.*)$/m)[1];
    assert.equal(await page.$eval('#llBP', (a) => a.href), `https://${host}/index.php?title=Programms`);
    await answer(page, '4');
  }));
});

describe('narrow screens', () => {
  test('at 360 px every control is reachable, within the screen\'s width and at least 40 px to tap', async () => {
    const page = await shared.browser.context.newPage();
    await page.setViewportSize({ width: 360, height: 740 });
    await page.goto(shared.server.url);
    await page.waitForSelector('#InputBox[open]');
    await answer(page, '40');
    await choosePendant(page, 17);
    await page.click('#seLevelField');
    await answer(page, '78');
    const targets = await page.$$eval(
      'button, select, input, a, #lbPendName, #imPend, #lbReSell, #imBag, #imGuild, #lbGuild, #lbFG, #imGold, '
      + '#imCrys, #imCryst_s, #imGold_S, #lbCrystPrice, .price:not(#lbDuckPrice), #cbLawBox',
      (els) => els.filter((el) => el.offsetParent !== null && !el.closest('dialog, #pmMin, .arrows > *:not(button)'))
        .map((el) => { const r = el.getBoundingClientRect(); return [el.id || el.tagName, r.width, r.height, r.right]; }));
    const small = targets.filter(([id, w, h]) => id !== 'cbLaw' && (w < 40 || h < 40));
    assert.deepEqual(small, []);
    assert.ok(targets.every(([, , , right]) => right <= 360), 'nothing sticks out to the right');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360));
    // Hints are written under the controls rather than on hover.
    assert.equal(await page.$eval('#imBagHint', (el) => getComputedStyle(el).display !== 'none' && el.textContent),
      'Рюкзачубище: 12 мест');
    // A tap on a price opens the copy menu, and the rate opens with one tap.
    await page.click('#lbMaxCrys');
    assert.equal(await page.$eval('#pmMin', (el) => el.hidden), false);
    await page.keyboard.press('Escape');
    await page.close();
  });

  // Every input of the page, and what a phone's keyboard offers for it: the
  // digits for a number, with the Enter key named for what Enter does there;
  // none for the level field, which takes no typing (a tap asks for the
  // level). An input not listed here fails the test, so that a new field is
  // thought about too.
  const INPUTS = {
    leSellPrice: { inputMode: 'numeric', enterKeyHint: 'go' },
    InputBoxEdit: { inputMode: 'numeric', enterKeyHint: 'done' },
    seLevelField: { inputMode: 'none', enterKeyHint: '' },
    cbLaw: { type: 'checkbox' },
    rulesFile: { type: 'file' },
  };
  // Each number dialog as a finger opens it, after a start at character
  // level 40 with Кристахап (100 levels) at level 77.
  const NUMBER_DIALOGS = [
    ['character level', (p) => p.click('#lbFG')],
    ['pendant level', (p) => p.click('#seLevelField')],
    ['resales', (p) => p.click('#lbReSell')],
    ['crystal rate', (p) => p.dblclick('#lbCrystPrice')],
    ['wanted income', (p) => p.dblclick('#lbIncome')],
  ];

  test('at 360 px the resales\' hint stands beside its figure, and every number field asks for digits',
    () => withPage(async (page) => {
      await answer(page, '40');
      const inputs = await page.$$eval('input', (els) => Object.fromEntries(els.map((el) => [el.id,
        { type: el.type, inputMode: el.inputMode, enterKeyHint: el.enterKeyHint }])));
      assert.deepEqual(Object.keys(inputs).sort(), Object.keys(INPUTS).sort(), 'every input is listed');
      for (const [id, expected] of Object.entries(INPUTS)) {
        const seen = Object.fromEntries(Object.keys(expected).map((key) => [key, inputs[id][key]]));
        assert.deepEqual(seen, expected, id);
      }

      // Where the resales' hint is drawn, at the start's level-1 pendant and
      // at a pendant whose picture tells its upgrade price: beside the figure
      // (right of it, on its row) and nearer to it than to the list button.
      const boxes = () => page.evaluate(() => Object.fromEntries(['lbReSell', 'lbReSellHint', 'bChange'].map((id) => {
        const el = document.getElementById(id);
        const r = el.getBoundingClientRect();
        return [id, { left: r.left, right: r.right, top: r.top, bottom: r.bottom,
          shown: el.checkVisibility() && el.textContent !== '' }];
      })));
      const apart = (a, b) => Math.hypot(Math.max(0, b.left - a.right, a.left - b.right),
        Math.max(0, b.top - a.bottom, a.top - b.bottom));
      const checkHint = async (state) => {
        const { lbReSell: figure, lbReSellHint: hintBox, bChange: button } = await boxes();
        assert.ok(figure.shown && hintBox.shown, `${state}: the figure and its hint are on show`);
        assert.ok(hintBox.left >= figure.right - 0.5, `${state}: the hint stands right of the figure`);
        assert.ok(hintBox.top < figure.bottom && hintBox.bottom > figure.top, `${state}: on the figure's row`);
        assert.ok(apart(figure, hintBox) < apart(button, hintBox),
          `${state}: nearer to the figure (${apart(figure, hintBox)} px) than to the button (${apart(button, hintBox)} px)`);
      };
      await checkHint('a level-1 pendant');
      await choosePendant(page, 17);
      await page.click('#seLevelField');
      await answer(page, '77');
      await checkHint('Кристахап at level 77');

      for (const [name, open] of NUMBER_DIALOGS) {
        await open(page);
        await page.waitForSelector('#InputBox[open]');
        const field = await page.evaluate(() => {
          const el = document.activeElement;
          return { id: el.id, inputMode: el.inputMode, enterKeyHint: el.enterKeyHint };
        });
        assert.deepEqual(field, { id: 'InputBoxEdit', ...INPUTS.InputBoxEdit }, name);
        await answer(page, null);
      }
    }, shared.server.url, { width: 360, height: 740 }));

  const PHONE = { width: 360, height: 740 };
  // The band and the sale's result come within a phone's first screen, and
  // the page is no longer than a few screens.
  const FIRST_SCREEN = 640;
  const MOST_HEIGHT = 1300;
  const ANSWER = ['lbMinCrys', 'lbMaxCrys', 'leSellPrice', 'lbIncome', 'lbSellTax'];
  // What a phone shows in turn: the pendant and its level, the band, the sale
  // and its tax, then the seller (farmer group, crystal rate, guild, bag, law,
  // currency) and the link. Each comes after the one before both on the screen
  // (below it, or right of it on the same row) and in the page's reading order.
  const PHONE_SEQUENCE = ['lbPendName', 'seLevelField', 'imGold', 'lbMinCrys', 'lbMaxCrys', 'leSellPrice', 'bCalc',
    'lbIncome', 'lbSellTax', 'lbTax', 'lbFG', 'lbCrystPrice', 'imGuild', 'imBag', 'cbLawBox', 'cbRestype', 'llBP'];
  // The most empty height between two things on show: the room between groups
  // and rows, never the room of something hidden or blank.
  const MOST_GAP = 16;
  // How far under its control a hint may be written.
  const HINT_REACH = 28;

  // The phone's layout as the page draws it: its height, where each control
  // stands (in page coordinates), the texts on show, the tallest empty band
  // between two things that show something, and the hints that are written
  // away from their controls.
  const phoneLayout = (page, ids) => page.evaluate(({ sequence, reach }) => {
    const form = document.getElementById('Form1');
    const own = (el) => [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
      .map((n) => n.textContent).join('').replace(/\s+/g, ' ').trim();
    const onShow = (el) => el.checkVisibility({ opacityProperty: true, visibilityProperty: true });
    const place = (el) => {
      const r = el.getBoundingClientRect();
      return { top: r.top + scrollY, bottom: r.bottom + scrollY, left: r.left, right: r.right };
    };
    // What shows something: a picture, a field, a button, or a text that is
    // not blank.
    const showing = [...form.querySelectorAll('*')]
      .filter((el) => !el.closest('#pmMin, #bhMain, option') && onShow(el))
      .filter((el) => el.matches('img, input, select, button, label') || own(el));
    const texts = showing.map((el) => (el.tagName === 'SELECT' ? el.selectedOptions[0]?.text ?? '' : own(el)))
      .filter(Boolean);
    let gap = { height: 0, above: null };
    let reached = null;
    for (const el of showing.map((e) => [e, place(e)]).sort((a, b) => a[1].top - b[1].top)) {
      const [shown, { top, bottom }] = el;
      if (reached !== null && top - reached > gap.height) gap = { height: top - reached, above: shown.id || own(shown) };
      reached = Math.max(reached ?? bottom, bottom);
    }
    // A hint of a control on show is written next to it, under it or beside
    // it, unless it would only repeat a text that is on show already.
    const misplaced = [];
    for (const hint of form.querySelectorAll('.hint')) {
      const control = document.getElementById(hint.id.replace(/Hint$/, ''));
      if (!hint.textContent || !onShow(control)) continue;
      if (!onShow(hint)) {
        if (!texts.includes(hint.textContent)) misplaced.push(`${hint.id}: not written`);
        continue;
      }
      const anchor = place(control.closest('.picture-box, .rate, label') ?? control);
      const at = place(hint);
      if (at.top < anchor.top - 1 || at.top > anchor.bottom + reach) misplaced.push(`${hint.id}: ${at.top - anchor.bottom} px below`);
    }
    const where = Object.fromEntries(sequence.map((id) => {
      const el = document.getElementById(id);
      return [id, onShow(el) ? place(el) : null];
    }));
    const readingOrder = sequence.every((id, i) => i === 0
      || Boolean(document.getElementById(sequence[i - 1]).compareDocumentPosition(document.getElementById(id))
        & Node.DOCUMENT_POSITION_FOLLOWING));
    return { height: document.documentElement.scrollHeight, texts, gap, misplaced, where, readingOrder };
  }, { sequence: ids, reach: HINT_REACH });

  const repeated = (texts) => [...new Set(texts.filter((t, i) => texts.indexOf(t) !== i))];

  // Each from a fresh start at a phone's width: pendants and levels (level 1
  // has no gold price), both currencies, the three guilds, the bags, the law
  // on and off, a typed price waiting, and a pendant without resales.
  const STATES = [
    ['a level-1 pendant, sold for crystals', true, async (p) => {
      await answer(p, '40');
    }],
    ['Кристахап at level 78, sold for gold', true, async (p) => {
      await answer(p, '50');
      await choosePendant(p, 17);
      await p.click('#seLevelField');
      await answer(p, '78');
      await p.click('#imGold');
    }],
    ['the longest title at the top level, another guild, the law off, for gold', true, async (p) => {
      await answer(p, '79');
      await choosePendant(p, 16);
      await p.click('#bMax');
      await p.click('#lbGuild');
      await p.click('#cbLaw');
      await p.click('#imGold');
    }],
    ['the tax-free guild, the smallest bag, the law off, for crystals', true, async (p) => {
      await answer(p, '60');
      await choosePendant(p, 30);
      await p.click('#bMax');
      await p.click('#lbGuild');
      await p.click('#lbGuild');
      await p.click('#imBag');
      await p.click('#imBag');
      await p.click('#cbLaw');
    }],
    ['a typed price waiting for the calculate button', true, async (p) => {
      await answer(p, '30');
      await choosePendant(p, 5);
      await p.click('#bMax');
      await p.fill('#leSellPrice', '123');
      await p.dispatchEvent('#leSellPrice', 'keyup');
    }],
    ['a pendant without resales, whose sale is gone', false, async (p) => {
      await answer(p, '40');
      await p.click('#lbReSell');
      await answer(p, '0');
    }],
  ];

  // Where the window has the controls on show when a two-tier pendant is sold
  // for gold: left and top in its client area.
  const WINDOW_PLACES = [
    ['lbPendName', 8, 9], ['imPend', 8, 35], ['lbReSell', 127, 157], ['bChange', 52, 215], ['lbLevel', 379, 11],
    ['seLevel', 479, 10], ['bMax', 528, 9], ['lbMaxLevel', 563, 14], ['imBag', 194, 35], ['imGuild', 380, 35],
    ['lbGuild', 451, 41], ['lbFG', 451, 66], ['imGold', 380, 91], ['lbMinGold', 451, 99], ['lbMaxGold', 451, 127],
    ['imCrys', 380, 150], ['lbDuckPrice', 451, 150], ['lbMinCrys', 451, 165], ['lbMaxCrys', 450, 190],
    ['imC', 8, 254], ['lbCrystPrice', 26, 255], ['lbTax', 227, 284], ['cbLawBox', 8, 281], ['cbRestype', 196, 250],
    ['leSellPrice', 380, 250], ['imGold_S', 483, 252], ['bCalc', 509, 250], ['lbIncome', 380, 276],
    ['lbSellTax', 380, 296], ['llBP', 230, 222],
  ];
  const placesInWindow = (page) => page.evaluate((ids) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return ids.map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [id, Math.round(r.left - form.left), Math.round(r.top - form.top)];
    });
  }, WINDOW_PLACES.map(([id]) => id));

  // A window made narrow and wide again, or a phone turned: the groups change
  // their order under a focused control, which keeps the focus.
  test('from wide to narrow and back, the focus stays, Tab follows each layout and the window\'s places come back', () => withPage(async (page) => {
    await answer(page, '50');
    await choosePendant(page, 17);
    await page.click('#seLevelField');
    await answer(page, '78');
    await page.click('#imGold');
    const groups = () => page.$$eval('#Form1 > .group', (els) => els.map((el) => el.className));
    const windowGroups = await groups();
    assert.deepEqual(await placesInWindow(page), WINDOW_PLACES, 'at first');
    // The groups move when the browser tells the page its width has changed,
    // which comes after the resize: the keys wait for it.
    const arranged = (inWindowOrder) => page.waitForFunction(([windowOrder, wanted]) => {
      const order = JSON.stringify([...document.querySelectorAll('#Form1 > .group')].map((el) => el.className));
      return (order === windowOrder) === wanted;
    }, [JSON.stringify(windowGroups), inWindowOrder]);
    await page.focus('#lbMaxCrys');
    await page.setViewportSize(PHONE);
    await arranged(false);
    assert.equal(await focused(page), 'lbMaxCrys');
    // On a phone the sale follows the band.
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'leSellPrice');
    await page.keyboard.press('Shift+Tab');
    await page.setViewportSize({ width: 800, height: 600 });
    await arranged(true);
    assert.equal(await focused(page), 'lbMaxCrys');
    // In the window's layout the crystal rate does.
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'lbCrystPrice');
    assert.deepEqual(await groups(), windowGroups);
    assert.deepEqual(await placesInWindow(page), WINDOW_PLACES, 'after a phone\'s layout');
  }));

  for (const [name, sellable, prepare] of STATES) {
    test(`at 360 px, ${name}: the answer first, each text once, no empty room`, () => withPage(async (page) => {
      await prepare(page);
      await page.evaluate(() => document.fonts.ready);
      const shown = PHONE_SEQUENCE.filter((id) => sellable || !['lbMinCrys', 'lbMaxCrys', 'leSellPrice', 'bCalc',
        'lbIncome', 'lbSellTax', 'lbTax', 'cbLawBox', 'cbRestype'].includes(id));
      const layout = await phoneLayout(page, shown);
      assert.ok(layout.height <= MOST_HEIGHT, `the page is ${layout.height} px tall`);
      if (sellable) {
        const late = ANSWER.filter((id) => !(layout.where[id]?.top <= FIRST_SCREEN));
        assert.deepEqual(late, [], `not within the first ${FIRST_SCREEN} px`);
      }
      const missing = shown.filter((id) => layout.where[id] === null);
      assert.deepEqual(missing, [], 'not on show');
      const outOfTurn = shown.filter((id, i) => {
        if (i === 0) return false;
        const [a, b] = [layout.where[shown[i - 1]], layout.where[id]];
        const sameRow = a.top < b.bottom && b.top < a.bottom;
        return !(a.bottom <= b.top + 1 || (sameRow && a.right <= b.left + 1));
      });
      assert.deepEqual(outOfTurn, [], 'drawn before the one it follows');
      assert.equal(layout.readingOrder, true, 'the reading order is the order on the screen');
      assert.deepEqual(repeated(layout.texts), [], 'texts on show twice');
      assert.ok(layout.gap.height <= MOST_GAP, `${layout.gap.height} px empty above ${layout.gap.above}`);
      assert.deepEqual(layout.misplaced, [], 'hints away from their controls');
    }, shared.server.url, PHONE));
  }
});
