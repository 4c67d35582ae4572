// Marks on the settings the controller does not hold (italics, and "changed, not saved" to
// screen readers; a switch change to check before riding gets a warning sign), and the question
// asked before such changes would be dropped.
import { kEbrake, kTps } from '../settings_places.js';
import { closeOnBack } from '../widgets/back_closes.js';
import { byId } from '../widgets/dom.js';
import { say } from '../words.js';

export class UnsentMarks {
  // `controls`: the nine settings' controls in their order; `question`: the question's dialog.
  constructor(core, controls, question) {
    this.core = core;
    this.controls = controls;
    this.question = question;
    this.held = null; // the nine fields as the controller last reported or took them
  }

  // What the controller holds now: nothing is unsent.
  hold(fields) {
    this.held = fields;
    this.controls.forEach((control) => this.mark(control, false));
    this.showSwitchMarks(fields);
  }

  // The marks for `now`, the fields Save would send.
  show(now) {
    this.controls.forEach((control, i) => this.mark(control,
      this.held !== null && now[i] !== this.held[i]));
    this.showSwitchMarks(now);
  }

  // Box i's mark alone, as its text changes.
  showBox(i, now) {
    this.mark(this.controls[i], this.held !== null && now[i] !== this.held[i]);
  }

  hasUnsent(now) {
    return this.held !== null && now.some((field, i) => field !== this.held[i]);
  }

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
  markSwitch(index, heldField, nowField) {
    const button = this.controls[index];
    const on = (field) => field === this.core.saveSwitchField(true);
    const unsent = heldField !== undefined && nowField !== heldField;
    const check = unsent && this.core.needsRidingCheck(index, on(heldField), on(nowField));
    const was = unsent ? this.core.switchWord(index, on(heldField)) : '';
    button.classList.toggle('check', check);
    if (unsent) {
      button.setAttribute('aria-label', say('kSwitchUnsent', this.core.settingCaption(index),
        this.core.switchWord(index, on(nowField)), was));
    } else {
      button.removeAttribute('aria-label');
    }
    button.title = check ? say('kChangedCheckBeforeRiding', was) : '';
  }

  showSwitchMarks(now) {
    const held = this.held ?? [];
    this.markSwitch(kTps, held[kTps], now[kTps]);
    this.markSwitch(kEbrake, held[kEbrake], now[kEbrake]);
  }

  // "Acceleration %: 100 → 150", one line per unsent setting (the C++ code's words); `texts`
  // are the six boxes' as typed.
  describe(now, texts) {
    return this.held === null ? '' : this.core.describeUnsent(this.held, now, texts);
  }

  // The question: Save (Enter, Alt+S), Discard (Alt+D), Cancel (Escape). Resolves to 'save',
  // 'discard' or 'cancel'.
  ask(text, changes) {
    const dialog = this.question;
    byId('questionText').textContent = text;
    byId('questionChanges').textContent = changes;
    return new Promise((resolve) => {
      const buttons = [...dialog.querySelectorAll('.buttons button')];
      let closed = null;
      const finish = (answer) => {
        buttons.forEach((b) => { b.onclick = null; });
        dialog.onkeydown = null;
        dialog.oncancel = null;
        dialog.close();
        closed();
        resolve(answer);
      };
      closed = closeOnBack(() => finish('cancel'));
      buttons.forEach((b) => { b.onclick = () => finish(b.value); });
      dialog.oncancel = (event) => {
        event.preventDefault();
        finish('cancel');
      };
      // Alt and a button's access key (the underlined letter) answer with that button.
      dialog.onkeydown = (event) => {
        const key = event.key.toLowerCase();
        const button = buttons.find((b) => b.accessKey !== '' && b.accessKey === key);
        if (event.altKey && button) {
          event.preventDefault();
          finish(button.value);
        }
      };
      dialog.showModal();
      buttons[0].focus(); // Enter saves
    });
  }
}
