#include "system_probes.h"

#include "probes.h"

namespace stillwick {

Probes system_probes() {
    return {
        [](CommandRunner &runner, const QString &os_version, const std::optional<MacInfo> &known) {
            return known ? reread_mac_info(runner, *known) : get_mac_info(runner, os_version);
        },
        // The window shows no settings record, so the status takes the Mac's.
        [](CommandRunner &runner, const QString &hosts_path) {
            return get_ota_status(runner, hosts_path);
        },
        &run_diagnostics};
}

} // namespace stillwick
