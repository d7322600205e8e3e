  // The description applied: each control's fields written to the page's elements.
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
        } else if (el === $('Status')) stand(c.text);  // what the line says between reports
        else if (el.matches('input[type="checkbox"]')) {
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
  // the rate is. The style sheet places it where the browser has anchors;
  // elsewhere the rate is measured here, which lays the page out there and then.
  const rateAnchored = globalThis.CSS?.supports?.('anchor-name: --rate') ?? false;
  function placeRateIcon() {
    if (rateAnchored) return;
    const rate = $('lbCrystPrice');
    $('imG').style.left = narrow.matches ? '' : `${rate.offsetLeft + rate.offsetWidth + 1}px`;
  }
