#!/bin/sh
# Stillwick's root file: everything Stillwick does with root's rights on a Mac.
#
# Nothing else of Stillwick runs as root. The window (behind macOS's password
# prompt), `stillwick-cli script VERB | sudo sh` and the keep-blocked guard
# all run this file, with a few lines of facts that the program writes above
# it (the user it acts for, the time, the host names, the paths, the update
# settings and the sentences the user reads) and one verb below it.
#
# Verbs
#   block           maps the update hosts to 0.0.0.0 and :: in /etc/hosts,
#                   switches the update daemons, agents and settings off (the
#                   settings recorded first), deletes downloaded updates and
#                   update caches; with run_keep=1 it installs the keep-blocked
#                   guard, without it removes one that is there
#   unblock         removes the guard, the profile that holds back major
#                   upgrades and the hosts section; switches the daemons and
#                   agents back on and gives the settings back as recorded
#   keep-blocked    the guard's check, which launchd runs: it puts back the
#                   hosts section and six settings where macOS changed them
#   release-majors  removes the profile that holds back major upgrades
#
# What it changes, and nothing else
#   /etc/hosts                      only the lines between the two marker
#                                   lines; every other byte stays. Through
#                                   a link only where every link and the
#                                   file lie in folders only root can change
#   /etc/hosts.backup.before_ota_block
#                                   a copy of /etc/hosts, taken once
#   /Library/Preferences/com.apple.SoftwareUpdate
#                                   the seven settings of recorded_settings
#   /Library/Application Support/Stillwick/
#                                   settings-before-block.plist (the settings
#                                   as a block found them, when they were not
#                                   the block's own) and
#                                   keep-blocked.sh (this file, as the guard)
#   /Library/LaunchDaemons/app.stillwick.keep-blocked.plist
#                                   the guard's launchd job
#   /Library/Logs/Stillwick/Stillwick.log
#                                   one line for every change
#   /var/run/stillwick.lock/        the lock that keeps runs apart
#   launchd                         the update daemons (system domain) and
#                                   agents (the user's GUI domain) disabled
#                                   and stopped, or enabled and started; the
#                                   guard's job loaded or removed
#   deleted by block                /Library/Updates/*, the update items of
#                                   /var/folders, /var/db/softwareupdate/*.plist,
#                                   /Library/Caches/com.apple.SoftwareUpdate*
#   as the user, with root's rights dropped
#                                   ~/Library/Caches/com.apple.SoftwareUpdate*,
#                                   the Settings badge (AttentionPrefBundleIDs of
#                                   com.apple.systempreferences), the domain
#                                   com.apple.preferences.softwareupdate
#   softwareupdate                  the list of ignored updates reset; block
#                                   ignores one release
#   processes                       softwareupdated, mobileassetd and System
#                                   Settings ended by block
#   profiles                        app.stillwick.hold-majors removed by
#                                   unblock and release-majors
#
# Each line that may fail without harm ends in "2>/dev/null || true". A verb
# that ends as asked prints DONE and exits 0; otherwise it prints why on the
# error stream and exits 1 (the guard logs instead and exits 0).

# The facts this file needs from the lines above it; without them it stops
# before it changes anything.
: "${hosts_file:?}" "${hosts_backup:?}" "${hosts_start:?}" "${hosts_end:?}" "${hosts_names:?}"
: "${update_prefs:?}" "${recorded_settings:?}" "${block_settings:?}"
: "${reenabled_settings:?}" "${removed_settings:?}" "${ignored_release:?}"
: "${catalog_setting:?}" "${say_record_not_copied:?}" "${say_record_set_aside:?}"
: "${update_daemons:?}" "${update_agents:?}" "${attention_prefs:?}" "${user_update_prefs:?}"
: "${support_dir:?}" "${settings_record:?}" "${guard_label:?}" "${guard_script:?}" "${guard_job:?}"
: "${log_dir:?}" "${log_name:?}" "${log_limit:?}" "${log_keep:?}" "${guard_actor:?}" "${log_drift:?}"
: "${lock_dir:?}" "${lock_wait:?}" "${hold_majors_id:?}" "${user_step_limit:?}"
: "${say_block_failed:?}" "${say_unblock_failed:?}" "${say_lock_busy:?}" "${say_lock_failed:?}"
: "${say_log_folder_untrusted:?}" "${say_record_damaged:?}" "${say_not_recorded:?}"
: "${say_record_folder_untrusted:?}" "${say_guard_not_installed:?}" "${say_guard_not_removed:?}"
: "${say_hold_not_removed:?}" "${say_hold_not_removed_before_15:?}" "${say_hosts_untrusted:?}"
: "${say_hosts_locked:?}"

# The verbs the window runs need three more: the user root acts for (0 for
# root itself), the time of the hosts section, and whether to keep the guard.
run_facts() {
    : "${run_user:?}" "${run_time?}" "${run_keep:?}"
}

# ---------------------------------------------------------------------------
# The run lock
#
# One run at a time: block, unblock, release-majors and the guard each take
# it before their first change and hold it until their process ends. It is
# the folder $lock_dir; each run makes in it an entry numbered one above the
# highest, a link to "PID START" (its process id and that process's start
# time as ps prints them in the C locale and UTC, so that runs started with
# another language or time zone read the same text). The highest entry holds the lock while the process
# it names runs; a run that ended, was killed or lost power holds it no
# longer. The highest entry is never removed, so no number is made twice: a
# run whose entry is not the highest just after it made it removes its own
# and reads again, and the holder removes the entries below its own. The
# start time tells a process id used again from the run that had it.

run_lock_top() {
    /bin/ls "$run_lock_dir" | /usr/bin/grep -x '[0-9][0-9]*' | /usr/bin/sort -n | /usr/bin/tail -n 1
}

# Whether the process an entry names still runs; a zombie has ended, though
# its parent has not yet collected it.
run_lock_held() { # ENTRY
    run_lock_holder=$(/usr/bin/readlink "$run_lock_dir/$1") || return 1
    case $(LC_ALL=C TZ=UTC0 /bin/ps -o stat= -o lstart= -p "${run_lock_holder%% *}" 2>/dev/null) in
    Z*) return 1 ;;
    *" ${run_lock_holder#* }") return 0 ;;
    esac
    return 1
}

