#pragma once

// The few small types that the program and the root scripts' builders both
// use. It sits at the bottom of the layers and includes nothing of ours.

#include <QDateTime>
#include <QString>
#include <functional>
#include <unistd.h>

namespace stillwick {

// The user id whose GUI-domain agents the scripts switch; on the usual
// single-user Mac this is 501.
using UserId = unsigned int;

// The id of the user running the program.
inline UserId current_user_id() {
    return static_cast<UserId>(::getuid());
}

// The local time, passed in so that tests can fix it.
using Clock = std::function<QDateTime()>;

// "YYYY-MM-DD hh:mm:ss" for the hosts section's "# Added on" line.
inline QString format_block_timestamp(const QDateTime &local_time) {
    return local_time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace stillwick
