// The tune history's part: every report taken in and every save recorded, the dialog that shows
// them, undo of the last save, and export and import as JSON Lines.
import { TuneHistory } from '../history.js';
import { closeOnBack } from '../widgets/back_closes.js';
import { byId, download } from '../widgets/dom.js';
import { say, sayCount } from '../words.js';

// An error's words as the status line ends them.
function errorWords(error) {
  return String((error && error.message) || error).replace(/\.$/, '');
}

export class TuneRecorder {
  constructor(core, status, undoItem) {
    this.core = core;
    this.status = status;
    this.undoItem = undoItem;
    this.history = new TuneHistory(core);
    this.held = null; // what the controller holds, as we know
    this.beforeLastSave = null;
  }

  // The link went down: what the controller holds is known no more.
  linkDown() {
    this.held = null;
    this.beforeLastSave = null;
    this.undoItem.disabled = true;
  }

  // A report taken in; the history's word, if it has one, goes after the status line's.
  recordTakenIn(device, settings) {
    const held = { ...settings };
    this.history.recordRead(device, 0, held).then((said) => this.status.add(said));
    this.held = held;
  }

  // Resolves once everything recorded so far is committed: what a save replaces is on the disk
  // before its bytes leave.
  settled() {
    return this.history.settled();
  }

  // What to check before riding in a save of `sent`, compared with what the controller held.
  ridingCheck(sent) {
    return this.held ? this.core.ridingCheckSentence(this.held, sent) : '';
  }

  // A save that went out. Resolves, once its entry is committed, to what the history has to say
  // ('' when kept).
  recordSaved(device, sent) {
    const before = this.held ?? sent;
    const said = this.history.recordSave(device, 0, sent, before);
    this.beforeLastSave = before;
    this.held = sent;
    this.undoItem.disabled = false;
    return said;
  }

  // The settings from before the last save on this link, or null.
  undoSettings() {
    return this.beforeLastSave;
  }

  // The dialog. `form` tells what the window shows: `device` ('' for none),
  // `differences(settings)` from it in words, and `canLoad()`. Resolves to the chosen
  // entry's settings, or null.
  async choose(form) {
    let contents;
    try {
      contents = await this.history.contents();
    } catch (error) {
      this.status.say(say('kHistoryUnreadable', errorWords(error)));
      return null;
    }
    const list = byId('historyList');
    const all = byId('historyAll');
    const load = byId('historyLoad');
    all.checked = form.device === '';
    byId('historyNote').textContent = contents.skipped > 0
      ? sayCount('kLinesSkipped', contents.skipped) : '';
    const canLoad = () => list.selectedIndex >= 0 && form.canLoad();
    const fill = () => {
      list.replaceChildren(...this.options(contents.entries, all.checked ? null : form.device,
        form.differences));
      list.selectedIndex = list.options.length > 0 ? 0 : -1;
      load.disabled = !canLoad();
    };
    all.onchange = fill;
    list.onchange = () => { load.disabled = !canLoad(); };
    fill();
    const chosen = await this.shown(list, load);
    return chosen === null ? null : contents.entries[chosen].settings;
  }

  // The list's lines, newest first: those of `device`, or of every device (null) with its name.
  options(entries, device, differences) {
    const options = [];
    for (let i = entries.length - 1; i >= 0; --i) {
      const entry = entries[i];
      if (device !== null && entry.device !== device) {
        continue;
      }
      const differs = differences(entry.settings);
      const option = document.createElement('option');
      option.value = String(i);
      // What happened: "saved", with what the save changed that was to be checked before riding.
      const check = entry.kind === 'saved' && entry.before
        ? this.core.ridingCheckSentence(entry.before, entry.settings) : '';
      const kind = this.core.sayKind(entry.kind);
      const what = check === '' ? kind : say('kKindAndCheck', kind, check);
      option.textContent = [entry.time.replace('T', ' ').replace('Z', ''), what,
        ...(device === null ? [entry.device] : []), differs || say('kSameAsWindow')].join('  ');
      option.title = differs;
      options.push(option);
    }
    return options;
  }

  // Shows the dialog until Load or Close; resolves to the chosen entry's index, or null.
  shown(list, load) {
    const dialog = byId('historyDialog');
    return new Promise((resolve) => {
      let closed = null;
      const finish = (value) => {
        load.onclick = null;
        byId('historyClose').onclick = null;
        list.ondblclick = null;
        dialog.onclose = null;
        dialog.close();
        closed();
        resolve(value);
      };
      closed = closeOnBack(() => finish(null));
      load.onclick = () => finish(list.selectedIndex >= 0 ? Number(list.value) : null);
      list.ondblclick = () => load.click();
      byId('historyClose').onclick = () => finish(null);
      dialog.onclose = () => finish(null); // Escape
      dialog.showModal();
      list.focus();
    });
  }

  async exportHistory() {
    try {
      const name = 'history.jsonl';
      download(name, await this.history.exportText(), 'application/jsonl');
      this.status.say(say('kHistoryWritten', name));
    } catch (error) {
      this.status.say(say('kHistoryUnreadable', errorWords(error)));
    }
  }

  async importHistory(file) {
    try {
      const { added, skipped } = await this.history.importText(await file.text());
      this.status.say(skipped > 0 ? sayCount('kHistoryTakenSkipped', added, file.name, skipped)
        : sayCount('kHistoryTaken', added, file.name));
    } catch (error) {
      this.status.say(say('kHistoryNotKept', errorWords(error)));
    }
  }
}
