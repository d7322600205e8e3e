  // The calculate button; the price labels' copy menu and its report in the status line.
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
