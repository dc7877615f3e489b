"""Checks the stillwick-cli manual with one formatter.

usage: check_man_page.py mandoc|groff PAGE STILLWICK_CLI

The page must format without a single message from the formatter (mandoc's
lint mode, or groff with every warning on, which still exits 0 when it
warns), and its rendered text must name every command and option that
`stillwick-cli --help` lists, so that the two cannot drift apart.
"""
import re
import subprocess
import sys

SKIP = 77


def lint(formatter, page):
    if formatter == "mandoc":
        command = ["mandoc", "-T", "lint", page]
    else:
        command = ["groff", "-mandoc", "-ww", "-z", page]
    done = subprocess.run(command, capture_output=True, text=True)
    messages = (done.stdout + done.stderr).strip()
    failures = []
    if done.returncode != 0:
        failures.append(f"{command[0]} exited {done.returncode}")
    if messages:
        failures.append(f"{command[0]} has something to say:\n{messages}")
    return failures


def render(formatter, page):
    # Lines wide enough that no word is broken or hyphenated across two.
    if formatter == "mandoc":
        command = ["mandoc", "-T", "utf8", "-O", "width=400", page]
    else:
        command = ["groff", "-mandoc", "-T", "utf8", "-rLL=400n", "-P-c", "-P-b", "-P-u", page]
    text = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    # Bold and underline as typewriters did them: a character, backspace, again.
    text = re.sub(".\b", "", text)
    return " ".join(text.split())


def help_terms(cli):
    usage = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
    commands = []
    for line in usage.splitlines():
        # The table of the usage: two blanks, the term, at least two blanks.
        match = re.match(r"^  (\S+(?: \S+)*)  +\S", line)
        if match and not match.group(1).startswith("-"):
            commands.append(match.group(1))
    options = sorted(set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", usage)))
    return commands, options


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    formatter, page, cli = argv[1:]
    if formatter not in ("mandoc", "groff"):
        print("skipped: neither mandoc nor groff is installed to format the manual")
        return SKIP
    failures = lint(formatter, page)
    commands, options = help_terms(cli)
    if not commands or not options:
        failures.append(f"could not read the commands and options of --help: {commands} {options}")
    text = render(formatter, page)
    for term in commands + options:
        if not re.search(r"(?<![\w-])" + re.escape(term) + r"(?![\w-])", text):
            failures.append(f"the manual does not mention {term!r}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{formatter}: clean; names {', '.join(commands + options)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
