// The recently used project files of the File menu: the last eight opened or
// saved, newest first, kept in the program's settings.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QSettings;

namespace honegumi::ui {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 8;

    // Keeps the list in the program's settings (program_settings.h).
    explicit RecentFiles(QObject* parent = nullptr);
    // Keeps the list in that INI file (tests, other set-ups).
    explicit RecentFiles(const QString& iniFile, QObject* parent = nullptr);
    ~RecentFiles() override;

    QStringList files() const;
    // Puts a file first (once), dropping the oldest beyond eight.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

    // The submenu "最近使ったファイル": one item per file ("&1 name"), then
    // "一覧を消去"; disabled while the list is empty. A chosen item calls
    // open with the file's full name. Rebuilt whenever the list changes.
    QMenu* menu(QWidget* parent, std::function<void(const QString&)> open);

signals:
    void changed();

private:
    void store(const QStringList& list);
    void fillMenu();

    std::unique_ptr<QSettings> settings_;
    QMenu* menu_ = nullptr;
    std::function<void(const QString&)> open_;
};

}  // namespace honegumi::ui
