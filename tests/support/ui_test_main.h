#pragma once

#include "translations.h"

#include <QApplication>
#include <QtTest>

// QTEST_MAIN pins fonts to 96 dpi; window tests measure at the dpi the test
// environment sets (72, one point per pixel as on a Mac), so they keep it.
// The window speaks English whatever language the machine prefers, so that
// its exact texts can be compared.
#define STILLWICK_UI_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        stillwick::install_translators(app, QLocale(QLocale::English, QLocale::UnitedStates));     \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
