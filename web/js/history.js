// The tune history in the browser: every report taken in and every save sent, kept in
// IndexedDB as lines of the very format of the desktop's history.jsonl (written and read by the
// C++ code: core.entryLine, core.parseEntryLine), exported and imported as JSON Lines.
import { say } from './words.js';

const kDatabase = 'qtrv';
const kStore = 'history';
// The newest entries kept, as the desktop keeps them.
const kKept = 10000;
export const kProgram = 'qtrv-web';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function sameSettings(a, b) {
  return Object.keys(a).every((key) => a[key] === b[key]);
}

export class TuneHistory {
  constructor(core) {
    this.core = core;
    this.db = null;
    this.said = false;
    this.opening = null;
    this.newest = null; // device -> the settings of its newest entry, read once
    this.queue = Promise.resolve(); // records are written one after the other, in order
  }

  database() {
    if (!this.opening) {
      this.opening = new Promise((resolve, reject) => {
        if (!('indexedDB' in window)) {
          reject(new Error(say('kNoStorage')));
          return;
        }
        const open = indexedDB.open(kDatabase, 1);
        open.onupgradeneeded = () => open.result.createObjectStore(kStore, { autoIncrement: true });
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
    }
    return this.opening;
  }

  // The lines, oldest first.
  async lines() {
    const db = await this.database();
    return request(db.transaction(kStore).objectStore(kStore).getAll());
  }

  // The entries that read, oldest first, and the count of lines that did not.
  async contents() {
    const entries = [];
    let skipped = 0;
    for (const line of await this.lines()) {
      const entry = this.core.parseEntryLine(line);
      if (entry) {
        entries.push(entry);
      } else {
        skipped += 1;
      }
    }
    return { entries, skipped };
  }

  async append(lines) {
    const db = await this.database();
    // 'strict': complete only once the entries are on the disk, as the desktop's history syncs.
    const store = db.transaction(kStore, 'readwrite', { durability: 'strict' }).objectStore(kStore);
    for (const line of lines) {
      store.add(line);
    }
    const count = await request(store.count());
    if (count > kKept) {
      const keys = await request(store.getAllKeys(null, count - kKept));
      store.delete(IDBKeyRange.upperBound(keys[keys.length - 1]));
    }
    await new Promise((resolve, reject) => {
      store.transaction.oncomplete = resolve;
      store.transaction.onerror = () => reject(store.transaction.error);
    });
  }

  // "History not kept: %1." the first time the history cannot be written, else ''.
  async record(entry) {
    try {
      await this.append([this.core.entryLine({ timeMs: Date.now(), program: kProgram, ...entry })]);
      this.newest?.set(entry.device, entry.settings);
      return '';
    } catch (error) {
      if (this.said) {
        return '';
      }
      this.said = true;
      return say('kHistoryNotKept', String((error && error.message) || error).replace(/\.$/, ''));
    }
  }

  // Resolves once every record asked for so far is on the disk (or failed, said by its own).
  settled() {
    return this.queue;
  }

  // `work` after the records before it.
  inTurn(work) {
    const result = this.queue.then(work);
    this.queue = result.catch(() => {});
    return result;
  }

  // A report taken in; left out when it equals the device's newest entry.
  recordRead(device, port, settings) {
    return this.inTurn(async () => {
      if (this.newest === null) {
        this.newest = new Map();
        try {
          for (const entry of (await this.contents()).entries) {
            this.newest.set(entry.device, entry.settings);
          }
        } catch { /* said by record() */ }
      }
      const newest = this.newest.get(device);
      if (newest && sameSettings(newest, settings)) {
        return '';
      }
      return this.record({ device, port, kind: 'read from QTRV', settings });
    });
  }

  // A save, with the switches it changed from `before` in a way to check before riding.
  recordSave(device, port, sent, before) {
    const checkBeforeRiding = ['tps_reverse', 'ebrake_cut_off'].filter(
      (key, i) => this.core.needsRidingCheck(6 + i, before[key], sent[key]));
    return this.inTurn(() => this.record({
      device, port, kind: 'saved', settings: sent, before, checkBeforeRiding,
    }));
  }

  // The whole history as JSON Lines, as history.jsonl holds it.
  async exportText() {
    return (await this.lines()).join('');
  }

  // Lines of a history.jsonl: those that read are added; {added, skipped}.
  async importText(text) {
    const good = [];
    let skipped = 0;
    for (const raw of text.split('\n')) {
      const line = raw.replace(/\r$/, '');
      if (line.trim() === '') {
        continue;
      }
      const entry = this.core.parseEntryLine(line);
      if (entry) {
        good.push(this.core.entryLine(entry));
      } else {
        skipped += 1;
      }
    }
    await this.append(good);
    this.newest = null; // read again when next needed
    return { added: good.length, skipped };
  }
}
