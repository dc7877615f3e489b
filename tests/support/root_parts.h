#pragma once

// Parts of the root file run alone by /bin/sh on files of a test's own: its
// functions and facts, with the hosts path swapped, then a few calls, with
// the log's writer left out.

#include "hosts_block.h"
#include "scripts.h"

#include <QString>

namespace stillwick::testing {

// The Mac's answers on folders and flags, the hosts functions' one seam: a
// test's own files under /tmp lie in folders that no trust check passes (nor
// could a developer who is not root own any of root's), so here every folder
// counts as root's alone, where it really is, and no file holds a flag. The
// simulated Mac's suites run the real checks.
inline const QString TRUSTING_SEAM =
    QStringLiteral("root_only_folder() { (cd -P \"$1\" 2>/dev/null && pwd -P); }\n"
                   "file_flags() { echo -; }\n");

// The library with `hosts` in place of the hosts path, then `calls`.
inline QString root_part(const QString &hosts, const QString &calls) {
    QString library = build_root_library();
    library.replace(QStringLiteral("\nhosts_file='") + HOSTS_FILE + u'\'',
                    QStringLiteral("\nhosts_file='") + hosts + u'\'');
    // macOS keeps chown in /usr/sbin, this system in /usr/bin or /bin.
    library.replace(QStringLiteral("/usr/sbin/chown "), QStringLiteral("chown "));
    return library + QStringLiteral("log_change() { :; }\n") + TRUSTING_SEAM + calls + u'\n';
}

// What block does to the hosts file, and how it ends on it alone.
inline QString block_hosts_part(const QString &hosts, const QString &time) {
    return root_part(hosts, QStringLiteral("hosts_add_section \"$hosts_file\" '%1'\n"
                                           "hosts_outcome block\nfinish block")
                                .arg(time));
}

// What unblock does to the hosts file, and how it ends on it alone.
inline QString unblock_hosts_part(const QString &hosts) {
    return root_part(hosts, QStringLiteral("hosts_remove_sections \"$hosts_file\"\n"
                                           "hosts_outcome unblock\nfinish unblock"));
}

} // namespace stillwick::testing
