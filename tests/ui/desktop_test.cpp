// Desktop habits of the main window: shortcuts, the title with its modified
// mark, the save question before inputs are set aside, recent files, dropped
// files, the minimum size, accessible names and clipped result panels.
#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <set>

#include "accessible_names.h"
#include "form_metrics.h"
#include "form_names.h"
#include "form_tables.h"
#include "qt_translation.h"
#include "portal_slots.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

namespace {
constexpr FrameKind P = FrameKind::Portal;
// The second tab, used where changes in one tab must be told apart from those in another.
constexpr FrameKind G = FrameKind::Gable;

// Saves the portal tab with h = 6 under `path` through Save As.
void savePortal(WindowUnderTest& t, const QString& path) {
    // The portal must be the active tab, because saving writes that tab alone. Afterwards the
    // portal counts as unmodified and the window has a file name.
    t.edit(P, "Edit1")->setText(QStringLiteral("6"));
    t.saveAnswer = path;
    t.w->saveAsCommand();
}

QString slot0(const QString& path) { return lines(path).value(8 + portal_slots::H); }  // the slots from line 8 on

// Runs `act` while the next modal box is answered by `handle`.
void whileModal(const std::function<void(QWidget*)>& handle, const std::function<void()>& act) {
    // The timer is set before `act` runs, because a modal box keeps `act` from returning. The
    // timer then fires inside the box's own event loop, where the box is the active modal widget.
    QTimer::singleShot(0, [handle] {
        QWidget* m = QApplication::activeModalWidget();
        QVERIFY(m);
        handle(m);
    });
    // Returns once the box is closed, so `handle` has to close it or the test hangs here.
    act();
}

// Exit and Close are separate ways out: Exit runs exitCommand() and shows in t.quits, while Close
// calls the window's close() and shows in its return value.
enum class Command { New, Open, Exit, Close };
}  // namespace

