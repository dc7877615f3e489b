#pragma once

#include "app_setup.h"

namespace stillwick {

// The probes that ask the Mac itself.
Probes system_probes();

} // namespace stillwick
