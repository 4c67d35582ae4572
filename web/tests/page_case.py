#!/usr/bin/python3
"""What the page's browser tests share: Debian's Chromium, headless, driven by Selenium
(chromium-driver), with the stand-in for the serial device (fake_serial.js) whose bytes go
through bridge.py to qtrv-sim's pseudo-terminal, and the helpers the cases use.

Environment: QTRV_WEB (the built folder, build/web), QTRV_SIM (qtrv-sim), QTRV_OUT (where
screenshots and logs go).
"""
import os
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import bridge

HERE = Path(__file__).resolve().parent
WEB = Path(os.environ.get('QTRV_WEB', HERE.parent.parent / 'build' / 'web'))
SIM = os.environ.get('QTRV_SIM', str(HERE.parent.parent / 'build' / 'release' / 'sim' / 'qtrv-sim'))
OUT = Path(os.environ.get('QTRV_OUT', tempfile.mkdtemp(prefix='qtrv-web-')))
REPORT = "Parmeters Received from Controller."
LOST = "Link to QTRV lost. Check the cable and power, then Connect."


def chromium_options(profile, device=None):
    """`device`: a phone's metrics for Chromium's mobile emulation; None for a desktop window."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 f'--user-data-dir={profile}', '--window-size=800,600',
                 '--allow-file-access-from-files'):
        options.add_argument(flag)
    if device:
        options.add_experimental_option('mobileEmulation', {'deviceMetrics': device})
    return options


def start_chromium(profile, device=None):
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'),
                            options=chromium_options(profile, device))


class Simulator:
    """qtrv-sim on a pseudo-terminal of its own, its wire log kept."""

    def __init__(self, *args, settings=None):
        self.runtime = tempfile.mkdtemp(prefix='qtrv-sim-')
        os.chmod(self.runtime, 0o700)
        self.log = Path(self.runtime) / 'wire.log'
        command = [SIM, '--log', str(self.log), *args]
        if settings:
            command += ['--settings', settings]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True,
                                        env={**os.environ, 'XDG_RUNTIME_DIR': self.runtime})
        line = self.process.stdout.readline()
        # "qtrv-sim: virtual port LINK -> TERMINAL"
        assert 'virtual port' in line, line
        self.path = line.split('virtual port ', 1)[1].split(' -> ')[0].strip()

    def received(self):
        """The bytes the simulator read, from its wire log."""
        data = b''
        for line in self.log.read_text().splitlines():
            parts = line.split()
            if len(parts) > 2 and parts[1] == '<':
                data += bytes(int(h, 16) for h in line.split('<', 1)[1].split('|')[0].split())
        return data

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)


class PageCase(unittest.TestCase):
    """The page in a fresh profile for each case, its serial port the stand-in (fake_serial.js)."""
    device = None  # a desktop window; a phone's class gives its metrics
    web = None  # the built page served; WEB unless a class gives another folder

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix='qtrv-chromium-')
        cls.server, cls.line = bridge.serve(cls.web or WEB)
        cls.base = f'http://127.0.0.1:{cls.server.server_address[1]}'
        cls.driver = start_chromium(cls.profile, cls.device)
        stand_in = (HERE / 'fake_serial.js').read_text().replace('@BRIDGE@', cls.base)
        cls.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': stand_in})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.sims = []
        self.open_page()
        self.driver.execute_script(
            "localStorage.clear(); indexedDB.deleteDatabase('qtrv');")
        self.open_page()

    def tearDown(self):
        try:
            self.driver.execute_script("window.onbeforeunload = null;"
                                       "window.qtrvForm && (window.qtrvForm.wouldAsk = () => false);")
        except Exception:
            pass
        for sim in self.sims:
            sim.stop()
        self.line.close()

    # --- helpers ---------------------------------------------------------------------------

    def open_page(self, url=None):
        self.driver.get(url or f'{self.base}/index.html')
        self.wait_for(lambda: self.driver.execute_script(
            "return document.documentElement.dataset.ready === 'yes'"), 'the page is ready')

    def wait_for(self, condition, what, timeout=10):
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
                lambda _: condition())
        except TimeoutException:
            self.fail(f'{what}: timed out; status line "{self.status()}"')

    def choose_file(self, id_, name, text):
        """A file named NAME holding TEXT chosen in the page's hidden file chooser ID_, as a user
        picks one in the dialog it opens."""
        path = OUT / name
        path.write_text(text)
        chooser = self.el(id_)
        self.driver.execute_script('arguments[0].hidden = false', chooser)
        chooser.send_keys(str(path))

    def el(self, id_):
        element = self.driver.find_element(By.ID, id_)
        if self.device:
            # On a phone the bars at the top and the bottom stay over the scrolled form: what a
            # case touches is brought to the middle first, as a user scrolls it there.
            self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        return element

    def status(self):
        return self.driver.execute_script("return document.getElementById('tStatus').textContent")

    def wait_status(self, text, timeout=10):
        self.wait_for(lambda: self.status() == text, f'status "{text}"', timeout)

    def simulator(self, *args, settings=None):
        sim = Simulator(*args, settings=settings)
        self.sims.append(sim)
        self.line.device = sim.path
        return sim

    def connect(self, *args, settings=None):
        sim = self.simulator(*args, settings=settings)
        self.el('bOpen').click()
        return sim

    def box(self, id_):
        return self.el(id_).get_attribute('value')

    def type_into(self, id_, text):
        box = self.el(id_)
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys(text)

    def history(self):
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            "window.qtrvForm.tuneHistory().lines().then(done, () => done(null));")

