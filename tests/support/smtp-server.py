#!/usr/bin/python3
"""Test SMTP server (Debian python3-aiosmtpd): stores each message in a Maildir exactly as it
arrived (line ends and all, after the server undid the dot doubling), preceded by its
envelope as "X-MailFrom:" and "X-RcptTo:" lines. Optional AUTH PLAIN/LOGIN without TLS.
Usage: /usr/bin/python3 smtp-server.py PORT MAILDIR [USER PASSWORD]"""
import sys, time, mailbox
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

port, maildir = int(sys.argv[1]), sys.argv[2]
creds = (sys.argv[3].encode(), sys.argv[4].encode()) if len(sys.argv) > 4 else None


class RawMaildir:
    def __init__(self, path):
        self.box = mailbox.Maildir(path)

    async def handle_DATA(self, server, session, envelope):
        head = ("X-MailFrom: %s\r\nX-RcptTo: %s\r\n" % (envelope.mail_from, ", ".join(envelope.rcpt_tos))).encode()
        self.box.add(head + envelope.content)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = creds is not None and (auth_data.login, auth_data.password) == creds
    return AuthResult(success=ok, handled=False)  # handled=False: server sends 535 itself

ctl = Controller(RawMaildir(maildir), hostname="127.0.0.1", port=port,
                 authenticator=authenticator if creds else None,
                 auth_required=bool(creds), auth_require_tls=False)
ctl.start()
print(f"SMTP LISTENING {port} maildir={maildir} auth={'on' if creds else 'off'}", flush=True)
try:
    while True:
        time.sleep(3600)
except KeyboardInterrupt:
    pass
finally:
    ctl.stop()
