# shellcheck shell=sh
# Sourced by stage.sh, dist.sh and pkg.sh: loads what CMake wrote about the
# build (version, artifact names, package ids, tool paths) into the shell
# that sources it, or stops with what to do when the build is missing.
# usage: . dist-env.sh; load_dist_env BUILD_DIR
load_dist_env() {
    if [ ! -f "$1/dist/dist.env" ]; then
        echo "$1/dist/dist.env is missing: configure and build first (make build)." >&2
        exit 1
    fi
    # shellcheck source=/dev/null
    . "$1/dist/dist.env"
}
