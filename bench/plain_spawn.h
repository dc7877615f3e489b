#pragma once

#include <string>

namespace stillwick::bench {

// The floors the runner is held against: the plainest way to start
// /bin/sh -c `cmd` and wait for it, with nothing captured.

// Both streams go to /dev/null. Returns the exit status, or -1.
int run_to_null(const std::string &cmd);

// Both streams go to pipes that a bare poll/read loop empties into one
// reused buffer. Returns the number of bytes read from both, or -1.
long long run_and_discard(const std::string &cmd);

} // namespace stillwick::bench
