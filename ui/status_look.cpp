#include "status_look.h"

#include "theme.h"
#include "window_texts.h"

namespace stillwick {

QString tone_color(Tone tone) {
    switch (tone) {
    case Tone::Good:
        return GREEN;
    case Tone::Warn:
        return YELLOW;
    case Tone::Bad:
        return RED;
    case Tone::Value:
        break;
    }
    return FG_VALUE;
}

QString badge_background(Verdict verdict) {
    switch (verdict) {
    case Verdict::Blocked:
        return BADGE_BG_BLOCKED;
    case Verdict::Partial:
        return BADGE_BG_WAITING;
    // Held back by the user's choice: as calm as a block.
    case Verdict::MajorsHeld:
        return BADGE_BG_BLOCKED;
    case Verdict::NotBlocked:
        break;
    }
    return BADGE_BG_NOT_BLOCKED;
}

WindowLook window_look(const MacInfo &info, const OtaStatus &ota) {
    const StatusView view = present_status(info, ota, QLocale());
    WindowLook look;
    for (const RowView &row : view.info_rows)
        look.info_rows.append({row.key, {row.text, tone_color(row.tone)}});
    for (const RowView &row : view.ota_rows)
        look.ota_rows.append({row.key, {row.text, tone_color(row.tone)}});
    const QString verdict_color = tone_color(view.verdict.tone);
    look.badge = {view.verdict.badge_text, verdict_color};
    look.badge_background = badge_background(view.verdict.verdict);
    look.icon = view.verdict.icon;
    look.icon_name = verdict_icon_name(view.verdict.verdict);
    look.status = {view.verdict.status_text, verdict_color};
    return look;
}

} // namespace stillwick
