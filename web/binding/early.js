// Before anything else of the module: its WebAssembly starts downloading and
// compiling the moment this script runs, while the rest of the page's scripts
// arrive and run and the page looks for rules, rather than once the page asks
// for the model. The page loads it on its own first (early.js, async), and
// mertsalin.js carries it too, for where that one has not run yet: whichever
// runs first starts the download, once. Served from a host it is
// mertsalin.wasm, compiled while it downloads; from disk (file://), which
// nothing can fetch, the same bytes come inside a classic script,
// mertsalin-wasm.js, which a served page never loads.
globalThis.mertsalinCompiled = globalThis.mertsalinCompiled || (function () {
  'use strict';
  function fromScript() {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = 'mertsalin-wasm.js';
      script.onload = function () {
        var text = atob(globalThis.mertsalinWasm);
        delete globalThis.mertsalinWasm;
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
        resolve(WebAssembly.compile(bytes));
      };
      script.onerror = reject;
      document.head.append(script);
    });
  }
  function fromHost() {
    return fetch('mertsalin.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('mertsalin.wasm: ' + response.status);
      // A host that serves the file under another type than application/wasm
      // only loses compiling while downloading.
      if (/^application\/wasm\b/.test(response.headers.get('Content-Type') || '')) {
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
  }
  var compiled = /^https?:$/.test(location.protocol) ? fromHost() : fromScript();
  // Not handled yet: the page takes the failure when it asks for the model.
  compiled.catch(function () {});
  return compiled;
})();

// The host's rules beside the page (web/page/js/11-rules.js), which a start
// from a host asks for before it asks for the model: asked for here too, at
// the same moment as the module, unless the player's own rules are kept
// (under the key that script keeps them by), which win and make the host's
// unneeded. The page takes the answer once; a failure is its to handle.
if (/^https?:$/.test(location.protocol) && globalThis.mertsalinRulesAnswer === undefined) {
  globalThis.mertsalinRulesAnswer = (function () {
    try {
      if (localStorage.getItem('mertsalin.rules') !== null) return null;
    } catch (e) {
      // Storage blocked: nothing can be kept there either.
    }
    var answer = fetch('rules.toml', { cache: 'no-cache' });
    answer.catch(function () {});
    return answer;
  })();
}
