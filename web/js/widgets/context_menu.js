// The context menu: opened by the right button, Shift+F10 or the Menu key over `area`, its
// items reached with the arrow keys, closed by Escape, Tab or a click elsewhere, the focus then
// back where it was. `actions` maps each item's id to what it does; an item's shortcut is the
// one it shows (data-keys="Ctrl+Shift+S").
export class ContextMenu {
  constructor(menu, area, actions) {
    this.menu = menu;
    this.returnTo = null; // where the focus was when the menu opened
    for (const [id, action] of Object.entries(actions)) {
      document.getElementById(id).addEventListener('click', () => {
        this.close();
        action();
      });
    }
    area.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      const from = event.clientX || event.clientY ? { x: event.clientX, y: event.clientY }
        : this.underFocus();
      this.open(from.x, from.y);
    });
    menu.addEventListener('keydown', (event) => this.moveOrClose(event));
    document.addEventListener('pointerdown', (event) => {
      if (!menu.hidden && !menu.contains(event.target)) {
        this.close();
      }
    });
    const keys = Object.fromEntries([...menu.querySelectorAll('[data-keys]')]
      .map((item) => [item.dataset.keys, item.id]));
    document.addEventListener('keydown', (event) => this.shortcut(event, keys));
  }

  underFocus() {
    const box = document.activeElement.getBoundingClientRect();
    return { x: box.left, y: box.bottom };
  }

  // At (x, y), or with its right edge at x.
  open(x, y, { rightEdge = false } = {}) {
    const { menu } = this;
    this.returnTo = document.activeElement;
    menu.hidden = false;
    const left = rightEdge ? x - menu.offsetWidth : x;
    menu.style.left = `${Math.max(0, Math.min(left, window.innerWidth - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight))}px`;
    (menu.querySelector('button:not(:disabled)') ?? menu).focus();
  }

  // Opened from a button (the phone's Menu): under it, its right edges in line.
  openUnder(button) {
    const box = button.getBoundingClientRect();
    this.open(box.right, box.bottom, { rightEdge: true });
    this.returnTo = button;
  }

  close() {
    if (!this.menu.hidden) {
      this.menu.hidden = true;
      this.returnTo?.focus();
    }
  }

  moveOrClose(event) {
    const items = [...this.menu.querySelectorAll('button:not(:disabled)')];
    const at = items.indexOf(document.activeElement);
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      this.close();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length]?.focus();
    }
  }

  // Shift+F10 opens the menu (the Menu key does by itself); the items' own keys run them. Not
  // while a dialog is open.
  shortcut(event, keys) {
    if (document.querySelector('dialog[open]')) {
      return;
    }
    if (event.shiftKey && event.key === 'F10') {
      event.preventDefault();
      const from = this.underFocus();
      this.open(from.x, from.y);
      return;
    }
    if (!event.ctrlKey || event.altKey) {
      return;
    }
    const id = keys[`Ctrl+${event.shiftKey ? 'Shift+' : ''}${event.key.toUpperCase()}`];
    if (id) {
      event.preventDefault();
      const item = document.getElementById(id);
      if (!item.disabled) {
        item.click();
      }
    }
  }
}
