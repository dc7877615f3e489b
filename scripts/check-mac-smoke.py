#!/usr/bin/env python3
"""Sanity checks for what stillwick-cli reports on a real Mac.

usage: check-mac-smoke.py INFO_JSON STATUS_JSON DIAGNOSE_JSON

The files hold the output of `stillwick-cli info --json`, `status --json`
and `diagnose --json`. Whether updates are blocked depends on the Mac, so
only the shape and the facts every Mac has are checked. Exits 1 and names
every failed check when one fails.
"""
import json
import sys

DAEMON_LABELS = ("com.apple.softwareupdated", "com.apple.mobileassetd")
GLYPHS = ("\u2705", "\u274c", "\u26a0\ufe0f")


def check_info(info):
    product = info.get("product")
    if not isinstance(product, str) or not product.startswith(("macOS", "Mac OS")):
        yield f"product is {product!r}, not macOS"
    for field in ("build", "macos_ver"):
        value = info.get(field)
        if not isinstance(value, str) or value.strip() in ("", "Unknown"):
            yield f"{field} is {value!r}"


def check_status(status):
    daemons = status.get("daemons")
    if not isinstance(daemons, dict):
        yield f"daemons is {daemons!r}"
        return
    for label in DAEMON_LABELS:
        if daemons.get(label) not in ("enabled", "disabled"):
            yield f"daemon {label} is {daemons.get(label)!r}"
    if status.get("verdict") not in ("blocked", "partial", "not blocked"):
        yield f"verdict is {status.get('verdict')!r}"


def check_diagnose(report):
    results = report.get("results")
    if not isinstance(results, list) or len(results) != 6:
        yield f"results is not six lines: {results!r}"
        return
    for line in results:
        if not isinstance(line, str) or not line.startswith(GLYPHS):
            yield f"diagnostics line without a status glyph: {line!r}"
    if report.get("report") != "\n".join(str(line) for line in results):
        yield "report does not hold the six lines"
    if report.get("ok") is not all(str(line).startswith(GLYPHS[0]) for line in results):
        yield f"ok is {report.get('ok')!r} for these lines"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    failures = []
    for path, check in zip(argv[1:], (check_info, check_status, check_diagnose)):
        try:
            with open(path, encoding="utf-8") as handle:
                document = json.load(handle)
        except (OSError, ValueError) as error:
            failures.append(f"{path}: {error}")
            continue
        if not isinstance(document, dict):
            failures.append(f"{path}: not a JSON object")
            continue
        failures.extend(f"{path}: {message}" for message in check(document))
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        return 1
    print("stillwick-cli reports a sane Mac")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
