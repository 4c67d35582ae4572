// Where the page finds adapters: the browser's serial ports (Web Serial) and, where Web Serial
// cannot reach USB adapters (Chrome on Android reaches Bluetooth ones only) or is missing, USB
// adapters the page drives itself over WebUSB (usb/, loaded only then). The adapters granted
// before are offered again at start; nothing connects by itself.
import { kSerialPortProfile } from './serial.js';

// Whether Web Serial reaches USB adapters here.
function serialReachesUsb() {
  return 'serial' in navigator && !/Android/i.test(navigator.userAgent);
}

// Whether the page offers USB adapters reached directly ("USB adapter (direct)").
export function directUsb() {
  return 'usb' in navigator && !serialReachesUsb();
}

function usbDrivers() {
  return import('./usb/usb_serial_port.js');
}

// The ports this page was granted before, so a returning user connects without the chooser.
export async function grantedPorts() {
  const granted = [];
  if ('serial' in navigator) {
    try {
      granted.push(...(await navigator.serial.getPorts()));
    } catch { /* none then */ }
  }
  if (directUsb()) {
    try {
      const usb = await usbDrivers(); // the only way to a USB adapter here: ready for Connect
      granted.push(...usb.usbSerialPorts(await navigator.usb.getDevices()));
    } catch { /* none then */ }
  }
  return granted;
}

// The browser's chooser of serial ports, paired Bluetooth serial modules among them.
async function chooseSerialPort() {
  try {
    return await navigator.serial.requestPort({
      allowedBluetoothServiceClassIds: [kSerialPortProfile],
    });
  } catch {
    return null;
  }
}

async function chooseUsbAdapter() {
  try {
    const usb = await usbDrivers();
    const device = await navigator.usb.requestDevice({ filters: usb.usbChooserFilters() });
    return usb.usbSerialPorts([device])[0] ?? null;
  } catch {
    return null;
  }
}

// Which way to look when both are open: 'serial', 'usb' or 'cancel'.
function askWay() {
  const dialog = document.getElementById('portWays');
  return new Promise((resolve) => {
    const done = (way) => {
      dialog.removeEventListener('click', click);
      dialog.removeEventListener('cancel', cancel);
      dialog.close();
      resolve(way);
    };
    const click = (event) => {
      const button = event.target.closest('button');
      if (button) {
        done(button.value);
      }
    };
    const cancel = (event) => {
      event.preventDefault();
      done('cancel');
    };
    dialog.addEventListener('click', click);
    dialog.addEventListener('cancel', cancel);
    dialog.showModal();
  });
}

// The browser's chooser (of serial ports, or of USB adapters reached directly, or first the
// question which); null when the user chose nothing.
export async function choosePort() {
  if (!directUsb()) {
    return chooseSerialPort();
  }
  if (!('serial' in navigator)) {
    return chooseUsbAdapter();
  }
  const way = await askWay();
  if (way === 'usb') {
    return chooseUsbAdapter();
  }
  return way === 'serial' ? chooseSerialPort() : null;
}
