"""Runs the macOS smoke-test checker on good and broken reports.

Argument: the path of check-mac-smoke.py. Each case changes one thing in
a report as stillwick-cli prints it on an Apple silicon Mac and expects
the checker's exit status: 0 for a sane Mac, 1 when a check must fail.
"""
import contextlib
import copy
import importlib.util
import io
import json
import sys
import tempfile
from pathlib import Path

# Loaded in this process: sixteen interpreter starts would cost more than
# the checks themselves.
_source = importlib.util.spec_from_file_location("check_mac_smoke", sys.argv[1])
checker = importlib.util.module_from_spec(_source)
_source.loader.exec_module(checker)

INFO = {
    "macos_ver": "14.4.1", "build": "23E224", "product": "macOS",
    "model": "Mac14,2", "model_name": "MacBook Air", "cpu": "Apple M2",
    "ram": "8 GB", "serial": "C02XXXXXXXXX", "has_t2": False,
    "apple_silicon": True, "disk_total": "228Gi", "disk_used": "10Gi",
    "disk_avail": "120Gi", "uuid": "8B7F1C7E-1111-2222-3333-444455556666",
}
STATUS = {
    "hosts_blocked": False, "blocked_domains": [],
    "daemons": {"com.apple.softwareupdated": "enabled", "com.apple.mobileassetd": "enabled"},
    "prefs": {"AutomaticCheckEnabled": ""}, "mesu_reachable": True, "verdict": "not blocked",
}
LINES = [
    "\u274c Hosts file: no block section",
    "\u274c DNS lookup: Resolves",
    "\u274c softwareupdated: enabled",
    "\u26a0\ufe0f AutomaticCheckEnabled: not set",
    "\u274c MESU server reachable",
    "\u274c Hosts backup: missing",
]


def diagnose(lines):
    ok = all(line.startswith("\u2705") for line in lines)
    headline = "\u2705 ALL CHECKS PASSED" if ok else "\u26a0\ufe0f SOME CHECKS FAILED"
    report = "\n".join(lines)
    return {"results": lines, "ok": ok, "report": report, "message": headline + "\n\n" + report}


def case(name, expected, info=None, status=None, diag=None, raw=None):
    return (name, expected, info or {}, status or {}, diag or {}, raw)


PASSING = ["\u2705 " + line.split(" ", 1)[1] for line in LINES]
CASES = [
    case("unblocked Mac", 0),
    case("blocked Mac", 0, status={"verdict": "blocked", "daemons": {
        "com.apple.softwareupdated": "disabled", "com.apple.mobileassetd": "disabled"}},
        diag=diagnose(PASSING)),
    case("older product name", 0, info={"product": "Mac OS X"}),
    case("not a Mac", 1, info={"product": "Debian GNU/Linux"}),
    case("product missing", 1, info={"product": None}),
    case("unknown build", 1, info={"build": "Unknown"}),
    case("unknown version", 1, info={"macos_ver": "Unknown"}),
    case("one daemon missing", 1, status={"daemons": {"com.apple.softwareupdated": "enabled"}}),
    case("daemon state odd", 1, status={"daemons": {
        "com.apple.softwareupdated": "enabled", "com.apple.mobileassetd": "?"}}),
    case("unknown verdict", 1, status={"verdict": "unknown"}),
    case("five lines", 1, diag=diagnose(LINES[:5])),
    case("seven lines", 1, diag=diagnose(LINES + LINES[:1])),
    case("line without glyph", 1, diag=diagnose(LINES[:5] + ["Hosts backup: missing"])),
    case("report differs", 1, diag={"report": "\n".join(LINES[:5])}),
    case("ok disagrees", 1, diag={"ok": True}),
    case("status not JSON", 1, raw="status"),
]


def run(name, expected, info, status, diag, raw, folder):
    documents = {
        "info": {**INFO, **info},
        "status": {**copy.deepcopy(STATUS), **status},
        "diagnose": {**diagnose(LINES), **diag},
    }
    paths = []
    for key, document in documents.items():
        path = Path(folder) / f"{key}.json"
        text = "{ not json" if raw == key else json.dumps(document, ensure_ascii=False, indent=4)
        path.write_text(text, encoding="utf-8")
        paths.append(str(path))
    status, errors = run_checker(["check-mac-smoke.py", *paths])
    if status != expected:
        return f"{name}: exit {status}, expected {expected}\n{errors}"
    if expected == 1 and "FAIL:" not in errors:
        return f"{name}: failed without naming the check"
    return None


def run_checker(argv):
    errors = io.StringIO()
    with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(io.StringIO()):
        status = checker.main(argv)
    return status, errors.getvalue()


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for row in CASES:
            failure = run(*row, folder)
            if failure:
                failures.append(failure)
        status, _ = run_checker(["check-mac-smoke.py"])
        if status != 2:
            failures.append(f"no arguments: exit {status}, expected 2")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
