#include "app_texts.h"

#include "window_texts.h"

namespace stillwick {

QString actions_menu_title() {
    //: The menu bar's menu that holds the five buttons' actions.
    return AppTexts::tr("Actions");
}

QString window_menu_title() {
    //: macOS's own Window menu, named as the Mac names it.
    return AppTexts::tr("Window");
}

QString help_menu_title() {
    //: macOS's own Help menu, named as the Mac names it.
    return AppTexts::tr("Help");
}

QString about_item() {
    //: The app menu's first item, as macOS names it for every app.
    return AppTexts::tr("About Stillwick");
}

QString quit_item() {
    //: The app menu's last item, as macOS names it for every app.
    return AppTexts::tr("Quit Stillwick");
}

QString minimize_item() {
    //: The Window menu's Minimize (Command-M), as macOS names it.
    return AppTexts::tr("Minimize");
}

QString close_item() {
    //: The Window menu's Close (Command-W), as macOS names it.
    return AppTexts::tr("Close");
}

QString manual_item() {
    //: The Help menu's item that opens the manual shipped with the app.
    return AppTexts::tr("Stillwick Help");
}

QString change_log_item() {
    //: The Help menu's item that opens the log of every change made to the Mac.
    return AppTexts::tr("Change Log");
}

QString about_text() {
    return heading_text() + QStringLiteral("\n") + subtitle_text();
}

QString closing_after_change_status() {
    //: The status bar after the window was closed while Block or Unblock runs as root.
    return AppTexts::tr("Stillwick closes once the change has ended\u2026");
}

QString manual_missing_text(const QString &path) {
    //: An Error box; %1 is where the manual should be.
    return AppTexts::tr("The manual was not found at %1. Install Stillwick again to get it back.")
        .arg(path);
}

QString change_log_missing_text() {
    //: An information box; %1 and %2 are the captions of the Block and Unblock buttons.
    return AppTexts::tr("No change has been logged on this Mac yet. The change log begins with the "
                        "first %1 or %2.")
        .arg(block_caption(), unblock_caption());
}

QString downloads_unknown_text() {
    //: An Error box's reason when the system names no Downloads folder to save the profile in.
    return AppTexts::tr("The profile was not saved: Stillwick could not find your Downloads "
                        "folder.");
}

} // namespace stillwick
