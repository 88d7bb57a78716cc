#!/usr/bin/python3
"""A real SMTP server (aiosmtpd) on loopback for the tests.

Binds a free port, prints "READY <port>" on stdout once it accepts
connections, and writes every event as one JSON line to --record:

  {"s": 1, "ev": "connect"}
  {"s": 1, "ev": "in", "line": "EHLO host\\r\\n"}        every line the client sent
  {"s": 1, "ev": "auth", "mech": "PLAIN", "ok": true}
  {"s": 1, "ev": "mail", "from": "...", "rcpt": [...], "options": [...],
          "content": "..."}                             after dot-unstuffing
  {"s": 1, "ev": "close"}

Byte strings are written as Latin-1 text so that every byte survives JSON.

Modes:
  --auth PLAIN,LOGIN,CRAM-MD5,XOAUTH2   mechanisms offered ("" = no AUTH line)
  --user U --password P                 the only credentials accepted
  --token T                             the bearer token XOAUTH2 accepts
  --refuse MECH,...                     mechanisms that refuse whatever is sent
  --starttls                            offer STARTTLS (needs --cert/--key)
  --tls                                 implicit TLS (needs --cert/--key)
  --no-ehlo                             refuse EHLO (the client must use HELO)
  --drop-during-data                    answer DATA with 354, then hang up
  --after-data MODE                     instead of taking a mail, answer its final
                                        dot with "452" (452 4.3.1 Insufficient
                                        system storage), "garbage" (a line that is
                                        no SMTP reply, then hang up), "close" (hang
                                        up) or "silent" (never answer again)
  --refuse-starttls                     offer STARTTLS, then answer it with 454
  --silent                              accept connections but never greet
Recipients whose local part starts with "refuse" are refused with 550.
"""
import argparse
import asyncio
import base64
import hashlib
import hmac
import json
import signal
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

ALL_MECHANISMS = ("PLAIN", "LOGIN", "CRAM-MD5", "XOAUTH2")
# What --after-data garbage answers the final dot with: control characters
# and far more than a message box holds.
GARBAGE = b"\x1b[31mno reply\x07 " + b"x" * 400 + b"\r\n"


def latin1(data):
    if isinstance(data, str):
        return data
    return bytes(data).decode("latin-1")


class Recorder:
    def __init__(self, path):
        self._file = open(path, "a", encoding="utf-8") if path else None

    def write(self, **event):
        if self._file:
            self._file.write(json.dumps(event) + "\n")
            self._file.flush()


class Handler:
    def __init__(self, opts, recorder):
        self.opts = opts
        self.recorder = recorder

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if not self.opts.auth:
            responses = [r for r in responses if not r.startswith("250-AUTH")]
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("refuse"):
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mode = self.opts.after_data
        if mode == "452":
            return "452 4.3.1 Insufficient system storage"
        # Whatever is returned after a hang-up is never written.
        if mode == "garbage":
            server.transport.write(GARBAGE)
            server.transport.close()
            return "250 not sent"
        if mode == "close":
            server.transport.close()
            return "250 not sent"
        if mode == "silent":
            await asyncio.sleep(3600)
            return "250 not sent"
        self.recorder.write(s=server.number, ev="mail", **{
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "options": envelope.mail_options,
            "content": latin1(envelope.original_content),
        })
        return "250 2.0.0 Message accepted"


