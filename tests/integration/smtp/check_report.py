"""Checks a loan report as the relay received it, header by header.

usage: /usr/bin/python3 check_report.py MESSAGE ENVELOPE RECIPIENT SCHEDULE TYPE
SCHEDULE is the expected schedule text (a file); TYPE is ".tsv" or ".txt"."""
import base64
import re
import sys

BODY = ("Dear Valued Customers,\r\n\r\nThis is sent on your request by iPhone/iPod Touch application Vantro "
        "Lite.\r\n\r\nThanks for using our application.\r\n\r\n\r\nMORVANE\r\n\r\n")

problems = []


def expect(condition, what):
    if not condition:
        problems.append(what)


def main():
    message_file, envelope_file, recipient, schedule_file, kind = sys.argv[1:6]
    raw = open(message_file, "rb").read().decode("utf-8")
    mail_from, rcpt, login = open(envelope_file).read().splitlines()
    schedule = open(schedule_file, "rb").read()

    head, _, body = raw.partition("\r\n\r\n")
    headers = re.findall(r"^([A-Za-z-]+): ([^\r\n]*(?:\r\n[ \t][^\r\n]*)*)", head, re.M)
    names = [name for name, _ in headers]
    values = dict(headers)
    expect(names == ["Date", "From", "To", "Subject", "Message-ID", "MIME-Version", "Content-Type"],
           "top headers %r" % names)
    expect(re.fullmatch(r"(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d \+0000",
                        values.get("Date", "")), "Date %r" % values.get("Date"))
    sender = values.get("From", "")
    expect(re.fullmatch(r"loan(0[1-9]|[1-3]\d|4[0-5])@example\.org", sender), "From %r" % sender)
    expect(values.get("To") == recipient, "To %r" % values.get("To"))
    expect(values.get("Subject", "").startswith("Loan Schedule from iPhone requested at "),
           "Subject %r" % values.get("Subject"))
    expect(re.fullmatch(r"<[0-9a-f]{32}@example\.org>", values.get("Message-ID", "")),
           "Message-ID %r" % values.get("Message-ID"))
    expect(values.get("MIME-Version") == "1.0", "MIME-Version")
    boundary = re.fullmatch(r'multipart/mixed;\r\n\tboundary="([^"]+)"', values.get("Content-Type", ""))
    expect(boundary, "Content-Type %r" % values.get("Content-Type"))
    expect(mail_from == sender and login == sender, "envelope sender %r, login %r" % (mail_from, login))
    expect(rcpt == recipient, "envelope recipient %r" % rcpt)
    if not boundary:
        return
    delimiter = "--" + boundary.group(1)
    closing = delimiter + "--\r\n"
    expect(body.endswith(closing), "closing boundary")
    parts = body[: -len(closing)].split(delimiter + "\r\n")
    expect(parts[0] == "", "text before the first part")
    parts = parts[1:]
    want = [
        "Content-Type: text/plain\r\nContent-Transfer-Encoding: 8bit",
        'Content-Type: image/jpeg;\r\n\tx-unix-mode=0644;\r\n\tname="LoanSchedule.jpg"\r\n'
        'Content-Disposition: attachment;\r\n\tfilename="LoanSchedule.jpg"\r\n'
        "Content-Transfer-Encoding: base64",
    ]
    if kind:
        want.append('Content-Type: text/plain;\r\n\tx-unix-mode=0644;\r\n\tname="LoanSchedule%s"\r\n'
                    'Content-Disposition: attachment;\r\n\tfilename="LoanSchedule%s"\r\n'
                    "Content-Transfer-Encoding: base64" % (kind, kind))
    expect(len(parts) == len(want), "%d parts" % len(parts))
    for index, (part, part_head) in enumerate(zip(parts, want)):
        got_head, _, content = part.partition("\r\n\r\n")
        expect(got_head == part_head, "part %d headers %r" % (index + 1, got_head))
        if index == 0:
            expect(content == BODY, "body %r" % content)
            continue
        lines = content.split("\r\n")
        expect(all(len(line) <= 76 for line in lines), "part %d base64 line length" % (index + 1))
        data = base64.b64decode("".join(lines), validate=True)
        if index == 1:
            expect(data[:3] == b"\xff\xd8\xff" and data[-2:] == b"\xff\xd9" and len(data) > 2000,
                   "picture is not a JPEG (%d bytes)" % len(data))
        else:
            expect(data == schedule, "schedule differs: %r" % data[:120])


main()
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
