#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

#include "combo_file.h"
#include "combo_window.h"
#include "diagram_window.h"
#include "engine.h"
#include "project.h"
#include "combo_page.h"
#include "frame_cases.h"
#include "report_command.h"
#include "tab_view.h"
#include "widgets.h"

#ifndef HONEGUMI_DATA_DIR
#define HONEGUMI_DATA_DIR ""
#endif

namespace honegumi::ui {

namespace {

const QString kTitle = QStringLiteral("骨組早見ＱＸ");

// File names go to the file layer in the system's own encoding.
std::string encodeName(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString extensionOf(FrameKind kind) { return QString::fromLatin1(kindInfo(kind).extension); }

}  // namespace

QString openFilter() {
    // The caption as the user reads it, then the patterns in both cases
    // (extensions are matched without regard to case).
    return QStringLiteral(
        "骨組早見QX(*.mrm,*.yrm,*.arm,*.irm,*.grm) "
        "(*.mrm *.yrm *.arm *.irm *.grm *.MRM *.YRM *.ARM *.IRM *.GRM)");
}

QString saveFilter(FrameKind kind) {
    static const char* const names[kFrameKindCount] = {"門形ラーメン", "山形ラーメン", "アーチ形ラーメン",
                                                       "異形門形ラーメン", "下屋式ラーメン"};
    return QString::fromUtf8(names[static_cast<int>(kind)]) + QStringLiteral("(*.") + extensionOf(kind) +
           QStringLiteral(")");
}

QString untitledName(FrameKind kind) { return QStringLiteral("*.") + extensionOf(kind); }

std::optional<QSize> startupOuterSize(int major, int minor) {
    std::optional<QSize> size;
    if (major == 5 && minor == 1) size = QSize(723, 690);
    if (major == 6) size = QSize(732, 693);
    if ((major <= 5 && minor == 0) || minor == 90 || minor == 10) size = QSize(722, 682);
    return size;
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);

