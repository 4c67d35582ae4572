// The page in another language in Debian's Firefox ESR, as test_language.py has it in Chromium:
// the built page with a German test catalogue (qtrv_de.ts, converted by
// tools/catalogue_to_page.py, also into the one file qtrv.html) in place of the tree's. The
// browser's languages are set before the page loads; the chooser in the page overrides them and
// is remembered.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { BUSY, DESKTOP_LINE, Firefox, HERE, REPORT, fileUrl } from './firefox_case.mjs';

const folder = mkdtempSync(join(tmpdir(), 'qtrv-web-de-'));
const web = join(folder, 'web');
// The German page of test_language.py, built by it.
before(() => execFileSync('/usr/bin/python3', ['-c',
  'import sys, test_language; test_language.german_page(sys.argv[1])', folder], { cwd: HERE }));
const firefox = new Firefox({ web }).hooks();
after(() => rmSync(folder, { recursive: true, force: true }));

// The languages the browser gives pages from the next load on, for this case.
let languages = null;
async function browserLanguages(tags) {
  if (languages !== null) await firefox.removeScript(languages);
  languages = await firefox.addScript('Object.defineProperty(Navigator.prototype, ' +
    `'languages', { configurable: true, get: () => ${JSON.stringify(tags)} });`);
}
// Taken away before the next case's fresh page (the hooks' afterEach runs after this one).
const endLanguages = async () => {
  if (languages !== null) await firefox.removeScript(languages);
  languages = null;
};

const speaking = () => firefox.run(() => document.documentElement.lang);

test("the browser's language with a catalogue is spoken", async (t) => {
  t.after(endLanguages);
  await browserLanguages(['de-DE', 'de', 'en-US']);
  await firefox.openPage();
  assert.equal(await speaking(), 'de');
  assert.equal(await firefox.attr('bOpen', 'text'), 'Verbinden');
  // Unfinished, vanished and empty translations stay English.
  assert.equal(await firefox.attr('bExit', 'text'), 'Exit');
  assert.equal(await firefox.attr('pCPort', 'text'), 'Choose');
  assert.equal(await firefox.attr('bSave', 'text'), 'Save');
  // A counted text in its two forms, the count before the file's name.
  await firefox.chooseFile('historyFile', 'one.jsonl', DESKTOP_LINE);
  await firefox.waitStatus('1 Eintrag aus one.jsonl übernommen.');
  await firefox.chooseFile('historyFile', 'two.jsonl', DESKTOP_LINE + DESKTOP_LINE);
  await firefox.waitStatus('2 Einträge aus two.jsonl übernommen.');
  // Places in another order.
  await firefox.connectToBusyPort();
  await firefox.waitStatus('busy, another program or browser tab holds it: Port USB serial: ' +
    'FTDI FT232R (USB 0403:6001) lässt sich nicht öffnen.');
});

test('English first or no catalogue is English', async (t) => {
  t.after(endLanguages);
  for (const tags of [['en-GB', 'de'], ['ja-JP', 'ko']]) {
    await browserLanguages(tags);
    await firefox.openPage();
    assert.equal(await speaking(), 'en', tags.join());
    assert.equal(await firefox.attr('bOpen', 'text'), 'Connect', tags.join());
    assert.equal(await firefox.box('language'), 'en');
  }
  await firefox.connectToBusyPort();
  await firefox.waitStatus(BUSY);
});

test('the chooser overrides the browser and is remembered', async (t) => {
  t.after(endLanguages);
  await browserLanguages(['de']);
  await firefox.openPage();
  assert.equal(await firefox.attr('language', 'aria-label'), 'Language');
  const names = await firefox.run(() => [...document.getElementById('language').options]
    .map((option) => option.text));
  assert.deepEqual(names.slice(0, 2), ['English', 'Deutsch']);
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150');
  // Chosen while a link is open and a box edited: said again at once, nothing lost.
  await firefox.page.select('#language', 'en');
  await firefox.waitFor(async () => (await speaking()) === 'en', 'English');
  assert.equal(await firefox.box('tAccel'), '150');
  assert.equal(await firefox.attr('bOpen', 'text'), 'Disconnect');
  assert.equal(await firefox.attr('Shape1', 'aria-label'), 'Link state: connected');
  assert.equal(await firefox.run(() => localStorage.getItem('qtrv-language')), 'en');
  await firefox.click('bOpen'); // the question before the edit is dropped
  await firefox.waitOpen('question', 'the question');
  await firefox.page.click('#question button[value="discard"]');
  await firefox.waitStatus('Disconnected.');
  await firefox.openPage();
  assert.deepEqual([await speaking(), await firefox.attr('bOpen', 'text')], ['en', 'Connect']);
  await firefox.page.select('#language', 'de');
  await firefox.waitFor(async () => (await firefox.attr('bOpen', 'text')) === 'Verbinden',
    'German again');
  await firefox.openPage();
  assert.equal(await firefox.attr('bOpen', 'text'), 'Verbinden');
});

test('the one file speaks from its own catalogue', async (t) => {
  t.after(endLanguages);
  await browserLanguages(['de']);
  await firefox.openPage(fileUrl(join(web, 'qtrv.html')));
  assert.equal(await firefox.attr('bOpen', 'text'), 'Verbinden');
  await firefox.connect();
  await firefox.waitStatus(REPORT);
});
