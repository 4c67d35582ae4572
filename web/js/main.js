// Start-up: the C++ rules (WebAssembly), the form, the context menu and its keys, and the
// service worker that lets a page served once open again offline.
import { loadCore } from './core.js';
import { TuningForm } from './form.js';
import { serialUnavailable } from './serial.js';

function openMenu(form, x, y) {
  const menu = document.getElementById('menu');
  menu.hidden = false;
  const width = menu.offsetWidth;
  const height = menu.offsetHeight;
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
  const first = menu.querySelector('button:not(:disabled)');
  (first ?? menu).focus();
  form.menuReturn = document.activeElement === first ? form.menuFocus : null;
}

function closeMenu(form) {
  const menu = document.getElementById('menu');
  if (!menu.hidden) {
    menu.hidden = true;
    if (form.menuFocus) {
      form.menuFocus.focus();
    }
  }
}

function connectMenu(form) {
  const menu = document.getElementById('menu');
  const actions = {
    aLoadSettings: () => document.getElementById('settingsFile').click(),
    aSaveSettings: () => form.saveSettingsFile(),
    aHistory: () => form.showHistory(),
    aUndoSave: () => form.undoLastSave(),
    aExportHistory: () => form.exportHistory(),
    aImportHistory: () => document.getElementById('historyFile').click(),
  };
  for (const [id, action] of Object.entries(actions)) {
    document.getElementById(id).addEventListener('click', () => {
      closeMenu(form);
      action();
    });
  }
  const formArea = document.getElementById('form');
  formArea.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    form.menuFocus = document.activeElement;
    const from = event.clientX || event.clientY ? event
      : document.activeElement.getBoundingClientRect();
    openMenu(form, from.clientX ?? from.left, from.clientY ?? from.bottom);
  });
  menu.addEventListener('keydown', (event) => {
    const items = [...menu.querySelectorAll('button:not(:disabled)')];
    const at = items.indexOf(document.activeElement);
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      closeMenu(form);
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length]?.focus();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !menu.contains(event.target)) {
      closeMenu(form);
    }
  });
  // The window's keys: Shift+F10 opens the menu (the Menu key does by itself); Ctrl+O,
  // Ctrl+Shift+S and Ctrl+H are its items.
  document.addEventListener('keydown', (event) => {
    if (document.querySelector('dialog[open]')) {
      return;
    }
    const key = event.key.toLowerCase();
    const run = (id) => {
      event.preventDefault();
      const item = document.getElementById(id);
      if (!item.disabled) {
        item.click();
      }
    };
    if (event.shiftKey && event.key === 'F10') {
      event.preventDefault();
      form.menuFocus = document.activeElement;
      const box = document.activeElement.getBoundingClientRect();
      openMenu(form, box.left, box.bottom);
    } else if (event.ctrlKey && !event.altKey && key === 'o' && !event.shiftKey) {
      run('aLoadSettings');
    } else if (event.ctrlKey && !event.altKey && key === 's' && event.shiftKey) {
      run('aSaveSettings');
    } else if (event.ctrlKey && !event.altKey && key === 'h' && !event.shiftKey) {
      run('aHistory');
    }
  });
  const settingsFile = document.getElementById('settingsFile');
  settingsFile.addEventListener('change', () => {
    if (settingsFile.files.length > 0) {
      form.loadSettingsFile(settingsFile.files[0]);
    }
    settingsFile.value = '';
  });
  const historyFile = document.getElementById('historyFile');
  historyFile.addEventListener('change', () => {
    if (historyFile.files.length > 0) {
      form.importHistory(historyFile.files[0]);
    }
    historyFile.value = '';
  });
}

async function start() {
  const unavailable = serialUnavailable();
  const core = await loadCore();
  if (unavailable) {
    const line = document.getElementById('unsupported');
    line.textContent = unavailable;
    line.hidden = false;
  }
  const form = new TuningForm(core, { serial: !unavailable });
  connectMenu(form);
  window.qtrvForm = form; // for the page's own tests and the benchmark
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
