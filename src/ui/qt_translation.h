// Qt's own texts (file dialogs, "already exists" questions, the standard
// buttons) in Japanese, like the rest of the program.
#pragma once

class QCoreApplication;

namespace honegumi::ui {

// Loads Qt's Japanese translation from Qt's translations folder (Debian's
// qt6-translations-l10n) or a "translations" folder beside the program, and
// installs it on the application. False when none is found: Qt's texts then
// stay in English.
bool installQtTranslation(QCoreApplication& app);

}  // namespace honegumi::ui
