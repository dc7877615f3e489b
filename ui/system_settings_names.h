#pragma once

#include <QCoreApplication>
#include <QString>

namespace stillwick {

// The names System Settings gives itself and its panes, in the window's
// language exactly as the Mac's own System Settings shows them, so that a
// text saying where to click names what the user sees. They go into the
// window's sentences as arguments, never glued on.
class SystemSettingsNames {
    Q_DECLARE_TR_FUNCTIONS(SystemSettingsNames)
};

QString system_settings_name();
QString general_pane_name();
QString software_update_pane_name();
QString privacy_security_pane_name();
QString profiles_pane_name();
QString device_management_pane_name();
QString login_items_pane_name();

} // namespace stillwick
