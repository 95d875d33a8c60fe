#include "qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace honegumi::ui {

bool installQtTranslation(QCoreApplication& app) {
    // The program's texts are Japanese whatever the desktop's language, so
    // Qt's are too.
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        auto* t = new QTranslator(&app);
        // "qt_ja" gathers the catalogues of Qt's modules ("qtbase_ja", ...).
        if (t->load(QStringLiteral("qt_ja"), folder) || t->load(QStringLiteral("qtbase_ja"), folder)) {
            QCoreApplication::installTranslator(t);
            return true;
        }
        delete t;
    }
    return false;
}

}  // namespace honegumi::ui
