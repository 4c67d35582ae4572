// USB adapters the page drives itself (web/js/usb/), in Debian's Firefox ESR as test_usb.py has
// them in Chromium: navigator.usb is the stand-in (fake_usb.js) with one adapter per chip family,
// whose bulk bytes travel through the bridge to qtrv-sim and whose control transfers are
// recorded. Firefox has no WebUSB of its own; the stand-in gives the page one. Web Serial is
// taken away (as on a phone), unless a case says otherwise.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { afterEach, beforeEach, test } from 'node:test';
import { Firefox, HERE, LOST, REPORT, WEB, fileUrl } from './firefox_case.mjs';

const COMMAND = Buffer.from('S,00150,00095,00130,00100,00010,00050,00000,00000,00000,\r');
const HELD = "another program or the system's own driver holds it: use Web Serial or the desktop " +
  'program qtrv';
// test_usb.py's table of chips (the stand-in's device, the line naming it, the family's driver,
// the control transfers that set 57600 8N1), read from it: one table for both engines.
const CHIPS = JSON.parse(execFileSync('/usr/bin/python3', ['-c',
  'import json, test_usb; print(json.dumps(test_usb.CHIPS))'], { cwd: HERE, encoding: 'utf8' }));

class UsbFirefox extends Firefox {
  // Connect is enabled once the adapters granted before are found (the USB module loaded).
  async openPage(url) {
    await super.openPage(url);
    await this.waitFor(() => this.run(() => !document.getElementById('bOpen').disabled),
      'Connect enabled');
  }
}

const firefox = new UsbFirefox({ scripts: ['fake_usb.js'] });
// After both stand-ins, before the hooks' fresh page: a browser without Web Serial.
let noSerial = null;
const withWebSerial = async () => {
  if (noSerial !== null) await firefox.removeScript(noSerial);
  noSerial = null;
};
beforeEach(async () => {
  noSerial = await firefox.addScript('delete Navigator.prototype.serial;');
});
firefox.hooks();
afterEach(async () => {
  await withWebSerial();
  await firefox.page.setUserAgent('');
});

async function freshPage(url) {
  await firefox.run(() => { localStorage.clear(); indexedDB.deleteDatabase('qtrv'); });
  await firefox.openPage(url);
}

const choose = (chip) => firefox.run((chip) => { window.fakeUsbChip = chip; }, chip);
const control = async () => (await firefox.run(() => window.fakeUsbControl))
  .filter((c) => c.direction === 'out')
  .map((c) => JSON.stringify([c.requestType, c.recipient, c.request, c.value, c.index, c.data]));
const fetchedDrivers = async () => [...new Set((await firefox.run(
  () => performance.getEntriesByType('resource').map((e) => e.name)))
  .filter((url) => url.includes('/js/usb/')).map((url) => url.split('/').pop()))].sort();
const errors = () => firefox.run(() => window.fakeUsbErrors);
const atSimulator = (sim, bytes, what) => firefox.waitFor(
  async () => sim.received().subarray(-bytes.length).equals(bytes), what);

test('each chip connects, saves and sets 57600 8N1', async () => {
  for (const [chip, adapter, family, expected] of CHIPS) {
    await freshPage();
    // The port's module is ready at start (the only way to an adapter here); no chip's is.
    assert.deepEqual(await fetchedDrivers(), ['usb_serial_port.js'], chip);
    await choose(chip);
    // The report in pieces: the FTDI chips' status bytes come between them.
    const sim = await firefox.connect(['--fault', 'slow', '--piece-delay', '20'],
      '120,95,130,100,10,50,0,0,0');
    await firefox.waitStatus(REPORT);
    assert.match(await firefox.attr('Shape1', 'class'), /green/, chip);
    const boxes = [];
    for (const id of ['tAccel', 'tDecel', 'tTurn', 'tMax', 'tMin', 'tLFB']) {
      boxes.push(await firefox.box(id));
    }
    assert.deepEqual(boxes, ['120', '095', '130', '100', '010', '050'], chip);
    assert.equal(await firefox.attr('adapter', 'text'), adapter);
    await firefox.typeInto('tAccel', '150');
    await firefox.click('bSave');
    await firefox.waitStatus('Save was successful!');
    await atSimulator(sim, COMMAND, `${chip}: the save at the simulator`);
    assert.deepEqual(sim.received(), Buffer.concat([Buffer.from('R\r'), COMMAND]), chip);
    const sent = await control();
    for (const transfer of expected) {
      assert.ok(sent.includes(JSON.stringify(transfer)), `${chip}: ${JSON.stringify(transfer)}`);
    }
    // Only this family's driver was loaded.
    assert.deepEqual(await fetchedDrivers(), [`${family}.js`, 'usb_serial_port.js'].sort(), chip);
    await firefox.click('bOpen');
    await firefox.waitStatus('Disconnected.');
    assert.deepEqual(await errors(), [], chip);
  }
});

