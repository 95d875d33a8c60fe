#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

#include "combo_file.h"
#include "combo_window.h"
#include "design_window.h"
#include "diagram_window.h"
#include "dialog_folder.h"
#include "engine.h"
#include "file_names.h"
#include "program_title.h"
#include "program_settings.h"
#include "project.h"
#include "project_run.h"
#include "recent_files.h"
#include "report_command.h"
#include "tab_view.h"
#include "widgets.h"

#ifndef HONEGUMI_DATA_DIR
#define HONEGUMI_DATA_DIR ""
#endif

namespace honegumi::ui {

namespace {

// Initialised at program start, before the application object exists, so programTitle has to work
// without one.
const QString kTitle = report::programTitle();

std::string encodeName(const QString& path) { return fileLayerName(path); }

QString extensionOf(FrameKind kind) { return QString::fromLatin1(kindInfo(kind).extension); }

// Relies on the kinds being numbered from 0 without gaps, as do the arrays indexed by kind in this
// class.
std::vector<FrameKind> allKinds() {
    std::vector<FrameKind> out;
    for (int k = 0; k < kFrameKindCount; ++k) out.push_back(static_cast<FrameKind>(k));
    return out;
}

}  // namespace

QString openFilter() {
    // The caption as the user reads it, then the patterns in both cases
    // (extensions are matched without regard to case).
    return QStringLiteral(
        "骨組早見QX(*.mrm,*.yrm,*.arm,*.irm,*.grm) "
        "(*.mrm *.yrm *.arm *.irm *.grm *.MRM *.YRM *.ARM *.IRM *.GRM)");
}

QString saveFilter(FrameKind kind) {
    // Indexed by the kind's number, so the names must stand in FrameKind order.
    static const char* const names[kFrameKindCount] = {"門形ラーメン", "山形ラーメン", "アーチ形ラーメン",
                                                       "異形門形ラーメン", "下屋式ラーメン"};
    return QString::fromUtf8(names[static_cast<int>(kind)]) + QStringLiteral("(*.") + extensionOf(kind) +
           QStringLiteral(")");
}

// Besides being the dialog's first suggestion, this name marks a tab that has no file yet:
// saveCommand compares the current name with it.
QString untitledName(FrameKind kind) { return QStringLiteral("*.") + extensionOf(kind); }

// The tests run in order and a later match replaces an earlier one. 5.1 gives 723 x 690, 6.1 gives
// 732 x 693 and 5.0 gives 722 x 682; 10.0 matches none, so the window keeps its designed size.
std::optional<QSize> startupOuterSize(int major, int minor) {
    std::optional<QSize> size;
    if (major == 5 && minor == 1) size = QSize(723, 690);
    if (major == 6) size = QSize(732, 693);
    if ((major <= 5 && minor == 0) || minor == 90 || minor == 10) size = QSize(722, 682);
    return size;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);

    hooks_.openFileName = [](QWidget* p, const QString& folder, const QString& filter) -> std::optional<QString> {
        // The caption lists the patterns: the dialog does not add them again.
        QString name =
            QFileDialog::getOpenFileName(p, QString(), folder, filter, nullptr, QFileDialog::HideNameFilterDetails);
        if (name.isEmpty()) return std::nullopt;
        return name;
    };
    hooks_.saveFileName = [](QWidget* p, const QString& folder, const QString& initial,
                             const QString& filter) -> std::optional<QString> {
        QFileDialog dlg(p);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setNameFilter(filter);
        if (!folder.isEmpty()) dlg.setDirectory(folder);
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
    hooks_.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    hooks_.quit = [] { QCoreApplication::quit(); };
    hooks_.report = [this](QWidget* p, report::ParameterStore& store, FrameKind kind, const FrameSheet& sheet,
                           int setting) {
        report::runReportCommand(p, store, {kind, setting, sheet, tab(kind)->ticked()}, reportOptions(kind),
                                 currentName_.toStdString());
    };
    hooks_.askToSave = [](QWidget* p, const QString& detail) { return ui::askToSave(p, detail); };
    recent_ = new RecentFiles(this);

    // The window's area below its (absent) menu bar: the same layout as a
    // plain window.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Client"));
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* coolBar = new QWidget(central);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setFixedHeight(25);
    buildMenus(coolBar);
    layout->addWidget(coolBar);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);

