// The web page in Debian's Firefox ESR, headless, driven over WebDriver BiDi (puppeteer-core),
// against qtrv-sim: the core of test_page.py's cases, their assertions as Chromium's. The page's
// serial port is the stand-in (fake_serial.js) through the bridge; everything above it is the
// real page. Run: node --test test_page_firefox.mjs (after npm ci here).
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, test } from 'node:test';
import { join } from 'node:path';
import { Firefox, LOST, OUT, REPORT } from './firefox_case.mjs';

const firefox = new Firefox();
before(() => firefox.start());
after(() => firefox.stop());
beforeEach(() => firefox.fresh());
afterEach(() => firefox.endCase());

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

test('a settings file loads with its checks', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  const refused = [
    ['twice.json', '{"turning": 15, "turning": 16}',
      'Settings not loaded from twice.json: the key "turning" is given twice.'],
    ['range.json', '{"acceleration": 150, "max_output": 120}',
      'Settings not loaded from range.json: "max_output" is 120, outside 0 to 100.'],
    ['typo.json', '{"acceleraton": 1}',
      'Settings not loaded from typo.json: unknown key "acceleraton".'],
    ['broken.json', '{"acceleration": 150,\n"turning" 10}',
      'Settings not loaded from broken.json: not valid JSON at line 2, column 12: ' +
      "unexpected number literal; expected ':'."],
  ];
  // Each in the same page, as the user loads one after another (no subtests: the hooks that
  // give each case a fresh page would run for each).
  for (const [name, text, message] of refused) {
    await firefox.chooseFile('settingsFile', name, text);
    await firefox.waitStatus(message);
    assert.equal(await firefox.box('tAccel'), '100', name);
  }
  await firefox.chooseFile('settingsFile', 'street.json',
    '{"acceleration": 12.5, "tps_reverse": true}');
  await firefox.waitStatus('Settings loaded from street.json, save required.');
  assert.equal(await firefox.box('tAccel'), '013');
  assert.equal(await firefox.attr('bTPS', 'text'), 'TPS = Reverse');
  assert.match(await firefox.attr('bTPS', 'class'), /unsent/);
});

test('the history imports and exports JSON lines', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  const desktop = '{"device":"sim","format":"qtrv-history","kind":"read from QTRV","port":1,' +
    '"program":"qtrv","settings":{"acceleration":120,"calibrate_g":false,' +
    '"deceleration":95,"ebrake_cut_off":false,"lfb_threshold":50,"max_output":100,' +
    '"min_output":10,"tps_reverse":true,"turning":130},' +
    '"time":"2026-12-12T19:20:01.123Z"}\nnot a line\n';
  await firefox.chooseFile('historyFile', 'history.jsonl', desktop);
  await firefox.waitStatus('Tune history taken from history.jsonl: 1 entries, ' +
    '1 damaged or foreign line(s) skipped.');
  const lines = await firefox.history();
  assert.equal(lines.at(-1), `${desktop.split('\n')[0]}\n`);
  // The export is a download: what the page hands the browser to save, read inside the page.
  await firefox.page.evaluate(() => {
    const objectUrl = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.exported = blob.text();
      return objectUrl.call(URL, blob);
    };
  });
  await firefox.page.click('#tTitle', { button: 'right' });
  await firefox.waitFor(() => firefox.page.evaluate(
    () => document.getElementById('menu').checkVisibility()), 'the menu');
  await firefox.click('aExportHistory');
  await firefox.waitStatus('Tune history written to history.jsonl.');
  const exported = await firefox.page.evaluate(() => window.exported);
  assert.equal(exported, lines.join(''));
});

test('a browser without Web Serial nor WebUSB says so', async () => {
  // The stand-in runs first; this takes it away again (Firefox has no WebUSB).
  const script = await firefox.page.evaluateOnNewDocument(
    'delete Navigator.prototype.serial; delete Navigator.prototype.usb;');
  try {
    await firefox.openPage();
    assert.ok(await firefox.page.evaluate(
      () => document.getElementById('unsupported').checkVisibility()));
    const line = await firefox.attr('unsupported', 'text');
    assert.match(line, /Chrome, Edge or Chromium, Chrome on Android/);
    assert.match(line, /desktop program qtrv/);
    assert.notEqual(await firefox.attr('bOpen', 'disabled'), null);
  } finally {
    await firefox.page.removeScriptToEvaluateOnNewDocument(script.identifier);
  }
});
