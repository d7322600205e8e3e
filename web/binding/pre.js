// The module is inlined as a data: address. The loader would first try to
// fetch that address, which the page's Content-Security-Policy refuses (nothing
// is fetched); decode it in place instead.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(
    function (result) { receiveInstance(result.instance, result.module); },
    function (reason) { readyPromiseReject(reason); });
  return {};
};
