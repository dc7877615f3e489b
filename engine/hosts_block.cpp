#include "hosts_block.h"

#include <QDateTime>

namespace stillwick {
namespace {

// The names the block maps to 0.0.0.0 and ::. The rule for a name to be here: the
// vendor's table of hosts that its devices must reach ("Use Apple products on
// enterprise networks") lists it now, or listed it in an earlier version, for
// software or beta updates, macOS Recovery or device enrollment; and losing
// it breaks nothing else a Mac user relies on: iCloud, the App Store,
// activation, Find My, push notifications, the clock, captive-portal
// detection. A name that serves one of those as well stays out, even when
// the table lists it beside the update hosts (iCloud set-up, app licensing,
// activation and Bluetooth set-up hosts were taken out for that reason).
// Twelve to 32 characters of a-z, dots and hyphens: the block script hands
// the section to printf inside single quotes.
const char *const BUILTIN_OTA_DOMAINS[] = {
    // Catalogs: which updates exist for this Mac, including beta programmes.
    // The first is the catalog host the status probe pings. Current table.
    "mesu.apple.com",
    "gdmf.apple.com",
    "gdmf-ados.apple.com",
    "bpapi.apple.com",

    // Scans and distribution: the Mac asking for updates and being offered
    // them. Current table.
    "swscan.apple.com",
    "swdist.apple.com",
    "skl.apple.com",
    "xp.apple.com",

    // Scans and distribution that earlier versions of the table listed, for
    // macOS updates (swquery: the older software update server notes); older
    // macOS releases still ask them.
    "swquery.apple.com",
    "swpost.apple.com",
    "gnf-mdn.apple.com",
    "gnf-mr.apple.com",

    // Downloads and their content-delivery hosts. Current table.
    "swdownload.apple.com",
    "swcdn.apple.com",
    "updates.cdn-apple.com",
    "updates-http.cdn-apple.com",
    "appldnld.apple.com",

    // Signing and personalisation: an update is installed only once these
    // have signed it for this Mac. Current table.
    "gg.apple.com",
    "gs.apple.com",
    "ig.apple.com",
    "gsra.apple.com",

    // Recovery: macOS Recovery and the full installers it downloads.
    // Current table.
    "oscdn.apple.com",
    "osrecovery.apple.com",

    // Enrollment: device enrollment and management, through which an
    // organisation can push updates onto the Mac. Current table.
    "ns.itunes.apple.com",
    "configuration.apple.com",
    "deviceenrollment.apple.com",
    "mdmenrollment.apple.com",
    "iprofiles.apple.com",
    "identity.apple.com",
    "axm-adm-enroll.apple.com",
    "axm-adm-mdm.apple.com",
    "axm-adm-scep.apple.com",
};

QStringList unique_in_order() {
    QStringList out;
    for (const char *name : BUILTIN_OTA_DOMAINS) {
        const QString host = QString::fromLatin1(name);
        if (!out.contains(host))
            out.append(host);
    }
    return out;
}

} // namespace

const QStringList APPLE_OTA_DOMAINS = unique_in_order();
const QString PROBE_HOST = APPLE_OTA_DOMAINS.first();

QStringList build_hosts_section_lines(const QString &timestamp) {
    QStringList lines;
    lines.reserve(2 * APPLE_OTA_DOMAINS.size() + 3);
    lines << MARKER_START << QStringLiteral("# Added on ") + timestamp;
    for (const QString &host : APPLE_OTA_DOMAINS)
        lines << QStringLiteral("0.0.0.0 ") + host;
    for (const QString &host : APPLE_OTA_DOMAINS)
        lines << QStringLiteral(":: ") + host;
    lines << MARKER_END;
    return lines;
}

QString build_hosts_block(const QString &timestamp) {
    return build_hosts_section_lines(timestamp).join(QStringLiteral("\\n"));
}

} // namespace stillwick
