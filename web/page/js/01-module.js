// The calculator's window as a page. What the window shows comes from the
// WebAssembly module (mertsalin.js) as a list of controls, each with the
// fields to write; this script only applies them, turns clicks into the
// module's actions and does the page's own layout. The window's captions,
// pictures and list items come from the module too; texts.js, which the build
// writes from the window's texts, holds only the page's own. User text reaches
// the page only through textContent and value.
//
// The build writes it from the files of web/page/js/, joined in the order that
// web/CMakeLists.txt lists them: they share the scope of the one function
// opened here and closed at the end of the last file.
(() => {
  'use strict';

  const T = globalThis.MertsalinTexts;
  // The document and window the calculator is in: the page's own, or the
  // window over the game that it moves to whole (09-on-top.js).
  let doc = document;
  let view = window;
  const $ = (id) => doc.getElementById(id);

  // The number dialogs and what an answer did, by their numbers in the module.
  const CHAR_LEVEL = 0;
  const PEND_LEVEL = 1;
  const RESELL_COUNT = 2;
  const CRYST_RATE = 3;
  const WANTED_INCOME = 4;
  const NOT_A_NUMBER = 0;
  const CHANGED = 2;
  // How the start-up question was answered, by the module's numbers.
  const ANSWERED = 0;
  const CANCELLED = 1;
  const NO_NUMBER = 2;

  // A desktop edit's limit, for a dialog's field: it keeps every text well
  // inside the model's heap. The price field's comes with the description.
  const MAX_TEXT = 32767;

  const narrow = followedQuery('(max-width: 633.98px)');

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
