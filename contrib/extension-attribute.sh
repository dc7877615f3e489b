#!/bin/sh
# Device-management extension attribute: reports whether macOS updates are
# blocked on this Mac, as one of
#   <result>Blocked</result>
#   <result>Partial</result>
#   <result>Not blocked</result>
#   <result>Majors held</result>     (no block; a profile holds back major upgrades)
#   <result>Not installed</result>   (no stillwick-cli at the path below)
#   <result>Unknown</result>         (stillwick-cli failed or said no verdict)
# It reads the "verdict" line of `stillwick-cli status --json` with sh and
# sed alone, which every macOS the app runs on has (plutil's raw output,
# for one, needs macOS 12). Management agents run it as root with a bare
# PATH, hence the absolute path; STILLWICK_CLI replaces it for tests.

cli=${STILLWICK_CLI:-/Applications/Stillwick.app/Contents/MacOS/stillwick-cli}

if [ ! -x "$cli" ]; then
    echo "<result>Not installed</result>"
    exit 0
fi

# After a drag install the bundle is the user's, and /Applications lets any
# admin swap what is in it: the CLI, or a framework beside it, would be
# root at the next inventory. The status needs no rights (the window reads
# it as the user), so root runs it as nobody, from /, since the agent's
# folder may be one nobody cannot enter. Anyone else has no rights to give
# up. No owner is checked: /Applications, root:admin 775, would fail any
# such check.
status_json() {
    if [ "$(id -u)" -eq 0 ]; then
        (cd / && sudo -n -H -u nobody -- "$cli" status --json)
    else
        "$cli" status --json
    fi
}

# A CLI that fails must not pass for a verdict: the pipeline's status would
# be sed's, so the output is kept and the CLI's status tested first.
if json=$(status_json 2>/dev/null); then
    verdict=$(printf '%s\n' "$json" |
        sed -n 's/^[[:space:]]*"verdict":[[:space:]]*"\([^"]*\)".*$/\1/p')
else
    verdict=
fi

case $verdict in
    blocked) echo "<result>Blocked</result>" ;;
    partial) echo "<result>Partial</result>" ;;
    "not blocked") echo "<result>Not blocked</result>" ;;
    "majors held") echo "<result>Majors held</result>" ;;
    *) echo "<result>Unknown</result>" ;;
esac
