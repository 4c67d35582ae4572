// A stand-in for the browser's WebUSB (navigator.usb), for the page's tests: one USB serial
// adapter per chip family, with that chip's ids and descriptors (configuration, interfaces,
// endpoints). Every control transfer is recorded (window.fakeUsbControl); the bytes of the bulk
// endpoints travel through the test's bridge (bridge.py) to a pseudo-terminal, as the serial
// stand-in's do. The FTDI chips put their two status bytes before each packet they send in, as
// the chips do. It behaves as Chromium's WebUSB does where the tests look: claimInterface rejects
// with NetworkError when the system holds the device (window.fakeUsbHeld); a device pulled out
// (window.fakeUsbUnplug()) fails its transfers and fires 'disconnect' on navigator.usb; one put
// back (window.fakeUsbReplug()) is a new device object.
(() => {
  const base = window.fakeSerialBase || '@BRIDGE@';
  const bulk = (endpointNumber, direction, packetSize) =>
    ({ endpointNumber, direction, type: 'bulk', packetSize });
  const interrupt = (endpointNumber) =>
    ({ endpointNumber, direction: 'in', type: 'interrupt', packetSize: 8 });
  const usbInterface = (interfaceNumber, interfaceClass, endpoints) => {
    const alternate = { alternateSetting: 0, interfaceClass, interfaceSubclass: 0,
      interfaceProtocol: 0, interfaceName: null, endpoints };
    return { interfaceNumber, alternate, alternates: [alternate], claimed: false };
  };
  // chip: [vendor, product, bcdUSB, bcdDevice, device class, interfaces, status bytes a packet]
  const kChips = {
    ftdi: [0x0403, 0x6001, 0x0200, 0x0600, 0x00,
      () => [usbInterface(0, 0xff, [bulk(1, 'in', 64), bulk(2, 'out', 64)])], 2],
    ft232h: [0x0403, 0x6014, 0x0200, 0x0900, 0x00,
      () => [usbInterface(0, 0xff, [bulk(1, 'in', 512), bulk(2, 'out', 512)])], 2],
    ft2232h: [0x0403, 0x6010, 0x0200, 0x0700, 0x00,
      () => [usbInterface(0, 0xff, [bulk(1, 'in', 512), bulk(2, 'out', 512)]),
        usbInterface(1, 0xff, [bulk(3, 'in', 512), bulk(4, 'out', 512)])], 2],
    cp210x: [0x10c4, 0xea60, 0x0110, 0x0100, 0x00,
      () => [usbInterface(0, 0xff, [bulk(1, 'in', 64), bulk(1, 'out', 64)])], 0],
    ch34x: [0x1a86, 0x7523, 0x0110, 0x0264, 0xff,
      () => [usbInterface(0, 0xff, [bulk(2, 'in', 32), bulk(2, 'out', 32), interrupt(1)])], 0],
    pl2303: [0x067b, 0x2303, 0x0110, 0x0300, 0x00,
      () => [usbInterface(0, 0xff, [interrupt(1), bulk(2, 'out', 64), bulk(3, 'in', 64)])], 0],
    pl2303gc: [0x067b, 0x23a3, 0x0200, 0x0100, 0x00,
      () => [usbInterface(0, 0xff, [interrupt(1), bulk(2, 'out', 64), bulk(3, 'in', 64)])], 0],
    cdc_acm: [0x2e8a, 0x000a, 0x0200, 0x0100, 0xef,
      () => [usbInterface(0, 0x02, [interrupt(3)]),
        usbInterface(1, 0x0a, [bulk(2, 'out', 64), bulk(2, 'in', 64)])], 0],
  };
  // Answers to control reads: the CH340's version (0x30 and later have the line control
  // register), everything else zeros.
  const kAnswers = { ch34x: { 0x5f: [0x31, 0x00] } };
  const control = window.fakeUsbControl = [];
  window.fakeUsbErrors = [];
  window.addEventListener('error', (event) => window.fakeUsbErrors.push(String(event.message)));
  window.addEventListener('unhandledrejection',
    (event) => window.fakeUsbErrors.push(String(event.reason)));
  const lost = () => new DOMException('The device was disconnected.', 'NotFoundError');
  const bcd = (n) => [n >> 8, (n >> 4) & 15, n & 15];

  class FakeDevice {
    constructor(chip) {
      const [vendorId, productId, usb, version, deviceClass, interfaces, status] = kChips[chip];
      this.chip = chip;
      Object.assign(this, { vendorId, productId, deviceClass, deviceSubclass: 0,
        deviceProtocol: 0, serialNumber: `${chip}-1`, productName: chip, manufacturerName: 'test' });
      [this.usbVersionMajor, this.usbVersionMinor, this.usbVersionSubminor] = bcd(usb);
      [this.deviceVersionMajor, this.deviceVersionMinor, this.deviceVersionSubminor] = bcd(version);
      this.configuration = { configurationValue: 1, configurationName: null,
        interfaces: interfaces() };
      this.configurations = [this.configuration];
      this.status = status;
      this.opened = false;
      this.gone = false;
      this.pending = new Uint8Array(0);
    }
    check() {
      if (this.gone) throw lost();
      if (!this.opened) throw new DOMException('The device must be opened first.', 'InvalidStateError');
    }
    claimedInterface(number) {
      const found = this.configuration.interfaces.find((i) => i.interfaceNumber === number);
      if (!found || !found.claimed) {
        throw new DOMException(`The interface ${number} is not claimed.`, 'InvalidStateError');
      }
      return found;
    }
    endpoint(number, direction) {
      const found = this.configuration.interfaces.filter((i) => i.claimed)
        .flatMap((i) => i.alternate.endpoints)
        .find((e) => e.endpointNumber === number && e.direction === direction);
      if (!found) throw new DOMException(`No claimed ${direction} endpoint ${number}.`, 'NotFoundError');
      return found;
    }
    async open() {
      if (this.gone) throw lost();
      const answer = await fetch(`${base}/serial/open`, { method: 'POST' });
      if (!answer.ok) throw new DOMException('Access denied.', 'SecurityError');
      this.line = `line=${await answer.text()}`;
      this.opened = true;
    }
    async close() {
      if (this.gone) throw lost();
      this.opened = false;
      this.configuration.interfaces.forEach((i) => { i.claimed = false; });
      await fetch(`${base}/serial/close?${this.line}`, { method: 'POST' });
    }
    async selectConfiguration() { this.check(); }
    async claimInterface(number) {
      this.check();
      if (window.fakeUsbHeld) throw new DOMException('Unable to claim interface.', 'NetworkError');
      const found = this.configuration.interfaces.find((i) => i.interfaceNumber === number);
      if (!found) throw new DOMException('The interface was not found.', 'NotFoundError');
      found.claimed = true;
    }
    async releaseInterface(number) {
      this.check();
      this.claimedInterface(number).claimed = false;
    }
    record(direction, setup, extra) {
      this.check();
      if (setup.recipient === 'interface') this.claimedInterface(setup.index & 0xff);
      control.push({ chip: this.chip, direction, requestType: setup.requestType,
        recipient: setup.recipient, request: setup.request, value: setup.value,
        index: setup.index, ...extra });
    }
    async controlTransferOut(setup, data) {
      const bytes = data ? [...new Uint8Array(data.buffer || data, data.byteOffset || 0,
        data.byteLength)] : [];
      this.record('out', setup, { data: bytes });
      return { status: 'ok', bytesWritten: bytes.length };
    }
    async controlTransferIn(setup, length) {
      this.record('in', setup, { length });
      const stalls = window.fakeUsbStalls || [];
      if (stalls.includes(setup.request)) return { status: 'stall', data: null };
      const answer = ((kAnswers[this.chip] || {})[setup.request]) || new Array(length).fill(0);
      return { status: 'ok', data: new DataView(new Uint8Array(answer.slice(0, length)).buffer) };
    }
    async clearHalt() { this.check(); }
    // What the line has (waits up to 0.3 s at the bridge); 410 when the far end has gone.
    async fill() {
      const answer = await fetch(`${base}/serial/read?${this.line}`);
      if (answer.status === 410) {
        window.fakeUsbUnplug(this.chip);
        throw lost();
      }
      const bytes = new Uint8Array(await answer.arrayBuffer());
      const joined = new Uint8Array(this.pending.length + bytes.length);
      joined.set(this.pending);
      joined.set(bytes, this.pending.length);
      this.pending = joined;
    }
    async transferIn(number, length) {
      const { packetSize } = this.endpoint(number, 'in');
      for (;;) {
        this.check();
        if (this.pending.length === 0) await this.fill();
        this.check();
        if (this.pending.length === 0 && !this.status) continue;
        // FTDI: each packet is two status bytes and what fits after them; with nothing to send
        // the chip still sends its status.
        const payload = this.status ? packetSize - this.status : packetSize;
        const packets = [];
        let room = length;
        do {
          const take = this.pending.subarray(0, Math.min(payload, room - this.status));
          this.pending = this.pending.subarray(take.length);
          packets.push(...(this.status ? [0x01, 0x60] : []), ...take);
          room -= take.length + this.status;
        } while (this.pending.length > 0 && room > this.status);
        return { status: 'ok', data: new DataView(new Uint8Array(packets).buffer) };
      }
    }
    async transferOut(number, data) {
      this.endpoint(number, 'out');
      this.check();
      const answer = await fetch(`${base}/serial/write?${this.line}`, { method: 'POST', body: data });
      if (!answer.ok || this.gone) throw lost();
      return { status: 'ok', bytesWritten: data.byteLength };
    }
  }

  class FakeUsb extends EventTarget {
    constructor() {
      super();
      this.devices = {};
      this.granted = new Set(JSON.parse(localStorage.getItem('fakeUsbGranted') || '[]'));
    }
    device(chip) {
      this.devices[chip] = this.devices[chip] || new FakeDevice(chip);
      return this.devices[chip];
    }
    async requestDevice({ filters }) {
      const chip = window.fakeUsbChip;
      if (!chip) throw new DOMException('No device selected.', 'NotFoundError');
      const device = this.device(chip);
      const fits = filters.some((f) => (f.vendorId === undefined || f.vendorId === device.vendorId) &&
        (f.productId === undefined || f.productId === device.productId) &&
        (f.classCode === undefined || f.classCode === device.deviceClass ||
          device.configuration.interfaces.some((i) => i.alternate.interfaceClass === f.classCode)));
      if (!fits) throw new DOMException('No device selected.', 'NotFoundError');
      window.fakeUsbFilters = filters;
      this.granted.add(chip);
      localStorage.setItem('fakeUsbGranted', JSON.stringify([...this.granted]));
      return device;
    }
    async getDevices() { return [...this.granted].map((chip) => this.device(chip)); }
  }
  window.fakeUsbUnplug = (chip) => {
    const device = window.fakeUsbInstance.devices[chip];
    if (!device || device.gone) return;
    device.gone = true;
    delete window.fakeUsbInstance.devices[chip];
    const event = new Event('disconnect');
    event.device = device;
    window.fakeUsbInstance.dispatchEvent(event);
  };
  window.fakeUsbReplug = (chip) => {
    const event = new Event('connect');
    event.device = window.fakeUsbInstance.device(chip);
    window.fakeUsbInstance.dispatchEvent(event);
  };
  Object.defineProperty(Navigator.prototype, 'usb', { configurable: true, get: () => window.fakeUsbInstance });
  window.fakeUsbInstance = new FakeUsb();
})();
