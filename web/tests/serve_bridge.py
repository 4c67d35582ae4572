#!/usr/bin/python3
"""The bridge (bridge.py) on its own, for the page's tests that are not written in Python (the
Firefox runner, firefox/test_*_firefox.mjs): serves FOLDER (the built page) on a free port of
127.0.0.1, prints "port N" once it listens, names the serial device over POST /serial/device,
and stops when its standard input closes or it is terminated.

Usage: serve_bridge.py FOLDER
"""
import signal
import sys

import bridge


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    server, line = bridge.serve(sys.argv[1], device_named=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f'port {server.server_address[1]}', flush=True)
    try:
        sys.stdin.read()  # until the test that started it closes the pipe
    finally:
        server.shutdown()
        line.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
