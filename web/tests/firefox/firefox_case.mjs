// What the page's Firefox cases share (test_*_firefox.mjs): Debian's Firefox ESR, headless,
// driven over WebDriver BiDi by puppeteer-core; the bridge (serve_bridge.py) serving the built
// page and relaying the stand-in's bytes (fake_serial.js) to qtrv-sim's pseudo-terminal; and the
// helpers the cases use, as page_case.py has them for Chromium.
//
// Environment: QTRV_WEB (the built folder, build/web), QTRV_SIM (qtrv-sim), QTRV_OUT (where
// files the cases hand the page go), QTRV_FIREFOX (the browser, /usr/bin/firefox-esr).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, afterEach, before, beforeEach } from 'node:test';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const tests = resolve(here, '..');
const root = resolve(tests, '..', '..');
export const WEB = process.env.QTRV_WEB || join(root, 'build', 'web');
const SIM = process.env.QTRV_SIM || join(root, 'build', 'release', 'sim', 'qtrv-sim');
export const OUT = process.env.QTRV_OUT || mkdtempSync(join(tmpdir(), 'qtrv-web-'));
export const REPORT = 'Parmeters Received from Controller.';
export const LOST = 'Link to QTRV lost. Check the cable and power, then Connect.';
// What the page says of a port another program holds (the stand-in's fakeSerialBusy).
export const BUSY = 'Cannot open port USB serial: FTDI FT232R (USB 0403:6001): busy, another ' +
  'program or browser tab holds it.';
// A line of the desktop programs' tune history.
export const DESKTOP_LINE = '{"device":"sim","format":"qtrv-history","kind":"read from QTRV",' +
  '"port":1,"program":"qtrv","settings":{"acceleration":120,"calibrate_g":false,' +
  '"deceleration":95,"ebrake_cut_off":false,"lfb_threshold":50,"max_output":100,' +
  '"min_output":10,"tps_reverse":true,"turning":130},"time":"2026-12-12T19:20:01.123Z"}\n';

// The first line a child prints.
function firstLine(child) {
  return new Promise((done, fail) => {
    const lines = createInterface({ input: child.stdout });
    lines.once('line', (line) => done(line));
    child.once('exit', (code) => fail(new Error(`${child.spawnfile} ended (${code})`)));
  });
}

// qtrv-sim on a pseudo-terminal of its own, its wire log kept.
export class Simulator {
  static async start(args = [], settings = null) {
    const sim = new Simulator();
    sim.runtime = mkdtempSync(join(tmpdir(), 'qtrv-sim-'));
    sim.log = join(sim.runtime, 'wire.log');
    const command = ['--log', sim.log, ...args, ...(settings ? ['--settings', settings] : [])];
    sim.process = spawn(SIM, command, {
      stdio: ['ignore', 'pipe', 'inherit'],
      env: { ...process.env, XDG_RUNTIME_DIR: sim.runtime },
    });
    sim.exited = new Promise((done) => sim.process.once('exit', done));
    // "qtrv-sim: virtual port LINK -> TERMINAL"
    const line = await firstLine(sim.process);
    if (!line.includes('virtual port ')) throw new Error(line);
    sim.path = line.split('virtual port ')[1].split(' -> ')[0].trim();
    return sim;
  }

  // The bytes the simulator read, from its wire log.
  received() {
    const bytes = [];
    for (const line of readFileSync(this.log, 'latin1').split('\n')) {
      const parts = line.trim().split(/\s+/);
      if (parts.length > 2 && parts[1] === '<') {
        const hex = line.split('<')[1].split('|')[0].trim();
        if (hex) bytes.push(...hex.split(/\s+/).map((h) => parseInt(h, 16)));
      }
    }
    return Buffer.from(bytes);
  }

  async kill() {
    if (this.process.exitCode === null && this.process.signalCode === null) {
      this.process.kill('SIGKILL');
      await this.exited;
    }
  }

  async stop() {
    if (this.process.exitCode === null && this.process.signalCode === null) {
      this.process.kill('SIGTERM');
      await this.exited;
    }
    rmSync(this.runtime, { recursive: true, force: true });
  }
}

export const HERE = tests;
export const ROOT = root;
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
export const fileUrl = (path) => pathToFileURL(path).href;

// The bridge, the browser and the page with the stand-in, for a run of cases. `web`: the built
// page served (WEB unless given); `prefs`: Firefox's preferences for the run (the colour scheme);
// `scripts`: stand-ins run in every page after the serial one's (fake_usb.js).
export class Firefox {
  constructor({ web = WEB, prefs = {}, scripts = [] } = {}) {
    this.web = web;
    this.prefs = prefs;
    this.scripts = scripts;
  }

  // The node:test hooks that give each case of a file a fresh page and end it.
  hooks() {
    before(() => this.start());
    after(() => this.stop());
    beforeEach(() => this.fresh());
    afterEach(() => this.endCase());
    return this;
  }

