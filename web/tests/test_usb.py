#!/usr/bin/python3
"""USB adapters the page drives itself (web/js/usb/), in Debian's Chromium, headless, against
qtrv-sim: navigator.usb is a stand-in (fake_usb.js) with one adapter per chip family, whose bulk
bytes travel through bridge.py to the simulator's pseudo-terminal and whose control transfers
are recorded. Web Serial is taken away (as on a phone), unless a case says otherwise.

Environment: as test_page.py (QTRV_WEB, QTRV_SIM, QTRV_OUT).
"""
import unittest

from selenium.webdriver.common.by import By

from page_case import HERE, LOST, REPORT, WEB, PageCase

COMMAND = b'S,00150,00095,00130,00100,00010,00050,00000,00000,00000,\r'
HELD = ("another program or the system's own driver holds it: use Web Serial or the desktop "
        "program qtrv")
# 57600 baud as the line coding's 4 bytes, little-endian.
RATE = [0x00, 0xe1, 0x00, 0x00]
# A CDC line coding (USB CDC PSTN subclass, SET_LINE_CODING): the rate, 1 stop bit (0), no
# parity (0), 8 data bits.
LINE_CODING = RATE + [0x00, 0x00, 0x08]


def out(kind, recipient, request, value, index, data=()):
    return (kind, recipient, request, value, index, list(data))


# Each chip family: the stand-in's device, the line that names it, and the control transfers that
# must set 57600 baud, 8 data bits, no parity and 1 stop bit (and raise DTR and RTS), worked out
# from the chip makers' documents and the Linux drivers' notes, not from the page's drivers.
CHIPS = [
    ('ftdi', 'USB serial: FTDI FT232R (USB 0403:6001)', 'ftdi', [
        out('vendor', 'device', 0x00, 0x0000, 0),  # reset
        # AN232B-05: 3 MHz / 57600 = 52.083, to the nearest eighth 52.125 = 52 + 1/8; an eighth
        # is coded 011 in divisor bits 16..14: 0x0C034, bit 16 (0) in the index.
        out('vendor', 'device', 0x03, 0xc034, 0x0000),
        # SET_DATA: bits 0..7 data bits 8, 8..10 parity none (0), 11..13 one stop bit (0).
        out('vendor', 'device', 0x04, 0x0008, 0),
        out('vendor', 'device', 0x02, 0x0000, 0),  # no flow control
        out('vendor', 'device', 0x01, 0x0303, 0),  # DTR and RTS high, with their enable bits
    ]),
    ('ft232h', 'USB serial: FTDI FT232H (USB 0403:6014)', 'ftdi', [
        # Hi-speed: 120 MHz / 10 / 57600 = 208.33, to the nearest eighth 208.375 = 208 + 3/8
        # (code 100: bit 16), and bit 17 for the 120 MHz clock: 0x300D0. The H chips take the
        # top bits in the index's high byte, the port (0) in its low byte: 0x0300.
        out('vendor', 'device', 0x03, 0x00d0, 0x0300),
        out('vendor', 'device', 0x04, 0x0008, 0),
        out('vendor', 'device', 0x02, 0x0000, 0),
        out('vendor', 'device', 0x01, 0x0303, 0),
    ]),
    ('ft2232h', 'USB serial: FTDI FT2232H (USB 0403:6010)', 'ftdi', [
        # As the FT232H, on the first of two ports (A, numbered 1 in the index's low byte).
        out('vendor', 'device', 0x00, 0x0000, 1),
        out('vendor', 'device', 0x03, 0x00d0, 0x0301),
        out('vendor', 'device', 0x04, 0x0008, 1),
        out('vendor', 'device', 0x02, 0x0000, 1),
        out('vendor', 'device', 0x01, 0x0303, 1),
    ]),
    ('cp210x', 'USB serial: Silicon Labs CP210x (USB 10c4:ea60)', 'cp210x', [
        out('vendor', 'interface', 0x00, 0x0001, 0),  # IFC_ENABLE: UART on
        out('vendor', 'interface', 0x1e, 0, 0, RATE),  # SET_BAUDRATE, 4 bytes little-endian
        # SET_LINE_CTL: bits 15..8 data bits 8, 7..4 parity none, 3..0 one stop bit.
        out('vendor', 'interface', 0x03, 0x0800, 0),
        out('vendor', 'interface', 0x07, 0x0303, 0),  # SET_MHS: DTR, RTS and their masks
    ]),
    ('ch34x', 'USB serial: WCH CH340 (USB 1a86:7523)', 'ch34x', [
        out('vendor', 'device', 0xa1, 0, 0),  # serial init
        # baud = 48 MHz / (2^(12 - 3 ps - fact) * div): ps 3, fact 0, div 104 gives 57692
        # (+0.16 %). Registers 0x13 (divisor) and 0x12 (prescaler): (256 - 104) << 8, fact << 2,
        # ps, and bit 7 (no waiting for full packets, chip version 0x31 > 0x27): 0x9883.
        out('vendor', 'device', 0x9a, 0x1312, 0x9883),
        # Registers 0x25 and 0x18 (line control, chip version >= 0x30): receiver and
        # transmitter on (0xc0), 8 data bits (3), no parity, one stop bit: 0xc3.
        out('vendor', 'device', 0x9a, 0x2518, 0x00c3),
        out('vendor', 'device', 0xa4, 0xff9f, 0),  # modem control: DTR (0x20), RTS (0x40) inverted
    ]),
    ('pl2303', 'USB serial: Prolific PL2303 (USB 067b:2303)', 'pl2303', [
        out('vendor', 'device', 0x01, 0x0002, 0x0044),  # the HX start-up's last write
        out('class', 'interface', 0x20, 0, 0, LINE_CODING),  # SET_LINE_REQUEST
        out('class', 'interface', 0x22, 0x0003, 0),  # SET_CONTROL_REQUEST: DTR and RTS
    ]),
    ('pl2303gc', 'USB serial: Prolific PL2303GC (USB 067b:23a3)', 'pl2303', [
        # The G series (bcdUSB 2.00, bcdDevice 1.00): its own vendor requests (write 0x80),
        # no start-up; register 7 resets both data pipes (3), register 0x0a's bits 2..4 set
        # turn flow control off.
        out('vendor', 'device', 0x80, 0x0007, 0x0003),
        out('class', 'interface', 0x20, 0, 0, LINE_CODING),
        out('vendor', 'device', 0x80, 0x000a, 0x001c),
        out('class', 'interface', 0x22, 0x0003, 0),
    ]),
    ('cdc_acm', 'USB serial: Raspberry Pi CDC-ACM (USB 2e8a:000a)', 'cdc_acm', [
        out('class', 'interface', 0x20, 0, 0, LINE_CODING),  # SET_LINE_CODING
        out('class', 'interface', 0x22, 0x0003, 0),  # SET_CONTROL_LINE_STATE: DTR and RTS
    ]),
]