# Status 0 when this run holds the lock, 1 when another held it for the
# whole wait, 2 when it could not be taken (the folder or the entry could
# not be made).
run_lock() {
    run_lock_start=$(LC_ALL=C TZ=UTC0 /bin/ps -o lstart= -p $$) && [ -n "$run_lock_start" ] || return 2
    # The folder as every trusted folder, by its real path (/var is a link on
    # a Mac); an entry that root did not make goes, since a user who could
    # write there before could have planted one that holds the lock.
    run_lock_dir=$(cd -P "${lock_dir%/*}" 2>/dev/null && pwd -P)/${lock_dir##*/} &&
        trusted_folder "$run_lock_dir" || return 2
    # Entries of runs beside this one come and go meanwhile, which find may
    # report; an entry it could not remove only makes this run wait.
    /usr/bin/find "$run_lock_dir" -mindepth 1 -maxdepth 1 ! -user 0 -exec /bin/rm -rf {} + 2>/dev/null || :
    run_lock_waited=0
    run_lock_failed=0
    while :; do
        run_lock_mine=$(run_lock_top)
        if [ -n "$run_lock_mine" ] && run_lock_held "$run_lock_mine"; then
            [ "$run_lock_waited" -lt "$lock_wait" ] || return 1
            run_lock_waited=$((run_lock_waited + 1))
            /bin/sleep 1
            continue
        fi
        run_lock_mine=$((${run_lock_mine:-0} + 1))
        # From the moment its entry is made, a run that holds the lock goes
        # to its end whatever becomes of whoever started it (a window that
        # quits, an osascript that is ended, a terminal that closes): a
        # write to a stream nobody reads any more fails instead of ending
        # it, and the change log still says how it ended. The tools it
        # starts inherit the same. Before, nothing has changed, and those
        # signals end the run.
        trap '' HUP PIPE TERM
        if /bin/ln -s "$$ $run_lock_start" "$run_lock_dir/$run_lock_mine" 2>/dev/null; then
            if [ "$(run_lock_top)" = "$run_lock_mine" ]; then
                for run_lock_entry in $(/bin/ls "$run_lock_dir"); do
                    [ "$run_lock_entry" -lt "$run_lock_mine" ] 2>/dev/null &&
                        /bin/rm -f "$run_lock_dir/$run_lock_entry"
                done
                return 0
            fi
            /bin/rm -f "$run_lock_dir/$run_lock_mine"
        # Nothing there: the entry cannot be made (a full or read-only
        # volume), or another run has just taken its own back.
        elif [ ! -L "$run_lock_dir/$run_lock_mine" ]; then
            run_lock_failed=$((run_lock_failed + 1))
        fi
        trap - HUP PIPE TERM
        [ "$run_lock_failed" -lt 10 ] || return 2
    done
}

# ---------------------------------------------------------------------------
# Trust: what root checks before it writes into, or reads back from, a
# folder of ours that a user may have prepared. Only find's POSIX tests, not
# stat, whose options differ between macOS and other systems.

# Whether FOLDER, as it stands now, is root:wheel 0755 (its access list aside).
root_folder() { # FOLDER
    [ -n "$(/usr/bin/find "$1" -prune -type d -user 0 -group 0 -perm 755 2>/dev/null)" ]
}

# Makes FOLDER (an absolute path without links in it) one that only root can
# change: made 0755 where missing, or taken over where it is a real folder,
# then root:wheel, 0755, with no access list. It fails, changing nothing,
# where a link or anything but a folder stands at the name.
trusted_folder() { # FOLDER
    # A run beside this one may make the folder first: that is no failure.
    if [ -L "$1" ] || { [ ! -d "$1" ] && ! /bin/mkdir -m 0755 "$1" 2>/dev/null && [ ! -d "$1" ]; }; then
        return 1
    fi
    # Through the folder itself, not its name: a folder swapped in after the
    # test above is either elsewhere (and pwd says so) or is the one that
    # gets root's owner and mode.
    (cd -P "$1" 2>/dev/null && [ "$(pwd -P)" = "$1" ] && /usr/sbin/chown 0:0 . &&
        /bin/chmod 0755 . && /bin/chmod -N . && root_folder .)
}

# Whether FILE is a regular file owned by root with one link that no one but
# root may write: not a link, nor a second name of a file that lives elsewhere.
trusted_file() { # FILE
    [ -n "$(/usr/bin/find "$1" -prune -type f -user 0 -links 1 ! -perm -020 ! -perm -002 2>/dev/null)" ]
}

# Moves whatever stands at FILE, unread and unfollowed, into a new folder
# beside it named after it, and prints where it went.
set_aside() { # FILE
    aside=$(/usr/bin/mktemp -d "$1.untrusted.XXXXXX") && /bin/mv -f "$1" "$aside/" && printf '%s\n' "$aside"
}

# ---------------------------------------------------------------------------
# The hosts rule: the same rule the program reads the file with. A section
# runs from a line that is the start marker to a line that is the end
# marker, each trimmed of blanks; it is current when it holds each wanted
# mapping once and nothing else but comments and empty lines.
#
# The awk program, for a file on standard input read in the C locale so that
# any byte is a character: mode=state prints the state word, mode=strip the
# file without its sections and the empty line above each. It holds no
# backslash, so the password prompt's wrapping leaves it as it is: the tab,
# carriage return and line feed it needs are made with sprintf.
hosts_rule() { # state|strip FILE
    [ -f "$2" ] || return 1
    hosts_unended=0
    [ "$1" = strip ] && [ -n "$(/usr/bin/tail -c 1 "$2")" ] && hosts_unended=1
    LC_ALL=C /usr/bin/awk -v mode="$1" -v no_final_newline="$hosts_unended" \
        -v start_marker="$hosts_start" -v end_marker="$hosts_end" -v names="$hosts_names" '
# Prints one line of the copy, after a line feed unless it is the first.
function put(line) {
    if (printed)
        printf "%s", newline
    printf "%s", line
    printed = 1
}

# The blanks a line is trimmed of, and the mappings of a current section.
BEGIN {
    blank = "[ " sprintf("%c", 9) sprintf("%c", 13) "]"
    newline = sprintf("%c", 10)
    name_count = split(names, name, " ")
    for (i = 1; i <= name_count; i++) {
        wanted["0.0.0.0 " name[i]] = 1
        wanted[":: " name[i]] = 1
    }
}

# Every line: its text without leading and trailing blanks.
{
    text = $0
    sub("^" blank "+", "", text)
    sub(blank "+$", "", text)
}

# State, outside a section: a start line opens one.
mode == "state" && !open {
    if (text == start_marker) {
        open = 1
        mappings = 0
        other = 0
        split("", seen)
    }
    next
}

# State, at an end line: one more complete section, current or not.
mode == "state" && text == end_marker {
    open = 0
    complete++
    if (!other && mappings == 2 * name_count)
        current++
    next
}

# State, inside a section: each wanted mapping once, and nothing else.
mode == "state" {
    if (text == "" || substr(text, 1, 1) == "#")
        next
    fields = split(text, field, blank "+")
    mapping = field[1] " " field[2]
    if (fields != 2 || !(mapping in wanted) || (mapping in seen)) {
        other = 1
    } else {
        seen[mapping] = 1
        mappings++
    }
    next
}

# Copy, inside a section: left out through its end line.
open {
    if (text == end_marker)
        open = 0
    last_kept = 0
    next
}

# Copy, at a start line: left out, and so is an empty line held above it.
# A start right below a line of text is how a block follows a last line
# that had no line feed: left as the end of the file, that line gets none back.
text == start_marker {
    open = 1
    glued = last_kept && !held_empty && !last_blank
    held_empty = 0
    last_kept = 0
    next
}

# Copy, any other line: kept, an empty line held back until the next one.
{
    if (held_empty)
        put("")
    held_empty = 0
    last_kept = 1
    last_blank = text == ""
    glued = 0
    if ($0 == "")
        held_empty = 1
    else
        put($0)
}

# The end: the state word, or the last line feed of the copy.
END {
    if (mode == "state") {
        if (open)
            print "dangling"
        else if (!complete)
            print "none"
        else if (complete == 1 && current == 1)
            print "current"
        else
            print "outdated"
        exit
    }
    if (held_empty)
        put("")
    if (printed && !(last_kept && no_final_newline) && !glued)
        printf "%s", newline
}
' <"$2"
}

hosts_state() { # FILE: current, outdated, dangling or none
    hosts_rule state "$1"
}

# FILE without its sections; for STATE current, then the section, exactly
# as the program builds it.
hosts_text() { # FILE STATE [TIME]
    # A file with no section is kept byte for byte, NUL bytes too, which not
    # every awk carries: macOS's ends a line at the first one, so a file
    # with a section and a NUL byte is not rewritten at all.
    if [ "$(hosts_state "$1")" = none ]; then
        /bin/cat "$1"
    else
        [ "$(/usr/bin/tr -cd '\000' <"$1" | /usr/bin/wc -c | /usr/bin/tr -d ' ')" = 0 ] &&
            hosts_rule strip "$1"
    fi || return 1
    [ "$2" = current ] || return 0
    printf '\n%s\n' "$hosts_start"
    printf '# Added on %s\n' "$3"
    for hosts_name in $hosts_names; do printf '0.0.0.0 %s\n' "$hosts_name"; done
    for hosts_name in $hosts_names; do printf ':: %s\n' "$hosts_name"; done
    printf '%s\n' "$hosts_end"
}

# Where FOLDER really is, printed free of links, when it and every folder
# above it belong to root and no one else may change them: no write for
# group or others, and no access list entry that allows anything (ls -e
# prints them on lines of their own below the folder's, an inherited one
# as "1: user:NAME inherited allow add_file"; macOS's own deny entries,
# such as "group:everyone deny delete", take no right away from root and
# give none to anyone), on the volume that holds the hosts file's own
# folder (/private/etc): another volume may be mounted to ignore ownership,
# where root sees the stored owner while every user has the owner's rights.
# Tests that run the hosts functions on files of their own, which no user
# but root could pass, replace this function.
root_only_folder() { # FOLDER
    root_only=$(cd -P "$1" 2>/dev/null && pwd -P) || return 1
    root_only_volume=$(/usr/bin/stat -f %d "$root_only" 2>/dev/null) &&
        [ "$root_only_volume" = "$(/usr/bin/stat -f %d "$(cd -P "${hosts_file%/*}" && pwd -P)")" ] ||
        return 1
    root_only_at=$root_only
    while :; do
        [ -n "$(/usr/bin/find "$root_only_at" -prune -type d -user 0 ! -perm -020 ! -perm -002 2>/dev/null)" ] &&
            [ "$(/bin/ls -lde "$root_only_at" 2>/dev/null |
                /usr/bin/awk 'NR > 1 && ($3 == "allow" || ($3 == "inherited" && $4 == "allow")) { n++ }
                    END { print NR ? n + 0 : "none" }')" = 0 ] ||
            return 1
        [ "$root_only_at" != / ] || break
        root_only_at=${root_only_at%/*}
        root_only_at=${root_only_at:-/}
    done
    printf '%s\n' "$root_only"
}

# The flags of FILE as macOS's ls -O prints them, - for none; nothing when
# it cannot tell. Replaced by the same tests.
file_flags() { # FILE
    /bin/ls -ldOn "$1" 2>/dev/null | /usr/bin/awk 'NR == 1 { print $5 }'
}

# Whether FLAGS, as file_flags prints them, keep anyone, root included,
# from replacing a file, or from renaming a file into or out of a folder: a
# new file made in such a folder could neither take the old one's place nor
# be removed again.
locking() { # FLAGS
    case ,$1, in
    *,uchg,* | *,schg,* | *,uappnd,* | *,sappnd,*) return 0 ;;
    esac
    return 1
}

# Gives NEW the owner, group and mode of FILE, in the numbers ls -n prints,
# and nothing else of FILE's: a flag that locks FILE would lock the copy too.
file_like() { # FILE NEW
    file_like_is=$(LC_ALL=C /bin/ls -ldn "$1" | /usr/bin/awk 'NR == 1 {
        mode = 0
        for (i = 2; i <= 10; i++) {
            c = substr($1, i, 1)
            bit = 2 ^ (10 - i)
            if (c == "r" || c == "w" || c == "x" || c == "s" || c == "t")
                mode += bit
            if (i == 4 && (c == "s" || c == "S"))
                mode += 2048
            if (i == 7 && (c == "s" || c == "S"))
                mode += 1024
            if (i == 10 && (c == "t" || c == "T"))
                mode += 512
        }
        printf "%s:%s %o\n", $3, $4, mode
    }') && [ -n "$file_like_is" ] &&
        /usr/sbin/chown "${file_like_is% *}" "$2" && /bin/chmod "${file_like_is#* }" "$2"
}

# The hosts file root may change: where FILE leads, following links only
# while each lies in a folder that only root can change, eight at most, to a
# regular file in such a folder, neither of them locked by a flag. Whatever a user can
# change on the way could point root's writes at any file of root's, or swap
# root's new file for a link while it is written. Sets hosts_real to that
# file's path, free of links; on failure hosts_was to why: untrusted,
# unreadable or locked. hosts_vouched is 1 only once the whole way is
# checked: a path it gave up on, such as one into a folder that does not
# exist yet, is anyone's to fill and is never read.
hosts_where() { # FILE
    hosts_vouched=0
    hosts_real=$1
    hosts_hops=0
    while :; do
        hosts_folder=${hosts_real%/*}
        hosts_folder=${hosts_folder:-/}
        [ -d "$hosts_folder" ] || { hosts_was=unreadable; return 1; }
        hosts_folder=$(root_only_folder "$hosts_folder") || { hosts_was=untrusted; return 1; }
        hosts_real=${hosts_folder%/}/${hosts_real##*/}
        [ -L "$hosts_real" ] || break
        hosts_hops=$((hosts_hops + 1))
        [ "$hosts_hops" -le 8 ] || { hosts_was=untrusted; return 1; }
        hosts_link=$(/usr/bin/readlink "$hosts_real") || { hosts_was=unreadable; return 1; }
        case $hosts_link in
        /*) hosts_real=$hosts_link ;;
        *) hosts_real=${hosts_folder%/}/$hosts_link ;;
        esac
    done
    [ -f "$hosts_real" ] || { hosts_was=unreadable; return 1; }
    # A locked or append-only file cannot be replaced, and a copy that
    # carried its flags could not be removed again.
    hosts_flags=$(file_flags "$hosts_real")
    hosts_folder_flags=$(file_flags "$hosts_folder")
    if [ -z "$hosts_flags" ] || [ -z "$hosts_folder_flags" ]; then
        hosts_was=unreadable
        return 1
    fi
    if locking "$hosts_flags" || locking "$hosts_folder_flags" ||
        case ,$hosts_flags, in *,sunlnk,*) true ;; *) false ;; esac; then
        hosts_was=locked
        return 1
    fi
    hosts_vouched=1
}

# FILE, a path hosts_where gave, as hosts_text makes it, by one rename. The
# new file is checked before the rename, so that a write cut short (a full
# volume) never replaces the file. Through a link, the file the link points
# at is replaced, so that the link stays a link.
hosts_replace() { # FILE STATE [TIME]
    /bin/rm -f "${1%/*}"/.stillwick-hosts.?????? # left by a killed run
    hosts_new=$(/usr/bin/mktemp "${1%/*}/.stillwick-hosts.XXXXXX") || return 1
    if hosts_text "$@" >"$hosts_new" && [ "$(hosts_state "$hosts_new")" = "$2" ] &&
        file_like "$1" "$hosts_new" && /bin/mv -f "$hosts_new" "$1"; then
        return 0
    fi
    /bin/rm -f "$hosts_new"
    return 1
}

# The copy of the hosts file as the first block found it, taken once, from
# the file hosts_where just found (or found locked). It is made under a
# temporary name and renamed, so that a run killed while it copies leaves no
# part of a copy for later runs to keep; its times are the file's, its
# flags never.
hosts_backup_once() { # FOUND: 0 when hosts_where found the file
    /bin/rm -f "${hosts_backup%/*}"/.stillwick-backup.?????? # left by a killed run
    [ ! -f "$hosts_backup" ] || return 0
    # Nor where a flag would keep the copy from being renamed or removed.
    hosts_backup_flags=$(file_flags "${hosts_backup%/*}")
    [ -n "$hosts_backup_flags" ] && ! locking "$hosts_backup_flags" || return 0
    [ "$1" = 0 ] || [ "$hosts_was" = locked ] || return 0
    hosts_copy=$(/usr/bin/mktemp "${hosts_backup%/*}/.stillwick-backup.XXXXXX") || return 0
    if /bin/cat "$hosts_real" >"$hosts_copy" && file_like "$hosts_real" "$hosts_copy" &&
        /usr/bin/touch -r "$hosts_real" "$hosts_copy" && /bin/mv -f "$hosts_copy" "$hosts_backup"; then
        return 0
    fi
    /bin/rm -f "$hosts_copy"
}

# One current section in FILE, the other lines as they were. Sets hosts_was
# to the state found (or unreadable) and hosts_changed to 1 when it wrote.
hosts_add_section() { # FILE TIME
    hosts_changed=0
    hosts_where "$1" || return 0
    hosts_add_found "$2"
}

# The same in the file hosts_where has just found.
hosts_add_found() { # TIME
    hosts_was=$(hosts_state "$hosts_real") || hosts_was=unreadable
    case $hosts_was in
    none | outdated) hosts_replace "$hosts_real" current "$1" && hosts_changed=1 ;;
    esac
}

# No section left in FILE, the other lines as they were; a start line
# without an end line keeps the file as it is. Same variables.
hosts_remove_sections() { # FILE
    hosts_changed=0
    hosts_where "$1" || return 0
    hosts_was=$(hosts_state "$hosts_real") || hosts_was=unreadable
    case $hosts_was in
    current | outdated) hosts_replace "$hosts_real" none && hosts_changed=1 ;;
    esac
}

# Whether the hosts file ended as ACTION asked, one current section or none:
# sets failure to the sentence for the user, or to nothing. A write that
# failed (a locked file, a read-only volume) or a dangling start that kept
# the file as it was must not read as done. A file root may not change, or
# that a flag locks, is named as such, and read no further; nor is a path
# that hosts_where did not vouch for.
hosts_outcome() { # block|unblock
    failure=''
    case $hosts_was/$1 in
    untrusted/*) failure=$say_hosts_untrusted ;;
    locked/*) failure=$say_hosts_locked ;;
    */block) [ "$hosts_vouched" = 1 ] && [ "$(hosts_state "$hosts_real")" = current ] ||
        failure=$say_block_failed ;;
    */unblock) [ "$hosts_vouched" = 1 ] && [ "$(hosts_state "$hosts_real")" = none ] ||
        failure=$say_unblock_failed ;;
    esac
}