  async start() {
    this.bridge = spawn('/usr/bin/python3', [join(tests, 'serve_bridge.py'), this.web],
      { stdio: ['pipe', 'pipe', 'inherit'] });
    const line = await firstLine(this.bridge);
    this.base = `http://127.0.0.1:${line.split(' ')[1]}`;
    this.browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: process.env.QTRV_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      defaultViewport: { width: 800, height: 600 },
      // Its profile is a fresh one in the system's temporary folder, gone when it closes; what
      // it would cache in the user's home goes beside the cases' files.
      env: { ...process.env, XDG_CACHE_HOME: join(OUT, 'cache') },
      extraPrefsFirefox: this.prefs,
    });
    this.page = await this.browser.newPage();
    for (const name of ['fake_serial.js', ...this.scripts]) {
      await this.addScript(readFileSync(join(tests, name), 'utf8').replaceAll('@BRIDGE@', this.base));
    }
    this.sims = [];
  }

  // A script run in every page from the next load on, before the page's own; its id for
  // removeScript.
  async addScript(source) {
    return (await this.page.evaluateOnNewDocument(source)).identifier;
  }

  removeScript(id) {
    return this.page.removeScriptToEvaluateOnNewDocument(id);
  }

  async stop() {
    await this.browser?.close();
    this.bridge?.stdin.end();
    this.bridge?.kill('SIGTERM');
  }

  // A fresh page for a case: what the one before kept in the browser taken away.
  async fresh() {
    await this.openPage();
    await this.page.evaluate(() => { localStorage.clear(); indexedDB.deleteDatabase('qtrv'); });
    await this.openPage();
  }

  async endCase() {
    for (const id of this.caseScripts?.splice(0) ?? []) await this.removeScript(id);
    await this.page.evaluate(() => {
      window.onbeforeunload = null;
      if (window.qtrvForm) window.qtrvForm.wouldAsk = () => false;
    }).catch(() => {});
    for (const sim of this.sims.splice(0)) await sim.stop();
  }

  async openPage(url = `${this.base}/index.html`) {
    await this.page.goto(url);
    await this.waitFor(() => this.page.evaluate(() => document.documentElement.dataset.ready === 'yes'),
      'the page is ready');
  }

  async waitFor(condition, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await condition().catch(() => false)) return;
      if (Date.now() > end) {
        throw new Error(`${what}: timed out; status line "${await this.status()}"`);
      }
      await new Promise((done) => setTimeout(done, 50));
    }
  }

  status() {
    return this.page.evaluate(() => document.getElementById('tStatus').textContent);
  }

  waitStatus(text, timeout = 10000) {
    return this.waitFor(async () => (await this.status()) === text, `status "${text}"`, timeout);
  }

  async simulator(args = [], settings = null) {
    const sim = await Simulator.start(args, settings);
    this.sims.push(sim);
    const named = await fetch(`${this.base}/serial/device`, { method: 'POST', body: sim.path });
    if (!named.ok) throw new Error(`the bridge did not take the device (${named.status})`);
    return sim;
  }

  async connect(args = [], settings = null) {
    const sim = await this.simulator(args, settings);
    await this.click('bOpen');
    return sim;
  }

  click(id) {
    return this.page.locator(`#${id}`).click();
  }

  // A script of this case only (taken away when it ends), and the page loaded again with it.
  async withScript(source) {
    (this.caseScripts ??= []).push(await this.addScript(source));
    await this.openPage();
  }

  run(source, ...args) {
    return this.page.evaluate(source, ...args);
  }

  shown(selector) {
    return this.page.evaluate((s) => document.querySelector(s).checkVisibility(), selector);
  }

  isOpen(id) {
    return this.page.evaluate((id) => document.getElementById(id).open, id);
  }

  waitOpen(id, what = `#${id} open`) {
    return this.waitFor(() => this.isOpen(id), what);
  }

  // The context menu, by the right button.
  async openMenu() {
    await this.page.click('#tTitle', { button: 'right' });
    await this.waitFor(() => this.shown('#menu'), 'the menu');
  }

  focused() {
    return this.page.evaluate(() => document.activeElement.id);
  }

  // Keys pressed together: chord('Shift', 'F10').
  async chord(...keys) {
    for (const key of keys) await this.page.keyboard.down(key);
    for (const key of keys.reverse()) await this.page.keyboard.up(key);
  }

  // An element's attribute, its text or its value: attr('tAccel', 'value').
  attr(id, name) {
    return this.page.evaluate((id, name) => {
      const element = document.getElementById(id);
      if (name === 'value') return element.value;
      if (name === 'text') return element.innerText;
      return element.getAttribute(name);
    }, id, name);
  }

  box(id) {
    return this.attr(id, 'value');
  }

  // Connect clicked with the simulator's port held by another program.
  async connectToBusyPort() {
    await this.simulator();
    await this.run(() => { window.fakeSerialBusy = true; });
    await this.click('bOpen');
  }

  async typeInto(id, text) {
    await this.page.focus(`#${id}`);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('a');
    await this.page.keyboard.up('Control');
    await this.page.keyboard.type(text);
  }

  history() {
    return this.page.evaluate(() => window.qtrvForm.tuneHistory().lines().catch(() => null));
  }

  // Hands the page's hidden file chooser `id` a file of `text` named `name`.
  async chooseFile(id, name, text) {
    const path = join(OUT, name);
    writeFileSync(path, text);
    await this.page.evaluate((id) => { document.getElementById(id).hidden = false; }, id);
    const chooser = await this.page.$(`#${id}`);
    await chooser.uploadFile(path);
  }
}
