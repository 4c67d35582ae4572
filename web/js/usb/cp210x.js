// Silicon Labs CP210x (CP2102, CP2104, CP2105, CP2108; application note AN571): vendor requests to
// the interface: enable the UART, the rate as 4 bytes, the line control, DTR and RTS.
const kIfcEnable = 0x00;
const kSetLineCtl = 0x03;
const kSetMhs = 0x07;
const kSetBaudRate = 0x1e;
const kUartEnable = 0x0001;
const kUartDisable = 0x0000;
// SET_MHS: DTR and RTS high, with the mask bits that let both change.
const kDtrRtsHigh = 0x0303;
const kParities = { none: 0, odd: 1, even: 2 };

// SET_LINE_CTL's value: data bits in bits 8 to 15, parity in 4 to 7, stop bits in 0 to 3
// (0: 1, 2: 2); 8N1 is 0x0800.
export function cp210xLineControl({ dataBits = 8, parity = 'none', stopBits = 1 }) {
  return (dataBits << 8) | ((kParities[parity] ?? 0) << 4) | (stopBits === 2 ? 2 : 0);
}

export const cp210xDriver = {
  async open(line, settings) {
    const rate = new Uint8Array(4);
    new DataView(rate.buffer).setUint32(0, settings.baudRate, true);
    await line.out('vendor', 'interface', kIfcEnable, kUartEnable, line.control);
    await line.out('vendor', 'interface', kSetBaudRate, 0, line.control, rate);
    await line.out('vendor', 'interface', kSetLineCtl, cp210xLineControl(settings), line.control);
    await line.out('vendor', 'interface', kSetMhs, kDtrRtsHigh, line.control);
  },

  async close(line) {
    await line.out('vendor', 'interface', kIfcEnable, kUartDisable, line.control);
  },
};
