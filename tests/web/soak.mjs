#!/usr/bin/env node
// The page soak: a seeded run of random player actions on the built page in
// Debian's headless Chromium (clicks and double clicks on controls and
// anywhere, keys to whatever has the focus, the wheel over the level, pastes
// into the price field, the pendant list and the copy menu opened and closed
// every way, every number dialog answered with random text or cancelled, and
// the layout switched between 800 and 360 pixels). After every action each
// control the window describes is held against the description of a fresh
// evaluation: a new module, in a page of another site, given the seller that
// the page keeps and the price its state has settled, and asked what the
// window shows.
// Nothing may be left open, no error may reach the console, and from the end
// of the warm-up to the end neither the page's JavaScript heap (after a
// collection) nor the module's heap may grow by more than the limits.
//
//   node tests/web/soak.mjs [--actions N] [--seed S] [--warmup W]
//                           [--heap-limit-kb K] [--wasm-limit-kb K]
//                           [--verbose] [--profile]
//
// A run is fixed by its seed: a failure prints it, with the command that plays
// the same run again. Status 1 on any fault.
import { parseArgs } from 'node:util';
import { launchChromium, serveSite } from './browser.mjs';

const { values: options } = parseArgs({
  options: {
    actions: { type: 'string', default: '2000' },
    seed: { type: 'string', default: '1' },
    warmup: { type: 'string', default: '' },
    'heap-limit-kb': { type: 'string', default: '512' },
    'wasm-limit-kb': { type: 'string', default: '16' },
    verbose: { type: 'boolean', default: false },
    profile: { type: 'boolean', default: false },
  },
});
const ACTIONS = Number(options.actions);
const SEED = Number(options.seed);
const WARMUP = options.warmup === '' ? Math.min(500, Math.floor(ACTIONS / 4)) : Number(options.warmup);
const HEAP_LIMIT_KB = Number(options['heap-limit-kb']);
const WASM_LIMIT_KB = Number(options['wasm-limit-kb']);
for (const [name, v] of [['actions', ACTIONS], ['seed', SEED], ['warmup', WARMUP], ['heap-limit-kb', HEAP_LIMIT_KB],
  ['wasm-limit-kb', WASM_LIMIT_KB]]) {
  if (!Number.isInteger(v) || v < 0) {
    console.error(`soak: --${name} takes a whole number, not ${options[name]}`);
    process.exit(2);
  }
}
if (WARMUP >= ACTIONS && ACTIONS > 0) {
  console.error('soak: the warm-up must end before the last action');
  process.exit(2);
}
const replay = `node tests/web/soak.mjs --actions ${ACTIONS} --seed ${SEED} --warmup ${WARMUP}`
  + ` --heap-limit-kb ${HEAP_LIMIT_KB} --wasm-limit-kb ${WASM_LIMIT_KB}`;
console.log(`soak: seed ${SEED}, ${ACTIONS} actions, warm-up ${WARMUP}`);

// --- Chance -----------------------------------------------------------------------