test('pulled out mid-report gives the lost link and connects again', async () => {
  await choose('ch34x');
  const sim = await firefox.connect(['--fault', 'slow', '--piece-delay', '60']);
  await firefox.waitFor(async () => sim.received().equals(Buffer.from('R\r')),
    'the request at the simulator');
  await firefox.run(() => window.fakeUsbUnplug('ch34x'));
  await firefox.waitStatus(LOST);
  assert.match(await firefox.attr('Shape1', 'class'), /red/);
  assert.equal(await firefox.attr('bOpen', 'text'), 'Connect');
  await firefox.run(() => window.fakeUsbReplug('ch34x'));
  await choose(null); // the adapter is still the chosen one: no chooser
  await firefox.simulator();
  await firefox.click('bOpen');
  await firefox.waitStatus(REPORT);
  assert.deepEqual(await errors(), []);
});

test('a chip the system holds gets one line', async () => {
  await firefox.simulator();
  await firefox.run(() => { window.fakeUsbHeld = true; });
  await choose('ch34x');
  await firefox.click('bOpen');
  await firefox.waitStatus(`Cannot open port USB serial: WCH CH340 (USB 1a86:7523): ${HELD}.`);
  assert.match(await firefox.attr('Shape1', 'class'), /red/);
  assert.equal(await firefox.attr('bOpen', 'text'), 'Connect');
  assert.deepEqual(await errors(), []);
});

test('an adapter granted before is offered and not connected', async () => {
  await choose('pl2303');
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.click('bOpen');
  await firefox.waitStatus('Disconnected.');
  await firefox.openPage();
  assert.equal(await firefox.attr('pCPort', 'text'), 'PL2303');
  assert.equal(await firefox.status(), '');
  assert.match(await firefox.attr('Shape1', 'class'), /red/);
  await choose(null);
  await firefox.click('bOpen');
  await firefox.waitStatus(REPORT);
});

test('the one file drives a USB adapter', async () => {
  await freshPage(fileUrl(join(WEB, 'qtrv.html')));
  await choose('cp210x');
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.box('tTurn'), '100');
});

test('with Web Serial on a computer nothing of USB loads', async () => {
  await withWebSerial();
  await freshPage();
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.attr('adapter', 'text'), 'USB serial: FTDI FT232R (USB 0403:6001)');
  assert.deepEqual(await fetchedDrivers(), []);
  assert.deepEqual(await firefox.run(() => window.fakeUsbControl), []);
});

test('on Android the port asks which way', async () => {
  await withWebSerial();
  await firefox.page.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
    '(KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36');
  await freshPage();
  await choose('cdc_acm');
  await firefox.simulator();
  await firefox.click('bOpen');
  await firefox.waitOpen('portWays', 'the question of the way');
  assert.deepEqual(await firefox.run(() => [...document.querySelectorAll('#portWays button')]
    .map((button) => button.innerText)),
  ['Serial port (Web Serial)', 'USB adapter (direct)', 'Cancel']);
  await firefox.page.click('#portWays button[value=usb]');
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.attr('adapter', 'text'),
    'USB serial: Raspberry Pi CDC-ACM (USB 2e8a:000a)');
});
