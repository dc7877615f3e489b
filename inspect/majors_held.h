#pragma once

#include "command_runner.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace stillwick {

// Whether a major-upgrade delay is in force, and for how many days, as the
// restrictions of the installed profiles say it: the file macOS keeps at
// MANAGED_APP_ACCESS_PLIST (system_paths.h). Readable by everyone, so the
// status needs no administrator rights for it.

// macOS's own delay when the profile sets none.
inline constexpr int MAJORS_DEFAULT_DELAY_DAYS = 30;

// The days of the delay when the property list (XML or binary, as macOS
// writes either) holds forceDelayedMajorSoftwareUpdates true; nothing when
// the key is false or missing, or the bytes are no property list. A delay
// key that is missing or no integer reads as macOS's default.
std::optional<int> parse_majors_held(const QByteArray &plist);

// The file at `path` read as above; a file that is not there, or cannot be
// read, holds nothing back.
std::optional<int> read_majors_held(const QString &path);

// Whether device management owns the Mac, read as the keep-blocked guard
// reads it: "Yes" on either enrollment line, or a server named. A command
// that fails cannot tell, and counts as managed, so that the program never
// acts where an administrator may own updates.
inline const QString ENROLLMENT_COMMAND =
    QStringLiteral("profiles status -type enrollment 2>/dev/null");
bool enrollment_is_managed(const CommandResult &result);

} // namespace stillwick
