// A USB serial adapter driven by the page itself over WebUSB, where the browser's Web Serial
// cannot reach it (Chrome on Android): a port with the face of a Web Serial port (getInfo(),
// open(), readable, writable, close(), the 'disconnect' event), its chip set up by the driver of
// its family, loaded when the port opens.
import { chooserFilters, identify } from './chips.js';

const kDrivers = {
  cdc_acm: () => import('./cdc_acm.js').then((module) => module.cdcAcmDriver),
  ftdi: () => import('./ftdi.js').then((module) => module.ftdiDriver),
  cp210x: () => import('./cp210x.js').then((module) => module.cp210xDriver),
  ch34x: () => import('./ch34x.js').then((module) => module.ch34xDriver),
  pl2303: () => import('./pl2303.js').then((module) => module.pl2303Driver),
};
// How the browser says that the system (or another program) holds the device.
const kHeldElsewhere = new Set(['SecurityError', 'NetworkError', 'InvalidStateError']);
const kPacketsARead = 4;

// The filters of the browser's chooser of USB devices.
export function usbChooserFilters() {
  return chooserFilters();
}

const ports = new WeakMap();

// The port of each device the page can drive (one port a device, however often asked).
export function usbSerialPorts(devices) {
  const found = [];
  for (const device of devices) {
    if (!ports.has(device)) {
      const identity = identify(device);
      if (!identity) {
        continue;
      }
      ports.set(device, new UsbSerialPort(device, identity));
    }
    found.push(ports.get(device));
  }
  return found;
}

// Why a port did not open, by name: the line (serial.js) words it in the language in use.
function refused(request) {
  const error = new Error(`request 0x${request.toString(16).padStart(2, '0')} refused`);
  error.name = 'RequestRefused';
  error.request = `0x${request.toString(16).padStart(2, '0')}`;
  return error;
}

function heldElsewhere() {
  const error = new Error('held by another program or the system\'s own driver');
  error.name = 'HeldElsewhere';
  return error;
}

function endpoint(usbInterface, direction) {
  const alternate = usbInterface.alternate || usbInterface.alternates[0];
  return alternate.endpoints.find((e) => e.direction === direction && e.type === 'bulk');
}

export class UsbSerialPort extends EventTarget {
  constructor(device, identity) {
    super();
    this.device = device;
    this.identity = identity;
    this.chip = identity.chip; // for the adapter's name
    this.readableStream = null;
    this.writableStream = null;
    this.opened = false;
    this.unplugged = false;
    navigator.usb.addEventListener('disconnect', (event) => {
      if (event.device === this.device) {
        this.gone();
      }
    });
  }

  getInfo() {
    return { usbVendorId: this.device.vendorId, usbProductId: this.device.productId };
  }

  get readable() {
    return this.readableStream;
  }

  get writable() {
    return this.writableStream;
  }

  // Opens the device, claims its interfaces and sets the line up (Web Serial's open options).
  async open(settings) {
    if (this.opened) {
      throw new DOMException('The port is already open.', 'InvalidStateError');
    }
    const driver = await kDrivers[this.identity.family]();
    if (this.unplugged) {
      await this.pluggedInAgain();
    }
    const { device } = this;
    try {
      await device.open();
      if (!device.configuration) {
        await device.selectConfiguration(device.configurations[0].configurationValue);
      }
      for (const number of this.identity.interfaces) {
        await device.claimInterface(number);
      }
    } catch (error) {
      await this.release();
      throw kHeldElsewhere.has(error && error.name) ? heldElsewhere() : error;
    }
    const data = device.configuration.interfaces.find((i) => i.interfaceNumber === this.identity.data);
    const endpoints = { in: endpoint(data, 'in'), out: endpoint(data, 'out') };
    const line = this.controlLine();
    try {
      await driver.open(line, settings);
    } catch (error) {
      await this.release();
      throw error;
    }
    this.driver = driver;
    this.line = line;
    this.opened = true;
    this.stream(endpoints);
  }

  // A device pulled out and put back is a new device to the browser: the same adapter (its ids
  // and serial number) is taken up again.
  async pluggedInAgain() {
    const { vendorId, productId, serialNumber } = this.device;
    const again = (await navigator.usb.getDevices()).find((d) => d.vendorId === vendorId &&
      d.productId === productId && d.serialNumber === serialNumber);
    if (!again) {
      throw new DOMException('the adapter is not plugged in', 'NotFoundError');
    }
    this.device = again;
    this.unplugged = false;
    ports.set(again, this);
  }

  // What the drivers send and ask through the control endpoint; a request the chip does not take
  // (a stall) throws.
  controlLine() {
    const { device } = this;
    const { chip, control } = this.identity;
    return {
      device,
      chip,
      control,
      async out(requestType, recipient, request, value, index, data) {
        const setup = { requestType, recipient, request, value, index };
        const result = await (data ? device.controlTransferOut(setup, data)
          : device.controlTransferOut(setup));
        if (result.status !== 'ok') {
          throw refused(request);
        }
      },
      async in(requestType, recipient, request, value, index, length) {
        const result = await device.controlTransferIn(
          { requestType, recipient, request, value, index }, length);
        if (result.status !== 'ok' || !result.data) {
          throw refused(request);
        }
        return new Uint8Array(result.data.buffer, result.data.byteOffset, result.data.byteLength);
      },
    };
  }

  stream(endpoints) {
    const { device, driver } = this;
    const size = endpoints.in.packetSize;
    let stopped = false;
    this.stopReading = () => {
      stopped = true;
    };
    this.readableStream = new ReadableStream({
      pull: async (controller) => {
        while (!stopped) {
          let result;
          try {
            result = await device.transferIn(endpoints.in.endpointNumber, size * kPacketsARead);
          } catch (error) {
            if (!stopped) {
              this.readableStream = null; // as Web Serial's port after a lost device
              controller.error(error);
            }
            return;
          }
          if (result.status === 'stall') {
            await device.clearHalt('in', endpoints.in.endpointNumber).catch(() => {});
            continue;
          }
          let bytes = new Uint8Array(result.data.buffer, result.data.byteOffset,
            result.data.byteLength);
          if (driver.unwrap) {
            bytes = driver.unwrap(bytes, size);
          }
          if (bytes.length > 0 && !stopped) {
            controller.enqueue(bytes);
            return;
          }
        }
      },
      cancel: () => {
        stopped = true;
      },
    });
    this.writableStream = new WritableStream({
      write: async (chunk) => {
        const result = await device.transferOut(endpoints.out.endpointNumber, chunk);
        if (result.status !== 'ok') {
          throw new DOMException('The device did not take the bytes.', 'NetworkError');
        }
      },
    });
  }

  // The device went: the port fails as a Web Serial port does, and says so.
  gone() {
    this.unplugged = true;
    this.opened = false;
    this.readableStream = null;
    this.writableStream = null;
    if (this.stopReading) {
      this.stopReading();
    }
    this.dispatchEvent(new Event('disconnect'));
  }

  async close() {
    const { driver, line } = this;
    if (this.stopReading) {
      this.stopReading();
    }
    this.readableStream = null;
    this.writableStream = null;
    if (this.opened && driver && driver.close) {
      await driver.close(line).catch(() => {});
    }
    this.opened = false;
    await this.release();
  }

  async release() {
    for (const number of this.identity.interfaces) {
      await this.device.releaseInterface(number).catch(() => {});
    }
    await this.device.close().catch(() => {});
  }
}
