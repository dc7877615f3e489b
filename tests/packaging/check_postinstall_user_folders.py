"""Runs the stillwick-cli component's postinstall into a /usr/local that a
user owns, as Homebrew leaves it on an Intel Mac, where that user may have
planted anything beforehand.

usage: check_postinstall_user_folders.py SOURCE_DIR

Installer runs the postinstall as root, so a name it writes through in the
user's folders is a write anywhere. Each case lays a scratch volume, runs
the postinstall onto it and checks that the link and the manual are in
place, that nothing a planted link leads to was touched, that no temporary
name is left behind, and whose each folder is. The user is uid 501 when the
test runs as root; anyone else plays both parts, and the cases that need a
second user or root's chown say that they were skipped, and why.
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
from pathlib import Path

LINK_TARGET = "/Applications/Stillwick.app/Contents/MacOS/stillwick-cli"
LINK = "bin/stillwick-cli"
MANUAL = "share/man/man1/stillwick-cli.1"
SECRET = b"root's alone\n"

# Each case: the folders under /usr/local (and "" for /usr/local itself)
# that exist beforehand and belong to the user, with their modes; what is
# planted at the two names; and what it needs beyond a single user.
CASES = [
    {
        "name": "links at both names to root-only files",
        "user_folders": {"": 0o755, "bin": 0o775, "share": 0o755, "share/man": 0o755,
                         "share/man/man1": 0o755},
        "plants": {LINK: "file", MANUAL: "file"},
        "needs": None,
    },
    {
        "name": "links at both names to root-only folders",
        "user_folders": {"": 0o755, "bin": 0o775, "share": 0o755, "share/man": 0o755,
                         "share/man/man1": 0o755},
        "plants": {LINK: "folder", MANUAL: "folder"},
        "needs": None,
    },
    {
        "name": "a folder of the user's at the manual's name",
        "user_folders": {"": 0o755, "bin": 0o775, "share": 0o755, "share/man": 0o755,
                         "share/man/man1": 0o755, MANUAL: 0o755},
        "plants": {},
        "needs": None,
        "refused": f"/usr/local/{MANUAL} is a folder; move it away",
    },
    {
        "name": "share/man the user's, no man1 and no bin",
        "user_folders": {"": 0o755, "share": 0o755, "share/man": 0o755},
        "plants": {},
        "needs": "a second user, to own the folders",
    },
    {
        "name": "a /usr/local of root's with nothing in it",
        "user_folders": {},
        "plants": {},
        "needs": "root, to give the folders it makes to root:wheel",
    },
]
MADE = ["bin", "share", "share/man", "share/man/man1"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def owner_and_mode(path):
    st = os.lstat(path)
    return st.st_uid, st.st_gid, stat.S_IMODE(st.st_mode)


def plant_targets(top, as_root):
    """A folder only root may enter, holding a file and two folders that
    planted links lead to."""
    hidden = top / "root-only"
    hidden.mkdir(mode=0o700)
    targets = {}
    for name, kind in ((LINK, "file"), (MANUAL, "file"), (LINK, "folder"), (MANUAL, "folder")):
        path = hidden / (Path(name).name + "-" + kind)
        if kind == "file":
            path.write_bytes(SECRET)
            os.chmod(path, 0o600)
        else:
            path.mkdir(mode=0o700)
        targets[(name, kind)] = path
    if as_root:
        os.chown(hidden, 0, 0)
    return targets


def state_of(path):
    st = os.lstat(path)
    inside = path.read_bytes() if stat.S_ISREG(st.st_mode) else sorted(os.listdir(path))
    return inside, st.st_uid, st.st_gid, stat.S_IMODE(st.st_mode)


def run_case(case, scripts, top, user, stand_ins, targets):
    name = case["name"]
    volume = top / ("volume-" + str(CASES.index(case)))
    local = volume / "usr" / "local"
    local.mkdir(parents=True)
    for folder, mode in sorted(case["user_folders"].items()):
        path = local / folder
        path.mkdir(exist_ok=True)
        os.chmod(path, mode)
        os.chown(path, *user)
    for planted, kind in case["plants"].items():
        os.symlink(targets[(planted, kind)], local / planted)
    kept = {folder: owner_and_mode(local / folder) for folder in case["user_folders"]}
    targets_before = {key: state_of(path) for key, path in targets.items()}

    env = dict(os.environ, PATH=f"{stand_ins}:{os.environ.get('PATH', '/usr/bin:/bin')}")
    done = subprocess.run(["/bin/sh", str(scripts / "postinstall"), "/pkg", "/", str(volume)],
                          cwd="/", env=env, capture_output=True, text=True)
    refused = case.get("refused")
    if refused:
        # The same on every system, and nothing is left in the folder.
        check(done.returncode != 0 and refused in done.stderr,
              f"{name}: not refused with '{refused}': {done.returncode} {done.stderr}")
        check(os.listdir(local / MANUAL) == [] and os.listdir(local / "share/man/man1")
              == [Path(MANUAL).name], f"{name}: the postinstall left something behind")
        return
    check(done.returncode == 0, f"{name}: postinstall failed: {done.stderr}")

    for key, path in targets.items():
        check(state_of(path) == targets_before[key],
              f"{name}: {path.name}, which a planted link leads to, was changed")
    link = local / LINK
    check(os.path.islink(link) and os.readlink(link) == LINK_TARGET,
          f"{name}: /usr/local/{LINK} is not a link to the bundle's stillwick-cli")
    manual = local / MANUAL
    check(not os.path.islink(manual) and manual.is_file()
          and manual.read_bytes() == (scripts / "stillwick-cli.1").read_bytes(),
          f"{name}: /usr/local/{MANUAL} is not the manual")
    if manual.is_file() and not os.path.islink(manual):
        check(owner_and_mode(manual)[0] == os.geteuid() and owner_and_mode(manual)[2] == 0o644,
              f"{name}: the manual is {owner_and_mode(manual)}, not the installer's and 644")
    for folder in ("bin", "share/man/man1"):
        left = sorted(os.listdir(local / folder)) if (local / folder).is_dir() else []
        check(left == [Path(LINK if folder == "bin" else MANUAL).name],
              f"{name}: /usr/local/{folder} holds {left}")

    for folder, before in kept.items():
        check(owner_and_mode(local / folder) == before,
              f"{name}: /usr/local/{folder} did not keep its owner and mode")
    for folder in MADE:
        if folder in kept:
            continue
        # A folder made inside the user's is the user's, as their package
        # manager expects; one made inside root's is root:wheel.
        parent = os.path.dirname(folder)
        expected = (*user, 0o755) if parent in case["user_folders"] else (0, 0, 0o755)
        check(owner_and_mode(local / folder) == expected,
              f"{name}: the /usr/local/{folder} it made is {owner_and_mode(local / folder)},"
              f" not {expected}")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[3], file=sys.stderr)
        return 2
    source = Path(argv[1]).resolve()
    stand_ins = source / "tests" / "support" / "stand-ins"
    as_root = os.geteuid() == 0
    user = (501, 501) if as_root else (os.geteuid(), os.getegid())
    skipped = []
    with tempfile.TemporaryDirectory() as temp:
        top = Path(temp)
        # The user must reach the volume, as on a Mac.
        os.chmod(top, 0o755)
        scripts = top / "scripts"
        scripts.mkdir()
        shutil.copy(source / "packaging" / "pkg-scripts" / "postinstall", scripts / "postinstall")
        shutil.copy(source / "man" / "stillwick-cli.1", scripts / "stillwick-cli.1")
        targets = plant_targets(top, as_root)
        for case in CASES:
            if case["needs"] and not as_root:
                skipped.append(f"{case['name']}: needs {case['needs']}")
                continue
            run_case(case, scripts, top, user, stand_ins, targets)
    for case in skipped:
        print("skipped:", case, "(the test runs as uid", os.geteuid(), "not root)")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{len(CASES) - len(skipped)} of {len(CASES)} cases: the postinstall writes through"
              " no planted link, and the folders it makes are their parent's owner's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
