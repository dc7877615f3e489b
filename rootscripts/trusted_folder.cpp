#include "trusted_folder.h"

namespace stillwick {

QStringList build_trust_function_lines() {
    return {
        QStringLiteral("root_folder() {"),
        QStringLiteral("    [ -n \"$(/usr/bin/find \"$1\" -prune -type d -user 0 -group 0 "
                       "-perm 755 2>/dev/null)\" ]"),
        QStringLiteral("}"),
        QStringLiteral("trusted_folder() {"),
        QStringLiteral("    if [ -L \"$1\" ] || { [ ! -d \"$1\" ] && ! /bin/mkdir -m 0755 \"$1\" "
                       "2>/dev/null; }; then return 1; fi"),
        // Through the folder itself, not its name: a folder swapped in after
        // the test above is either elsewhere (and pwd says so) or is the
        // one that gets root's owner and mode.
        QStringLiteral("    (cd -P \"$1\" 2>/dev/null && [ \"$(pwd -P)\" = \"$1\" ] && "
                       "/usr/sbin/chown 0:0 . && /bin/chmod 0755 . && /bin/chmod -N . && "
                       "root_folder .)"),
        QStringLiteral("}"),
        QStringLiteral("trusted_file() {"),
        QStringLiteral("    [ -n \"$(/usr/bin/find \"$1\" -prune -type f -user 0 -links 1 "
                       "! -perm -020 ! -perm -002 2>/dev/null)\" ]"),
        QStringLiteral("}"),
        QStringLiteral("set_aside() {"),
        QStringLiteral("    aside=$(/usr/bin/mktemp -d \"$1.untrusted.XXXXXX\") && "
                       "/bin/mv -f \"$1\" \"$aside/\" && echo \"$aside\""),
        QStringLiteral("}"),
    };
}

} // namespace stillwick
