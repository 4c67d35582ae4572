#!/usr/bin/python3
"""The page in another language, in Debian's Chromium as test_page.py runs it: the built page
with a German test catalogue (qtrv_de.ts, converted by tools/catalogue_to_page.py, also into the
one file qtrv.html) in place of the tree's. The browser's languages are set before the page
loads; the chooser in the page overrides them and is remembered.

Environment: QTRV_WEB (the built folder, build/web, with the WebAssembly in build/web-wasm),
QTRV_SIM (qtrv-sim), QTRV_OUT (where logs go).
"""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from selenium.webdriver.support.ui import Select

from page_case import HERE, REPORT, WEB, PageCase

ROOT = HERE.parent.parent
BUSY = 'Cannot open port USB serial: FTDI FT232R (USB 0403:6001): busy, another program or ' \
       'browser tab holds it.'
# A desktop history line and one that is not.
LINE = ('{"device":"sim","format":"qtrv-history","kind":"read from QTRV","port":1,'
        '"program":"qtrv","settings":{"acceleration":120,"calibrate_g":false,'
        '"deceleration":95,"ebrake_cut_off":false,"lfb_threshold":50,"max_output":100,'
        '"min_output":10,"tps_reverse":true,"turning":130},"time":"2026-12-12T19:20:01.123Z"}\n')


def german_page(folder):
    """The built page copied into FOLDER/web with a German catalogue of its own (qtrv_de.ts here,
    a few texts translated), in the folder and inside qtrv.html; returns FOLDER/web. Firefox's
    language cases take the same page (test_language_firefox.mjs)."""
    folder = Path(folder)
    web = folder / 'web'
    shutil.copytree(WEB, web)
    i18n = folder / 'i18n'
    subprocess.run([sys.executable, str(ROOT / 'tools' / 'catalogue_to_page.py'), str(i18n),
                    str(HERE / 'qtrv_de.ts')], check=True)
    shutil.copy(i18n / 'de.json', web / 'i18n' / 'de.json')
    core = WEB.parent / f'{WEB.name}-wasm' / 'qtrv_core_single.mjs'
    subprocess.run([sys.executable, str(ROOT / 'web' / 'bundle.py'), '--catalogues', str(i18n),
                    str(ROOT / 'web'), str(core),
                    str(ROOT / 'packaging' / 'example.qtrv.TuningUtility.svg'),
                    str(web / 'qtrv.html')], check=True)
    return web


class LanguageTest(PageCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix='qtrv-web-de-'))
        cls.web = german_page(cls.folder)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.languages = None
        super().setUp()

    def tearDown(self):
        super().tearDown()
        self.browser_languages(None)

    def browser_languages(self, tags):
        """The languages the browser gives pages from the next load on (None: its own)."""
        if self.languages is not None:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': self.languages})
            self.languages = None
        if tags is not None:
            self.languages = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
                'source': "Object.defineProperty(Navigator.prototype, 'languages', "
                          f"{{ configurable: true, get: () => {tags!r} }});"})['identifier']

    def speaking(self):
        return self.driver.execute_script('return document.documentElement.lang')

    def import_history(self, name, text):
        self.choose_file('historyFile', name, text)

    def test_the_browsers_language_with_a_catalogue_is_spoken(self):
        self.browser_languages(['de-DE', 'de', 'en-US'])
        self.open_page()
        self.assertEqual(self.speaking(), 'de')
        self.assertEqual(self.el('bOpen').text, 'Verbinden')
        # Unfinished, vanished and empty translations stay English.
        self.assertEqual(self.el('bExit').text, 'Exit')
        self.assertEqual(self.el('pCPort').text, 'Choose')
        self.assertEqual(self.el('bSave').text, 'Save')
        # A counted text in its two forms, the count before the file's name.
        self.import_history('one.jsonl', LINE)
        self.wait_status('1 Eintrag aus one.jsonl übernommen.')
        self.import_history('two.jsonl', LINE + LINE)
        self.wait_status('2 Einträge aus two.jsonl übernommen.')
        # Places in another order.
        self.simulator()
        self.driver.execute_script('window.fakeSerialBusy = true')
        self.el('bOpen').click()
        self.wait_status('busy, another program or browser tab holds it: Port USB serial: FTDI '
                         'FT232R (USB 0403:6001) lässt sich nicht öffnen.')

    def test_english_first_or_no_catalogue_is_english(self):
        for tags in (['en-GB', 'de'], ['ja-JP', 'ko']):
            self.browser_languages(tags)
            self.open_page()
            self.assertEqual(self.speaking(), 'en', tags)
            self.assertEqual(self.el('bOpen').text, 'Connect', tags)
            self.assertEqual(Select(self.el('language')).first_selected_option.get_attribute(
                'value'), 'en')
        self.simulator()
        self.driver.execute_script('window.fakeSerialBusy = true')
        self.el('bOpen').click()
        self.wait_status(BUSY)

    def test_the_chooser_overrides_the_browser_and_is_remembered(self):
        self.browser_languages(['de'])
        self.open_page()
        chooser = self.el('language')
        self.assertEqual(chooser.get_attribute('aria-label'), 'Language')
        names = [o.text for o in Select(chooser).options]
        self.assertEqual(names[:2], ['English', 'Deutsch'])
        self.connect()
        self.wait_status(REPORT)
        self.type_into('tAccel', '150')
        # Chosen while a link is open and a box edited: said again at once, nothing lost.
        Select(chooser).select_by_value('en')
        self.wait_for(lambda: self.speaking() == 'en', 'English')
        self.assertEqual(self.box('tAccel'), '150')
        self.assertEqual(self.el('bOpen').text, 'Disconnect')
        self.assertEqual(self.el('Shape1').get_attribute('aria-label'), 'Link state: connected')
        self.assertEqual(self.driver.execute_script(
            "return localStorage.getItem('qtrv-language')"), 'en')
        self.el('bOpen').click()  # the question before the edit is dropped
        self.wait_for(lambda: self.el('question').get_attribute('open') is not None, 'the question')
        self.driver.find_element('css selector', '#question button[value="discard"]').click()
        self.wait_status('Disconnected.')
        self.open_page()
        self.assertEqual((self.speaking(), self.el('bOpen').text), ('en', 'Connect'))
        Select(self.el('language')).select_by_value('de')
        self.wait_for(lambda: self.el('bOpen').text == 'Verbinden', 'German again')
        self.open_page()
        self.assertEqual(self.el('bOpen').text, 'Verbinden')

    def test_the_one_file_speaks_from_its_own_catalogue(self):
        self.browser_languages(['de'])
        self.open_page((self.web / 'qtrv.html').as_uri())
        self.assertEqual(self.el('bOpen').text, 'Verbinden')
        self.connect()
        self.wait_status(REPORT)


if __name__ == '__main__':
    unittest.main(verbosity=2)
