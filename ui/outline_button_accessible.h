#pragma once

namespace stillwick {

// Lets VoiceOver and other assistive technologies see every OutlineButton as
// a button with its caption as name, its enabled state, and a press action.
// The toolkit keeps one table of such factories per process; installing
// more than once is harmless.
void install_outline_button_accessibility();

} // namespace stillwick
