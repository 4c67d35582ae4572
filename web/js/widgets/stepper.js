// A percentage box's - and + for fingers, placed after it: a tap steps once, held down it
// repeats until let go. They stay out of the keyboard's order (the box takes typed numbers);
// screen readers name them "Decrease Acceleration %" and "Increase Acceleration %".
import { say } from '../words.js';

const kFirstRepeatMs = 400;
const kRepeatMs = 80;

function stepButton(box, sign, step) {
  const button = document.createElement('button');
  button.type = 'button';
  button.id = `${box.id}${sign === '+' ? 'Up' : 'Down'}`;
  button.className = 'stepper';
  button.tabIndex = -1;
  button.textContent = sign === '+' ? '+' : '\u2212';
  button.disabled = box.disabled;
  let timer = null;
  let byPointer = false;
  const stop = () => {
    clearTimeout(timer);
    timer = null;
  };
  const repeat = (delay) => {
    timer = setTimeout(() => {
      if (button.disabled) {
        stop();
        return;
      }
      step();
      repeat(kRepeatMs);
    }, delay);
  };
  button.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || button.disabled) {
      return;
    }
    event.preventDefault(); // the box being typed in keeps the focus and the keyboard
    byPointer = true;
    step();
    repeat(kFirstRepeatMs);
  });
  for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
    button.addEventListener(end, stop);
  }
  // A tap has stepped on pointerdown; a click without a pointer (a screen reader) steps here.
  button.addEventListener('click', () => {
    if (!byPointer) {
      step();
    }
    byPointer = false;
  });
  button.addEventListener('contextmenu', (event) => event.preventDefault()); // a long press
  return button;
}

// The - and + of `box`; `step(direction)` steps it by -1 or +1. Named by nameSteppers once the
// box's caption is said.
export function addSteppers(box, step) {
  const down = stepButton(box, '-', () => step(-1));
  const up = stepButton(box, '+', () => step(1));
  box.after(down, up);
  return [down, up];
}

// The names screen readers give the - and + of a box captioned `caption`.
export function nameSteppers([down, up], caption) {
  down.setAttribute('aria-label', say('kDecrease', caption));
  up.setAttribute('aria-label', say('kIncrease', caption));
}
