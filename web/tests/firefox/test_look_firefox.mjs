// The web page in Debian's Firefox ESR as test_page_firefox.mjs runs it: test_page.py's cases of
// how the page looks and is reached, their assertions as Chromium's: the names Firefox's own
// accessibility tree gives the controls (found over WebDriver BiDi's accessibility locator), the
// keyboard's order, the line of a browser without Web Serial, the window's pixels and places.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { Firefox, HERE, OUT, REPORT } from './firefox_case.mjs';

const firefox = new Firefox().hooks();

test('the accessibility tree names every control', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  // The elements of a role, as Firefox's accessibility tree has them, by id.
  const ids = async (selector) => Promise.all((await firefox.page.$$(`::-p-aria(${selector})`))
    .map((handle) => handle.evaluate((element) => element.id)));
  const expected = {
    textbox: ['Acceleration %', 'Deceleration %', 'Turning %', 'Max Output %', 'Min Output %',
      'LFB Threshold %'],
    button: ['Save', 'TPS = Normal', 'Ebrake Cut = On', 'Exit', 'Calibrate G-Sensor',
      'Disconnect', 'Com Port', 'Default'],
    status: ['Link state: connected'],
  };
  // Asked all at once: each question walks Firefox's tree anew, slowly.
  const asked = Object.entries(expected).map(([role, names]) => Promise.all([
    ids(`[role="${role}"]`), ...names.map((name) => ids(`[name="${name}"][role="${role}"]`))]));
  const answers = await Promise.all(asked);
  Object.entries(expected).forEach(([role, names], i) => {
    const [all, ...named] = answers[i];
    names.forEach((name, j) => assert.equal(named[j].length, 1,
      `${role} "${name}": ${named[j].length} found`));
    // Every control of the role in the form has one of the names (the status line, a status
    // with no name of its own, besides).
    assert.deepEqual(all.filter((id) => id !== 'tStatus').sort(),
      named.map(([id]) => id).sort(), role);
  });
  assert.deepEqual(await firefox.run(() => {
    const live = document.getElementById('tStatus');
    return [live.getAttribute('role'), live.getAttribute('aria-live')];
  }), ['status', 'polite']);
  // The keyboard reaches every control, in the window's order.
  const order = await firefox.run(() => [...document.querySelectorAll('#form button, #form input')]
    .filter((e) => !e.disabled && e.tabIndex >= 0 && e.getClientRects().length > 0)
    .map((e) => e.id));
  assert.deepEqual(order, ['tAccel', 'tDecel', 'tTurn', 'bSave', 'bTPS', 'bEbrk', 'tMin', 'tMax',
    'bExit', 'bCalG', 'bOpen', 'tLFB', 'bDef']);
  // And Tab walks it so, from the first box round to it again.
  await firefox.page.focus('#tAccel');
  const walked = [];
  for (let i = 0; i < order.length; i += 1) {
    walked.push(await firefox.focused());
    await firefox.page.keyboard.press('Tab');
  }
  assert.deepEqual(walked, order);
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

test('the page looks like the window', async () => {
  const path = join(OUT, 'firefox-page.png');
  await firefox.page.screenshot({ path });
  // The indicator inside its black outline, at the window's pixels: its red found as test_page.py
  // finds it in Chromium's screenshot.
  const red = JSON.parse(execFileSync('/usr/bin/python3', ['-c',
    'import json, sys, test_page as t; print(json.dumps(t.box_of(t.png_pixels(sys.argv[1])[2], (255, 0, 0))))',
    path], { cwd: HERE, encoding: 'utf8' }));
  assert.deepEqual(red, [290, 73, 320, 92]);
});

test('the layout fits the screen', async () => {
  await firefox.connect();
  await firefox.waitStatus(REPORT);
  await firefox.typeInto('tAccel', '150');
  await firefox.page.screenshot({ path: join(OUT, 'firefox-size-desktop.png') });
  const layout = await firefox.run(() => {
    const rect = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map(Math.round);
    };
    return { form: rect('form'), bSave: rect('bSave'), width: innerWidth,
      scrollWidth: document.documentElement.scrollWidth };
  });
  assert.ok(layout.scrollWidth <= layout.width, 'scrolls sideways');
  // The window's own places: the form 358 x 436, Save at (136, 288), 65 x 25.
  assert.deepEqual(layout.form, [0, 0, 358, 436]);
  assert.deepEqual(layout.bSave, [136, 288, 65, 25]);
});
