// Drives the calculator's page the way a player does: through its dialogs and
// controls, addressed by the window's object names.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { repo } from './browser.mjs';

export const prices = process.env.MERTSALIN_PRICES ?? join(repo, 'build', 'mertsalin-prices');

// Opens the page and waits for the start-up question. The page remembers the
// seller in its origin's storage, so that is emptied first: every page starts
// as a first visit unless `keep` says otherwise. A viewport given is the
// page's size from its first layout on (a phone's, say). With `clock` the
// page runs on Playwright's clock, which a test may stop and move on.
export async function openPage(context, url, { keep = false, viewport = null, clock = false } = {}) {
  const page = await context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  if (clock) await page.clock.install();
  if (!keep) {
    const cdp = await context.newCDPSession(page);
    const origin = url.startsWith('file:') ? 'file://' : new URL(url).origin;
    await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'local_storage' });
    await cdp.detach();
  }
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => {
    // The page looks for a rules.toml beside it at every start from a host;
    // Chromium reports the answer of a host that has none (404), or of one
    // out of reach, as a failed load. Only that one is no fault.
    if (/\/rules\.toml$/.test(m.location().url) && m.text().startsWith('Failed to load resource:')) return;
    if (m.type() === 'error' || m.type() === 'warning') problems.push(m.text());
  });
  page.problems = problems;
  await page.goto(url);
  await page.waitForSelector('#InputBox[open]');
  return page;
}

// Answers the open input box with OK, or with Cancel when answer is null.
export async function answer(page, text) {
  await page.waitForSelector('#InputBox[open]');
  if (text === null) {
    await page.click('#InputBoxCancel');
  } else {
    await page.fill('#InputBoxEdit', text);
    await page.click('#InputBoxOk');
  }
  // The answer is applied once the dialog's close has been handled: wait for
  // that, or for the error box that a bad answer brings.
  await page.waitForFunction(() => !document.getElementById('Form1').hasAttribute('aria-busy')
    || document.getElementById('ErrorBox').open);
}

export async function dismissError(page) {
  await page.click('#ErrorBoxOk');
  await page.waitForFunction(() => !document.getElementById('Form1').hasAttribute('aria-busy'));
}

export const text = (page, id) => page.$eval(`#${id}`, (el) => el.textContent);
export const value = (page, id) => page.$eval(`#${id}`, (el) => el.value);
export const hint = (page, id) => page.$eval(`#${id}Hint`, (el) => el.textContent);

export async function choosePendant(page, index) {
  await page.click('#lbPendName');
  await page.click(`#cbMainItem${index}`);
  assert.equal(await page.$eval('#cbMain', (el) => el.hidden), true, 'a click on an item closes the list');
}

// The pendant list as a screen reader and the eye find it: whether it is open,
// the items marked selected (the highlighted one while open, the chosen one
// while closed), the item the list points a screen reader at, and whether that
// item lies wholly within the list's view.
export const pendantList = (page) => page.$eval('#cbMain', (list) => {
  const items = [...list.querySelectorAll('[role="option"]')];
  const active = list.getAttribute('aria-activedescendant');
  const item = active && document.getElementById(active);
  const view = list.getBoundingClientRect();
  const box = item?.getBoundingClientRect();
  return {
    open: !list.hidden,
    selected: items.flatMap((o, i) => (o.getAttribute('aria-selected') === 'true' ? [i] : [])),
    active: item ? items.indexOf(item) : null,
    inView: Boolean(box) && !list.hidden && box.top >= view.top + list.clientTop - 0.5
      && box.bottom <= view.top + list.clientTop + list.clientHeight + 0.5,
  };
});

// The pendant chosen, as the closed list holds it.
export async function chosenPendant(page) {
  const { open, selected } = await pendantList(page);
  assert.equal(open, false, 'the list is closed');
  assert.equal(selected.length, 1, 'one pendant is chosen');
  return selected[0];
}

// Types letters as a keyboard does, each a key pressed and released:
// keyboard.type() inserts Cyrillic letters as text, with no key events. The
// events are sent without waiting for one another, as fast typing sends them.
export async function typeKeys(page, letters) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await Promise.all([...letters].flatMap((key) => [
      cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key }),
      cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key }),
    ]));
  } finally {
    await cdp.detach();
  }
}

export async function typePrice(page, price) {
  await page.fill('#leSellPrice', price);
  await page.click('#bCalc');
}

// Every caption, hint, value and visibility that the window shows. The
// balloon is left out: it shows whichever hint the mouse rests on, which a
// dialog closing under a still mouse may bring up at any time.
export function snapshot(page) {
  return page.$$eval('#Form1 [id]:not(#bhMain)', (els) => els.map((el) => [el.id, el.textContent, el.value ?? null,
    el.hidden, el.disabled ?? null, el.checked ?? null, el.getAttribute('src')]));
}

// The row of mertsalin-prices for the given options, by column name.
export function programRow(options) {
  const args = Object.entries(options).flatMap(([k, v]) => [`--${k}`, String(v)]);
  const [header, row] = execFileSync(prices, args, { encoding: 'utf8' }).trim().split('\n');
  const names = header.split(',');
  const fields = row.split(',');
  return Object.fromEntries(names.map((n, i) => [n, fields[i]]));
}

