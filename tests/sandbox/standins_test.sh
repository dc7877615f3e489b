#!/bin/sh
# The texts osascript prints hold typographic quotes, and the shell steps
# are single-quoted on purpose, for the stand-ins to expand.
# shellcheck disable=SC1111,SC2016
#
# standins_test.sh OSASCRIPT SUDO ASUSER
#
# The compiled osascript, sudo and launchctl asuser stand-ins on their own,
# outside the simulated Mac: what they print, with which status, for the
# ways the scripts and the sandbox suites use them. Run as root or not.
set -u
# The system's own search path: a folder on an inherited one that this user
# may not enter (root's, after su) turns "No such file or directory" into
# "Permission denied" for the missing commands below.
PATH=/usr/bin:/bin
export PATH

osascript=$1 sudo=$2 asuser=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
me=$(id -u)

# check NAME EXPECTED-STATUS EXPECTED-OUTPUT EXPECTED-ERROR COMMAND...
check() {
    name=$1 status=$2 expected=$3 error=$4
    shift 4
    out=$("$@" 2>"$scratch/err")
    got=$?
    err=$(cat "$scratch/err")
    if [ "$got" != "$status" ] || [ "$out" != "$expected" ] || [ "$err" != "$error" ]; then
        echo "FAIL $name: status $got (wanted $status)"
        printf 'output: %s\nwanted: %s\nerrors: %s\nwanted: %s\n' "$out" "$expected" "$err" "$error"
        failed=1
    else
        echo "ok   $name"
    fi
}

cr=$(printf '\r')
check "line feeds become carriage returns" 0 "a${cr}b" "" \
    "$osascript" -e 'do shell script "printf \"a\\nb\\n\""'
check "a failing script" 1 "" "0:39: execution error: oops (3)" \
    "$osascript" -e 'do shell script "echo oops >&2; exit 3"'
check "no message" 1 "" "0:24: execution error: The command exited with a non-zero status. (2)" \
    "$osascript" -e 'do shell script "exit 2"'
check "an unknown escape" 1 "" "0:21: syntax error: Expected “\"” but found unknown token. (-2741)" \
    "$osascript" -e 'do shell script "a\q"'
check "an unclosed string" 1 "" "0:18: syntax error: Expected “\"” but found end of script. (-2741)" \
    "$osascript" -e 'do shell script "a'
check "another statement" 1 "" "0:16: syntax error: this stand-in knows only do shell script \"…\". (-2741)" \
    "$osascript" -e 'display dialog 1'
check "no switch" 1 "" "osascript: this stand-in runs -e statements only" "$osascript" -x
check "the stand-ins first on PATH" 0 "yes" "" \
    "$osascript" -e 'do shell script "case $PATH in */macsim/bin:/usr/bin:/bin:/usr/sbin:/sbin) echo yes;; esac"'
check "nothing but the three streams" 0 "closed" "" \
    "$osascript" -e 'do shell script "if [ -e /dev/fd/3 ]; then echo open; else echo closed; fi"' 3</dev/null
STANDIN_PASSWORD_PROMPT=cancel check "a cancelled prompt" 1 "" "0:54: execution error: User canceled. (-128)" \
    "$osascript" -e 'do shell script "echo x" with administrator privileges'
STANDIN_PASSWORD_PROMPT=dialog STANDIN_PROMPT_PROGRAM=/bin/false \
    check "Cancel in the prompt's window" 1 "" "0:54: execution error: User canceled. (-128)" \
    "$osascript" -e 'do shell script "echo x" with administrator privileges'
printf '#!/bin/sh\necho "  shown for $1 to $2  " >&2\nexit 5\n' >"$scratch/prompt"
chmod +x "$scratch/prompt"
HOME=/Users/tester STANDIN_PASSWORD_PROMPT=dialog STANDIN_PROMPT_PROGRAM=$scratch/prompt \
    check "a prompt that fails" 1 "" \
    "0:54: execution error: the password prompt failed (status 5): shown for osascript to tester (-60007)" \
    "$osascript" -e 'do shell script "echo x" with administrator privileges'

check "sudo as oneself" 0 "$me" "" "$sudo" -n -u "#$me" id -u
check "sudo's environment" 0 "$(id -un)" "" "$sudo" -H -u "#$me" /bin/sh -c 'printf "%s\n" "$USER"'
check "an unknown user" 1 "" "sudo: unknown user nobody-here" "$sudo" -u nobody-here id
check "an unknown option" 1 "" "sudo: this stand-in knows only -H, -n and -u USER: -s" "$sudo" -s id
check "no command" 1 "" "sudo: usage: sudo [-H] [-n] -u user command [arg ...]" "$sudo" -u root
check "a missing command" 1 "" "sudo: no-such-tool: No such file or directory" "$sudo" -u "#$me" no-such-tool

check "asuser as oneself" 0 "$me" "" "$asuser" "$me" id -u
check "asuser, a missing program" 127 "" "no-such-tool: No such file or directory" "$asuser" "$me" no-such-tool

exit $failed
