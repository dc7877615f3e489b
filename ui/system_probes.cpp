#include "system_probes.h"

#include "probes.h"

namespace stillwick {

Probes system_probes() {
    return {&get_mac_info, &get_ota_status, &run_diagnostics};
}

} // namespace stillwick
