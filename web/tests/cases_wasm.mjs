// The table of cases (cases.json) against the WebAssembly build of the shared C++ code, in
// node: the same answers as cases_native.cpp gives from the native build.
// Usage: node cases_wasm.mjs CASES.json FOLDER_WITH_qtrv_core.mjs
import { createRequire } from 'module';
import { isDeepStrictEqual } from 'util';

const require = createRequire(import.meta.url);
const fs = require('fs');
const path = require('path');
const [casesPath, folder] = process.argv.slice(2);
// The module of Debian's emscripten 3.1.6 looks for these when it runs in node.
globalThis.require = require;
globalThis.__dirname = path.resolve(folder);
const { default: createQtrvCore } = await import(path.resolve(folder, 'qtrv_core.mjs'));
const core = await createQtrvCore({ wasmBinary: fs.readFileSync(path.resolve(folder, 'qtrv_core.wasm')) });

function heardEvent(heard) {
  if (heard.kind === 'report') {
    return { report: heard.settings };
  }
  if (heard.kind === 'echo') {
    return { echo: heard.line };
  }
  return heard.line === '' ? { overlong: true } : { unreadable: heard.line };
}

function frame(steps) {
  const rules = new core.ConversationRules();
  rules.start();
  const events = [];
  for (const [what, text] of steps) {
    if (what === 'append') {
      rules.received(new TextEncoder().encode(text));
      for (let heard = rules.next(); heard !== null; heard = rules.next()) {
        events.push(heardEvent(heard));
      }
    } else if (what === 'request') {
      rules.requestReport();
    } else if (what === 'quiet') {
      const heard = rules.quiet();
      events.push({ quiet: heard !== null && heard.kind === 'report' ? heard.settings : null });
    }
  }
  rules.delete();
  return events;
}

const keys = core.settingsKeys();
function answer(test) {
  switch (test.kind) {
    case 'frame':
      return frame(test.steps);
    case 'save': {
      const [tps, ebrake, calibrate] = test.switches;
      const settings = Object.fromEntries(keys.map((k) => [k, 0]));
      Object.assign(settings, { tps_reverse: tps, ebrake_cut_off: ebrake, calibrate_g: calibrate });
      return { command: core.saveCommand(test.boxes, settings) };
    }
    case 'limit':
      return core.limitBoxText(test.text, test.box);
    case 'settings':
      return core.parseSettings(test.text);
    default: {
      const entry = core.parseEntryLine(test.line);
      if (entry === null) {
        return null;
      }
      const { timeMs, ...rest } = entry;
      return { ...rest, line: core.entryLine(entry) };
    }
  }
}

let passed = 0;
let failed = 0;
for (const test of JSON.parse(fs.readFileSync(casesPath, 'utf8'))) {
  const got = answer(test);
  if (isDeepStrictEqual(got, test.expect)) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAIL ${test.kind}: ${test.name}\n  got      ${JSON.stringify(got)}\n  expected ${JSON.stringify(test.expect)}`);
  }
}
console.log(`WebAssembly: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
