  // The seller in the browser's storage: kept after each change, recalled at the start.
  // --- The seller kept between visits ------------------------------------------------

  // One key of the browser's storage, holding versioned JSON. Where storage is
  // blocked or full the page simply does not remember.
  const STORE_KEY = 'mertsalin.seller';
  const STORE_VERSION = 1;
  let keptText = null;

  function keep() {
    const stored = JSON.stringify({ version: STORE_VERSION, seller: json('_mw_kept') });
    if (stored === keptText) return;
    try {
      localStorage.setItem(STORE_KEY, stored);
      keptText = stored;
    } catch {
      // Not kept: the page works on as it always did.
    }
  }

  // What was kept, as the storage holds it (null for nothing, or storage that
  // is blocked). The browser opens the page's storage at its first use, which
  // holds the page up: the start reads it while the module is still coming.
  function readKept() {
    try {
      return localStorage.getItem(STORE_KEY);
    } catch {
      return null;
    }
  }

  // What was kept, handed to the module, which takes each value only through
  // the game's rules: a value that is not a number is refused, a missing one
  // left at its default.
  function recall(stored) {
    if (stored === null) return;
    let seller = {};
    try {
      const kept = JSON.parse(stored);
      if (kept && kept.version === STORE_VERSION && kept.seller && typeof kept.seller === 'object') {
        seller = kept.seller;
      }
    } catch {
      // Damaged: nothing of it is used.
    }
    const values = json('_mw_kept_keys').map((key) => {
      const v = seller[key];
      if (v === undefined) return NaN;
      return typeof v === 'number' ? v : Infinity;
    });
    call('_mw_recall', ...values);
  }
