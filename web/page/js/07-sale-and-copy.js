  // The calculate button; the price labels' menu (copy, and how the figure was
  // worked out) and the copy's report in the status line.
  // --- Sale -----------------------------------------------------------------------

  const bCalcClick = () => act('_mw_settle', $('leSellPrice').value);

  // --- Copy -----------------------------------------------------------------------

  let pmMinComponent = null;

  const menuItems = () => [$('MenuItem1'), $('MenuItem2')];

  function openCopyMenu(name, x, y) {
    closeCopyMenu(false);
    pmMinComponent = name;
    const menu = $('pmMin');
    const item = $('MenuItem1');
    // A label that shows no amount has nothing to copy.
    item.disabled = copies.get(name) === null;
    menu.setAttribute('aria-labelledby', name);
    $(name).setAttribute('aria-expanded', 'true');
    // Placed by its own size once shown, inside the window: the bottom row's
    // menu opens above the pointer rather than under the window's edge.
    menu.style.left = '0px';
    menu.style.top = '0px';
    menu.hidden = false;
    const form = $('Form1').getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x - form.left, form.width - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y - form.top, form.height - menu.offsetHeight))}px`;
    // A disabled item takes no focus: the menu itself holds it then, so that
    // Escape still closes it and the arrows go on to the other item.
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

  // The arrows move between the items that can be taken, round from the last
  // to the first; Tab leaves the menu from the label, as if it had never been
  // open.
  function copyMenuKey(e) {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      closeCopyMenu(true);
    } else if (e.key === 'Tab') {
      closeCopyMenu(true);
    } else if (['ArrowUp', 'ArrowDown', 'Home', 'End'].includes(e.key)) {
      e.preventDefault();
      const items = menuItems().filter((item) => !item.disabled);
      if (items.length === 0) return;
      const at = items.indexOf(doc.activeElement);
      const last = items.length - 1;
      const to = {
        Home: 0,
        End: last,
        ArrowDown: at < 0 || at === last ? 0 : at + 1,
        ArrowUp: at <= 0 ? last : at - 1,
      }[e.key];
      items[to].focus();
    }
  }

  // The keys that open a context menu for the focused control: the menu keys,
  // and Enter and Space on a label whose own action is the menu (the income's
  // is its question).
  const isMenuKey = (el, e) => e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)
    || ((e.key === 'Enter' || e.key === ' ') && !e.shiftKey && el.getAttribute('aria-haspopup') === 'menu');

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
        if (!isMenuKey(el, e) || e.altKey || e.ctrlKey || e.metaKey) return;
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
      // The clipboard of the window the calculator is in, which has the focus.
      const { clipboard } = view.navigator;
      if (!clipboard) throw new Error('no clipboard');
      await clipboard.writeText(amount);
      report(text('_mw_copied', amount));
    } catch {
      report(T.kCopyRefused);
    }
  }

  // How the label's figure was worked out, step by step, as the module tells
  // it; the focus goes back to the label once the box closes.
  function MenuItem2Click() {
    const name = pmMinComponent;
    closeCopyMenu(true);
    const told = json('_mw_explanation', name);
    if (!told) return;
    const box = $('ExplainBox');
    $('ExplainBoxCaption').textContent = told.caption;
    $('ExplainBoxText').textContent = told.text;
    box.addEventListener('close', () => {
      const label = $(name);
      if (!label.closest('[hidden]')) label.focus();
    }, { once: true });
    box.showModal();
    box.scrollTop = 0;
    $('ExplainBoxOk').focus();
  }

  // The income asks how much the player wants to get: the sale then settles
  // at the lowest price of the band that brings it.
  function lbIncomeAsk() {
    closeCopyMenu(false);
    askNumber(WANTED_INCOME);
  }

  // A short report of the copy, gone after a few seconds; what the status
  // line said before it comes back.
  let reportTimer = 0;
  function report(message) {
    view.clearTimeout(reportTimer);
    $('Status').textContent = message;
    reportTimer = view.setTimeout(() => {
      reportTimer = 0;
      $('Status').textContent = standing;
    }, 4000);
  }
