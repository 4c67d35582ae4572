// Prolific PL2303 (the legacy H, HX, HXD, TA, TB and the G series), as the Linux pl2303 driver
// drives them: a vendor read/write start-up sequence (not on the G series), the data pipes reset,
// the CDC line coding as a class request, no flow control, DTR and RTS.
import { lineCoding } from './line_coding.js';

const kVendorRequest = 0x01; // read and write, all but the G series
const kVendorWriteG = 0x80;
const kVendorReadG = 0x81;
const kSetLineRequest = 0x20;
const kSetControlRequest = 0x22;
const kDtrRts = 0x0003;
const kHxStatus = 0x8080;
const kFlowControlMask = 0xf0; // register 0
const kFlowControlG = 0x0a;
const kFlowControlGMask = 0x1c;
const kFlowControlGNone = 0x1c;
const kResetG = 0x07;
const kResetGPipes = 0x03; // upstream and downstream

function read(line, value) {
  return line.in('vendor', 'device', kVendorRequest, value, 0, 1);
}

function write(line, value, index) {
  return line.out('vendor', 'device', kVendorRequest, value, index);
}

// Whether the chip answers the HX status read (the TA and TB do, the G series does not).
async function answersHxStatus(line) {
  try {
    await read(line, kHxStatus);
    return true;
  } catch {
    return false;
  }
}

// The chip's type from its descriptors: 'H' (legacy), 'HX', 'HXD', 'TA', 'TB' or 'G'. The legacy
// chips with a CDC device class are told apart; those told by a control endpoint of 8 bytes are
// not (WebUSB does not show that size) and are driven as an HX.
export async function pl2303Type(line) {
  const { device } = line;
  if (device.deviceClass === 0x02) {
    return 'H';
  }
  const usb = (device.usbVersionMajor << 8) | (device.usbVersionMinor << 4) |
    device.usbVersionSubminor;
  const version = (device.deviceVersionMajor << 8) | (device.deviceVersionMinor << 4) |
    device.deviceVersionSubminor;
  if (usb === 0x0101 || usb === 0x0110) {
    return version === 0x0400 ? 'HXD' : 'HX';
  }
  if (usb === 0x0200 && (version === 0x0300 || version === 0x0500) &&
      (await answersHxStatus(line))) {
    return version === 0x0300 ? 'TA' : 'TB';
  }
  return 'G';
}

async function startUp(line, type) {
  await read(line, 0x8484);
  await write(line, 0x0404, 0);
  await read(line, 0x8484);
  await read(line, 0x8383);
  await read(line, 0x8484);
  await write(line, 0x0404, 1);
  await read(line, 0x8484);
  await read(line, 0x8383);
  await write(line, 0, 1);
  await write(line, 1, 0);
  await write(line, 2, type === 'H' ? 0x24 : 0x44);
}

export const pl2303Driver = {
  async open(line, settings) {
    const type = await pl2303Type(line);
    line.chipType = type;
    if (type === 'G') {
      await line.out('vendor', 'device', kVendorWriteG, kResetG, kResetGPipes);
    } else {
      await startUp(line, type);
      if (type !== 'H') {
        await write(line, 8, 0); // the data pipes reset
        await write(line, 9, 0);
      }
    }
    await line.out('class', 'interface', kSetLineRequest, 0, line.control, lineCoding(settings));
    if (type === 'G') {
      const [flow] = await line.in('vendor', 'device', kVendorReadG, kFlowControlG, 0, 1);
      await line.out('vendor', 'device', kVendorWriteG, kFlowControlG,
        (flow & ~kFlowControlGMask) | kFlowControlGNone);
    } else {
      const [flow] = await read(line, 0x80);
      await write(line, 0, flow & ~kFlowControlMask);
    }
    await line.out('class', 'interface', kSetControlRequest, kDtrRts, line.control);
  },
};
