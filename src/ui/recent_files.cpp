#include "recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "program_settings.h"

namespace honegumi::ui {

namespace {
const QString kKey = QString::fromLatin1(report::kRecentFilesKey);

QString normalised(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}  // namespace

RecentFiles::RecentFiles(QObject* parent) : QObject(parent), settings_(report::openSettings()) {}

RecentFiles::RecentFiles(const QString& iniFile, QObject* parent)
    : QObject(parent), settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

RecentFiles::~RecentFiles() = default;

QStringList RecentFiles::files() const {
    settings_->sync();  // another window of the program may have changed it
    QStringList list = settings_->value(kKey).toStringList();
    list.removeAll(QString());
    while (list.size() > kMaxFiles) list.removeLast();
    return list;
}

void RecentFiles::store(const QStringList& list) {
    settings_->setValue(kKey, list);
    settings_->sync();
    fillMenu();
    emit changed();
}

void RecentFiles::add(const QString& path) {
    const QString full = normalised(path);
    QStringList list = files();
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > kMaxFiles) list.removeLast();
    store(list);
}

void RecentFiles::remove(const QString& path) {
    QStringList list = files();
    list.removeAll(normalised(path));
    store(list);
}

void RecentFiles::clear() { store({}); }

QMenu* RecentFiles::menu(QWidget* parent, std::function<void(const QString&)> open) {
    open_ = std::move(open);
    menu_ = new QMenu(QStringLiteral("最近使ったファイル(&F)"), parent);
    menu_->setObjectName(QStringLiteral("RecentMenu"));
    fillMenu();
    return menu_;
}

void RecentFiles::fillMenu() {
    if (!menu_) return;
    // The old items go later: one of them may be running the open that
    // changed the list.
    for (QAction* a : menu_->actions()) {
        menu_->removeAction(a);
        a->deleteLater();
    }
    const QStringList list = files();
    QStringList names;
    for (const QString& f : list) names << QFileInfo(f).fileName();
    for (int i = 0; i < list.size(); ++i) {
        // The file's name alone, or its full name where two files share a name.
        const QString shown = names.count(names[i]) > 1 ? QDir::toNativeSeparators(list[i]) : names[i];
        QString label = shown;
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* a = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        a->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(list[i]));
        a->setStatusTip(QDir::toNativeSeparators(list[i]));
        const QString path = list[i];
        connect(a, &QAction::triggered, this, [this, path] {
            if (open_) open_(path);
        });
    }
    if (!list.isEmpty()) {
        menu_->addSeparator();
        QAction* c = menu_->addAction(QStringLiteral("一覧を消去(&C)"));
        c->setObjectName(QStringLiteral("RecentClear"));
        connect(c, &QAction::triggered, this, [this] { clear(); });
    }
    menu_->menuAction()->setEnabled(!list.isEmpty());
}

}  // namespace honegumi::ui