    hooks_.openFileName = [](QWidget* p, const QString& filter) -> std::optional<QString> {
        QString name = QFileDialog::getOpenFileName(p, QString(), QString(), filter);
        if (name.isEmpty()) return std::nullopt;
        return name;
    };
    hooks_.saveFileName = [](QWidget* p, const QString& initial, const QString& filter) -> std::optional<QString> {
        QFileDialog dlg(p);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setNameFilter(filter);
        dlg.selectFile(initial);
        // A name typed without an extension gets the kind's before the
        // dialog checks whether the file exists.
        dlg.setDefaultSuffix(QFileInfo(initial).suffix());
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles().first();
    };
    hooks_.errorBox = [](QWidget* p, const QString& text) { QMessageBox::critical(p, kTitle, text); };
    hooks_.infoBox = [](QWidget* p, const QString& caption, const QString& text) {
        QMessageBox::information(p, caption, text);
    };
    hooks_.openDocument = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    hooks_.quit = [] { QCoreApplication::quit(); };
    hooks_.report = [this](QWidget* p, report::ParameterStore& store, FrameKind kind, const FrameSheet& sheet,
                           int setting) {
        report::runReportCommand(p, store, kind, sheet, setting, tab(kind)->ticked(), reportExtras(kind, sheet, setting));
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* coolBar = new QWidget(this);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setFixedHeight(25);
    buildMenus(coolBar);
    layout->addWidget(coolBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);

    pages_ = new QTabWidget(splitter);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (int k = 0; k < kFrameKindCount; ++k) {
        const TabTable& table = tabTable(static_cast<FrameKind>(k));
        auto* t = new TabView(table);
        tabs_[static_cast<size_t>(k)] = t;
        pages_->addTab(t, QString::fromUtf8(table.caption));
    }

    auto* bottom = new QWidget(splitter);
    bottom->setObjectName(QStringLiteral("Panel1"));
    bottom->setMinimumHeight(47);
    auto* calc = new QPushButton(QStringLiteral("計算"), bottom);
    calc->setObjectName(QStringLiteral("Button1"));
    calc->setGeometry(631, 9, 75, 27);
    auto* clear = new QPushButton(QStringLiteral("クリア"), bottom);
    clear->setObjectName(QStringLiteral("Button2"));
    clear->setGeometry(545, 10, 75, 27);
    QWidget::setTabOrder(calc, clear);
    connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(clear, &QPushButton::clicked, this, [this] { clearActiveTab(); });

    splitter->addWidget(pages_);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({583, 47});
    layout->addWidget(splitter, 1);

    resize(716, 656);
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        const auto v = QOperatingSystemVersion::current();
        if (auto outer = startupOuterSize(v.majorVersion(), v.minorVersion())) {
            // The frame's thickness is known once the native window exists.
            create();
            const QSize frame = frameGeometry().size() - geometry().size();
            resize(*outer - frame);
        }
    }
    pages_->setCurrentIndex(0);
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        refreshDiagrams();
        refreshCombinations();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus(QWidget* bar) {
    auto* toolBar = new QToolBar(bar);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->setGeometry(0, 0, 716, 25);
    toolBar->setContentsMargins(0, 0, 0, 0);

    auto action = [this](const char* name, const QString& text, void (MainWindow::*run)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
        return a;
    };
    QAction* newAction = action("NewAction", QStringLiteral("新規作成&N"), &MainWindow::clearActiveTab);
    QAction* openAction = action("OpenAction", QStringLiteral("開く(&O)"), &MainWindow::openCommand);
    QAction* saveAction = action("SaveAction", QStringLiteral("上書き保存(&S)"), &MainWindow::saveCommand);
    QAction* saveAsAction = action("SaveasAction", QStringLiteral("名前を付けて保存(&A)"), &MainWindow::saveAsCommand);
    QAction* rpAction = action("RpAction", QStringLiteral("レポート(&R)"), &MainWindow::reportCommand);
    QAction* exitAction = action("ExitAction", QStringLiteral("終了(&X)"), &MainWindow::exitCommand);
    // The diagram window: a menu of its own, and Ctrl+D as a window
    // shortcut (the menu's actions keep none).
    QAction* diagramAction =
        action("DiagramAction", QStringLiteral("応力図(&D)\tCtrl+D"), &MainWindow::diagramCommand);
    auto* diagramKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    diagramKey->setObjectName(QStringLiteral("DiagramShortcut"));
    connect(diagramKey, &QShortcut::activated, this, [this] { diagramCommand(); });
    QAction* helpAction = action("HelpAction", QStringLiteral("Help(&H)"), &MainWindow::helpCommand);
    QAction* aboutAction = action("AboutAction", QStringLiteral("バージョン情報(&A)"), &MainWindow::aboutCommand);

    // The menu's New item carries a caption of its own.
    auto* newItem = new QAction(QStringLiteral("新規作成(&N)"), this);
    newItem->setObjectName(QStringLiteral("NewAction1"));
    connect(newItem, &QAction::triggered, newAction, &QAction::trigger);

    auto* fileMenu = new QMenu(this);
    fileMenu->setObjectName(QStringLiteral("PopupMenu1"));
    fileMenu->addAction(newItem);
    fileMenu->addSeparator();
    fileMenu->addAction(openAction);
    fileMenu->addSeparator();
    fileMenu->addAction(saveAction);
    fileMenu->addAction(saveAsAction);
    fileMenu->addSeparator();
    fileMenu->addAction(rpAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);

    auto* viewMenu = new QMenu(this);
    viewMenu->setObjectName(QStringLiteral("ViewMenu"));
    viewMenu->addAction(diagramAction);
    viewMenu->addAction(action("CombosAction", QStringLiteral("荷重組合せ(&K)..."), &MainWindow::combinationsCommand));

    auto* helpMenu = new QMenu(this);
    helpMenu->setObjectName(QStringLiteral("PopupMenu2"));
    helpMenu->addAction(helpAction);
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAction);

