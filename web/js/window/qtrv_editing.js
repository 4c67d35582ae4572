// The window's editing, saving and context-menu reactions (the methods of QTRV, qtrv.js).
import { kEbrake, kPercentages, kTps } from '../settings_places.js';
import { say } from '../words.js';

const kAllNine = new Array(9).fill(true);

export const editingReactions = {
  boxChanged(i) {
    this.tStatus.say(this.form.changedWords(i));
    this.unsent.showBox(i, this.form.saveFields());
  },

  // After an edit of the switches or Default: its words, and the marks of what it changed.
  edited(words) {
    this.tStatus.say(words);
    this.unsent.show(this.form.saveFields());
  },

  bTPSClick() {
    this.form.flip(kTps);
    this.edited(say('kTpsChanged'));
  },

  bEbrkClick() {
    this.form.flip(kEbrake);
    this.edited(say('kEbrakeChanged'));
  },

  bCalGClick() {
    this.form.calibrate();
    this.edited(say('kGSensorChanged'));
  },

  bDefClick() {
    this.form.loadDefaults();
    this.edited(say('kDefaultLoaded'));
  },

  // Save as the button does it; true when the command went out.
  async bSaveClick() {
    const texts = this.form.limitedBoxTexts('kSaveNotANumber');
    if (!texts) {
      return false;
    }
    const save = this.core.makeSave(this.core.saveFields(texts, this.form.parameters));
    // What the save replaces is committed to the disk before its bytes leave.
    await this.recorder.settled();
    if (save === null || !(await this.link.sendSave(save.command))) {
      this.tStatus.say(say('kSaveNotSent'));
      return false;
    }
    // A change to check before riding, compared with what the controller held, is said with it.
    const check = this.recorder.ridingCheck(save.settings);
    // The nine fields the command was made from are what Save would send now, and what the
    // controller holds.
    this.unsent.hold(this.form.saveFields());
    this.saveWritten = true;
    // Said once its own entry is committed.
    const said = await this.recorder.recordSaved(this.device, save.settings);
    this.tStatus.say([say('kSaveSent'), check, said].filter((words) => words).join(' '));
    return true;
  },

  // Settings from a file, the history or undo into the boxes and switches, marked unsent.
  loadIntoWindow(settings, given) {
    this.form.showSettings(settings, given);
    this.unsent.show(this.form.saveFields());
  },

  async loadSettingsFile(file) {
    const read = await this.files.read(file);
    if (read) {
      this.loadIntoWindow(read.settings, read.given);
      this.tStatus.say(say('kFileLoaded', file.name));
    }
    return read !== null;
  },

  saveSettingsFile(name = 'tune.json') {
    const texts = this.form.limitedBoxTexts('kFileNotANumber');
    return texts !== null && this.files.write(name, texts, this.form.parameters);
  },

  undoLastSave() {
    const before = this.recorder.undoSettings();
    if (!before) {
      return false;
    }
    this.loadIntoWindow(before, kAllNine);
    const changes = this.describeUnsent().replaceAll('\n', '; ');
    this.tStatus.say(changes === '' ? say('kUndoNothing') : say('kUndoSendsBack', changes));
    return true;
  },

  // "Acceleration % 150 (window 120); TPS Reverse (window Normal)".
  differencesFromWindow(settings, now) {
    const parts = [];
    this.core.fieldsOf(settings).forEach((field, i) => {
      if (field === now[i]) {
        return;
      }
      const [caption, value] = this.form.inWords(i, settings);
      const shown = i >= kPercentages ? this.form.inWords(i, this.form.parameters)[1]
        : now[i] !== null ? String(Number(now[i])) : say('kNotANumber');
      parts.push(say('kDiffersFromWindow', caption, value, shown));
    });
    return parts.join('; ');
  },

  async showHistory() {
    const now = this.form.saveFields();
    const adapter = this.ports.adapter();
    const chosen = await this.recorder.choose({
      device: this.link.isOpen() ? this.device : (adapter ? adapter.device : ''),
      differences: (settings) => this.differencesFromWindow(settings, now),
      canLoad: () => !this.form.bDef.disabled,
    });
    if (chosen !== null && !this.form.bDef.disabled) {
      this.loadIntoWindow(chosen, kAllNine);
      this.tStatus.say(say('kHistoryLoaded'));
    }
  },
};
