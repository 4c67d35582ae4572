// The window as a page: the same controls, texts and reactions as the desktop window QTRV. What a
// rule decides (reading a report, the save command, the limits of the boxes, box texts, settings
// files, history lines) is asked of the C++ code (core). The work is done by parts that know
// nothing of each other; this class creates them and wires them together:
//   ControllerLink  the adapter's line and the conversation with the controller
//   SettingsForm    the six boxes, the three switches and Default
//   UnsentMarks     marks on settings the controller does not hold, and the question asked
//                   before they would be dropped
//   PortChooser     the port button: the browser's chooser, the adapter granted before
//   TuneRecorder    the tune history: recording, the dialog, undo, export and import
//   SettingsFiles   loading and saving settings files
// This file holds the wiring and the link's reactions, qtrv_editing.js the editing, saving and
// context-menu reactions.
import { ContextMenu } from '../widgets/context_menu.js';
import { byId } from '../widgets/dom.js';
import { Indicator } from '../widgets/indicator.js';
import { ScreenKeeper } from '../screen_keeper.js';
import { StatusLine } from '../widgets/status_line.js';
import { ControllerLink } from './controller_link.js';
import { PortChooser } from './port_chooser.js';
import { editingReactions } from './qtrv_editing.js';
import { SettingsFiles } from './settings_files.js';
import { SettingsForm } from './settings_form.js';
import { TuneRecorder } from './tune_recorder.js';
import { UnsentMarks } from './unsent_marks.js';
import { say } from '../words.js';

export class QTRV {
  // `serial`: whether the browser can reach serial ports; without, Connect stays disabled.
  constructor(core, { serial = true } = {}) {
    this.core = core;
    this.serial = serial;
    for (const id of ['bOpen', 'pCPort', 'bExit', 'bMenu', 'aLoadSettings', 'aSaveSettings',
      'aUndoSave']) {
      this[id] = byId(id);
    }
    this.tStatus = new StatusLine(byId('tStatus'));
    this.Shape1 = new Indicator(byId('Shape1'));
    this.device = ''; // the history's name of the adapter while a link is open
    this.screen = new ScreenKeeper(); // on while a link is open
    this.saveWritten = false;
    this.createParts();
    this.wireParts();
    this.formLoad();
  }

  createParts() {
    const { core, tStatus } = this;
    this.form = new SettingsForm(core, tStatus, (i) => this.boxChanged(i));
    this.unsent = new UnsentMarks(core, this.form.controls(), byId('question'));
    this.ports = new PortChooser(this.pCPort, byId('adapter'));
    this.link = new ControllerLink(core, {
      report: (settings) => this.handleInput(settings),
      unreadable: () => tStatus.say(say('kUnreadable')),
      lost: () => this.linkLost(),
    });
    this.recorder = new TuneRecorder(core, tStatus, this.aUndoSave);
    this.files = new SettingsFiles(core, tStatus);
  }

