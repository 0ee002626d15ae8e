"""The loopback HTTP server (httpd.py): each response leaves in one piece on a kept-alive
connection, so no response waits on Nagle's algorithm and the client's delayed ACK."""
import os
import shutil
import socket
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import httpd  # noqa: E402


class HttpdCase(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kesra-httpd-")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.server = httpd.Server(("127.0.0.1", 0), httpd.Handler)
        self.server.root = os.path.abspath(self.root)
        thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        thread.start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def connect(self):
        conn = socket.create_connection(self.server.server_address, timeout=5)
        self.addCleanup(conn.close)
        return conn

    def test_each_kept_alive_response_arrives_in_one_read(self):
        body = b"layout bytes " * 40
        with open(os.path.join(self.root, "a.xml"), "wb") as f:
            f.write(body)
        conn = self.connect()
        # The first response of a connection goes out at once in any case; the later ones
        # are those a second write would hold back.
        for turn in range(4):
            conn.sendall(b"GET /files/a.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            first = conn.recv(1 << 16)
            head, _, rest = first.partition(b"\r\n\r\n")
            lines = head.decode("latin-1").split("\r\n")
            self.assertEqual(lines[0], "HTTP/1.1 200 OK", f"turn {turn}")
            self.assertIn(f"Content-Length: {len(body)}", lines[1:], f"turn {turn}")
            self.assertEqual(rest, body, f"turn {turn}: the body did not come with the headers")

    def test_reply_headers_and_empty_bodies(self):
        conn = self.connect()
        cases = [
            (b"GET /headers HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK", ["X-Test: 1", "X-Other: two"],
             b"ok"),
            (b"GET /status/404 HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found", ["Content-Length: 0"],
             b""),
            (b"GET /redirect/x/y.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 302 Found",
             ["Location: /files/x/y.txt", "Content-Length: 0"], b""),
        ]
        for request, status, headers, body in cases:
            conn.sendall(request)
            head, _, rest = conn.recv(1 << 16).partition(b"\r\n\r\n")
            lines = head.decode("latin-1").split("\r\n")
            self.assertEqual(lines[0], status)
            for header in headers:
                self.assertIn(header, lines[1:])
            self.assertEqual(rest, body)


if __name__ == "__main__":
    unittest.main()
