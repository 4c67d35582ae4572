// WCH CH340, CH341 (and the CH340 variants with their product ids): vendor requests to the
// device, as the Linux ch341 driver sends them: the chip's version, its serial init, the baud
// prescaler and divisor (register pair 0x12/0x13) and the line control (0x18/0x25), then the
// modem control with DTR and RTS active (sent inverted).
const kReadVersion = 0x5f;
const kReadReg = 0x95;
const kWriteReg = 0x9a;
const kSerialInit = 0xa1;
const kModemCtrl = 0xa4;
const kRegsPrescalerDivisor = 0x1312; // divisor register << 8 | prescaler register
const kRegsLineControl = 0x2518; // LCR2 << 8 | LCR
const kRegBreak = 0x1805;
const kDtrRts = 0x60;
const kLcrEnableRxTx = 0xc0;
const kLcrParity = { none: 0, odd: 0x08, even: 0x18 };
const kClock = 48000000;

// The clock's division for prescaler `ps` (0 to 3) and base-clock factor `fact` (0 or 1).
function clockDivision(ps, fact) {
  return 2 ** (12 - 3 * ps - fact);
}

// The prescaler/divisor register value for `baud`:
// baud = 48 MHz / (2^(12 - 3 ps - fact) * div), the divisor in the high byte as 256 - div, then
// fact in bit 2 and ps in bits 0 and 1. `limited`: chips whose prescaler cannot take fact = 1
// below ps = 3.
export function ch34xDivisor(baud, limited = false) {
  const lowest = Math.ceil(kClock / (clockDivision(0, 0) * 256));
  const highest = kClock / (clockDivision(3, 0) * 2);
  const speed = Math.min(Math.max(baud, lowest), highest);
  let fact = 1;
  let ps = 3;
  while (ps > 0 && speed <= Math.floor(kClock / (clockDivision(ps, 1) * 512))) {
    ps -= 1;
  }
  let division = clockDivision(ps, fact);
  let div = Math.floor(kClock / (division * speed));
  if (div < 9 || div > 255 || (limited && ps < 3)) {
    div = Math.floor(div / 2);
    division *= 2;
    fact = 0;
  }
  // The next divisor when its rate is nearer (in sixteenths, as integers).
  const above = Math.floor((16 * kClock) / (division * div)) - 16 * speed;
  const below = 16 * speed - Math.floor((16 * kClock) / (division * (div + 1)));
  if (above >= below) {
    div += 1;
  }
  // An even divisor on the lower base clock: the receiver is more tolerant there.
  if (fact === 1 && div % 2 === 0) {
    div /= 2;
    fact = 0;
  }
  return ((0x100 - div) << 8) | (fact << 2) | ps;
}

// The line control register: receiver and transmitter on, data bits, parity, stop bits.
export function ch34xLineControl({ dataBits = 8, parity = 'none', stopBits = 1 }) {
  return kLcrEnableRxTx | (dataBits - 5) | (kLcrParity[parity] ?? 0) | (stopBits === 2 ? 0x04 : 0);
}

export const ch34xDriver = {
  async open(line, settings) {
    const [version] = await line.in('vendor', 'device', kReadVersion, 0, 0, 2);
    // Chips that cannot send a break refuse to read its register; their prescaler is limited.
    let limited = false;
    try {
      await line.in('vendor', 'device', kReadReg, kRegBreak, 0, 2);
    } catch {
      limited = true;
    }
    await line.out('vendor', 'device', kSerialInit, 0, 0);
    let divisor = ch34xDivisor(settings.baudRate, limited);
    // Newer chips hold what came in until a full packet unless bit 7 is set.
    if (version > 0x27) {
      divisor |= 0x80;
    }
    await line.out('vendor', 'device', kWriteReg, kRegsPrescalerDivisor, divisor);
    // Before version 0x30 the line control lived in other registers; those chips start at 8N1.
    if (version >= 0x30) {
      await line.out('vendor', 'device', kWriteReg, kRegsLineControl, ch34xLineControl(settings));
    }
    await line.out('vendor', 'device', kModemCtrl, ~kDtrRts & 0xffff, 0);
  },
};
