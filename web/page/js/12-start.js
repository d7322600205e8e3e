  // The start: the model, the window, the start-up question, then manifest and worker.
  // --- Start ----------------------------------------------------------------------

  async function start() {
    // Before the model loads, so that a phone never shows the window's order.
    arrange();
    narrow.addEventListener('change', arrange);
    // What needs no model is done while the module downloads and compiles,
    // when the page has nothing else to do.
    design();
    const kept = readKept();
    model = await createModel();
    wire();
    wireRules();
    // The window as built stays if the start-up answer is not a number, unless
    // a seller was kept: the question then offers the kept character level,
    // and the kept seller shows whatever the answer.
    apply(json('_mw_design_view'));
    tellRules();
    recall(kept);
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
