// One small program that stands in for each macOS tool a refresh or a
// diagnosis runs. It answers with what a Mac prints after about as long as
// the Mac's tool takes (docs/PERFORMANCE.md gives the sources), so that a
// refresh can be timed through the real runner on any system. Plain C calls
// only: it must start as fast as a tool can.
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct Answer {
    const char *tool;
    const char *argument; // matched against the last argument
    const char *output;
    int status;
    int delay_ms;
};

// What a Mac's tools take, as docs/PERFORMANCE.md sets out.
constexpr int PROFILER_MS = 200;
constexpr int PING_REPLY_MS = 30;
constexpr int TOOL_MS = 5;

// One report run with both data types, as JSON, the way a refresh asks.
const char REPORT[] =
    "{\n"
    "  \"SPHardwareDataType\" : [\n"
    "    {\n"
    "      \"_name\" : \"hardware_overview\",\n"
    "      \"activation_lock_status\" : \"activation_lock_disabled\",\n"
    "      \"boot_rom_version\" : \"2020.41.1.0.0 (iBridge: 22.16.10353.0.0,0)\",\n"
    "      \"cpu_type\" : \"8-Core Intel Core i9\",\n"
    "      \"current_processor_speed\" : \"2,3 GHz\",\n"
    "      \"l2_cache_core\" : \"256 KB\",\n"
    "      \"l3_cache\" : \"16 MB\",\n"
    "      \"machine_model\" : \"MacBookPro16,1\",\n"
    "      \"machine_name\" : \"MacBook Pro\",\n"
    "      \"number_processors\" : 8,\n"
    "      \"os_loader_version\" : \"580~1678\",\n"
    "      \"packages\" : 1,\n"
    "      \"physical_memory\" : \"16 GB\",\n"
    "      \"platform_cpu_htt\" : \"htt_enabled\",\n"
    "      \"platform_UUID\" : \"6F1B5C3A-2D4E-5F60-8A7B-9C0D1E2F3A4B\",\n"
    "      \"provisioning_UDID\" : \"6F1B5C3A-2D4E-5F60-8A7B-9C0D1E2F3A4B\",\n"
    "      \"serial_number\" : \"C02ZX0Q1MD6T\"\n"
    "    }\n"
    "  ],\n"
    "  \"SPiBridgeDataType\" : [\n"
    "    {\n"
    "      \"_name\" : \"controller_information\",\n"
    "      \"ibridge_boot_uuid\" : \"3B1D0E55-1A2B-4C3D-8E9F-0A1B2C3D4E5F\",\n"
    "      \"ibridge_build\" : \"22.16.10353.0.0,0\",\n"
    "      \"ibridge_model_name\" : \"Apple T2 Security Chip\",\n"
    "      \"ibridge_secure_boot\" : \"Full Security\"\n"
    "    }\n"
    "  ]\n"
    "}\n";

const Answer ANSWERS[] = {
    {"sw_vers", "-buildVersion", "23F79\n", 0, TOOL_MS},
    {"sw_vers", "-productName", "macOS\n", 0, TOOL_MS},
    {"sysctl", "hw.model", "MacBookPro16,1\n", 0, TOOL_MS},
    {"sysctl", "machdep.cpu.brand_string", "Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz\n", 0,
     TOOL_MS},
    {"sysctl", "hw.memsize", "17179869184\n", 0, TOOL_MS},
    // "-json SPHardwareDataType SPiBridgeDataType": one process gathers both.
    {"system_profiler", "SPiBridgeDataType", REPORT, 0, PROFILER_MS},
    {"df", "/",
     "Filesystem     Size   Used  Avail Capacity iused ifree %iused  Mounted on\n"
     "/dev/disk1s5s1  932Gi   15Gi  712Gi     3%  502k  4.3G    0%   /\n",
     0, TOOL_MS},
    {"launchctl", "system/com.apple.softwareupdated",
     "system/com.apple.softwareupdated = {\n\tactive count = 1\n\tstate = running\n}\n", 0,
     TOOL_MS},
    {"launchctl", "system/com.apple.mobileassetd", "", 113, TOOL_MS},
    {"defaults", "AutomaticCheckEnabled", "0\n", 0, TOOL_MS},
    {"defaults", "CatalogURL", "http://127.0.0.1/index.sucatalog\n", 0, TOOL_MS},
    {"dscacheutil", "mesu.apple.com", "name: mesu.apple.com\nip_address: 0.0.0.0\n\n", 0, TOOL_MS},
    {"ping", "mesu.apple.com",
     "PING mesu.apple.com (0.0.0.0): 56 data bytes\n"
     "64 bytes from 127.0.0.1: icmp_seq=0 ttl=64 time=0.045 ms\n\n"
     "--- mesu.apple.com ping statistics ---\n"
     "1 packets transmitted, 1 packets received, 0.0% packet loss\n",
     0, PING_REPLY_MS},
};

} // namespace

int main(int argc, char **argv) {
    const char *slash = std::strrchr(argv[0], '/');
    const char *tool = slash ? slash + 1 : argv[0];
    const char *last = argc > 1 ? argv[argc - 1] : "";
    for (const Answer &a : ANSWERS) {
        if (std::strcmp(a.tool, tool) == 0 && std::strcmp(a.argument, last) == 0) {
            const timespec delay{a.delay_ms / 1000, (a.delay_ms % 1000) * 1000000L};
            while (::nanosleep(&delay, nullptr) != 0) {
            }
            std::fputs(a.output, stdout);
            return a.status;
        }
    }
    std::fprintf(stderr, "%s: no prepared answer\n", tool);
    return 1;
}