// splitmix64 over BigInt: the same numbers on every machine and node.
let state = BigInt.asUintN(64, BigInt(SEED));
function next() {
  state = BigInt.asUintN(64, state + 0x9e3779b97f4a7c15n);
  let z = state;
  z = BigInt.asUintN(64, (z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n);
  z = BigInt.asUintN(64, (z ^ (z >> 27n)) * 0x94d049bb133111ebn);
  return Number((z ^ (z >> 31n)) >> 11n) / 2 ** 53;
}
const below = (n) => Math.floor(next() * n);
const pick = (xs) => xs[below(xs.length)];
const chance = (p) => next() < p;

// What a player might type or paste: numbers in and out of every range, signs,
// spaces, group spaces, huge numbers, digits of other scripts, letters, control
// characters, emoji, and nothing at all.
function randomText() {
  const digits = (n) => Array.from({ length: n }, () => below(10)).join('');
  switch (below(12)) {
    case 0: return String(below(100));
    case 1: return String(below(1000));
    case 2: return String(below(1e6));
    case 3: return digits(1 + below(25));
    case 4: return `-${digits(1 + below(6))}`;
    case 5: return `${pick(['', ' ', '  ', '\t'])}${digits(1 + below(5))}${pick(['', ' ', '\u00a0'])}`;
    case 6: return `${below(1000)} ${digits(3)}`;
    case 7: return pick(['', ' ', '+5', '0x1f', '1e3', '12.5', '7,5', '٣٤', '१२३', '１２', 'abc', 'сто', '∞', 'NaN']);
    case 8: return `${digits(2)}${pick(['\u0000', '\u0007', '\u202e', '\u200b', '😀', '\n'])}${digits(2)}`;
    case 9: return '9'.repeat(1 + below(80));
    case 10: return String(2 ** (below(64)));
    default: return Array.from({ length: below(8) }, () => String.fromCodePoint(pick([0x30, 0x41, 0x430, 0x20, 0x2d])
      + below(10))).join('');
  }
}

// --- The browser and the fresh evaluation -------------------------------------------

const server = await serveSite();
// Scrolls jump rather than glide: a smooth scroll, which the browser runs on
// its own over a time the load stretches, would leave the controls where the
// next click finds them to chance, and the same seed would play other
// actions.
const browser = await launchChromium({ args: ['--disable-smooth-scrolling'] });
const { context } = browser;
await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url.replace(/\/$/, '') });
const page = await context.newPage();
// The calculator stays in the page: the window over the game, which takes it
// whole into another document, has its own suite (on_top.test.mjs), and a
// click on its control here would leave this page's checks nothing to hold.
await page.addInitScript(() => {
  delete globalThis.documentPictureInPicture;
});
const problems = [];
page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
page.on('console', (m) => {
  // The page looks for a rules.toml beside it at every start from a host; the
  // host's 404 is reported as a failed load, and is no fault.
  if (/\/rules\.toml$/.test(m.location().url) && m.text().startsWith('Failed to load resource:')) return;
  if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`);
});
page.on('dialog', (d) => {
  problems.push(`a browser dialog: ${d.message()}`);
  d.dismiss().catch(() => {});
});

// The fresh evaluations run in a page of another site (localhost rather than
// 127.0.0.1), so that the modules they make weigh nothing in the measured
// page's heap.
const oracle = await context.newPage();
await oracle.goto(server.url.replace('127.0.0.1', 'localhost') + 'texts.js');
await oracle.addScriptTag({ url: 'mertsalin.js' });
const placeholders = await oracle.evaluate(async () => {
  const call = (m, name, ...values) => {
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
  const json = (m, name, ...values) => JSON.parse(m.UTF8ToString(call(m, name, ...values)));
  // A module with a seller's state: the kept values, then the start-up
  // question closed, which brings a kept typed rate back, then the price the
  // page shows settled (none while a typed one waits for the button).
  globalThis.fresh = async (kept, price) => {
    const m = await globalThis.createMertsalinModel();
    const values = json(m, '_mw_kept_keys').map((key) => (typeof kept[key] === 'number' ? kept[key] : NaN));
    call(m, '_mw_recall', ...values);
    call(m, '_mw_finish_start_up', 1);
    if (price !== null) call(m, '_mw_settle', price);
    return m;
  };
  globalThis.describe = async (kept, price, explain) => {
    const m = await globalThis.fresh(kept, price);
    const view = json(m, '_mw_view');
    const explanation = explain ? json(m, '_mw_explanation', explain) : null;
    return { view, explanation };
  };
  // The sale's labels while a typed price waits for the button: what typing a
  // price other than the settled one shows, in a state with a band.
  const m = await globalThis.fresh({}, null);
  for (const typed of ['1', '999999999999', '5000']) {
    const open = json(m, '_mw_typing', typed);
    if (open.length > 0) return Object.fromEntries(open.map((c) => [c.name, c]));
  }
  throw new Error('no price to type differs from the settled one');
});

// Where an action's time goes: with --profile every call to the browser is
// timed by its kind, and the totals are printed at the end; with --verbose
// too, each action lists its calls that took over 100 ms.
const spent = new Map();
const slow = [];
function timeCalls(object, label, methods) {
  if (!options.profile) return;
  for (const method of methods) {
    const original = object[method].bind(object);
    object[method] = async (...args) => {
      const t0 = performance.now();
      try {
        return await original(...args);
      } finally {
        const kind = `${label}.${method}${method === 'send' ? ` ${args[0]}` : ''}`;
        const [n, ms] = spent.get(kind) ?? [0, 0];
        spent.set(kind, [n + 1, ms + performance.now() - t0]);
        if (options.verbose && performance.now() - t0 > 100) slow.push(`${kind} ${(performance.now() - t0).toFixed(0)} ms`);
      }
    };
  }
}

// --- The page's side --------------------------------------------------------------

const cdp = await context.newCDPSession(page);
timeCalls(page, 'page', ['evaluate', 'focus', 'setViewportSize', 'fill', 'click']);
timeCalls(page.mouse, 'mouse', ['click', 'dblclick']);
timeCalls(page.keyboard, 'keyboard', ['press', 'insertText']);
timeCalls(cdp, 'cdp', ['send']);
timeCalls(oracle, 'oracle', ['evaluate']);
const VIEWS = [{ width: 800, height: 600 }, { width: 360, height: 740 }];
let view = 0;
await page.setViewportSize(VIEWS[view]);
await page.goto(server.url);
await page.waitForSelector('#InputBox[open]');
// The measured page in front, as the player's is, once it has loaded: the
// oracle's page, opened later, would otherwise be the one the browser draws,
// and this one would get a frame about once a second, which every animation
// frame, dialog's close and wheel waits for.
await page.bringToFront();
// The wiki link, followed by a click or a key, opens the wiki in a tab of its
// own, in front: it is closed and the calculator brought back to the front,
// as a player comes back to it. Behind another tab the page would draw no
// frame, and the look waits for frames.
let linksFollowed = 0;
let backInFront = Promise.resolve();
context.on('page', (opened) => {
  linksFollowed++;
  backInFront = (async () => {
    await opened.close().catch(() => {});
    await page.bringToFront().catch(() => {});
  })();
});

// The page's controls that a click does something on, and the price labels.
const CLICKABLE = ['lbPendName', 'imPend', 'lbReSell', 'bChange', 'seLevelField', 'seLevelUp', 'seLevelDown', 'bMax',
  'imBag', 'imGuild', 'lbGuild', 'lbFG', 'imGold', 'imCrys', 'lbCrystPrice', 'cbLaw', 'cbLawCaption', 'cbRestype',
  'leSellPrice', 'imCryst_s', 'imGold_S', 'bCalc', 'lbIncome', 'lbSellTax', 'lbMinGold', 'lbMaxGold', 'lbMinCrys',
  'lbMaxCrys', 'lbDuckPrice', 'lbTax', 'lbLevel', 'lbMaxLevel', 'Caption'];
const PRICES = ['lbMinGold', 'lbMaxGold', 'lbMinCrys', 'lbMaxCrys', 'lbSellTax', 'lbIncome'];
const KEYS = ['Tab', 'Shift+Tab', 'Enter', ' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
  'PageUp', 'PageDown', 'Escape', 'Backspace', 'Delete', 'ContextMenu', 'Shift+F10', '5', '0', 'a', 'к'];
// Everything the soak clicks in or at: where each lies is read with the rest.
const PLACES = [...new Set([...CLICKABLE, 'seLevel', 'InputBoxOk', 'InputBoxCancel', 'ErrorBoxOk', 'ExplainBoxOk',
  'MenuItem1', 'MenuItem2'])];

// Every control the window describes.
const names = (await oracle.evaluate(() => globalThis.describe({}, null, null))).view.map((c) => c.name);

// What the page is, in one call after every input: it waits, in the page, for
// what the input set going (a new width handled and a frame drawn; a dialog's
// answer applied, which holds the window busy), then tells what is open, where
// every control lies, and, when no number dialog or message box is open, what
// every control shows, what the page keeps, the focus, the price the page's
// state has settled (as its own module describes the field: what a typed price
// that stands for no other leaves in force, which the field itself need not
// show) and the steps' box. Runs on the page's module (`this`).
function lookInPage(names, places, wait) {
  const $ = (id) => document.getElementById(id);
  // Resolves once ready() holds, looked at again on every change of an
  // attribute that opens or holds something and on every resize; a page that
  // never gets there is a fault.
  const until = (ready, what) => (ready() ? null : new Promise((resolve, reject) => {
    const test = () => {
      if (!ready()) return;
      stop();
      resolve();
    };
    const watch = new MutationObserver(test);
    const timer = setTimeout(() => {
      stop();
      reject(new Error(`${what} after 10 s`));
    }, 10000);
    function stop() {
      watch.disconnect();
      removeEventListener('resize', test);
      clearTimeout(timer);
    }
    watch.observe(document.documentElement, { subtree: true, attributes: true, attributeFilter: ['aria-busy', 'open'] });
    addEventListener('resize', test);
  }));
  return (async () => {
    if (wait.width) await until(() => innerWidth === wait.width, `the page is ${innerWidth} px wide`);
    // A page that draws no frame (one left behind another tab) is a fault,
    // not a wait without end.
    const frame = () => new Promise((ok, fail) => {
      const timer = setTimeout(() => fail(new Error(`no frame drawn in 10 s${document.hidden ? ', the page hidden' : ''}`)), 10000);
      requestAnimationFrame(() => {
        clearTimeout(timer);
        ok();
      });
    });
    if (wait.frame) await frame();
    if (wait.still) {
      // A wheel's scroll reaches the page a frame or two after the wheel:
      // the page is still once two frames have passed with no scroll
      // anywhere in it.
      let scrolled = false;
      const onScroll = () => { scrolled = true; };
      document.addEventListener('scroll', onScroll, { capture: true });
      try {
        for (let quiet = 0, frames = 0; quiet < 2; frames++) {
          if (frames > 600) throw new Error('the page still scrolls after 600 frames');
          scrolled = false;
          await frame();
          quiet = scrolled ? 0 : quiet + 1;
        }
      } finally {
        document.removeEventListener('scroll', onScroll, { capture: true });
      }
    }
    await until(() => !$('Form1').hasAttribute('aria-busy') || $('InputBox').open || $('ErrorBox').open,
      'the window is still busy');

    let open = ['ErrorBox', 'InputBox', 'ExplainBox'].find((id) => $(id).open) ?? null;
    if (!open && !$('pmMin').hidden) open = 'pmMin';
    else if (!open && !$('cbMain').hidden) open = 'cbMain';
    else if (!open && $('Form1').hasAttribute('aria-busy')) open = 'busy';
    const boxes = {};
    for (const id of places) {
      const el = $(id);
      const r = el && !el.closest('[hidden]') ? el.getBoundingClientRect() : null;
      boxes[id] = r && r.width > 0 && r.height > 0 ? { x: r.x, y: r.y, w: r.width, h: r.height } : null;
    }
    const now = {
      open,
      boxes,
      items: $('cbMain').querySelectorAll('[role="option"]').length,
      copyEnabled: !$('MenuItem1').disabled,
      menuOf: $('pmMin').getAttribute('aria-labelledby'),
    };
    if (open === 'InputBox' || open === 'ErrorBox') return now;

    const FIELDS = 'input, select, textarea, button';
    const boxOf = (el) => (el.parentElement?.tagName === 'LABEL' ? el.parentElement : el);
    const fieldOf = (el) => (el.matches(FIELDS) ? el : el.querySelector('input, select, textarea'));
    const out = {};
    for (const name of names) {
      const el = $(name);
      if (!el) continue;
      const field = fieldOf(el);
      const target = el.matches(FIELDS) ? el : field ?? el;
      let text;
      if (el === $('Form1')) text = document.title;
      else if (el.matches('input[type="checkbox"]')) text = $(`${name}Caption`).textContent;
      else if (el.matches('input, textarea')) text = el.value;
      else text = el.textContent;
      const options = el.tagName === 'SELECT' ? [...el.options] : [...el.querySelectorAll('[role="option"]')];
      out[name] = {
        text,
        accessibleName: target.getAttribute('aria-label'),
        hint: $(`${name}Hint`)?.textContent ?? null,
        shown: !boxOf(el).hidden,
        enabled: (el.matches(FIELDS) ? [el] : [...el.querySelectorAll(FIELDS)]).every((f) => !f.disabled),
        checked: el.checked ?? null,
        value: el.getAttribute('role') === 'listbox'
          ? options.findIndex((o) => o.getAttribute('aria-selected') === 'true')
          : field?.tagName === 'SELECT' ? field.selectedIndex : field?.value ?? null,
        minimum: field?.min ?? null,
        maximum: field?.max ?? null,
        picture: el.getAttribute('src'),
        items: options.map((o) => o.textContent),
        blank: el.classList.contains('blank'),
        maxLength: el.maxLength ?? null,
      };
    }
    now.out = out;
    try {
      now.kept = JSON.parse(localStorage.getItem('mertsalin.seller')).seller;
    } catch { /* nothing kept: a fault the check reports */ }
    now.focus = document.activeElement?.id ?? '';
    now.settled = JSON.parse(this.UTF8ToString(this._mw_view())).find((c) => c.name === 'leSellPrice')?.text ?? null;
    if (open === 'ExplainBox') {
      now.steps = { caption: $('ExplainBoxCaption').textContent, text: $('ExplainBoxText').textContent };
    }
    return now;
  })();
}

// The page as the last look found it; what to wait for at the next.
let now = null;
let waitFor = {};
async function look() {
  const wait = waitFor;
  waitFor = {};
  const { result, exceptionDetails } = await cdp.send('Runtime.callFunctionOn', {
    objectId: await pageModel(),
    functionDeclaration: lookInPage.toString(),
    arguments: [{ value: names }, { value: PLACES }, { value: wait }],
    returnByValue: true,
    awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
  now = result.value;
  return now;
}

// The amount the copy menu last copied, to be held against the description.
let copiedFrom = null;
// The price label whose steps the explanation box last showed.
let explained = null;

// Answers whatever dialogs the action brought up, as a player would: random
// text or the default with OK (by button or Enter), or Cancel (by button or
// Escape); a message box with OK or Enter. Leaves `now` as the page is once
// they are answered.
async function answerDialogs(log) {
  for (let round = 0; round < 8; round++) {
    const { open } = await look();
    if (open === 'InputBox') {
      const how = below(5);
      if (how <= 2) {
        const typed = randomText();
        log.push(`answer ${JSON.stringify(typed)}`);
        // The dialog opens with its text selected in the focused field.
        await page.keyboard.press('Delete');
        if (typed) await page.keyboard.insertText(typed);
        if (how === 0) await page.keyboard.press('Enter');
        else await tap('InputBoxOk');
      } else if (how === 3) {
        log.push('cancel');
        await tap('InputBoxCancel');
      } else {
        log.push('Escape');
        await page.keyboard.press('Escape');
      }
    } else if (open === 'ErrorBox' || open === 'ExplainBox') {
      if (open === 'ExplainBox') await checkExplanation();
      log.push(`${open} OK`);
      if (chance(0.5)) await tap(`${open}Ok`);
      else await page.keyboard.press('Enter');
    } else {
      return;
    }
  }
  await look();
}

// A click in the middle of a control, as the mouse gives it, where the last
// look found it.
async function tap(id, options = {}) {
  const b = now.boxes[id];
  if (!b) return false;
  await page.mouse.click(b.x + b.w / 2, b.y + b.h / 2, options);
  return true;
}

// A point inside a control, or anywhere in the view.
function somewhere(id) {
  const b = id ? now.boxes[id] : null;
  if (b) return { x: b.x + 1 + next() * Math.max(0, b.w - 2), y: b.y + 1 + next() * Math.max(0, b.h - 2) };
  const { width, height } = VIEWS[view];
  return { x: next() * width, y: next() * height };
}

// Closes the open pendant list as a player would.
async function closeList(log) {
  const how = below(4);
  if (how === 0) {
    const i = below(now.items);
    log.push(`choose item ${i}`);
    const b = await page.evaluate((id) => {
      const el = document.getElementById(id);
      el.scrollIntoView({ block: 'nearest' });
      const r = el.getBoundingClientRect();
      return { x: r.x, y: r.y, w: r.width, h: r.height };
    }, `cbMainItem${i}`);
    await page.mouse.click(b.x + b.w / 2, b.y + b.h / 2);
  } else if (how === 1) {
    const key = pick(['ArrowDown', 'ArrowUp', 'PageDown', 'End', 'Home', 'к', 'Н']);
    log.push(`${key}, Enter`);
    await press(key);
    await page.keyboard.press('Enter');
  } else if (how === 2) {
    log.push('Escape');
    await page.keyboard.press('Escape');
  } else {
    log.push('click outside');
    await page.mouse.click(VIEWS[view].width - 2, 2);
  }
}

// Closes the open copy menu of a price label as a player would.
async function closeMenu(label, log) {
  const how = below(4);
  if (how === 0 || how === 1) {
    const enabled = now.copyEnabled;
    log.push(`copy${enabled ? '' : ' (disabled)'}`);
    await page.evaluate(() => navigator.clipboard.writeText('(nothing copied)'));
    await tap('MenuItem1');
    copiedFrom = label;
    // The copy item under the pointer copies and nothing else: a box opened
    // here would be the steps' item taking its press.
    if ((await look()).open === 'ExplainBox') problems.push(`the copy item of ${label} opened the steps' box`);
    // A disabled item keeps the menu open, as the window's does: the player
    // gives up with Escape.
    if (!enabled) await page.keyboard.press('Escape');
  } else if (how === 2) {
    log.push('steps');
    explained = label;
    await tap('MenuItem2');
  } else {
    log.push('Escape');
    await page.keyboard.press('Escape');
  }
}

