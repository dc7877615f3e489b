#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace stillwick {

// Holding back the next major macOS while its point and security updates
// keep coming: a configuration profile with one com.apple.applicationaccess
// payload that delays major upgrades only. macOS honours it from 11.3 to 26;
// it cannot be installed from the command line, so the user installs it in
// System Settings, and only its removal runs as root (the root file's
// release-majors, and unblock).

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

} // namespace stillwick
