// A stand-in for the browser's serial device (navigator.serial), for the page's tests: one USB
// adapter (FTDI FT232R, 0403:6001) whose bytes travel through the test's bridge (bridge.py) to a
// pseudo-terminal. It behaves as Chromium's Web Serial does: open() rejects with NetworkError
// when the port is held elsewhere (window.fakeSerialBusy), the readable stream errors and
// 'disconnect' fires when the device is lost.
(() => {
  const base = window.fakeSerialBase || '@BRIDGE@';
  class FakePort extends EventTarget {
    constructor() {
      super();
      this.isOpen = false;
      this.readableStream = null;
      this.writableStream = null;
    }
    // A Bluetooth serial module instead, as Chromium describes one: its service class alone.
    getInfo() {
      return window.fakeSerialBluetooth
        ? { bluetoothServiceClassId: '00001101-0000-1000-8000-00805f9b34fb' }
        : { usbVendorId: 0x0403, usbProductId: 0x6001 };
    }
    get readable() { return this.isOpen ? this.readableStream : null; }
    get writable() { return this.isOpen ? this.writableStream : null; }
    async open(options) {
      if (window.fakeSerialBusy) {
        throw new DOMException('Failed to open serial port.', 'NetworkError');
      }
      if (this.isOpen) {
        throw new DOMException('The port is already open.', 'InvalidStateError');
      }
      if (!options || options.baudRate !== 57600) {
        throw new TypeError('baudRate');
      }
      window.fakeSerialOptions = options;
      const r = await fetch(`${base}/serial/open`, { method: 'POST' });
      if (!r.ok) {
        throw new DOMException('Failed to open serial port.', 'NetworkError');
      }
      // Every request names this opening: one left over from before it touches nothing.
      const line = `line=${await r.text()}`;
      this.line = line;
      this.isOpen = true;
      let stopped = false;
      this.readableStream = new ReadableStream({
        pull: async (controller) => {
          for (;;) {
            if (stopped) return;
            // A bridge that does not answer is a device gone, as a pulled adapter is to Chromium:
            // the port is no longer readable.
            const answer = await fetch(`${base}/serial/read?${line}`).catch(() => null);
            if (answer === null || answer.status === 410) {
              controller.error(new DOMException('The device has been lost.', 'NetworkError'));
              this.lose();
              return;
            }
            const bytes = new Uint8Array(await answer.arrayBuffer());
            if (bytes.length > 0) {
              if (bytes.includes(13)) {
                window.fakeSerialLineEndAt = performance.now(); // for the flood case's probe
              }
              controller.enqueue(bytes);
              return;
            }
          }
        },
        cancel: () => { stopped = true; },
      });
      this.writableStream = new WritableStream({
        write: async (chunk) => {
          const answer = await fetch(`${base}/serial/write?${line}`, { method: 'POST', body: chunk });
          if (!answer.ok) {
            throw new DOMException('The device has been lost.', 'NetworkError');
          }
        },
      });
    }
    lose() {
      this.isOpen = false;
      this.dispatchEvent(new Event('disconnect'));
      navigator.serial.dispatchEvent(new Event('disconnect'));
    }
    async close() {
      this.isOpen = false;
      await fetch(`${base}/serial/close?${this.line}`, { method: 'POST' });
    }
  }
  class FakeSerial extends EventTarget {
    constructor() {
      super();
      this.port = new FakePort();
      this.granted = localStorage.getItem('fakeSerialGranted') === 'yes';
    }
    async requestPort(options) {
      window.fakeSerialRequest = options;
      if (window.fakeSerialNoChoice) {
        throw new DOMException('No port selected by the user.', 'NotFoundError');
      }
      this.granted = true;
      localStorage.setItem('fakeSerialGranted', 'yes');
      return this.port;
    }
    async getPorts() { return this.granted ? [this.port] : []; }
  }
  if (window.fakeSerialAbsent) {
    return;
  }
  Object.defineProperty(Navigator.prototype, 'serial', { configurable: true, get: () => window.fakeSerialInstance });
  window.fakeSerialInstance = new FakeSerial();
})();