// Keys of other scripts are sent as a keyboard sends them: Playwright's
// press() knows only the US layout's.
async function press(key) {
  if (/^[\u0400-\u04ff]$/.test(key)) {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
  } else {
    await page.keyboard.press(key);
  }
}

// One action, on the page as the last look found it; what it opened is
// answered or closed, and `now` is left as the page is after it.
async function act(log) {
  const kind = below(100);
  if (kind < 30) {
    const id = pick(CLICKABLE);
    const at = somewhere(id);
    log.push(`click ${id} at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
    await page.mouse.click(at.x, at.y);
  } else if (kind < 36) {
    const at = somewhere(chance(0.5) ? pick(CLICKABLE) : null);
    log.push(`double click at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
    await page.mouse.dblclick(at.x, at.y);
  } else if (kind < 40) {
    const at = somewhere(null);
    log.push(`click at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
    await page.mouse.click(at.x, at.y);
  } else if (kind < 55) {
    const key = pick(KEYS);
    log.push(`key ${key}`);
    await press(key);
    waitFor = { still: true };
  } else if (kind < 60) {
    const at = somewhere('seLevel');
    const notches = pick([-3, -1, -1, 1, 1, 2, 5]);
    log.push(`wheel ${notches} at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
    // Straight to the browser: Playwright's wheel waits for a scroll that
    // the level's turn never brings.
    await cdp.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x: at.x, y: at.y, deltaX: 0, deltaY: -120 * notches });
    waitFor = { still: true };
  } else if (kind < 70) {
    const pasted = randomText();
    log.push(`paste ${JSON.stringify(pasted)}`);
    if (await tap('leSellPrice')) {
      await page.keyboard.press(chance(0.5) ? 'Control+A' : 'End');
      await page.evaluate((t) => navigator.clipboard.writeText(t), pasted);
      await page.keyboard.press('Control+V');
      if (chance(0.5)) {
        log.push('Enter');
        await page.keyboard.press('Enter');
      }
    }
  } else if (kind < 80) {
    // Closed below, with whatever else the action left open.
    const opener = pick(['lbPendName', 'imPend', 'bChange']);
    log.push(`open the list by ${opener}`);
    await tap(opener);
  } else if (kind < 90) {
    const label = pick(PRICES);
    log.push(`copy menu on ${label}`);
    if (now.boxes[label]) {
      if (chance(0.5)) {
        await tap(label, { button: 'right' });
      } else {
        await page.focus(`#${label}`);
        await page.keyboard.press(pick(['Shift+F10', 'ContextMenu']));
      }
      if ((await look()).open === 'pmMin') await closeMenu(label, log);
    }
  } else if (kind < 93) {
    view = 1 - view;
    log.push(`layout ${VIEWS[view].width} px`);
    await page.setViewportSize(VIEWS[view]);
    // The groups move once the width's change has been handled.
    waitFor = { width: VIEWS[view].width, frame: true };
  } else {
    const id = pick(['lbCrystPrice', 'lbIncome', 'lbFG', 'lbReSell', 'seLevelField']);
    log.push(`ask by ${id}`);
    await tap(id, { clickCount: id === 'lbCrystPrice' || id === 'lbIncome' ? 2 : 1 });
  }
  await answerDialogs(log);
  // A list or menu the action left open is closed as a player would.
  if (now.open === 'cbMain') {
    await closeList(log);
    await answerDialogs(log);
  }
  if (now.open === 'pmMin') {
    await closeMenu(now.menuOf, log);
    await answerDialogs(log);
  }
}

