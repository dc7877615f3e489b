#pragma once

#include <QString>
#include <QStringList>

namespace stillwick {

// Shell lines that define the tests root applies before it writes into, or
// reads back from, a folder of ours that a user may have prepared:
//
//   trusted_folder FOLDER
//       makes FOLDER (an absolute path without links in it) a folder that
//       only root can change: made 0755 where missing, or taken over where
//       it is a real folder, then owned by root:wheel, mode 0755, with no
//       access control list. It fails, changing nothing, where a link or
//       anything but a folder stands at the name.
//   root_folder FOLDER
//       whether FOLDER, as it stands now, is such a folder (its list aside).
//   trusted_file FILE
//       whether FILE is a regular file owned by root with one link that no
//       one but root may write: not a link, nor a second name of a file that
//       lives elsewhere.
//   set_aside FILE
//       moves whatever stands at FILE, unread and unfollowed, into a new
//       folder beside it named after it (NAME.untrusted.XXXXXX), and prints
//       where it went.
//
// They use only what both macOS and the simulated Mac's tools take: find's
// POSIX tests rather than stat, whose options differ between the two.
QStringList build_trust_function_lines();

} // namespace stillwick
