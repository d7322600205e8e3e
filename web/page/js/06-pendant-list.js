  // The pendant list: opening and closing it, its keys, type-ahead and clicks.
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
