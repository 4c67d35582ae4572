// The page's texts against the WebAssembly build, in node: every text name the page's scripts
// and HTML use is one the C++ code has (web/page_texts.cpp, words/messages.h), every one it has is
// used, no English sentence is written twice, a name it has not fails loudly, and a catalogue
// converted by tools/catalogue_to_page.py turns the texts into its language.
// Usage: node texts_wasm.mjs WEB_SOURCE FOLDER_WITH_qtrv_core.mjs CONVERTED_de.json
import assert from 'assert/strict';
import { createRequire } from 'module';

const require = createRequire(import.meta.url);
const fs = require('fs');
const path = require('path');
const [source, folder, german] = process.argv.slice(2);
// The module of Debian's emscripten 3.1.6 looks for these when it runs in node.
globalThis.require = require;
globalThis.__dirname = path.resolve(folder);
const { default: createQtrvCore } = await import(path.resolve(folder, 'qtrv_core.mjs'));
const core = await createQtrvCore({ wasmBinary: fs.readFileSync(path.resolve(folder, 'qtrv_core.wasm')) });
const words = await import(path.resolve(source, 'js', 'words.js'));
words.useWords(core);

function scripts(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const at = path.join(dir, entry.name);
    return entry.isDirectory() ? scripts(at) : entry.name.endsWith('.js') ? [at] : [];
  });
}

// The names used: text names are strings 'kName' in the scripts, data-text, data-label and
// data-description in the HTML.
const used = new Map();
for (const file of scripts(path.join(source, 'js'))) {
  for (const [, name] of fs.readFileSync(file, 'utf8').matchAll(/'(k[A-Z]\w*)'/g)) {
    used.set(name, path.relative(source, file));
  }
}
const html = fs.readFileSync(path.join(source, 'index.html'), 'utf8');
for (const [, name] of html.matchAll(/data-(?:text|label|description)="(k\w+)"/g)) {
  used.set(name, 'index.html');
}
const known = new Set(core.textNames());
for (const [name, where] of used) {
  assert.ok(known.has(name), `${where} says ${name}, which no text is named`);
}
for (const name of known) {
  assert.ok(used.has(name), `${name} is named for the page but never said by it`);
}

// Each English text once.
const written = new Map();
for (const name of known) {
  const { source: english } = core.textOf(name);
  assert.ok(!written.has(english), `"${english}" is written twice: ${written.get(english)}, ${name}`);
  written.set(english, name);
}

// English: the texts as written, places filled in one pass; a wrong name or use fails loudly.
assert.equal(words.say('kCannotOpen', 'COM3', '%2'), 'Cannot open port COM3: %2.');
assert.equal(words.sayCount('kHistoryTaken', 1, 'x.jsonl'), 'Tune history taken from x.jsonl: 1 entries.');
assert.throws(() => words.say('kNoSuchText'), /no text named kNoSuchText/);
assert.throws(() => words.say('kHistoryTaken', 'x.jsonl'), /kHistoryTaken/);
assert.throws(() => words.sayCount('kSave', 1), /kSave/);
assert.equal(core.textOf('kNoSuchText'), null);

// The German test catalogue: a finished text, a counted one in both forms with its places in
// another order, one left unfinished in the .ts (English), and English again after.
assert.ok(core.useCatalogue('de', fs.readFileSync(german, 'utf8')));
assert.equal(words.say('kConnect'), 'Verbinden');
assert.equal(words.say('kExit'), 'Exit');
assert.equal(words.say('kCannotOpen', 'COM3', 'belegt'), 'belegt: Port COM3 lässt sich nicht öffnen.');
assert.equal(words.sayCount('kHistoryTaken', 1, 'x.jsonl'), '1 Eintrag aus x.jsonl übernommen.');
assert.equal(words.sayCount('kHistoryTaken', 0, 'x.jsonl'), '0 Einträge aus x.jsonl übernommen.');
assert.equal(words.sayCount('kHistoryTaken', 2, 'x.jsonl'), '2 Einträge aus x.jsonl übernommen.');
assert.ok(!core.useCatalogue('de', '{"Window": ["not a context"]}'));
assert.ok(core.useCatalogue('en', ''));
assert.equal(words.say('kConnect'), 'Connect');
console.log(`texts: ${used.size} names said by the page, each known, each English text once`);
