// The link to the controller: the chosen adapter's line and the conversation over it.
import { Conversation } from '../conversation.js';
import { SerialLine } from '../serial.js';

export class ControllerLink {
  // `events`: report(settings) for each report taken in, unreadable() for an answer that could
  // not be read, lost() once when the adapter goes or the line fails.
  constructor(core, events) {
    this.events = events;
    this.line = null;
    this.conversation = new Conversation(core, { write: (text) => this.write(text) }, {
      report: (line, settings) => events.report(settings),
      unreadable: () => events.unreadable(),
    });
  }

  isOpen() {
    return this.line !== null;
  }

  // Opens the port at the controller's line settings: {ok} or {ok: false, reason}.
  async open(port) {
    const line = new SerialLine(port, {
      onBytes: (bytes) => this.conversation.received(bytes),
      onLost: () => this.lost(),
    });
    const opened = await line.open();
    if (opened.ok) {
      this.line = line;
      this.conversation.start();
    }
    return opened;
  }

  // Asks for a report; a request the port does not take shows as a lost link.
  async requestReport() {
    const { line } = this;
    if (!(await this.conversation.requestReport())) {
      line.lost();
    }
  }

  // Whether the port took the save command.
  sendSave(command) {
    return this.conversation.sendSave(command);
  }

  write(text) {
    return this.line ? this.line.write(text) : Promise.resolve(false);
  }

  // The link ends at once; resolves once what was written reached the line and the port closed.
  close() {
    const { line } = this;
    this.line = null;
    this.conversation.close();
    return line.close();
  }

  lost() {
    if (this.line) {
      this.line = null;
      this.conversation.close();
      this.events.lost();
    }
  }
}
