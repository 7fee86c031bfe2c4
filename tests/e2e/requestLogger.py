# SPDX-FileCopyrightText: 2026 Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A web server for the end-to-end tests that stands for every search site.

Logs each GET request it receives as one JSON line {"host": ..., "path": ...}
(the Host header and the request target exactly as sent; a proxy request's
address split into the two) to LOG_FILE, answers
with a small page, and writes the port it listens on to PORT_FILE once it
listens. Other traffic (a browser's own POST requests that the host mapping
sends here too) is answered with an error and not logged, and a browser's
check for a captive portal gets the empty answer it hopes for, unlogged.

The same port speaks TLS, with a certificate made for the run (where openssl
is installed), to a browser told to ignore certificate errors: hosts a
browser only visits over https (HSTS preload) are logged too, with "https":
true.

Usage: requestLogger.py PORT_FILE LOG_FILE
"""

import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading

PAGE = (b"<!DOCTYPE html><html><head><title>search results</title>"
        # An icon of its own keeps the browser from asking for /favicon.ico.
        b'<link rel="icon" href="data:,"></head>'
        b"<body><p>orvanta-e2e-results</p></body></html>")

log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # A connection that never sends a whole request line does not hold others up.
    timeout = 10

    def do_GET(self):
        if self.path == "/generate_204":
            self.send_response(204)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        host, path = self.headers.get("Host", ""), self.path
        # A browser that has this server for its proxy (Firefox, which has no
        # host mapping of its own) sends the whole address.
        if path.startswith("http://"):
            host, _, rest = path[len("http://"):].partition("/")
            path = "/" + rest
        entry = {"host": host, "path": path}
        if isinstance(self.connection, ssl.SSLSocket):
            entry["https"] = True
        entry = json.dumps(entry)
        with log_lock, open(self.server.log_file, "a", encoding="utf-8") as log:
            log.write(entry + "\n")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(PAGE)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args)[:200])


class Server(http.server.ThreadingHTTPServer):
    tls = None

    def finish_request(self, request, client_address):
        # A TLS connection begins with a handshake record (0x16).
        if self.tls:
            request.settimeout(10)
            try:
                first = request.recv(1, socket.MSG_PEEK)
                if first == b"\x16":
                    request = self.tls.wrap_socket(request, server_side=True)
            except (OSError, ssl.SSLError):
                return
        super().finish_request(request, client_address)


def tls_context():
    folder = tempfile.mkdtemp()
    key, cert = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    try:
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                        "-subj", "/CN=orvanta-e2e", "-days", "1", "-keyout", key, "-out", cert],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError):
        return None
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def main():
    port_file, log_file = sys.argv[1], sys.argv[2]
    server = Server(("127.0.0.1", 0), Handler)
    server.tls = tls_context()
    server.daemon_threads = True
    server.log_file = log_file
    temporary = port_file + ".part"
    with open(temporary, "w", encoding="ascii") as f:
        f.write("%d\n" % server.server_address[1])
    os.replace(temporary, port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
