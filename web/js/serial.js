// The serial line through the browser: the line at 57600 8N1 on a Web Serial port (or a USB
// adapter the page drives itself, which looks the same), its bytes in and out, the end of the
// link when the adapter goes, and how adapters are named. Where ports are found: ports.js.
import { say } from './words.js';

// The controller's line: 57600 baud, 8 data bits, no parity, 1 stop bit.
export const kLineSettings = { baudRate: 57600, dataBits: 8, parity: 'none', stopBits: 1, flowControl: 'none' };

// Makers and products of common USB serial adapters, by their USB ids.
const kVendors = new Map([
  [0x0403, 'FTDI'], [0x067b, 'Prolific'], [0x10c4, 'Silicon Labs'], [0x1a86, 'WCH'],
  [0x2341, 'Arduino'], [0x0483, 'STMicroelectronics'], [0x239a, 'Adafruit'], [0x1b4f, 'SparkFun'],
  [0x04d8, 'Microchip'], [0x2e8a, 'Raspberry Pi'], [0x303a, 'Espressif'], [0x0d28, 'Arm mbed'],
]);
const kProducts = new Map([
  ['0403:6001', 'FT232R'], ['0403:6010', 'FT2232'], ['0403:6011', 'FT4232'], ['0403:6014', 'FT232H'],
  ['0403:6015', 'FT-X'], ['067b:2303', 'PL2303'], ['067b:23a3', 'PL2303GC'], ['10c4:ea60', 'CP210x'],
  ['10c4:ea70', 'CP2105'], ['1a86:7523', 'CH340'], ['1a86:5523', 'CH341'], ['1a86:55d4', 'CH9102'],
]);

// The Serial Port Profile's service class: a Bluetooth serial module (HC-05, HC-06 and the like)
// bound as a serial port.
export const kSerialPortProfile = '00001101-0000-1000-8000-00805f9b34fb';

function hex4(n) {
  return n.toString(16).padStart(4, '0');
}

// The name of the text that says why the page cannot reach serial ports, or null when it can.
export function serialUnavailable() {
  if (!window.isSecureContext) {
    return 'kNeedsSecurePage';
  }
  if (!('serial' in navigator) && !('usb' in navigator)) {
    return 'kNoSerialNorUsb';
  }
  return null;
}

// How the page names an adapter: `short` for the port button, `long` for the line under it and
// messages, `device` for the tune history ("USB 0403:6001", in the history's own words, which do
// not change with the language). A USB adapter the page drives itself names its chip
// (`port.chip`). The browser names a Bluetooth module by its service alone.
export function describeAdapter(port) {
  const info = port.getInfo ? port.getInfo() : {};
  if (info.bluetoothServiceClassId !== undefined) {
    const profile = String(info.bluetoothServiceClassId).toLowerCase() === kSerialPortProfile
      ? say('kSerialPortProfile') : say('kBluetoothService', info.bluetoothServiceClassId);
    return { short: say('kPortBluetooth'), long: say('kBluetoothModule', profile),
      device: 'Bluetooth serial module' };
  }
  if (info.usbVendorId === undefined) {
    return { short: say('kPortSerial'), long: say('kSerialNoIds'), device: 'serial port' };
  }
  const ids = `${hex4(info.usbVendorId)}:${hex4(info.usbProductId ?? 0)}`;
  const maker = kVendors.get(info.usbVendorId);
  const product = port.chip ?? kProducts.get(ids);
  const name = [maker, product].filter(Boolean).join(' ');
  return {
    short: product ?? maker ?? say('kPortUsb'),
    long: name ? say('kUsbSerialNamed', name, ids) : say('kUsbSerial', ids),
    device: `USB ${ids}`,
  };
}

// One open line: its bytes go to `onBytes`; `onLost` is called once when the adapter goes or the
// line fails, never after close().
export class SerialLine {
  constructor(port, { onBytes, onLost }) {
    this.port = port;
    this.onBytes = onBytes;
    this.onLost = onLost;
    this.reader = null;
    this.writer = null;
    this.closing = false;
    this.down = false;
    this.reading = null;
    this.forget = () => this.lost();
  }

  // {ok} or {ok: false, reason} as the status line words it.
  async open() {
    try {
      await this.port.open(kLineSettings);
    } catch (error) {
      const name = error && error.name;
      if (name === 'InvalidStateError' || name === 'NetworkError') {
        return { ok: false, reason: say('kPortBusy') };
      }
      // A USB adapter the page drives itself (usb/usb_serial_port.js) tells why by name.
      if (name === 'HeldElsewhere') {
        return { ok: false, reason: say('kHeldElsewhere') };
      }
      if (name === 'NotFoundError') {
        return { ok: false, reason: say('kNotPluggedIn') };
      }
      if (name === 'RequestRefused') {
        return { ok: false, reason: say('kAdapterRefused', error.request) };
      }
      return { ok: false, reason: String((error && error.message) || error).replace(/\.$/, '') };
    }
    this.port.addEventListener('disconnect', this.forget);
    this.writer = this.port.writable.getWriter();
    this.reading = this.readLoop();
    return { ok: true };
  }

  async readLoop() {
    while (!this.closing && !this.down && this.port.readable) {
      this.reader = this.port.readable.getReader();
      try {
        for (;;) {
          const { value, done } = await this.reader.read();
          if (done) {
            break;
          }
          if (value && value.length) {
            this.onBytes(value);
          }
        }
      } catch {
        // A framing or parity error leaves the port readable; a lost device does not. The next
        // reader waits for a turn of the event loop: a port that fails every read at once must
        // not hold the page.
        await new Promise((resolve) => { setTimeout(resolve, 0); });
      } finally {
        this.reader?.releaseLock();
        this.reader = null;
      }
    }
    if (!this.closing) {
      this.reading = null; // shut() must not wait for this very loop
      this.lost();
    }
  }

  lost() {
    if (this.down || this.closing) {
      return;
    }
    this.down = true;
    this.shut();
    this.onLost();
  }

  // Whether the port took the text (ASCII: the controller's commands).
  async write(text) {
    if (!this.writer || this.down) {
      return false;
    }
    try {
      await this.writer.write(new TextEncoder().encode(text));
      return true;
    } catch {
      return false;
    }
  }

  // Lets what was written reach the line, then closes.
  async close() {
    if (this.closing) {
      return;
    }
    this.closing = true;
    await this.shut();
  }

  async shut() {
    this.port.removeEventListener('disconnect', this.forget);
    try {
      if (this.reader) {
        await this.reader.cancel();
      }
    } catch { /* gone already */ }
    try {
      if (this.writer) {
        await this.writer.close();
      }
    } catch { /* gone already */ }
    this.writer = null;
    try {
      await this.reading;
    } catch { /* ended */ }
    try {
      await this.port.close();
    } catch { /* closed already */ }
  }
}