  wireParts() {
    const { bTPS, bEbrk, bCalG, bDef, bSave } = this.form;
    const reactions = [[this.bOpen, this.bOpenClick], [this.pCPort, this.pickAdapter],
      [this.bExit, this.bExitClick], [bTPS, this.bTPSClick], [bEbrk, this.bEbrkClick],
      [bCalG, this.bCalGClick], [bDef, this.bDefClick], [bSave, this.bSaveClick]];
    for (const [control, reaction] of reactions) {
      control.addEventListener('click', () => reaction.call(this));
    }
    window.addEventListener('beforeunload', (event) => {
      if (this.wouldAsk()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
    this.menu = new ContextMenu(byId('menu'), byId('form'), {
      aLoadSettings: () => byId('settingsFile').click(),
      aSaveSettings: () => this.saveSettingsFile(),
      aHistory: () => this.showHistory(),
      aUndoSave: () => this.undoLastSave(),
      aExportHistory: () => this.recorder.exportHistory(),
      aImportHistory: () => byId('historyFile').click(),
    });
    this.bMenu.addEventListener('click', () => this.menu.openUnder(this.bMenu));
    this.whenChosen(byId('settingsFile'), (file) => this.loadSettingsFile(file));
    this.whenChosen(byId('historyFile'), (file) => this.recorder.importHistory(file));
  }

  // A file picked in `input` goes to `use`; the same file can be picked again.
  whenChosen(input, use) {
    input.addEventListener('change', () => {
      if (input.files.length > 0) {
        use(input.files[0]);
      }
      input.value = '';
    });
  }

  // The history the page records in.
  tuneHistory() {
    return this.recorder.history;
  }

  // --- the link's reactions -----------------------------------------------------------------

  // The form as start-up leaves it; the adapter granted before, if any, is chosen.
  async formLoad() {
    this.tStatus.say('');
    this.Shape1.show('red');
    this.bOpen.textContent = say('kConnect');
    this.form.parameters.calibrate_g = false;
    if (!this.serial) {
      return;
    }
    await this.ports.chooseGranted();
    this.bOpen.disabled = false;
    this.ports.setEnabled(true);
  }

  // The port button: the browser's chooser. Not while a link is open.
  async pickAdapter() {
    if (!this.link.isOpen()) {
      await this.ports.pick();
    }
  }

  async bOpenClick() {
    if (this.link.isOpen()) {
      // The link may be lost while the user answers; then there is nothing left to close.
      if ((await this.settleUnsentChanges('kSaveBeforeDisconnecting')) && this.link.isOpen()) {
        await this.disconnectLink();
      }
    } else {
      await this.connectLink();
    }
  }

  async connectLink() {
    if (!this.ports.adapter() && !(await this.ports.pick())) {
      this.tStatus.say(say('kNoAdapterChosen'));
      return;
    }
    const adapter = this.ports.adapter();
    this.bOpen.disabled = true;
    const opened = await this.link.open(this.ports.port);
    this.bOpen.disabled = false;
    if (!opened.ok) {
      // Nothing else changes: the link stays down and the user can pick another adapter.
      this.tStatus.say(say('kCannotOpen', adapter.long, opened.reason));
      return;
    }
    this.device = adapter.device;
    this.Shape1.show('yellow');
    this.bOpen.textContent = say('kDisconnect');
    this.ports.setEnabled(false);
    this.setEditingEnabled(false);
    this.tStatus.say(say('kWaitingForReport'));
    this.screen.keep();
    await this.link.requestReport();
  }

  async disconnectLink() {
    const closed = this.link.close();
    this.showLinkDown();
    this.tStatus.say(say('kDisconnected'));
    await closed;
  }

  linkLost() {
    this.showLinkDown();
    this.tStatus.say(say('kLinkLost'));
  }

  showLinkDown() {
    this.screen.release();
    this.recorder.linkDown();
    this.Shape1.show('red');
    this.bOpen.textContent = say('kConnect');
    this.ports.setEnabled(true);
    this.setEditingEnabled(false);
  }

  setEditingEnabled(enabled) {
    this.form.setEnabled(enabled);
    this.bExit.disabled = false;
    this.aLoadSettings.disabled = !enabled;
    this.aSaveSettings.disabled = !enabled;
  }

  // A report taken in.
  handleInput(settings) {
    this.unsent.hold(this.core.fieldsOf(settings));
    this.form.showReport(settings);
    this.Shape1.show('green');
    this.setEditingEnabled(true);
    this.tStatus.say(say('kReportReceived'));
    this.recorder.recordTakenIn(this.device, this.form.parameters);
  }

  async bExitClick() {
    if (!(await this.settleUnsentChanges('kSaveBeforeClosing'))) {
      return;
    }
    if (this.link.isOpen()) {
      await this.disconnectLink();
    }
    window.close(); // only a window the page opened itself closes; a tab stays, disconnected
  }

  // --- unsent changes -------------------------------------------------------------------------

  hasUnsentChanges() {
    return this.unsent.hasUnsent(this.form.saveFields());
  }

  wouldAsk() {
    return this.link.isOpen() && !this.form.bSave.disabled && this.hasUnsentChanges();
  }

  // Asks whether to save unsent changes (the question named `question`, before disconnecting or
  // closing); true when the way out may go on.
  async settleUnsentChanges(question) {
    if (!this.wouldAsk()) {
      return true;
    }
    const answer = await this.unsent.ask(say(question), this.describeUnsent());
    if (answer === 'save') {
      // Exactly what the Save button does; a refused box or a failed write stops the way out.
      this.saveWritten = false;
      await this.bSaveClick();
      return this.saveWritten;
    }
    return answer === 'discard';
  }

  describeUnsent() {
    return this.unsent.describe(this.form.saveFields(), this.form.boxTexts());
  }

  // Another language chosen: what the controls show now is said again in it. The status line
  // keeps its message until the next.
  sayAgain() {
    this.bOpen.textContent = say(this.link.isOpen() ? 'kDisconnect' : 'kConnect');
    this.Shape1.show(this.Shape1.colour);
    this.form.sayAgain();
    this.ports.sayAgain();
    this.unsent.show(this.form.saveFields());
  }
}

Object.assign(QTRV.prototype, editingReactions);
