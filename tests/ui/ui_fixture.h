// A main window under test: its dialogs and message boxes replaced by
// recorders, and helpers that reach controls by their design names.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app_font.h"
#include "main_window.h"
#include "recent_files.h"
#include "settings_folder.h"
#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui::testing {

// Each test program keeps its settings in a folder of its own, before any
// window reads them.
inline const bool kOwnSettingsFolder = !honegumi::testing::scratchSettingsFolder().isEmpty();

// The lines of a project file as written (CR LF between them); none when
// it cannot be read.
inline QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

struct WindowUnderTest {
    std::unique_ptr<MainWindow> w;
    QStringList errors;
    QStringList infos;  // "caption|text"
    QStringList documents;
    bool browserStarts = true;  // whether the desktop's browser comes up
    int quits = 0;
    // Answers of the file dialogs; nothing = cancelled.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    int openDialogs = 0, saveDialogs = 0;
    QString openFilterSeen, saveInitialSeen, saveFilterSeen;
    QString openFolderSeen, saveFolderSeen;  // where the dialogs started
    // The save question: what it said, and the answer it gets.
    QStringList saveQuestions;
    SaveAnswer saveAnswerGiven = SaveAnswer::Discard;

    WindowUnderTest() {
        w = std::make_unique<MainWindow>();
        WindowHooks& h = w->hooks();
        h.errorBox = [this](QWidget*, const QString& t) { errors << t; };
        h.infoBox = [this](QWidget*, const QString& c, const QString& t) { infos << c + "|" + t; };
        h.openDocument = [this](const QString& p) {
            documents << p;
            return browserStarts;
        };
        h.quit = [this] { ++quits; };
        h.openFileName = [this](QWidget*, const QString& folder, const QString& filter) {
            ++openDialogs;
            openFolderSeen = folder;
            openFilterSeen = filter;
            return openAnswer;
        };
        h.saveFileName = [this](QWidget*, const QString& folder, const QString& initial, const QString& filter) {
            ++saveDialogs;
            saveFolderSeen = folder;
            saveInitialSeen = initial;
            saveFilterSeen = filter;
            return saveAnswer;
        };
        h.askToSave = [this](QWidget*, const QString& detail) {
            saveQuestions << detail;
            return saveAnswerGiven;
        };
        w->recentFiles().clear();
        w->show();
    }

    TabView* tab(FrameKind k) const { return w->tab(k); }
    QWidget* control(FrameKind k, const char* name) const {
        QWidget* c = tab(k)->control(QString::fromLatin1(name));
        if (!c) qFatal("no control %s", name);
        return c;
    }
    QLineEdit* edit(FrameKind k, const char* name) const { return qobject_cast<QLineEdit*>(control(k, name)); }
    QLabel* label(FrameKind k, const char* name) const { return qobject_cast<QLabel*>(control(k, name)); }
    QCheckBox* box(FrameKind k, const char* name) const { return qobject_cast<QCheckBox*>(control(k, name)); }
    RadioGroup* group(FrameKind k, const char* name) const { return qobject_cast<RadioGroup*>(control(k, name)); }
    SketchImage* sketch(FrameKind k, const char* name) const { return qobject_cast<SketchImage*>(control(k, name)); }
    QString text(FrameKind k, const char* name) const { return label(k, name)->text(); }
    bool shown(FrameKind k, const char* name) const { return control(k, name)->isVisibleTo(tab(k)); }

    // Clicks (or double-clicks) a sketch and tells whether its picture reached
    // the clipboard.
    bool copiesSketch(FrameKind k, const char* image, bool twice) const {
        QClipboard* cb = QApplication::clipboard();
        cb->clear();
        SketchImage* s = sketch(k, image);
        if (twice)
            QTest::mouseDClick(s, Qt::LeftButton);
        else
            QTest::mouseClick(s, Qt::LeftButton);
        const QImage got = cb->image();
        return !got.isNull() && got.convertToFormat(QImage::Format_RGB32) == s->image();
    }

