#include "program_settings.h"

#include <QDir>
#include <QSettings>

#include <cmath>

#include "stiffness.h"

namespace honegumi::report {

namespace {

const QString kName = QStringLiteral("honegumi");

// Set by setSettingsFolder: where the earlier version's store is looked for.
QString& legacyFolder() {
    static QString folder;
    return folder;
}

// The store in which versions up to 0.5 kept Young's modulus.
std::unique_ptr<QSettings> openLegacySettings() {
    if (!legacyFolder().isEmpty())
        return std::make_unique<QSettings>(QDir(legacyFolder()).filePath(QStringLiteral("honegumi/honegumi.conf")),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(kName, kName);
}

bool goodYoung(const QVariant& v, double& young) {
    bool ok = false;
    young = v.toDouble(&ok);
    return ok && mech::plausibleYoung(young);
}

}  // namespace

std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kName, kName);
}

long double storedYoung() {
    const std::unique_ptr<QSettings> s = openSettings();
    const QString key = QString::fromLatin1(kYoungKey);
    if (!s->contains(key)) {
        const std::unique_ptr<QSettings> old = openLegacySettings();
        if (old->contains(key)) {
            s->setValue(key, old->value(key));
            s->sync();
            if (s->status() == QSettings::NoError) old->remove(key);
        }
    }
    double young = 0;
    return goodYoung(s->value(key), young) ? young : static_cast<double>(mech::kSteelYoung);
}

void storeYoung(long double young) {
    openSettings()->setValue(QString::fromLatin1(kYoungKey), static_cast<double>(young));
}

void setSettingsFolder(const QString& folder) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    legacyFolder() = folder;
}

}  // namespace honegumi::report
