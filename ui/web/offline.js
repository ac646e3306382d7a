// The page's side of its service worker (sw.js), and the start of the program's .wasm, run before
// the calculator's own code (--pre-js). The page's loader (index.html) has fetched calc.wasm beside
// calc.js. On a first visit the page hands the worker what it already has: the page as served and
// calc.js (index.html), and calc.wasm, in a cache of their own, which the worker's install takes,
// each checked against its list, rather than download them again (WebKitGTK's MiniBrowser under
// WebDriver keeps no HTTP cache to find them in). The worker is registered once they are there,
// and deletes that cache when it takes over.
(function () {
  'use strict';

  const worker = 'serviceWorker' in navigator && window.caches;
  const firstVisit = worker && navigator.serviceWorker.getRegistration().then((registration) => !registration);
  const handedOver = [];
  function handOver(address, response) {
    if (!firstVisit) return;
    handedOver.push(
      firstVisit.then((first) => first && caches.open('calc-first-visit').then((cache) => cache.put(address, response))),
    );
  }
  // The page is kept under the worker's own address for it, that of its folder.
  if (Module.servedPage) {
    const page = new Response(Module.servedPage, { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
    handOver(new URL('./', location.href).href, page);
  }
  if (Module.programResponse) handOver(Module.programResponse.url, Module.programResponse);

  Module.instantiateWasm = (imports, receiveInstance) => {
    const wasm = Module.wasmResponse.then((response) => {
      handOver(response.url, response.clone());
      return response;
    });
    WebAssembly.instantiateStreaming(wasm, imports)
      .then((result) => receiveInstance(result.instance, result.module))
      .catch((error) => console.error(error));
    if (worker) {
      wasm
        .then(() => Promise.all(handedOver))
        .catch(() => {})
        .then(() => navigator.serviceWorker.register('sw.js'))
        .catch(() => {});
    }
    return {};
  };
})();