// --- The check ------------------------------------------------------------------

// The page as the last look found it, held against a fresh evaluation of what
// it keeps.
async function check() {
  const faults = [];
  const page1 = now;
  if (page1.open) faults.push(`${page1.open} is left open`);
  if (page1.out) {
    const waiting = page1.out.lbSellTax?.text === placeholders.lbSellTax.text;
    const { view: expected } = await oracle.evaluate(
      ([kept, price]) => globalThis.describe(kept, price, null), [page1.kept ?? {}, page1.settled]);
    for (const c of expected) {
      const got = page1.out[c.name];
      if (!got) {
        faults.push(`no control ${c.name}`);
        continue;
      }
      const want = waiting && placeholders[c.name] ? { ...c, ...placeholders[c.name] } : c;
      const differs = (what, a, b) => {
        if (a !== b) faults.push(`${c.name}: ${what} ${JSON.stringify(a)}, described ${JSON.stringify(b)}`);
      };
      // The status line tells the last report for a while. The price field
      // holds what the player typed, which stands for the settled price or
      // waits with the sale's placeholders.
      if (want.text !== undefined && c.name !== 'Status' && c.name !== 'leSellPrice') {
        differs('text', got.text, want.text);
      }
      if (want.accessibleName !== undefined && c.name !== 'Status') differs('name', got.accessibleName, want.accessibleName);
      if (want.hint !== undefined && got.hint !== null) differs('hint', got.hint, want.hint);
      if (want.shown !== undefined) differs('shown', got.shown, want.shown);
      if (want.enabled !== undefined) differs('enabled', got.enabled, want.enabled);
      if (want.checked !== undefined) differs('checked', got.checked, want.checked);
      if (want.value !== undefined) differs('value', String(got.value), String(want.value));
      if (want.minimum !== undefined) differs('minimum', got.minimum, String(want.minimum));
      if (want.maximum !== undefined) differs('maximum', got.maximum, String(want.maximum));
      if (want.picture !== undefined) differs('picture', got.picture, `assets/${want.picture}.png`);
      if (want.items !== undefined) differs('items', JSON.stringify(got.items), JSON.stringify(want.items));
      if (want.blank !== undefined) differs('blank', got.blank, want.blank);
      if (want.maxLength !== undefined) differs('length limit', got.maxLength, want.maxLength);
    }
    if (copiedFrom) {
      const c = expected.find((x) => x.name === copiedFrom);
      const amount = waiting && placeholders[copiedFrom] ? null : c?.copy ?? null;
      const want = amount ?? '(nothing copied)';
      // The page writes the clipboard asynchronously: wait for the copy to
      // land before reading what it left.
      const clipboard = await page.evaluate(async (want) => {
        for (let i = 0; i < 40; i++) {
          const held = await navigator.clipboard.readText();
          if (held === want) return held;
          await new Promise((ok) => setTimeout(ok, 25));
        }
        return navigator.clipboard.readText();
      }, want);
      if (clipboard !== want) {
        // What the page said of the copy, and whether it had the focus, which
        // a browser asks of a page that writes the clipboard.
        const { status, focused } = await page.evaluate(() => ({
          status: document.getElementById('Status').textContent, focused: document.hasFocus(),
        }));
        faults.push(`copied from ${copiedFrom}: ${JSON.stringify(clipboard)}, described ${JSON.stringify(want)}`
          + ` (the status line: ${JSON.stringify(status)}; the page ${focused ? 'had' : 'did not have'} the focus)`);
      }
    }
  }
  copiedFrom = null;
  explained = null;
  faults.push(...problems.splice(0));
  return faults;
}