class UsbPageTest(PageCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        stand_in = (HERE / 'fake_usb.js').read_text().replace('@BRIDGE@', cls.base)
        cls.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': stand_in})

    def setUp(self):
        # After both stand-ins: a browser without Web Serial.
        self.no_serial = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'delete Navigator.prototype.serial;'})['identifier']
        super().setUp()

    def tearDown(self):
        self.with_web_serial()
        super().tearDown()
        self.driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {'userAgent': ''})

    def with_web_serial(self):
        if self.no_serial:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': self.no_serial})
            self.no_serial = None

    def open_page(self, url=None):
        super().open_page(url)
        # Connect is enabled once the adapters granted before are found (the USB module loaded).
        self.wait_for(lambda: self.el('bOpen').is_enabled(), 'Connect enabled')

    def fresh_page(self, url=None):
        self.driver.execute_script("localStorage.clear(); indexedDB.deleteDatabase('qtrv');")
        self.open_page(url)

    def choose(self, chip):
        self.driver.execute_script('window.fakeUsbChip = arguments[0]', chip)

    def control(self):
        return [(c['requestType'], c['recipient'], c['request'], c['value'], c['index'], c['data'])
                for c in self.driver.execute_script('return window.fakeUsbControl')
                if c['direction'] == 'out']

    def fetched_drivers(self):
        return sorted({url.rsplit('/', 1)[1] for url in self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
            if '/js/usb/' in url})

    def errors(self):
        return self.driver.execute_script('return window.fakeUsbErrors')

    # --- the cases --------------------------------------------------------------------------

    def test_each_chip_connects_saves_and_sets_57600_8n1(self):
        for chip, adapter, family, expected in CHIPS:
            with self.subTest(chip):
                self.fresh_page()
                # The port's module is ready at start (the only way to an adapter here); no
                # chip's driver is.
                self.assertEqual(self.fetched_drivers(), ['usb_serial_port.js'])
                self.choose(chip)
                # The report in pieces: the FTDI chips' status bytes come between them.
                sim = self.connect('--fault', 'slow', '--piece-delay', '20',
                                   settings='120,95,130,100,10,50,0,0,0')
                self.wait_status(REPORT)
                self.assertIn('green', self.el('Shape1').get_attribute('class'))
                self.assertEqual([self.box(b) for b in ('tAccel', 'tDecel', 'tTurn', 'tMax',
                                                        'tMin', 'tLFB')],
                                 ['120', '095', '130', '100', '010', '050'])
                self.assertEqual(self.el('adapter').text, adapter)
                self.type_into('tAccel', '150')
                self.el('bSave').click()
                self.wait_status('Save was successful!')
                self.assertEqual(len(COMMAND), 57)
                self.wait_for(lambda: sim.received().endswith(COMMAND), 'the save at the simulator')
                self.assertEqual(sim.received(), b'R\r' + COMMAND)
                sent = self.control()
                for transfer in expected:
                    self.assertIn(transfer, sent)
                # Only this family's driver was loaded.
                self.assertEqual(self.fetched_drivers(), sorted(['usb_serial_port.js',
                                                                 f'{family}.js']))
                self.el('bOpen').click()
                self.wait_status('Disconnected.')
                self.assertEqual(self.errors(), [])

    def test_pulled_out_mid_report_gives_the_lost_link_and_connects_again(self):
        self.choose('ch34x')
        sim = self.connect('--fault', 'slow', '--piece-delay', '60')
        self.wait_for(lambda: sim.received() == b'R\r', 'the request at the simulator')
        self.driver.execute_script("window.fakeUsbUnplug('ch34x')")
        self.wait_status(LOST)
        self.assertIn('red', self.el('Shape1').get_attribute('class'))
        self.assertEqual(self.el('bOpen').text, 'Connect')
        self.driver.execute_script("window.fakeUsbReplug('ch34x')")
        self.choose(None)  # the adapter is still the chosen one: no chooser
        self.simulator()
        self.el('bOpen').click()
        self.wait_status(REPORT)
        self.assertEqual(self.errors(), [])

    def test_a_chip_the_system_holds_gets_one_line(self):
        self.simulator()
        self.driver.execute_script('window.fakeUsbHeld = true')
        self.choose('ch34x')
        self.el('bOpen').click()
        self.wait_status(f'Cannot open port USB serial: WCH CH340 (USB 1a86:7523): {HELD}.')
        self.assertIn('red', self.el('Shape1').get_attribute('class'))
        self.assertEqual(self.el('bOpen').text, 'Connect')
        self.assertEqual(self.errors(), [])

    def test_an_adapter_granted_before_is_offered_and_not_connected(self):
        self.choose('pl2303')
        self.connect()
        self.wait_status(REPORT)
        self.el('bOpen').click()
        self.wait_status('Disconnected.')
        self.open_page()
        self.assertEqual(self.el('pCPort').text, 'PL2303')
        self.assertEqual(self.status(), '')
        self.assertIn('red', self.el('Shape1').get_attribute('class'))
        self.choose(None)
        self.el('bOpen').click()
        self.wait_status(REPORT)

    def test_the_one_file_drives_a_usb_adapter(self):
        self.fresh_page((WEB / 'qtrv.html').as_uri())
        self.choose('cp210x')
        self.connect()
        self.wait_status(REPORT)
        self.assertEqual(self.box('tTurn'), '100')

    def test_with_web_serial_on_a_computer_nothing_of_usb_loads(self):
        self.with_web_serial()
        self.fresh_page()
        self.connect()
        self.wait_status(REPORT)
        self.assertEqual(self.el('adapter').text, 'USB serial: FTDI FT232R (USB 0403:6001)')
        self.assertEqual(self.fetched_drivers(), [])
        self.assertEqual(self.driver.execute_script('return window.fakeUsbControl'), [])

    def test_on_android_the_port_asks_which_way(self):
        self.with_web_serial()
        agent = ('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like '
                 'Gecko) Chrome/120.0.0.0 Mobile Safari/537.36')
        self.driver.execute_cdp_cmd('Emulation.setUserAgentOverride', {'userAgent': agent})
        self.fresh_page()
        self.choose('cdc_acm')
        self.simulator()
        self.el('bOpen').click()
        ways = self.el('portWays')
        self.wait_for(lambda: ways.get_attribute('open') is not None, 'the question of the way')
        self.assertEqual([b.text for b in ways.find_elements(By.TAG_NAME, 'button')],
                         ['Serial port (Web Serial)', 'USB adapter (direct)', 'Cancel'])
        ways.find_element(By.CSS_SELECTOR, 'button[value=usb]').click()
        self.wait_status(REPORT)
        self.assertEqual(self.el('adapter').text,
                         'USB serial: Raspberry Pi CDC-ACM (USB 2e8a:000a)')


if __name__ == '__main__':
    unittest.main(verbosity=2)
