// The status line: a live region of two lines that cuts a longer message with an ellipsis; the
// whole message is its tooltip.
export class StatusLine {
  constructor(element) {
    this.element = element;
  }

  say(message) {
    this.element.textContent = message;
    this.element.title = message;
  }

  text() {
    return this.element.textContent;
  }

  // `words` after what the line says, when there are any.
  add(words) {
    if (words) {
      this.say(`${this.text()} ${words}`);
    }
  }
}