// The explanation box, while it is open, against the fresh steps of the
// label it was asked for.
async function checkExplanation() {
  if (!explained || !now.steps) return;
  const { explanation } = await oracle.evaluate(([kept, price, explain]) => globalThis.describe(kept, price, explain),
    [now.kept ?? {}, now.settled, explained]);
  if (!explanation) {
    problems.push(`the steps of ${explained} shown, where there are none`);
  } else {
    if (now.steps.caption !== explanation.caption) {
      problems.push(`the steps' caption ${JSON.stringify(now.steps.caption)}, described ${JSON.stringify(explanation.caption)}`);
    }
    if (now.steps.text !== explanation.text) problems.push(`the steps of ${explained} differ from the described ones`);
  }
  explained = null;
}

// --- Memory -----------------------------------------------------------------------

// The page's module lives in the closure of the page's script: reached once
// through the scopes of a handler it bound, as a debugger would, and held.
let modelHandle = null;
async function pageModel() {
  if (modelHandle) return modelHandle;
  const group = 'soak-scopes';
  const { result: handler } = await cdp.send('Runtime.evaluate', {
    expression: 'getEventListeners(document.getElementById("bCalc")).click[0].listener',
    includeCommandLineAPI: true,
    objectGroup: group,
  });
  const { internalProperties } = await cdp.send('Runtime.getProperties', { objectId: handler.objectId, ownProperties: true });
  const scopes = internalProperties.find((p) => p.name === '[[Scopes]]');
  const { result: chain } = await cdp.send('Runtime.getProperties', { objectId: scopes.value.objectId, ownProperties: true });
  for (const scope of chain) {
    if (!scope.value?.objectId) continue;
    const { result: names } = await cdp.send('Runtime.getProperties', { objectId: scope.value.objectId, ownProperties: true });
    const model = names.find((v) => v.name === 'model');
    if (!model?.value?.objectId) continue;
    // A handle of its own, which outlives the scopes' group.
    const { result: held } = await cdp.send('Runtime.callFunctionOn', {
      objectId: model.value.objectId, functionDeclaration: 'function () { return this; }', objectGroup: 'soak-model',
    });
    modelHandle = held.objectId;
    break;
  }
  await cdp.send('Runtime.releaseObjectGroup', { objectGroup: group });
  if (!modelHandle) throw new Error('the page\'s module is not in its script\'s scope');
  return modelHandle;
}

