#!/usr/bin/python3
"""A local SMTP server on loopback that prints every mail it receives.

Stands in for the mail server of the SMS gateway in the demo. Usage:
  smtp-sink.py [--port N]
Prints "listening on 127.0.0.1:N" once ready, then each mail with its
envelope, headers and body.
"""
import argparse
import email
import email.policy
import sys
import time

from aiosmtpd.controller import Controller


class PrintingHandler:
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
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=2525)
    args = parser.parse_args()
    controller = Controller(PrintingHandler(), hostname="127.0.0.1", port=args.port)
    controller.start()
    print(f"listening on 127.0.0.1:{args.port}", flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        pass
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
