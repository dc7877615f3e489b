#pragma once

#include "command_runner.h"
#include "shared_types.h"

#include <memory>

namespace stillwick {

// Opens /dev/null on each of descriptors 0 to 2 that the parent left closed,
// before anything else can take their numbers: otherwise the first
// descriptor Qt opens becomes "standard output" and the output goes into it.
// A closed standard output is opened for reading only, so that writing to it
// still fails and is reported as lost output.
void fill_closed_standard_descriptors();

// Makes Ctrl-C, SIGTERM and SIGHUP end the children `runner` has started
// (each leads a process group of its own, which a terminal's Ctrl-C does not
// reach) before the program ends by that signal. Call it before any thread
// is started: the signals are blocked in every thread and taken by one of
// its own.
void end_children_on_signals(std::shared_ptr<ProcessRunner> runner);

// The user the printed scripts act for, given the id the program runs as
// (`uid`) and the environment's SUDO_UID (null where unset). Under sudo the
// program runs as root, and the user is the one who ran sudo, whom sudo
// names in SUDO_UID; that word counts only when the program runs as root
// and it is a plain decimal number. Otherwise the user is `uid` itself.
UserId script_user_id(UserId uid, const char *sudo_uid);

// Returns at once, unless one of those signals has come: then the children
// have been ended and their results are not the Mac's answers, so it waits
// for the signal to end the program rather than let them be printed.
void hold_if_ending();

} // namespace stillwick
