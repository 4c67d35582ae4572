// The web page in Debian's Firefox ESR as test_page_firefox.mjs runs it: test_page.py's case of
// the colour schemes. Firefox takes the scheme from a preference read when it starts (there is
// no switching it over WebDriver BiDi, as Chromium's DevTools switch it in an open page): each
// scheme has a browser of its own. Every shown text against its background, at least 4.5:1
// (contrast.js; the figures in firefox-contrast-SCHEME.txt, screenshots firefox-scheme-*.png).
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { Firefox, HERE, OUT, REPORT } from './firefox_case.mjs';

// contrast.js takes its selector as a WebDriver script's argument; here it is written in.
const contrast = (root) => readFileSync(join(HERE, 'contrast.js'), 'utf8')
  .replace('querySelector(arguments[0])', `querySelector(${JSON.stringify(root)})`);

// The scheme, Firefox's preference for it (0 dark, 1 light) and the page's background under it.
const SCHEMES = [['dark', 0, 'rgb(53, 53, 53)'], ['light', 1, 'rgb(239, 239, 239)']];

for (const [scheme, override, background] of SCHEMES) {
  describe(`the ${scheme} scheme`, () => {
    const firefox = new Firefox({
      prefs: { 'layout.css.prefers-color-scheme.content-override': override },
    }).hooks();
    // The line a browser without Web Serial shows.
    const showUnsupported = (shown) => firefox.run((shown) => {
      const line = document.getElementById('unsupported');
      line.textContent = 'This browser cannot reach a serial port.';
      line.hidden = !shown;
    }, shown);
    const escape = () => firefox.page.keyboard.press('Escape');
    // What is shown, how to show and leave it, and texts it must have measured among others.
    const views = [
      ['form', '#form', async () => {}, async () => {},
        ['#tCPort', '#adapter', '#tAccel', '#bTPS', '#bTPS::before', '#tStatus', '#Label1',
          '#Shape1 outline']],
      ['menu', '#menu', async () => { await firefox.openMenu(); await firefox.page.hover('#aHistory'); },
        escape, ['#aHistory', '#aHistory::after', '#aExportHistory']],
      ['history', '#historyDialog',
        async () => { await firefox.openMenu(); await firefox.click('aHistory'); await firefox.waitOpen('historyDialog'); },
        () => firefox.click('historyClose'), ['#historyTitle', 'option', '#historyLoad']],
      ['question', '#question',
        async () => { await firefox.click('bOpen'); await firefox.waitOpen('question'); },
        () => firefox.page.click('#question button[value=cancel]'),
        ['#questionText', '#questionChanges', 'button "Cancel"']],
      ['unsupported', '#unsupported', () => showUnsupported(true), () => showUnsupported(false),
        ['#unsupported']],
    ];

    test('every text stands out', async () => {
      assert.equal(await firefox.run(() => getComputedStyle(document.body).backgroundColor),
        background);
      await firefox.connect();
      await firefox.waitStatus(REPORT);
      await firefox.typeInto('tAccel', '150'); // unsent: italic
      await firefox.click('bTPS'); // the warning sign before its caption
      const report = [];
      const faults = [];
      for (const [view, root, show, leave, expected] of views) {
        await show();
        await firefox.page.screenshot({ path: join(OUT, `firefox-scheme-${scheme}-${view}.png`) });
        const pairs = await firefox.run(contrast(root));
        await leave();
        const measured = pairs.map((pair) => pair.what).join(' ');
        for (const what of expected) assert.ok(measured.includes(what), `${view}: ${what} not measured`);
        for (const pair of pairs.sort((a, b) => a.ratio - b.ratio)) {
          const line = `${scheme} ${view}: ${pair.what} ${pair.colour} on ${pair.background} ` +
            `${pair.ratio.toFixed(2)}:1`;
          report.push(line);
          if (pair.ratio < pair.least) faults.push(`${line}, below ${pair.least}:1`);
        }
      }
      writeFileSync(join(OUT, `firefox-contrast-${scheme}.txt`), `${report.join('\n')}\n`);
      assert.deepEqual(faults, []);
    });
  });
}
