// The conversation with the controller over one open line: the read request, received bytes
// cut into whole reports, echoes, the save command. Every rule is the C++ code's
// (ConversationRules, the same the desktop window and qtrvctl follow): dropping what came before
// a request, the framer and its 1024-byte buffer, telling our own command coming back, reading
// the report, and the quiet rule for a report without a line end. Only the port and the quiet
// gap's timer are the page's; each piece the browser hands over is framed at once.
export class Conversation {
  // `line.write(text)` resolves to whether the port took it; `events` has report(line,
  // settings), unreadable(line) (empty for a line that outgrew the receive buffer).
  constructor(core, line, events) {
    this.core = core;
    this.line = line;
    this.events = events;
    this.rules = new core.ConversationRules();
    this.quietTimer = null;
    this.open = false;
  }

  // A new link: nothing of an earlier one is carried over.
  start() {
    this.clear();
    this.rules.start();
    this.open = true;
  }

  // Sends the read request. What arrived before it is never taken: the answer is the first
  // report after the request.
  requestReport() {
    this.stopQuiet();
    return this.line.write(this.rules.requestReport());
  }

  sendSave(command) {
    return this.line.write(this.rules.sent(command));
  }

  close() {
    this.open = false;
    this.clear();
  }

  clear() {
    this.rules.clear();
    this.stopQuiet();
  }

  stopQuiet() {
    if (this.quietTimer !== null) {
      clearTimeout(this.quietTimer);
      this.quietTimer = null;
    }
  }

  // Bytes as the port handed them over (Uint8Array).
  received(bytes) {
    if (!this.open || bytes.length === 0) {
      return;
    }
    this.rules.received(bytes);
    this.stopQuiet();
    if (this.rules.waitsForQuiet()) {
      this.quietTimer = setTimeout(() => this.takeQuietReport(), this.core.kQuietGapMs);
    }
    for (let heard = this.rules.next(); heard !== null; heard = this.rules.next()) {
      this.tell(heard);
      if (!this.open) {
        break; // the user closed the link on the last line; the rest is of no use
      }
    }
  }

  takeQuietReport() {
    this.quietTimer = null;
    const heard = this.rules.quiet();
    if (heard !== null) {
      this.tell(heard);
    }
  }

  tell(heard) {
    if (heard.kind === 'report') {
      this.events.report(heard.line, heard.settings);
    } else if (heard.kind === 'unreadable') {
      this.events.unreadable(heard.line);
    } // an echo: our own command came back, not a report
  }
}
