#pragma once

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

} // namespace stillwick
