// The module's WebAssembly was compiled as soon as mertsalin.js ran (early.js):
// instantiate that.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  globalThis.mertsalinCompiled.then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      receiveInstance(instance, module);
    });
  }).catch(function (reason) { readyPromiseReject(reason); });
  return {};
};
