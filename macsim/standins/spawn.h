#pragma once

// Starting a program as a Mac's tools start theirs, for the compiled
// stand-ins: only standard input, output and error are handed on, and a
// broken pipe ends the program as it would anywhere else.

#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace standin {

// Where each of the child's three streams goes: a descriptor of ours, or
// /dev/null where it is -1.
struct Streams {
    int in = -1, out = -1, err = -1;
};

// Starts argv[0] (an absolute path) with `env`; returns 0 and the child's
// id, or the errno of a failed start.
int spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env,
          const Streams &streams, pid_t *pid);

// The child's exit status as Python's subprocess reports it: the status, or
// minus the signal that ended it.
int wait_for(pid_t pid);

// Reads both pipes to their ends at once, so that neither child stream can
// fill and stall the other.
void read_both(int out_fd, std::string *out, int err_fd, std::string *err);

} // namespace standin
