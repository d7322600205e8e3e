  // The other rules of the game: from the player's file or one beside the page, and the module that reads them.
  // --- Rules of the game ------------------------------------------------------------

  // Other rules than the built-in ones come from a file: one the player opened
  // from disk, kept in the browser's storage, or else one the host serves
  // beside the page (the player's choice wins). Only then does the page load
  // its second module, which has the reader of rules files, so that a visit
  // without other rules downloads none of it. A file the reader refuses leaves
  // the built-in rules in force, and the status line says why.
  const RULES_KEY = 'mertsalin.rules';
  const RULES_VERSION = 1;
  const RULES_FILE = 'rules.toml';
  const RULES_MODULE = 'mertsalin-rules.js';
  let rulesKept = false;    // whether the player's rules are in the storage
  let rulesRefused = null;  // why rules that were found are not in force

  // The player's rules, as the control kept them; a damaged entry is none.
  function keptRules() {
    let stored = null;
    try {
      stored = localStorage.getItem(RULES_KEY);
    } catch {
      return null;
    }
    if (stored === null) return null;
    rulesKept = true;
    try {
      const kept = JSON.parse(stored);
      if (kept?.version === RULES_VERSION && typeof kept.name === 'string' && typeof kept.text === 'string') {
        return { name: kept.name, text: kept.text };
      }
    } catch {
      // Damaged: the way back to the built-in rules removes it.
    }
    return null;
  }

  // The host's rules beside the page, asked past the browser's HTTP cache so
  // that a changed file counts at once. None from disk (there is no fetch),
  // for a file the host does not have, or when the host is out of reach; a
  // file larger than the reader takes is not read to its end.
  async function servedRules() {
    if (!/^https?:$/.test(location.protocol)) return null;
    // Asked for already by the script that starts the module's download, where
    // that one ran first.
    const early = globalThis.mertsalinRulesAnswer;
    globalThis.mertsalinRulesAnswer = null;
    let response;
    try {
      response = await (early ?? fetch(RULES_FILE, { cache: 'no-cache' }));
    } catch {
      return null;
    }
    if (!response.ok || !response.body) return null;
    const parts = [];
    let size = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.byteLength;
        if (size > T.rulesMaxBytes) {
          reader.cancel().catch(() => {});
          return { name: RULES_FILE, tooLarge: true };
        }
        parts.push(value);
      }
    } catch {
      return null;
    }
    return { name: RULES_FILE, text: await new Blob(parts).text() };
  }

  // A classic script, as the page's others are, so that it runs from disk too.
  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }

  // The module the page runs: the reader's, with the rules put in force before
  // anything is described, where there are rules to read; the normal one
  // otherwise, and where the reader's cannot be loaded.
  async function createModel() {
    const found = keptRules() ?? await servedRules();
    if (found?.tooLarge) rulesRefused = T.kRulesTooLarge;
    if (!found || found.tooLarge) return createMertsalinModel();
    try {
      await loadScript(RULES_MODULE);
      model = await createMertsalinRulesModel();
    } catch {
      return createMertsalinModel();
    }
    const error = text('_mw_use_rules', found.text, found.name);
    if (error) rulesRefused = error;
    return model;
  }

  // Once the window is built, the status line says why the rules found are not
  // in force.
  function tellRules() {
    if (rulesRefused !== null) stand(text('_mw_rules_refused', rulesRefused));
  }

  // The control: a file opened from disk is kept and taken by the start of the
  // page loaded again; once the player's rules are kept, it offers the way back
  // to the built-in ones instead.
  function wireRules() {
    const button = $('bRules');
    const input = $('rulesFile');
    button.textContent = rulesKept ? T.kRulesBuiltIn : T.kRulesOpenFile;
    button.addEventListener('click', () => {
      if (!rulesKept) {
        input.value = '';
        input.click();
        return;
      }
      try {
        localStorage.removeItem(RULES_KEY);
      } catch {
        return;  // storage blocked: nothing was kept either
      }
      location.reload();
    });
    input.addEventListener('change', async () => {
      const file = input.files[0];
      if (!file) return;
      if (file.size > T.rulesMaxBytes) {
        stand(text('_mw_rules_refused', T.kRulesTooLarge));
        return;
      }
      const stored = JSON.stringify({ version: RULES_VERSION, name: file.name, text: await file.text() });
      try {
        localStorage.setItem(RULES_KEY, stored);
      } catch {
        return;  // not kept, as the seller is not where storage is blocked
      }
      location.reload();
    });
  }