    auto button = [toolBar](const char* name, const QString& text, QMenu* menu) {
        auto* b = new QToolButton(toolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setMenu(menu);
        b->setFixedSize(72, 25);
        toolBar->addWidget(b);
        return b;
    };
    button("ToolButton1", QStringLiteral("ファイル(&F)"), fileMenu);
    button("ToolButton2", QStringLiteral("ヘルプ(&H)"), helpMenu);
    QAction* sep = toolBar->addSeparator();
    sep->setObjectName(QStringLiteral("ToolButton3"));
    button("ViewButton", QStringLiteral("表示(&V)"), viewMenu);
}

TabView* MainWindow::activeTab() const { return tabs_[static_cast<size_t>(pages_->currentIndex())]; }

FrameKind MainWindow::activeKind() const { return static_cast<FrameKind>(pages_->currentIndex()); }

void MainWindow::setActiveKind(FrameKind kind) { pages_->setCurrentIndex(static_cast<int>(kind)); }

void MainWindow::showError(const QString& text) { hooks_.errorBox(this, text); }

void MainWindow::calculate() {
    TabView* t = activeTab();
    CalcInput in;
    in.fields = t->fieldTexts();
    in.setting = t->setting();
    in.ticked = t->ticked();
    try {
        const CalcOutput out = honegumi::calculate(t->kind(), sheet(t->kind()), in);
        for (const PanelWrite& w : out.writes) t->setPanelText(w.panel, w.text);
        if (out.ran) diagramInputs_[static_cast<size_t>(t->kind())] = in;
        refreshDiagrams();
        refreshCombinations();
        if (out.error) showError(QString::fromStdString(*out.error));
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void MainWindow::clearActiveTab() { activeTab()->clear(); }

void MainWindow::openCommand() {
    const std::optional<QString> name = hooks_.openFileName(this, openFilter());
    if (!name) return;
    openFile(*name);
}

bool MainWindow::openFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    files::ProjectState state;
    try {
        state = files::loadProjectFile(encodeName(full));
    } catch (const std::exception& e) {
        // The file was read and checked before anything changed: the tab,
        // its controls, the sheet and the current name stay as they were.
        showError(QString::fromStdString(e.what()));
        return false;
    }
    const FrameKind kind = state.kind;
    setActiveKind(kind);
    TabView* t = tab(kind);
    RadioGroup* setting = t->settingGroup();
    RadioGroup* tickAll = t->tickAllGroup();
    // The groups are set in the order their lines stand in the file; each
    // change runs the group's behaviour at once.
    if (kind == FrameKind::Gable) {
        if (tickAll) tickAll->setItemIndex(state.tickAll);
        if (setting) setting->setItemIndex(state.setting);
    } else {
        if (setting) setting->setItemIndex(state.setting);
        if (tickAll) tickAll->setItemIndex(state.tickAll);
    }
    t->setTicked(state.ticked);
    sheet(kind) = state.sheet;
    const int s = setting ? setting->itemIndex() : 0;
    for (const auto& [field, text] : files::fieldTexts(kind, s, state.sheet)) t->setFieldText(field, text);
    for (const PanelWrite& w : files::panelTexts(kind, s, state.sheet)) t->setPanelText(w.panel, w.text);
    currentName_ = full;
    CalcInput opened;
    opened.fields = files::fieldTexts(kind, s, state.sheet);
    opened.setting = t->settingGroup() ? t->setting() : -1;
    opened.ticked = state.ticked;
    diagramInputs_[static_cast<size_t>(kind)] = opened;
    refreshDiagrams();
    // The combinations beside the file; without one, the defaults. A bad
    // one is reported and gives the defaults: the project itself is open.
    const files::ComboLoad combos = files::loadCombinationFile(encodeName(full));
    combos_ = combos.list;
    if (comboWindow_) comboWindow_->listReplaced();
    if (diagrams_) diagrams_->combinationsChanged();
    refreshCombinations();
    if (combos.error) showError(QString::fromStdString(*combos.error));
    return true;
}

bool MainWindow::copyFieldsIntoSheet() {
    TabView* t = activeTab();
    try {
        files::copyFieldsToSheet(t->kind(), t->settingGroup() ? t->setting() : 0, t->fieldTexts(), sheet(t->kind()));
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void MainWindow::saveCommand() {
    if (!copyFieldsIntoSheet()) return;
    const FrameKind kind = activeKind();
    // A name that is empty, untitled, or belongs to another kind (or to no
    // kind) is not written to: saving one kind never overwrites another
    // kind's file.
    const bool named = !currentName_.isEmpty() && currentName_ != untitledName(kind) &&
                       files::kindFromFileName(encodeName(currentName_)) == kind;
    if (!named) {
        saveAsCommand();
        return;
    }
    saveTo(currentName_);
}

void MainWindow::saveAsCommand() {
    if (!copyFieldsIntoSheet()) return;
    const FrameKind kind = activeKind();
    currentName_ = untitledName(kind);
    const std::optional<QString> chosen = hooks_.saveFileName(this, untitledName(kind), saveFilter(kind));
    if (!chosen || chosen->isEmpty()) return;
    QString name = *chosen;
    const QString ext = QStringLiteral(".") + extensionOf(kind);
    if (!name.endsWith(ext, Qt::CaseInsensitive)) name += ext;
    currentName_ = QFileInfo(name).absoluteFilePath();
    saveTo(currentName_);
}

void MainWindow::saveTo(const QString& path) {
    TabView* t = activeTab();
    files::ProjectState state;
    state.kind = t->kind();
    state.setting = t->settingGroup() ? t->setting() : 0;
    state.tickAll = t->tickAllGroup() ? t->tickAllGroup()->itemIndex() : 0;
    state.ticked = t->ticked();
    state.sheet = sheet(t->kind());
    try {
        files::saveProjectFile(encodeName(path), state);
        if (files::combinationFileWanted(encodeName(path), combos_))
            files::saveCombinationFile(encodeName(path), combos_);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void MainWindow::combinationsCommand() {
    if (!comboWindow_) {
        comboWindow_ = new ComboWindow(combos_, this);
        comboWindow_->errorBox = [this](QWidget*, const QString& text) { showError(text); };
        connect(comboWindow_, &ComboWindow::combinationsChanged, this, [this] {
            if (diagrams_) diagrams_->combinationsChanged();
        });
        refreshCombinations();
    }
    comboWindow_->show();
    comboWindow_->raise();
    comboWindow_->activateWindow();
}

report::ExtraPages MainWindow::reportExtras(FrameKind kind, const FrameSheet& sheet, int setting) {
    report::ExtraPages extra;
    // The report prints the sheet: the combinations are computed from it too.
    CalcInput in;
    in.fields = files::fieldTexts(kind, setting, sheet);
    in.setting = tab(kind)->settingGroup() ? setting : -1;
    in.ticked = tab(kind)->ticked();
    const QString caption = pages_->tabText(static_cast<int>(kind));
    const mech::CombinationList list = combos_;
    extra.combinations = [kind, in, caption, list](bool forTextGrid) {
        return report::combinationPages(caption.toStdString(), list, mech::combinationTable(kind, in, list),
                                        forTextGrid);
    };
    return extra;
}

void MainWindow::refreshCombinations() {
    if (!comboWindow_) return;
    // Like the diagram window: the tab's last calculation or Open.
    const FrameKind kind = activeKind();
    comboWindow_->setSource(kind, pages_->tabText(pages_->currentIndex()), diagramInputs_[static_cast<size_t>(kind)]);
}

void MainWindow::reportCommand() {
    TabView* t = activeTab();
    const int setting = t->settingGroup() ? t->setting() : 0;
    try {
        hooks_.report(this, store_, t->kind(), sheet(t->kind()), setting);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void MainWindow::diagramCommand() {
    if (!diagrams_) {
        diagrams_ = new DiagramWindow(this);
        diagrams_->setCombinations(&combos_);
    }
    refreshDiagrams();
    diagrams_->show();
    diagrams_->raise();
    diagrams_->activateWindow();
}

void MainWindow::refreshDiagrams() {
    if (!diagrams_) return;
    const FrameKind kind = activeKind();
    const auto& in = diagramInputs_[static_cast<size_t>(kind)];
    if (in)
        diagrams_->setSource(report::diagramSource(kind, *in));
    else
        diagrams_->setSource(std::nullopt);
}

QString MainWindow::findHelpPage() {
    const QString rel = QStringLiteral("help/help.htm");
    QStringList candidates = {QDir::current().filePath(rel), QDir(QCoreApplication::applicationDirPath()).filePath(rel)};
    // The installed data folder: where this build installs it, and where it
    // lies relative to a relocated installation's bin folder.
    const QString dataDir = QString::fromUtf8(HONEGUMI_DATA_DIR);
    if (!dataDir.isEmpty()) candidates << QDir(dataDir).filePath(rel);
    candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/honegumi/") + rel);
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile()) return QFileInfo(c).absoluteFilePath();
    return {};
}

void MainWindow::helpCommand() {
    const QString page = findHelpPage();
    if (!page.isEmpty()) hooks_.openDocument(page);
}

void MainWindow::aboutCommand() {
    hooks_.infoBox(this, QStringLiteral("バージョン情報"), QStringLiteral("骨組早見ＱＸ　ver0.5"));
}

void MainWindow::exitCommand() { hooks_.quit(); }

}  // namespace honegumi::ui