# ---------------------------------------------------------------------------
# The change log: one line "TIME ACTOR EVENT" for every change, kept under
# log_limit bytes by dropping the oldest whole lines down to log_keep.
# /Library/Logs is writable by admin users, so anything may stand at the
# folder's and the file's names: the folder is made one that only root can
# change on every call, or nothing is written and the user reads why; a file
# at the log's name that root alone did not make is moved aside, unread, and
# the log starts afresh with a line that says so. A new log is made under a
# temporary name and renamed into place. A subshell, so that it works inside
# the folder itself: a folder that replaces ours by name later does not take
# the writes. It fails when the line could not be written; callers carry on,
# since the change it records has already happened.
log_change() ( # ACTOR EVENT
    if ! { trusted_folder "$log_dir" && cd -P "$log_dir" && [ "$(pwd -P)" = "$log_dir" ] &&
        root_folder .; }; then
        printf '%s\n' "$say_log_folder_untrusted" >&2
        exit 1
    fi
    # macOS's date has no %:z; the colon goes in by hand.
    log_time=$(/bin/date '+%Y-%m-%dT%H:%M:%S%z') || exit 1
    log_time=${log_time%??}:${log_time#"${log_time%??}"}
    log_event=$(printf '%s' "$2" | /usr/bin/tr '\t\r\n' '   ')
    log_note=''
    # What killed runs left of new logs is a day old at least: a run under
    # way may be about to rename its own, and this line is not always
    # written under the lock.
    /usr/bin/find . ! -name . -prune -name ".$log_name.??????" -mtime +0 -exec /bin/rm -f {} + 2>/dev/null
    if { [ -e "$log_name" ] || [ -L "$log_name" ]; } && ! trusted_file "$log_name"; then
        log_aside=$(set_aside "$log_name") || exit 1
        log_note="untrusted log replaced, the file found moved to $log_dir/$log_aside/$log_name"
    fi
    if [ ! -e "$log_name" ]; then
        log_new=$(/usr/bin/mktemp ".$log_name.XXXXXX") || exit 1
        if ! { /usr/sbin/chown 0:0 "$log_new" && /bin/chmod 0644 "$log_new" &&
            /bin/mv -f "$log_new" "$log_name"; }; then
            /bin/rm -f "$log_new"
            exit 1
        fi
    fi
    {
        [ -z "$log_note" ] || printf '%s %s %s\n' "$log_time" "$1" "$log_note"
        printf '%s %s %s\n' "$log_time" "$1" "$log_event"
    } >>"$log_name" || exit 1
    /usr/sbin/chown 0:0 "$log_name" && /bin/chmod 0644 "$log_name" || exit 1
    # BSD wc pads the count with blanks.
    log_size=$(/usr/bin/wc -c <"$log_name" | /usr/bin/tr -d ' ') || exit 1
    [ "$log_size" -le "$log_limit" ] && exit 0
    # The newest whole lines that fit; in the C locale length() counts bytes.
    log_kept=$(/usr/bin/mktemp ".$log_name.XXXXXX") || exit 1
    if LC_ALL=C /usr/bin/awk -v keep="$log_keep" '{ line[NR] = $0 } END { size = 0; first = NR + 1;
        while (first > 1 && size + length(line[first - 1]) + 1 <= keep) { first--; size += length(line[first]) + 1 }
        for (i = first; i <= NR; i++) print line[i] }' "$log_name" >"$log_kept" &&
        /bin/chmod 0644 "$log_kept" && /bin/mv -f "$log_kept" "$log_name"; then
        exit 0
    fi
    /bin/rm -f "$log_kept"
    exit 1
)

