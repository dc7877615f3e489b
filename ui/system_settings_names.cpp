#include "system_settings_names.h"

namespace stillwick {

QString system_settings_name() {
    //: The System Settings app (macOS 13 and later), exactly as the Apple menu names it in
    //: this language (Apple's support pages: "Apple menu > System Settings").
    return SystemSettingsNames::tr("System Settings");
}

QString general_pane_name() {
    //: System Settings' sidebar item General, exactly as macOS names it in this language.
    return SystemSettingsNames::tr("General");
}

QString software_update_pane_name() {
    //: System Settings > General > Software Update, exactly as macOS names it in this
    //: language (Apple's support article "Update macOS on Mac").
    return SystemSettingsNames::tr("Software Update");
}

QString privacy_security_pane_name() {
    //: System Settings' sidebar item Privacy & Security, exactly as macOS names it in this
    //: language (Apple's Mac User Guide, "Change Privacy & Security settings on Mac").
    return SystemSettingsNames::tr("Privacy & Security");
}

QString profiles_pane_name() {
    //: Privacy & Security > Profiles on macOS 13 and 14, exactly as macOS names it in this
    //: language (Apple's Mac User Guide, "Use configuration profiles on Mac").
    return SystemSettingsNames::tr("Profiles");
}

QString device_management_pane_name() {
    //: System Settings > General > Device Management (macOS 15 and later), exactly as macOS
    //: names it in this language (Apple's Mac User Guide, "Use configuration profiles on Mac").
    return SystemSettingsNames::tr("Device Management");
}

QString login_items_pane_name() {
    //: System Settings > General > Login Items, exactly as macOS names it in this language
    //: (Apple's Mac User Guide, "Open items automatically when you log in on Mac").
    return SystemSettingsNames::tr("Login Items");
}

} // namespace stillwick
