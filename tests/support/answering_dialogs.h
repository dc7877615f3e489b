#pragma once

#include "dialogs.h"

#include <QList>
#include <QString>

namespace stillwick::testing {

// Answers every question as told and keeps every box it was asked to show.
class AnsweringDialogs : public Dialogs {
public:
    struct Shown {
        QString kind;
        QString title;
        QString text;
    };
    bool answer_yes = true;
    QList<Shown> shown;

    bool question(const QString &title, const QString &text) override {
        shown.append({QStringLiteral("question"), title, text});
        return answer_yes;
    }
    void information(const QString &title, const QString &text) override {
        shown.append({QStringLiteral("information"), title, text});
    }
    void error(const QString &title, const QString &text) override {
        shown.append({QStringLiteral("error"), title, text});
    }
};

} // namespace stillwick::testing
