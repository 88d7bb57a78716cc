#!/usr/bin/python3
"""A local SMTP server on loopback that prints every mail it receives.

Stands in for the mail server of the SMS gateway in the demo. Usage:
  smtp-sink.py [--port N] [--any-port-if-taken] [--port-file FILE] [--log FILE]
Prints "listening on 127.0.0.1:N" once ready (and writes N to the port file),
then each mail with its envelope, headers and body; the log file gets one
line per mail (recipients and subject). When the port is taken it stops with
a message, or with --any-port-if-taken listens on a free port instead.
"""
import argparse
import email
import email.policy
import errno
import socket
import sys
import time

from aiosmtpd.controller import Controller


def port_is_free(port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError as error:
            if error.errno == errno.EADDRINUSE:
                return False
            raise
    return True


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class PrintingHandler:
    def __init__(self, log):
        self.log = log

    async def handle_DATA(self, server, session, envelope):
        print("=" * 72)
        print(f"MAIL FROM: {envelope.mail_from}")
        for rcpt in envelope.rcpt_tos:
            print(f"RCPT TO:   {rcpt}")
        print("-" * 72)
        raw = envelope.original_content or envelope.content
        if isinstance(raw, str):
            raw = raw.encode("utf-8")
        head, _, body = raw.partition(b"\r\n\r\n")
        print(head.decode("utf-8", errors="replace").replace("\r\n", "\n"))
        message = email.message_from_bytes(raw, policy=email.policy.default)
        print(f"Subject (decoded): {message['Subject']}")
        print("-" * 72)
        try:
            text = message.get_content()
        except (KeyError, LookupError, AttributeError):
            text = body.decode("utf-8", errors="replace")
        print(text.replace("\r\n", "\n").rstrip("\n"))
        print("=" * 72, flush=True)
        if self.log:
            with open(self.log, "a", encoding="utf-8") as log:
                log.write(f"to {', '.join(envelope.rcpt_tos)}: {message['Subject']}\n")
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=2525)
    parser.add_argument("--any-port-if-taken", action="store_true")
    parser.add_argument("--port-file")
    parser.add_argument("--log")
    args = parser.parse_args()
    port = args.port
    if not port_is_free(port):
        if not args.any_port_if_taken:
            print(f"smtp-sink: port {port} on 127.0.0.1 is taken by another program; "
                  "choose another with PAGORA_DEMO_SMTP_PORT.", file=sys.stderr, flush=True)
            return 1
        taken, port = port, free_port()
        print(f"smtp-sink: port {taken} is taken; using port {port} instead.", flush=True)
    controller = Controller(PrintingHandler(args.log), hostname="127.0.0.1", port=port)
    controller.start()
    if args.port_file:
        with open(args.port_file, "w", encoding="utf-8") as port_file:
            port_file.write(f"{port}\n")
    print(f"listening on 127.0.0.1:{port}", flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        pass
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
