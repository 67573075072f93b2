#!/usr/bin/python3
"""Builds the rates file currency.db from a daily euro reference-rate feed.

The feed is the XML that central banks publish for the euro: <Cube time="YYYY-MM-DD"> holding one
<Cube currency="USD" rate="1.0765"/> per currency, each rate in units per euro. The rates file gives
units per US dollar, so every rate is divided by the dollar's; the euro itself becomes 1 / the dollar's
rate and the dollar 1. Rows are written in the feed's order, USD and EUR first.

    server/rates/make-currency-db.py FEED.xml [currency.db]       ("-" reads the feed from stdin)
"""
import os
import plistlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def rates_per_euro(feed):
    rates = {}
    day = None
    for element in ElementTree.fromstring(feed).iter():
        if not element.tag.endswith("Cube"):
            continue
        day = element.get("time", day)
        code, rate = element.get("currency"), element.get("rate")
        if code is None or rate is None:
            continue
        if not re.fullmatch(r"[A-Z]{3}", code):
            raise ValueError(f"bad currency code {code!r}")
        value = float(rate)
        if not value > 0 or value == float("inf"):
            raise ValueError(f"bad rate {rate!r} for {code}")
        rates.setdefault(code, value)
    if "USD" not in rates:
        raise ValueError("the feed has no US dollar rate")
    return day, rates


# The application applies only rates in this range of units per US dollar; a feed with others is wrong.
SMALLEST_RATE, LARGEST_RATE = 1e-9, 1e9


def rows_per_dollar(rates):
    dollar = rates["USD"]
    per_dollar = {"EUR": 1 / dollar}
    per_dollar.update((code, rate / dollar) for code, rate in rates.items() if code not in ("USD", "EUR"))
    for code, rate in per_dollar.items():
        if not SMALLEST_RATE <= rate <= LARGEST_RATE:
            raise ValueError(f"implausible rate {rate!r} units per dollar for {code}")
    return [["USD", 1.0]] + [[code, round(rate, 6)] for code, rate in per_dollar.items()]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    feed = sys.stdin.buffer.read() if sys.argv[1] == "-" else open(sys.argv[1], "rb").read()
    try:
        day, rates = rates_per_euro(feed)
        rows = rows_per_dollar(rates)
    except (ElementTree.ParseError, ValueError) as error:
        sys.exit(f"make-currency-db: {error}")
    out = sys.argv[2] if len(sys.argv) > 2 else "currency.db"
    data = plistlib.dumps(rows, fmt=plistlib.FMT_XML, sort_keys=False)
    if out == "-":
        sys.stdout.buffer.write(data)
    else:
        # Written beside and renamed, so the server never answers a half-written file.
        temporary = out + ".tmp"
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, out)
    print(f"make-currency-db: {len(rates) + 1} rates of {day}", file=sys.stderr)


if __name__ == "__main__":
    main()