# The actor of the window's runs: "window:" and the short name of the user,
# or the user id where a plain short name is not found, since anything else
# would break the log's fields.
window_actor() {
    actor=$(/usr/bin/id -un "$run_user" 2>/dev/null)
    case $actor in '' | *[!A-Za-z0-9._-]*) actor=$run_user ;; esac
    actor=window:$actor
}

# The end of block, unblock and release-majors: failure holds the sentences
# for the user, or nothing. Logs the outcome of ACTION, then DONE and
# status 0, or the sentences on the error stream and status 1.
finish() { # ACTION
    if [ -z "$failure" ]; then log_change "$actor" "$1: done"; else log_change "$actor" "$1: failed: $failure"; fi
    if [ -z "$failure" ]; then echo 'DONE'; else printf '%s\n' "$failure" >&2; exit 1; fi
}

# Adds a sentence to failure.
fail_also() { # SENTENCE
    [ -z "$1" ] || failure="${failure:+$failure }$1"
}

# A note for the user that does not make the run fail. do shell script drops
# the error stream of a script that succeeds, so it goes to both.
tell() { # SENTENCE
    printf '%s\n' "$1" >&2
    printf '%s\n' "$1"
}

# ---------------------------------------------------------------------------
# The update settings as the first block found them, for unblock to give
# back: recorded_settings, each with its type and value, or as not set.

