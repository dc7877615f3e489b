# Sourced by the demo's script tests with ENTER_MAC, SOURCE_DIR and
# BUILD_DIR set. Where the simulated Mac cannot be made at all (no unshare,
# user namespaces switched off, mounts refused) the test is skipped (exit 77)
# with the sandbox's own reason; any other failure to enter is left for the
# test itself to report as a failure.
if ! reason=$(/bin/sh "$ENTER_MAC" "$SOURCE_DIR" "$BUILD_DIR" /bin/true 2>&1); then
    case $reason in
    *"mac sandbox: skipped:"*)
        echo "skipped: the simulated Mac cannot be made here: $reason"
        exit 77
        ;;
    esac
fi
