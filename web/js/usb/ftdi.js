// FTDI chips (FT232R, FT232BM/AM, FT-X, FT232H, FT2232C/D/H, FT4232H), after FTDI's application
// note AN232B-05 and the Linux driver's notes (ftdi_sio.h): vendor requests to the device that
// reset the port, set the data format, the baud divisor, no flow control, and DTR and RTS; each
// packet the chip sends starts with two bytes of modem and line status.
const kReset = 0x00;
const kModemCtrl = 0x01;
const kFlowCtrl = 0x02;
const kBaudRate = 0x03;
const kData = 0x04;
const kDtrRtsHigh = 0x0303; // DTR and RTS high, each with its enable bit
const kNoFlowControl = 0x0000;
const kParities = { none: 0, odd: 1, even: 2 };

// The hi-speed chips' baud clock is 120 MHz with 10 samples a bit; the others' 48 MHz with 16.
const kHighSpeed = new Set(['FT2232H', 'FT4232H', 'FT232H']);
const kMultiPort = new Set(['FT2232', 'FT2232H', 'FT4232H']);
// Chips that take the divisor's top bits in the high byte of the index, the port in the low one.
const kPortInIndex = new Set(['FT2232', 'FT2232H', 'FT4232H', 'FT232H', 'FT-X']);
// The divisor's eighths as the chips code them in its bits 14 to 16.
const kEighths = [0, 3, 2, 4, 1, 5, 6, 7];
// The FT232AM codes only 0, 1/8, 1/4 and 1/2 (in bits 14 and 15).
const kEighthsAm = [0, 3, 2, 2, 1, 1, 1, 1];

// The 17 or 18 bits of SET_BAUD_RATE's divisor for `baud` on `chip`: the clock over the baud
// rate, to the nearest eighth; bit 17 turns the hi-speed chips' 120 MHz clock on.
export function ftdiDivisor(chip, baud) {
  const highSpeed = kHighSpeed.has(chip) && baud >= 1200;
  let eighths = highSpeed ? Math.round((8 * 120000000) / (10 * baud))
    : Math.round(48000000 / (2 * baud));
  const am = chip === 'FT232AM';
  if (am && (eighths & 7) === 7) {
    eighths += 1;
  }
  let divisor = (eighths >> 3) | ((am ? kEighthsAm : kEighths)[eighths & 7] << 14);
  // The fastest rates: a divisor of 1 is written 0, and 1.5 (BM and later) is written 1.
  if (divisor === 1) {
    divisor = 0;
  } else if (divisor === 0x4001 && !am) {
    divisor = 1;
  }
  return highSpeed ? divisor | 0x20000 : divisor;
}

// SET_BAUD_RATE's value and index for `baud` on the chip's port `channel`.
export function ftdiBaudSetup(chip, channel, baud) {
  const divisor = ftdiDivisor(chip, baud);
  const high = divisor >>> 16;
  return { value: divisor & 0xffff, index: kPortInIndex.has(chip) ? (high << 8) | channel : high };
}

// SET_DATA's value: data bits in bits 0 to 7, parity in 8 to 10, stop bits in 11 to 13.
function dataFormat({ dataBits = 8, parity = 'none', stopBits = 1 }) {
  return dataBits | ((kParities[parity] ?? 0) << 8) | ((stopBits === 2 ? 2 : 0) << 11);
}

export const ftdiDriver = {
  async open(line, settings) {
    // The multi-port chips number their ports from 1 (A); the others take 0.
    const channel = kMultiPort.has(line.chip) ? line.control + 1 : 0;
    const { value, index } = ftdiBaudSetup(line.chip, channel, settings.baudRate);
    await line.out('vendor', 'device', kReset, 0, channel);
    await line.out('vendor', 'device', kData, dataFormat(settings), channel);
    await line.out('vendor', 'device', kBaudRate, value, index);
    await line.out('vendor', 'device', kFlowCtrl, kNoFlowControl, channel);
    await line.out('vendor', 'device', kModemCtrl, kDtrRtsHigh, channel);
  },

  // The bytes of what came in, each packet's two status bytes left out.
  unwrap(data, packetSize) {
    const bytes = [];
    for (let at = 0; at < data.length; at += packetSize) {
      bytes.push(data.subarray(at + 2, Math.min(at + packetSize, data.length)));
    }
    const out = new Uint8Array(bytes.reduce((n, b) => n + Math.max(b.length, 0), 0));
    let at = 0;
    for (const b of bytes) {
      out.set(b, at);
      at += b.length;
    }
    return out;
  },
};
