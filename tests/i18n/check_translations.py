"""Fails when translations/*.ts are not what `make translations` would make of
the code, or when a language other than English has a text unfinished: a
stale catalogue shows English where a translation is due.

Arguments: cmake, the lupdate script and its arguments (lupdate, the list of
sources, the languages), the checked-in folder and a folder to work in.

The files are compared by what they say (each text, its comments, its
translation), not byte for byte, so that another Qt's lupdate writing the
same catalogue in another layout still passes.
"""
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = tuple(form.text or "" for form in translation.iter("numerusform"))
            found.append((
                name,
                message.findtext("source"),
                message.findtext("comment"),
                message.findtext("extracomment"),
                message.get("numerus"),
                translation.get("type"),
                forms or (translation.text or ""),
            ))
    return sorted(found, key=repr)


def main():
    cmake, script, lupdate, source_list, languages, ts_dir, work = sys.argv[1:8]
    ts_dir, work = Path(ts_dir), Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    checked_in = sorted(ts_dir.glob("*.ts"))
    for path in checked_in:
        shutil.copy(path, work / path.name)
    subprocess.run([cmake, f"-DLUPDATE={lupdate}", f"-DLIST={source_list}", f"-DTS_DIR={work}",
                    f"-DLANGUAGES={languages}", "-P", script], check=True)

    failures = []
    for path in checked_in:
        if messages(path) != messages(work / path.name):
            failures.append(f"{path.name} is not current: run make translations, "
                            "then translate what is new")
    for lang in languages.split(","):
        path = ts_dir / f"stillwick_{lang}.ts"
        if not path.exists():
            failures.append(f"{path.name} is missing")
            continue
        left = [m for m in messages(path) if m[5] in ("unfinished", "vanished", "obsolete")]
        if left:
            failures.append(f"{path.name} has {len(left)} texts unfinished, the first: {left[0][1]!r}")
        empty = [m for m in messages(path)
                 if (m[6] == "" or (isinstance(m[6], tuple) and "" in m[6]))]
        if empty:
            failures.append(f"{path.name} has {len(empty)} texts without a translation")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("translations/ is current and complete")


main()
