"""A stand-in's other half for the page's browser tests: serves the built page on 127.0.0.1 and
relays the bytes of the page's serial port (the stand-in for navigator.serial, fake_serial.js)
to a pseudo-terminal, such as the one qtrv-sim publishes. Only the browser's serial device is
replaced; the page above it is the real one.

  POST /serial/open    opens the device the test named (raw, 57600 8N1); answers the opening's
                       number, which the others name (?line=N)
  POST /serial/write   the body's bytes to the line
  GET  /serial/read    what the line has (waits up to 0.3 s); 410 once the far end has gone
  POST /serial/close
  POST /serial/device  the body names the device the next open takes (only where serve() was
                       asked for it: a test in another language, which cannot set it in here)

A request that names an earlier opening gets 410 and touches nothing: a page reloaded while its
read was waiting must not take the bytes meant for the page that opened the line after it.
"""
import os
import select
import termios
import threading
import tty
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


class Line:
    def __init__(self):
        self.device = None  # the path the next open takes
        self.fd = None
        self.gone = False
        self.opening = 0  # the number of the latest opening
        self.lock = threading.Lock()

    def open(self):
        with self.lock:
            self.close_locked()
            fd = os.open(self.device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
            tty.setraw(fd)
            attrs = termios.tcgetattr(fd)
            attrs[4] = attrs[5] = termios.B57600
            termios.tcsetattr(fd, termios.TCSANOW, attrs)
            self.fd, self.gone = fd, False
            self.opening += 1
            return self.opening

    def current(self, opening):
        return opening == self.opening and self.fd is not None and not self.gone

    def close_locked(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    def close(self):
        with self.lock:
            self.close_locked()

    def write(self, opening, data):
        view = memoryview(data)
        while view:
            with self.lock:
                if not self.current(opening):
                    return False
                try:
                    n = os.write(self.fd, view)
                except BlockingIOError:
                    n = 0
                except OSError:
                    self.gone = True
                    return False
            view = view[n:]
            if view:
                select.select([], [self.fd], [], 0.05)
        return True

    def read(self, opening):
        """Bytes, or None once the far end has gone or the line was opened again."""
        fd = self.fd
        if not self.current(opening):
            return None
        try:
            ready, _, _ = select.select([fd], [], [], 0.3)
        except (OSError, ValueError):  # closed meanwhile
            ready = True
        with self.lock:
            if not self.current(opening):
                return None
            if not ready:
                return b''
            try:
                data = os.read(self.fd, 4096)
            except BlockingIOError:
                return b''
            except OSError:  # EIO: the pseudo-terminal's other end is closed
                self.gone = True
                return None
            if not data:  # readable, yet nothing: the line hung up
                self.gone = True
                return None
            return data


class Handler(SimpleHTTPRequestHandler):
    line = None
    device_named = False  # POST /serial/device is answered
    # As a web server sends them: WebAssembly compiles while it streams in.
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.mjs': 'text/javascript', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json'}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header('Access-Control-Allow-Origin', '*')
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def reply(self, status, body=b'', kind='application/octet-stream'):
        self.send_response(status)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_OPTIONS(self):
        self.send_response(204)
        self.send_header('Access-Control-Allow-Methods', 'GET, POST')
        self.send_header('Access-Control-Allow-Headers', 'Content-Type')
        self.end_headers()

    def opening(self):
        """The opening a request names (?line=N), or None."""
        named = parse_qs(urlsplit(self.path).query).get('line', [''])[0]
        return int(named) if named.isdigit() else None

    def do_GET(self):
        if urlsplit(self.path).path == '/serial/read':
            data = self.line.read(self.opening())
            self.reply(410 if data is None else 200, data or b'')
        else:
            super().do_GET()

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get('Content-Length') or 0))
        path = urlsplit(self.path).path
        if path == '/serial/open':
            try:
                self.reply(200, str(self.line.open()).encode(), 'text/plain')
            except OSError as error:
                self.reply(409, str(error).encode(), 'text/plain')
        elif path == '/serial/write':
            self.reply(200 if self.line.write(self.opening(), body) else 410)
        elif path == '/serial/device' and self.device_named:
            self.line.device = body.decode()
            self.reply(200)
        elif path == '/serial/close':
            with self.line.lock:
                if self.opening() == self.line.opening:
                    self.line.close_locked()
            self.reply(200)
        else:
            self.reply(404)


class QuietServer(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a page that went away in the middle of a request


def serve(folder, device_named=False):
    """Starts the bridge on a free port of 127.0.0.1; returns (server, line). `device_named`:
    the device is named over HTTP (POST /serial/device) as well as by setting line.device."""
    line = Line()
    bound = type('BoundHandler', (Handler,), {'line': line, 'device_named': device_named})
    handler = partial(bound, directory=str(folder))
    server = QuietServer(('127.0.0.1', 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, line
