#pragma once

#include "stillwick_app.h"

namespace stillwick {

// The probes that ask the Mac itself.
Probes system_probes();

} // namespace stillwick
