// The WebAssembly module: the C++ rules of the desktop programs (web/bindings.cpp), loaded once.
// The hosted page starts compiling qtrv_core.wasm at the top of its head (qtrvCompiling, in
// index.html), while the browser still reads the rest of the page; here it is only instantiated.
// Without that (the one file, node) or when it failed, the module loads it itself.
import createQtrvCore from '../qtrv_core.mjs';

export async function loadCore() {
  const compiled = await (globalThis.qtrvCompiling ?? Promise.resolve(null)).catch(() => null);
  if (!compiled) {
    return createQtrvCore();
  }
  return createQtrvCore({
    // At once, in this task: no frame is drawn between; where a browser refuses that on its main
    // thread, the usual promise.
    instantiateWasm(imports, receive) {
      let instance;
      try {
        instance = new WebAssembly.Instance(compiled, imports);
      } catch {
        WebAssembly.instantiate(compiled, imports).then((made) => receive(made, compiled));
        return {};
      }
      receive(instance, compiled);
      return {};
    },
  });
}
