// The calculator's window as a page. What the window shows comes from the
// WebAssembly module (mertsalin.js) as a list of controls, each with the
// fields to write; this script only applies them, turns clicks into the
// module's actions and does the page's own layout. The window's captions,
// pictures and list items come from the module too; texts.js, which the build
// writes from the window's texts, holds only the page's own. User text reaches
// the page only through textContent and value.
(() => {
  'use strict';

  const T = globalThis.MertsalinTexts;
  const $ = (id) => document.getElementById(id);

  // The number dialogs and what an answer did, by their numbers in the module.
  const CHAR_LEVEL = 0;
  const PEND_LEVEL = 1;
  const RESELL_COUNT = 2;
  const CRYST_RATE = 3;
  const NOT_A_NUMBER = 0;
  const CHANGED = 2;
  // How the start-up question was answered, by the module's numbers.
  const ANSWERED = 0;
  const CANCELLED = 1;
  const NO_NUMBER = 2;

  // A desktop edit's limit, for a dialog's field: it keeps every text well
  // inside the model's heap. The price field's comes with the description.
  const MAX_TEXT = 32767;

  const narrow = matchMedia('(max-width: 633.98px)');

  let model;  // the WebAssembly module

  // --- The module -----------------------------------------------------------------

  // Calls a function of the module with the given arguments, a text copied into
  // the module's heap for the call only.
  function call(fn, ...args) {
    const held = [];
    try {
      const passed = args.map((arg) => {
        if (typeof arg !== 'string') return arg;
        const size = model.lengthBytesUTF8(arg) + 1;
        const ptr = model._malloc(size);
        if (!ptr) throw new Error('out of memory');
        held.push(ptr);
        model.stringToUTF8(arg, ptr, size);
        return ptr;
      });
      return model[fn](...passed);
    } finally {
      for (const ptr of held) model._free(ptr);
    }
  }

  const text = (fn, ...args) => model.UTF8ToString(call(fn, ...args));
  const json = (fn, ...args) => JSON.parse(text(fn, ...args));

  // An action of the player: the module answers with the controls to write,
  // and the seller is kept.
  function act(fn, ...args) {
    apply(json(fn, ...args), { byPlayer: true });
    keep();
  }

  // --- The seller kept between visits ------------------------------------------------

  // One key of the browser's storage, holding versioned JSON. Where storage is
  // blocked or full the page simply does not remember.
  const STORE_KEY = 'mertsalin.seller';
  const STORE_VERSION = 1;
  let keptText = null;

  function keep() {
    const stored = JSON.stringify({ version: STORE_VERSION, seller: json('_mw_kept') });
    if (stored === keptText) return;
    try {
      localStorage.setItem(STORE_KEY, stored);
      keptText = stored;
    } catch {
      // Not kept: the page works on as it always did.
    }
  }

  // What was kept, handed to the module, which takes each value only through
  // the game's rules: a value that is not a number is refused, a missing one
  // left at its default.
  function recall() {
    let stored = null;
    try {
      stored = localStorage.getItem(STORE_KEY);
    } catch {
      return;
    }
    if (stored === null) return;
    let seller = {};
    try {
      const kept = JSON.parse(stored);
      if (kept && kept.version === STORE_VERSION && kept.seller && typeof kept.seller === 'object') {
        seller = kept.seller;
      }
    } catch {
      // Damaged: nothing of it is used.
    }
    const values = json('_mw_kept_keys').map((key) => {
      const v = seller[key];
      if (v === undefined) return NaN;
      return typeof v === 'number' ? v : Infinity;
    });
    call('_mw_recall', ...values);
  }

  // --- Writing the controls -------------------------------------------------------

  const FIELDS = 'input, select, textarea, button';
  const hints = new Map();   // control name -> its hint
  const copies = new Map();  // price label name -> the amount it offers, or null

  // Where a control's visibility and balloon live: a check box sits inside the
  // label that holds its caption, and goes with it.
  const boxOf = (el) => (el.parentElement?.tagName === 'LABEL' ? el.parentElement : el);

  // The field that holds a control's value: the control itself, or the one field
  // inside a control made of several parts (the level selector).
  const fieldOf = (el) => (el.matches(FIELDS) ? el : el.querySelector('input, select, textarea'));

  // What a screen reader says a control is, with its state: on the field of a
  // control made of several parts, and as the text of a picture too.
  function setName(el, name) {
    const target = el.matches(FIELDS) ? el : fieldOf(el) ?? el;
    if (target.getAttribute('aria-label') !== name) target.setAttribute('aria-label', name);
    if (target.tagName === 'IMG' && target.alt !== name) target.alt = name;
  }

  // A spin button tells its value and range as well as showing them.
  function setRange(field, attribute, value) {
    if (field.getAttribute('role') === 'spinbutton') field.setAttribute(attribute, String(value));
  }

  function setPicture(el, name) {
    const src = `assets/${name}.png`;
    if (el.getAttribute('src') === src) return;
    el.loading = 'lazy';
    if (T.pictures2x.includes(name)) el.srcset = `${src} 1x, assets/${name}@2x.png 2x`;
    else el.removeAttribute('srcset');
    el.src = src;
  }

  // Items from a description, as many as it sends: each an option of the
  // page's list or of a <select>, the one chosen kept where it still exists.
  function setItems(el, items) {
    if (el.tagName === 'SELECT') {
      const at = el.selectedIndex;
      el.replaceChildren(...items.map((item) => new Option(item)));
      if (at >= 0 && at < items.length) el.selectedIndex = at;
      return;
    }
    const at = highlighted(el);
    el.replaceChildren(...items.map((item, i) => {
      const option = document.createElement('div');
      option.id = `${el.id}Item${i}`;
      option.setAttribute('role', 'option');
      option.textContent = item;
      return option;
    }));
    el.removeAttribute('aria-activedescendant');
    highlight(el, at >= 0 && at < items.length ? at : 0);
  }

  // The price field's text as a description last wrote it: anything else in
  // the field is a price the player is typing.
  let writtenPrice = '';

  // Every field a control has is written as it stands; a field it lacks leaves
  // that side of the control as it is. Only an action of the player replaces
  // the price being typed, as every refresh of the window does: a description
  // applied for any other reason (a switch of layout, say) leaves that price
  // and its placeholders as they stand.
  function apply(controls, { byPlayer = false } = {}) {
    const edit = $('leSellPrice');
    const typed = !byPlayer && edit.value !== writtenPrice ? edit.value : null;
    for (const c of controls) {
      const el = $(c.name);
      if (c.items !== undefined) setItems(el, c.items);
      if (c.link !== undefined) el.href = c.link;
      if (c.text !== undefined) {
        if (el === $('Form1')) {
          // The window's title is the page's.
          document.title = c.text;
          $('Caption').textContent = c.text;
        } else if (el.matches('input[type="checkbox"]')) {
          $(`${c.name}Caption`).textContent = c.text;
        } else if (el === edit) {
          if (typed === null) {
            el.value = c.text;
            writtenPrice = c.text;
          }
        } else if (el.matches('input, textarea')) el.value = c.text;
        else if (el.textContent !== c.text) el.textContent = c.text;
      }
      // A label of blanks (a band with no price) takes no room on a phone.
      if (c.blank !== undefined) el.classList.toggle('blank', c.blank);
      if (c.maxLength !== undefined) el.maxLength = c.maxLength;
      if (c.showDelay !== undefined) hintTiming.showDelay = c.showDelay;
      if (c.hideDelay !== undefined) hintTiming.hideDelay = c.hideDelay;
      if (c.accessibleName !== undefined) setName(el, c.accessibleName);
      if (c.hint !== undefined) setHint(el, c.name, c.hint);
      if (c.shown !== undefined) boxOf(el).hidden = !c.shown;
      if (c.enabled !== undefined) {
        for (const field of el.matches(FIELDS) ? [el] : el.querySelectorAll(FIELDS)) field.disabled = !c.enabled;
      }
      if (c.checked !== undefined) el.checked = c.checked;
      if (c.value !== undefined) {
        const field = fieldOf(el);
        if (el.getAttribute('role') === 'listbox') highlight(el, c.value);
        else if (field.tagName === 'SELECT') field.selectedIndex = c.value;
        else field.value = String(c.value);
        if (field) setRange(field, 'aria-valuenow', c.value);
      }
      if (c.minimum !== undefined) {
        fieldOf(el).min = String(c.minimum);
        setRange(fieldOf(el), 'aria-valuemin', c.minimum);
      }
      if (c.maximum !== undefined) {
        fieldOf(el).max = String(c.maximum);
        setRange(fieldOf(el), 'aria-valuemax', c.maximum);
      }
      if (c.picture !== undefined) setPicture(el, c.picture);
      if (c.copy !== undefined) offerCopy(el, c.name, c.copy);
    }
    // A hint written under a control goes with it.
    for (const name of hints.keys()) $(`${name}Hint`).hidden = boxOf($(name)).hidden;
    placeRateIcon();
    if (typed !== null && controls.some((c) => c.name === 'lbSellTax' || c.name === 'lbIncome')) {
      apply(json('_mw_typing', typed), { byPlayer: true });
    }
  }

  // The gold picture stands one pixel right of the crystal rate, however wide
  // the rate is.
  function placeRateIcon() {
    const rate = $('lbCrystPrice');
    $('imG').style.left = narrow.matches ? '' : `${rate.offsetLeft + rate.offsetWidth + 1}px`;
  }

  // --- The phone's order ----------------------------------------------------------

  // A phone shows the answer first: the pendant and its level, the band, the
  // sale with its tax, and only then the seller, whose settings change less
  // often. The source keeps the window's order for the wide layout; a narrow
  // screen gets the groups moved into the phone's, so that Tab and a screen
  // reader go the way the eye does in both.
  const PHONE_ORDER = ['pendant', 'level', 'bands', 'sale', 'tax', 'farm', 'rate', 'guild', 'bag', 'law',
    'currency', 'link'];
  let windowOrder = null;

  function arrange() {
    const form = $('Form1');
    windowOrder ??= [...form.querySelectorAll(':scope > .group')];
    const order = narrow.matches
      ? PHONE_ORDER.map((name) => form.querySelector(`:scope > .group.${name}`)) : windowOrder;
    // A control taken out and put back loses the focus: it gets it back.
    const focused = document.activeElement;
    // Moved where the browser can (moveBefore), a group keeps its state.
    const move = form.moveBefore ?? form.insertBefore;
    for (const group of order) move.call(form, group, $('pmMin'));
    if (focused !== document.activeElement && form.contains(focused)) focused.focus({ preventScroll: true });
  }

  // --- Dialogs --------------------------------------------------------------------

  // The input box: OK gives the field's text, Cancel or Escape the default,
  // which is then no answer of the player's.
  function inputBox({ caption, prompt, defaultAnswer }) {
    const box = $('InputBox');
    const edit = $('InputBoxEdit');
    $('InputBoxCaption').textContent = caption;
    $('InputBoxPrompt').textContent = prompt;
    edit.value = defaultAnswer;
    box.returnValue = '';
    return new Promise((resolve) => {
      box.addEventListener('close', () => {
        const ok = box.returnValue === 'ok';
        resolve({ text: ok ? edit.value : defaultAnswer, cancelled: !ok });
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

  // One number dialog: its texts from the module, the answer to the module, and
  // the error box when the answer is no whole number (then nothing changes).
  // A change is shown, and kept unless the start-up is still to finish. Gives
  // how the question was answered.
  async function askNumber(kind, { keeping = true } = {}) {
    if (asking) return null;
    asking = true;
    // The window takes no input until the answer has been applied.
    $('Form1').setAttribute('aria-busy', 'true');
    try {
      const answer = await inputBox(json('_mw_dialog', kind));
      const outcome = call('_mw_answer', kind, answer.text);
      if (outcome === CHANGED) {
        apply(json('_mw_view'), { byPlayer: true });
        if (keeping) keep();
      } else if (outcome === NOT_A_NUMBER) await errorBox(text('_mw_bad_number', kind, answer.text));
      if (answer.cancelled) return CANCELLED;
      return outcome === NOT_A_NUMBER ? NO_NUMBER : ANSWERED;
    } finally {
      asking = false;
      $('Form1').removeAttribute('aria-busy');
    }
  }

  // The level field opens its dialog only while the selector takes input.
  function seLevelClick() {
    if (!$('seLevelField').disabled) askNumber(PEND_LEVEL);
  }

  // The level field as a spin button: the arrows step, End goes to the top
  // level as Max does, and Enter or Space asks for the level. Nothing is typed.
  function seLevelKey(e) {
    const actions = {
      ArrowUp: () => stepLevel(1),
      ArrowDown: () => stepLevel(-1),
      End: () => act('_mw_max_level'),
      Enter: seLevelClick,
      ' ': seLevelClick,
    };
    const action = actions[e.key];
    if (!action || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    if (!e.repeat || e.key.startsWith('Arrow')) action();
  }

  // The wheel over the selector steps the level as the window's spin box does:
  // a level a notch, up for a higher one, as far as an end and no further, and
  // the selector takes the focus. The page does not scroll under it, even at
  // an end; a disabled selector leaves the wheel to the page, and so does Ctrl,
  // which zooms the page.
  const NOTCH = 120;
  let wheelTurned = 0;  // short of a whole notch, as a fine wheel or a touchpad turns

  // Chromium and Safari give the turn in the window's own units (120 a notch,
  // up positive); otherwise it is worked out from the distance the page would
  // scroll: 100 pixels, 3 lines or a page a notch.
  function wheelTurn(e) {
    if (typeof e.wheelDeltaY === 'number') return e.wheelDeltaY;
    const perUnit = [NOTCH / 100, NOTCH / 3, NOTCH][e.deltaMode] ?? NOTCH / 100;
    return -e.deltaY * perUnit;
  }

  function seLevelWheel(e) {
    const field = $('seLevelField');
    if (field.disabled || e.ctrlKey) return;
    e.preventDefault();
    if (document.activeElement !== field) field.focus({ preventScroll: true });
    wheelTurned += wheelTurn(e);
    const notches = Math.trunc(wheelTurned / NOTCH);
    wheelTurned -= notches * NOTCH;
    stepLevel(notches);
  }

  // The level by so many steps, each the arrows' own, up to the end of the
  // range: the window shows the level where the steps stopped.
  function stepLevel(steps) {
    let shown = null;
    for (let i = 0; i < Math.abs(steps); i++) {
      const controls = json('_mw_step_level', Math.sign(steps));
      if (controls.length === 0) break;
      shown = controls;
    }
    if (!shown) return;
    apply(shown, { byPlayer: true });
    keep();
  }

  // --- Pendant list ---------------------------------------------------------------

  // The list is the page's own listbox: a browser's picker takes its keys where
  // the page cannot see them, and commits its highlighted item on Escape. The
  // focus stays on the list itself, which points a screen reader at the
  // highlighted item (aria-activedescendant), so that every key reaches one
  // handler and the items need no focus of their own. While the list is
  // closed, its highlighted item is the pendant chosen.
  let listOpener = null;
  let listOpenedAt = 0;
  // The openers, which tell whether the list is open.
  const LIST_OPENERS = ['lbPendName', 'imPend', 'bChange'];

  const listItems = (list) => list.querySelectorAll('[role="option"]');

  function highlighted(list) {
    const item = list.querySelector('[aria-selected="true"]');
    return item ? [...listItems(list)].indexOf(item) : -1;
  }

  // One item highlighted and selected, as a single-choice list has it, and
  // scrolled into view when the list is shown.
  function highlight(list, index) {
    const items = listItems(list);
    if (items.length === 0) return;
    const item = items[Math.max(0, Math.min(index, items.length - 1))];
    const before = list.querySelector('[aria-selected="true"]');
    if (before !== item) {
      before?.removeAttribute('aria-selected');
      item.setAttribute('aria-selected', 'true');
    }
    list.setAttribute('aria-activedescendant', item.id);
    if (list.hidden) return;
    const top = item.getBoundingClientRect().top - list.getBoundingClientRect().top - list.clientTop + list.scrollTop;
    if (top < list.scrollTop) list.scrollTop = top;
    else if (top + item.offsetHeight > list.scrollTop + list.clientHeight) {
      list.scrollTop = top + item.offsetHeight - list.clientHeight;
    }
  }

  function lbPendNameClick(e) {
    const list = $('cbMain');
    if (!list.hidden) return;
    listOpener = e?.currentTarget ?? null;
    listOpenedAt = highlighted(list);
    list.hidden = false;
    for (const id of LIST_OPENERS) $(id).setAttribute('aria-expanded', 'true');
    list.focus();
    highlight(list, listOpenedAt);
  }

  function closeList() {
    const list = $('cbMain');
    if (list.hidden) return false;
    list.hidden = true;
    for (const id of LIST_OPENERS) $(id).setAttribute('aria-expanded', 'false');
    return true;
  }

  function refocusOpener() {
    if (listOpener?.isConnected && !listOpener.closest('[hidden]')) listOpener.focus();
  }

  // Enter or a click: the pendant goes to the model, even the one already
  // chosen, which refreshes the sale as the window's list does. The focus
  // goes back once the window is written, so that the page is laid out for
  // it once.
  function cbMainCloseUp() {
    const list = $('cbMain');
    if (!closeList()) return;
    try {
      act('_mw_choose_pendant', highlighted(list));
    } finally {
      refocusOpener();
    }
  }

  // Escape, Tab or a click elsewhere: the pendant the list opened on stays,
  // and nothing is asked of the model.
  function dismissList(refocus) {
    const list = $('cbMain');
    if (list.hidden) return;
    highlight(list, listOpenedAt);
    closeList();
    if (refocus) refocusOpener();
  }

  // Type-ahead as the window's list has it: letters typed within the interval
  // make one prefix, looked for from the highlighted item on; a letter after a
  // pause starts a new one, looked for from the item after it, so that one
  // letter typed after each pause goes round the names it begins; letters
  // that begin no name leave the highlight where it is. Case does not matter.
  const TYPING_INTERVAL = 400;
  let typedPrefix = '';
  let typedAt = -Infinity;

  function typeAhead(list, letter) {
    const now = performance.now();
    const items = [...listItems(list)];
    let start = Math.max(0, highlighted(list));
    if (now - typedAt > TYPING_INTERVAL) {
      typedPrefix = letter;
      start += 1;
    } else {
      typedPrefix += letter;
      // One letter repeated ("кк") is looked for past the highlighted item,
      // as the window's list looks for it.
      if ([...typedPrefix].every((c) => c === letter)) start += 1;
    }
    typedAt = now;
    const prefix = typedPrefix.toLowerCase();
    for (let i = 0; i < items.length; i++) {
      const at = (start + i) % items.length;
      if (items[at].textContent.toLowerCase().startsWith(prefix)) {
        highlight(list, at);
        return;
      }
    }
  }

  // How far PageUp and PageDown go: the items in view less one, as the
  // window's list steps.
  function pageStep(list) {
    const item = listItems(list)[0];
    if (!item || item.offsetHeight === 0) return 1;
    return Math.max(1, Math.floor(list.clientHeight / item.offsetHeight) - 1);
  }

  function cbMainKey(e) {
    const list = $('cbMain');
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const at = highlighted(list);
    const moves = {
      ArrowDown: at + 1,
      ArrowUp: at - 1,
      PageDown: at + pageStep(list),
      PageUp: at - pageStep(list),
      Home: 0,
      End: listItems(list).length - 1,
    };
    if (e.key in moves) {
      e.preventDefault();
      highlight(list, Math.max(0, moves[e.key]));
    } else if (e.key === 'Enter') {
      // A held key that opened the list does not choose in it too.
      e.preventDefault();
      if (!e.repeat) cbMainCloseUp();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      dismissList(true);
    } else if (e.key === 'Tab') {
      // Tab goes on from the opener, as if the list had never been open.
      dismissList(true);
    } else if (e.key.length === 1 && !e.isComposing) {
      e.preventDefault();
      typeAhead(list, e.key);
    }
  }

  // The second click of a double click is no click on an item: a double
  // click on the title, which the list then covers, would choose the item
  // under it.
  function cbMainClick(e) {
    const item = e.target.closest('[role="option"]');
    if (!item || (e.detail !== 0 && e.detail % 2 === 0)) return;
    const list = $('cbMain');
    highlight(list, [...listItems(list)].indexOf(item));
    cbMainCloseUp();
  }

  // A press outside the list closes it on the pendant it opened on. The focus
  // goes to the control pressed, or back to the opener where nothing that
  // takes it was pressed; a press on an opener only closes the list.
  let openerPressed = false;

  function listPressedOutside(e) {
    openerPressed = false;
    const list = $('cbMain');
    if (list.hidden || list.contains(e.target)) return;
    const focusable = e.target.closest('button, input, select, textarea, a[href], [tabindex]');
    openerPressed = Boolean(e.target.closest(LIST_OPENERS.map((id) => `#${id}`).join()));
    if (!focusable || openerPressed) e.preventDefault();
    dismissList(!focusable || openerPressed);
  }

  function listOpenerClick(e) {
    if (openerPressed && e.detail !== 0) {
      openerPressed = false;
      return;
    }
    lbPendNameClick(e);
  }

  // --- Sale -----------------------------------------------------------------------

  const bCalcClick = () => act('_mw_settle', $('leSellPrice').value);

  // --- Copy -----------------------------------------------------------------------

  let pmMinComponent = null;

  function openCopyMenu(name, x, y) {
    closeCopyMenu(false);
    pmMinComponent = name;
    const menu = $('pmMin');
    const item = $('MenuItem1');
    const form = $('Form1').getBoundingClientRect();
    menu.style.left = `${Math.min(x - form.left, form.width - 130)}px`;
    menu.style.top = `${Math.min(y - form.top, form.height - 30)}px`;
    // A label that shows no amount has nothing to copy.
    item.disabled = copies.get(name) === null;
    menu.setAttribute('aria-labelledby', name);
    $(name).setAttribute('aria-expanded', 'true');
    menu.hidden = false;
    // A disabled item takes no focus: the menu itself holds it then, so that
    // Escape still closes it.
    (item.disabled ? menu : item).focus();
  }

  // Closing by a key or by the item gives the focus back to the label; a
  // click elsewhere or a focus moved on leaves it where it went.
  function closeCopyMenu(refocus) {
    const menu = $('pmMin');
    if (menu.hidden) return;
    const label = $(pmMinComponent);
    menu.hidden = true;
    label.setAttribute('aria-expanded', 'false');
    if (refocus && !label.closest('[hidden]')) label.focus();
  }

  // The menu keeps the focus on its one item; Tab leaves it from the label,
  // as if the menu had never been open.
  function copyMenuKey(e) {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      closeCopyMenu(true);
    } else if (e.key === 'Tab') {
      closeCopyMenu(true);
    } else if (['ArrowUp', 'ArrowDown', 'Home', 'End'].includes(e.key)) {
      e.preventDefault();
      if (!$('MenuItem1').disabled) $('MenuItem1').focus();
    }
  }

  // The keys that open a context menu for the focused control.
  const isMenuKey = (e) => e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)
    || ((e.key === 'Enter' || e.key === ' ') && !e.shiftKey);

  // A label that offers an amount gets the copy menu the first time it does.
  function offerCopy(el, name, amount) {
    if (!copies.has(name)) {
      el.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        openCopyMenu(name, e.clientX, e.clientY);
      });
      // On a narrow touch screen a tap opens the menu too.
      el.addEventListener('click', (e) => {
        if (narrow.matches) openCopyMenu(name, e.clientX, e.clientY);
      });
      el.addEventListener('keydown', (e) => {
        if (!isMenuKey(e) || e.altKey || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        if (!e.repeat) openCopyMenuBelow(el, name);
      });
    }
    copies.set(name, amount);
  }

  function openCopyMenuBelow(el, name) {
    const where = el.getBoundingClientRect();
    openCopyMenu(name, where.left, where.bottom);
  }

  // The amount as the label groups it, so that it pastes back as shown; a label
  // that shows none leaves the clipboard as it was.
  async function MenuItem1Click() {
    closeCopyMenu(true);
    const amount = copies.get(pmMinComponent);
    if (amount == null) return;
    try {
      if (!navigator.clipboard) throw new Error('no clipboard');
      await navigator.clipboard.writeText(amount);
      report(text('_mw_copied', amount));
    } catch {
      report(T.kCopyRefused);
    }
  }

  // A short report of the copy, gone after a few seconds; what the status
  // line said before it comes back.
  let reportTimer = 0;
  function report(message) {
    clearTimeout(reportTimer);
    $('Status').textContent = message;
    reportTimer = setTimeout(() => {
      reportTimer = 0;
      $('Status').textContent = standing;
    }, 4000);
  }

  // --- Hints ----------------------------------------------------------------------

  let hintTimer = 0;
  // How long the pointer rests before a balloon shows, and how long it stays:
  // the description's.
  const hintTiming = { showDelay: 0, hideDelay: 0 };

  function hideHint() {
    clearTimeout(hintTimer);
    $('bhMain').hidden = true;
  }

  // Balloon hints for a mouse, on the description's timing. Touch
  // screens get the same texts written under the controls instead, and a
  // screen reader gets them as the control's description (a picture that says
  // nothing itself describes nothing).
  function setHint(el, name, hint) {
    if (!hints.has(name)) watchHint(el, name);
    hints.set(name, hint);
    $(`${name}Hint`).textContent = hint;
    if (el.matches('img[alt=""]')) return;
    if (hint) el.setAttribute('aria-describedby', `${name}Hint`);
    else el.removeAttribute('aria-describedby');
  }

  // The balloon keeps the hint's own lines, as the window's does, and lies
  // wholly in view: under the control, or over it where there is no room
  // under it, moved sideways off an edge. It is placed in the viewport, not
  // in the window, whose edges would cut off the hints of the bottom row.
  const BALLOON_GAP = 2;
  const BALLOON_INDENT = 8;
  const VIEW_MARGIN = 4;

  function showBalloon(hint, box) {
    const balloon = $('bhMain');
    balloon.textContent = hint;
    balloon.style.left = '0px';
    balloon.style.top = '0px';
    balloon.hidden = false;
    const size = balloon.getBoundingClientRect();
    const where = box.getBoundingClientRect();
    const view = document.documentElement;
    const bottom = view.clientHeight - VIEW_MARGIN;
    let top = where.bottom + BALLOON_GAP;
    if (top + size.height > bottom) top = where.top - BALLOON_GAP - size.height;
    top = Math.max(VIEW_MARGIN, Math.min(top, bottom - size.height));
    const left = Math.max(VIEW_MARGIN, Math.min(where.left + BALLOON_INDENT, view.clientWidth - VIEW_MARGIN - size.width));
    balloon.style.left = `${left}px`;
    balloon.style.top = `${top}px`;
  }

  function watchHint(el, name) {
    const box = boxOf(el);
    const companion = document.createElement('span');
    companion.className = 'hint';
    companion.id = `${name}Hint`;
    // The crystal rate reads as one row: its hint goes under the whole row.
    const rateRow = el.closest('.rate');
    if (rateRow) rateRow.append(companion);
    else (el.closest('.picture-box') ?? box).after(companion);
    box.addEventListener('pointerenter', (e) => {
      if (e.pointerType !== 'mouse') return;
      hideHint();
      hintTimer = setTimeout(() => {
        const hint = hints.get(name);
        if (!hint || narrow.matches) return;
        showBalloon(hint, box);
        hintTimer = setTimeout(hideHint, hintTiming.hideDelay);
      }, hintTiming.showDelay);
    });
    box.addEventListener('pointerleave', hideHint);
  }

  // --- Wiring ---------------------------------------------------------------------

  // The page's own parts, which the window does not have: its dialogs'
  // buttons, the level selector's arrows and keys, the error box's name.
  function design() {
    apply([
      { name: 'InputBoxOk', text: T.kOk },
      { name: 'InputBoxCancel', text: T.kCancel },
      { name: 'ErrorBoxOk', text: T.kOk },
      { name: 'seLevelUp', accessibleName: T.kLevelUpName },
      { name: 'seLevelDown', accessibleName: T.kLevelDownName },
      { name: 'seLevelKeys', text: T.kLevelKeys },
    ]);
    $('ErrorBox').setAttribute('aria-label', T.kErrorName);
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

  // A picture or label that acts takes Enter and Space as a button does; a key
  // held down acts once.
  function onKeys(id, handler) {
    on(id, 'keydown', (e) => {
      if ((e.key !== 'Enter' && e.key !== ' ') || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      if (!e.repeat) handler(e);
    });
  }

  function onPress(id, handler) {
    onClick(id, handler);
    onKeys(id, handler);
  }

  // A small currency picture hides itself when pressed: the focus goes on to
  // the one shown in its place.
  function switchCurrency(from, to) {
    act('_mw_toggle_currency');
    const focused = document.activeElement;
    if ((focused === $(from) || focused === document.body) && !$(to).hidden) $(to).focus();
  }

  function wire() {
    for (const id of ['imPend', 'lbPendName']) {
      onClick(id, listOpenerClick);
      onKeys(id, lbPendNameClick);
    }
    on('bChange', 'click', listOpenerClick);
    on('cbMain', 'keydown', cbMainKey);
    on('cbMain', 'click', cbMainClick);
    // The focus taken elsewhere (a screen reader, another window) closes the
    // list as Escape does.
    on('cbMain', 'focusout', (e) => {
      if (!$('cbMain').contains(e.relatedTarget)) dismissList(e.relatedTarget === null);
    });
    document.addEventListener('mousedown', listPressedOutside);
    on('seLevelField', 'click', seLevelClick);
    on('seLevelField', 'keydown', seLevelKey);
    on('seLevelField', 'beforeinput', (e) => e.preventDefault());
    // An input method's composition cannot be refused beforehand: the level
    // shown is put back.
    on('seLevelField', 'input', (e) => {
      e.target.value = e.target.getAttribute('aria-valuenow') ?? e.target.value;
    });
    $('seLevel').addEventListener('wheel', seLevelWheel, { passive: false });
    on('seLevelUp', 'click', () => stepLevel(1));
    on('seLevelDown', 'click', () => stepLevel(-1));
    on('bMax', 'click', () => act('_mw_max_level'));
    onPress('lbReSell', () => askNumber(RESELL_COUNT));
    onPress('lbFG', () => askNumber(CHAR_LEVEL));
    on('lbCrystPrice', 'dblclick', () => askNumber(CRYST_RATE));
    // A finger has no double click: one tap asks for the rate; so does a key.
    on('lbCrystPrice', 'click', (e) => {
      if (e.pointerType === 'touch' || e.pointerType === 'pen') askNumber(CRYST_RATE);
    });
    onKeys('lbCrystPrice', () => askNumber(CRYST_RATE));
    for (const id of ['imGuild', 'lbGuild']) onPress(id, () => act('_mw_advance_guild'));
    onPress('imBag', () => act('_mw_advance_bag'));
    on('cbLaw', 'change', () => act('_mw_set_law', $('cbLaw').checked ? 1 : 0));
    // The large pictures choose a currency; the small one beside the edit,
    // shown for the chosen one, switches to the other.
    onPress('imCrys', () => act('_mw_sell_for_crystals'));
    onPress('imGold', () => act('_mw_sell_for_gold'));
    onPress('imCryst_s', () => switchCurrency('imCryst_s', 'imGold_S'));
    onPress('imGold_S', () => switchCurrency('imGold_S', 'imCryst_s'));
    // A choice in the list's picker goes on to the price, as the window's does;
    // a key on the closed list only changes the currency, and the focus stays.
    let currencyKeyed = false;
    on('cbRestype', 'keydown', () => {
      currencyKeyed = true;
      setTimeout(() => { currencyKeyed = false; });
    });
    on('cbRestype', 'change', () => {
      act('_mw_choose_currency', $('cbRestype').selectedIndex);
      if (!currencyKeyed) $('leSellPrice').focus();
    });

    const edit = $('leSellPrice');
    $('InputBoxEdit').maxLength = MAX_TEXT;
    // Only digits can be typed; a pasted price may carry its group spaces.
    edit.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data && /\D/.test(e.data)) e.preventDefault();
    });
    edit.addEventListener('keyup', () => act('_mw_typing', edit.value));
    // The whole price is selected on entry, ready to be typed over.
    edit.addEventListener('focus', () => edit.select());
    on('bCalc', 'click', bCalcClick);
    // Enter anywhere in the window presses the calculate button while it is shown.
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.defaultPrevented || document.querySelector('dialog[open]')) return;
      if (e.target.closest && e.target.closest('button, a, select, [role="button"], #pmMin')) return;
      if ($('bCalc').hidden) return;
      e.preventDefault();
      bCalcClick();
    });

    on('MenuItem1', 'click', MenuItem1Click);
    on('pmMin', 'keydown', copyMenuKey);
    // A focus taken elsewhere (a click, a screen reader) closes the menu.
    on('pmMin', 'focusout', (e) => {
      if (!$('pmMin').contains(e.relatedTarget)) closeCopyMenu(false);
    });
    document.addEventListener('pointerdown', (e) => {
      if (!$('pmMin').hidden && !e.target.closest('#pmMin')) closeCopyMenu(false);
    });
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') closeCopyMenu(true);
    });
    narrow.addEventListener('change', placeRateIcon);
  }

  // --- Offline --------------------------------------------------------------------

  // Served from a host, the page links its web app manifest and keeps its
  // files through a service worker (sw.js), and opens offline. A newer build
  // that the worker has installed waits until the page is loaded again; until
  // then the status line says so.

  // What the status line says when it reports nothing.
  let standing = '';

  function stand(message) {
    standing = message;
    if (!reportTimer) $('Status').textContent = message;
  }

  // Whether a worker that waits holds a newer build than the one this page
  // runs: after a reload it may instead be the very build the page was loaded
  // from, which the older worker answers with until every page is closed.
  function newerBuild(worker) {
    if (worker?.state !== 'installed' || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => resolve(e.data === true);
      worker.postMessage('newer?', [channel.port2]);
    });
  }

  // A page left open looks for a newer build when it comes back into view, at
  // most this often.
  const UPDATE_INTERVAL = 60 * 60 * 1000;

  async function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
    } catch {
      return;  // no worker (storage blocked, say): the page works online only
    }
    const tell = async (worker) => {
      if (await newerBuild(worker)) stand(T.kUpdateReady);
    };
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => tell(worker));
    });
    await tell(registration.waiting);
    // For the tests and the benchmark, as data-ready is: the page knows
    // whether a newer build waits.
    document.documentElement.dataset.worker = 'ready';
    let checked = 0;
    const check = () => {
      checked = Date.now();
      // Offline, or the host is away: the next check will do.
      registration.update().catch(() => {});
    };
    // A page the worker answered looks for a newer build at once; on the very
    // first visit the worker is being installed from the host right now.
    if (navigator.serviceWorker.controller) check();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible' && Date.now() - checked > UPDATE_INTERVAL) check();
    });
  }

  // --- Start ----------------------------------------------------------------------

  async function start() {
    // Before the model loads, so that a phone never shows the window's order.
    arrange();
    narrow.addEventListener('change', arrange);
    model = await createMertsalinModel();
    design();
    wire();
    // The window as built stays if the start-up answer is not a number, unless
    // a seller was kept: the question then offers the kept character level,
    // and the kept seller shows whatever the answer.
    apply(json('_mw_design_view'));
    recall();
    // The seller is kept once the start-up has finished, not on the way.
    const asked = askNumber(CHAR_LEVEL, { keeping: false });
    performance.mark('mertsalin-interactive');
    document.documentElement.dataset.ready = 'true';
    afterStart();
    act('_mw_finish_start_up', await asked);
  }

  // Once the page is interactive and loaded, so that neither the worker
  // fetching every file nor the browser reading the manifest and an icon slows
  // the start. From disk the page works as it always has: a worker needs a
  // server, and the manifest could not be read either.
  let started = false;
  function afterStart() {
    if (started || !/^https?:$/.test(location.protocol)) return;
    started = true;
    const next = () => {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.append(manifest);
      keepOffline();
    };
    if (document.readyState === 'complete') next();
    else addEventListener('load', next, { once: true });
  }

  start().catch((e) => {
    $('Status').textContent = T.kLoadFailed;
    // A newer build may start where this one did not.
    afterStart();
    throw e;
  });
})();
