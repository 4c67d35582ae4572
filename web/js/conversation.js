// The conversation with the controller over one open line: the read request, received bytes
// cut into whole reports, echoes, the save command.
//
// This mirrors ControllerConversation (serial/controller_conversation.cpp) and is to be replaced
// by the shared C++ core of the conversation once it exists. Every rule it applies is the C++
// code's: the framer (ReportFramer: lines, the 1024-byte buffer, dropping what came before a
// request, the quiet rule's test of a report without a line end), the read request and the
// report's reading. Only the small state lives here: the commands sent on this link (for
// telling our own command coming back, as half-duplex adapters echo it) and the 150 ms timer
// after which a quiet unfinished line is looked at. The receive threshold of the desktop (wake
// once 49 bytes are there) only batches wake-ups; here each piece the browser hands over is
// framed at once, which gives the framer the same bytes in the same order.

// How long the line must be quiet before a report without a line end is looked at
// (ControllerConversation::kQuietGap).
export const kQuietGapMs = 150;
// The distinct commands remembered for telling an echo: the read request and the latest saves.
const kRememberedCommands = 16;

function withoutLineEnd(text) {
  return text.replace(/[\r\n]+$/, '');
}

export class Conversation {
  // `line.write(text)` resolves to whether the port took it; `events` has report(line,
  // settings), unreadable(line) (empty for a line that outgrew the receive buffer).
  constructor(core, line, events) {
    this.core = core;
    this.line = line;
    this.events = events;
    this.framer = new core.ReportFramer();
    this.sent = [];
    this.quiet = null;
    this.open = false;
  }

  // A new link: nothing of an earlier one is carried over.
  start() {
    this.clear();
    this.sent = [];
    this.open = true;
  }

  // Sends the read request. What arrived before it is never taken: the answer is the first
  // report after the request.
  requestReport() {
    this.framer.dropUnfinished();
    this.stopQuiet();
    return this.send(this.core.readRequest());
  }

  sendSave(command) {
    return this.send(command);
  }

  send(command) {
    const text = withoutLineEnd(command);
    if (!this.sent.includes(text)) {
      if (this.sent.length === kRememberedCommands) {
        this.sent.splice(1, 1); // the read request, sent first, always stays
      }
      this.sent.push(text);
    }
    return this.line.write(command);
  }

  close() {
    this.open = false;
    this.clear();
  }

  clear() {
    this.framer.clear();
    this.stopQuiet();
  }

  stopQuiet() {
    if (this.quiet !== null) {
      clearTimeout(this.quiet);
      this.quiet = null;
    }
  }

  // Bytes as the port handed them over (Uint8Array).
  received(bytes) {
    if (!this.open || bytes.length === 0) {
      return;
    }
    this.framer.append(bytes);
    this.stopQuiet();
    if (this.framer.held() > 0) {
      this.quiet = setTimeout(() => this.takeQuietReport(), kQuietGapMs);
    }
    for (let line = this.framer.nextLine(); line !== null; line = this.framer.nextLine()) {
      if (line.overlong) {
        this.events.unreadable('');
      } else {
        this.takeLine(line.text);
      }
      if (!this.open) {
        break; // the user closed the link on the last line; the rest is of no use
      }
    }
  }

  takeQuietReport() {
    this.quiet = null;
    const text = this.framer.takeQuietReport();
    if (text !== null) {
      this.takeLine(text);
    }
  }

  takeLine(text) {
    if (this.sent.includes(text)) {
      return; // our own command came back (an echo): not a report
    }
    const settings = this.core.parseReport(text);
    if (settings !== null) {
      this.events.report(text, settings);
    } else {
      this.events.unreadable(text);
    }
  }
}
