#pragma once

#include "shared_types.h"

#include <QStringList>

namespace stillwick {

// The block's steps that belong to the user who asked, user `uid`: the
// update badge of the Settings app, the user's update preference domain and
// the user's own update caches. A root shell reaches none of them by itself:
// the preferences daemon serves root's own domains to root whatever HOME
// says, and "~" is root's home. So each runs in the user's login context as
// the user, root's rights dropped (launchctl asuser, then sudo -u), and the
// caches are found through the home folder that the directory service
// gives for the user id. What the steps create in the user's Library is
// the user's. Each line ends in "2>/dev/null || true", as the lines around
// them do. Where `uid` is 0 there is no such user and the list is empty.
//
// The first line, the cache's, goes where the block clears caches; the
// other two where it hides updates from the Settings app.
QStringList build_user_cache_lines(UserId uid);
QStringList build_user_preference_lines(UserId uid);

} // namespace stillwick
