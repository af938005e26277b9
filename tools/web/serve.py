#!/usr/bin/env python3
"""Serves the web edition's folder on this machine only, with the types browsers need.

    tools/web/serve.py [--port N] [--isolated] [FOLDER]

FOLDER defaults to build/web. --isolated adds the cross-origin isolation headers a build with
threads needs. Compressible files are sent gzipped to a browser that accepts it, and a file
unchanged since the browser's copy is answered with 304, as a static host would, so that what
a first visit transfers can be measured. Prints the address.
"""
import argparse
import email.utils
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".txt"}


def handler_for(folder, isolated):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = TYPES

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def end_headers(self):
            self.send_header("Cache-Control", "no-cache")
            if isolated:
                self.send_header("Cross-Origin-Opener-Policy", "same-origin")
                self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            super().end_headers()

        def send_head(self):
            path = self.translate_path(self.path)
            extension = os.path.splitext(path)[1]
            wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
            if not (wants_gzip and extension in COMPRESSIBLE and os.path.isfile(path)):
                return super().send_head()
            # Unchanged since the browser's copy: no body, as any static host answers.
            modified = int(os.path.getmtime(path))
            since = self.headers.get("If-Modified-Since")
            if since:
                try:
                    if email.utils.parsedate_to_datetime(since).timestamp() >= modified:
                        self.send_response(304)
                        self.end_headers()
                        return None
                except (TypeError, ValueError):
                    pass
            with open(path, "rb") as source:
                body = gzip.compress(source.read(), compresslevel=6)
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Last-Modified", self.date_time_string(modified))
            self.end_headers()
            return _Body(body)

        def log_message(self, format, *args):  # quiet unless something fails
            if args and str(args[1]).startswith(("4", "5")):
                super().log_message(format, *args)

    return Handler


class QuietServer(http.server.ThreadingHTTPServer):
    # A browser that leaves a page mid-download closes its connection: nothing to report.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="build/web")
    parser.add_argument("--port", type=int, default=8642)
    parser.add_argument("--isolated", action="store_true")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        sys.exit(f"serve: no web edition in {options.folder} (build it with ./play --web)")
    server = QuietServer(
        ("127.0.0.1", options.port), handler_for(os.path.abspath(options.folder), options.isolated))
    print(f"VavIraZav's web edition: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
