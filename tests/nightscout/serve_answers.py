#!/usr/bin/env python3
"""A stand-in Nightscout site for the tests, on 127.0.0.1 only: serves the recorded answers
beside this file, refuses a wrong access token with 401, and stops by itself.

usage: serve_answers.py PORT_FILE TOKEN LOG_FILE
Paths: /site/api/v1/{entries,treatments}.json the recorded answers; /html/... a web page;
/badjson/... JSON cut short; a POST of JSON to /echo is answered with its body. Each request's
path and query go to LOG_FILE, one a line."""
import http.server
import os
import sys
import threading
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
LIFETIME_SECONDS = 60


class Answers(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, content_type, body):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        with open(self.server.log, "a") as log:
            log.write(url.path + "?" + url.query + "\n")
        if query.get("token") != [self.server.token]:
            return self.answer(401, "application/json", b'{"status":401,"message":"Unauthorized"}')
        mode, _, rest = url.path.strip("/").partition("/")
        name = rest.rpartition("/")[2]
        if mode == "html":
            return self.answer(200, "text/html", b"<html><body>a blog</body></html>")
        if mode == "badjson":
            return self.answer(200, "application/json", b'[{"type":"sgv",')
        if mode != "site" or name not in ("entries.json", "treatments.json") or "count" not in query:
            return self.answer(404, "text/plain", b"not found")
        with open(os.path.join(HERE, name), "rb") as recorded:
            return self.answer(200, "application/json", recorded.read())


    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        with open(self.server.log, "a") as log:
            log.write("POST " + url.path + "?" + url.query + "\n")
        if urllib.parse.parse_qs(url.query).get("token") != [self.server.token]:
            return self.answer(401, "application/json", b'{"status":401}')
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if url.path != "/echo" or self.headers.get("Content-Type") != "application/json":
            return self.answer(400, "text/plain", b"not JSON")
        return self.answer(200, "application/json", body)


def main():
    port_file, token, log = sys.argv[1:4]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answers)
    server.token, server.log = token, log
    timer = threading.Timer(LIFETIME_SECONDS, server.shutdown)
    timer.daemon = True
    timer.start()
    with open(port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
