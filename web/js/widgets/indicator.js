// The link's indicator: red, yellow or green, and read by screen readers in words.
import { say } from '../words.js';

const kIndicatorWords = { red: 'kLinkDisconnected', yellow: 'kLinkWaiting', green: 'kLinkConnected' };

export class Indicator {
  constructor(element) {
    this.element = element;
    this.colour = 'red';
  }

  show(colour) {
    this.element.className = `indicator ${colour}`;
    const words = say(kIndicatorWords[colour]);
    this.element.setAttribute('aria-label', say('kLinkState', words));
    this.element.dataset.words = words; // shown beside the colour on a phone
    this.colour = colour;
  }
}
