#include "output.h"

#include "keep_blocked_row.h"
#include "log_output.h"
#include "presentation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>

namespace stillwick {
namespace {

// Name columns as wide as the window's: 10 characters for the system rows,
// 12 for the status rows, and one blank before the value so that
// "MESU SERVER" keeps two.
constexpr int INFO_NAME_WIDTH = 10;
constexpr int STATUS_NAME_WIDTH = 12;

QString rows_text(const QList<RowView> &rows, int name_width) {
    QString text;
    for (const RowView &row : rows)
        text += row.label.leftJustified(name_width) + u' ' + row.text + u'\n';
    return text;
}

QJsonValue optional_text(const std::optional<QString> &value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject pairs_object(const std::vector<std::pair<QString, QString>> &pairs) {
    QJsonObject object;
    for (const auto &[key, value] : pairs)
        object.insert(key, value);
    return object;
}

} // namespace

QString format_info_text(const MacInfo &info) {
    return rows_text(present_status(info, OtaStatus{}, QLocale::c()).info_rows, INFO_NAME_WIDTH);
}

QString format_status_text(const OtaStatus &ota, const QDateTime &now) {
    const StatusView view = present_status(MacInfo{}, ota, QLocale::c());
    QList<RowView> rows = view.ota_rows;
    if (const std::optional<RowView> guard = keep_blocked_row(ota.keep_blocked, now, QLocale::c()))
        rows.append(*guard);
    if (const std::optional<RowView> majors = majors_held_row(ota))
        rows.append(*majors);
    return rows_text(rows, STATUS_NAME_WIDTH) + u'\n' + u'[' + view.verdict.badge_text +
           QStringLiteral("]\n") + view.verdict.icon + u' ' + view.verdict.status_text + u'\n';
}

QString format_diagnostics_text(const DiagnosticsReport &report) {
    return report.message + u'\n';
}

QJsonObject info_json(const MacInfo &info) {
    return {
        {QStringLiteral("macos_ver"), info.macos_ver},
        {QStringLiteral("build"), info.build},
        {QStringLiteral("product"), info.product},
        {QStringLiteral("model"), info.model},
        {QStringLiteral("model_name"), info.model_name},
        {QStringLiteral("cpu"), info.cpu},
        {QStringLiteral("ram"), info.ram},
        {QStringLiteral("serial"), info.serial},
        {QStringLiteral("has_t2"), info.has_t2},
        {QStringLiteral("apple_silicon"), info.apple_silicon},
        {QStringLiteral("disk_total"), optional_text(info.disk_total)},
        {QStringLiteral("disk_used"), optional_text(info.disk_used)},
        {QStringLiteral("disk_avail"), optional_text(info.disk_avail)},
        {QStringLiteral("uuid"), info.uuid},
    };
}

QJsonObject status_json(const OtaStatus &ota) {
    return {
        {QStringLiteral("hosts_blocked"), ota.hosts_blocked},
        {QStringLiteral("blocked_domains"), QJsonArray::fromStringList(ota.blocked_domains)},
        {QStringLiteral("hosts_section"), hosts_section_name(ota.hosts_section)},
        {QStringLiteral("daemons"), pairs_object(ota.daemons)},
        {QStringLiteral("prefs"), pairs_object(ota.prefs)},
        {QStringLiteral("mesu_reachable"), ota.mesu_reachable},
        {QStringLiteral("keep_blocked"), keep_blocked_json(ota.keep_blocked)},
        {QStringLiteral("majors_held"),
         ota.majors_held ? QJsonValue(QJsonObject{{QStringLiteral("days"), *ota.majors_held}})
                         : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("verdict"), verdict_name(ota_verdict(ota))},
        {QStringLiteral("settings_record"), ota.settings_record},
    };
}

QJsonObject diagnostics_json(const DiagnosticsReport &report) {
    return {
        {QStringLiteral("results"), QJsonArray::fromStringList(report.results)},
        {QStringLiteral("ok"), report.ok},
        {QStringLiteral("report"), report.report},
        {QStringLiteral("message"), report.message},
    };
}

QString json_text(const QJsonObject &object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace stillwick
