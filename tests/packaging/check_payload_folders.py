"""Reads what the installer package would lay down, as pkg.sh lays it out.

usage: check_payload_folders.py PACKAGING_DIR

Every folder a payload holds, its root included, is one Installer may give
the owner and mode the payload names, so each must be one of ours: no
payload may hold /Applications, /usr/local or a folder under it. The check
runs pkg-layout.sh's lay_pkg_roots on a small stand-in app and reads every
payload root, after making sure it refuses the layout of a package that
carries those folders. It then runs the stillwick-cli component's
postinstall onto a scratch volume: folders that exist keep owner and mode,
missing ones are made 755, and the link and the manual land where the man
page and the README say, the installer's, with no chown or chmod at all.
"""
import os
import stat
import subprocess
import sys
import tempfile
from pathlib import Path

OUR_FOLDERS = ["/Applications/Stillwick.app"]
OUR_FILES = ["/usr/local/bin/stillwick-cli", "/usr/local/share/man/man1/stillwick-cli.1"]
LINK_TARGET = "/Applications/Stillwick.app/Contents/MacOS/stillwick-cli"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def ours(path, is_dir):
    inside = any(path == f or path.startswith(f + "/") for f in OUR_FOLDERS)
    return inside or (not is_dir and path in OUR_FILES)


def foreign_entries(roots):
    """The destinations of payload entries that are not ours, for each
    (root folder, install location) pair."""
    out = []
    for root, location in roots:
        for folder, dirs, files in os.walk(root):
            rel = os.path.relpath(folder, root)
            where = location if rel == "." else location.rstrip("/") + "/" + rel
            if not ours(where, True):
                out.append(where + "/")
            for name in files + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
                target = where.rstrip("/") + "/" + name
                if not ours(target, False):
                    out.append(target)
    return sorted(out)


def sh(packaging, script, *args):
    return subprocess.run(["/bin/sh", "-c", ". \"$0/pkg-layout.sh\"; " + script, packaging,
                           *args], capture_output=True, text=True)


def stand_in_app(top):
    app = top / "stage" / "Stillwick.app"
    (app / "Contents" / "MacOS").mkdir(parents=True)
    (app / "Contents" / "Frameworks" / "QtCore.framework" / "Versions" / "A").mkdir(parents=True)
    os.symlink("Versions/A/QtCore", app / "Contents" / "Frameworks" / "QtCore.framework" / "QtCore")
    (app / "Contents" / "Info.plist").write_text("<plist/>\n")
    for exe in ("Stillwick", "stillwick-cli"):
        (app / "Contents" / "MacOS" / exe).write_text("binary\n")
    man = top / "stillwick-cli.1"
    man.write_text(".Dd\n")
    return app, man


def refuses_a_package_of_foreign_folders(top):
    """The layout a package had when it carried /Applications and /usr/local."""
    app_root, cli_root = top / "old" / "app", top / "old" / "cli"
    (app_root / "Stillwick.app" / "Contents").mkdir(parents=True)
    (cli_root / "bin").mkdir(parents=True)
    (cli_root / "share" / "man" / "man1").mkdir(parents=True)
    os.symlink(LINK_TARGET, cli_root / "bin" / "stillwick-cli")
    (cli_root / "share" / "man" / "man1" / "stillwick-cli.1").write_text(".Dd\n")
    found = foreign_entries([(app_root, "/Applications"), (cli_root, "/usr/local")])
    expected = ["/Applications/", "/usr/local/", "/usr/local/bin/", "/usr/local/share/",
                "/usr/local/share/man/", "/usr/local/share/man/man1/"]
    check(found == expected, f"a package carrying foreign folders is not refused as such: {found}")


def payloads_hold_only_ours(packaging, top):
    app, man = stand_in_app(top)
    work = top / "work"
    laid = sh(packaging, 'lay_pkg_roots "$1" "$2" "$3" "$0"', str(work), str(app), str(man))
    check(laid.returncode == 0, f"lay_pkg_roots failed: {laid.stderr}")
    roots = []
    for root in sorted((work / "roots").iterdir()):
        location = sh(packaging, 'pkg_install_location "$1"', root.name)
        check(location.returncode == 0, f"no install location for the payload {root.name}")
        roots.append((root, location.stdout.strip()))
    check([r.name for r, _ in roots] == ["app"], f"payloads are {[r.name for r, _ in roots]}")
    found = foreign_entries(roots)
    check(found == [], f"payloads hold what is not ours: {found}")
    bundle = work / "roots" / "app"
    check((bundle / "Contents" / "MacOS" / "stillwick-cli").is_file(), "the bundle is not the root")
    check(os.path.islink(bundle / "Contents" / "Frameworks" / "QtCore.framework" / "QtCore"),
          "the bundle's framework link did not stay a link")
    for script in (work / "scripts" / "app" / "preinstall", work / "scripts" / "cli" / "postinstall"):
        check(script.is_file() and os.access(script, os.X_OK), f"{script} is not an executable")
    check((work / "scripts" / "cli" / "stillwick-cli.1").read_text() == ".Dd\n",
          "the manual is not beside the postinstall")
    return work / "scripts" / "cli"


