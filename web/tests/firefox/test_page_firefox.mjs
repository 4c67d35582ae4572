// The web page in Debian's Firefox ESR, headless, driven over WebDriver BiDi (puppeteer-core),
// against qtrv-sim: test_page.py's cases of the link and the form, their assertions as
// Chromium's. The page's serial port is the stand-in (fake_serial.js) through the bridge;
// everything above it is the real page. Run: npm test (after npm ci here), which runs every
// test_*_firefox.mjs, one file at a time.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { join } from 'node:path';
import { BUSY, fileUrl, Firefox, LOST, OUT, REPORT, sleep, WEB } from './firefox_case.mjs';

const firefox = new Firefox().hooks();

test('connect goes green with the boxes filled', async () => {
  await firefox.connect([], '120,95,130,100,10,50,1,0,0');
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.attr('Shape1', 'aria-label'), 'Link state: connected');
  assert.match(await firefox.attr('Shape1', 'class'), /green/);
  const boxes = [];
  for (const id of ['tAccel', 'tDecel', 'tTurn', 'tMax', 'tMin', 'tLFB']) {
    boxes.push(await firefox.box(id));
  }
  assert.deepEqual(boxes, ['120', '095', '130', '100', '010', '050']);
  assert.equal(await firefox.attr('bTPS', 'text'), 'TPS = Reverse');
  assert.equal(await firefox.attr('bEbrk', 'text'), 'Ebrake Cut = On');
  assert.equal(await firefox.attr('bOpen', 'text'), 'Disconnect');
  assert.equal(await firefox.attr('adapter', 'text'), 'USB serial: FTDI FT232R (USB 0403:6001)');
  const options = await firefox.page.evaluate(() => window.fakeSerialOptions);
  assert.deepEqual([options.baudRate, options.dataBits, options.parity, options.stopBits],
    [57600, 8, 'none', 1]);
  await firefox.waitFor(async () => (await firefox.history())?.length === 1, 'the report recorded');
  const entry = JSON.parse((await firefox.history())[0]);
  assert.deepEqual([entry.kind, entry.device, entry.port, entry.program],
    ['read from QTRV', 'USB 0403:6001', 0, 'qtrv-web']);
  await firefox.page.screenshot({ path: join(OUT, 'firefox-connected.png') }); // to look at
});

test('edit and save put the exact command on the line', async () => {
  const sim = await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150');
  assert.equal(await firefox.status(), 'Accel Changed, save required.');
  assert.match(await firefox.attr('tAccel', 'class'), /unsent/);
  assert.equal(await firefox.attr('tAccel', 'aria-describedby'), 'unsentWords');
  await firefox.typeInto('tMax', '250'); // held to 100 by Save
  await firefox.click('bTPS');
  assert.match(await firefox.attr('bTPS', 'class'), /check/);
  assert.equal(await firefox.attr('bTPS', 'aria-label'),
    'TPS Reverse, changed from Normal, not saved');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful! TPS Normal \u2192 Reverse: check it before riding.');
  assert.doesNotMatch(await firefox.attr('bTPS', 'class'), /check/);
  assert.equal(await firefox.attr('bTPS', 'aria-label'), null);
  assert.equal(await firefox.box('tMax'), '100');
  assert.doesNotMatch(await firefox.attr('tAccel', 'class'), /unsent/);
  const command = Buffer.from('S,00150,00100,00100,00100,00000,00033,00001,00000,00000,\r');
  assert.equal(command.length, 57);
  await firefox.waitFor(async () => sim.received().subarray(-57).equals(command),
    'the save at the simulator');
  assert.deepEqual(sim.received(), Buffer.concat([Buffer.from('R\r'), command]));
  await firefox.waitFor(async () => (await firefox.history())?.length === 2, 'the save recorded');
  assert.deepEqual(JSON.parse((await firefox.history())[1]).check_before_riding, ['tps_reverse']);
});

test('garbage gives the window message and takes nothing', async () => {
  await firefox.connect(['--fault', 'garbage']);
  await firefox.waitStatus("Could not read QTRV's answer; nothing was changed.");
  assert.match(await firefox.attr('Shape1', 'class'), /yellow/);
  assert.equal(await firefox.box('tAccel'), '');
  assert.notEqual(await firefox.attr('bSave', 'disabled'), null);
  assert.deepEqual(await firefox.history(), []);
});

test('the far end vanishing gives the lost link message', async () => {
  const sim = await firefox.connect();
  await firefox.waitStatus(REPORT);
  await sim.kill();
  await firefox.waitStatus(LOST);
  assert.equal(await firefox.attr('Shape1', 'aria-label'), 'Link state: disconnected');
  assert.equal(await firefox.attr('bOpen', 'text'), 'Connect');
});


