// The WebAssembly module: the C++ rules of the desktop programs (web/bindings.cpp), loaded once.
import createQtrvCore from '../qtrv_core.mjs';

export function loadCore() {
  return createQtrvCore();
}
