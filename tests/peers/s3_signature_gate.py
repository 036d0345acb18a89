#!/usr/bin/python3
"""A signature gate in front of a local object store, which itself checks only the access key: every request's
AWS signature version 4 is recomputed with botocore's signer from the store's test keys, and only a match (with a
body whose SHA-256 is the one signed) is forwarded; anything else gets 403.

    s3_signature_gate.py UPSTREAM CAFILE ACCESS_KEY SECRET_KEY

Listens on a free 127.0.0.1 port and tells it on its first line: "gate listening on 127.0.0.1:PORT".
"""
import hashlib
import http.client
import http.server
import re
import ssl
import sys
import urllib.parse

from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

UPSTREAM, CAFILE, ACCESS_KEY, SECRET_KEY = sys.argv[1:5]
AUTHORIZATION = re.compile(
    r"AWS4-HMAC-SHA256 Credential=([^/]+)/(\d{8})/([^/]+)/s3/aws4_request, *SignedHeaders=([^,]+), *Signature=([0-9a-f]+)$")
REFUSAL = (b'<?xml version="1.0" encoding="UTF-8"?><Error><Code>SignatureDoesNotMatch</Code><Message>The request '
           b'signature we calculated does not match the signature you provided.</Message></Error>')


def signature_holds(method, path, headers, body):
    match = AUTHORIZATION.match(headers.get("Authorization", ""))
    if not match or match.group(1) != ACCESS_KEY:
        return False
    _, date, region, signed, signature = match.groups()
    timestamp = headers.get("x-amz-date", "")
    if not timestamp.startswith(date) or headers.get("x-amz-content-sha256") != hashlib.sha256(body).hexdigest():
        return False
    names = signed.split(";")
    if "host" not in names or "x-amz-content-sha256" not in names:
        return False
    request = AWSRequest(method=method, url="http://" + headers["Host"] + path, data=body,
                         headers={name: headers.get(name, "") for name in names})
    request.context["timestamp"] = timestamp
    signer = S3SigV4Auth(Credentials(ACCESS_KEY, SECRET_KEY), "s3", region)
    expected = signer.signature(signer.string_to_sign(request, signer.canonical_request(request)), request)
    return expected == signature


class Gate(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def relay(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0) or 0))
        if not signature_holds(self.command, self.path, self.headers, body):
            self.answer(403, [("Content-Type", "application/xml")], REFUSAL)
            return
        upstream = urllib.parse.urlsplit(UPSTREAM)
        connection = http.client.HTTPSConnection(upstream.hostname, upstream.port,
                                                 context=ssl.create_default_context(cafile=CAFILE))
        forwarded = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "expect", "connection")}
        connection.request(self.command, self.path, body=body, headers=forwarded)
        reply = connection.getresponse()
        content = reply.read()
        headers = [(k, v) for k, v in reply.getheaders()
                   if k.lower() not in ("content-length", "transfer-encoding", "connection")]
        self.answer(reply.status, headers, content)
        connection.close()

    def answer(self, status, headers, content):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(content)

    do_GET = do_PUT = do_DELETE = do_HEAD = do_POST = relay


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Gate)
print(f"gate listening on 127.0.0.1:{server.server_address[1]}", flush=True)
server.serve_forever()