    pages_ = new QTabWidget(splitter);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (int k = 0; k < kFrameKindCount; ++k) {
        const TabTable& table = tabTable(static_cast<FrameKind>(k));
        auto* t = new TabView(table);
        tabs_[static_cast<size_t>(k)] = t;
        pages_->addTab(t, QString::fromUtf8(kindInfo(table.kind).caption));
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
    // Smaller than designed, the window would cut off "計算".
    setMinimumSize(716, 656);
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        const auto v = QOperatingSystemVersion::current();
        if (auto outer = startupOuterSize(v.majorVersion(), v.minorVersion())) {
            // The frame's thickness is known once the native window exists.
            create();
            const QSize frame = frameGeometry().size() - geometry().size();
            setMinimumSize(minimumSize().boundedTo(*outer - frame));
            resize(*outer - frame);
        }
    }
    pages_->setCurrentIndex(0);

    addShortcuts();
    setAcceptDrops(true);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    // Each tab starts with the defaults of its kind under its first setting;
    // a tab's own setting is looked at once its controls exist.
    for (int k = 0; k < kFrameKindCount; ++k) {
        TabCombinations& tc = combos_[static_cast<size_t>(k)];
        tc.list = tc.saved = mech::defaultCombinations(static_cast<FrameKind>(k), 0);
    }
    // A tab's fields are hooked when its controls exist: at once, or when a
    // tab built on demand is first shown or reached.
    for (int k = 0; k < kFrameKindCount; ++k)
        tabs_[static_cast<size_t>(k)]->whenBuilt([this](TabView& t) {
            for (QLineEdit* e : t.findChildren<QLineEdit*>()) e->installEventFilter(this);
            const FrameKind kind = t.kind();
            watchInputs(t, this, [this, kind] {
                followDefaults(kind);
                updateTitle();
            });
            resetCombinations(kind);
            markSaved(kind);
        });
    updateTitle();
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        refreshDiagrams();
        refreshCombinations();
        refreshDesign();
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
    QAction* newAction = action("NewAction", QStringLiteral("新規作成&N"), &MainWindow::newCommand);
    QAction* openAction = action("OpenAction", QStringLiteral("開く(&O)"), &MainWindow::openCommand);
    QAction* saveAction = action("SaveAction", QStringLiteral("上書き保存(&S)"), &MainWindow::saveCommand);
    QAction* saveAsAction = action("SaveasAction", QStringLiteral("名前を付けて保存(&A)"), &MainWindow::saveAsCommand);
    QAction* rpAction = action("RpAction", QStringLiteral("レポート(&R)"), &MainWindow::reportCommand);
    QAction* exitAction = action("ExitAction", QStringLiteral("終了(&X)"), &MainWindow::exitCommand);
    // The diagram window, in a menu of its own.
    QAction* diagramAction = action("DiagramAction", QStringLiteral("応力図(&D)"), &MainWindow::diagramCommand);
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
    fileMenu->addMenu(recent_->menu(fileMenu, [this](const QString& path) { openRecent(path); }));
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
    viewMenu->addAction(action("DesignAction", QStringLiteral("断面検定(&E)..."), &MainWindow::designCommand));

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

// A tab widget that has pages always has a current one, so the index is not -1 once the
// constructor has added them.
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
        refreshDesign();
        if (out.error) showError(QString::fromStdString(*out.error));
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

// Neither asks nor touches the snapshot: after the Clear button, a tab whose inputs now differ
// from it counts as modified. newCommand adds both steps.
void MainWindow::clearActiveTab() { activeTab()->clear(); }

void MainWindow::newCommand() {
    if (!maySetAside({activeKind()})) return;
    clearActiveTab();
    designs_.reset(activeKind());
    resetCombinations(activeKind());
    markSaved(activeKind());
    updateTitle();
    refreshDesign();
}

void MainWindow::openCommand() {
    const std::optional<QString> name = hooks_.openFileName(this, report::dialogStartFolder(), openFilter());
    if (!name) return;
    report::rememberDialogChoice(*name);
    openAsked(*name);
}

// The kind comes from the file's name, since the file replaces the inputs of that kind's tab,
// which need not be the active one. A name of no known kind goes to openFile without a question.
// The result is false both when the user cancels and when opening fails.
bool MainWindow::openAsked(const QString& path) {
    if (const auto kind = files::kindFromFileName(encodeName(path)); kind && !maySetAside({*kind})) return false;
    return openFile(path);
}

void MainWindow::openRecent(const QString& path) {
    // A false result can also mean a cancelled question or an unreadable file; only an entry whose
    // file no longer exists is removed.
    if (!openAsked(path) && !QFileInfo::exists(path)) recent_->remove(path);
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
    // The combinations beside the file; without one, the defaults of its
    // kind and setting. A bad one is reported and gives the defaults: the
    // project itself is open. Only this tab's list is replaced.
    const files::ComboLoad combos = files::loadCombinationFile(encodeName(full), kind, state.setting);
    setActiveKind(kind);
    TabView* t = tab(kind);
    RadioGroup* setting = t->settingGroup();
    RadioGroup* tickAll = t->tickAllGroup();
    // The groups are set in the order their lines stand in the file; each
    // change runs the group's behaviour at once.
    for (files::RadioLine line : files::radioLines(kind)) {
        RadioGroup* group = line == files::RadioLine::Setting ? setting : tickAll;
        if (group) group->setItemIndex(line == files::RadioLine::Setting ? state.setting : state.tickAll);
    }
    t->setTicked(state.ticked);
    sheet(kind) = state.sheet;
    const int s = setting ? setting->itemIndex() : 0;
    for (const auto& [field, text] : files::fieldTexts(kind, s, state.sheet)) t->setFieldText(field, text);
    for (const PanelWrite& w : files::panelTexts(kind, s, state.sheet)) t->setPanelText(w.panel, w.text);
    currentName_ = full;
    TabCombinations& tc = combos_[static_cast<size_t>(kind)];
    tc.list = combos.list;
    tc.own = combos.found && !combos.error;
    tc.mismatch = combos.mismatch.has_value();
    followDefaults(kind);
    markSaved(kind);
    recent_->add(full);
    updateTitle();
    diagramInputs_[static_cast<size_t>(kind)] = files::projectInput(kind, s, state.sheet, state.ticked);
    refreshDiagrams();
    refreshCombinations();
    if (combos.error) showError(QString::fromStdString(*combos.error));
    if (combos.mismatch) showError(QString::fromStdString(*combos.mismatch));
    // The member design beside the file likewise.
    const std::optional<std::string> designError = designs_.load(kind, encodeName(full));
    updateTitle();
    refreshDesign();
    if (designError) showError(QString::fromStdString(*designError));
    return true;
}

// Saving writes the sheet, not the fields, so the fields are copied in first. On false the message
// has been shown and the caller just stops.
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
        // Here the user chooses a name, and a cancelled dialog leaves nothing written.
        saveAsCommand();
        return;
    }
    saveTo(currentName_);
}

