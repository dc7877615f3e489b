#pragma once

#include "command_runner.h"
#include "shared_types.h"

#include <QString>
#include <QStringList>
#include <QUuid>

namespace stillwick {

// Holding back the next major macOS while its point and security updates
// keep coming: a configuration profile with one com.apple.applicationaccess
// payload that delays major upgrades only. macOS honours it from 11.3 to 26;
// it cannot be installed from the command line, so the user installs it in
// System Settings, and only its removal runs as root.

// The bounds macOS accepts for the delay, and the longest as the default.
inline constexpr int HOLD_MAJORS_MIN_DAYS = 1;
inline constexpr int HOLD_MAJORS_MAX_DAYS = 90;
inline constexpr int HOLD_MAJORS_DEFAULT_DAYS = 90;

// The inner payload's identifier, under the profile's own.
QString hold_majors_payload_identifier();

// The .mobileconfig (an XML property list) that hides each new major macOS
// release for `days` days after its release date: PayloadScope System, the
// two major-upgrade keys and no other deferral key, since those hold back
// point and security updates too. `days` outside the bounds is brought
// within them, so no file macOS refuses is ever written. The two UUIDs are
// the caller's, so that the text is a function of its arguments.
QString build_hold_majors_profile(int days, const QUuid &profile_uuid, const QUuid &payload_uuid);

// Lines for a privileged script that remove the profile when it is
// installed and then log "hold-majors: removed". Where it is not installed
// they change and log nothing. They expect `actor` and `log_change`
// (change_log.h) and set `hold_failure` to the sentence for the user when
// `profiles` could not remove an installed profile, else to the empty text.
QStringList build_hold_majors_removal_lines();

// The removal lines as the unblock script runs them, right after the
// guard's: a profile that could not be removed joins `guard_failure`, so
// that the unblock reports it with the rest.
QStringList build_unblock_hold_majors_lines();

// The script behind "Release Major Upgrades": the removal lines, then DONE
// and status 0, or the sentence on stderr and status 1.
QString build_release_majors_script(UserId uid = 501);

// Builds the release script and runs it as root.
CommandResult do_release_majors(CommandRunner &runner, UserId uid);

// What the user reads when the profile could not be removed.
QString hold_majors_removal_failure_sentence();

} // namespace stillwick
