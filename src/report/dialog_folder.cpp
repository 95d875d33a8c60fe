#include "dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "program_settings.h"

namespace honegumi::report {

namespace {

QString& project() {
    static QString path;
    return path;
}

bool existingFolder(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

}  // namespace

void setDialogProject(const QString& path) { project() = path; }

QString dialogStartFolder() {
    const QFileInfo file(project());
    // An untitled name ("*.mrm") names no folder.
    if (!project().isEmpty() && file.isAbsolute() && existingFolder(file.absolutePath())) return file.absolutePath();
    const QString last = openSettings()->value(QLatin1String(kLastFolderKey)).toString();
    if (existingFolder(last)) return last;
    return {};
}

QString inStartFolder(const QString& name) {
    const QString folder = dialogStartFolder();
    if (folder.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return name;
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void rememberDialogChoice(const QString& path) {
    if (path.isEmpty()) return;
    const QString folder = QFileInfo(path).absolutePath();
    if (!existingFolder(folder)) return;
    const auto s = openSettings();
    s->setValue(QLatin1String(kLastFolderKey), QDir::cleanPath(folder));
    s->sync();
}

}  // namespace honegumi::report
