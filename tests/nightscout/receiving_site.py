#!/usr/bin/env python3
"""A small Nightscout site for the tests, on 127.0.0.1 only: the REST API v1's POST and GET of
entries and treatments, the access token checked (the `token` query parameter), and what it
keeps written to a JSON file after every change. It keeps records as a site does: one entry per
sysTime and type, one treatment per created_at (as an instant) and eventType, a record sent
again replacing the one it has.

Usage: receiving_site.py PORT_FILE STORE_FILE TOKEN [MODE]
  writes its port to PORT_FILE once it listens; MODE "html" answers every request with a web
  page instead (a site that is no Nightscout). It stops at GET /stop, and by itself after 60
  seconds in any case."""
import datetime
import json
import os
import sys
import threading
from http.server import ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

from serve_answers import Answers  # the answers' form, shared with the site of recorded answers

PORT_FILE, STORE_FILE, TOKEN = sys.argv[1:4]
MODE = sys.argv[4] if len(sys.argv) > 4 else "nightscout"
LIFETIME_SECONDS = 60

store = {"entries": {}, "treatments": {}, "posts": 0}
lock = threading.Lock()


def instant(text):
    return datetime.datetime.fromisoformat(text).astimezone(datetime.timezone.utc).isoformat()


def key(kind, record):
    if kind == "entries":
        return f'{record.get("sysTime")}|{record.get("type")}'
    return f'{instant(record["created_at"])}|{record.get("eventType")}'


def save():
    text = json.dumps({"posts": store["posts"], "entries": list(store["entries"].values()),
                       "treatments": list(store["treatments"].values())}, indent=1)
    with open(STORE_FILE + ".tmp", "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(STORE_FILE + ".tmp", STORE_FILE)


class Site(Answers):
    def answer(self, status, body, content_type="application/json"):
        data = body.encode() if isinstance(body, str) else json.dumps(body).encode()
        super().answer(status, content_type, data)

    def route(self):
        """The kind of records the path names and whether the token is right."""
        url = urlsplit(self.path)
        token = parse_qs(url.query).get("token", [None])[0]
        kind = url.path.removeprefix("/api/v1/").removesuffix(".json")
        return url.path, kind, token == TOKEN

    def do_GET(self):
        path, kind, allowed = self.route()
        if path == "/stop":
            self.answer(200, {"stopping": True})
            threading.Thread(target=self.server.shutdown).start()
        elif MODE == "html":
            self.answer(200, "<html><body>Sign in</body></html>", "text/html")
        elif not allowed:
            self.answer(401, {"status": 401, "message": "Unauthorized"})
        elif kind in ("entries", "treatments"):
            with lock:
                self.answer(200, list(store[kind].values()))
        else:
            self.answer(404, {"status": 404})

    def do_POST(self):
        path, kind, allowed = self.route()
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if MODE == "html":
            self.answer(200, "<html><body>Sign in</body></html>", "text/html")
        elif not allowed:
            self.answer(401, {"status": 401, "message": "Unauthorized"})
        elif kind not in ("entries", "treatments"):
            self.answer(404, {"status": 404})
        else:
            records = json.loads(body)
            records = records if isinstance(records, list) else [records]
            with lock:
                store["posts"] += 1
                for record in records:
                    store[kind][key(kind, record)] = record
                save()
            self.answer(200, records)


server = ThreadingHTTPServer(("127.0.0.1", 0), Site)
threading.Timer(LIFETIME_SECONDS, server.shutdown).start()
with open(PORT_FILE + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
os.replace(PORT_FILE + ".tmp", PORT_FILE)
server.serve_forever()
server.server_close()
os._exit(0)
