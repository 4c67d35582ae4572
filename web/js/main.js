// Start-up: the C++ rules (WebAssembly), the language the page speaks, the window, and the
// service worker that lets a page served once open again offline.
import { loadCore } from './core.js';
import {
  catalogueFor, catalogueLanguages, languageInUse, rememberLanguage, speak,
} from './language.js';
import { serialUnavailable } from './serial.js';
import { byId } from './widgets/dom.js';
import { followKeyboard } from './widgets/keyboard_inset.js';
import { LanguageChooser } from './widgets/language_chooser.js';
import { QTRV } from './window/qtrv.js';
import { say, sayDocumentTexts, useWords } from './words.js';

async function start() {
  // The language and its catalogue while the WebAssembly is still on its way.
  const languages = catalogueLanguages();
  const wanted = languageInUse(languages);
  const catalogue = catalogueFor(wanted);
  const core = await loadCore();
  useWords(core);
  const speaking = await speak(core, wanted, catalogue);
  sayDocumentTexts();
  const unavailable = serialUnavailable(); // the name of the text that says why
  const sayUnavailable = () => {
    const line = byId('unsupported');
    line.textContent = unavailable ? say(unavailable) : '';
    line.hidden = !unavailable;
  };
  sayUnavailable();
  const form = new QTRV(core, { serial: !unavailable });
  window.qtrvForm = form; // for the page's own tests
  // A language chosen in the page: every text said again at once, nothing typed is lost.
  const chooser = new LanguageChooser(byId('language'), languages, async (chosen) => {
    rememberLanguage(chosen);
    const now = await speak(core, chosen);
    chooser.show(now);
    sayDocumentTexts();
    sayUnavailable();
    form.sayAgain();
  });
  chooser.show(speaking);
  followKeyboard();
  byId('form').removeAttribute('aria-busy');
  byId('bExit').focus(); // the first control of the order enabled at start
  document.documentElement.dataset.ready = 'yes';
  performance.mark('qtrv-ready');
  // Served over https or from localhost (not from a file): kept for opening offline.
  if ('serviceWorker' in navigator && window.isSecureContext && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

// The form is shown even when the start fails (it waits hidden for its texts, style.css).
start().catch((error) => {
  byId('form').removeAttribute('aria-busy');
  throw error;
});