# Copies setting sw_k from domain FROM to domain TO with the type TYPE, as
# `defaults read-type` prints it: `defaults read` prints a boolean as 1 or 0,
# while -bool is documented for true and false only. UNSET, a command, runs
# for a key FROM does not hold, OTHER for a type these lines cannot carry.
copy_setting() { # FROM TO TYPE UNSET OTHER
    sw_v=$(/usr/bin/defaults read "$1" "$sw_k" 2>/dev/null)
    case $3 in
    'Type is boolean')
        if [ "$sw_v" = 1 ]; then sw_v=true; else sw_v=false; fi
        /usr/bin/defaults write "$2" "$sw_k" -bool $sw_v
        ;;
    'Type is integer') /usr/bin/defaults write "$2" "$sw_k" -int "$sw_v" ;;
    'Type is float') /usr/bin/defaults write "$2" "$sw_k" -float "$sw_v" ;;
    'Type is string') /usr/bin/defaults write "$2" "$sw_k" -string "$sw_v" ;;
    '') "$4" ;;
    *) "$5" ;;
    esac
}

# Which of the seven hold the block's own value, as defaults read prints
# it: their keys in sw_held (each between blanks), sw_all 1 when all seven
# do, and sw_proof 1 when a block wrote them: the catalog holds the loopback
# address, which no one else points updates at, or every setting the guard
# holds is at its value.
settings_held() {
    sw_held=' '
    sw_all=1
    sw_guarded=1
    set -f
    # shellcheck disable=SC2086 # the table's words, four a setting
    set -- $block_settings
    set +f
    while [ $# -ge 4 ]; do
        sw_want=$4
        [ "$sw_want" != - ] || sw_want=$3
        if [ "$(/usr/bin/defaults read "$update_prefs" "$1" 2>/dev/null)" = "$sw_want" ]; then
            sw_held="$sw_held$1 "
        else
            sw_all=0
            [ "$4" = - ] || sw_guarded=0
        fi
        shift 4
    done
    sw_proof=$sw_guarded
    case $sw_held in *" $catalog_setting "*) sw_proof=1 ;; esac
}

# Whether setting sw_k was found at the block's own value.
held() {
    case $sw_held in *" $sw_k "*) return 0 ;; esac
    return 1
}

# Gives setting sw_k back in DOMAIN as an unblock without a record does:
# a switch switched on, any other setting removed by UNSET.
give_back() { # DOMAIN UNSET
    case " $reenabled_settings " in
    *" $sw_k "*) /usr/bin/defaults write "$1" "$sw_k" -bool true ;;
    *) "$2" ;;
    esac
}

# Whether the record is root's: a regular file that no one but root may
# write. A second name does not count against it: anyone may hard-link a
# file they can reach, and root only reads the record, never writes to it.
record_trusted() {
    [ -n "$(/usr/bin/find "$settings_record" -prune -type f -user 0 ! -perm -020 ! -perm -002 2>/dev/null)" ]
}