// The page's JavaScript heap after a full collection, and the top of the
// module's heap (what it has ever taken from its memory), in bytes.
async function memory() {
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  const { result } = await cdp.send('Runtime.callFunctionOn', {
    objectId: await pageModel(),
    functionDeclaration: 'function () { return [this._mw_heap_top(), this._mw_memory_size()]; }',
    returnByValue: true,
  });
  const [wasmTop, wasmSize] = result.value ?? [null, null];
  return { js: usedSize, wasmTop, wasmSize };
}

// --- The run --------------------------------------------------------------------

const started = Date.now();
const faults = [];
// The start-up question is answered with a character level: a first start
// answered otherwise keeps the window's design-time texts, which no
// description of a state gives.
const startLevel = String(1 + below(100));
const start = [`start-up answer ${startLevel}`];
await page.fill('#InputBoxEdit', startLevel);
await page.click('#InputBoxOk');
await answerDialogs(start);
const startFaults = await check();
if (startFaults.length) faults.push({ action: 0, log: ['start-up', ...start], faults: startFaults });
let warm = null;
let done = 0;
for (let i = 1; i <= ACTIONS; i++) {
  const log = [];
  let found;
  const followed = linksFollowed;
  try {
    // Each action starts with the calculator in front again, as a player
    // who followed the link comes back to it before going on.
    await backInFront;
    const t0 = performance.now();
    await act(log);
    if (linksFollowed !== followed) log.push('(the wiki link opened a tab, closed)');
    const t1 = performance.now();
    found = await check();
    if (options.verbose) log.push(`(${(t1 - t0).toFixed(0)} + ${(performance.now() - t1).toFixed(0)} ms)`);
  } catch (e) {
    found = [`the action failed: ${e.message.split('\n')[0]}`];
  }
  if (options.verbose) console.log(`${i}: ${log.join(', ')}${slow.length ? ` [${slow.splice(0).join('; ')}]` : ''}`);
  if (found.length) {
    faults.push({ action: i, log, faults: found });
    console.log(`action ${i}: ${log.join(', ')}\n  ${found.join('\n  ')}`);
    if (faults.length >= 20) {
      console.log('soak: stopped after 20 faulty actions');
      break;
    }
  }
  done = i;
  if (i === WARMUP) warm = await memory();
  if (i % 1000 === 0) console.log(`soak: ${i} actions, ${faults.length} faulty, ${((Date.now() - started) / 1000).toFixed(0)} s`);
}
const end = await memory();
if (!warm) warm = end;
const seconds = (Date.now() - started) / 1000;

