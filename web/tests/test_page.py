#!/usr/bin/python3
"""The web page in Debian's Chromium, headless, driven by Selenium (chromium-driver), against
qtrv-sim: the page's serial port is a stand-in (fake_serial.js) that relays bytes through
bridge.py to the simulator's pseudo-terminal; everything above it is the real page. Every case
runs in a desktop window and again on phones (Chromium's mobile emulation: device metrics and
touch), upright and on its side; the phones have cases of their own besides.

Environment: QTRV_WEB (the built folder, build/web), QTRV_SIM (qtrv-sim), QTRV_SCREENSHOT
(qtrv-screenshot, for comparing the page with the desktop window; optional), QTRV_OUT (where
screenshots and logs go).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import HERE, LOST, OUT, REPORT, WEB, PageCase

sys.path.insert(0, str(HERE.parent.parent / 'tools'))
from png_rows import png_rows  # noqa: E402  (tools/png_rows.py)


def png_pixels(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    width, height, step, rows = png_rows(Path(path).read_bytes())
    return width, height, [[tuple(row[i:i + 3]) for i in range(0, len(row), step)] for row in rows]


def box_of(rows, colour):
    """The bounding box (left, top, right, bottom) of the pixels of one colour."""
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if pixel == colour:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


class PageTest(PageCase):
    # --- the cases --------------------------------------------------------------------------

    def test_connect_goes_green_with_the_boxes_filled(self):
        self.connect(settings='120,95,130,100,10,50,1,0,0')
        self.wait_status(REPORT)
        self.assertEqual(self.el('Shape1').get_attribute('aria-label'), 'Link state: connected')
        self.assertIn('green', self.el('Shape1').get_attribute('class'))
        self.assertEqual([self.box(b) for b in ('tAccel', 'tDecel', 'tTurn', 'tMax', 'tMin', 'tLFB')],
                         ['120', '095', '130', '100', '010', '050'])
        self.assertEqual(self.el('bTPS').text, 'TPS = Reverse')
        self.assertEqual(self.el('bEbrk').text, 'Ebrake Cut = On')
        self.assertEqual(self.el('bOpen').text, 'Disconnect')
        self.assertEqual(self.el('adapter').text, 'USB serial: FTDI FT232R (USB 0403:6001)')
        options = self.driver.execute_script('return window.fakeSerialOptions')
        self.assertEqual((options['baudRate'], options['dataBits'], options['parity'],
                          options['stopBits']), (57600, 8, 'none', 1))
        lines = self.history()
        self.assertEqual(len(lines), 1)
        entry = json.loads(lines[0])
        self.assertEqual((entry['kind'], entry['device'], entry['port'], entry['program']),
                         ('read from QTRV', 'USB 0403:6001', 0, 'qtrv-web'))

    def test_edit_and_save_put_the_exact_command_on_the_line(self):
        sim = self.connect()
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')
        self.assertEqual(self.status(), 'Accel Changed, save required.')
        self.assertIn('unsent', self.el('tAccel').get_attribute('class'))
        self.assertEqual(self.el('tAccel').get_attribute('aria-describedby'), 'unsentWords')
        self.type_into('tMax', '250')  # held to 100 by Save
        self.el('bTPS').click()
        # A reversed throttle shows a sign beside the caption and names its change.
        self.assertIn('check', self.el('bTPS').get_attribute('class'))
        self.assertEqual(self.el('bTPS').get_attribute('aria-label'),
                         'TPS Reverse, changed from Normal, not saved')
        self.assertEqual(self.el('bTPS').text, 'TPS = Reverse')
        self.el('bSave').click()
        self.wait_status('Save was successful! TPS Normal \u2192 Reverse: check it before riding.')
        self.assertNotIn('check', self.el('bTPS').get_attribute('class'))
        self.assertIsNone(self.el('bTPS').get_attribute('aria-label'))
        self.assertEqual(self.box('tMax'), '100')
        self.assertNotIn('unsent', self.el('tAccel').get_attribute('class'))
        command = b'S,00150,00100,00100,00100,00000,00033,00001,00000,00000,\r'
        self.assertEqual(len(command), 57)
        self.wait_for(lambda: sim.received().endswith(command), 'the save at the simulator')
        self.assertEqual(sim.received(), b'R\r' + command)
        self.wait_for(lambda: len(self.history()) == 2, 'the save in the history')
        self.assertEqual(json.loads(self.history()[1])['check_before_riding'], ['tps_reverse'])

    def test_ebrake_cut_turned_off_is_flagged_and_on_again_is_not(self):
        self.connect()
        self.wait_status(REPORT)
        self.el('bEbrk').click()
        self.assertIn('check', self.el('bEbrk').get_attribute('class'))
        self.assertEqual(self.el('bEbrk').get_attribute('aria-label'),
                         'Ebrake Cut Off, changed from On, not saved')
        self.el('bSave').click()
        self.wait_status('Save was successful! Ebrake Cut On \u2192 Off: check it before riding.')
        self.el('bEbrk').click()
        self.assertNotIn('check', self.el('bEbrk').get_attribute('class'))
        self.assertEqual(self.el('bEbrk').get_attribute('aria-label'),
                         'Ebrake Cut On, changed from Off, not saved')
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        self.wait_for(lambda: len(self.history()) == 3, 'both saves in the history')
        checks = [json.loads(line).get('check_before_riding') for line in self.history()]
        self.assertEqual(checks, [None, ['ebrake_cut_off'], None])

    def test_a_box_that_is_no_number_stops_the_save(self):
        sim = self.connect()
        self.wait_status(REPORT)
        self.type_into('tTurn', '1x')
        self.el('bSave').click()
        self.wait_status('Save not sent: Turning % is not a number.')
        time.sleep(0.3)
        self.assertEqual(sim.received(), b'R\r')

    def test_garbage_gives_the_window_message_and_takes_nothing(self):
        self.connect('--fault', 'garbage')
        self.wait_status("Could not read QTRV's answer; nothing was changed.")
        self.assertIn('yellow', self.el('Shape1').get_attribute('class'))
        self.assertEqual(self.box('tAccel'), '')
        self.assertTrue(self.el('bSave').get_attribute('disabled'))
        self.assertEqual(self.history(), [])

    def test_a_report_in_pieces_is_taken(self):
        self.connect('--fault', 'slow', '--piece-delay', '40')
        self.wait_status(REPORT)
        self.assertEqual(self.box('tLFB'), '033')

    def test_a_flood_keeps_the_page_responsive_and_the_history_small(self):
        # Each of the flood's reports is a whole report: the window takes each in, as this does,
        # and records none but the first (each equals the newest entry).
        self.connect('--fault', 'flood')
        self.wait_status(REPORT)
        # Read inside the page: from a report's last byte reaching the page to the form filled
        # with it, for every report of a second of the flood. A page that falls behind the flood
        # waits longer and longer; one that keeps up takes a few milliseconds each (the bound
        # leaves a loaded machine room).
        self.driver.execute_script("""
            const qtrv = window.qtrvForm;
            const handleInput = qtrv.handleInput.bind(qtrv);
            window.floodLags = [];
            qtrv.handleInput = (settings) => {
              handleInput(settings);
              window.floodLags.push(performance.now() - window.fakeSerialLineEndAt);
            };""")
        time.sleep(1)
        lags = self.driver.execute_script('return window.floodLags')
        self.assertGreater(len(lags), 10, 'the flood reached the form')
        self.assertLess(max(lags), 500, f'{len(lags)} reports, the slowest {max(lags):.0f} ms')
        self.assertIn('green', self.el('Shape1').get_attribute('class'))
        self.assertEqual(len(self.history()), 1)

    def test_the_far_end_vanishing_gives_the_lost_link_message(self):
        sim = self.connect()
        self.wait_status(REPORT)
        sim.process.kill()
        sim.process.wait()
        self.wait_status(LOST)
        self.assertEqual(self.el('Shape1').get_attribute('aria-label'), 'Link state: disconnected')
        self.assertEqual(self.el('bOpen').text, 'Connect')

    def test_a_port_held_elsewhere_is_said_plainly(self):
        self.simulator()
        self.driver.execute_script('window.fakeSerialBusy = true')
        self.el('bOpen').click()
        self.wait_status('Cannot open port USB serial: FTDI FT232R (USB 0403:6001): busy, '
                         'another program or browser tab holds it.')
        self.assertIn('red', self.el('Shape1').get_attribute('class'))

    def test_a_bluetooth_module_is_offered_and_named(self):
        self.driver.execute_script('window.fakeSerialBluetooth = true')
        self.connect()
        self.wait_status(REPORT)
        self.assertEqual(self.driver.execute_script('return window.fakeSerialRequest'),
                         {'allowedBluetoothServiceClassIds': ['00001101-0000-1000-8000-00805f9b34fb']})
        self.assertEqual(self.el('adapter').text, 'Bluetooth serial module (Serial Port Profile)')
        self.assertEqual(self.el('pCPort').text, 'Bluetooth')
        self.wait_for(lambda: len(self.history() or []) == 1, 'the report recorded')
        self.assertEqual(json.loads(self.history()[0])['device'], 'Bluetooth serial module')

    def test_a_returning_user_connects_without_the_chooser(self):
        self.connect()
        self.wait_status(REPORT)
        self.el('bOpen').click()
        self.wait_status('Disconnected.')
        self.open_page()
        self.assertEqual(self.el('pCPort').text, 'FT232R')
        self.driver.execute_script('window.fakeSerialNoChoice = true')
        self.el('bOpen').click()
        self.wait_status(REPORT)

    def settings_file(self, name, text):
        self.choose_file('settingsFile', name, text)

    def test_a_settings_file_loads_with_its_checks(self):
        self.connect()
        self.wait_status(REPORT)
        cases = [
            ('twice.json', '{"turning": 15, "turning": 16}',
             'Settings not loaded from twice.json: the key "turning" is given twice.'),
            ('range.json', '{"acceleration": 150, "max_output": 120}',
             'Settings not loaded from range.json: "max_output" is 120, outside 0 to 100.'),
            ('typo.json', '{"acceleraton": 1}',
             'Settings not loaded from typo.json: unknown key "acceleraton".'),
            ('broken.json', '{"acceleration": 150,\n"turning" 10}',
             'Settings not loaded from broken.json: not valid JSON at line 2, column 12: '
             "unexpected number literal; expected ':'."),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                self.settings_file(name, text)
                self.wait_status(message)
                self.assertEqual(self.box('tAccel'), '100')
        self.settings_file('street.json', '{"acceleration": 12.5, "tps_reverse": true}')
        self.wait_status('Settings loaded from street.json, save required.')
        self.assertEqual(self.box('tAccel'), '013')
        self.assertEqual(self.el('bTPS').text, 'TPS = Reverse')
        self.assertIn('unsent', self.el('bTPS').get_attribute('class'))

    def test_undo_of_a_save_sends_the_tune_before_it(self):
        sim = self.connect(settings='120,95,130,100,10,50,0,0,0')
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        self.open_menu()
        self.el('aUndoSave').click()
        self.wait_status('Undo: Save will send back Acceleration %: 150 \u2192 120.')
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        before = b'S,00120,00095,00130,00100,00010,00050,00000,00000,00000,\r'
        self.wait_for(lambda: sim.received().endswith(before), 'the undo at the simulator')
        kinds = [json.loads(line)['kind'] for line in self.history()]
        self.assertEqual(kinds, ['read from QTRV', 'saved', 'saved'])

    def test_the_menu_and_the_history_dialog_by_keyboard(self):
        self.connect(settings='120,95,130,100,10,50,0,0,0')
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        actions = webdriver.ActionChains
        focused = lambda: self.driver.switch_to.active_element.get_attribute('id')  # noqa: E731
        self.el('tDecel').click()
        actions(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        menu = self.el('menu')
        self.wait_for(menu.is_displayed, 'the menu')
        self.assertEqual(focused(), 'aLoadSettings')
        actions(self.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(focused(), 'aImportHistory')
        actions(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(menu.is_displayed())
        self.assertEqual(focused(), 'tDecel')
        actions(self.driver).key_down(Keys.CONTROL).send_keys('h').key_up(Keys.CONTROL).perform()
        dialog = self.el('historyDialog')
        self.wait_for(lambda: dialog.get_attribute('open') is not None, 'the history dialog')
        self.wait_for(lambda: len(dialog.find_elements(By.TAG_NAME, 'option')) == 2, 'two entries')
        entries = dialog.find_elements(By.TAG_NAME, 'option')
        # Newest first, each after its time: what happened and how it differs from the window.
        saved, read = [o.get_attribute('textContent').split('  ', 1)[1] for o in entries]
        self.assertEqual(saved, 'saved  same as the window')
        self.assertEqual(read, 'read from QTRV  Acceleration % 120 (window 150)')
        entries[1].click()
        self.el('historyLoad').click()
        self.wait_status('Settings loaded from the history, save required.')
        self.assertEqual(self.box('tAccel'), '120')
        self.assertIn('unsent', self.el('tAccel').get_attribute('class'))
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('tAccel')).fontStyle"), 'italic')

    # What the page does, in order: each history transaction's durability and the kinds it
    # added, when it completes; each write to the line; each status line change.
    ORDER_PROBE = """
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
    """

    def test_a_save_leaves_once_what_it_replaces_is_committed(self):
        self.driver.execute_script(self.ORDER_PROBE)
        self.connect()
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')  # at once: the report's entry may still be on its way
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        order = self.driver.execute_script('return window.saveOrder')
        place = {event: order.index(event) for event in order}
        read = place.get('committed strict read from QTRV')
        line = place.get('line S,00150,')
        saved = place.get('committed strict saved')
        said = place.get('said Save was successful!')
        self.assertTrue(None not in (read, line, saved, said) and read < line < saved < said,
                        order)

    def test_disconnect_asks_before_unsent_changes_are_dropped(self):
        sim = self.connect()
        self.wait_status(REPORT)
        self.type_into('tDecel', '90')
        self.el('bOpen').click()
        question = self.el('question')
        self.wait_for(lambda: question.get_attribute('open') is not None, 'the question')
        self.assertEqual(self.el('questionText').text,
                         'Save the changed settings to QTRV before disconnecting?')
        self.assertEqual(self.el('questionChanges').text, 'Deceleration %: 100 \u2192 90')
        question.find_element(By.CSS_SELECTOR, 'button[value=cancel]').click()
        self.assertEqual(self.el('bOpen').text, 'Disconnect')
        self.el('bOpen').click()
        self.wait_for(lambda: question.get_attribute('open') is not None, 'the question again')
        question.find_element(By.CSS_SELECTOR, 'button[value=save]').click()
        self.wait_status('Disconnected.')
        # The simulator writes its wire log a moment after it reads the bytes.
        self.wait_for(lambda: sim.received().endswith(
            b'S,00100,00090,00100,00100,00000,00033,00000,00000,00000,\r'), 'the save at the simulator')

    def test_the_history_exports_and_imports_json_lines(self):
        self.connect()
        self.wait_status(REPORT)
        desktop = ('{"device":"sim","format":"qtrv-history","kind":"read from QTRV","port":1,'
                   '"program":"qtrv","settings":{"acceleration":120,"calibrate_g":false,'
                   '"deceleration":95,"ebrake_cut_off":false,"lfb_threshold":50,"max_output":100,'
                   '"min_output":10,"tps_reverse":true,"turning":130},'
                   '"time":"2026-12-12T19:20:01.123Z"}\nnot a line\n')
        self.choose_file('historyFile', 'history.jsonl', desktop)
        self.wait_status('Tune history taken from history.jsonl: 1 entries, '
                         '1 damaged or foreign line(s) skipped.')
        lines = self.history()
        self.assertEqual(lines[-1], desktop.splitlines()[0] + '\n')

    def test_the_accessibility_tree_names_every_control(self):
        self.connect()
        self.wait_status(REPORT)
        tree = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        named = {}
        for node in tree:
            role = node.get('role', {}).get('value')
            name = node.get('name', {}).get('value', '')
            if role in ('button', 'textbox', 'status') and not node.get('ignored'):
                named.setdefault(role, []).append(name)
        self.assertEqual(sorted(named['textbox']), sorted(
            ['Acceleration %', 'Deceleration %', 'Turning %', 'Max Output %', 'Min Output %',
             'LFB Threshold %']))
        # A phone adds the boxes' - and + and the Menu button.
        steppers = [f'{way} {caption}' for caption in named['textbox']
                    for way in ('Decrease', 'Increase')] + ['Menu'] if self.device else []
        self.assertEqual(sorted(named['button']), sorted(
            ['Save', 'TPS = Normal', 'Ebrake Cut = On', 'Exit', 'Calibrate G-Sensor', 'Disconnect',
             'Com Port', 'Default'] + steppers))
        self.assertIn('Link state: connected', named['status'])
        live = self.el('tStatus')
        self.assertEqual((live.get_attribute('role'), live.get_attribute('aria-live')),
                         ('status', 'polite'))
        # The keyboard reaches every control, in the window's order (a phone's Menu last).
        order = self.driver.execute_script(
            "return [...document.querySelectorAll('#form button, #form input')]"
            ".filter(e => !e.disabled && e.tabIndex >= 0 && e.getClientRects().length > 0)"
            ".map(e => e.id)")
        self.assertEqual(order, ['tAccel', 'tDecel', 'tTurn', 'bSave', 'bTPS', 'bEbrk', 'tMin',
                                 'tMax', 'bExit', 'bCalG', 'bOpen', 'tLFB', 'bDef'] +
                         (['bMenu'] if self.device else []))

    def test_a_browser_without_web_serial_nor_webusb_says_so(self):
        # The stand-in runs first; this takes it away again, and Chromium's WebUSB with it.
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'delete Navigator.prototype.serial; delete Navigator.prototype.usb;'})
        try:
            self.open_page()
            line = self.el('unsupported')
            self.assertTrue(line.is_displayed())
            self.assertIn('Chrome, Edge or Chromium, Chrome on Android', line.text)
            self.assertIn('desktop program qtrv', line.text)
            self.assertTrue(self.el('bOpen').get_attribute('disabled'))
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': script['identifier']})

    def test_the_one_file_opens_from_disk_and_tunes(self):
        self.open_page((WEB / 'qtrv.html').as_uri())
        self.connect()
        self.wait_status(REPORT)
        self.assertEqual(self.box('tTurn'), '100')

    # The user's colour scheme, as Chromium emulates it, and the page's background under it. Dark
    # comes first: each row is a change of the scheme while the page stays open.
    SCHEMES = [('dark', 'rgb(53, 53, 53)'), ('light', 'rgb(239, 239, 239)')]

    def open_menu(self):
        """The context menu: by the right button, or on a phone by its Menu button."""
        if self.device:
            self.el('bMenu').click()
        else:
            webdriver.ActionChains(self.driver).context_click(self.el('tTitle')).perform()
        self.wait_for(lambda: self.el('menu').is_displayed(), 'the menu')

    def open_dialog(self, id_, opener):
        opener()
        self.wait_for(lambda: self.el(id_).get_attribute('open') is not None, f'#{id_} open')

    def show_unsupported(self, shown):
        # The line a browser without Web Serial shows (test_a_browser_without_web_serial_says_so).
        self.driver.execute_script("const line = document.getElementById('unsupported');"
                                   "line.textContent = 'This browser cannot reach a serial port.';"
                                   "line.hidden = !arguments[0];", shown)

    def test_every_text_stands_out_in_both_schemes(self):
        self.connect()
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')  # unsent: italic
        self.el('bTPS').click()  # the warning sign before its caption
        # What is shown, how to show and leave it, and texts it must have measured among others.
        views = [
            ('form', '#form', lambda: None, lambda: None,
             ['#tCPort', '#adapter', '#tAccel', '#bTPS', '#bTPS::before', '#tStatus', '#Label1',
              '#Shape1 outline']),
            ('menu', '#menu', lambda: (self.open_menu(), webdriver.ActionChains(self.driver)
                                       .move_to_element(self.el('aHistory')).perform()),
             lambda: webdriver.ActionChains(self.driver).send_keys(Keys.ESCAPE).perform(),
             ['#aHistory', '#aHistory::after', '#aExportHistory']),
            ('history', '#historyDialog',
             lambda: self.open_dialog('historyDialog', lambda: (self.open_menu(),
                                                                self.el('aHistory').click())),
             self.el('historyClose').click, ['#historyTitle', 'option', '#historyLoad']),
            ('question', '#question', lambda: self.open_dialog('question', self.el('bOpen').click),
             self.el('question').find_element(By.CSS_SELECTOR, 'button[value=cancel]').click,
             ['#questionText', '#questionChanges', 'button "Cancel"']),
            ('unsupported', '#unsupported', lambda: self.show_unsupported(True),
             lambda: self.show_unsupported(False), ['#unsupported']),
        ]
        script = f"return ({(HERE / 'contrast.js').read_text()});"
        self.driver.execute_script('window.sameDocument = true')
        report, faults = [], []
        try:
            for scheme, background in self.SCHEMES:
                self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
                    {'name': 'prefers-color-scheme', 'value': scheme}]})
                self.wait_for(lambda: self.driver.execute_script(
                    'return getComputedStyle(document.body).backgroundColor') == background,
                    f'the {scheme} background')
                self.assertTrue(self.driver.execute_script('return window.sameDocument'),
                                'the page was loaded again')
                for view, root, show, leave, expected in views:
                    show()
                    self.driver.save_screenshot(str(OUT / f'scheme-{scheme}-{view}.png'))
                    pairs = self.driver.execute_script(script, root)
                    leave()
                    measured = ' '.join(pair['what'] for pair in pairs)
                    for what in expected:
                        self.assertIn(what, measured, f'{scheme}, {view}: not measured')
                    for pair in sorted(pairs, key=lambda pair: pair['ratio']):
                        line = (f"{scheme} {view}: {pair['what']} {pair['colour']} on "
                                f"{pair['background']} {pair['ratio']:.2f}:1")
                        report.append(line)
                        if pair['ratio'] < pair['least']:
                            faults.append(f"{line}, below {pair['least']}:1")
        finally:
            self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})
            (OUT / 'contrast.txt').write_text('\n'.join(report) + '\n')
        self.assertEqual(faults, [])

    def test_the_page_looks_like_the_window(self):
        if self.device:
            self.skipTest("a phone has a layout of its own; the window's is the desktop's")
        page = OUT / 'page.png'
        self.driver.save_screenshot(str(page))
        _, _, rows = png_pixels(page)
        indicator = box_of(rows, (255, 0, 0))
        self.assertEqual(indicator, (290, 73, 320, 92))  # inside its black outline
        tool = os.environ.get('QTRV_SCREENSHOT')
        if not tool:
            self.skipTest('no qtrv-screenshot to compare with')
        desktop = OUT / 'desktop.png'
        runtime = tempfile.mkdtemp(prefix='qtrv-shot-')
        subprocess.run([tool, str(desktop)], check=True, env={
            **os.environ, 'QT_QPA_PLATFORM': 'offscreen', 'XDG_RUNTIME_DIR': runtime})
        shutil.rmtree(runtime, ignore_errors=True)
        w, h, desktop_rows = png_pixels(desktop)
        self.assertEqual((w, h), (358, 436))
        self.assertEqual(box_of(desktop_rows, (255, 0, 0)), indicator)


    def test_the_layout_fits_the_screen(self):
        self.connect()
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')
        name = 'desktop' if not self.device else f"{self.device['width']}x{self.device['height']}"
        self.driver.save_screenshot(str(OUT / f'size-{name}.png'))
        layout = self.driver.execute_script(self.LAYOUT)
        self.assertLessEqual(layout['scrollWidth'], layout['width'], 'scrolls sideways')
        if not self.device:
            # The window's own places: the form 358 x 436, Save at (136, 288), 65 x 25.
            self.assertEqual(layout['form'], [0, 0, 358, 436])
            self.assertEqual(layout['bSave'], [136, 288, 65, 25])
            return
        small = [(c['id'], c['height']) for c in layout['controls'] if c['height'] < 47.5]
        self.assertEqual(small, [], 'controls under 48 px high')
        for box in ('tAccel', 'tDecel', 'tTurn', 'tMax', 'tMin', 'tLFB'):
            self.assertGreaterEqual(layout['fontSizes'][box], 16, box)
        # Save, the indicator and the status line in view, at the top and scrolled to the end.
        for place in ('top', 'end'):
            if place == 'end':
                self.driver.execute_script('window.scrollTo(0, document.body.scrollHeight)')
                layout = self.driver.execute_script(self.LAYOUT)
            for id_ in ('bSave', 'Shape1', 'tStatus'):
                left, top, width, height = layout[id_]
                self.assertTrue(0 <= top and top + height <= layout['height'] + 0.5,
                                f'{id_} out of view at the {place}: {layout[id_]}')

    # Where things stand: the viewport, each control's box, the boxes' font sizes.
    LAYOUT = """
        const rect = (e) => { const r = e.getBoundingClientRect();
                              return [r.left, r.top, r.width, r.height].map(Math.round); };
        const shown = [...document.querySelectorAll('#form button, #form input')]
          .filter(e => e.getClientRects().length > 0);
        const at = Object.fromEntries(['form', 'bSave', 'Shape1', 'tStatus']
          .map(id => [id, rect(document.getElementById(id))]));
        return { ...at, width: innerWidth, height: innerHeight,
                 scrollWidth: document.documentElement.scrollWidth,
                 controls: shown.map(e => ({ id: e.id, height: e.getBoundingClientRect().height })),
                 fontSizes: Object.fromEntries(shown.filter(e => e.tagName === 'INPUT')
                   .map(e => [e.id, parseFloat(getComputedStyle(e).fontSize)])) };
    """

    # A stand-in for the Screen Wake Lock that counts the locks held; `release` lets one go as
    # the browser does when the page is hidden.
    WAKE_LOCK = """
        window.wakeLocks = { held: 0, taken: 0 };
        Object.defineProperty(Navigator.prototype, 'wakeLock', { configurable: true, get: () => ({
          request: async (kind) => {
            const lock = new EventTarget();
            lock.released = false;
            lock.release = async () => {
              if (!lock.released) {
                lock.released = true;
                window.wakeLocks.held -= 1;
                lock.dispatchEvent(new Event('release'));
              }
            };
            window.wakeLocks.held += 1;
            window.wakeLocks.taken += 1;
            window.wakeLocks.last = lock;
            return lock;
          } }) });
    """

    def test_the_screen_stays_on_while_a_link_is_open(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                             {'source': self.WAKE_LOCK})
        try:
            self.open_page()
            locks = lambda: self.driver.execute_script(  # noqa: E731
                'return [wakeLocks.held, wakeLocks.taken]')
            self.connect()
            self.wait_status(REPORT)
            self.assertEqual(locks(), [1, 1])
            # Hidden, the browser lets go; seen again, the page takes it again.
            self.driver.execute_script(
                "wakeLocks.last.release(); document.dispatchEvent(new Event('visibilitychange'))")
            self.wait_for(lambda: locks() == [1, 2], 'the lock taken again')
            self.el('bOpen').click()
            self.wait_status('Disconnected.')
            self.wait_for(lambda: locks()[0] == 0, 'the lock let go')
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': script['identifier']})


class PhoneCases:
    """The phone's own cases: the boxes' - and +, the Menu button, Back, the keyboard."""

    def test_the_steppers_step_within_the_limits_and_repeat_when_held(self):
        sim = self.connect(settings='120,95,130,100,10,50,0,0,0')
        self.wait_status(REPORT)
        self.el('tAccelUp').click()
        self.assertEqual(self.box('tAccel'), '121')
        self.assertEqual(self.status(), 'Accel Changed, save required.')
        self.assertIn('unsent', self.el('tAccel').get_attribute('class'))
        self.el('tDecelDown').click()
        self.assertEqual(self.box('tDecel'), '094')
        # Held down, it repeats; never past the box's limits.
        self.type_into('tMax', '98')
        webdriver.ActionChains(self.driver).click_and_hold(self.el('tMaxUp')).pause(1.5) \
            .release().perform()
        self.assertEqual(self.box('tMax'), '100')
        self.type_into('tMin', '0')
        self.el('tMinDown').click()
        self.assertEqual(self.box('tMin'), '000')
        self.type_into('tTurn', 'fast')  # no number: a step leaves it
        self.el('tTurnUp').click()
        self.assertEqual(self.box('tTurn'), 'fast')
        self.type_into('tTurn', '130')
        self.el('bSave').click()
        self.wait_status('Save was successful!')
        self.wait_for(lambda: sim.received().endswith(
            b'S,00121,00094,00130,00100,00000,00050,00000,00000,00000,\r'), 'the save')

    def test_the_menu_button_and_back_closing_a_dialog(self):
        self.connect()
        self.wait_status(REPORT)
        self.el('bMenu').click()
        menu = self.el('menu')
        self.wait_for(menu.is_displayed, 'the menu')
        heights = self.driver.execute_script(
            "return [...document.querySelectorAll('#menu button')]"
            ".map(b => b.getBoundingClientRect().height)")
        self.assertTrue(all(h >= 47.5 for h in heights), heights)
        self.el('aHistory').click()
        dialog = self.el('historyDialog')
        self.wait_for(lambda: dialog.get_attribute('open') is not None, 'the history dialog')
        left, top, width, height, view_width, view_height = self.driver.execute_script(
            "const r = document.getElementById('historyDialog').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, innerWidth, innerHeight]")
        self.assertTrue(left >= 0 and top >= 0 and left + width <= view_width and
                        top + height <= view_height, 'the dialog does not fit the screen')
        page = self.driver.current_url
        self.driver.back()
        self.wait_for(lambda: dialog.get_attribute('open') is None, 'Back closing the dialog')
        self.assertEqual(self.driver.current_url, page)
        self.assertEqual(self.el('Shape1').get_attribute('aria-label'), 'Link state: connected')
        # Closed by its own button, the dialog takes its step off again.
        self.el('bMenu').click()
        self.el('aHistory').click()
        self.wait_for(lambda: dialog.get_attribute('open') is not None, 'the dialog again')
        self.el('historyClose').click()
        self.wait_for(lambda: self.driver.execute_script('return history.state') is None,
                      "the dialog's step taken off")

    # A stand-in for the visual viewport, whose height the test sets as an on-screen keyboard
    # would.
    KEYBOARD = """
        const real = window.visualViewport;
        const view = new EventTarget();
        let covered = 0;
        for (const key of ['offsetLeft', 'offsetTop', 'pageLeft', 'pageTop', 'width', 'scale']) {
          Object.defineProperty(view, key, { get: () => real[key] });
        }
        Object.defineProperty(view, 'height', { get: () => real.height - covered });
        Object.defineProperty(window, 'visualViewport', { configurable: true, get: () => view });
        window.showKeyboard = (height) => {
          covered = height;
          view.dispatchEvent(new Event('resize'));
        };
    """

    def test_save_stays_above_the_on_screen_keyboard(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                             {'source': self.KEYBOARD})
        try:
            self.open_page()
            self.connect()
            self.wait_status(REPORT)
            self.type_into('tLFB', '40')
            keyboard = self.driver.execute_script('return Math.round(innerHeight * 0.4)')
            # (The driver finds elements through the visual viewport: nothing is touched while
            # the stand-in's keyboard is up.)
            self.driver.execute_script('showKeyboard(arguments[0])', keyboard)
            top, bottom, height = self.driver.execute_script(
                "const r = document.getElementById('bSave').getBoundingClientRect();"
                "return [r.top, r.bottom, innerHeight]")
            self.assertTrue(0 <= top and bottom <= height - keyboard, (top, bottom, keyboard))
            self.driver.execute_script('showKeyboard(0)')
            self.el('bSave').click()
            self.wait_status('Save was successful!')
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': script['identifier']})

    def test_a_long_message_shows_whole_when_the_status_line_is_tapped(self):
        long = ('Cannot open port USB serial: WCH CH340 (USB 1a86:7523): another program or the '
                "system's own driver holds it: use Web Serial or the desktop program qtrv.")
        self.driver.execute_script('window.qtrvForm.tStatus.say(arguments[0])', long)
        cut = "const s = document.getElementById('tStatus'); return s.scrollHeight > s.clientHeight"
        self.assertTrue(self.driver.execute_script(cut), 'a long message is cut at first')
        self.el('tStatus').click()
        self.assertFalse(self.driver.execute_script(cut), 'tapped, the message shows whole')
        self.driver.execute_script("window.qtrvForm.tStatus.say('Disconnected.')")
        self.assertNotIn('whole', self.el('tStatus').get_attribute('class'))

    def test_no_width_from_320_up_scrolls_sideways(self):
        device = self.device
        try:
            for width in (320, 340, 360, 393, 412, 430, 480, 540, 599, 640, 800):
                self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                    'width': width, 'height': device['height'], 'mobile': True,
                    'deviceScaleFactor': device['pixelRatio']})
                wide = self.driver.execute_script(
                    'return [document.documentElement.scrollWidth, innerWidth]')
                self.assertLessEqual(wide[0], wide[1], f'{width} px wide scrolls sideways')
        finally:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': device['width'], 'height': device['height'], 'mobile': True,
                'deviceScaleFactor': device['pixelRatio']})


# The phones: upright (360 x 800 and 393 x 851 at 2.75 device pixels a CSS pixel) and on its side.
class PhoneUpright360(PhoneCases, PageTest):
    device = {'width': 360, 'height': 800, 'pixelRatio': 2.75, 'touch': True}


class PhoneUpright393(PhoneCases, PageTest):
    device = {'width': 393, 'height': 851, 'pixelRatio': 2.75, 'touch': True}


class PhoneOnItsSide(PhoneCases, PageTest):
    device = {'width': 800, 'height': 360, 'pixelRatio': 2.75, 'touch': True}

if __name__ == '__main__':
    unittest.main(verbosity=2)