// Digit groups of three, separated by a space, for amounts of five digits or more.
export function grouped(decimal) {
  if (decimal.length <= 4) return decimal;
  return decimal.replace(/\B(?=(\d{3})+$)/g, ' ');
}

const band = (prefix, field) => (field === '-1' ? '         ' : prefix + grouped(field));

// A pendant of a single level has no upgrade, and its picture's hint tells
// the shop's price figure instead: Нубайчик, the only one, at its BasicPrice
// of 3 (mertsalin-prices --list).
const SHOP_HINTS = new Map([['0', 'Цена в лавке: 3 кри/зел']]);

// Compares every price, tax and sale figure that the page shows with the row.
export async function expectRow(page, row, label) {
  const read = async (id) => text(page, id);
  const checks = [
    ['lbFG', (await read('lbFG')).split(' ')[1], row.farm_group],
    ['lbCrystPrice', await read('lbCrystPrice'), ` = ${grouped(row.rate)}`],
    ['lbTax', (await read('lbTax')).replace(/^Налог\s+([\d.]+)\s+%$/, '$1'), row.tax_percent],
    ['lbMinCrys', await read('lbMinCrys'), band('Минимум:  ', row.min_crys)],
    ['lbMaxCrys', await read('lbMaxCrys'), band('Максимум: ', row.max_crys)],
    ['lbMinGold', await read('lbMinGold'), band('Минимум:  ', row.min_gold)],
    ['lbMaxGold', await read('lbMaxGold'), band('Максимум: ', row.max_gold)],
    ['lbDuckPrice', await read('lbDuckPrice'), `В лавку:    ${grouped(row.shop_price)}`],
    ['leSellPrice', await value(page, 'leSellPrice'), row.sale_price],
    ['lbSellTax', await read('lbSellTax'), `Вы заплатили налог:  ${grouped(row.sale_tax)}`],
    ['lbIncome', await read('lbIncome'), `Вы получили:             ${grouped(row.income)}`],
  ];
  let expectedHint = '';
  if (row.next_up_price === '-1') {
    assert.ok(SHOP_HINTS.has(row.pendant), `${label}: a shop hint written down for pendant ${row.pendant}`);
    expectedHint = SHOP_HINTS.get(row.pendant);
  } else if (row.next_up_price !== '0') {
    expectedHint = `Цена следующего улучшения: ${row.next_up_price} кри/зел`;
  }
  checks.push(['imPend hint', await hint(page, 'imPend'), expectedHint]);
  for (const [id, shown, expected] of checks) assert.strictEqual(shown, expected, `${label}: ${id}`);
}

// --- The keyboard and what assistive technology is told --------------------

// Waits until the window takes input again after a dialog's answer.
export const settled = (page) => page.waitForFunction(
  () => !document.getElementById('Form1').hasAttribute('aria-busy') || document.getElementById('ErrorBox').open);

export const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);

// Moves the focus to a control with Tab, or with Shift+Tab when it comes
// earlier in the page, as a player without a mouse does.
export async function tabTo(page, id) {
  const back = await page.evaluate((target) => {
    const el = document.getElementById(target);
    const at = document.activeElement;
    return at !== document.body && Boolean(el.compareDocumentPosition(at) & Node.DOCUMENT_POSITION_FOLLOWING);
  }, id);
  for (let i = 0; i < 40; i++) {
    if (await focused(page) === id) return;
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reaches #${id}; the focus is on ${await focused(page)}`);
}

// Answers the open number dialog by typing, then Enter.
export async function typeAnswer(page, answerText) {
  await page.waitForSelector('#InputBox[open]');
  assert.equal(await focused(page), 'InputBoxEdit');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(answerText);
  await page.keyboard.press('Enter');
  await settled(page);
}

// What Chromium's accessibility tree says of an element: its role, name,
// description and properties (live, expanded, valuemax …).
export async function accessible(page, id) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const [node] = nodes;
    const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value]));
    return { role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '', ...properties };
  } finally {
    await cdp.detach();
  }
}

// --- axe-core ----------------------------------------------------------------

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

// axe's checks against WCAG 2.1 A and AA and its best practices: the rules
// violated (with where) and the rules that passed. axe goes in through the
// DevTools protocol rather than a script tag: the page keeps its
// Content-Security-Policy, which allows no inline script.
export async function runAxe(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { exceptionDetails } = await cdp.send('Runtime.evaluate', { expression: axeSource });
    assert.equal(exceptionDetails, undefined, 'axe-core loads');
  } finally {
    await cdp.detach();
  }
  const found = await page.evaluate(async (tags) => {
    const results = await globalThis.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return {
      violations: results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
      passes: results.passes.map((p) => p.id),
    };
  }, TAGS);
  // The calculate button's caption has a Latin c for its fourth letter, which
  // looks like the Russian one; its name is the word in Russian letters, as a
  // screen reader should say it and as speech input hears it. axe compares
  // the letters, not the look, and takes the name for one that hides the
  // caption: that one finding, and only for that button, is no fault.
  found.violations = found.violations.filter((v) => v !== 'label-content-name-mismatch: #bCalc');
  return found;
}
