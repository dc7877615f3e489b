#!/bin/sh
# run_in_shards.sh COUNT TEST [ARG...]
#
# Runs the Qt Test executable TEST as COUNT processes side by side, each
# with every COUNT-th of its rows (function:tag, or the function where it
# has no table), in the order TEST lists them, so that a long table's rows
# share the cores. Every row runs exactly once. Each process prints its
# output whole once it ends, after a line that names its share; the status
# is the first failing process's, or 0. The rows of one suite must not
# share state between processes: each sandbox suite's process makes a
# simulated Mac of its own.
set -u

count=$1
shift
case $count in
'' | *[!0-9]* | 0)
    echo "run_in_shards.sh: COUNT must be a positive number, not '$count'" >&2
    exit 2
    ;;
esac
scratch=$(mktemp -d) || exit 2
trap 'rm -rf "$scratch"' EXIT

# Lines of "Class function [tag...]"; the tag is the rest of the line.
if ! "$@" -datatags >"$scratch/rows" 2>"$scratch/listing"; then
    cat "$scratch/rows" "$scratch/listing"
    echo "run_in_shards.sh: $1 could not list its rows" >&2
    exit 1
fi

# One file of rows per share, one row a line, as Qt Test takes them.
rows=0
while IFS= read -r line; do
    rest=${line#* }
    function=${rest%% *}
    if [ "$function" = "$rest" ]; then
        row=$function
    else
        row=$function:${rest#* }
    fi
    printf '%s\n' "$row" >>"$scratch/share$((rows % count + 1))"
    rows=$((rows + 1))
done <"$scratch/rows"
if [ "$rows" -lt "$count" ]; then
    echo "run_in_shards.sh: $1 lists $rows rows, fewer than $count shares" >&2
    exit 1
fi

pids=""
share=1
while [ "$share" -le "$count" ]; do
    # The rows become the arguments; a tag may hold spaces, never a line feed.
    (
        set -f
        IFS='
'
        # shellcheck disable=SC2046
        set -- "$@" $(cat "$scratch/share$share")
        "$@" >"$scratch/out$share" 2>&1
        echo $? >"$scratch/status$share"
    ) &
    pids="$pids $!"
    share=$((share + 1))
done
# shellcheck disable=SC2086
wait $pids

status=0
share=1
while [ "$share" -le "$count" ]; do
    echo "=== share $share of $count: $(wc -l <"$scratch/share$share") rows"
    cat "$scratch/out$share"
    got=$(cat "$scratch/status$share" 2>/dev/null || echo 1)
    [ "$status" -ne 0 ] || status=$got
    share=$((share + 1))
done
exit "$status"
