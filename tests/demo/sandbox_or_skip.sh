# Sourced by the demo's script tests with ENTER_MAC, SOURCE_DIR and
# BUILD_DIR set. As root the simulated Mac must work, and a test fails when
# it does not; a normal user's machine may not allow the namespace at all,
# and then the test is skipped (exit 77) with the sandbox's own reason.
if [ "$(id -u)" -ne 0 ]; then
    if ! reason=$(/bin/sh "$ENTER_MAC" "$SOURCE_DIR" "$BUILD_DIR" /bin/true 2>&1); then
        echo "skipped: the simulated Mac cannot be made here: $reason"
        exit 77
    fi
fi
