"""A local SMTP relay for the mail tests: STARTTLS required, AUTH required (after TLS) with one login
and password, every accepted message written to the output folder.

usage: /usr/bin/python3 smtp_server.py PORT CERT KEY LOGIN_PATTERN PASSWORD OUTDIR

LOGIN_PATTERN is a regular expression the login must match in full. The server writes OUTDIR/ready
once it listens and stops on SIGTERM. Each message: OUTDIR/message-N.eml (the DATA as received) and
OUTDIR/message-N.envelope (MAIL FROM, RCPT TO and the login, one per line)."""
import os
import re
import signal
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def main():
    port, cert, key, login_pattern, password, outdir = sys.argv[1:7]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    count = [0]

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            base = os.path.join(outdir, "message-%d" % count[0])
            with open(base + ".eml", "wb") as out:
                out.write(envelope.original_content or envelope.content)
            login = session.auth_data
            login = login.decode() if isinstance(login, bytes) else str(login)
            with open(base + ".envelope", "w") as out:
                out.write("%s\n%s\n%s\n" % (envelope.mail_from, ",".join(envelope.rcpt_tos), login))
            return "250 OK"

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (re.fullmatch(login_pattern, auth_data.login.decode()) is not None
              and auth_data.password.decode() == password)
        if ok:
            return AuthResult(success=True, auth_data=auth_data.login)
        return AuthResult(success=False, handled=False)

    controller = Controller(Handler(), hostname="127.0.0.1", port=int(port), tls_context=context,
                            require_starttls=True, authenticator=authenticate, auth_require_tls=True)
    controller.start()
    with open(os.path.join(outdir, "ready"), "w") as out:
        out.write(port)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    stop.wait()
    controller.stop()


if __name__ == "__main__":
    main()