class TestSMTP(SMTP):
    count = 0

    def __init__(self, handler, opts, recorder, **kwargs):
        super().__init__(handler, **kwargs)
        self.opts = opts
        self.recorder = recorder
        TestSMTP.count += 1
        self.number = TestSMTP.count
        self.mails_taken = 0

    def connection_made(self, transport):
        first = self.transport is None
        super().connection_made(transport)
        if first:
            self.recorder.write(s=self.number, ev="connect")

    def connection_lost(self, error):
        self.recorder.write(s=self.number, ev="close")
        super().connection_lost(error)

    def _client_connected_cb(self, reader, writer):
        # Record every line exactly as it came, before any parsing.
        # (readline reads through readuntil.)
        original = reader.readuntil

        async def recording(*args, **kwargs):
            line = await original(*args, **kwargs)
            self.recorder.write(s=self.number, ev="in", line=latin1(line))
            return line

        reader.readuntil = recording
        super()._client_connected_cb(reader, writer)

    async def _handle_client(self):
        if self.opts.silent:
            await asyncio.sleep(3600)
            return
        await super()._handle_client()

    async def smtp_EHLO(self, hostname):
        if self.opts.no_ehlo:
            await self.push("502 5.5.1 EHLO not supported")
            return
        await super().smtp_EHLO(hostname)

    async def smtp_STARTTLS(self, arg):
        if self.opts.refuse_starttls:
            await self.push("454 4.7.0 TLS not available due to temporary reason")
            return
        await super().smtp_STARTTLS(arg)

    async def smtp_DATA(self, arg):
        if self.opts.drop_during_data and self.envelope.rcpt_tos:
            await self.push("354 End data with <CR><LF>.<CR><LF>")
            self.transport.close()
            return
        await super().smtp_DATA(arg)
        self.mails_taken += 1
        if self.opts.after_mail == "close" and self.transport is not None:
            self.transport.close()

    async def smtp_MAIL(self, arg):
        # A connection that sat idle after a mail: the server has given up
        # on it just as the next mail begins.
        if self.mails_taken and self.opts.after_mail in ("hang-up", "421"):
            if self.opts.after_mail == "421":
                await self.push("421 4.4.2 smtp.test closing idle connection")
            self.transport.close()
            return
        await super().smtp_MAIL(arg)

    def _refused(self, mechanism):
        return mechanism in self.opts.refuse

    def _note(self, mechanism, ok):
        self.recorder.write(s=self.number, ev="auth", mech=mechanism, ok=bool(ok))

    async def _initial_or_challenge(self, args, challenge=b""):
        if len(args) > 1:
            try:
                return base64.b64decode(args[1].encode(), validate=True)
            except Exception:
                return None
        blob = await self.challenge_auth(challenge)
        return None if blob is None or not isinstance(blob, bytes) else blob

    async def auth_CRAM__MD5(self, _server, args):
        challenge = f"<{self.number}.4711@smtp.test>".encode()
        blob = await self.challenge_auth(challenge)
        ok = False
        if isinstance(blob, bytes) and b" " in blob:
            user, digest = blob.rsplit(b" ", 1)
            expected = hmac.new(self.opts.password.encode(), challenge,
                                hashlib.md5).hexdigest().encode()
            ok = (user == self.opts.user.encode()
                  and hmac.compare_digest(digest, expected)
                  and not self._refused("CRAM-MD5"))
        self._note("CRAM-MD5", ok)
        return AuthResult(success=ok, handled=False,
                          auth_data=LoginPassword(self.opts.user.encode(), b""))

    async def auth_XOAUTH2(self, _server, args):
        blob = await self._initial_or_challenge(args)
        expected = (b"user=" + self.opts.user.encode() + b"\x01auth=Bearer "
                    + self.opts.token.encode() + b"\x01\x01")
        ok = (blob == expected and bool(self.opts.token)
              and not self._refused("XOAUTH2"))
        self._note("XOAUTH2", ok)
        return AuthResult(success=ok, handled=False)


def make_authenticator(opts):
    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == opts.user.encode()
              and auth_data.password == opts.password.encode()
              and mechanism not in opts.refuse)
        server._note(mechanism, ok)
        return AuthResult(success=ok, handled=False, auth_data=auth_data)
    return authenticator


def tls_context(opts):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(opts.cert, opts.key)
    return context


async def serve(opts):
    recorder = Recorder(opts.record)
    handler = Handler(opts, recorder)
    offered = [m for m in opts.auth if m in ALL_MECHANISMS]
    exclude = [m for m in ALL_MECHANISMS if m not in offered]
    loop = asyncio.get_running_loop()

    def factory():
        return TestSMTP(
            handler, opts, recorder,
            hostname="smtp.test",
            tls_context=tls_context(opts) if opts.starttls or opts.refuse_starttls else None,
            auth_require_tls=False,
            auth_exclude_mechanism=exclude,
            authenticator=make_authenticator(opts),
            loop=loop)

    server = await loop.create_server(
        factory, host=opts.host, port=0,
        ssl=tls_context(opts) if opts.tls else None)
    port = server.sockets[0].getsockname()[1]
    print(f"READY {port}", flush=True)

    stop = loop.create_future()
    for sig in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(sig, lambda: stop.done() or stop.set_result(None))
    await stop
    server.close()


def main():
    # aiosmtpd warns once per session about its own deprecations.
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--record", default="")
    parser.add_argument("--auth", default="PLAIN,LOGIN")
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--token", default="")
    parser.add_argument("--refuse", default="")
    parser.add_argument("--starttls", action="store_true")
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--cert", default="")
    parser.add_argument("--key", default="")
    parser.add_argument("--no-ehlo", action="store_true")
    parser.add_argument("--drop-during-data", action="store_true")
    parser.add_argument("--after-mail", default="", choices=["", "close", "hang-up", "421"])
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--after-data", default="", choices=["", "452", "garbage", "close", "silent"])
    parser.add_argument("--refuse-starttls", action="store_true")
    opts = parser.parse_args()
    opts.auth = [m.strip().upper() for m in opts.auth.split(",") if m.strip()]
    opts.refuse = [m.strip().upper() for m in opts.refuse.split(",") if m.strip()]
    asyncio.run(serve(opts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