    void setFields(FrameKind k, const std::map<std::string, std::string>& fields) const {
        for (const auto& [name, value] : fields) edit(k, name.c_str())->setText(QString::fromStdString(value));
    }
    // Clicks an item of a radio group as the user does.
    void choose(FrameKind k, const char* groupName, int item) const {
        QTest::mouseClick(group(k, groupName)->button(item), Qt::LeftButton);
    }
    void press(const char* button) const {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
        if (!b) qFatal("no button %s", button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void trigger(const char* action) const {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(action));
        if (!a) qFatal("no action %s", action);
        a->trigger();
    }
    // Every result panel of a tab with its text.
    std::map<std::string, std::string> panelTexts(FrameKind k) const {
        std::map<std::string, std::string> out;
        for (ResultPanel* p : tab(k)->findChildren<ResultPanel*>())
            out[p->objectName().toStdString()] = p->text().toStdString();
        return out;
    }
};

// The portal of the combination and design tests: h 4 m, l 10 m, Ig 20000,
// Ic 10000 cm⁴, every case loaded.
inline void portalExample(WindowUnderTest& t) {
    t.setFields(FrameKind::Portal, {{"Edit1", "4"},
                                    {"Edit2", "10"},
                                    {"Edit3", "20000"},
                                    {"Edit4", "10000"},
                                    {"Edit5", "10"},
                                    {"Edit6", "20"},
                                    {"Edit7", "20"},
                                    {"Edit8", "3"},
                                    {"Edit9", "15"},
                                    {"Edit10", "2.5"},
                                    {"Edit11", "10"},
                                    {"Edit29", "4"},
                                    {"Edit12", "10"}});
}

// A result label's text: symbol, 18 blanks, unit; a load label's: 15 blanks.
inline QString resultLabel(const char* symbol, const char* unit) {
    return QString::fromUtf8(symbol) + QString(18, ' ') + QString::fromUtf8(unit);
}
inline QString inputLabel(const char* symbol, const char* unit) {
    return QString::fromUtf8(symbol) + QString(15, ' ') + QString::fromUtf8(unit);
}

// Every visible label with a blank run ("Va =" + blanks + "kN") must have a
// result panel or field over that run, lying within it, so that neither the
// symbol nor the unit is hidden. Returns what is wrong; counts the labels
// checked into *checked.
inline QStringList blankRunProblems(const WindowUnderTest& t, FrameKind k, int* checked) {
    QStringList problems;
    *checked = 0;
    for (QLabel* l : t.tab(k)->findChildren<QLabel*>()) {
        if (qobject_cast<ResultPanel*>(l) || !l->isVisibleTo(t.tab(k))) continue;
        const QString s = l->text();
        const int run = s.indexOf(QStringLiteral("          "));  // ten blanks or more
        if (run < 0 || s.startsWith(QStringLiteral("k ="))) continue;
        int end = run;
        while (end < s.size() && s[end] == ' ') ++end;
        const QFontMetricsF fm(l->font());
        const qreal from = l->x() + fm.horizontalAdvance(s.left(run));
        const qreal to = l->x() + fm.horizontalAdvance(s.left(end));
        const QRect row(l->x(), l->y(), l->width(), l->height());
        QWidget* cover = nullptr;
        for (QWidget* w : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!(qobject_cast<ResultPanel*>(w) || qobject_cast<QLineEdit*>(w)) || !w->isVisibleTo(t.tab(k))) continue;
            if (w->geometry().intersects(row)) cover = w;
        }
        if (!cover) {
            problems << l->objectName() + ": nothing over the blank run";
            continue;
        }
        if (!(cover->x() >= from - 1.5 && cover->x() + cover->width() <= to + 0.5))
            problems << QStringLiteral("%1 run %2..%3, %4 at %5..%6")
                            .arg(l->objectName())
                            .arg(from)
                            .arg(to)
                            .arg(cover->objectName())
                            .arg(cover->x())
                            .arg(cover->x() + cover->width());
        ++*checked;
    }
    return problems;
}

}  // namespace honegumi::ui::testing

// The application font every window test runs with.
#define HONEGUMI_UI_TEST_INIT() \
    void initTestCase() { honegumi::ui::installApplicationFont(); }
