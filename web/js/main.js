// Start-up: the C++ rules (WebAssembly), the window, and the service worker that lets a page
// served once open again offline.
import { loadCore } from './core.js';
import { serialUnavailable } from './serial.js';
import { followKeyboard } from './widgets/keyboard_inset.js';
import { QTRV } from './window/qtrv.js';

async function start() {
  const unavailable = serialUnavailable();
  const core = await loadCore();
  if (unavailable) {
    const line = document.getElementById('unsupported');
    line.textContent = unavailable;
    line.hidden = false;
  }
  window.qtrvForm = new QTRV(core, { serial: !unavailable }); // for the page's own tests
  followKeyboard();
  document.getElementById('form').removeAttribute('aria-busy');
  document.getElementById('bExit').focus(); // the first control of the order enabled at start
  document.documentElement.dataset.ready = 'yes';
  performance.mark('qtrv-ready');
  // Served over https or from localhost (not from a file): kept for opening offline.
  if ('serviceWorker' in navigator && window.isSecureContext && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start();
