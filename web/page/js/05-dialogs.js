  // The input and error boxes, the number dialogs, the level selector's keys and wheel.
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

  // The message box: an error by default, or what the module tells after an
  // answer, which is no fault of the player's and looks like information.
  function messageBox(message, { information = false } = {}) {
    const box = $('ErrorBox');
    $('ErrorBoxText').textContent = message;
    box.classList.toggle('information', information);
    box.setAttribute('aria-label', information ? T.kInformationName : T.kErrorName);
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
        // A wanted income that the band cannot give: the module says what it
        // gives instead, once the answer shows.
        const told = text('_mw_after_answer', kind, answer.text);
        if (told) await messageBox(told, { information: true });
      } else if (outcome === NOT_A_NUMBER) await messageBox(text('_mw_bad_number', kind, answer.text));
      if (answer.cancelled) return CANCELLED;
      return outcome === NOT_A_NUMBER ? NO_NUMBER : ANSWERED;
    } finally {
      asking = false;
      $('Form1').removeAttribute('aria-busy');
    }
  }

  // The level field asks for the level; a disabled field, on a pendant of one
  // level, takes neither clicks nor the focus, so it never asks.
  function seLevelClick() {
    askNumber(PEND_LEVEL);
  }

  // The level field as a spin button: the arrows step, PageUp and PageDown
  // page as the window's spin box does (ten steps), Home goes to the first
  // level and End to the top one as Max does, and Enter or Space asks for the
  // level. Nothing is typed. The steps and pages repeat while the key is held.
  const PAGE_STEPS = 10;
  const REPEATING = ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown'];

  function seLevelKey(e) {
    const actions = {
      ArrowUp: () => stepLevel(1),
      ArrowDown: () => stepLevel(-1),
      PageUp: () => stepLevel(PAGE_STEPS),
      PageDown: () => stepLevel(-PAGE_STEPS),
      Home: () => act('_mw_first_level'),
      End: () => act('_mw_max_level'),
      Enter: seLevelClick,
      ' ': seLevelClick,
    };
    const action = actions[e.key];
    if (!action || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    if (!e.repeat || REPEATING.includes(e.key)) action();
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
    if (doc.activeElement !== field) field.focus({ preventScroll: true });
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