void MainWindow::saveAsCommand() {
    if (!copyFieldsIntoSheet()) return;
    const FrameKind kind = activeKind();
    currentName_ = untitledName(kind);
    updateTitle();
    const std::optional<QString> chosen =
        hooks_.saveFileName(this, report::dialogStartFolder(), untitledName(kind), saveFilter(kind));
    if (!chosen || chosen->isEmpty()) return;
    report::rememberDialogChoice(*chosen);
    // The file layer's rule, so that a name that is only the extension
    // (".mrm") is completed as everywhere else instead of naming a file
    // that Open refuses.
    const QString name = fromFileLayerName(files::withExtension(kind, encodeName(*chosen)));
    currentName_ = QFileInfo(name).absoluteFilePath();
    saveTo(currentName_);
}

bool MainWindow::saveTo(const QString& path) {
    TabView* t = activeTab();
    files::ProjectState state;
    state.kind = t->kind();
    state.setting = t->settingGroup() ? t->setting() : 0;
    state.tickAll = t->tickAllGroup() ? t->tickAllGroup()->itemIndex() : 0;
    state.ticked = t->ticked();
    state.sheet = sheet(t->kind());
    try {
        // The project and its combinations are saved as one (the file
        // layer's order, which Open can check).
        const mech::CombinationList& list = combos_[static_cast<size_t>(state.kind)].list;
        files::saveProjectWithCombinations(encodeName(path), state, list);
        designs_.save(t->kind(), encodeName(path));
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        updateTitle();
        return false;
    }
    markSaved(t->kind());
    // Saved together now.
    combos_[static_cast<size_t>(t->kind())].mismatch = false;
    if (comboWindow_ && t->kind() == activeKind()) comboWindow_->setMismatch(false);
    recent_->add(path);
    updateTitle();
    return true;
}

