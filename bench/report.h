#pragma once

#include "figures.h"

#include <string>

namespace stillwick::bench {

// Operating system, processor, threads and Qt version of this run.
std::string machine_line();

// Everything from the "## Notes" heading on in the document at `path`: the
// written findings survive a new run of the figures above them.
std::string kept_notes(const std::string &path);

std::string render_document(const std::vector<Figure> &figures, const Effort &effort,
                            const std::string &notes);

} // namespace stillwick::bench
