// The window as a page: the same controls, texts and reactions as the desktop window QTRV
// (window/). What a rule decides (reading a report, the save command, the limits of the
// boxes, box texts, settings files, history lines) is asked of the C++ code (core); this file
// holds what the window shows and when.
import { Conversation } from './conversation.js';
import { SerialLine, choosePort, describeAdapter, grantedPorts } from './serial.js';
import { TuneHistory } from './history.js';

// The three switches by their settings' keys and their place among the nine.
const kSwitchKeys = ['tps_reverse', 'ebrake_cut_off', 'calibrate_g'];
const kTps = 6;
const kEbrake = 7;
// The six boxes in the order Save reads them and the save command carries them, with the status
// line's words for an edit of each.
const kBoxes = [
  ['tAccel', 'lAccel', 'Accel Changed, save required.'],
  ['tDecel', 'lDecel', 'Decel Changed, save required.'],
  ['tTurn', 'lTurn', 'Turning Changed, save required.'],
  ['tMax', 'lMax', 'Maximum Changed, save required.'],
  ['tMin', 'lMin', 'Minimum Changed, save required.'],
  ['tLFB', 'Label2', 'LFB Threshold Changed, save required.'],
];
const kIndicatorWords = { red: 'disconnected', yellow: 'waiting for QTRV', green: 'connected' };

function byId(id) {
  return document.getElementById(id);
}

