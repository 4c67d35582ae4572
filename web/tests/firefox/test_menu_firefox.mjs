// The web page in Debian's Firefox ESR as test_page_firefox.mjs runs it: test_page.py's cases of
// the files, the tune history, the context menu and the question before unsent changes are
// dropped, their assertions as Chromium's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DESKTOP_LINE, Firefox, REPORT } from './firefox_case.mjs';

const firefox = new Firefox().hooks();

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
  const desktop = `${DESKTOP_LINE}not a line\n`;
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
  await firefox.openMenu();
  await firefox.click('aExportHistory');
  await firefox.waitStatus('Tune history written to history.jsonl.');
  const exported = await firefox.page.evaluate(() => window.exported);
  assert.equal(exported, lines.join(''));
});

test('undo of a save sends the tune before it', async () => {
  const sim = await firefox.connect([], '120,95,130,100,10,50,0,0,0');
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful!');
  await firefox.openMenu();
  await firefox.click('aUndoSave');
  await firefox.waitStatus('Undo: Save will send back Acceleration %: 150 \u2192 120.');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful!');
  const before = Buffer.from('S,00120,00095,00130,00100,00010,00050,00000,00000,00000,\r');
  await firefox.waitFor(async () => sim.received().subarray(-before.length).equals(before),
    'the undo at the simulator');
  await firefox.waitFor(async () => (await firefox.history())?.length === 3, 'three entries');
  assert.deepEqual((await firefox.history()).map((line) => JSON.parse(line).kind),
    ['read from QTRV', 'saved', 'saved']);
});

test('the menu and the history dialog by keyboard', async () => {
  await firefox.connect([], '120,95,130,100,10,50,0,0,0');
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150');
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful!');
  await firefox.click('tDecel');
  await firefox.chord('Shift', 'F10');
  await firefox.waitFor(() => firefox.shown('#menu'), 'the menu');
  assert.equal(await firefox.focused(), 'aLoadSettings');
  await firefox.page.keyboard.press('ArrowUp');
  assert.equal(await firefox.focused(), 'aImportHistory');
  await firefox.page.keyboard.press('Escape');
  assert.equal(await firefox.shown('#menu'), false);
  assert.equal(await firefox.focused(), 'tDecel');
  await firefox.chord('Control', 'h');
  await firefox.waitOpen('historyDialog', 'the history dialog');
  const entries = () => firefox.run(() => [...document.querySelectorAll('#historyDialog option')]
    .map((option) => option.textContent));
  await firefox.waitFor(async () => (await entries()).length === 2, 'two entries');
  // Newest first, each after its time: what happened and how it differs from the window.
  const [saved, read] = (await entries()).map((text) => text.split('  ').slice(1).join('  '));
  assert.equal(saved, 'saved  same as the window');
  assert.equal(read, 'read from QTRV  Acceleration % 120 (window 150)');
  await firefox.page.click('#historyDialog option:nth-of-type(2)');
  await firefox.click('historyLoad');
  await firefox.waitStatus('Settings loaded from the history, save required.');
  assert.equal(await firefox.box('tAccel'), '120');
  assert.match(await firefox.attr('tAccel', 'class'), /unsent/);
  assert.equal(await firefox.run(
    () => getComputedStyle(document.getElementById('tAccel')).fontStyle), 'italic');
});

// What the page does, in order: each history transaction's durability and the kinds it added,
// when it completes; each write to the line; each status line change.
function orderProbe() {
  const order = window.saveOrder = [];
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, options) {
    const t = transaction.call(this, stores, mode, options);
    if (mode === 'readwrite') {
      t.addedKinds = [];
      t.addEventListener('complete', () => order.push(
        `committed ${options && options.durability} ${t.addedKinds.join(',')}`));
    }
    return t;
  };
  const add = IDBObjectStore.prototype.add;
  IDBObjectStore.prototype.add = function (value, key) {
    const kind = /"kind":"([^"]*)"/.exec(String(value));
    if (kind && this.transaction.addedKinds) this.transaction.addedKinds.push(kind[1]);
    return add.call(this, value, key);
  };
  const fetchBefore = window.fetch;
  window.fetch = function (url, init) {
    if (String(url).includes('/serial/write?') && init && init.body) {
      order.push(`line ${new TextDecoder().decode(init.body).slice(0, 8)}`);
    }
    return fetchBefore.call(this, url, init);
  };
  const status = document.getElementById('tStatus');
  new MutationObserver(() => order.push(`said ${status.textContent}`))
    .observe(status, { childList: true, characterData: true, subtree: true });
}

test('a save leaves once what it replaces is committed', async () => {
  await firefox.run(orderProbe);
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150'); // at once: the report's entry may still be on its way
  await firefox.click('bSave');
  await firefox.waitStatus('Save was successful!');
  const order = await firefox.run(() => window.saveOrder);
  const place = (event) => order.indexOf(event);
  const steps = ['committed strict read from QTRV', 'line S,00150,', 'committed strict saved',
    'said Save was successful!'].map(place);
  assert.ok(!steps.includes(-1) && steps.every((at, i) => i === 0 || steps[i - 1] < at),
    order.join('\n'));
});

test('disconnect asks before unsent changes are dropped', async () => {
  const sim = await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tDecel', '90');
  await firefox.click('bOpen');
  await firefox.waitOpen('question', 'the question');
  assert.equal(await firefox.attr('questionText', 'text'),
    'Save the changed settings to QTRV before disconnecting?');
  assert.equal(await firefox.attr('questionChanges', 'text'), 'Deceleration %: 100 \u2192 90');
  await firefox.page.click('#question button[value=cancel]');
  assert.equal(await firefox.attr('bOpen', 'text'), 'Disconnect');
  await firefox.click('bOpen');
  await firefox.waitOpen('question', 'the question again');
  await firefox.page.click('#question button[value=save]');
  await firefox.waitStatus('Disconnected.');
  // The simulator writes its wire log a moment after it reads the bytes.
  const save = Buffer.from('S,00100,00090,00100,00100,00000,00033,00000,00000,00000,\r');
  await firefox.waitFor(async () => sim.received().subarray(-save.length).equals(save),
    'the save at the simulator');
});
