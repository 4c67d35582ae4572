// The port box's part: the browser's chooser in place of the window's numbered list, the
// adapter granted before chosen at start, and the line under the port row that names the chosen
// adapter.
import { choosePort, grantedPorts } from '../ports.js';
import { describeAdapter } from '../serial.js';
import { say } from '../words.js';

export class PortChooser {
  // `button`: the port button (pCPort); `line`: where the chosen adapter is named in full.
  constructor(button, line) {
    this.button = button;
    this.line = line;
    this.port = null;
    this.sayAgain();
  }

  // The button and the line in the language in use.
  sayAgain() {
    if (this.port) {
      this.choose(this.port);
    } else {
      this.button.textContent = say('kPortChoose');
    }
  }

  // The adapter this page was granted before, if any, is chosen.
  async chooseGranted() {
    const granted = await grantedPorts();
    if (granted.length > 0) {
      this.choose(granted[0]);
    }
  }

  choose(port) {
    this.port = port;
    const adapter = describeAdapter(port);
    this.button.textContent = adapter.short;
    this.line.textContent = adapter.long;
    this.button.title = adapter.long;
  }

  // The browser's chooser; true when the user chose an adapter.
  async pick() {
    const port = await choosePort();
    if (port) {
      this.choose(port);
    }
    return port !== null;
  }

  // The chosen adapter's names ({short, long, device}), or null.
  adapter() {
    return this.port ? describeAdapter(this.port) : null;
  }

  setEnabled(enabled) {
    this.button.disabled = !enabled;
  }
}
