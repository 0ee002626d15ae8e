#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the downloader and HTTP-client tests.

It picks a free port, prints "PORT <n>" on its first line of output and serves until killed.

  GET  /files/<path>          the file <root>/<path> (404 when missing)
  GET  /status/<code>         an empty reply with that status
  GET  /slow/<ms>/<path>      waits <ms> milliseconds, then serves /files/<path>
  GET  /redirect/<path>       302 to /files/<path>
  GET  /refuse/<n>/<path>     503 to the first <n> requests of that path, then /files/<path>
  POST /echo                  200 with the request body; request headers come back as
                              "X-Echo-<name>" headers
  GET  /headers               200, body "ok", with the headers "X-Test: 1" and "X-Other: two"
  GET  /reply/<code>/<path>   that status with the bytes of <root>/<path> as body (empty when
                              missing) and no Location header, e.g. a 302 carrying a page
  POST /reply/<code>/<path>   the same; the request body is kept in <root>/last_post
  GET  /activity/<path>?command=<c>&...
                              the file <root>/activity/<path>.<c> (404 when missing): the
                              activity service's answer to that command
  GET  /big/<n>               <n> digits "7" with their Content-Length, in 64 KiB writes; with
                              "?nolength" without it (the close ends the body). When the
                              client stops reading first, "BIG <n> stopped after <k>" is
                              appended to requests.log
Every request line is appended to <root>/requests.log, so tests can see what was asked, and
every request's head (its request line and header lines as received, in their order, each
ended by "\n", then an empty line) to <root>/heads.log, so tests can see how it was asked.
"""
import argparse
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def record(self):
        with open(os.path.join(self.server.root, "requests.log"), "a") as log:
            log.write(f"{self.command} {self.path}\n")
        head = [self.requestline] + [f"{name}: {value}" for name, value in self.headers.items()]
        with open(os.path.join(self.server.root, "heads.log"), "a") as log:
            log.write("\n".join(head) + "\n\n")

    def reply(self, code, body=b"", headers=None):
        # Status line, headers and body leave in one write. Written apart (as send_response
        # and end_headers do), each response on a kept-alive connection waited about 40 ms:
        # the body, held back by Nagle's algorithm until the headers were acknowledged, and
        # the client's delayed acknowledgement.
        lines = [f"{self.protocol_version} {code} {self.responses.get(code, ('',))[0]}",
                 f"Server: {self.version_string()}", f"Date: {self.date_time_string()}"]
        lines += [f"{name}: {value}" for name, value in (headers or {}).items()]
        lines.append(f"Content-Length: {len(body)}")
        response = ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")
        if self.command != "HEAD":
            response += body
        try:
            self.wfile.write(response)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def serve_file(self, rel):
        rel = urllib.parse.unquote(rel)
        path = os.path.normpath(os.path.join(self.server.root, rel))
        if not path.startswith(os.path.abspath(self.server.root)) or not os.path.isfile(path):
            return self.reply(404, b"not found")
        with open(path, "rb") as f:
            self.reply(200, f.read())

    def canned(self, rest):
        code, _, rel = rest.partition("/")
        path = os.path.normpath(os.path.join(self.server.root, urllib.parse.unquote(rel)))
        body = b""
        if path.startswith(os.path.abspath(self.server.root)) and os.path.isfile(path):
            with open(path, "rb") as f:
                body = f.read()
        return self.reply(int(code), body)

    def big(self, total, announce):
        self.send_response(200)
        if announce:
            self.send_header("Content-Length", str(total))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        piece, sent = b"7" * 65536, 0
        try:
            while sent < total:
                chunk = piece[:min(len(piece), total - sent)]
                self.wfile.write(chunk)
                sent += len(chunk)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True
            with open(os.path.join(self.server.root, "requests.log"), "a") as log:
                log.write(f"BIG {total} stopped after {sent}\n")

    def do_GET(self):
        self.record()
        path = self.path.split("?", 1)[0]
        parts = path.lstrip("/").split("/", 2)
        if parts[0] == "files":
            return self.serve_file(path[len("/files/"):])
        if parts[0] == "status" and len(parts) > 1:
            return self.reply(int(parts[1]))
        if parts[0] == "slow" and len(parts) > 2:
            time.sleep(int(parts[1]) / 1000.0)
            return self.serve_file(parts[2])
        if parts[0] == "refuse" and len(parts) > 2:
            with self.server.lock:
                seen = self.server.refused.get(path, 0)
                self.server.refused[path] = seen + 1
            if seen < int(parts[1]):
                return self.reply(503)
            return self.serve_file(parts[2])
        if parts[0] == "redirect" and len(parts) > 1:
            return self.reply(302, b"", {"Location": "/files/" + path[len("/redirect/"):]})
        if parts[0] == "reply" and len(parts) > 1:
            return self.canned(path[len("/reply/"):])
        if parts[0] == "big" and len(parts) > 1:
            return self.big(int(parts[1]), "nolength" not in self.path)
        if parts[0] == "activity" and len(parts) > 1:
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
            return self.serve_file(path.lstrip("/") + "." + query.get("command", [""])[0])
        if parts[0] == "headers":
            return self.reply(200, b"ok", {"X-Test": "1", "X-Other": "two"})
        return self.reply(404, b"not found")

    def do_POST(self):
        self.record()
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length else b""
        if self.path.startswith("/reply/"):
            with open(os.path.join(self.server.root, "last_post"), "wb") as kept:
                kept.write(body)
            return self.canned(self.path.split("?", 1)[0][len("/reply/"):])
        if self.path.startswith("/echo"):
            echoed = {f"X-Echo-{k}": v for k, v in self.headers.items()}
            return self.reply(200, body, echoed)
        return self.reply(404, b"not found")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.root = os.path.abspath(args.root)
    server.refused = {}  # the requests of each /refuse/ path so far
    server.lock = threading.Lock()
    print(f"PORT {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
