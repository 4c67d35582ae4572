// The 7 bytes of a CDC line coding (dwDTERate, bCharFormat, bParityType, bDataBits), which CDC-ACM
// devices and Prolific's chips both take: the rate little-endian, then stop bits (0: 1, 1: 1.5,
// 2: 2), parity (0: none, 1: odd, 2: even, 3: mark, 4: space) and data bits.
const kParities = { none: 0, odd: 1, even: 2 };

export function lineCoding({ baudRate, dataBits = 8, parity = 'none', stopBits = 1 }) {
  const coding = new Uint8Array(7);
  new DataView(coding.buffer).setUint32(0, baudRate, true);
  coding[4] = stopBits === 2 ? 2 : 0;
  coding[5] = kParities[parity] ?? 0;
  coding[6] = dataBits;
  return coding;
}
