// The calculator's window as a page. Every figure comes from the model in
// WebAssembly (mertsalin.js); this script only turns clicks into the model's
// player actions and writes the state it reads back into the controls. Texts
// come from texts.js, generated from the desktop window's list; user text
// reaches the page only through textContent and value.
(() => {
  'use strict';

  const T = globalThis.MertsalinTexts;
  const $ = (id) => document.getElementById(id);

  // What an action tells the page to do next (the binding's Outcome).
  const NOT_A_NUMBER = 0;
  const REFRESHED = 2;

  // The desktop edits' limits: a dialog's field, and the price field, which
  // holds any price with its group spaces. Both keep every text well inside the
  // model's heap.
  const MAX_TEXT = 32767;
  const MAX_PRICE_TEXT = 64;

  const narrow = matchMedia('(max-width: 633.98px)');

  let model;      // the WebAssembly module
  let catalogue;  // [{name, top, basic}], row i is item i of cbMain
  let st;         // the state as last read from the model

  // --- The model --------------------------------------------------------------

  function readJson(fn) {
    return JSON.parse(model.UTF8ToString(model[fn]()));
  }

  // Calls an action that takes a text: the text is copied into the model's heap
  // for the call only.
  function withText(fn, text, ...rest) {
    const size = model.lengthBytesUTF8(text) + 1;
    const ptr = model._malloc(size);
    if (!ptr) return NOT_A_NUMBER;
    try {
      model.stringToUTF8(text, ptr, size);
      return model[fn](ptr, ...rest);
    } finally {
      model._free(ptr);
    }
  }

  function act(outcome) {
    if (outcome === REFRESHED) refresh();
    return outcome;
  }

  // --- Writing the controls -------------------------------------------------------

  const hints = new Map();

  function setText(id, text) {
    const el = $(id);
    if (el.textContent !== text) el.textContent = text;
  }

  function setHint(id, text) {
    hints.set(id, text);
    const companion = $(`${id}Hint`);
    if (companion) companion.textContent = text;
  }

  function setPicture(id, path) {
    const el = $(id);
    const src = `assets/${path}`;
    if (el.getAttribute('src') === src) return;
    el.loading = 'lazy';
    const dense = T.pictures2x && T.pictures2x.includes(path);
    if (dense) el.srcset = `${src} 1x, assets/${path.replace(/\.png$/, '@2x.png')} 2x`;
    else el.removeAttribute('srcset');
    el.src = src;
  }

  const two = (n) => String(n).padStart(2, '0');

  function pendTitle() {
    return catalogue[st.PendIndex].name + T.kLevelOpen + st.PendLevel + T.kResalesOpen + st.ReSellCount;
  }

  const SALE_CONTROLS = ['imCrys', 'lbMinGold', 'lbMaxGold', 'lbMinCrys', 'lbMaxCrys', 'lbTax', 'cbLawBox',
    'lbIncome', 'lbSellTax', 'bCalc', 'leSellPrice', 'leSellPriceLabel', 'cbRestype'];

  function showSale() {
    setText('lbSellTax', T.kSellTaxPrefix + st.SellTaxText);
    setText('lbIncome', T.kIncomePrefix + st.IncomeText);
  }

  // The whole window from the state: the one refresh after every action.
  function render() {
    const row = catalogue[st.PendIndex];

    // Pendant, level and resales.
    setText('lbPendName', pendTitle());
    setPicture('imPend', `pendants/${two(st.PendIndex)}.png`);
    setText('lbReSell', String(st.ReSellCount));
    const field = $('seLevelField');
    field.value = String(st.PendLevel);
    const single = row.top === 1;
    field.disabled = single;
    $('seLevelUp').disabled = single;
    $('seLevelDown').disabled = single;
    setText('lbMaxLevel', String(row.top));
    $('cbMain').selectedIndex = st.PendIndex;
    if (st.NextUpPrice === -1) setHint('imPend', T.kShopHintPrefix + row.basic + T.kHintSuffix);
    else if (st.NextUpPrice === 0) setHint('imPend', '');
    else setHint('imPend', T.kUpgradeHintPrefix + st.NextUpPrice + T.kHintSuffix);

    // Seller: farmer group, guild, bag, law, tax.
    setText('lbFG', T.kFarmGroupPrefix + st.FarmGroup + T.kFarmGroupDash + st.FarmGroupTop);
    setPicture('imGuild', `guilds/${st.GuildKind}.png`);
    setText('lbGuild', T.kGuilds[st.GuildKind]);
    setHint('imGuild', T.kGuilds[st.GuildKind]);
    setPicture('imBag', `bags/${st.BagKind}.png`);
    setHint('imBag', T.kBags[st.BagKind]);
    $('cbLaw').checked = st.ZeroTaxLaw === 1;
    setHint('cbLawBox', st.ZeroTaxLaw ? T.kLawOnHint : T.kLawOffHint);
    if (st.TaxCell) {
      const [law, guild, bag] = st.TaxCell;
      setText('lbTax', T.kTaxCaptions[law][guild][bag]);
    }

    // The sale controls go with the last resale.
    const sellable = st.ReSellCount !== 0;
    for (const id of SALE_CONTROLS) $(id).hidden = !sellable;

    // Crystal rate, with the gold picture one pixel right of the number.
    setText('lbCrystPrice', T.kRatePrefix + st.RateText);
    const rate = $('lbCrystPrice');
    $('imG').style.left = narrow.matches ? '' : `${rate.offsetLeft + rate.offsetWidth + 1}px`;

    // Bands and the shop price.
    const band = (prefix, value, text) => (value === -1 ? T.kNoPrice : prefix + text);
    setText('lbMinGold', band(T.kMinPrefix, st.MinGold, st.MinGoldText));
    setText('lbMaxGold', band(T.kMaxPrefix, st.MaxGold, st.MaxGoldText));
    setText('lbMinCrys', band(T.kMinPrefix, st.MinCrys, st.MinCrysText));
    setText('lbMaxCrys', band(T.kMaxPrefix, st.MaxCrys, st.MaxCrysText));
    setText('lbDuckPrice', T.kDuckPrefix + st.DuckPriceText);

    // The sale, restarted at the lower bound of its currency.
    const cb = $('cbRestype');
    cb.disabled = st.MinGold === -1;
    cb.selectedIndex = st.SaleCurrency;
    $('leSellPrice').value = st.SellPrice;
    $('imCryst_s').hidden = !sellable || st.SaleCurrency !== 0;
    $('imGold_S').hidden = !sellable || st.SaleCurrency !== 1;
    showSale();

    // A hint written under a control goes with it.
    for (const id of hints.keys()) {
      const companion = $(`${id}Hint`);
      if (companion) companion.hidden = $(id).hidden;
    }
  }

  function refresh() {
    st = readJson('_mw_state');
    render();
  }

  // --- Dialogs --------------------------------------------------------------------

  // The input box: OK gives the field's text, Cancel or Escape the default.
  function inputBox(caption, prompt, defaultAnswer) {
    const box = $('InputBox');
    const edit = $('InputBoxEdit');
    $('InputBoxCaption').textContent = caption;
    $('InputBoxPrompt').textContent = prompt;
    edit.value = defaultAnswer;
    box.returnValue = '';
    return new Promise((resolve) => {
      box.addEventListener('close', () => {
        resolve(box.returnValue === 'ok' ? edit.value : defaultAnswer);
      }, { once: true });
      box.showModal();
      edit.select();
    });
  }

  function errorBox(message) {
    const box = $('ErrorBox');
    $('ErrorBoxText').textContent = message;
    return new Promise((resolve) => {
      box.addEventListener('close', () => resolve(), { once: true });
      box.showModal();
      $('ErrorBoxOk').focus();
    });
  }

  let asking = false;

  // One number dialog: ask, hand the answer to the model's action, and show the
  // error box when the answer is not a whole number (then nothing changes).
  async function askNumber(caption, prompt, defaultAnswer, action, removeSpaces = false) {
    if (asking) return;
    asking = true;
    // The window takes no input until the answer has been applied.
    $('Form1').setAttribute('aria-busy', 'true');
    try {
      let answer = await inputBox(caption, prompt, defaultAnswer);
      if (removeSpaces) answer = answer.replaceAll(' ', '');
      if (act(withText(action, answer)) === NOT_A_NUMBER) await errorBox(`${T.kBadNumber}"${answer}"`);
    } finally {
      asking = false;
      $('Form1').removeAttribute('aria-busy');
    }
  }

  const SetFGData = () => askNumber(T.kCharLevelCaption, T.kCharLevelPrompt, String(st.CharLevel),
    '_mw_set_char_level');

  function seLevelClick() {
    if ($('seLevelField').disabled) return;
    askNumber(T.kPendLevelCaption, T.kPendLevelPrompt + catalogue[st.PendIndex].top, String(st.PendLevel),
      '_mw_set_pend_level');
  }

  const lbReSellClick = () => askNumber(T.kReSellCaption, T.kReSellPrompt, String(st.ReSellCount),
    '_mw_set_resales');

  // A rate copied with its digit-group spaces is taken as it is.
  const lbCrystPriceDblClick = () => askNumber(T.kRateCaption, T.kRatePrompt, String(st.Rate),
    '_mw_set_cryst_rate', true);

  // --- Pendant list ---------------------------------------------------------------

  function lbPendNameClick() {
    const list = $('cbMain');
    list.selectedIndex = st.PendIndex;
    list.hidden = false;
    list.focus();
    try {
      list.showPicker();
    } catch {
      // Without a picker the list stays open as a focused field.
    }
  }

  function cbMainCloseUp() {
    const list = $('cbMain');
    if (list.hidden) return;
    list.hidden = true;
    act(model._mw_choose_pendant(list.selectedIndex));
  }

  // --- Sale -----------------------------------------------------------------------

  function leSellPriceKeyUp() {
    if (withText('_mw_typed_price_differs', $('leSellPrice').value)) {
      setText('lbIncome', T.kIncomePlaceholder);
      setText('lbSellTax', T.kSellTaxPlaceholder);
    }
  }

  function bCalcClick() {
    const edit = $('leSellPrice');
    edit.value = edit.value.replaceAll(' ', '');
    withText('_mw_settle_typed_price', edit.value);
    st = readJson('_mw_state');
    edit.value = st.SellPrice;
    showSale();
  }

  // --- Copy -----------------------------------------------------------------------

  let pmMinComponent = null;

  function openCopyMenu(label, x, y) {
    pmMinComponent = label;
    const menu = $('pmMin');
    const form = $('Form1').getBoundingClientRect();
    menu.style.left = `${Math.min(x - form.left, form.width - 130)}px`;
    menu.style.top = `${Math.min(y - form.top, form.height - 30)}px`;
    menu.hidden = false;
    $('MenuItem1').focus();
  }

  function closeCopyMenu() {
    $('pmMin').hidden = true;
  }

  // The fourth character tells the prefix apart: "Вы получили", "Вы заплатили",
  // or a band label; what follows the prefix goes to the clipboard.
  async function MenuItem1Click() {
    closeCopyMenu();
    if (!pmMinComponent) return;
    const caption = pmMinComponent.textContent;
    const key = caption.length >= 4 ? caption[3] : '';
    const prefix = key === 'п' ? 25 : key === 'з' ? 21 : 10;
    const text = caption.length > prefix ? caption.slice(prefix) : '';
    try {
      if (!navigator.clipboard) throw new Error('no clipboard');
      await navigator.clipboard.writeText(text);
      report(T.kCopied + text);
    } catch {
      report(T.kCopyRefused);
    }
  }

  // A short report of the copy, gone after a few seconds.
  let reportTimer = 0;
  function report(message) {
    clearTimeout(reportTimer);
    $('Status').textContent = message;
    reportTimer = setTimeout(() => { $('Status').textContent = ''; }, 4000);
  }

  // --- Hints ----------------------------------------------------------------------

  let hintTimer = 0;

  function hideHint() {
    clearTimeout(hintTimer);
    $('bhMain').hidden = true;
  }

  // Balloon hints for a mouse: shown after 650 ms, gone after 1800 ms. Touch
  // screens get the same texts written under the controls instead.
  function watchHint(id) {
    const el = $(id);
    const companion = document.createElement('span');
    companion.className = 'hint';
    companion.id = `${id}Hint`;
    companion.textContent = hints.get(id) ?? '';
    // The crystal rate reads as one row: its hint goes under the whole row.
    const rateRow = el.closest('.rate');
    if (rateRow) rateRow.append(companion);
    else (el.closest('.picture-box') ?? el).after(companion);
    el.addEventListener('pointerenter', (e) => {
      if (e.pointerType !== 'mouse') return;
      hideHint();
      hintTimer = setTimeout(() => {
        const text = hints.get(id);
        if (!text || narrow.matches) return;
        const balloon = $('bhMain');
        const form = $('Form1').getBoundingClientRect();
        const box = el.getBoundingClientRect();
        balloon.textContent = text;
        balloon.style.left = `${Math.min(box.left - form.left + 8, form.width - 200)}px`;
        balloon.style.top = `${box.bottom - form.top + 2}px`;
        balloon.hidden = false;
        hintTimer = setTimeout(hideHint, 1800);
      }, 650);
    });
    el.addEventListener('pointerleave', hideHint);
  }

  // --- Wiring ---------------------------------------------------------------------

  function fill(id, items) {
    const list = $(id);
    for (const text of items) list.add(new Option(text));
  }

  function designTexts() {
    document.title = T.kTitle;
    setText('Caption', T.kTitle);
    setText('lbLevel', T.kLevelCaption);
    setText('bCalc', T.kCalc);
    setText('bMax', T.kMax);
    setText('bChange', T.kChange);
    setText('cbLawCaption', T.kLaw);
    setText('leSellPriceLabel', T.kSellPriceCaption);
    setText('MenuItem1', T.kCopy);
    setText('llBP', T.kLinkText);
    setText('InputBoxOk', T.kOk);
    setText('InputBoxCancel', T.kCancel);
    setText('ErrorBoxOk', T.kOk);
    $('llBP').href = `https://${T.wikiHost}${T.kLinkPath}`;
    fill('cbMain', catalogue.map((row) => row.name));
    fill('cbRestype', [T.kSellForCrystals, T.kSellForGold]);
    setPicture('imGold', 'coins/gold.png');
    setPicture('imCrys', 'coins/crystal.png');
    setPicture('imCryst_s', 'icons/crystal_s.png');
    setPicture('imGold_S', 'icons/gold_s.png');
    setPicture('imC', 'icons/crystal_s.png');
    setPicture('imG', 'icons/gold_s.png');
    const fixed = {
      lbPendName: T.kPendNameHint, lbTax: T.kTaxHint, imGold: T.kGoldHint, imCrys: T.kCrysHint,
      imCryst_s: T.kToGoldHint, imGold_S: T.kToCrystalsHint, lbReSell: T.kReSellHint,
      lbFG: T.kFarmGroupHint, lbCrystPrice: T.kRateHint, imG: T.kRateHint, bCalc: T.kCalcHint,
      bMax: T.kMaxHint,
    };
    for (const [id, text] of Object.entries(fixed)) setHint(id, text);
  }

  function on(id, type, handler) {
    $(id).addEventListener(type, handler);
  }

  // A label or picture acts once on a double click, as the window's do: the
  // second click of a pair is not a click of its own.
  function onClick(id, handler) {
    on(id, 'click', (e) => {
      if (e.detail === 0 || e.detail % 2 === 1) handler(e);
    });
  }

  function wire() {
    for (const id of ['imPend', 'lbPendName']) onClick(id, lbPendNameClick);
    on('bChange', 'click', lbPendNameClick);
    on('cbMain', 'change', cbMainCloseUp);
    on('cbMain', 'blur', cbMainCloseUp);
    on('cbMain', 'keydown', (e) => {
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        cbMainCloseUp();
      }
    });
    on('seLevelField', 'click', seLevelClick);
    on('seLevelUp', 'click', () => act(model._mw_step_level(st.PendLevel + 1)));
    on('seLevelDown', 'click', () => act(model._mw_step_level(st.PendLevel - 1)));
    on('bMax', 'click', () => {
      if (!$('seLevelField').disabled) act(model._mw_set_max_level());
    });
    onClick('lbReSell', lbReSellClick);
    onClick('lbFG', SetFGData);
    on('lbCrystPrice', 'dblclick', lbCrystPriceDblClick);
    // A finger has no double click: one tap asks for the rate.
    on('lbCrystPrice', 'click', (e) => {
      if (e.pointerType === 'touch' || e.pointerType === 'pen') lbCrystPriceDblClick();
    });
    for (const id of ['imGuild', 'lbGuild']) onClick(id, () => act(model._mw_advance_guild()));
    onClick('imBag', () => act(model._mw_advance_bag()));
    on('cbLaw', 'change', () => act(model._mw_set_zero_tax_law($('cbLaw').checked ? 1 : 0)));
    // The large pictures choose a currency; the small one beside the edit
    // switches to the other.
    onClick('imCrys', () => act(model._mw_choose_currency(0)));
    onClick('imGold', () => act(model._mw_choose_currency(1)));
    for (const id of ['imCryst_s', 'imGold_S']) {
      onClick(id, () => act(model._mw_choose_currency(st.SaleCurrency === 1 ? 0 : 1)));
    }
    on('cbRestype', 'change', () => {
      act(model._mw_choose_currency($('cbRestype').selectedIndex === 1 ? 1 : 0));
      $('leSellPrice').focus();
    });

    const edit = $('leSellPrice');
    edit.maxLength = MAX_PRICE_TEXT;
    $('InputBoxEdit').maxLength = MAX_TEXT;
    // Only digits can be typed; a pasted price may carry its group spaces.
    edit.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data && /\D/.test(e.data)) e.preventDefault();
    });
    edit.addEventListener('keyup', leSellPriceKeyUp);
    // The whole price is selected on entry, ready to be typed over.
    edit.addEventListener('focus', () => edit.select());
    on('bCalc', 'click', bCalcClick);
    // Enter anywhere in the window presses the calculate button while it is shown.
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.defaultPrevented || document.querySelector('dialog[open]')) return;
      if (e.target.closest && e.target.closest('button, a, select, #pmMin')) return;
      if ($('bCalc').hidden) return;
      e.preventDefault();
      bCalcClick();
    });

    for (const id of ['lbMinGold', 'lbMaxGold', 'lbMinCrys', 'lbMaxCrys', 'lbSellTax', 'lbIncome']) {
      on(id, 'contextmenu', (e) => {
        e.preventDefault();
        openCopyMenu($(id), e.clientX, e.clientY);
      });
      // On a narrow touch screen a tap opens the menu too.
      on(id, 'click', (e) => {
        if (narrow.matches) openCopyMenu($(id), e.clientX, e.clientY);
      });
    }
    on('MenuItem1', 'click', MenuItem1Click);
    document.addEventListener('pointerdown', (e) => {
      if (!$('pmMin').hidden && !e.target.closest('#pmMin')) closeCopyMenu();
    });
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') closeCopyMenu();
    });

    for (const id of ['imPend', 'lbPendName', 'lbTax', 'imGuild', 'imBag', 'imGold', 'imCrys', 'imCryst_s',
      'imGold_S', 'lbReSell', 'lbFG', 'lbCrystPrice', 'imG', 'bCalc', 'cbLawBox', 'bMax']) {
      watchHint(id);
    }
    narrow.addEventListener('change', render);
  }

  // --- Start ----------------------------------------------------------------------

  async function start() {
    model = await createMertsalinModel();
    catalogue = readJson('_mw_catalogue');
    designTexts();
    wire();
    // The window's design-time texts: the default state once priced. They stay
    // if the start-up answer is not a number.
    st = readJson('_mw_design_state');
    render();
    st = readJson('_mw_state');
    const asked = SetFGData();
    performance.mark('mertsalin-interactive');
    document.documentElement.dataset.ready = 'true';
    await asked;
  }

  start().catch((e) => {
    $('Status').textContent = T.kLoadFailed;
    throw e;
  });
})();
