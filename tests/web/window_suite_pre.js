// The window suite's page: GoogleTest's output kept for window_suite_test.py, which reads
// it back when the suite has run.
window.suiteOutput = [];
Module.print = (line) => window.suiteOutput.push(line);
Module.printErr = (line) => window.suiteOutput.push(line);
// GoogleTest's arguments, such as --gtest_filter=..., from the page's address: ?arg=...&arg=...
Module.arguments = new URLSearchParams(location.search).getAll('arg');
// The suite's .wasm, which the page's loader has fetched beside its script.
Module.instantiateWasm = (imports, receiveInstance) => {
  WebAssembly.instantiateStreaming(Module.wasmResponse, imports)
    .then((result) => receiveInstance(result.instance, result.module))
    .catch((error) => console.error(error));
  return {};
};
