// The window's smaller ways, on the page at desktop width: every balloon hint
// whole and in view, bold captions in the face the window draws them in, a
// price being typed kept across a switch of layout, the wheel on the level
// selector, and the pendant list closed without a choice (there and at 360 px).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium, serveSite, sharedBrowser, site } from './browser.mjs';
import { answer, choosePendant, chosenPendant, expectRow, focused, openPage, pendantList, programRow, snapshot, text,
  value }
  from './page_driver.mjs';

const shared = sharedBrowser(before, after);

async function withPage(fn, { url = shared.server.url, viewport = null } = {}) {
  const page = await openPage(shared.browser.context, url);
  try {
    if (viewport) await page.setViewportSize(viewport);
    await fn(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

// Кристахап has 100 levels and a gold price from level 2 on.
const MANY_LEVELS = 17;

async function atLevel(page, pendant, level) {
  await answer(page, '40');
  await choosePendant(page, pendant);
  if (level === null) return;
  await page.click('#seLevelField');
  await answer(page, String(level));
}

describe('balloon hints', () => {
  // Roomy; too low for the bottom row's balloons to go under it, so they go
  // over it; and the narrowest width of the window's layout, where the window
  // touches both edges and the right column's balloons are moved in sideways.
  const VIEWPORTS = [
    { width: 800, height: 600 },
    { width: 800, height: 380 },
    { width: 634, height: 600 },
  ];

  // How near the viewport's edge a balloon may come: one that would come
  // nearer under its control has no room there.
  const EDGE = 8;

  // The hints written for the controls on show, by control.
  const hintsOnShow = (page) => page.$$eval('#Form1 .hint', (companions) => companions
    .map((h) => [h.id.replace(/Hint$/, ''), h.textContent])
    .filter(([id, hint]) => hint !== '' && document.getElementById(id).closest('[hidden]') === null));

  // The balloon as the player sees it: its place against the control and the
  // viewport, whether its text fits it, how many lines it is set in, and how
  // much of it is in view (clipped by nothing, the window's edges included).
  const balloonOver = (page, id) => page.evaluate(async (control) => {
    const balloon = document.getElementById('bhMain');
    const owner = document.getElementById(control);
    const box = (owner.closest('label') ?? owner).getBoundingClientRect();
    const at = balloon.getBoundingClientRect();
    const lines = document.createRange();
    lines.selectNodeContents(balloon);
    const inView = await new Promise((resolve) => {
      const observer = new IntersectionObserver(([entry]) => {
        observer.disconnect();
        resolve(entry.intersectionRatio);
      });
      observer.observe(balloon);
    });
    return {
      view: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      box: { top: box.top, bottom: box.bottom },
      at: { left: at.left, top: at.top, right: at.right, bottom: at.bottom, height: at.height },
      fits: balloon.scrollWidth <= balloon.clientWidth && balloon.scrollHeight <= balloon.clientHeight,
      lines: new Set([...lines.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size,
      inView,
    };
  }, id);

  // The balloon's times, as the window's: shown this long after the mouse
  // comes onto a control, and gone this long after it showed.
  const SHOW = 650;
  const LIFE = 1800;

  // The balloon's text, or null while it is hidden.
  const balloonText = (page) => page.$eval('#bhMain', (el) => (el.hidden ? null : el.textContent));

  // A page whose timers wait for the test's clock, in a browser of its own:
  // the clock is installed for a whole context and cannot be taken out, and
  // the file's other tests keep the real one. The clock runs as usual while
  // the page starts; `fn` pauses it.
  async function withClockedPage(fn, viewport) {
    const browser = await launchChromium();
    try {
      await browser.context.clock.install();
      const page = await openPage(browser.context, shared.server.url);
      await page.setViewportSize(viewport);
      await fn(page);
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  }

  for (const viewport of VIEWPORTS) {
    test(`at ${viewport.width} × ${viewport.height} every hint shows whole, in its own lines, in view, for its time`, () => withClockedPage(async (page) => {
      await atLevel(page, MANY_LEVELS, 50);
      // From here on the page's time moves only when the test moves it, so a
      // balloon stays while it is measured, however slow the machine.
      await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 1000);
      const seen = new Set();
      // Crystals, then gold: the small picture beside the price is the other one.
      for (const toggle of ['#imCryst_s', null]) {
        for (const [id, hint] of await hintsOnShow(page)) {
          if (seen.has(id)) continue;
          seen.add(id);
          await page.mouse.move(1, 1);
          assert.equal(await balloonText(page), null, `${id}: no balloon with the mouse away`);
          await page.hover(`#${id}`);
          await page.clock.runFor(SHOW - 1);
          assert.equal(await balloonText(page), null, `${id}: not shown before ${SHOW} ms`);
          await page.clock.runFor(1);
          assert.equal(await balloonText(page), hint, `${id}: shown at ${SHOW} ms`);
          const b = await balloonOver(page, id);
          const where = `${id} at ${JSON.stringify(b.at)} in ${JSON.stringify(b.view)}`;
          assert.ok(b.at.left >= 0 && b.at.top >= 0 && b.at.right <= b.view.width && b.at.bottom <= b.view.height,
            `${where}: inside the viewport`);
          assert.ok(b.inView >= 0.999, `${where}: ${b.inView} of it in view`);
          assert.ok(b.fits, `${where}: the text fits its balloon`);
          assert.equal(b.lines, hint.split(/\r\n|\r|\n/).length, `${where}: the hint's own lines`);
          const under = b.at.top >= b.box.bottom;
          const over = b.at.bottom <= b.box.top && b.box.bottom + b.at.height + EDGE > b.view.height;
          assert.ok(under || over, `${where}: under its control, or over it for want of room under it`);
          await page.clock.runFor(LIFE - 1);
          assert.equal(await balloonText(page), hint, `${id}: still shown ${LIFE - 1} ms after it showed`);
          await page.clock.runFor(1);
          assert.equal(await balloonText(page), null, `${id}: gone ${LIFE} ms after it showed`);
        }
        if (toggle) await page.click(toggle);
      }
      assert.ok(seen.has('imGold_S') && seen.has('imCryst_s') && seen.has('cbLaw') && seen.has('bCalc'),
        `hints shown: ${[...seen]}`);
    }, viewport));
  }
});

// --- The bold face --------------------------------------------------------------

// The family a TrueType file names itself (name 1, Windows platform).
function familyOf(file) {
  const font = readFileSync(file);
  for (let i = 0; i < font.readUInt16BE(4); i++) {
    const entry = 12 + 16 * i;
    if (font.toString('latin1', entry, entry + 4) !== 'name') continue;
    const table = font.readUInt32BE(entry + 8);
    const strings = table + font.readUInt16BE(table + 4);
    for (let r = 0; r < font.readUInt16BE(table + 2); r++) {
      const [platform, , , name, length, offset] = [0, 2, 4, 6, 8, 10].map((o) => font.readUInt16BE(table + 6 + 12 * r + o));
      if (platform === 3 && name === 1) return Buffer.from(font.subarray(strings + offset, strings + offset + length)).swap16().toString('utf16le');
    }
  }
  return null;
}

// The bold face's address in the page's style sheet.
function boldFace() {
  const css = readFileSync(join(site, 'style.css'), 'utf8');
  const rule = css.match(/@font-face\s*\{[^}]*font-weight:\s*bold[^}]*\}/)[0];
  return rule.match(/url\("([^"]+)"\)/)[1];
}

describe('bold captions', () => {
  test('are set in the narrowed DejaVu Sans Bold the page ships, and Wine\'s bold Tahoma is not fetched', async () => {
    const server = await serveSite();
    try {
      await withPage(async (page) => {
        await atLevel(page, MANY_LEVELS, 50);
        await page.evaluate(() => document.fonts.ready);
        const family = familyOf(join(site, boldFace()));
        assert.ok(family, `${boldFace()} names its family`);
        assert.doesNotMatch(family, /DejaVu|Bitstream|Vera/, 'a changed font goes by a name of its own');

        // Every bold caption on show, and the fonts Chromium drew it with.
        const bold = await page.$$eval('#Form1 *', (els) => els.filter((el) => el.id && el.checkVisibility()
          && Number(getComputedStyle(el).fontWeight) >= 700
          && [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())).map((el) => el.id));
        assert.ok(bold.includes('lbPendName') && bold.includes('lbGuild') && bold.includes('cbLawCaption'), `${bold}`);
        const cdp = await page.context().newCDPSession(page);
        try {
          await cdp.send('DOM.enable');
          await cdp.send('CSS.enable');
          const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
          for (const id of bold) {
            const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
            const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
            assert.deepEqual(fonts.map((f) => [f.familyName, f.isCustomFont]), [[family, true]], id);
          }
        } finally {
          await cdp.detach();
        }

        // As wide as DejaVu Sans Bold at 90 %, in its advances and in its ink,
        // and as high: the system's own DejaVu Sans Bold is the measure.
        const captions = (await Promise.all(bold.map((id) => text(page, id)))).join(' ');
        const widths = await page.evaluate(async (sample) => {
          await document.fonts.load('bold 100px "Mertsalin Tahoma"', sample);
          const context = document.createElement('canvas').getContext('2d');
          const measure = (font) => {
            context.font = font;
            const m = context.measureText(sample);
            return { advance: m.width, ink: m.actualBoundingBoxLeft + m.actualBoundingBoxRight, height: m.actualBoundingBoxAscent };
          };
          return { shipped: measure('bold 100px "Mertsalin Tahoma"'), original: measure('bold 100px "DejaVu Sans"') };
        }, captions);
        for (const measure of ['advance', 'ink']) {
          const ratio = widths.shipped[measure] / widths.original[measure];
          assert.ok(Math.abs(ratio - 0.9) < 0.002, `${measure}: ${ratio} of DejaVu Sans Bold's`);
        }
        assert.ok(Math.abs(widths.shipped.height - widths.original.height) < 0.5, 'as high');
      }, { url: server.url });

      const fonts = server.requests.filter((path) => path.startsWith('/fonts/'));
      assert.ok(fonts.includes(`/${boldFace()}`), `fetched: ${fonts}`);
      assert.deepEqual(fonts.filter((path) => /tahomabd/i.test(path)), []);
      assert.equal(existsSync(join(site, 'fonts', 'tahomabd.ttf')), false, 'not in the page');
      // The worker keeps it, as every file of the page.
      assert.match(readFileSync(join(site, 'sw.js'), 'utf8'), new RegExp(`^ {2}"${boldFace()}": "[0-9a-f]{16}",?$`, 'm'));
    } finally {
      await server.close();
    }
  });
});

// --- A price being typed ----------------------------------------------------------

describe('a price being typed', () => {
  const NARROW = '(max-width: 633.98px)';

  test('stays, with its placeholders, across the phone\'s layout and back, and is then settled', () => withPage(async (page) => {
    await atLevel(page, MANY_LEVELS, 50);
    const options = { pendant: MANY_LEVELS, level: 50, 'char-level': 40 };
    // Inside the band, so that the settled price is the one typed.
    const price = String(Number(programRow(options).min_crys) + 7);
    const typing = () => Promise.all([value(page, 'leSellPrice'), text(page, 'lbSellTax'), text(page, 'lbIncome')]);
    const settled = await typing();
    await page.click('#leSellPrice');
    await page.keyboard.type(price);
    const typed = await typing();
    assert.equal(typed[0], price);
    assert.notDeepEqual(typed.slice(1), settled.slice(1), 'the sale shows its placeholders');

    // A listener of the test's, which the page's own listeners come before.
    await page.evaluate((query) => {
      globalThis.layoutSwitches = 0;
      matchMedia(query).addEventListener('change', () => { globalThis.layoutSwitches += 1; });
    }, NARROW);
    for (const [width, switches] of [[600, 1], [800, 2]]) {
      await page.setViewportSize({ width, height: 600 });
      await page.waitForFunction((n) => globalThis.layoutSwitches === n, switches);
      assert.deepEqual(await typing(), typed, `at ${width} px`);
    }
    await page.click('#bCalc');
    await expectRow(page, programRow({ ...options, price }), 'the typed price, settled');
  }));
});

// --- The level selector ------------------------------------------------------------

describe('the wheel on the level selector', () => {
  // A turn of the wheel over the selector, in notches (up positive): a notch
  // from the mouse; part of a notch, as a touchpad or a fine wheel turns, or
  // several in one event, as a fast turn comes, which the test's mouse cannot
  // make. Waits until the page has had the event, and tells whether the page
  // kept it from scrolling.
  async function turn(page, notches) {
    const before = await page.evaluate(() => globalThis.wheels.length);
    if (Math.abs(notches) === 1) {
      await page.mouse.wheel(0, -100 * notches);
    } else {
      await page.$eval('#seLevelField', (field, n) => field.dispatchEvent(new WheelEvent('wheel', {
        deltaY: -100 * n, wheelDeltaY: Math.round(120 * n), bubbles: true, cancelable: true,
      })), notches);
    }
    await page.waitForFunction((n) => globalThis.wheels.length > n, before);
    return page.evaluate(() => globalThis.wheels.at(-1));
  }

  // The pendant and level to start at, the turns, and the level after them:
  // a level a notch, up for a higher one, nothing past either end; a single
  // level pendant's selector is disabled and leaves the wheel to the page.
  const TURNS = [
    ['a notch up', MANY_LEVELS, 50, [1], 51],
    ['a notch down', MANY_LEVELS, 50, [-1], 49],
    ['three notches up, one by one', MANY_LEVELS, 50, [1, 1, 1], 53],
    ['two notches in one turn', MANY_LEVELS, 50, [-2], 48],
    ['up and back', MANY_LEVELS, 50, [1, -1, -1], 49],
    ['up at the highest level', MANY_LEVELS, 100, [1], 100],
    ['to the highest level and on', MANY_LEVELS, 99, [1, 1, 1], 100],
    ['down at level 1', MANY_LEVELS, 1, [-1, -1], 1],
    ['half notches add up', MANY_LEVELS, 50, [0.5, 0.5, 0.5], 51],
    ['a single-level pendant', 0, null, [1, -1], 1],
  ];

  for (const [name, pendant, level, notches, after] of TURNS) {
    test(`${name}: level ${after}`, () => withPage(async (page) => {
      await atLevel(page, pendant, level);
      const enabled = !(await page.$eval('#seLevelField', (f) => f.disabled));
      await page.evaluate(() => {
        globalThis.wheels = [];
        addEventListener('wheel', (e) => globalThis.wheels.push(e.defaultPrevented));
      });
      await page.mouse.move(1, 1);
      await page.hover('#seLevelField', { force: true });
      for (const n of notches) {
        assert.equal(await turn(page, n), enabled, `the page ${enabled ? 'does not scroll' : 'may scroll'}`);
      }
      assert.equal(await value(page, 'seLevelField'), String(after));
      assert.equal(await focused(page) === 'seLevelField', enabled, 'the selector takes the focus');
      await expectRow(page, programRow({ pendant, level: after, 'char-level': 40 }), name);
      assert.match(await text(page, 'lbPendName'), new RegExp(`\\(ур\\.${after}\\)`));

      // The whole window is the one the level dialog would show at that level.
      const wheeled = await snapshot(page);
      await withPage(async (other) => {
        await atLevel(other, pendant, level === null ? null : after);
        assert.deepEqual(await snapshot(other), wheeled);
      });
    }));
  }
});

// --- The pendant list ----------------------------------------------------------------

describe('the pendant list closed without a choice', () => {
  // Every way the list opens, by the mouse and by a key, and the control that
  // has the focus back once the list is gone.
  const byKey = (id, key) => async (p) => {
    await p.focus(`#${id}`);
    await p.keyboard.press(key);
  };
  const OPENINGS = [
    ['a click on the title', (p) => p.click('#lbPendName'), 'lbPendName'],
    ['a click on the picture', (p) => p.click('#imPend'), 'imPend'],
    ['a click on the change button', (p) => p.click('#bChange'), 'bChange'],
    ['Enter on the title', byKey('lbPendName', 'Enter'), 'lbPendName'],
    ['Space on the picture', byKey('imPend', ' '), 'imPend'],
    ['Enter on the change button', byKey('bChange', 'Enter'), 'bChange'],
    ['Space on the change button', byKey('bChange', ' '), 'bChange'],
  ];
  // Escape, or a click on the heading, which takes no focus: the list goes at
  // once and the focus is back on the opener either way.
  const CLOSINGS = [
    ['Escape', (p) => p.keyboard.press('Escape')],
    ['a click outside', (p) => p.click('#Caption')],
  ];
  const stored = (page) => page.evaluate(() => localStorage.getItem('mertsalin.seller'));
  const expanded = (page) => page.$$eval('#lbPendName, #imPend, #bChange', (els) => els.map((el) => el.ariaExpanded));

  for (const width of [800, 360]) {
    for (const [name, open, opener] of OPENINGS) {
      for (const [closing, close] of CLOSINGS) {
        test(`${width} px: ${name}, two items down, ${closing}: the pendant stays, and so does the sale`, () => withPage(async (page) => {
          await atLevel(page, MANY_LEVELS, 50);
          // A price inside the band, settled: any refresh would replace it by
          // the band's lower bound.
          const options = { pendant: MANY_LEVELS, level: 50, 'char-level': 40 };
          const price = String(Number(programRow(options).min_crys) + 1);
          await page.fill('#leSellPrice', price);
          await page.click('#bCalc');
          const title = await text(page, 'lbPendName');
          const kept = await stored(page);
          assert.notEqual(kept, null, 'the seller is kept');

          await open(page);
          assert.deepEqual(await pendantList(page), { open: true, selected: [MANY_LEVELS], active: MANY_LEVELS, inView: true });
          assert.equal(await focused(page), 'cbMain');
          assert.deepEqual(await expanded(page), ['true', 'true', 'true']);
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('ArrowDown');
          assert.deepEqual(await pendantList(page), { open: true, selected: [MANY_LEVELS + 2], active: MANY_LEVELS + 2, inView: true });
          await close(page);

          assert.equal((await pendantList(page)).open, false);
          assert.equal(await chosenPendant(page), MANY_LEVELS);
          assert.deepEqual(await expanded(page), ['false', 'false', 'false']);
          assert.equal(await text(page, 'lbPendName'), title);
          assert.equal(await focused(page), opener);
          assert.equal(await stored(page), kept, 'nothing new is remembered');
          assert.equal(await value(page, 'leSellPrice'), price);
          await expectRow(page, programRow({ ...options, price }), name);
        }, { viewport: { width, height: 740 } }));
      }
    }
  }
});
