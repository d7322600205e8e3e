  // Balloon hints for a mouse; their texts under the controls and for screen readers.
  // --- Hints ----------------------------------------------------------------------

  let hintTimer = 0;
  // How long the pointer rests before a balloon shows, and how long it stays:
  // the description's.
  const hintTiming = { showDelay: 0, hideDelay: 0 };

  function hideHint() {
    view.clearTimeout(hintTimer);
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
    const page = doc.documentElement;
    const bottom = page.clientHeight - VIEW_MARGIN;
    let top = where.bottom + BALLOON_GAP;
    if (top + size.height > bottom) top = where.top - BALLOON_GAP - size.height;
    top = Math.max(VIEW_MARGIN, Math.min(top, bottom - size.height));
    const left = Math.max(VIEW_MARGIN, Math.min(where.left + BALLOON_INDENT, page.clientWidth - VIEW_MARGIN - size.width));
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
      hintTimer = view.setTimeout(() => {
        const hint = hints.get(name);
        if (!hint || narrow.matches) return;
        showBalloon(hint, box);
        hintTimer = view.setTimeout(hideHint, hintTiming.hideDelay);
      }, hintTiming.showDelay);
    });
    box.addEventListener('pointerleave', hideHint);
  }