# Records the settings when they are not all the block's own, whatever the
# hosts file holds: a block that fails at the hosts file still writes the
# block's values, and its retry must not take them for the user's. Where a
# block wrote them (sw_proof), a setting still at the block's value is
# recorded as an unblock without a record would give it back, never as the
# user's. A record kept from before stays while any setting holds the
# block's value; found while none does, it is stale (a Mac unblocked by
# hand, or one brought over from another Mac) and is made anew. The folder
# is made one that only root can change first; a file at the record's name
# that root alone did not make is moved aside, the user told, and counts as
# none. A key that is not set is recorded as an empty array, a type none of
# these settings has, so the record names all keys and a missing one shows
# it incomplete; a key of a type these lines cannot write back gets no
# entry, and unblock then trusts no part of it. Written in a new folder of
# its own, since defaults adds ".plist" to any name, then renamed into place
# with its owner and mode. Settings that are about to change and could not
# be recorded are told of.
record_settings() {
    settings_held
    [ $sw_all = 0 ] || return 0
    if ! trusted_folder "$support_dir"; then
        tell "$say_not_recorded"
        return 0
    fi
    record_leftovers_gone
    if [ -e "$settings_record" ] || [ -L "$settings_record" ]; then
        if ! record_trusted; then
            if set_aside "$settings_record" >/dev/null; then tell "$say_record_set_aside"; fi
        elif [ "$sw_held" != ' ' ]; then
            return 0
        else
            /bin/rm -f "$settings_record"
        fi
    fi
    [ ! -e "$settings_record" ] && [ ! -L "$settings_record" ] || return 0
    if sw_new=$(/usr/bin/mktemp -d "$support_dir/.settings.XXXXXX"); then
        sw_domain=${settings_record##*/}
        sw_domain=$sw_new/${sw_domain%.plist}
        for sw_k in $recorded_settings; do
            if [ $sw_proof = 1 ] && held; then
                give_back "$sw_domain" record_unset
            else
                copy_setting "$update_prefs" "$sw_domain" \
                    "$(/usr/bin/defaults read-type "$update_prefs" "$sw_k" 2>/dev/null)" record_unset :
            fi
        done
        /usr/sbin/chown 0:0 "$sw_domain.plist" && /bin/chmod 644 "$sw_domain.plist" &&
            /bin/mv -f "$sw_domain.plist" "$settings_record"
        /bin/rm -rf "$sw_new"
    fi
    record_trusted || tell "$say_not_recorded"
}

# Puts the recorded settings back; the record itself goes only once the
# whole unblock has succeeded (record_done), so that a retry gives back
# from it rather than guessing. A record that cannot be trusted is kept
# beside as ….damaged, and the user is told; the settings are then switched
# on as unblock always has. A good record that cannot be copied now (a full
# volume) is neither: it stays, no setting changes, and settings_failure
# asks for space and a retry. Without a record, only where a block wrote
# the settings (sw_proof) is each one still at the block's value given
# back; every other is the user's and stays. Nothing in a folder that
# others may change is read as root. The record is read from a copy under
# a new name: the preferences daemon may still hold an earlier record at
# the record's own path.
restore_settings() {
    sw_restored=0
    sw_told=0
    settings_failure=''
    if { [ -e "$support_dir" ] || [ -L "$support_dir" ]; } && ! trusted_folder "$support_dir"; then
        tell "$say_record_folder_untrusted"
        sw_told=1
    elif [ -e "$settings_record" ] || [ -L "$settings_record" ]; then
        # Every key first: a record that cannot be read, misses a key or
        # holds a type these lines never write is not trusted in any part,
        # nor is one that root alone did not make. The types are kept, in
        # key order, as the positional parameters.
        sw_ok=0
        sw_copy=''
        set --
        if record_trusted; then
            if ! { sw_copy=$(/usr/bin/mktemp -d "$support_dir/.settings.XXXXXX") &&
                /bin/cp "$settings_record" "$sw_copy/record.plist"; }; then
                [ -z "$sw_copy" ] || /bin/rm -rf "$sw_copy"
                settings_failure=$say_record_not_copied
                return 0
            fi
            sw_from=$sw_copy/record
            sw_ok=1
            for sw_k in $recorded_settings; do
                sw_t=$(/usr/bin/defaults read-type "$sw_from" "$sw_k" 2>/dev/null)
                case $sw_t in
                'Type is boolean' | 'Type is integer' | 'Type is float' | 'Type is string' | 'Type is array') ;;
                *) sw_ok=0 ;;
                esac
                set -- "$@" "$sw_t"
            done
        fi
        if [ $sw_ok = 1 ]; then
            for sw_k in $recorded_settings; do
                copy_setting "$sw_from" "$update_prefs" "$1" : unset_setting
                shift
            done
            sw_restored=1
        else
            # Whatever stood at the name before goes: mv would move into a
            # folder, or through a link to one, found there.
            /bin/rm -rf "$settings_record.damaged"
            /bin/mv -f "$settings_record" "$settings_record.damaged"
            tell "$say_record_damaged"
            sw_told=1
        fi
        [ -z "$sw_copy" ] || /bin/rm -rf "$sw_copy"
    fi
    [ $sw_restored = 0 ] || return 0
    if [ $sw_told = 1 ]; then
        for sw_k in $recorded_settings; do give_back "$update_prefs" unset_setting; done
        return 0
    fi
    settings_held
    [ "$sw_proof" = 1 ] || return 0
    for sw_k in $recorded_settings; do
        if held; then give_back "$update_prefs" unset_setting; fi
    done
}

# The end of an unblock: the record it gave back goes once nothing failed
# (FAILURE empty); then our folder, when nothing else is in it. It may hold
# the guard's files too, and it goes only empty, but not for what a killed
# block left of a record.
record_done() { # FAILURE
    [ -n "$1" ] || [ "$sw_restored" = 0 ] || /bin/rm -f "$settings_record"
    record_leftovers_gone
    /bin/rmdir "$support_dir" 2>/dev/null || true
}

# Removes the new records that killed blocks left in our folder, through the
# folder itself and only while only root can change it.
record_leftovers_gone() {
    (cd -P "$support_dir" 2>/dev/null && [ "$(pwd -P)" = "$support_dir" ] && root_folder . &&
        /bin/rm -rf ./.settings.??????) || true
}

unset_setting() {
    /usr/bin/defaults delete "$update_prefs" "$sw_k" 2>/dev/null || true
}

record_unset() {
    /usr/bin/defaults write "$sw_domain" "$sw_k" -array
}

# ---------------------------------------------------------------------------
# What belongs to the user who clicked is changed as that user, in that
# user's session, with root's rights dropped. The user root acts for is
# run_user; for root itself there is no such step.
#
# A process of the user's can stop such a step, and a wedged preferences
# daemon does the same: so each step gets user_step_limit seconds, runs
# with its output nowhere (do shell script waits until every holder of the
# script's pipes has closed them), and one that is still running then is
# left behind and logged, while the run goes on without it.