test('Ebrake Cut turned off is flagged and on again is not', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.click('bEbrk');
  assert.match(await firefox.attr('bEbrk', 'class'), /check/);
  assert.equal(await firefox.attr('bEbrk', 'aria-label'),
    'Ebrake Cut Off, changed from On, not saved');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful! Ebrake Cut On \u2192 Off: check it before riding.');
  await firefox.click('bEbrk');
  assert.doesNotMatch(await firefox.attr('bEbrk', 'class'), /check/);
  assert.equal(await firefox.attr('bEbrk', 'aria-label'),
    'Ebrake Cut On, changed from Off, not saved');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful!');
  await firefox.waitFor(async () => (await firefox.history())?.length === 3, 'both saves recorded');
  const checks = (await firefox.history()).map((line) => JSON.parse(line).check_before_riding);
  assert.deepEqual(checks, [undefined, ['ebrake_cut_off'], undefined]);
});

test('a box that is no number stops the save', async () => {
  const sim = await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tTurn', '1x');
  await firefox.click('bSave');
  await firefox.waitStatus('Save not sent: Turning % is not a number.');
  await sleep(300);
  assert.deepEqual(sim.received(), Buffer.from('R\r'));
});

test('a report in pieces is taken', async () => {
  await firefox.connect(['--fault', 'slow', '--piece-delay', '40']);
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.box('tLFB'), '033');
});

test('a flood keeps the page responsive and the history small', async () => {
  // Every report of the flood is whole: the form takes each, the history records the first.
  await firefox.connect(['--fault', 'flood']);
  await firefox.waitStatus(REPORT);
  // From a report's last byte reaching the page to the form filled with it, for a second of the
  // flood, read inside the page (the bound leaves a loaded machine room).
  await firefox.run(() => {
    const qtrv = window.qtrvForm;
    const handleInput = qtrv.handleInput.bind(qtrv);
    window.floodLags = [];
    qtrv.handleInput = (settings) => {
      handleInput(settings);
      window.floodLags.push(performance.now() - window.fakeSerialLineEndAt);
    };
  });
  await sleep(1000);
  const lags = await firefox.run(() => window.floodLags);
  assert.ok(lags.length > 10, 'the flood reached the form');
  assert.ok(Math.max(...lags) < 500, `${lags.length} reports, the slowest ${Math.max(...lags)} ms`);
  assert.match(await firefox.attr('Shape1', 'class'), /green/);
  assert.equal((await firefox.history()).length, 1);
});

test('a port held elsewhere is said plainly', async () => {
  await firefox.connectToBusyPort();
  await firefox.waitStatus(BUSY);
  assert.match(await firefox.attr('Shape1', 'class'), /red/);
});

test('a Bluetooth module is offered and named', async () => {
  await firefox.run(() => { window.fakeSerialBluetooth = true; });
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  assert.deepEqual(await firefox.run(() => window.fakeSerialRequest),
    { allowedBluetoothServiceClassIds: ['00001101-0000-1000-8000-00805f9b34fb'] });
  assert.equal(await firefox.attr('adapter', 'text'), 'Bluetooth serial module (Serial Port Profile)');
  assert.equal(await firefox.attr('pCPort', 'text'), 'Bluetooth');
  await firefox.waitFor(async () => (await firefox.history())?.length === 1, 'the report recorded');
  assert.equal(JSON.parse((await firefox.history())[0]).device, 'Bluetooth serial module');
});

test('a returning user connects without the chooser', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.click('bOpen');
  await firefox.waitStatus('Disconnected.');
  await firefox.openPage();
  assert.equal(await firefox.attr('pCPort', 'text'), 'FT232R');
  await firefox.run(() => { window.fakeSerialNoChoice = true; });
  await firefox.click('bOpen');
  await firefox.waitStatus(REPORT);
});

test('the one file opens from disk and tunes', async () => {
  await firefox.openPage(fileUrl(join(WEB, 'qtrv.html')));
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  assert.equal(await firefox.box('tTurn'), '100');
});

// A stand-in for the Screen Wake Lock that counts the locks held; `release` lets one go as the
// browser does when the page is hidden.
const WAKE_LOCK = `
  window.wakeLocks = { held: 0, taken: 0 };
  Object.defineProperty(Navigator.prototype, 'wakeLock', { configurable: true, get: () => ({
    request: async (kind) => {
      const lock = new EventTarget();
      lock.released = false;
      lock.release = async () => {
        if (!lock.released) {
          lock.released = true;
          window.wakeLocks.held -= 1;
          lock.dispatchEvent(new Event('release'));
        }
      };
      window.wakeLocks.held += 1;
      window.wakeLocks.taken += 1;
      window.wakeLocks.last = lock;
      return lock;
    } }) });`;

test('the screen stays on while a link is open', async () => {
  await firefox.withScript(WAKE_LOCK);
  const locks = () => firefox.run(() => [window.wakeLocks.held, window.wakeLocks.taken]);
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  assert.deepEqual(await locks(), [1, 1]);
  // Hidden, the browser lets go; seen again, the page takes it again.
  await firefox.run(() => {
    window.wakeLocks.last.release();
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await firefox.waitFor(async () => (await locks()).join() === '1,2', 'the lock taken again');
  await firefox.click('bOpen');
  await firefox.waitStatus('Disconnected.');
  await firefox.waitFor(async () => (await locks())[0] === 0, 'the lock let go');
});
