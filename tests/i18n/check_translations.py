"""Fails when translations/*.ts are not what `make translations` would make of
the code, when a language other than English has a text unfinished (a stale
catalogue shows English where a translation is due), or when a language's
punctuation is not its own: Chinese takes full-width marks (GB/T 15834),
French a no-break space before its high marks and inside its quotes.

Arguments: cmake, the lupdate script and its arguments (lupdate, the list of
sources, the languages), the checked-in folder and a folder to work in.

The files are compared by what they say (each text, its comments, its
translation), not byte for byte, so that another Qt's lupdate writing the
same catalogue in another layout still passes.
"""
import re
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


def texts(message):
    forms = message[6]
    return forms if isinstance(forms, tuple) else (forms,)


# An ASCII mark may stand in Chinese text only inside a code name, a key or a
# time format (HH:mm), with a letter or digit on both sides; elsewhere it is
# the full-width mark's place.
ASCII_MARK_IN_TEXT = re.compile(r"(?<![A-Za-z0-9])[,:;?!()]|[,:;?!()](?![A-Za-z0-9])")


def chinese_marks(text):
    return [f"{m.group(0)!r} at {m.start()}" for m in ASCII_MARK_IN_TEXT.finditer(text)]


# French sets a no-break space before : and inside « », a narrow one before
# ; ! ?, so that no wrapped line starts with a mark.
FRENCH_SPACE = re.compile(r" [:;!?»]|« ")


def french_spaces(text):
    return [f"{m.group(0)!r} at {m.start()}" for m in FRENCH_SPACE.finditer(text)]


PUNCTUATION = {"zh_CN": chinese_marks, "fr": french_spaces}


def punctuation_failures(lang, path):
    check = PUNCTUATION.get(lang)
    if check is None:
        return []
    failures = []
    for message in messages(path):
        for text in texts(message):
            found = check(text)
            if found:
                failures.append(f"{path.name}: {text!r} has {', '.join(found)}")
    return failures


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
        failures += punctuation_failures(lang, path)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("translations/ is current and complete")


main()