def mode_and_owner(path):
    st = os.lstat(path)
    return stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid


def postinstall_touches_only_ours(scripts, top):
    """Runs the postinstall onto scratch volumes, with chown and chmod
    recorded rather than done, so that it runs alike for root and for anyone
    else."""
    shim = top / "shim"
    shim.mkdir()
    log = top / "chown.log"
    for tool in ("chown", "chmod"):
        (shim / tool).write_text(f'#!/bin/sh\necho "{tool} $*" >> "{log}"\n')
        (shim / tool).chmod(0o755)
    env = dict(os.environ, PATH=f"{shim}:{os.environ.get('PATH', '/usr/bin:/bin')}")

    for name, existing in (("a Mac with Homebrew's /usr/local/bin", True),
                           ("a Mac without /usr/local/bin", False)):
        volume = top / ("volume-" + str(existing))
        (volume / "usr" / "local").mkdir(parents=True)
        os.chmod(volume / "usr" / "local", 0o755)
        kept = {}
        if existing:
            # Homebrew's bin is its user's and group-writable; run as root,
            # the folders are root's, and root's bin is then kept to root
            # alone, since one that others may write is refused (the
            # user-folders test says so).
            homebrew_bin = 0o775 if os.geteuid() != 0 else 0o755
            for folder, mode in (("bin", homebrew_bin), ("share/man/man1", 0o700)):
                (volume / "usr" / "local" / folder).mkdir(parents=True)
                os.chmod(volume / "usr" / "local" / folder, mode)
            for folder in ("bin", "share", "share/man", "share/man/man1"):
                kept[folder] = mode_and_owner(volume / "usr" / "local" / folder)
        if log.exists():
            log.unlink()
        done = subprocess.run(["/bin/sh", str(scripts / "postinstall"), "/pkg", "/", str(volume)],
                              cwd="/", env=env, capture_output=True, text=True)
        check(done.returncode == 0, f"{name}: postinstall failed: {done.stderr}")
        local = volume / "usr" / "local"
        for folder, before in kept.items():
            check(mode_and_owner(local / folder) == before,
                  f"{name}: postinstall changed /usr/local/{folder}")
        if not existing:
            for folder in ("bin", "share", "share/man", "share/man/man1"):
                check(mode_and_owner(local / folder)[0] == 0o755,
                      f"{name}: /usr/local/{folder} was not made 755")
        check(os.readlink(local / "bin" / "stillwick-cli") == LINK_TARGET,
              f"{name}: the link does not lead to the bundle's stillwick-cli")
        manual = local / "share" / "man" / "man1" / "stillwick-cli.1"
        check(manual.read_text() == ".Dd\n" and mode_and_owner(manual)[0] == 0o644,
              f"{name}: the manual is not laid 644")
        # The link and the manual are born the installer's: a chown of them
        # would be one by a name that the folder's owner may have swapped.
        check(mode_and_owner(manual)[1] == os.geteuid()
              and mode_and_owner(local / "bin" / "stillwick-cli")[1] == os.geteuid(),
              f"{name}: the link or the manual is not the installer's")
        # A folder is born with its owner and mode: a chown or chmod of one
        # by name would follow whatever its owner swapped in meanwhile.
        by_name = log.read_text().splitlines() if log.exists() else []
        check(by_name == [], f"{name}: the postinstall ran {by_name}")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    packaging = str(Path(argv[1]).resolve())
    with tempfile.TemporaryDirectory() as temp:
        top = Path(temp)
        refuses_a_package_of_foreign_folders(top)
        scripts = payloads_hold_only_ours(packaging, top)
        if scripts.is_dir():
            postinstall_touches_only_ours(scripts, top)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print("payloads hold only Stillwick's own folders and files")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
