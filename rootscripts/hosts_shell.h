#pragma once

#include "hosts_block.h"

#include <QString>
#include <QStringList>

namespace stillwick {

// The shell side of the hosts-section rule of hosts_block.h, for the block
// and unblock scripts and for anything else that runs as root on the Mac.
// Every tool is called by its absolute path, the same on macOS and Debian,
// and awk is held to what POSIX gives (BWK awk on macOS, mawk on Debian),
// so the lines also run under a bare PATH.
//
// Every change to the file is one rename: the new file is written in full
// beside the file (through a symbolic link, beside the file the link points
// at, so the link stays a link), given the file's owner and mode with
// `cp -p`, checked with the rule and renamed over the file. Whatever stops
// a run, the file is the old one or the complete new one.

// The lines that define the rule once, as shell functions, for a script to
// hold before any of the lines below:
//   hosts_state FILE             prints current, outdated, dangling or none
//                                (as hosts_section_name); fails, printing
//                                nothing, when FILE cannot be read
//   hosts_without_sections FILE  prints FILE without its sections and the
//                                one empty line directly above each start
//                                line; only for a FILE that is not dangling
//   hosts_text FILE STATE [TIME]
//                                FILE without its sections; for the STATE
//                                current, then one current section with
//                                the 19-character time text TIME
//   hosts_replace FILE STATE [TIME]
//                                FILE made what hosts_text prints for it,
//                                by one rename, when that holds STATE;
//                                fails, leaving FILE as it was, otherwise
// The awk program in them holds neither a single quote nor a backslash.
QStringList build_hosts_rule_lines();

// The awk program alone, as it stands in those lines.
QString hosts_rule_awk_program();

// One command that prints the state word of `path` through hosts_state;
// it needs the lines of build_hosts_rule_lines before it.
QString hosts_state_command(const QString &path = HOSTS_FILE);

// The time text as a shell word: the fixed 19-character text single-quoted.
QString quoted_time_word(const QString &timestamp);

// Lines that bring `path` to exactly one current section: add it where
// there is none, replace every section with it where the file holds
// sections but not exactly one current one, and leave the file untouched
// when it holds exactly that already, has a dangling start or cannot be
// read. `time_word` is a shell word that expands to the 19-character time
// text of the "# Added on" line. Afterwards the shell variables hold
// hosts_was (current, outdated, dangling, none or unreadable: the state
// found before) and hosts_changed (1 when the file was replaced, else 0).
QStringList build_hosts_update_lines(const QString &time_word, const QString &path = HOSTS_FILE);

// Unblock's lines: every section and the one empty line directly above each
// start line go (the line feed the block put before the section made it), so
// that a block and an unblock give back a file that ended with a line feed
// byte for byte. A dangling start or an unreadable file leaves the file
// untouched. Sets hosts_was and hosts_changed as above.
QStringList build_hosts_removal_lines(const QString &path = HOSTS_FILE);

} // namespace stillwick
