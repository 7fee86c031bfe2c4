"""A web server for the end-to-end tests that stands for every search site.

Logs each GET request it receives as one JSON line {"host": ..., "path": ...}
(the Host header and the request target exactly as sent; a proxy request's
address split into the two) to LOG_FILE, answers
with a small page, and writes the port it listens on to PORT_FILE once it
listens. Other traffic (a browser's own encrypted or POST requests that the
host mapping sends here too) is answered with an error and not logged.

Usage: requestLogger.py PORT_FILE LOG_FILE
"""

import http.server
import json
import os
import sys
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
        host, path = self.headers.get("Host", ""), self.path
        # A browser that has this server for its proxy (Firefox, which has no
        # host mapping of its own) sends the whole address.
        if path.startswith("http://"):
            host, _, rest = path[len("http://"):].partition("/")
            path = "/" + rest
        entry = json.dumps({"host": host, "path": path})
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


def main():
    port_file, log_file = sys.argv[1], sys.argv[2]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.log_file = log_file
    temporary = port_file + ".part"
    with open(temporary, "w", encoding="ascii") as f:
        f.write("%d\n" % server.server_address[1])
    os.replace(temporary, port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