void MainWindow::combinationsCommand() {
    if (!comboWindow_) {
        comboWindow_ = new ComboWindow(&combinations(), this);
        comboWindow_->errorBox = [this](QWidget*, const QString& text) { showError(text); };
        comboWindow_->defaults = [this] { return mech::defaultCombinations(activeKind(), settingOf(activeKind())); };
        connect(comboWindow_, &ComboWindow::combinationsChanged, this, [this] { combinationsEdited(); });
        refreshCombinations();
    }
    comboWindow_->show();
    comboWindow_->raise();
    comboWindow_->activateWindow();
}

report::ReportPageOptions MainWindow::reportOptions(FrameKind kind) const {
    report::ReportPageOptions options;
    options.young = report::storedYoung();
    options.combinations = true;  // offered: the output dialog's "荷重組合せを印刷" decides
    options.combinationList = combos_[static_cast<size_t>(kind)].list;
    options.design = true;  // offered: "断面検定を印刷" decides
    options.designFile = designs_.design(kind);
    return options;
}

void MainWindow::designCommand() {
    if (!designWindow_) {
        designWindow_ = new DesignWindow(this);
        connect(designWindow_, &DesignWindow::designEdited, this, [this] { updateTitle(); });
        // "Ig・Ic に反映": typed into the tab, then computed as "計算" does.
        connect(designWindow_, &DesignWindow::inertiasRequested, this, [this] {
            writeInertias(*activeTab(), designs_.design(activeKind()));
            calculate();
        });
    }
    refreshDesign();
    designWindow_->show();
    designWindow_->raise();
    designWindow_->activateWindow();
}

void MainWindow::refreshDesign() {
    if (!designWindow_) return;
    const FrameKind kind = activeKind();
    designWindow_->setSource(kind, pages_->tabText(pages_->currentIndex()), diagramInputs_[static_cast<size_t>(kind)],
                             &designs_.design(kind), &combinations(kind));
}

void MainWindow::refreshCombinations() {
    if (!comboWindow_) return;
    // Like the diagram window: the tab's last calculation or Open.
    const FrameKind kind = activeKind();
    comboWindow_->setList(&combinations(kind));
    comboWindow_->setMismatch(combos_[static_cast<size_t>(kind)].mismatch);
    comboWindow_->setSource(kind, pages_->tabText(pages_->currentIndex()), diagramInputs_[static_cast<size_t>(kind)]);
}

int MainWindow::settingOf(FrameKind kind) const {
    const TabView* t = tab(kind);
    return t->isBuilt() && t->settingGroup() ? std::max(0, t->setting()) : 0;
}

void MainWindow::followDefaults(FrameKind kind) {
    TabCombinations& tc = combos_[static_cast<size_t>(kind)];
    if (tc.own) return;
    mech::CombinationList d = mech::defaultCombinations(kind, settingOf(kind));
    if (d == tc.list) return;
    tc.list = std::move(d);
    if (kind != activeKind()) return;
    if (comboWindow_) comboWindow_->listReplaced();
    if (diagrams_) diagrams_->combinationsChanged();
    if (designWindow_) designWindow_->recompute();
}

void MainWindow::resetCombinations(FrameKind kind) {
    TabCombinations& tc = combos_[static_cast<size_t>(kind)];
    tc.own = false;
    tc.list.clear();
    followDefaults(kind);
}

void MainWindow::combinationsEdited() {
    // An edit that ends at the defaults lets the list follow the setting again.
    const FrameKind kind = activeKind();
    TabCombinations& tc = combos_[static_cast<size_t>(kind)];
    tc.own = tc.list != mech::defaultCombinations(kind, settingOf(kind));
    if (diagrams_) diagrams_->combinationsChanged();
    if (designWindow_) designWindow_->recompute();
    updateTitle();
}

