// The link's indicator: red, yellow or green, and read by screen readers in words.
const kIndicatorWords = { red: 'disconnected', yellow: 'waiting for QTRV', green: 'connected' };

export class Indicator {
  constructor(element) {
    this.element = element;
    this.colour = 'red';
  }

  show(colour) {
    this.element.className = `indicator ${colour}`;
    this.element.setAttribute('aria-label', `Link state: ${kIndicatorWords[colour]}`);
    this.element.dataset.words = kIndicatorWords[colour]; // shown beside the colour on a phone
    this.colour = colour;
  }
}
