// The calculator over the game: the title bar's "Поверх игры" moves it into a
// window of its own that Chromium keeps above the others (Document
// Picture-in-Picture), where it works whole: a sale there gives the figures
// of the same sale in the page and of mertsalin-prices, its dialogs, list,
// copy menu and hints work, axe finds nothing, the phone's layout follows
// that window's own width, and it comes back into the page with its state
// when that window closes. A browser without the API shows no such control.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { accessible, answer, choosePendant, expectRow, grouped, hint, openPage, programRow, runAxe, snapshot, text,
  typePrice, value } from './page_driver.mjs';

const shared = sharedBrowser(before, after);

const CAPTION = 'Поверх игры';
const shownIn = (page, selector) => page.$eval(selector, (el) => el.checkVisibility());

// Opens the window over the game from the page with a click, as a player
// does (the browser opens it only for a user's gesture), and gives its page,
// which reports its problems as openPage's pages do.
async function goOnTop(page) {
  const [onTop] = await Promise.all([page.context().waitForEvent('page'), page.click('#bOnTop')]);
  onTop.problems = [];
  onTop.on('pageerror', (e) => onTop.problems.push(e.message));
  onTop.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') onTop.problems.push(m.text());
  });
  await onTop.waitForSelector('#Form1');
  return onTop;
}

// Where the calculator is: in the page, or away with the page showing what
// became of it.
const whereCalculator = (page) => page.evaluate(() => ({
  here: document.getElementById('Form1') !== null,
  away: document.getElementById('OnTopAway')?.checkVisibility() ?? false,
}));

// One sale, step by step as a player makes it: the pendant from the list,
// the level by its dialog and a key, the resales by theirs, a typed price.
const SALE = { pendant: 17, 'char-level': '50', level: 68, resales: 3 };
async function makeSale(page) {
  await choosePendant(page, SALE.pendant);
  await page.click('#seLevelField');
  await answer(page, '78');
  await page.focus('#seLevelField');
  await page.keyboard.press('PageDown');
  await page.click('#lbReSell');
  await answer(page, String(SALE.resales));
  const band = programRow(SALE);
  const price = String(Number(band.min_crys) + Math.floor((Number(band.max_crys) - Number(band.min_crys)) / 3));
  await typePrice(page, price);
  return programRow({ ...SALE, price });
}