void MainWindow::reportCommand() {
    TabView* t = activeTab();
    const int setting = t->settingGroup() ? t->setting() : 0;
    try {
        // The sheet goes as it stands; fields typed since it was last filled are not copied in
        // here.
        hooks_.report(this, store_, t->kind(), sheet(t->kind()), setting);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void MainWindow::diagramCommand() {
    if (!diagrams_) {
        diagrams_ = new DiagramWindow(this);
        diagrams_->errorBox = [this](QWidget*, const QString& text) { showError(text); };
        diagrams_->setCombinations(&combinations());
    }
    refreshDiagrams();
    diagrams_->show();
    diagrams_->raise();
    diagrams_->activateWindow();
}

void MainWindow::refreshDiagrams() {
    if (!diagrams_) return;
    const FrameKind kind = activeKind();
    diagrams_->setCombinations(&combinations(kind));
    const auto& in = diagramInputs_[static_cast<size_t>(kind)];
    if (in)
        diagrams_->setSource(report::diagramSource(kind, *in));
    else
        diagrams_->setSource(std::nullopt);
}

QString MainWindow::findHelpPage() {
    const QString rel = QStringLiteral("help/help.htm");
    const QString here = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList candidates;
    // A program run from its build folder shows the help of its own source:
    // the build folder (CMakeCache.txt, a few levels above the program)
    // names it.
    QDir up(here);
    for (int level = 0; level < 4; ++level) {
        QFile cache(up.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            for (const QByteArray& line : cache.readAll().split('\n')) {
                if (!line.startsWith(key)) continue;
                QString source = QString::fromUtf8(line.mid(key.size()).trimmed());
                // A Windows build made on Linux and run under Wine names its
                // source by the Linux path, which is on the build folder's
                // drive.
                if (source.startsWith(QLatin1Char('/')) && here.size() > 1 && here.at(1) == QLatin1Char(':'))
                    source = here.left(2) + source;
                candidates << QDir(source).filePath(rel);
            }
            break;
        }
        if (!up.cdUp()) break;
    }
    candidates << QDir(here).filePath(rel);
    // The installed data folder: where this build installs it, and where it
    // lies relative to a relocated installation's bin folder.
    const QString dataDir = QString::fromUtf8(HONEGUMI_DATA_DIR);
    if (!dataDir.isEmpty()) candidates << QDir(dataDir).filePath(rel);
    candidates << QDir(here).filePath(QStringLiteral("../share/honegumi/") + rel);
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile()) return QFileInfo(c).absoluteFilePath();
    return {};
}

void MainWindow::helpCommand() {
    const QString page = findHelpPage();
    if (page.isEmpty()) {
        showError(QStringLiteral("ヘルプが見つかりません."));
        return;
    }
    if (!hooks_.openDocument(page)) showHelpInViewer(page);
}

void MainWindow::showHelpInViewer(const QString& page) {
    if (!helpViewer_) {
        auto* viewer = new QDialog(this);
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        auto* layout = new QVBoxLayout(viewer);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(viewer);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenExternalLinks(true);
        layout->addWidget(browser);
        viewer->resize(760, 680);
        helpViewer_ = viewer;
    }
    auto* browser = helpViewer_->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    browser->setSource(QUrl::fromLocalFile(page));
    helpViewer_->setWindowTitle(browser->documentTitle().isEmpty() ? QStringLiteral("ヘルプ")
                                                                   : browser->documentTitle());
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void MainWindow::aboutCommand() {
    hooks_.infoBox(this, QStringLiteral("バージョン情報"), QStringLiteral("骨組早見ＱＸ　ver0.5"));
}

void MainWindow::exitCommand() {
    if (!maySetAside(allKinds())) return;
    // Set before quitting, because quitting can close the window, and closeEvent would otherwise
    // ask everything a second time.
    closeAsked_ = true;
    hooks_.quit();
}

// ---- Unsaved inputs ----

bool MainWindow::combinationsModified(FrameKind kind) const {
    const TabCombinations& tc = combos_[static_cast<size_t>(kind)];
    return tc.list != tc.saved;
}

bool MainWindow::isModified(FrameKind kind) const {
    if (combinationsModified(kind)) return true;
    if (designs_.isModified(kind)) return true;
    // A tab not built yet holds what it was made with.
    if (!tab(kind)->isBuilt()) return false;
    return inputsOf(*tab(kind)) != saved_[static_cast<size_t>(kind)];
}

bool MainWindow::isModified() const {
    for (FrameKind k : allKinds())
        if (isModified(k)) return true;
    return false;
}

void MainWindow::markSaved(FrameKind kind) {
    saved_[static_cast<size_t>(kind)] = inputsOf(*tab(kind));
    combos_[static_cast<size_t>(kind)].saved = combos_[static_cast<size_t>(kind)].list;
    designs_.markSaved(kind);
}

void MainWindow::updateTitle() {
    setWindowTitle(windowTitleFor(currentName_, isModified()));
    // Every change of the current name passes here: the file dialogs start
    // in its folder.
    report::setDialogProject(currentName_);
}

bool MainWindow::maySetAside(const std::vector<FrameKind>& kinds) {
    for (FrameKind k : kinds) {
        if (!isModified(k)) continue;
        setActiveKind(k);  // the user sees the inputs asked about
        const QString caption = pages_->tabText(static_cast<int>(k));
        const bool inputs = tab(k)->isBuilt() && inputsOf(*tab(k)) != saved_[static_cast<size_t>(k)];
        const SaveAnswer answer =
            hooks_.askToSave(this, (inputs ? QStringLiteral("「%1」タブの入力が保存されていません。")
                                           : QStringLiteral("「%1」タブの荷重組合せが保存されていません。"))
                                       .arg(caption));
        if (answer == SaveAnswer::Cancel) return false;
        if (answer == SaveAnswer::Save) {
            saveCommand();
            if (isModified(k)) return false;  // the save was cancelled or failed
        }
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Once asking has succeeded, here or in exitCommand, further close events pass without a
    // question. Ignoring the event keeps the window open.
    if (closeAsked_ || maySetAside(allKinds())) {
        closeAsked_ = true;
        e->accept();
    } else {
        e->ignore();
    }
}

// ---- Dropped files ----

namespace {
// The first project file among the dropped ones.
QString droppedProject(const QMimeData* data) {
    // The choice rests on the file name alone; the contents are checked when the file is opened.
    // Further project files in the same drop are ignored.
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& u : data->urls())
        if (u.isLocalFile() && files::kindFromFileName(encodeName(u.toLocalFile()))) return u.toLocalFile();
    return {};
}
}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    // A drag that is not accepted here brings no drop, so other files and plain text are turned
    // away at once.
    if (!droppedProject(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const QString path = droppedProject(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // The files usually come from another program's window, so this one is brought forward before
    // openAsked puts a question or a message on it.
    activateWindow();
    openAsked(path);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (droppedProject(d->mimeData()).isEmpty()) break;
        d->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (droppedProject(d->mimeData()).isEmpty()) break;
        dropEvent(d);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- Shortcuts ----

void MainWindow::addShortcuts() {
    // Each shortcut belongs to an item of the menus, which shows it; the
    // window holds the items too so that the keys work while the menus are
    // closed.
    const std::pair<const char*, QList<QKeySequence>> keys[] = {
        {"NewAction1", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"OpenAction", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"SaveAction", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"SaveasAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"RpAction", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {"HelpAction", {QKeySequence(Qt::Key_F1)}},
        {"DiagramAction", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {"ExitAction", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    };
    for (const auto& [name, sequences] : keys) {
        auto* a = findChild<QAction*>(QString::fromLatin1(name));
        if (!a) continue;
        a->setShortcuts(sequences);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    // "計算" has no menu item: its keys are on the button's tooltip.
    auto* calc = new QAction(QStringLiteral("計算"), this);
    calc->setObjectName(QStringLiteral("CalcAction"));
    calc->setShortcuts(
        {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(calc, &QAction::triggered, this, [this] { calculate(); });
    addAction(calc);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("Button1")))
        b->setToolTip(QStringLiteral("計算 (F9, Ctrl+Enter)"));
}

}  // namespace honegumi::ui
