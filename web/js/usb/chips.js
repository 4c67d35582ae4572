// The USB serial chips the page drives itself over WebUSB: which family a device belongs to (by
// its vendor and product ids, or, for CDC-ACM, by its interfaces' classes), the chip's name, and
// the filters of the browser's chooser.

const kCommunications = 0x02; // CDC control interface
const kCdcData = 0x0a; // CDC data interface

// vendor id, product id, family, chip name.
const kChips = [
  [0x0403, 0x6001, 'ftdi', 'FT232R'], [0x0403, 0x6010, 'ftdi', 'FT2232'],
  [0x0403, 0x6011, 'ftdi', 'FT4232H'], [0x0403, 0x6014, 'ftdi', 'FT232H'],
  [0x0403, 0x6015, 'ftdi', 'FT-X'],
  [0x10c4, 0xea60, 'cp210x', 'CP210x'], [0x10c4, 0xea70, 'cp210x', 'CP2105'],
  [0x10c4, 0xea71, 'cp210x', 'CP2108'],
  [0x1a86, 0x7523, 'ch34x', 'CH340'], [0x1a86, 0x7522, 'ch34x', 'CH340K'],
  [0x1a86, 0x5523, 'ch34x', 'CH341'], [0x1a86, 0x55d4, 'cdc_acm', 'CH9102'],
  [0x067b, 0x2303, 'pl2303', 'PL2303'], [0x067b, 0x23a3, 'pl2303', 'PL2303GC'],
  [0x067b, 0x23b3, 'pl2303', 'PL2303GB'], [0x067b, 0x23c3, 'pl2303', 'PL2303GT'],
  [0x067b, 0x23d3, 'pl2303', 'PL2303GL'], [0x067b, 0x23e3, 'pl2303', 'PL2303GE'],
  [0x067b, 0x23f3, 'pl2303', 'PL2303GS'],
];

// What navigator.usb.requestDevice() offers: the chips above and any CDC-ACM device.
export function chooserFilters() {
  return [...kChips.map(([vendorId, productId]) => ({ vendorId, productId })),
    { classCode: kCommunications }];
}

function interfaceClass(usbInterface) {
  const alternate = usbInterface.alternate || usbInterface.alternates[0];
  return alternate.interfaceClass;
}

// The device's bcdDevice, as the chip makers number their chips' versions (0x0600 for FT232R).
export function deviceVersion(device) {
  return (device.deviceVersionMajor << 8) | (device.deviceVersionMinor << 4) |
    device.deviceVersionSubminor;
}

// FTDI numbers a product's chips by their version: FT2232C/D and FT2232H share one product id.
function ftdiChip(name, device) {
  const version = deviceVersion(device);
  if (name === 'FT2232' && version >= 0x0700) {
    return 'FT2232H';
  }
  if (name === 'FT232R' && version < 0x0600) {
    return version < 0x0400 ? 'FT232AM' : 'FT232BM';
  }
  return name;
}

// {family, chip, interfaces (to claim), data (the interface with the bulk endpoints)}, or null
// for a device the page cannot drive.
export function identify(device) {
  const configuration = device.configuration || (device.configurations || [])[0];
  const interfaces = configuration ? configuration.interfaces : [];
  const known = kChips.find(([vendor, product]) =>
    vendor === device.vendorId && product === device.productId);
  const control = interfaces.find((i) => interfaceClass(i) === kCommunications);
  const data = interfaces.find((i) => interfaceClass(i) === kCdcData);
  if (data && (!known || known[2] === 'cdc_acm')) {
    return {
      family: 'cdc_acm',
      chip: known ? known[3] : 'CDC-ACM',
      interfaces: [control, data].filter(Boolean).map((i) => i.interfaceNumber),
      control: control ? control.interfaceNumber : data.interfaceNumber,
      data: data.interfaceNumber,
    };
  }
  if (!known || known[2] === 'cdc_acm' || interfaces.length === 0) {
    return null;
  }
  // Multi-port chips: the first port (interface 0).
  const first = interfaces[0].interfaceNumber;
  const chip = known[2] === 'ftdi' ? ftdiChip(known[3], device) : known[3];
  return { family: known[2], chip, interfaces: [first], control: first, data: first };
}