describe('the calculator over the game', () => {
  test('"Поверх игры" moves it into a window of its own, where it works whole; it comes back with its state',
    async () => {
      const { context } = shared.browser;
      const origin = shared.server.url;
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
      const page = await openPage(context, origin);
      const inPage = await openPage(context, origin);
      try {
        await answer(page, SALE['char-level']);
        assert.equal(await shownIn(page, '#bOnTop'), true);
        assert.equal(await text(page, 'bOnTop'), CAPTION);
        const name = await accessible(page, 'bOnTop');
        assert.equal(name.role, 'button');
        assert.ok(name.name.startsWith(CAPTION) && name.name.length > CAPTION.length, name.name);

        const onTop = await goOnTop(page);
        assert.deepEqual(await whereCalculator(page), { here: false, away: true });
        assert.deepEqual(await whereCalculator(onTop), { here: true, away: false });
        assert.equal(await shownIn(onTop, '#bOnTop'), false, 'no such control in the window over the game');
        assert.equal(await onTop.getByRole('button', { name: CAPTION }).count(), 0);
        // Drawn with the page's style sheets: the window's layout and face.
        assert.deepEqual(await onTop.$eval('#Form1', (el) => [el.offsetWidth, el.offsetHeight]), [634, 318]);

        // The same sale there and in the page, each as mertsalin-prices has it.
        const row = await makeSale(onTop);
        await expectRow(onTop, row, 'over the game');
        await answer(inPage, SALE['char-level']);
        await makeSale(inPage);
        await expectRow(inPage, row, 'in the page');
        assert.deepEqual(await snapshot(onTop), await snapshot(inPage), 'the same window in both');

        // A balloon hint for the mouse, on the window's own timing.
        await onTop.hover('#imBag');
        await onTop.waitForSelector('#bhMain:not([hidden])');
        assert.equal(await text(onTop, 'bhMain'), await hint(onTop, 'imBag'));
        await onTop.mouse.move(0, 0);

        // The copy menu, and the copy on that window's clipboard.
        await onTop.click('#lbIncome', { button: 'right' });
        await onTop.click('#MenuItem1');
        await onTop.waitForFunction(() => document.getElementById('Status').textContent !== '');
        assert.equal(await onTop.evaluate(() => navigator.clipboard.readText()), grouped(row.income));

        assert.deepEqual((await runAxe(onTop)).violations, []);
        assert.deepEqual((await runAxe(page)).violations, [], 'the page meanwhile');

        // The window closed: the calculator comes back as it stood, and goes on.
        const state = await snapshot(onTop);
        await onTop.close();
        await page.waitForSelector('#Form1');
        assert.deepEqual(await whereCalculator(page), { here: true, away: false });
        assert.deepEqual(await snapshot(page), state);
        assert.equal(await shownIn(page, '#bOnTop'), true, 'the control is back');
        await page.click('#seLevelUp');
        await expectRow(page, programRow({ ...SALE, level: SALE.level + 1 }), 'a level up back in the page');
        assert.deepEqual(page.problems, []);
        assert.deepEqual(onTop.problems, []);
        assert.deepEqual(inPage.problems, []);
      } finally {
        await page.close();
        await inPage.close();
        await context.clearPermissions();
      }
    });

  test('a dialog open when the window closes comes back open, its answer still to give', async () => {
    const page = await openPage(shared.browser.context, shared.server.url);
    try {
      await answer(page, '40');
      const onTop = await goOnTop(page);
      await onTop.click('#lbFG');
      await onTop.waitForSelector('#InputBox[open]');
      await onTop.fill('#InputBoxEdit', '61');
      await onTop.close();
      await page.waitForSelector('#Form1');
      assert.deepEqual(await page.$eval('#InputBox', (el) => [el.matches(':modal'), el.open]), [true, true]);
      assert.equal(await value(page, 'InputBoxEdit'), '61');
      await page.click('#InputBoxOk');
      await page.waitForFunction(() => !document.getElementById('Form1').hasAttribute('aria-busy'));
      await expectRow(page, programRow({ pendant: 0, level: 1, 'char-level': 61 }), 'answered back in the page');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the page\'s way back closes the window and brings the calculator home', async () => {
    const page = await openPage(shared.browser.context, shared.server.url);
    try {
      await answer(page, '40');
      const onTop = await goOnTop(page);
      await onTop.click('#imBag');
      const state = await snapshot(onTop);
      await Promise.all([onTop.waitForEvent('close'), page.click('#bOnTopBack')]);
      await page.waitForSelector('#Form1');
      assert.deepEqual(await snapshot(page), state);
      assert.deepEqual(await whereCalculator(page), { here: true, away: false });
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the window over the game takes the phone\'s layout at its own narrow width, and the page its own back',
    async () => {
      const page = await openPage(shared.browser.context, shared.server.url);
      const groups = (p) => p.$$eval('#Form1 > .group', (els) => els.map((el) => el.classList[1]));
      try {
        await answer(page, '40');
        const windowOrder = await groups(page);
        const onTop = await goOnTop(page);
        assert.deepEqual(await groups(onTop), windowOrder);
        await onTop.setViewportSize({ width: 360, height: 600 });
        await onTop.waitForFunction(() => document.querySelector('#Form1 > .group').nextElementSibling
          .classList.contains('level') && document.getElementById('imG').style.left === '');
        const phoneOrder = await groups(onTop);
        assert.notDeepEqual(phoneOrder, windowOrder);
        assert.deepEqual(phoneOrder.slice(0, 4), ['pendant', 'level', 'bands', 'sale'], 'the answer first');
        assert.equal(await onTop.$eval('#imBagHint', (el) => getComputedStyle(el).display), 'block',
          'hints written out');
        await onTop.close();
        await page.waitForSelector('#Form1');
        assert.deepEqual(await groups(page), windowOrder, 'the window\'s order in the wide page');
        assert.equal(await page.evaluate(() => Math.round(document.getElementById('imG').getBoundingClientRect().left
          - document.getElementById('lbCrystPrice').getBoundingClientRect().right)), 1, 'the rate\'s coin placed again');
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    });

  test('where the browser has no Document Picture-in-Picture, the control is absent', async () => {
    const page = await shared.browser.context.newPage();
    try {
      await page.addInitScript(() => {
        delete globalThis.documentPictureInPicture;
      });
      await page.goto(shared.server.url);
      await page.waitForSelector('#InputBox[open]');
      assert.equal(await page.evaluate(() => 'documentPictureInPicture' in globalThis), false);
      await answer(page, '40');
      assert.equal(await shownIn(page, '#bOnTop'), false);
      assert.equal(await page.getByRole('button', { name: CAPTION }).count(), 0, 'nor does a screen reader meet it');
    } finally {
      await page.close();
    }
  });
});