as_user() { # WHAT COMMAND [ARG...]
    user_step_what=$1
    shift
    /bin/launchctl asuser "$run_user" /usr/bin/sudo -u "#$run_user" "$@" </dev/null >/dev/null 2>&1 &
    user_step=$!
    user_step_tenths=0
    while kill -0 "$user_step" 2>/dev/null; do
        if [ "$user_step_tenths" -ge $((user_step_limit * 10)) ]; then
            kill -KILL "$user_step" 2>/dev/null
            wait "$user_step" 2>/dev/null
            log_change "$actor" "user step timed out after $user_step_limit seconds, left behind: $user_step_what"
            return 1
        fi
        /bin/sleep 0.1
        user_step_tenths=$((user_step_tenths + 1))
    done
    wait "$user_step"
}

user_caches() {
    [ "$run_user" != 0 ] || return 0
    user_home=$(/usr/bin/dscacheutil -q user -a uid "$run_user" 2>/dev/null |
        /usr/bin/awk 'sub(/^dir: /, "") { print; exit }')
    # The wildcard is the user's shell's to expand: root lists nothing in the
    # user's home. The single quotes are meant: $1 is for the user's shell.
    # shellcheck disable=SC2016
    if [ -n "$user_home" ]; then
        as_user 'the update caches in the home folder' \
            /bin/sh -c 'rm -rf "$1"/Library/Caches/com.apple.SoftwareUpdate*' sh "$user_home" || true
    fi
}

user_settings() {
    [ "$run_user" != 0 ] || return 0
    as_user 'the Settings badge' \
        /usr/bin/defaults write "$attention_prefs" AttentionPrefBundleIDs 0 || true
    as_user "the domain $user_update_prefs" /usr/bin/defaults delete "$user_update_prefs" || true
}

# ---------------------------------------------------------------------------
# The keep-blocked guard: this file as $guard_script, which launchd's job
# $guard_job runs with the verb keep-blocked.

guard_present() {
    [ -e "$guard_job" ] || [ -L "$guard_job" ] || [ -e "$guard_script" ] || [ -L "$guard_script" ] ||
        /bin/launchctl print "system/$guard_label" >/dev/null 2>&1
}

# Succeeds only when nothing of the guard is left. Leftovers of an install
# that was cut short go too: they are ours.
guard_remove() {
    /bin/launchctl bootout "system/$guard_label" 2>/dev/null
    /bin/rm -f "$guard_job" "$guard_script" "$support_dir"/.keep-blocked.sh.* \
        "/Library/LaunchDaemons/.$guard_label.plist".*
    # The folder is shared with other files of ours; it goes only empty.
    /bin/rmdir "$support_dir" 2>/dev/null
    ! guard_present
}

# Writes what COMMAND prints to a new file beside PATH, gives it its owner
# and MODE and moves it into place, so that a guard running meanwhile never
# reads a half-written file.
write_root_file() { # PATH MODE COMMAND
    new_file=$(/usr/bin/mktemp "${1%/*}/.${1##*/}.XXXXXX") || return 1
    "$3" >"$new_file" || { /bin/rm -f "$new_file"; return 1; }
    if ! { /usr/sbin/chown 0:0 "$new_file" && /bin/chmod "$2" "$new_file" && /bin/mv -f "$new_file" "$1"; }; then
        /bin/rm -f "$new_file"
        return 1
    fi
}

# The guard's files root:wheel, its folder 0755, script 0755 and job 0644,
# then the job loaded afresh. launchd runs what lies in the folder as root.
guard_install() {
    trusted_folder "$support_dir" || return 1
    write_root_file "$guard_script" 0755 stillwick_root_text || return 1
    write_root_file "$guard_job" 0644 guard_job_text || return 1
    /bin/launchctl enable "system/$guard_label" || return 1
    /bin/launchctl bootout "system/$guard_label" 2>/dev/null
    /bin/launchctl bootstrap system "$guard_job" 2>/dev/null && return 0
    # launchd may still be taking the old job down.
    /bin/sleep 1
    /bin/launchctl bootstrap system "$guard_job"
}

# Sets guard_failure to the sentence for the user, or to nothing.
install_guard() {
    guard_failure=''
    if guard_install; then
        log_change "$actor" 'keep-blocked: installed'
    else
        guard_remove
        guard_failure=$say_guard_not_installed
        log_change "$actor" 'keep-blocked: could not be installed'
    fi
}

remove_guard() {
    guard_failure=''
    if guard_present; then
        if guard_remove; then
            log_change "$actor" 'keep-blocked: removed'
        else
            guard_failure=$say_guard_not_removed
            log_change "$actor" 'keep-blocked: could not be removed'
        fi
    fi
}

# ---------------------------------------------------------------------------
# The profile that holds back major upgrades. The user installs it in System
# Settings; only its removal runs as root. As root, `profiles list` names
# the System profiles too, one "profileIdentifier: ID" line each; only the
# whole identifier counts as ours.

hold_installed() {
    /usr/bin/profiles list 2>/dev/null | /usr/bin/awk -v want="profileIdentifier: $hold_majors_id" '
        { sub(/[ \t\r]+$/, "") }
        length($0) >= length(want) && substr($0, length($0) - length(want) + 1) == want { found = 1 }
        END { exit !found }'
}

# Sets hold_failure to the sentence for the user, or to nothing. A Mac
# without the profile has nothing to remove and nothing to log.
remove_hold() {
    hold_failure=''
    if hold_installed; then
        if /usr/bin/profiles remove -identifier "$hold_majors_id" >/dev/null 2>&1 && ! hold_installed; then
            log_change "$actor" 'hold-majors: removed'
        else
            # The sentence names where System Settings lists profiles on
            # this Mac: under Privacy & Security until macOS 14, under
            # General from macOS 15.
            case $(/usr/bin/sw_vers -productVersion 2>/dev/null) in
            13 | 13.* | 14 | 14.*) hold_failure=$say_hold_not_removed_before_15 ;;
            *) hold_failure=$say_hold_not_removed ;;
            esac
        fi
    fi
}

# ---------------------------------------------------------------------------
# The verbs

