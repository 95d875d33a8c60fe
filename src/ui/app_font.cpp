#include "app_font.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace honegumi::ui {

namespace {

bool hasTahoma() {
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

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
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return font;
}

}  // namespace honegumi::ui
