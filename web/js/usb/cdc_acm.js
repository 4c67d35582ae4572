// CDC-ACM (the USB communications class's abstract control model), as Arduino-like boards, WCH's
// CH9102 and many microcontrollers present themselves: class requests to the control interface
// set the line coding and raise DTR and RTS.
import { lineCoding } from './line_coding.js';

const kSetLineCoding = 0x20;
const kSetControlLineState = 0x22;
const kDtrRts = 0x0003;

export const cdcAcmDriver = {
  async open(line, settings) {
    await line.out('class', 'interface', kSetLineCoding, 0, line.control, lineCoding(settings));
    await line.out('class', 'interface', kSetControlLineState, kDtrRts, line.control);
  },
};
