// Settings files: read into the window (the C++ reader's rules: keys, ranges, duplicate keys,
// partial files) and written from it as a download.
import { download } from '../widgets/dom.js';
import { say } from '../words.js';

export class SettingsFiles {
  constructor(core, status) {
    this.core = core;
    this.status = status;
  }

  // The file's settings and which of the nine it gives ({settings, given}), or null when it
  // cannot be loaded, which the status line says.
  async read(file) {
    // A settings file is small: what is over the limit is not read whole, and the C++ reader
    // refuses it.
    const bytes = new Uint8Array(await file.slice(0, this.core.kMaxSettingsFileBytes + 1)
      .arrayBuffer());
    return this.readText(file.name, new TextDecoder('utf-8', { fatal: false, ignoreBOM: true })
      .decode(bytes));
  }

  readText(name, text) {
    const read = this.core.parseSettings(text);
    if (read.error !== undefined) {
      this.status.say(say('kFileNotLoaded', name, read.error));
      return null;
    }
    return read;
  }

  // Writes the settings Save would send for the box texts `texts` as the file `name`; true when
  // it was written, which the status line says.
  write(name, texts, parameters) {
    const save = this.core.makeSave(this.core.saveFields(texts, parameters));
    const settings = save !== null ? save.settings : null;
    if (settings === null) {
      this.status.say(say('kFileNotASave'));
      return false;
    }
    download(name, this.core.settingsFileText(settings), 'application/json');
    this.status.say(say('kFileWritten', name));
    return true;
  }
}