block() {
    window_actor
    # The file is found once, for the backup and for the section alike.
    hosts_changed=0
    hosts_where "$hosts_file"
    hosts_found=$?
    hosts_backup_once $hosts_found
    record_settings
    [ $hosts_found != 0 ] || hosts_add_found "${run_time:?}"
    /usr/bin/dscacheutil -flushcache
    /usr/bin/killall -HUP mDNSResponder 2>/dev/null || true
    for service in $update_daemons; do
        /bin/launchctl disable "system/$service" 2>/dev/null || true
        /bin/launchctl bootout "system/$service" 2>/dev/null || true
    done
    for service in $update_agents; do
        /bin/launchctl disable "gui/$run_user/$service" 2>/dev/null || true
        /bin/launchctl bootout "gui/$run_user/$service" 2>/dev/null || true
    done
    set -f
    # shellcheck disable=SC2086 # the table's words, four a setting
    set -- $block_settings
    set +f
    while [ $# -ge 4 ]; do
        /usr/bin/defaults write "$update_prefs" "$1" "$2" "$3"
        shift 4
    done
    /bin/rm -rf /Library/Updates/* 2>/dev/null || true
    # Each user owns a folder on the way down: found without following links
    # and removed from the folder it was found in, nothing outside
    # /var/folders can be reached through one.
    /usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name 'com.apple.SoftwareUpdate*' -execdir /bin/rm -rf {} + 2>/dev/null || true
    /usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name 'com.apple.softwareupdated*' -execdir /bin/rm -rf {} + 2>/dev/null || true
    /bin/rm -f /var/db/softwareupdate/SoftwareUpdateAttempt.plist 2>/dev/null || true
    /bin/rm -rf /Library/Caches/com.apple.SoftwareUpdate* 2>/dev/null || true
    user_caches
    /bin/rm -rf /var/db/softwareupdate/*.plist 2>/dev/null || true
    user_settings
    /usr/sbin/softwareupdate --reset-ignored 2>/dev/null || true
    /usr/sbin/softwareupdate --ignore "$ignored_release" 2>/dev/null || true
    /usr/bin/killall softwareupdated 2>/dev/null || true
    /usr/bin/killall mobileassetd 2>/dev/null || true
    /usr/bin/killall -9 'System Preferences' 2>/dev/null || true
    /usr/bin/killall -9 'System Settings' 2>/dev/null || true
    if [ "$run_keep" = 1 ]; then install_guard; else remove_guard; fi
    hosts_outcome block
    fail_also "$guard_failure"
    finish block
}

unblock() {
    window_actor
    # The guard goes first, so that it cannot block again what follows; then
    # the profile, since unblock means major upgrades flow again too.
    remove_guard
    remove_hold
    hosts_remove_sections "$hosts_file"
    /usr/bin/dscacheutil -flushcache
    /usr/bin/killall -HUP mDNSResponder 2>/dev/null || true
    for service in $update_daemons; do
        /bin/launchctl enable "system/$service" 2>/dev/null || true
        /bin/launchctl bootstrap system "/System/Library/LaunchDaemons/$service.plist" 2>/dev/null || true
    done
    for service in $update_agents; do
        /bin/launchctl enable "gui/$run_user/$service" 2>/dev/null || true
    done
    restore_settings
    /usr/sbin/softwareupdate --reset-ignored 2>/dev/null || true
    /usr/bin/killall softwareupdated 2>/dev/null || true
    hosts_outcome unblock
    fail_also "$guard_failure"
    fail_also "$hold_failure"
    fail_also "$settings_failure"
    record_done "$failure"
    finish unblock
}

release_majors() {
    window_actor
    remove_hold
    if [ -z "$hold_failure" ]; then echo 'DONE'; else printf '%s\n' "$hold_failure" >&2; exit 1; fi
}

# The guard logs what it finds under its own name; a run that logs nothing
# else logs that nothing drifted, so every run leaves a line.
note() { # EVENT
    log_change "$guard_actor" "$1"
    logged=1
}

keep_blocked() {
    # Device management owns updates on a managed Mac: "Yes" on either
    # enrollment line, or a server named. A profiles tool that fails cannot
    # tell, so that counts as managed.
    if ! enrollment=$(/usr/bin/profiles status -type enrollment 2>/dev/null) ||
        printf '%s\n' "$enrollment" | /usr/bin/awk '/^[ \t]*Enrolled via DEP:[ \t]*Yes/ || /^[ \t]*MDM enrollment:[ \t]*Yes/ || /MDM server/ { managed = 1 } END { exit !managed }'; then
        note 'managed Mac (device management owns updates), nothing changed'
        exit 0
    fi
    # The section as Block writes it, with this run's time; a dangling start
    # is the user's to mend. The caches are flushed only when the file
    # changed, so that a run that finds nothing touches nothing.
    hosts_add_section "$hosts_file" "$(/bin/date '+%Y-%m-%d %H:%M:%S')"
    case $hosts_was/$hosts_changed in
    current/*) ;;
    none/1) note "${log_drift}hosts section missing, restored" ;;
    outdated/1) note "${log_drift}hosts section out of date, restored" ;;
    dangling/*) note 'hosts section damaged (a start line has no end line), left as it is' ;;
    untrusted/*) note 'hosts file could not be changed safely (it leads into a folder others can change, or through too many links), left as it is' ;;
    locked/*) note 'hosts file could not be changed (a flag locks it), left as it is' ;;
    *) note 'hosts file could not be read or changed, left as it is' ;;
    esac
    if [ "$hosts_changed" = 1 ]; then
        /usr/bin/dscacheutil -flushcache
        /usr/bin/killall -HUP mDNSResponder 2>/dev/null
    fi
    # Each setting Block writes that the guard holds: KEY TYPE VALUE and what
    # defaults read prints for it, or - for one it leaves alone.
    set -f
    # shellcheck disable=SC2086 # the table's words, four a setting
    set -- $block_settings
    set +f
    while [ $# -ge 4 ]; do
        if [ "$4" != - ]; then
            was=$(/usr/bin/defaults read "$update_prefs" "$1" 2>/dev/null) || was='not set'
            if [ "$was" != "$4" ]; then
                if /usr/bin/defaults write "$update_prefs" "$1" "$2" "$3"; then
                    note "$log_drift$1 was $was, set to $4"
                else
                    note "could not set $1 (was $was)"
                fi
            fi
        fi
        shift 4
    done
    [ "$logged" = 1 ] || log_change "$guard_actor" 'checked: nothing drifted'
    exit 0
}

# ---------------------------------------------------------------------------
# The common start: nothing from whoever started the run (only the system's
# own folders, no working folder that a relative path could answer, files
# made for root alone to write), then the lock, then the verb.

stillwick_main() { # VERB
    PATH=/usr/bin:/bin:/usr/sbin:/sbin
    export PATH
    umask 022
    cd / || exit 1
    logged=0
    case ${1-} in
    keep-blocked) ;;
    block | unblock | release-majors) run_facts ;;
    *)
        echo "usage: stillwick-root.sh block|unblock|keep-blocked|release-majors" >&2
        exit 2
        ;;
    esac
    run_lock
    case $?/$1 in
    0/*) ;;
    1/keep-blocked) note "another run was under way for the whole $lock_wait seconds, nothing changed"; exit 0 ;;
    */keep-blocked) note "the lock could not be made in $lock_dir, nothing changed"; exit 0 ;;
    1/*) printf '%s\n' "$say_lock_busy" >&2; exit 1 ;;
    *) printf '%s\n' "$say_lock_failed" >&2; exit 1 ;;
    esac
    case $1 in
    block) block ;;
    unblock) unblock ;;
    keep-blocked) keep_blocked ;;
    release-majors) release_majors ;;
    esac
}