// A download of `text` as the file `name`.
function download(name, text, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export class TuningForm {
  // `serial`: whether the browser can reach serial ports; without, Connect stays disabled.
  constructor(core, { serial = true } = {}) {
    this.core = core;
    this.serial = serial;
    this.keys = core.settingsKeys();
    this.boxes = kBoxes.map(([box, caption, changed]) => ({
      box: byId(box), caption: byId(caption), changed,
    }));
    // The captions the window shows, from the nine settings' table.
    this.boxes.forEach((p, i) => { p.caption.textContent = core.settingCaption(i); });
    for (const id of ['bOpen', 'pCPort', 'bCalG', 'bTPS', 'bEbrk', 'bDef', 'bSave', 'bExit',
      'Shape1', 'tStatus', 'adapter', 'menu', 'question', 'historyDialog']) {
      this[id] = byId(id);
    }
    this.parameters = Object.fromEntries(this.keys.map((k, i) => [k, i < 6 ? 0 : false]));
    this.controllerFields = null; // as last reported or taken by the controller
    this.saveWritten = false;
    this.port = null; // the chosen adapter
    this.line = null; // the open line
    this.held = null; // what the controller holds, as we know
    this.beforeLastSave = null;
    this.history = new TuneHistory(core);
    this.conversation = new Conversation(core, { write: (text) => this.write(text) }, {
      report: (line, settings) => this.handleInput(settings),
      unreadable: () => this.setStatus("Could not read QTRV's answer; nothing was changed."),
    });
    this.connectControls();
    this.formLoad();
  }

  // The form as start-up leaves it (Form_Load); the adapter granted before, if any, is chosen.
  async formLoad() {
    this.setStatus('');
    this.setIndicator('red');
    this.parameters.calibrate_g = false;
    if (!this.serial) {
      return;
    }
    const granted = await grantedPorts();
    if (granted.length > 0) {
      this.choose(granted[0]);
    }
    this.bOpen.disabled = false;
    this.pCPort.disabled = false;
  }

  connectControls() {
    this.bOpen.addEventListener('click', () => this.bOpenClick());
    this.pCPort.addEventListener('click', () => this.pickAdapter());
    this.bExit.addEventListener('click', () => this.bExitClick());
    this.boxes.forEach((p, i) => p.box.addEventListener('input', () => this.boxChanged(i)));
    this.bTPS.addEventListener('click', () => this.bTPSClick());
    this.bEbrk.addEventListener('click', () => this.bEbrkClick());
    this.bCalG.addEventListener('click', () => this.bCalGClick());
    this.bDef.addEventListener('click', () => this.bDefClick());
    this.bSave.addEventListener('click', () => this.bSaveClick());
    window.addEventListener('beforeunload', (event) => {
      if (this.wouldAsk()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
  }

  // --- what shows -------------------------------------------------------------------------

  setStatus(message) {
    this.tStatus.textContent = message;
    this.tStatus.title = message;
  }

  setIndicator(colour) {
    this.Shape1.className = `indicator ${colour}`;
    this.Shape1.setAttribute('aria-label', `Link state: ${kIndicatorWords[colour]}`);
    this.indicator = colour;
  }

  setEditingEnabled(enabled) {
    for (const control of [this.bSave, this.bTPS, this.bEbrk, this.bCalG, this.bDef,
      ...this.boxes.map((p) => p.box)]) {
      control.disabled = !enabled;
    }
    this.bExit.disabled = false;
    byId('aLoadSettings').disabled = !enabled;
    byId('aSaveSettings').disabled = !enabled;
  }

  // A box's text set from code runs its change reaction, as setText does in the window when the
  // text changes.
  setBox(i, text) {
    const { box } = this.boxes[i];
    if (box.value !== text) {
      box.value = text;
      this.boxChanged(i);
    }
  }

  boxTexts() {
    return this.boxes.map((p) => p.box.value);
  }

  showSwitchCaptions() {
    this.bTPS.textContent = this.core.switchCaption(kTps, this.parameters.tps_reverse);
    this.bEbrk.textContent = this.core.switchCaption(kEbrake, this.parameters.ebrake_cut_off);
  }

  // --- the adapter and the link -------------------------------------------------------------

  choose(port) {
    this.port = port;
    const adapter = describeAdapter(port);
    this.pCPort.textContent = adapter.short;
    this.adapter.textContent = adapter.long;
    this.pCPort.title = adapter.long;
  }

  // The port box's part: the browser's chooser. Not while a link is open.
  async pickAdapter() {
    if (this.line) {
      return;
    }
    const port = await choosePort();
    if (port) {
      this.choose(port);
    }
  }

  async bOpenClick() {
    if (this.line) {
      // The link may be lost while the user answers; then there is nothing left to close.
      if ((await this.settleUnsentChanges('disconnecting')) && this.line) {
        await this.disconnectLink();
      }
    } else {
      await this.connectLink();
    }
  }

  async connectLink() {
    if (!this.port) {
      const port = await choosePort();
      if (!port) {
        this.setStatus('No adapter was chosen: press Connect or Com Port and pick one.');
        return;
      }
      this.choose(port);
    }
    const adapter = describeAdapter(this.port);
    const line = new SerialLine(this.port, {
      onBytes: (bytes) => this.conversation.received(bytes),
      onLost: () => this.linkLost(),
    });
    this.bOpen.disabled = true;
    const opened = await line.open();
    this.bOpen.disabled = false;
    if (!opened.ok) {
      // Nothing else changes: the link stays down and the user can pick another adapter.
      this.setStatus(`Cannot open port ${adapter.long}: ${opened.reason}.`);
      return;
    }
    this.line = line;
    this.device = adapter.device;
    this.conversation.start();
    this.setIndicator('yellow');
    this.bOpen.textContent = 'Disconnect';
    this.pCPort.disabled = true;
    this.setEditingEnabled(false);
    this.setStatus('Waiting for QTRV to respond... check your com port!');
    // A request the port does not take shows as a lost link.
    if (!(await this.conversation.requestReport())) {
      line.lost();
    }
  }

  write(text) {
    return this.line ? this.line.write(text) : Promise.resolve(false);
  }

  async disconnectLink() {
    const { line } = this;
    this.line = null;
    this.conversation.close();
    this.showLinkDown();
    this.setStatus('Disconnected.');
    await line.close();
  }

  linkLost() {
    if (!this.line) {
      return;
    }
    this.line = null;
    this.conversation.close();
    this.showLinkDown();
    this.setStatus('Link to QTRV lost. Check the cable and power, then Connect.');
  }

  showLinkDown() {
    this.conversation.clear();
    this.held = null;
    this.beforeLastSave = null;
    byId('aUndoSave').disabled = true;
    this.setIndicator('red');
    this.bOpen.textContent = 'Connect';
    this.pCPort.disabled = false;
    this.setEditingEnabled(false);
  }

  handleInput(settings) {
    this.parameters = settings;
    this.noteControllerValues();
    // Each text set here runs that box's change reaction at once, before the next box.
    this.core.boxTexts(settings).forEach((text, i) => this.setBox(i, text));
    this.showSwitchCaptions();
    this.setIndicator('green');
    this.setEditingEnabled(true);
    this.setStatus('Parmeters Received from Controller.');
    this.recordTakenIn();
  }

  async bExitClick() {
    if (!(await this.settleUnsentChanges('closing'))) {
      return;
    }
    if (this.line) {
      await this.disconnectLink();
    }
    window.close(); // only a window the page opened itself closes; a tab stays, disconnected
  }

  // --- editing -------------------------------------------------------------------------------

  boxChanged(i) {
    this.setStatus(this.boxes[i].changed);
    const fields = this.fieldsSaveWouldSend();
    this.mark(this.boxes[i].box, this.controllerFields !== null &&
      fields[i] !== this.controllerFields[i]);
  }

  // The switch is read from its caption: anything but the clear caption counts as set.
  flip(button, index, message) {
    const wasClear = button.textContent === this.core.switchCaption(index, false);
    button.textContent = this.core.switchCaption(index, wasClear);
    this.parameters[kSwitchKeys[index - 6]] = wasClear;
    this.setStatus(message);
    this.showUnsentMarks();
  }

  bTPSClick() {
    this.flip(this.bTPS, kTps, 'TPS Changed, save required.');
  }

  bEbrkClick() {
    this.flip(this.bEbrk, kEbrake, 'Ebrake Changed, save required.');
  }

  bCalGClick() {
    this.bCalG.disabled = true;
    this.parameters.calibrate_g = true;
    this.setStatus('G-Sensor changed, save required.');
    this.showUnsentMarks();
    this.bSave.focus(); // the focused button went away; the keyboard stays on the form
  }

  bDefClick() {
    this.core.defaultBoxTexts().forEach((text, i) => this.setBox(i, text));
    this.parameters.tps_reverse = false;
    this.parameters.ebrake_cut_off = false;
    this.showSwitchCaptions();
    this.parameters.calibrate_g = false; // bCalG keeps its enabled state
    this.setStatus('Default loaded, save required.');
    this.showUnsentMarks();
  }

  // The six box texts as Save reads them, limits written back; on a box that holds no number,
  // `refusal` (with %1 for the box's caption) goes to the status line and the result is null.
  limitedBoxTexts(refusal) {
    const texts = [];
    for (let i = 0; i < this.boxes.length; ++i) {
      const p = this.boxes[i];
      const limited = this.core.limitBoxText(p.box.value, i);
      if (!limited.usable) {
        // Boxes before this one keep the limits already written into them.
        this.setStatus(refusal.replace('%1', p.caption.textContent));
        p.box.focus();
        return null;
      }
      if (limited.text !== null) {
        this.setBox(i, limited.text);
      }
      texts.push(p.box.value);
    }
    return texts;
  }

  async bSaveClick() {
    const texts = this.limitedBoxTexts('Save not sent: %1 is not a number.');
    if (!texts) {
      return false;
    }
    const save = this.core.makeSave(this.core.saveFields(texts, this.parameters));
    // What the save replaces is committed to the disk before its bytes leave.
    await this.history.settled();
    if (save === null || !(await this.conversation.sendSave(save.command))) {
      this.setStatus('Save did not go out: the port did not take it.');
      return false;
    }
    // A change to check before riding, compared with what the controller held, is said with it.
    const check = this.held ? this.core.ridingCheckSentence(this.held, save.settings) : '';
    this.noteSaved();
    // Said once its own entry is committed.
    const said = await this.recordSaved(save.settings);
    this.setStatus(['Save was successful!', check, said].filter((words) => words).join(' '));
    return true;
  }

  // --- unsent marks and the question ------------------------------------------------------

  fieldsSaveWouldSend() {
    return this.core.saveFields(this.boxTexts(), this.parameters);
  }

  // The fields Save would send for the texts the boxes would show for `settings`.
  fieldsFor(settings) {
    return this.core.fieldsOf(settings);
  }

  hasUnsentChanges() {
    if (this.controllerFields === null) {
      return false;
    }
    const now = this.fieldsSaveWouldSend();
    return now.some((field, i) => field !== this.controllerFields[i]);
  }

  wouldAsk() {
    return this.line !== null && !this.bSave.disabled && this.hasUnsentChanges();
  }

  // Italics mark an unsent setting; screen readers hear "changed, not saved".
  mark(control, unsent) {
    control.classList.toggle('unsent', unsent);
    if (unsent) {
      control.setAttribute('aria-describedby', 'unsentWords');
    } else {
      control.removeAttribute('aria-describedby');
    }
  }

  // A switch button whose change is unsent is named with it ("TPS Reverse, changed from Normal,
  // not saved"); one whose change is to be checked before riding shows a warning sign before its
  // caption (class "check") and says so on hover.
  markSwitch(button, index, heldField, nowField) {
    const on = (field) => field === this.core.saveSwitchField(true);
    const unsent = heldField !== undefined && nowField !== heldField;
    const check = unsent && this.core.needsRidingCheck(index, on(heldField), on(nowField));
    const was = unsent ? this.core.switchWord(index, on(heldField)) : '';
    button.classList.toggle('check', check);
    if (unsent) {
      button.setAttribute('aria-label', `${this.core.settingCaption(index)} ${
        this.core.switchWord(index, on(nowField))}, changed from ${was}, not saved`);
    } else {
      button.removeAttribute('aria-label');
    }
    button.title = check ? `Changed from ${was}, not saved: check it before riding.` : '';
  }

  markedControls() {
    return [...this.boxes.map((p) => p.box), this.bTPS, this.bEbrk, this.bCalG];
  }

  showUnsentMarks() {
    const now = this.fieldsSaveWouldSend();
    this.markedControls().forEach((control, i) => this.mark(control,
      this.controllerFields !== null && now[i] !== this.controllerFields[i]));
    this.showSwitchMarks(now);
  }

  showSwitchMarks(now) {
    const held = this.controllerFields ?? [];
    this.markSwitch(this.bTPS, kTps, held[kTps], now[kTps]);
    this.markSwitch(this.bEbrk, kEbrake, held[kEbrake], now[kEbrake]);
  }

  noteControllerValues() {
    this.controllerFields = this.fieldsFor(this.parameters);
    this.markedControls().forEach((control) => this.mark(control, false));
    this.showSwitchMarks(this.controllerFields);
  }

  // Right after a save went out: its nine fields are what Save would send now (the command was
  // made from these very boxes and switches), and what the controller holds.
  noteSaved() {
    this.controllerFields = this.fieldsSaveWouldSend();
    this.saveWritten = true;
    this.showUnsentMarks();
  }

  // "Acceleration %: 100 → 150", one line per unsent setting, by the captions the user sees.
  describeUnsent() {
    const shown = (field) => (field === null ? 'not a number' : String(Number(field)));
    const onOff = (field, index) => this.core.switchWord(index,
      field === this.core.saveSwitchField(true));
    const now = this.fieldsSaveWouldSend();
    const was = this.controllerFields;
    const lines = [];
    this.boxes.forEach((p, i) => {
      if (now[i] !== was[i]) {
        lines.push(`${p.caption.textContent}: ${shown(was[i])} \u2192 ${
          now[i] !== null ? shown(now[i]) : `"${p.box.value}" (not a number)`}`);
      }
    });
    kSwitchKeys.forEach((key, i) => {
      if (now[6 + i] !== was[6 + i]) {
        lines.push(`${this.core.settingCaption(6 + i)}: ${onOff(was[6 + i], 6 + i)} \u2192 ${
          onOff(now[6 + i], 6 + i)}`);
      }
    });
    return lines.join('\n');
  }

  // Asks whether to save unsent changes before `ending`; true when the way out may go on.
  async settleUnsentChanges(ending) {
    if (!this.wouldAsk()) {
      return true;
    }
    const answer = await this.ask(`Save the changed settings to QTRV before ${ending}?`,
      this.describeUnsent());
    if (answer === 'save') {
      // Exactly what the Save button does; a refused box or a failed write stops the way out.
      this.saveWritten = false;
      await this.bSaveClick();
      return this.saveWritten;
    }
    return answer === 'discard';
  }

  // The question: Save (Enter, Alt+S), Discard (Alt+D), Cancel (Escape).
  ask(text, changes) {
    const dialog = this.question;
    byId('questionText').textContent = text;
    byId('questionChanges').textContent = changes;
    return new Promise((resolve) => {
      const buttons = [...dialog.querySelectorAll('.buttons button')];
      const finish = (answer) => {
        buttons.forEach((b) => { b.onclick = null; });
        dialog.onkeydown = null;
        dialog.oncancel = null;
        dialog.close();
        resolve(answer);
      };
      buttons.forEach((b) => { b.onclick = () => finish(b.value); });
      dialog.oncancel = (event) => {
        event.preventDefault();
        finish('cancel');
      };
      dialog.onkeydown = (event) => {
        const key = event.key.toLowerCase();
        if (event.altKey && (key === 's' || key === 'd')) {
          event.preventDefault();
          finish(key === 's' ? 'save' : 'discard');
        }
      };
      dialog.showModal();
      buttons[0].focus(); // Enter saves
    });
  }

  // --- settings files (the context menu) ----------------------------------------------------

  // As Default does: each box set from code runs its edit reaction, the switches take the values
  // and their captions. Keys the file leaves out keep what the window shows.
  showLoadedSettings(settings, given) {
    const texts = this.core.boxTexts(settings);
    texts.forEach((text, i) => {
      if (given[i]) {
        this.setBox(i, text);
      }
    });
    kSwitchKeys.forEach((key, i) => {
      if (given[6 + i]) {
        this.parameters[key] = settings[key];
      }
    });
    this.showSwitchCaptions();
    if (this.parameters.calibrate_g) {
      this.bCalG.disabled = true; // requested, as after a click on it
    }
    this.showUnsentMarks();
  }

  loadSettingsText(name, text) {
    const read = this.core.parseSettings(text);
    if (read.error !== undefined) {
      this.setStatus(`Settings not loaded from ${name}: ${read.error}.`);
      return false;
    }
    this.showLoadedSettings(read.settings, read.given);
    this.setStatus(`Settings loaded from ${name}, save required.`);
    return true;
  }

  async loadSettingsFile(file) {
    // A settings file is small: what is over the limit is not read whole, and the C++ reader
    // refuses it.
    const bytes = new Uint8Array(await file.slice(0, this.core.kMaxSettingsFileBytes + 1)
      .arrayBuffer());
    return this.loadSettingsText(file.name, new TextDecoder('utf-8', { fatal: false,
      ignoreBOM: true }).decode(bytes));
  }

  saveSettingsFile(name = 'tune.json') {
    const texts = this.limitedBoxTexts('Settings not written: %1 is not a number.');
    if (!texts) {
      return false;
    }
    const save = this.core.makeSave(this.core.saveFields(texts, this.parameters));
    const settings = save !== null ? save.settings : null;
    if (settings === null) {
      this.setStatus('Settings not written: the boxes do not make a save.');
      return false;
    }
    download(name, this.core.settingsFileText(settings), 'application/json');
    this.setStatus(`Settings written to ${name}.`);
    return true;
  }

  // --- the tune history ------------------------------------------------------------------

  async say(record) {
    const said = await record;
    if (said) {
      this.setStatus(`${this.tStatus.textContent} ${said}`);
    }
  }

  recordTakenIn() {
    const held = { ...this.parameters };
    this.say(this.history.recordRead(this.device, 0, held));
    this.held = held;
  }

  // Resolves, once the entry is committed, to what the history has to say ('' when kept).
  recordSaved(sent) {
    const before = this.held ?? sent;
    const said = this.history.recordSave(this.device, 0, sent, before);
    this.beforeLastSave = before;
    this.held = sent;
    byId('aUndoSave').disabled = false;
    return said;
  }

  undoLastSave() {
    if (!this.beforeLastSave) {
      return false;
    }
    this.showLoadedSettings(this.beforeLastSave, new Array(9).fill(true));
    const changes = this.describeUnsent().replaceAll('\n', '; ');
    this.setStatus(changes === ''
      ? 'Undo: QTRV already holds the settings from before the last save.'
      : `Undo: Save will send back ${changes}.`);
    return true;
  }

  // A setting's caption and value as the window shows them: "Acceleration %" and "120", or
  // "TPS" and "Reverse".
  settingInWords(index, settings) {
    if (index < 6) {
      return [this.boxes[index].caption.textContent, this.core.settingValueText(settings, index)];
    }
    return [this.core.settingCaption(index),
      this.core.switchWord(index, settings[kSwitchKeys[index - 6]])];
  }

  // "Acceleration % 150 (window 120); TPS Reverse (window Normal)".
  differencesFromWindow(settings, now) {
    const entry = this.fieldsFor(settings);
    const parts = [];
    entry.forEach((field, i) => {
      if (field === now[i]) {
        return;
      }
      const [caption, value] = this.settingInWords(i, settings);
      const shown = i >= 6 ? this.settingInWords(i, this.parameters)[1]
        : now[i] !== null ? String(Number(now[i])) : 'not a number';
      parts.push(`${caption} ${value} (window ${shown})`);
    });
    return parts.join('; ');
  }

  async showHistory() {
    let contents;
    try {
      contents = await this.history.contents();
    } catch (error) {
      this.setStatus(`The history cannot be read: ${String((error && error.message) || error)
        .replace(/\.$/, '')}.`);
      return;
    }
    const dialog = this.historyDialog;
    const list = byId('historyList');
    const all = byId('historyAll');
    const load = byId('historyLoad');
    const note = byId('historyNote');
    const now = this.fieldsSaveWouldSend();
    const device = this.line ? this.device : (this.port ? describeAdapter(this.port).device : '');
    all.checked = device === '';
    note.textContent = contents.skipped > 0
      ? `${contents.skipped} damaged or foreign line(s) in the history were skipped.` : '';
    const fill = () => {
      list.replaceChildren();
      for (let i = contents.entries.length - 1; i >= 0; --i) {
        const entry = contents.entries[i];
        if (!all.checked && entry.device !== device) {
          continue;
        }
        const differs = this.differencesFromWindow(entry.settings, now);
        const option = document.createElement('option');
        option.value = String(i);
        // What happened: "saved", with what the save changed that was to be checked before riding.
        const check = entry.kind === 'saved' && entry.before
          ? this.core.ridingCheckSentence(entry.before, entry.settings) : '';
        const what = check === '' ? entry.kind : `${entry.kind}; ${check}`;
        option.textContent = [entry.time.replace('T', ' ').replace('Z', ''), what,
          ...(all.checked ? [entry.device] : []), differs || 'same as the window'].join('  ');
        option.title = differs;
        list.append(option);
      }
      list.selectedIndex = list.options.length > 0 ? 0 : -1;
      load.disabled = list.selectedIndex < 0 || this.bDef.disabled;
    };
    all.onchange = fill;
    list.onchange = () => { load.disabled = list.selectedIndex < 0 || this.bDef.disabled; };
    fill();
    const chosen = await new Promise((resolve) => {
      const finish = (value) => {
        load.onclick = null;
        byId('historyClose').onclick = null;
        list.ondblclick = null;
        dialog.onclose = null;
        dialog.close();
        resolve(value);
      };
      load.onclick = () => finish(list.selectedIndex >= 0 ? Number(list.value) : null);
      list.ondblclick = () => load.click();
      byId('historyClose').onclick = () => finish(null);
      dialog.onclose = () => resolve(null);
      dialog.showModal();
      list.focus();
    });
    if (chosen === null || this.bDef.disabled) {
      return;
    }
    this.showLoadedSettings(contents.entries[chosen].settings, new Array(9).fill(true));
    this.setStatus('Settings loaded from the history, save required.');
  }

  async exportHistory() {
    try {
      download('history.jsonl', await this.history.exportText(), 'application/jsonl');
      this.setStatus('Tune history written to history.jsonl.');
    } catch (error) {
      this.setStatus(`The history cannot be read: ${String((error && error.message) || error)
        .replace(/\.$/, '')}.`);
    }
  }

  async importHistory(file) {
    try {
      const { added, skipped } = await this.history.importText(await file.text());
      this.setStatus(`Tune history taken from ${file.name}: ${added} entries` +
        (skipped > 0 ? `, ${skipped} damaged or foreign line(s) skipped.` : '.'));
    } catch (error) {
      this.setStatus(`History not kept: ${String((error && error.message) || error)
        .replace(/\.$/, '')}.`);
    }
  }
}
