  // The groups in the window's order on a wide screen, in the phone's on a narrow one.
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
    const focused = doc.activeElement;
    // Moved where the browser can (moveBefore), a group keeps its state.
    const move = form.moveBefore ?? form.insertBefore;
    for (const group of order) move.call(form, group, $('pmMin'));
    if (focused !== doc.activeElement && form.contains(focused)) focused.focus({ preventScroll: true });
  }
