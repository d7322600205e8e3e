  // The page's own captions, and every handler bound to its control.
  // --- Wiring ---------------------------------------------------------------------

  // The page's own parts, which the window does not have: its dialogs'
  // buttons, the level selector's arrows and keys, the error box's name.
  function design() {
    apply([
      { name: 'InputBoxOk', text: T.kOk },
      { name: 'InputBoxCancel', text: T.kCancel },
      { name: 'ErrorBoxOk', text: T.kOk },
      { name: 'ExplainBoxOk', text: T.kOk },
      { name: 'lbIncomeKeys', text: T.kIncomeKeys },
      { name: 'seLevelUp', accessibleName: T.kLevelUpName },
      { name: 'seLevelDown', accessibleName: T.kLevelDownName },
      { name: 'seLevelKeys', text: T.kLevelKeys },
      { name: 'bOnTop', text: T.kOnTop, accessibleName: T.kOnTopName },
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
    const focused = doc.activeElement;
    if ((focused === $(from) || focused === doc.body) && !$(to).hidden) $(to).focus();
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
    // The income asks on a double click and on Enter and Space; its menu opens
    // as every price label's does.
    on('lbIncome', 'dblclick', lbIncomeAsk);
    onKeys('lbIncome', lbIncomeAsk);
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

    on('MenuItem1', 'click', MenuItem1Click);
    on('MenuItem2', 'click', MenuItem2Click);
    on('pmMin', 'keydown', copyMenuKey);
    // A focus taken elsewhere (a click, a screen reader) closes the menu.
    on('pmMin', 'focusout', (e) => {
      if (!$('pmMin').contains(e.relatedTarget)) closeCopyMenu(false);
    });
    narrow.addEventListener('change', placeRateIcon);
    wireDocument(document);
    wireOnTop();
  }

  // What the window takes wherever in it a key or a press lands: the page's
  // document, and the one over the game while the calculator is there. A
  // document the calculator has left takes nothing on its behalf.
  function wireDocument(d) {
    const listen = (type, handler) => d.addEventListener(type, (e) => {
      if (d === doc) handler(e);
    });
    listen('mousedown', listPressedOutside);
    // Enter anywhere in the window presses the calculate button while it is shown.
    listen('keydown', (e) => {
      if (e.key !== 'Enter' || e.defaultPrevented || doc.querySelector('dialog[open]')) return;
      if (e.target.closest && e.target.closest('button, a, select, [role="button"], #pmMin')) return;
      if ($('bCalc').hidden) return;
      e.preventDefault();
      bCalcClick();
    });
    listen('pointerdown', (e) => {
      if (!$('pmMin').hidden && !e.target.closest('#pmMin')) closeCopyMenu(false);
    });
    listen('keydown', (e) => {
      if (e.key === 'Escape') closeCopyMenu(true);
    });
  }
