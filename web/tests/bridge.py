"""A stand-in's other half for the page's browser tests: serves the built page on 127.0.0.1 and
relays the bytes of the page's serial port (the stand-in for navigator.serial, fake_serial.js)
to a pseudo-terminal, such as the one qtrv-sim publishes. Only the browser's serial device is
replaced; the page above it is the real one.

  POST /serial/open    opens the device the test named (raw, 57600 8N1)
  POST /serial/write   the body's bytes to the line
  GET  /serial/read    what the line has (waits up to 0.3 s); 410 once the far end has gone
  POST /serial/close
"""
import os
import select
import termios
import threading
import tty
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Line:
    def __init__(self):
        self.device = None  # the path the next open takes
        self.fd = None
        self.gone = False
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

    def close_locked(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    def close(self):
        with self.lock:
            self.close_locked()

    def write(self, data):
        fd = self.fd
        if fd is None or self.gone:
            return False
        view = memoryview(data)
        while view:
            select.select([], [fd], [], 1)
            try:
                n = os.write(fd, view)
            except BlockingIOError:
                continue
            except OSError:
                self.gone = True
                return False
            view = view[n:]
        return True

    def read(self):
        """Bytes, or None once the far end has gone."""
        fd = self.fd
        if fd is None or self.gone:
            return None
        ready, _, _ = select.select([fd], [], [], 0.3)
        if not ready:
            return b''
        try:
            data = os.read(fd, 4096)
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

    def do_GET(self):
        if self.path.startswith('/serial/read'):
            data = self.line.read()
            self.reply(410 if data is None else 200, data or b'')
        else:
            super().do_GET()

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get('Content-Length') or 0))
        if self.path == '/serial/open':
            try:
                self.line.open()
                self.reply(200)
            except OSError as error:
                self.reply(409, str(error).encode(), 'text/plain')
        elif self.path == '/serial/write':
            self.reply(200 if self.line.write(body) else 410)
        elif self.path == '/serial/close':
            self.line.close()
            self.reply(200)
        else:
            self.reply(404)


class QuietServer(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a page that went away in the middle of a request


def serve(folder):
    """Starts the bridge on a free port of 127.0.0.1; returns (server, line)."""
    line = Line()
    handler = partial(type('BoundHandler', (Handler,), {'line': line}), directory=str(folder))
    server = QuietServer(('127.0.0.1', 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, line
