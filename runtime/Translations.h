#pragma once

namespace runtime {

// Qt's own texts (file dialog, message box buttons, context menus) in the
// user's language where the system has Qt's translation of them. Call once
// the application object exists.
void installQtTranslations();

} // namespace runtime
