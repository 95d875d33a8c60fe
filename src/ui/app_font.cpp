#include "app_font.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace honegumi::ui {

namespace {

bool hasTahoma() { return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive); }

void loadWineTahoma() {
    const QStringList candidates = {
        QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
        QStringLiteral("/usr/lib/wine/fonts/tahoma.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/wine/tahoma.ttf"),
        QStringLiteral("/opt/wine/share/wine/fonts/tahoma.ttf"),
    };
    for (const QString& path : candidates) {
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) return;
    }
}

}  // namespace

QFont installApplicationFont() {
    if (!hasTahoma()) loadWineTahoma();
    QFont font(QStringLiteral("Tahoma"));
    QStringList families = {QStringLiteral("Tahoma")};
#ifdef Q_OS_WIN
    // Windows' own Japanese interface faces, in the order Windows itself
    // pairs them with Tahoma: MS UI Gothic (every Japanese Windows), then
    // Meiryo UI and Yu Gothic UI (Windows Vista and 8 on).
    families << QStringLiteral("MS UI Gothic") << QStringLiteral("Meiryo UI") << QStringLiteral("Yu Gothic UI");
#endif
    families << QStringLiteral("IPAPGothic") << QStringLiteral("IPAGothic");
    font.setFamilies(families);
#ifdef Q_OS_WIN
    // The panels are placed for Tahoma's own widths. Full hinting, the
    // Windows default, rounds every advance to a whole pixel, which moves the
    // blank runs of the longer labels up to 3 px to the right, under the
    // panels' ends; hinting the height only keeps the widths.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return font;
}

}  // namespace honegumi::ui
