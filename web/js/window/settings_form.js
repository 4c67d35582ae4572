// The six boxes, the three switches and Default: what they show, and what Save reads from them.
// Every rule (captions, box texts, limits, the save's fields) is the C++ code's.
import { kCalibrateG, kPercentages, kTps } from '../settings_places.js';
import { byId } from '../widgets/dom.js';
import { addSteppers, nameSteppers } from '../widgets/stepper.js';
import { say } from '../words.js';

// The six boxes in the order Save reads them and the save command carries them, with the name
// of the status line's words for an edit of each.
const kBoxes = [
  ['tAccel', 'lAccel', 'kAccelChanged'],
  ['tDecel', 'lDecel', 'kDecelChanged'],
  ['tTurn', 'lTurn', 'kTurningChanged'],
  ['tMax', 'lMax', 'kMaximumChanged'],
  ['tMin', 'lMin', 'kMinimumChanged'],
  ['tLFB', 'Label2', 'kLfbChanged'],
];

export class SettingsForm {
  // `boxChanged(i)` runs on every change of box i's text, typed or set from code.
  constructor(core, status, boxChanged) {
    this.core = core;
    this.status = status;
    this.boxes = kBoxes.map(([box, caption, changed]) => ({
      box: byId(box), caption: byId(caption), changed,
    }));
    for (const id of ['bCalG', 'bTPS', 'bEbrk', 'bDef', 'bSave']) {
      this[id] = byId(id);
    }
    this.switches = [this.bTPS, this.bEbrk, this.bCalG];
    this.keys = core.settingsKeys();
    this.parameters = Object.fromEntries(this.keys.map((k, i) => [k, i < kPercentages ? 0 : false]));
    this.boxChanged = boxChanged;
    this.boxes.forEach((p, i) => {
      p.box.addEventListener('input', () => boxChanged(i));
      // The - and + shown beside each box on a phone.
      p.steppers = addSteppers(p.box, (direction) => this.step(i, direction));
    });
    this.sayAgain();
  }

  // The captions the window shows, from the nine settings' table, and what the - and + and the
  // switches say, in the language in use.
  sayAgain() {
    this.boxes.forEach((p, i) => {
      p.caption.textContent = this.core.settingCaption(i);
      nameSteppers(p.steppers, p.caption.textContent);
    });
    this.bCalG.textContent = this.core.settingCaption(kCalibrateG);
    this.showSwitchCaptions();
  }

  // The controls a change marks as unsent, in the order of the nine settings.
  controls() {
    return [...this.boxes.map((p) => p.box), ...this.switches];
  }

  setEnabled(enabled) {
    const steppers = this.boxes.flatMap((p) => p.steppers);
    for (const control of [this.bSave, this.bDef, ...steppers, ...this.controls()]) {
      control.disabled = !enabled;
    }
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

  // Box i one whole number up or down, within its limits; a box that holds no number stays.
  step(i, direction) {
    const text = this.core.stepBoxText(this.boxes[i].box.value, i, direction);
    if (text !== null) {
      this.setBox(i, text);
    }
  }

  boxTexts() {
    return this.boxes.map((p) => p.box.value);
  }

  // The words the status line gives an edit of box i.
  changedWords(i) {
    return say(this.boxes[i].changed);
  }

  showSwitchCaptions() {
    [this.bTPS, this.bEbrk].forEach((button, i) => {
      button.textContent = this.core.switchCaption(kTps + i, this.parameters[this.keys[kTps + i]]);
    });
  }

  // The fields Save would send now.
  saveFields() {
    return this.core.saveFields(this.boxTexts(), this.parameters);
  }

  // A report taken in: each text set here runs that box's change reaction at once, before the
  // next box.
  showReport(settings) {
    this.parameters = settings;
    this.core.boxTexts(settings).forEach((text, i) => this.setBox(i, text));
    this.showSwitchCaptions();
  }

  // TPS or Ebrake Cut (index 6 or 7), read from its caption: anything but the clear caption
  // counts as set.
  flip(index) {
    const button = index === kTps ? this.bTPS : this.bEbrk;
    const wasClear = button.textContent === this.core.switchCaption(index, false);
    button.textContent = this.core.switchCaption(index, wasClear);
    this.parameters[this.keys[index]] = wasClear;
  }

  calibrate() {
    this.bCalG.disabled = true;
    this.parameters.calibrate_g = true;
    this.bSave.focus(); // the focused button went away; the keyboard stays on the form
  }

  loadDefaults() {
    this.core.defaultBoxTexts().forEach((text, i) => this.setBox(i, text));
    this.parameters.tps_reverse = false;
    this.parameters.ebrake_cut_off = false;
    this.showSwitchCaptions();
    this.parameters.calibrate_g = false; // bCalG keeps its enabled state
  }

  // Settings from a file, the history or undo, as Default does: each box set from code runs its
  // edit reaction, the switches take the values and their captions. What `given` leaves out
  // keeps what the window shows.
  showSettings(settings, given) {
    this.core.boxTexts(settings).forEach((text, i) => {
      if (given[i]) {
        this.setBox(i, text);
      }
    });
    this.keys.forEach((key, i) => {
      if (i >= kPercentages && given[i]) {
        this.parameters[key] = settings[key];
      }
    });
    this.showSwitchCaptions();
    if (this.parameters.calibrate_g) {
      this.bCalG.disabled = true; // requested, as after a click on it
    }
  }

  // The six box texts as Save reads them, limits written back; on a box that holds no number,
  // the text named `refusal` (%1 the box's caption) goes to the status line and the result is
  // null.
  limitedBoxTexts(refusal) {
    const texts = [];
    for (let i = 0; i < this.boxes.length; ++i) {
      const p = this.boxes[i];
      const limited = this.core.limitBoxText(p.box.value, i);
      if (!limited.usable) {
        // Boxes before this one keep the limits already written into them.
        this.status.say(say(refusal, p.caption.textContent));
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

  // A setting's caption and value as the window shows them: "Acceleration %" and "120", or
  // "TPS" and "Reverse".
  inWords(index, settings) {
    if (index < kPercentages) {
      return [this.boxes[index].caption.textContent, this.core.settingValueText(settings, index)];
    }
    return [this.core.settingCaption(index), this.core.switchWord(index, settings[this.keys[index]])];
  }
}
