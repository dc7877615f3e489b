"""Checks the app's Info.plist and icon as macOS will read them.

Arguments: the configured Info.plist, the project version, the oldest macOS
the build targets, the .icns file, the window's languages besides English as
the build lists them (Qt's names, separated by commas), and on a Mac the built
Stillwick.app.
"""
import plistlib
import struct
import sys
from pathlib import Path

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def version_tuple(text):
    return tuple(int(part) for part in text.split("."))


# How macOS names each language Qt names: Simplified Chinese goes by its
# script, Latin American Spanish by its UN region code with a hyphen. A
# language missing here must be looked up before it ships.
APPLE_LANGUAGE = {"de": "de", "fr": "fr", "es": "es", "es_419": "es-419", "ja": "ja",
                  "zh_CN": "zh-Hans"}


def check_localizations(info, languages):
    # Without them macOS takes the app for English only: a German user would
    # get an English app menu and an English system locale. The bundle holds
    # no .lproj folders, so the list names the languages the program
    # handles itself, and mixed localizations let AppKit's texts follow.
    unknown = [lang for lang in languages if lang not in APPLE_LANGUAGE]
    check(not unknown, f"no Apple language code known for {unknown}")
    expected = ["en"] + [APPLE_LANGUAGE.get(lang, lang) for lang in languages]
    check(info.get("CFBundleDevelopmentRegion") == "en",
          f"CFBundleDevelopmentRegion is {info.get('CFBundleDevelopmentRegion')!r}")
    check(info.get("CFBundleLocalizations") == expected,
          f"CFBundleLocalizations is {info.get('CFBundleLocalizations')!r}, expected {expected!r}")
    check(info.get("CFBundleAllowMixedLocalizations") is True,
          "CFBundleAllowMixedLocalizations is not true")


def check_plist(info, version, minimum, languages):
    check_localizations(info, languages)
    expected = {
        "CFBundleExecutable": "Stillwick",
        "CFBundleName": "Stillwick",
        "CFBundleIdentifier": "app.stillwick.Stillwick",
        "CFBundlePackageType": "APPL",
        "CFBundleShortVersionString": version,
        "CFBundleVersion": version,
        "CFBundleIconFile": "Stillwick.icns",
        "LSMinimumSystemVersion": minimum,
        "LSApplicationCategoryType": "public.app-category.utilities",
        "NSHighResolutionCapable": True,
        "NSPrincipalClass": "NSApplication",
    }
    for key, value in expected.items():
        check(info.get(key) == value, f"{key} is {info.get(key)!r}, expected {value!r}")
    check(version_tuple(minimum) >= (11, 0), f"no Qt 6 release runs on macOS {minimum}")
    copyright_line = info.get("NSHumanReadableCopyright", "")
    check(copyright_line.startswith("Copyright ©"), f"copyright line is {copyright_line!r}")
    for key, value in info.items():
        if isinstance(value, str):
            check("@" not in value and "${" not in value, f"{key} was not filled in: {value!r}")


def check_icns(path):
    data = Path(path).read_bytes()
    check(data[:4] == b"icns", f"{path} is not an icns file")
    check(struct.unpack(">I", data[4:8])[0] == len(data), f"{path} has a wrong length")
    kinds = set()
    offset = 8
    while offset + 8 <= len(data):
        kind, size = struct.unpack(">4sI", data[offset:offset + 8])
        if size < 8:
            break
        kinds.add(kind)
        offset += size
    check(offset == len(data), f"{path} has a broken element list")
    # Retina Docks and Finder previews need the 512 and 1024 px images.
    check({b"ic09", b"ic10"} <= kinds, f"{path} lacks the large images: {sorted(kinds)}")


def main():
    plist_path, version, minimum, icns, languages = sys.argv[1:6]
    languages = [lang for lang in languages.split(",") if lang]
    check(bool(languages), "the build lists no languages")
    with open(plist_path, "rb") as handle:
        check_plist(plistlib.load(handle), version, minimum, languages)
    check_icns(icns)
    if len(sys.argv) > 6:
        bundle = Path(sys.argv[6])
        with open(bundle / "Contents" / "Info.plist", "rb") as handle:
            check_plist(plistlib.load(handle), version, minimum, languages)
        check((bundle / "Contents" / "MacOS" / "Stillwick").is_file(), "the bundle has no executable")
        check_icns(bundle / "Contents" / "Resources" / "Stillwick.icns")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("Info.plist and icon are as macOS expects")


main()
