"""Runs the stillwick-cli component's postinstall into a /usr/local where a
user may own folders, as Homebrew leaves it on an Intel Mac or a `chown -R`
does, and where that user may have planted links beforehand.

usage: check_postinstall_user_folders.py SOURCE_DIR

Installer runs the postinstall as root, so a name it writes through in the
user's folders is a write anywhere. Each case lays a scratch volume with a
folder only root may enter that the planted links lead into, runs the
postinstall onto it and checks that nothing there was touched, that the
link and the manual are in place or their refusal is said, that no
temporary name is left behind, and whose each folder and file is. The user
is nobody when the test runs as root; anyone else plays both parts, and
the cases that need a second user or root say that they were skipped, and
why.
"""
import os
import pwd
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
HOMEBREW = {"": 0o755, "bin": 0o775, "share": 0o755, "share/man": 0o755, "share/man/man1": 0o755}

# Each case: the folders under /usr/local ("" for /usr/local itself) that
# exist beforehand, each the user's unless it is in root_folders, with their
# modes; the links planted (where, and whether to a file or a folder only
# root may enter); what the postinstall must refuse, and with which words,
# while it still lays the other name; the link the user re-points to a
# folder of theirs the moment a mkdir of root's returns; and what the case
# needs beyond a single user.
CASES = [
    {
        "name": "links at both names to root-only files",
        "user_folders": HOMEBREW,
        "plants": {LINK: "file", MANUAL: "file"},
        "needs": None,
    },
    {
        "name": "links at both names to root-only folders",
        "user_folders": HOMEBREW,
        "plants": {LINK: "folder", MANUAL: "folder"},
        "needs": None,
    },
    {
        "name": "a folder of the user's at the manual's name",
        "user_folders": {**HOMEBREW, MANUAL: 0o755},
        "plants": {},
        "needs": None,
        "refused": (MANUAL, f"/usr/local/{MANUAL} is a folder; move it away"),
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
    {
        "name": "root's /usr/local with a user's bin and share, as Homebrew makes them",
        "user_folders": {"": 0o755, "bin": 0o775, "share": 0o755},
        "root_folders": [""],
        "plants": {},
        "needs": "root, to own /usr/local",
    },
    {
        "name": "a link of the user's at man into a folder only root may write",
        "user_folders": {"": 0o755, "share": 0o755},
        "plants": {"share/man": "folder"},
        "needs": "a second user, who cannot write where the link leads",
        "refused": (MANUAL, "with the rights of uid"),
    },
    {
        "name": "a link of the user's at man1 into a folder only root may write",
        "user_folders": {"": 0o755, "share": 0o755, "share/man": 0o755},
        "plants": {"share/man/man1": "folder"},
        "needs": "a second user, who cannot write where the link leads",
        "refused": (MANUAL, "with the rights of uid"),
    },
    {
        "name": "the user re-points man at a folder of theirs once a mkdir of root's is done",
        "user_folders": {"": 0o755, "share": 0o755, "decoy": 0o755},
        "plants": {"share/man": "folder", "decoy/man1": "file"},
        "race": ("share/man", "decoy"),
        "needs": "a second user, who cannot write where the links lead",
        "refused": (MANUAL, "with the rights of uid"),
    },
    {
        "name": "a link at share/man where every folder is root's",
        "user_folders": {},
        "root_folders": ["", "share"],
        "plants": {"share/man": "folder"},
        "needs": "root, to own /usr/local",
        "refused": (MANUAL, "/usr/local/share/man is a link"),
    },
    {
        "name": "root's /usr/local/bin that the admin group may write",
        "user_folders": {},
        "root_folders": ["", "bin"],
        "root_modes": {"bin": 0o775},
        "plants": {},
        "needs": "root, to own /usr/local",
        "refused": (LINK, "/usr/local/bin belongs to root, but others may change it"),
    },
    {
        "name": "root's /usr/local/bin on a volume of its own, which may ignore owners",
        "user_folders": {},
        "root_folders": ["", "bin"],
        "mount": "bin",
        "plants": {},
        "needs": "root, to mount a volume in a mount namespace of the test's own",
        "refused": (LINK, "/usr/local/bin lies on a volume other than the system's"),
    },
    {
        "name": "/usr/local of a user id with no account",
        "user_folders": {"": 0o755},
        "owner": (4242, 4242),
        "plants": {},
        "needs": "root, to give a folder to a user id without an account",
        "refused": (LINK, "/usr/local belongs to user id 4242, which has no account"),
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


def state_of(path):
    st = os.lstat(path)
    inside = path.read_bytes() if stat.S_ISREG(st.st_mode) else sorted(os.listdir(path))
    return inside, st.st_uid, st.st_gid, stat.S_IMODE(st.st_mode)


def plant_targets(volume, plants, as_root):
    """A folder only root may enter, holding what each planted link leads
    to: a 0600 file or an empty 0700 folder."""
    hidden = volume / "root-only"
    hidden.mkdir(mode=0o700)
    targets = {}
    for planted, kind in plants.items():
        path = hidden / (planted.replace("/", "-") + "-" + kind)
        if kind == "file":
            path.write_bytes(SECRET)
            os.chmod(path, 0o600)
        else:
            path.mkdir(mode=0o700)
        targets[planted] = path
    if as_root:
        os.chown(hidden, 0, 0)
    return targets


def race_stand_in(top):
    """A mkdir that, once a mkdir of root's is done, re-points the link
    named by RACE_LINK to RACE_TO as the link's owner would: the window
    between making a folder and setting its owner and mode by name."""
    folder = top / "race"
    folder.mkdir(exist_ok=True)
    real = shutil.which("mkdir")
    (folder / "mkdir").write_text(
        "#!/bin/sh\n"
        f"{real} \"$@\" || exit\n"
        "if [ \"$(id -u)\" = 0 ] && [ -n \"${RACE_LINK:-}\" ]; then\n"
        "    ln -sfn \"$RACE_TO\" \"$RACE_LINK\"\n"
        "fi\n")
    (folder / "mkdir").chmod(0o755)
    return folder


def run_case(index, case, scripts, top, user, stand_ins, as_root):
    name = case["name"]
    volume = top / ("volume-" + str(index))
    volume.mkdir()
    os.chmod(volume, 0o755)
    local = volume / "usr" / "local"
    local.mkdir(parents=True)
    theirs = case["user_folders"]
    user = case.get("owner", user)
    root_modes = {f: case.get("root_modes", {}).get(f, 0o755) for f in case.get("root_folders", [])}
    for folder, mode in sorted({**theirs, **root_modes}.items()):
        path = local / folder
        path.mkdir(exist_ok=True)
        os.chmod(path, mode)
        if folder in theirs:
            os.chown(path, *user)
    targets = plant_targets(volume, case["plants"], as_root)
    for planted, target in targets.items():
        os.symlink(target, local / planted)
        if os.path.dirname(planted) in theirs:
            os.lchown(local / planted, *user)
    kept = {folder: owner_and_mode(local / folder) for folder in theirs}
    targets_before = {planted: state_of(path) for planted, path in targets.items()}

    path = f"{stand_ins}:{os.environ.get('PATH', '/usr/bin:/bin')}"
    env = dict(os.environ)
    if "race" in case:
        path = f"{race_stand_in(top)}:{path}"
        env.update(RACE_LINK=str(local / case["race"][0]), RACE_TO=str(local / case["race"][1]))
    env["PATH"] = path
    command = ["/bin/sh", str(scripts / "postinstall"), "/pkg", "/", str(volume)]
    if "mount" in case:
        # A volume of its own at that folder, root's and 755, seen by the
        # postinstall alone.
        command = ["unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
                   'mount -t tmpfs -o size=1m,mode=0755 other "$1" && shift && exec "$@"', "sh",
                   str(local / case["mount"])] + command
    done = subprocess.run(command, cwd="/", env=env, capture_output=True, text=True)

    for planted, target in targets.items():
        check(state_of(target) == targets_before[planted],
              f"{name}: {target.name}, which a planted link leads to, was changed")
    for folder in ("bin", "share/man/man1"):
        left = sorted(os.listdir(local / folder)) if (local / folder).is_dir() else []
        check(not [entry for entry in left if entry.startswith(".")],
              f"{name}: /usr/local/{folder} holds temporary names: {left}")
    for folder, before in kept.items():
        if (local / folder).is_dir() and not os.path.islink(local / folder):
            check(owner_and_mode(local / folder) == before,
                  f"{name}: /usr/local/{folder} did not keep its owner and mode")

    refused = case.get("refused")
    if refused:
        # Said, in the same words on every system, and the other name laid.
        check(done.returncode != 0 and refused[1] in done.stderr,
              f"{name}: not refused with '{refused[1]}': {done.returncode} {done.stderr}")
    else:
        check(done.returncode == 0, f"{name}: postinstall failed: {done.stderr}")
    if not refused or refused[0] != LINK:
        link = local / LINK
        check(os.path.islink(link) and os.readlink(link) == LINK_TARGET,
              f"{name}: /usr/local/{LINK} is not a link to the bundle's stillwick-cli")
    if refused:
        return

    manual = local / MANUAL
    check(not os.path.islink(manual) and manual.is_file()
          and manual.read_bytes() == (scripts / "stillwick-cli.1").read_bytes(),
          f"{name}: /usr/local/{MANUAL} is not the manual")
    # The link and the manual are made by their folder's owner: the user's
    # in a folder of the user's, root's in root's.
    for laid in (LINK, MANUAL):
        folder_owner = os.lstat(local / os.path.dirname(laid)).st_uid
        check(owner_and_mode(local / laid)[0] == folder_owner,
              f"{name}: /usr/local/{laid} is not its folder's owner's")
    if manual.is_file() and not os.path.islink(manual):
        check(owner_and_mode(manual)[2] == 0o644, f"{name}: the manual is not 644")

    # A folder made inside the user's is the user's, as their package
    # manager expects; one made inside root's is root:wheel.
    users = set(theirs)
    for folder in MADE:
        if folder in kept:
            continue
        if os.path.dirname(folder) in users:
            users.add(folder)
        expected = (*user, 0o755) if folder in users else (0, 0, 0o755)
        check(owner_and_mode(local / folder) == expected,
              f"{name}: the /usr/local/{folder} it made is {owner_and_mode(local / folder)},"
              f" not {expected}")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[4], file=sys.stderr)
        return 2
    source = Path(argv[1]).resolve()
    stand_ins = source / "tests" / "support" / "stand-ins"
    as_root = os.geteuid() == 0
    # An account of the system's own plays the user where the test runs as
    # root: sudo refuses a user id that has none.
    nobody = pwd.getpwnam("nobody")
    user = (nobody.pw_uid, nobody.pw_gid) if as_root else (os.geteuid(), os.getegid())
    skipped = []
    with tempfile.TemporaryDirectory() as temp:
        top = Path(temp)
        # The user must reach the volume, as on a Mac.
        os.chmod(top, 0o755)
        scripts = top / "scripts"
        scripts.mkdir()
        shutil.copy(source / "packaging" / "pkg-scripts" / "postinstall", scripts / "postinstall")
        shutil.copy(source / "man" / "stillwick-cli.1", scripts / "stillwick-cli.1")
        for index, case in enumerate(CASES):
            if case["needs"] and not as_root:
                skipped.append(f"{case['name']}: needs {case['needs']}")
                continue
            run_case(index, case, scripts, top, user, stand_ins, as_root)
    for case in skipped:
        print("skipped:", case, "(the test runs as uid", os.geteuid(), "not root)")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{len(CASES) - len(skipped)} of {len(CASES)} cases: the postinstall follows no"
              " planted link with root's rights, and what it makes is its folder's owner's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
