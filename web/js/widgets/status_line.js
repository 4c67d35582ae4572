// The status line: a live region of two lines that cuts a longer message with an ellipsis; the
// whole message is its tooltip, and where there is no pointer to hover (a phone) a tap shows it
// whole until the next message.
export class StatusLine {
  constructor(element) {
    this.element = element;
    element.addEventListener('click', () => element.classList.toggle('whole'));
  }

  say(message) {
    this.element.classList.remove('whole');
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