const jsGrowth = (end.js - warm.js) / 1024;
const wasmGrowth = end.wasmTop !== null && warm.wasmTop !== null ? (end.wasmTop - warm.wasmTop) / 1024 : null;
if (options.profile) {
  for (const [kind, [n, ms]] of [...spent].sort((a, b) => b[1][1] - a[1][1])) {
    console.log(`soak: ${kind}: ${n} calls, ${(ms / 1000).toFixed(1)} s, ${(ms / Math.max(1, done)).toFixed(1)} ms an action`);
  }
}
console.log(`soak: seed ${SEED}: ${done} actions in ${seconds.toFixed(0)} s, ${faults.length} faulty, the wiki link followed ${linksFollowed} times`);
console.log(`soak: JavaScript heap ${(warm.js / 1024).toFixed(0)} KB after action ${WARMUP}, ${(end.js / 1024).toFixed(0)} KB`
  + ` at the end: ${jsGrowth >= 0 ? '+' : ''}${jsGrowth.toFixed(0)} KB (limit ${HEAP_LIMIT_KB} KB)`);
if (wasmGrowth === null) {
  faults.push({ action: done, log: [], faults: ['the module\'s heap could not be read'] });
} else {
  console.log(`soak: WebAssembly heap top ${(warm.wasmTop / 1024).toFixed(0)} KB of ${(end.wasmSize / 1024).toFixed(0)} KB`
    + ` after action ${WARMUP}, ${(end.wasmTop / 1024).toFixed(0)} KB at the end: +${wasmGrowth.toFixed(0)} KB`
    + ` (limit ${WASM_LIMIT_KB} KB)`);
  if (wasmGrowth > WASM_LIMIT_KB) faults.push({ action: done, log: [], faults: [`the module's heap grew by ${wasmGrowth.toFixed(0)} KB`] });
}
if (jsGrowth > HEAP_LIMIT_KB) faults.push({ action: done, log: [], faults: [`the JavaScript heap grew by ${jsGrowth.toFixed(0)} KB`] });

await browser.close();
await server.close();
if (faults.length) {
  console.log(`soak: FAILED, ${faults.length} faults; play it again with\n  ${replay}`);
  process.exit(1);
}
console.log('soak: no faults');
