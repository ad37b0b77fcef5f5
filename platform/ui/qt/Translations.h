#pragma once

namespace kestrin::ui {

// Qt's own texts (the message box's buttons, the file chooser's labels, a text box's context
// menu) in Chinese, whatever the user's locale: the program speaks only Chinese. Loads Qt's
// Simplified Chinese catalogue from Qt's translations folder once; false when it is missing there.
bool InstallChineseTranslations();

} // namespace kestrin::ui
