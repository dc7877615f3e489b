#pragma once

#include "presentation.h"
#include "records.h"

#include <QList>
#include <QString>

namespace stillwick {

struct TextLook {
    QString text;
    QString color;

    bool operator==(const TextLook &) const = default;
};

struct RowLook {
    QString name;
    TextLook value;

    bool operator==(const RowLook &) const = default;
};

// Every text and colour a refresh writes into the window.
struct WindowLook {
    QList<RowLook> info_rows; // in SYS_FIELDS order
    QList<RowLook> ota_rows;  // in OTA_FIELDS order
    TextLook badge;
    QString badge_background;
    QString icon;
    // What a screen reader says in place of the icon.
    QString icon_name;
    TextLook status;

    bool operator==(const WindowLook &) const = default;
};

// Plain values keep the colour their rows were built with.
QString tone_color(Tone tone);
QString badge_background(Verdict verdict);

WindowLook window_look(const MacInfo &info, const OtaStatus &ota);

} // namespace stillwick