// Needed for the types to be used as test data columns with addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(SaveAnswer)

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void shortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("menu");
        QTest::newRow("new") << "NewAction1"
                             << "Ctrl+N"
                             << "PopupMenu1";
        QTest::newRow("open") << "OpenAction"
                              << "Ctrl+O"
                              << "PopupMenu1";
        QTest::newRow("save") << "SaveAction"
                              << "Ctrl+S"
                              << "PopupMenu1";
        QTest::newRow("save as") << "SaveasAction"
                                 << "Ctrl+Shift+S"
                                 << "PopupMenu1";
        QTest::newRow("report") << "RpAction"
                                << "Ctrl+P"
                                << "PopupMenu1";
        QTest::newRow("diagrams") << "DiagramAction"
                                  << "Ctrl+D"
                                  << "ViewMenu";
        QTest::newRow("help") << "HelpAction"
                              << "F1"
                              << "PopupMenu2";
        QTest::newRow("exit") << "ExitAction"
                              << "Ctrl+Q"
                              << "PopupMenu1";
    }
    void shortcuts() {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        QFETCH(QString, menu);
        WindowUnderTest t;
        t.w->hooks().report = [](QWidget*, report::ParameterStore&, FrameKind, const FrameSheet&, int) {};
        auto* a = t.w->findChild<QAction*>(action);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), QKeySequence(keys));
        // The menu shows it beside the item, and the window holds the item
        // so that the key works with the menu closed.
        QVERIFY(t.w->findChild<QMenu*>(menu)->actions().contains(a));
        QVERIFY(t.w->actions().contains(a));
        QApplication::setActiveWindow(t.w.get());
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        t.edit(P, "Edit5")->setFocus();
        QSignalSpy spy(a, &QAction::triggered);
        const QKeySequence seq(keys);
        QTest::keyClick(QApplication::focusWidget(), seq[0].key(), seq[0].keyboardModifiers());
        QCOMPARE(spy.count(), 1);
    }

    void calculateKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        // The keypad's Enter is a key code of its own and carries the keypad modifier, so it needs
        // a row apart from Return.
        QTest::newRow("Ctrl+Enter (keypad)") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
    }
    void calculateKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "6"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"}});
        QApplication::setActiveWindow(t.w.get());
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        t.edit(P, "Edit5")->setFocus();
        QTest::keyClick(t.edit(P, "Edit5"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // With the fields above, k = 20000 × 6 / (10000 × 10) = 1.2 and Va = 10 × 10 / 2 = 50. The
        // panels are filled by the key alone, as Button1 is not pressed.
        QCOMPARE(t.text(P, "Panel2"), QStringLiteral("1.2"));  // k = Ig h / (Ic l)
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));   // Va = w l / 2
        QVERIFY(t.w->findChild<QPushButton*>("Button1")->toolTip().contains(QStringLiteral("F9")));
    }

    void titleAndModifiedMark() {
        QTemporaryDir dir;
        WindowUnderTest t;
        // An untouched window shows the program's name alone; the word for untitled appears with
        // the first change.
        QCOMPARE(t.w->windowTitle(), QStringLiteral("骨組早見ＱＸ"));
        QVERIFY(!t.w->isModified());
        t.edit(P, "Edit1")->setText(QStringLiteral("6"));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("無題* - 骨組早見ＱＸ"));
        const QString path = dir.filePath(QStringLiteral("frame.mrm"));
        t.saveAnswer = path;
        t.w->saveAsCommand();
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
        // Any input: a field, a load-case box, a radio group; undoing the
        // change takes the mark away again.
        t.edit(P, "Edit2")->setText(QStringLiteral("10"));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm* - 骨組早見ＱＸ"));
        // The mark depends on comparing the inputs with the saved ones, not on whether an edit
        // took place: the field was empty when saved, so emptying it is enough.
        t.edit(P, "Edit2")->clear();
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
        t.box(P, "CheckBox3")->setChecked(false);
        QVERIFY(t.w->isModified(P));
        t.box(P, "CheckBox3")->setChecked(true);
        t.choose(G, "RadioGroup5", 1);  // another tab's inputs count too
        // isModified(kind) answers for one tab, and isModified() without a kind for the tabs
        // together.
        QVERIFY(t.w->isModified(G) && !t.w->isModified(P));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm* - 骨組早見ＱＸ"));
        // Save writes the active tab only: the gable tab stays marked.
        t.w->setActiveKind(P);
        t.w->saveCommand();
        QVERIFY(t.w->isModified());
        t.w->setActiveKind(G);
        // Back to the item it had at the start, so the gable tab again equals its unchanged state
        // and the mark goes without a save.
        t.choose(G, "RadioGroup5", 0);
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
        // Open names the file opened and starts unmarked.
        WindowUnderTest u;
        u.edit(P, "Edit3")->setText(QStringLiteral("1"));
        QVERIFY(u.w->openFile(path));
        QCOMPARE(u.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
        QCOMPARE(u.saveQuestions.size(), 0);  // openFile itself never asks
        // A cancelled Save As leaves the untitled pattern: no name shown.
        u.edit(P, "Edit3")->setText(QStringLiteral("2"));
        // An empty answer stands for a Save As dialog that the user cancelled.
        u.saveAnswer.reset();
        u.w->saveAsCommand();
        QCOMPARE(u.w->windowTitle(), QStringLiteral("無題* - 骨組早見ＱＸ"));
    }

    void savePrompt_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<SaveAnswer>("answer");
        const std::pair<const char*, Command> commands[] = {
            {"New", Command::New}, {"Open", Command::Open}, {"Exit", Command::Exit}, {"close", Command::Close}};
        const std::pair<const char*, SaveAnswer> answers[] = {
            {"save", SaveAnswer::Save}, {"discard", SaveAnswer::Discard}, {"cancel", SaveAnswer::Cancel}};
        for (const auto& [c, command] : commands)
            for (const auto& [a, answer] : answers)
                QTest::newRow(QByteArray(c).append(", ").append(a).constData()) << command << answer;
    }
    void savePrompt() {
        QFETCH(Command, command);
        QFETCH(SaveAnswer, answer);
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("mine.mrm"));
        const QString other = dir.filePath(QStringLiteral("other.mrm"));
        {
            WindowUnderTest s;
            s.edit(P, "Edit1")->setText(QStringLiteral("9"));
            s.saveAnswer = other;
            s.w->saveAsCommand();
        }
        WindowUnderTest t;
        savePortal(t, mine);
        QCOMPARE(slot0(mine), QStringLiteral("6"));
        t.edit(P, "Edit1")->setText(QStringLiteral("7"));
        t.saveAnswerGiven = answer;
        t.openAnswer = other;
        t.w->setActiveKind(G);  // the question brings the changed tab forward
        bool closed = false;
        switch (command) {
        case Command::New:
            t.w->setActiveKind(P);
            t.trigger("NewAction1");
            break;
        case Command::Open:
            t.w->openCommand();
            break;
        case Command::Exit:
            t.w->exitCommand();
            break;
        case Command::Close:
            closed = t.w->close();
            break;
        }
        QCOMPARE(t.saveQuestions, QStringList({QStringLiteral("「門　形」タブの入力が保存されていません。")}));
        QCOMPARE(t.w->activeKind(), P);
        const bool goesOn = answer != SaveAnswer::Cancel;
        // 保存 writes the changed inputs first; the others leave the file.
        QCOMPARE(slot0(mine), answer == SaveAnswer::Save ? QStringLiteral("7") : QStringLiteral("6"));
        QCOMPARE(t.saveDialogs, 1);  // the first Save As only: Save wrote to the named file
        switch (command) {
        case Command::New:
            QCOMPARE(t.edit(P, "Edit1")->text(), goesOn ? QString() : QStringLiteral("7"));
            QCOMPARE(t.w->isModified(), !goesOn);
            break;
        case Command::Open:
            QCOMPARE(t.edit(P, "Edit1")->text(), goesOn ? QStringLiteral("9") : QStringLiteral("7"));
            QCOMPARE(t.w->currentFileName(),
                     goesOn ? QFileInfo(other).absoluteFilePath() : QFileInfo(mine).absoluteFilePath());
            break;
        case Command::Exit:
            QCOMPARE(t.quits, goesOn ? 1 : 0);
            break;
        case Command::Close:
            QCOMPARE(closed, goesOn);
            break;
        }
    }

    void noQuestionWithoutChanges() {
        QTemporaryDir dir;
        WindowUnderTest t;
        savePortal(t, dir.filePath(QStringLiteral("a.mrm")));
        t.openAnswer = dir.filePath(QStringLiteral("a.mrm"));
        t.trigger("NewAction1");
        t.w->openCommand();
        t.w->exitCommand();
        // Closing hides the window but does not destroy it, since the fixture still holds it. That
        // is why Button2 can be pressed further down.
        QVERIFY(t.w->close());
        QCOMPARE(t.saveQuestions.size(), 0);
        // The one quit is from exitCommand(); close() does not add to the count.
        QCOMPARE(t.quits, 1);
        // "クリア" is an edit, not New: it asks nothing and marks the tab.
        t.press("Button2");
        QCOMPARE(t.saveQuestions.size(), 0);
        // The reopened file had put 6 into h, so the emptied field differs from what was saved.
        QVERIFY(t.w->isModified(P));
    }

    void openAsksOnlyForTheFilesTab() {
        QTemporaryDir dir;
        const QString gable = dir.filePath(QStringLiteral("g.yrm"));
        {
            WindowUnderTest s;
            s.w->setActiveKind(G);
            // The gable tab is saved without any input, which is enough to give a file whose type
            // belongs to that tab.
            s.saveAnswer = gable;
            s.w->saveAsCommand();
        }
        WindowUnderTest t;
        t.edit(P, "Edit1")->setText(QStringLiteral("7"));  // the portal's input survives a gable file
        t.openAnswer = gable;
        t.w->openCommand();
        // Opening replaces the inputs of the file's own tab only. The portal's 7 is not at risk,
        // so nothing is asked.
        QCOMPARE(t.saveQuestions.size(), 0);
        QCOMPARE(t.w->activeKind(), G);
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("7"));
        // Exit still asks about it.
        t.saveAnswerGiven = SaveAnswer::Cancel;
        t.w->exitCommand();
        // Leaving the program would lose the inputs of every tab, so now the portal's change does
        // count.
        QCOMPARE(t.saveQuestions.size(), 1);
        QCOMPARE(t.quits, 0);
    }

    void saveAnsweredButNotDone() {
        // 保存 with a Save As cancelled, or a field that does not convert,
        // keeps the inputs: the command does not go on.
        WindowUnderTest t;
        t.edit(P, "Edit1")->setText(QStringLiteral("7"));
        t.saveAnswerGiven = SaveAnswer::Save;
        t.saveAnswer.reset();
        t.trigger("NewAction1");
        // The inputs have no file yet, so answering with save leads to the Save As dialog, which
        // is cancelled here.
        QCOMPARE(t.saveDialogs, 1);
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("7"));
        // "x" is not a number, so this time saving fails on the field's text.
        t.edit(P, "Edit2")->setText(QStringLiteral("x"));
        t.w->exitCommand();
        // One error over both attempts: the failed conversion reports itself, the cancelled dialog
        // does not.
        QCOMPARE(t.errors.size(), 1);
        QCOMPARE(t.quits, 0);
    }

    void theQuestionBox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<SaveAnswer>("answer");
        QTest::newRow("保存") << "保存(&S)" << SaveAnswer::Save;
        QTest::newRow("保存しない") << "保存しない(&N)" << SaveAnswer::Discard;
        QTest::newRow("キャンセル") << "キャンセル" << SaveAnswer::Cancel;
        QTest::newRow("Escape") << "" << SaveAnswer::Cancel;
    }
    void theQuestionBox() {
        QFETCH(QString, button);
        QFETCH(SaveAnswer, answer);
        QWidget parent;
        QString title, text;
        QStringList buttons;
        SaveAnswer got = SaveAnswer::Save;
        whileModal(
            [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                QAbstractButton* chosen = nullptr;
                for (QAbstractButton* b : box->buttons()) {
                    buttons << b->text();
                    if (b->text() == button) chosen = b;
                }
                if (chosen)
                    chosen->click();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            },
            [&] { got = askToSave(&parent, QStringLiteral("「門　形」タブの入力が保存されていません。")); });
        QCOMPARE(title, QStringLiteral("骨組早見ＱＸ"));
        QCOMPARE(text, QStringLiteral("変更を保存しますか?"));
        QCOMPARE(buttons.size(), 3);
        for (const char* b : {"保存(&S)", "保存しない(&N)", "キャンセル"})
            QVERIFY(buttons.contains(QString::fromUtf8(b)));
        QCOMPARE(got, answer);
    }

    void recentFiles() {
        QTemporaryDir dir;
        WindowUnderTest t;
        QMenu* menu = t.w->findChild<QMenu*>("RecentMenu");
        QVERIFY(menu);
        QVERIFY(!menu->menuAction()->isEnabled());
        QStringList names;
        for (int i = 1; i <= 10; ++i) {
            names << dir.filePath(QStringLiteral("f%1.mrm").arg(i));
            t.saveAnswer = names.last();
            t.w->saveAsCommand();
        }
        // The last eight, newest first.
        QStringList expected;
        for (int i = 10; i >= 3; --i) expected << QFileInfo(names[i - 1]).absoluteFilePath();
        QCOMPARE(t.w->recentFiles().files(), expected);
        QVERIFY(menu->menuAction()->isEnabled());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 f10.mrm"));
        QCOMPARE(menu->actions().size(), 8 + 2);  // the files, a separator, "一覧を消去"
        // Opening one brings it to the top; the list is kept in the settings.
        QVERIFY(t.w->openFile(names[4]));
        QCOMPARE(t.w->recentFiles().files().first(), QFileInfo(names[4]).absoluteFilePath());
        QCOMPARE(t.w->recentFiles().files().size(), 8);
        {
            MainWindow again;
            QCOMPARE(again.recentFiles().files(), t.w->recentFiles().files());
        }
        // Choosing an item opens its file (asking first when inputs changed).
        auto item = [menu](int i) { return menu->actions().at(i - 1); };
        item(3)->trigger();
        QCOMPARE(t.w->currentFileName(), QFileInfo(names[8]).absoluteFilePath());
        QCOMPARE(t.w->recentFiles().files().first(), QFileInfo(names[8]).absoluteFilePath());
        // A file gone since: the error, and it leaves the list.
        const QString gone = t.w->recentFiles().files().at(1);
        QVERIFY(QFile::remove(gone));
        const int before = t.errors.size();
        item(2)->trigger();
        QCOMPARE(t.errors.size(), before + 1);
        QVERIFY(!t.w->recentFiles().files().contains(gone));
        QCOMPARE(t.w->recentFiles().files().size(), 7);
        // Two files of one name show their folders.
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        t.saveAnswer = dir.filePath(QStringLiteral("sub/f9.mrm"));
        t.w->saveAsCommand();
        QCOMPARE(menu->actions().first()->text(),
                 QStringLiteral("&1 ") + QDir::toNativeSeparators(QFileInfo(*t.saveAnswer).absoluteFilePath()));
        menu->actions().last()->trigger();
        QVERIFY(t.w->recentFiles().files().isEmpty());
        QVERIFY(!menu->menuAction()->isEnabled());
    }

    void dropAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dropped.mrm"));
        {
            WindowUnderTest s;
            savePortal(s, path);
        }
        QFile txt(dir.filePath(QStringLiteral("notes.txt")));
        // The text file does exist, so its refusal has to do with its kind and not with a missing
        // file.
        QVERIFY(txt.open(QIODevice::WriteOnly));
        txt.close();
        WindowUnderTest t;
        // Dropped as a file manager drops a file: its URL, and its name as text.
        auto drag = [&](const QString& file, QWidget* on = nullptr) {
            QWidget* target = on ? on : t.w.get();
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            data.setText(file);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Cleared first, so an accepted event afterwards shows that the window or the field
            // took it.
            enter.setAccepted(false);
            QApplication::sendEvent(target, &enter);
            // As on a desktop, no drop follows a drag that was refused on entering. The result
            // tells whether the drag was accepted.
            if (!enter.isAccepted()) return false;
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            return true;
        };
        QVERIFY(!drag(txt.fileName()));  // not a project file: refused
        // The gable tab is active, so opening the dropped portal file has to change the tab as
        // well.
        t.w->setActiveKind(G);
        t.edit(P, "Edit1")->setText(QStringLiteral("7"));
        QVERIFY(drag(path));
        QCOMPARE(t.saveQuestions.size(), 1);  // the portal's typed input first
        QCOMPARE(t.w->activeKind(), P);
        // The 6 from the file has replaced the typed 7, so the fixture's preset answer let the
        // opening go on.
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("6"));
        QCOMPARE(t.w->currentFileName(), QFileInfo(path).absoluteFilePath());
        QVERIFY(t.w->acceptDrops());
        // On an input field: the file opens, its name does not go into the field.
        t.w->setActiveKind(G);
        QLineEdit* field = t.edit(G, "Edit33");
        QVERIFY(drag(path, field));
        // The drag also carried the path as text; a field that had handled the drop itself would
        // now show it.
        QCOMPARE(field->text(), QString());
        QCOMPARE(t.w->activeKind(), P);
        // Other text still drops into a field as the field does it.
        QMimeData plain;
        plain.setText(QStringLiteral("12"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        // This data has no URL, so it must not be taken for a file and still reaches the line
        // edit.
        QApplication::sendEvent(t.edit(P, "Edit3"), &enter);
        QVERIFY(enter.isAccepted());
    }

    void designSizeIsTheMinimum() {
        WindowUnderTest t;
        QCOMPARE(t.w->minimumSize(), QSize(716, 656));
        t.w->resize(500, 400);
        // A resize below the minimum is raised to it in both directions, from 500 × 400 to 716 ×
        // 656.
        QCOMPARE(t.w->size(), QSize(716, 656));
        auto* calc = t.w->findChild<QPushButton*>("Button1");
        // The button's rectangle is mapped into the window's coordinates first, as it may lie in a
        // nested widget. It has to fit in whole at the smallest size.
        QVERIFY(t.w->rect().contains(QRect(calc->mapTo(t.w.get(), QPoint(0, 0)), calc->size())));
    }

    void aProperWindowForAssistiveTechnology() {
        WindowUnderTest t;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.w.get());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("骨組早見ＱＸ"));
    }

    void accessibleNames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Control names are plain ASCII, while the expected names contain characters such as ㎝ and
        // α and are therefore read as UTF-8.
        auto row = [](const char* tag, FrameKind k, int s, const char* c, const char* n) {
            QTest::newRow(tag) << int(k) << s << QString::fromLatin1(c) << QString::fromUtf8(n);
        };
        row("portal h", P, 0, "Edit1", "h (m)");
        row("portal l", P, 0, "Edit2", "l (m)");
        row("portal Ig", P, 0, "Edit3", "Ig (㎝4)");
        // The pattern is the symbol, then the unit in brackets, then the load case after a comma.
        // Parts that do not apply are left out, as for h, which belongs to no single case.
        row("portal w", P, 0, "Edit5", "w (kN/m), 等分布荷重");
        row("portal Va", P, 0, "Panel4", "Va=Vd (kN), 等分布荷重");
        row("portal Mb", P, 0, "Panel6", "Mb=Mc (kNm), 等分布荷重");
        row("portal k", P, 0, "Panel2", "k");
        row("portal b", P, 0, "Panel3", "b (m), １点集中荷重");
        row("portal w'", P, 0, "Edit29", "w' (kN/m), 水平等分布荷重");
        row("portal fixed Ma", P, 1, "Panel8", "Ma=Md (kNm), 等分布荷重");
        row("gable w", G, 0, "Edit13", "w (kN/m), 等分布荷重");
        row("gable α", G, 0, "Panel116", "α=h²(k+3)+f(3h+f)");
        // The same panel as in the row above: its name has to change with the setting, from α to
        // N.
        row("gable N", G, 1, "Panel116", "N=(kh+f)²+4k(h²+hf+f²)");
        row("lean-to xm", FrameKind::LeanTo, 0, "Panel173", "xm (m), 等分布荷重");
    }
    void accessibleNames() {
        QFETCH(int, kind);
        QFETCH(int, setting);
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowUnderTest t;
        const auto k = static_cast<FrameKind>(kind);
        t.w->setActiveKind(k);
        // The group is touched for setting 1 only, because a tab without settings has no group.
        // Setting 0 is what a new window starts with.
        if (setting == 1) t.tab(k)->settingGroup()->setItemIndex(1);
        QCOMPARE(t.control(k, control.toLatin1().constData())->accessibleName(), name);
    }

    void everyFieldAndPanelIsNamed() {
        // Every shown field and panel has a name of its own, under each setting.
        WindowUnderTest t;
        int named = 0;
        for (int k = 0; k < kFrameKindCount; ++k) {
            TabView* tab = t.tab(static_cast<FrameKind>(k));
            t.w->setActiveKind(static_cast<FrameKind>(k));
            for (int s : {0, 1}) {
                // Tabs without a settings group look the same both times and are checked once.
                if (!tab->settingGroup() && s == 1) continue;
                if (tab->settingGroup()) tab->settingGroup()->setItemIndex(s);
                // Started afresh for each tab and setting: names must be unique among the controls
                // shown together, not across the tabs.
                std::set<QString> seen;
                QList<QWidget*> controls;
                for (QLineEdit* e : tab->findChildren<QLineEdit*>()) controls << e;
                for (ResultPanel* p : tab->findChildren<ResultPanel*>()) controls << p;
                for (QWidget* c : controls) {
                    const QString n = c->accessibleName();
                    // Setting HONEGUMI_LIST_NAMES prints the names, hidden controls included,
                    // which helps when one of the checks below fails.
                    if (qEnvironmentVariableIsSet("HONEGUMI_LIST_NAMES"))
                        qDebug() << tab->objectName() << s << c->objectName() << c->isVisibleTo(tab) << n;
                    // Hidden ones too have a name of their own, not the design name.
                    QVERIFY2(!n.startsWith(c->objectName()), qPrintable(c->objectName() + ": " + n));
                    if (!c->isVisibleTo(tab)) continue;
                    // A name starting with a bracket would be a unit whose symbol was not found.
                    QVERIFY2(!n.isEmpty() && n != c->objectName() && !n.startsWith(QLatin1Char('(')),
                             qPrintable(tab->objectName() + " " + c->objectName() + ": " + n));
                    // insert() reports false in `second` when the name is already there, so a
                    // repeated name fails at its second control.
                    QVERIFY2(seen.insert(n).second, qPrintable(tab->objectName() + " " + c->objectName() + ": " + n));
                    ++named;
                }
            }
        }
        // Guards against loops that pass because they found little to check. A control shown under
        // both settings counts twice.
        QVERIFY(named > 300);
    }

    void namesFromTheTablesAreTheWindows() {
        // The names the browser's page gives (computed from the form tables
        // and the form font's metrics, without widgets) are the window's,
        // for every field and panel of every tab under each setting.
        WindowUnderTest t;
        QStringList differ;
        int compared = 0;
        for (int k = 0; k < kFrameKindCount; ++k) {
            const auto kind = static_cast<FrameKind>(k);
            TabView* tab = t.tab(kind);
            t.w->setActiveKind(kind);
            const TabNames names = tabNames(tabTable(kind), formFontMetrics());
            for (int s : {0, 1}) {
                if (!tab->settingGroup() && s == 1) continue;
                if (tab->settingGroup()) tab->settingGroup()->setItemIndex(s);
                QList<QWidget*> controls;
                for (QLineEdit* e : tab->findChildren<QLineEdit*>()) controls << e;
                for (ResultPanel* p : tab->findChildren<ResultPanel*>()) controls << p;
                for (QWidget* c : controls) {
                    const auto it = names.find(c->objectName().toStdString());
                    const QString fromTables =
                        it == names.end() ? QString() : QString::fromStdString(it->second[static_cast<size_t>(s)]);
                    if (fromTables != c->accessibleName())
                        differ << tab->objectName() + " " + QString::number(s) + " " + c->objectName() + ": " +
                                      c->accessibleName() + " / " + fromTables;
                    ++compared;
                }
            }
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join('\n')));
        QVERIFY(compared > 400);
    }

    void qtSpeaksJapanese() {
        QVERIFY(installQtTranslation(*QCoreApplication::instance()));
        const char* replace = "%1 already exists.\nDo you want to replace it?";
        const QString text = QCoreApplication::translate("QFileDialog", replace);
        // Looks for a changed text, not an exact wording, but %1 must survive or the file name
        // would be missing from the message.
        QVERIFY2(text != QString::fromLatin1(replace) && text.contains(QStringLiteral("%1")), qPrintable(text));
        // QPlatformTheme is the context in which Qt looks up the captions of its standard buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    }

    void exponentsInTheirBlanks() {
        // Drawn without its exponents, the caption leaves the columns where
        // each exponent has ink blank: "2" stands beside "h", not on it.
        WindowUnderTest t;
        t.w->setActiveKind(G);
        for (const char* name : {"Panel123", "Panel124"}) {
            auto* caption = qobject_cast<QLabel*>(t.control(G, name));
            caption->setVisible(true);
            QList<QLabel*> exponents;
            for (QLabel* l : caption->findChildren<QLabel*>()) exponents << l;
            QVERIFY(!exponents.isEmpty());
            auto inkColumns = [](const QImage& img, int offset) {
                std::set<int> cols;
                for (int x = 0; x < img.width(); ++x)
                    for (int y = 0; y < img.height(); ++y)
                        if (qGray(img.pixel(x, y)) < 128) cols.insert(x + offset);
                return cols;
            };
            for (QLabel* e : exponents) e->hide();
            const std::set<int> base = inkColumns(caption->grab().toImage(), 0);
            for (QLabel* e : exponents) e->show();
            for (QLabel* e : exponents) {
                const std::set<int> ink = inkColumns(e->grab().toImage(), e->x());
                QVERIFY(!ink.empty());
                for (int x : ink)
                    QVERIFY2(!base.count(x),
                             qPrintable(QStringLiteral("%1: exponent at %2 over the text").arg(name).arg(x)));
            }
        }
    }

    void clippedResult() {
        WindowUnderTest t;
        auto* panel = qobject_cast<ResultPanel*>(t.control(P, "Panel4"));
        const QString wide = QStringLiteral("1.68478260869565E20");
        // Put straight into the panel, since the test is about showing a long text and needs no
        // calculation.
        t.tab(P)->setPanelText("Panel4", wide.toStdString());
        QVERIFY(panel->isClipped());
        // The tooltip makes up for the part of the number that does not fit.
        QCOMPARE(panel->toolTip(), wide);
        QCOMPARE(panel->accessibleDescription(), wide);
        t.tab(P)->setPanelText("Panel4", "50");
        QVERIFY(!panel->isClipped());
        // A text that fits needs no tooltip, yet the accessible description still carries it.
        QCOMPARE(panel->toolTip(), QString());
        QCOMPARE(panel->accessibleDescription(), QStringLiteral("50"));
        t.tab(P)->setPanelText("Panel4", wide.toStdString());
        t.press("Button2");  // Clear empties the hints with the text
        QCOMPARE(panel->toolTip(), QString());
        QCOMPARE(panel->accessibleDescription(), QString());
        // The context menu copies the whole text.
        t.tab(P)->setPanelText("Panel4", wide.toStdString());
        QApplication::clipboard()->clear();
        QStringList items;
        // The context menu keeps sendEvent() below from returning, so the menu is handled by a
        // timer set beforehand that fires while it is open.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions()) items << a->text();
            menu->actions().first()->trigger();
            // Triggering an action from code does not close the menu, so it is closed here to let
            // the test go on.
            menu->close();
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &e);
        QCOMPARE(items, QStringList({QStringLiteral("コピー(&C)")}));
        // The copy is the full number, not the shortened form that the panel has room for.
        QCOMPARE(QApplication::clipboard()->text(), wide);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
