// The web page in Debian's Firefox ESR as test_page_firefox.mjs runs it: test_page.py's cases of
// how the page looks and is reached, their assertions as Chromium's: the names Firefox's own
// accessibility tree gives the controls (found over WebDriver BiDi's accessibility locator), the
// keyboard's order, the line of a browser without Web Serial, the window's pixels and places.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { Firefox, OUT, REPORT } from './firefox_case.mjs';

const firefox = new Firefox().hooks();

// {width, height, at(x, y) -> [r, g, b]} of an 8-bit RGB or RGBA PNG.
function pngPixels(path) {
  const data = readFileSync(path);
  let at = 8, width = 0, height = 0, step = 0;
  const chunks = [];
  while (at < data.length) {
    const size = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + size);
    if (kind === 'IHDR') {
      [width, height] = [body.readUInt32BE(0), body.readUInt32BE(4)];
      assert.ok(body[8] === 8 && [2, 6].includes(body[9]), 'an 8-bit RGB or RGBA PNG');
      step = body[9] === 2 ? 3 : 4;
    } else if (kind === 'IDAT') {
      chunks.push(body);
    }
    at += 12 + size;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * step;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x += 1) {
      const a = x >= step ? pixels[y * stride + x - step] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= step && y > 0 ? pixels[(y - 1) * stride + x - step] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
      pixels[y * stride + x] = (raw[y * (stride + 1) + 1 + x] + predicted) & 255;
    }
  }
  return { width, height, at: (x, y) => [...pixels.subarray(y * stride + x * step, y * stride + x * step + 3)] };
}

// The bounding box [left, top, right, bottom] of the pixels of one colour.
function boxOf(image, colour) {
  let box = null;
  for (let y = 0; y < image.height; y += 1) {
    for (let x = 0; x < image.width; x += 1) {
      if (image.at(x, y).join() === colour.join()) {
        box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), y] : [x, y, x, y];
      }
    }
  }
  return box;
}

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
  // The indicator inside its black outline, at the window's pixels.
  assert.deepEqual(boxOf(pngPixels(path), [255, 0, 0]), [290, 73, 320, 92]);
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
