#include "design_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "allowable.h"
#include "design_page.h"
#include "numeric.h"
#include "program_settings.h"
#include "tab_view.h"

namespace honegumi::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The two groups as the window lists them: caption, the names of their
// controls, and where the design file keeps them.
struct GroupRow {
    const char* caption;
    const char* key;
    mech::Series files::DesignFile::*series;
    mech::GroupDesign mech::DesignSettings::*group;
};
constexpr GroupRow kGroups[2] = {
    {"梁", "Girder", &files::DesignFile::girderSeries, &mech::DesignSettings::girder},
    {"柱", "Column", &files::DesignFile::columnSeries, &mech::DesignSettings::column},
};

constexpr mech::Series kSeries[] = {mech::Series::HNarrow, mech::Series::HMiddle, mech::Series::HWide,
                                    mech::Series::BCR295,  mech::Series::BCP235,  mech::Series::BCP325,
                                    mech::Series::User};

// The typed-in values of a 任意断面 as the field shows them and reads them:
// NAME=NUMBER separated by blanks (cm units, t in mm).
struct UserValue {
    const char* name;
    double mech::SectionProperties::*field;
};
constexpr UserValue kUserValues[] = {
    {"A", &mech::SectionProperties::A},   {"Ix", &mech::SectionProperties::Ix}, {"Iy", &mech::SectionProperties::Iy},
    {"ix", &mech::SectionProperties::ix}, {"iy", &mech::SectionProperties::iy}, {"Zx", &mech::SectionProperties::Zx},
    {"Zy", &mech::SectionProperties::Zy}, {"Af", &mech::SectionProperties::Af}, {"Aw", &mech::SectionProperties::Aw},
    {"i", &mech::SectionProperties::i},   {"J", &mech::SectionProperties::J},   {"Iw", &mech::SectionProperties::Iw},
};

QString number(double v) { return QString::fromStdString(formatNumber(v)); }

QString userText(const mech::Section& s) {
    QStringList parts;
    for (const UserValue& u : kUserValues)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(u.name), number(s.props.*u.field));
    parts << QStringLiteral("t=%1").arg(number(s.thickness));
    return parts.join(QLatin1Char(' '));
}

std::optional<mech::Section> parseUser(const QString& text) {
    mech::SectionProperties p;
    double thickness = 0;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0) return std::nullopt;
        const QString name = part.left(eq);
        long double v = 0;
        if (!parseExtended(part.mid(eq + 1).toStdString(), v) || !std::isfinite(v) || v < 0) return std::nullopt;
        bool known = false;
        for (const UserValue& u : kUserValues)
            if (name == QLatin1String(u.name)) {
                p.*u.field = static_cast<double>(v);
                known = true;
            }
        if (name == QLatin1String("t")) {
            thickness = static_cast<double>(v);
            known = true;
        }
        if (!known) return std::nullopt;
    }
    return mech::userSection(p, thickness);
}

// The section of the series nearest in Ix to the one before: a change of
// series keeps the member about as stiff.
mech::Section nearestIn(mech::Series series, const mech::Section& before) {
    const std::vector<mech::Section>& list = mech::catalogue(series);
    const mech::Section* best = &list.front();
    for (const mech::Section& s : list)
        if (std::fabs(std::log(s.props.Ix / before.props.Ix)) < std::fabs(std::log(best->props.Ix / before.props.Ix)))
            best = &s;
    return *best;
}

// The shade of a 検定比: pale green when far from the limit, yellow towards
// it, red over it (with "NG" in the text as well).
QColor shade(long double ratio) {
    if (ratio > 1) return QColor(0xf4, 0xa6, 0xa6);
    const double r = std::clamp(static_cast<double>(ratio), 0.0, 1.0);
    // Green (0.0) to yellow (0.7) to orange (1.0).
    const double hue = r < 0.7 ? 120 - 60 * r / 0.7 : 60 - 30 * (r - 0.7) / 0.3;
    return QColor::fromHsvF(hue / 360.0, 0.18 + 0.22 * r, 1.0);
}

QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString metres(long double v) { return QString::asprintf("%.3f", static_cast<double>(v)); }

// Strips Ig and Ic from an input: the selection's list stays while only
// they change (applying a pair and computing again).
CalcInput withoutInertias(FrameKind kind, CalcInput in) {
    const mech::InertiaFields f = mech::inertiaFields(kind);
    in.fields.erase(f.girder);
    in.fields.erase(f.column);
    return in;
}

bool sameInput(const CalcInput& a, const CalcInput& b) {
    return a.fields == b.fields && a.setting == b.setting && a.ticked == b.ticked;
}

}  // namespace

DesignWindow::DesignWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("DesignWindow"));
    setWindowTitle(QStringLiteral("断面検定"));

    source_ = new QLabel;
    source_->setObjectName(QStringLiteral("DesignSource"));
    source_->setWordWrap(true);
    provisional_ = new QLabel;
    provisional_->setObjectName(QStringLiteral("DesignProvisional"));
    provisional_->setWordWrap(true);
    provisional_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    verdict_ = new QLabel;
    verdict_->setObjectName(QStringLiteral("DesignVerdict"));
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("DesignStatus"));
    status_->setStyleSheet(QStringLiteral("color: #b00000;"));

    // The sections: one row per group.
    auto* sections = new QGroupBox(QStringLiteral("断面と鋼材"));
    sections->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(sections);
    const QString heads[] = {QString(), QStringLiteral("系列"), QStringLiteral("断面"), QStringLiteral("鋼材")};
    for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(heads[c]), 0, c);
    for (int g = 0; g < 2; ++g) {
        const GroupRow& row = kGroups[g];
        GroupControls& gc = groups_[g];
        gc.series = new QComboBox;
        gc.series->setObjectName(QLatin1String(row.key) + QStringLiteral("Series"));
        for (mech::Series s : kSeries) gc.series->addItem(qs(mech::seriesName(s)), static_cast<int>(s));
        gc.section = new QComboBox;
        gc.section->setObjectName(QLatin1String(row.key) + QStringLiteral("Section"));
        gc.section->setMinimumContentsLength(18);
        gc.section->setMaxVisibleItems(20);
        gc.user = new QLineEdit;
        gc.user->setObjectName(QLatin1String(row.key) + QStringLiteral("User"));
        gc.user->setPlaceholderText(QStringLiteral("A=… Ix=… Zx=… (cm 単位, t は mm)"));
        gc.user->setToolTip(
            QStringLiteral("任意断面の値: A, Ix, Iy, ix, iy, Zx, Zy, Af, Aw, i, J, Iw (cm 単位) と t (板厚 mm) を "
                           "名前=値 で空白区切りに. A, Ix, Zx は必須."));
        gc.grade = new QComboBox;
        gc.grade->setObjectName(QLatin1String(row.key) + QStringLiteral("Grade"));
        for (const mech::Material& m : mech::materials()) gc.grade->addItem(qs(m.name));
        auto* label = new QLabel(QString::fromUtf8(row.caption));
        grid->addWidget(label, g + 1, 0);
        grid->addWidget(gc.series, g + 1, 1);
        auto* both = new QHBoxLayout;
        both->setContentsMargins(0, 0, 0, 0);
        both->addWidget(gc.section, 1);
        both->addWidget(gc.user, 1);
        grid->addLayout(both, g + 1, 2);
        grid->addWidget(gc.grade, g + 1, 3);
        grid->setColumnStretch(2, 1);
        connect(gc.series, &QComboBox::currentIndexChanged, this, [this, g] { seriesChosen(g); });
        connect(gc.section, &QComboBox::currentIndexChanged, this, [this, g] { sectionChosen(g); });
        connect(gc.user, &QLineEdit::editingFinished, this, [this, g] { userTyped(g); });
        connect(gc.grade, &QComboBox::currentIndexChanged, this, [this, g] { gradeChosen(g); });
    }
    method_ = new QComboBox;
    method_->setObjectName(QStringLiteral("FbMethod"));
    for (mech::FbMethod m : {mech::FbMethod::Traditional, mech::FbMethod::LambdaB})
        method_->addItem(qs(mech::fbMethodName(m)));
    deflection_ = new QLineEdit;
    deflection_->setObjectName(QStringLiteral("DeflectionLimit"));
    deflection_->setMaximumWidth(60);
    drift_ = new QLineEdit;
    drift_->setObjectName(QStringLiteral("DriftLimit"));
    drift_->setMaximumWidth(60);
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(QStringLiteral("fb の式")));
    limits->addWidget(method_);
    limits->addSpacing(12);
    limits->addWidget(new QLabel(QStringLiteral("たわみ ≤ スパン/")));
    limits->addWidget(deflection_);
    limits->addSpacing(12);
    limits->addWidget(new QLabel(QStringLiteral("層間変形角 ≤ 1/")));
    limits->addWidget(drift_);
    limits->addStretch();
    grid->addLayout(limits, 3, 0, 1, 4);
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { settingsEdited(); });
    connect(deflection_, &QLineEdit::editingFinished, this, [this] { settingsEdited(); });
    connect(drift_, &QLineEdit::editingFinished, this, [this] { settingsEdited(); });

    // Buckling and bracing lengths per member: empty is the member's length.
    lengths_ = new QTableWidget(0, 5);
    lengths_->setObjectName(QStringLiteral("LengthTable"));
    lengths_->setHorizontalHeaderLabels({QStringLiteral("部材"), QStringLiteral("群"), QStringLiteral("l (m)"),
                                         QStringLiteral("lk (m)"), QStringLiteral("lb (m)")});
    lengths_->verticalHeader()->setVisible(false);
    lengths_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    lengths_->setToolTip(QStringLiteral("lk: 座屈長さ, lb: 圧縮フランジの横補剛間隔. 空欄は部材の長さ."));
    for (int c = 0; c < 5; ++c) lengths_->setColumnWidth(c, c < 2 ? 44 : 64);
    lengths_->setMinimumWidth(44 * 2 + 64 * 3 + 8);
    // Room for the four members of the gable frame.
    lengths_->setFixedHeight(lengths_->horizontalHeader()->sizeHint().height() + 4 * (fontMetrics().height() + 6) + 4);
    connect(lengths_, &QTableWidget::cellChanged, this, &DesignWindow::lengthEdited);

    auto* top = new QHBoxLayout;
    top->addWidget(sections, 3);
    top->addWidget(lengths_, 2);

    results_ = new QTableWidget;
    results_->setObjectName(QStringLiteral("DesignResults"));
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    notes_ = new QPlainTextEdit;
    notes_->setObjectName(QStringLiteral("DesignNotes"));
    notes_->setReadOnly(true);
    notes_->setMinimumHeight(fontMetrics().height() * 4);

    select_ = new QPushButton(QStringLiteral("自動選定(&S)"));
    select_->setObjectName(QStringLiteral("SelectSections"));
    select_->setToolTip(QStringLiteral("選んだ系列と鋼材で, すべての検定を満たす断面の組を軽い順に五つ探します."));
    candidateTable_ = new QTableWidget(0, 4);
    candidateTable_->setObjectName(QStringLiteral("CandidateTable"));
    candidateTable_->setHorizontalHeaderLabels(
        {QStringLiteral("梁"), QStringLiteral("柱"), QStringLiteral("鋼材量 (kg)"), QStringLiteral("最大検定比")});
    candidateTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    candidateTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    candidateTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    candidateTable_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    candidateTable_->horizontalHeader()->setStretchLastSection(true);
    candidateTable_->setColumnWidth(0, 150);
    candidateTable_->setColumnWidth(1, 150);
    candidateTable_->setColumnWidth(2, 90);
    candidateTable_->setFixedHeight(candidateTable_->horizontalHeader()->sizeHint().height() +
                                    5 * (fontMetrics().height() + 4) + 4);
    useCandidate_ = new QPushButton(QStringLiteral("選んだ組を使う(&U)"));
    useCandidate_->setObjectName(QStringLiteral("ApplyCandidate"));
    useCandidate_->setToolTip(QStringLiteral("選んだ組の断面にし, その Ix を Ig・Ic に書いて計算し直します."));
    inertias_ = new QPushButton(QStringLiteral("Ig・Ic に反映(&I)"));
    inertias_->setObjectName(QStringLiteral("ApplyInertias"));
    inertias_->setToolTip(QStringLiteral("断面の Ix をタブの Ig・Ic に書いて計算し直します."));
    auto* selection = new QHBoxLayout;
    auto* leftButtons = new QVBoxLayout;
    leftButtons->addWidget(select_);
    leftButtons->addWidget(useCandidate_);
    leftButtons->addStretch();
    leftButtons->addWidget(inertias_);
    selection->addLayout(leftButtons);
    selection->addWidget(candidateTable_, 1);
    connect(select_, &QPushButton::clicked, this, &DesignWindow::selectSections);
    connect(useCandidate_, &QPushButton::clicked, this, [this] { applyCandidate(candidateTable_->currentRow()); });
    connect(candidateTable_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { applyCandidate(row); });
    connect(candidateTable_, &QTableWidget::currentCellChanged, this,
            [this] { useCandidate_->setEnabled(candidateTable_->currentRow() >= 0); });
    connect(inertias_, &QPushButton::clicked, this, [this] {
        if (design_) emit inertiasRequested();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source_);
    layout->addWidget(provisional_);
    layout->addWidget(verdict_);
    layout->addLayout(top);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(results_);
    split->addWidget(notes_);
    split->setChildrenCollapsible(false);
    split->setSizes({200, fontMetrics().height() * 11});
    layout->addWidget(split, 1);
    layout->addLayout(selection);
    layout->addWidget(status_);

    resize(960, 760);
    fillSettings();
    recompute();
}

void DesignWindow::setSource(FrameKind kind, const QString& caption, const std::optional<CalcInput>& input,
                             files::DesignFile* design, const mech::CombinationList* combinations) {
    // The list of pairs belongs to the frame: it goes when the tab, its
    // settings or its inputs (other than Ig and Ic) change.
    const bool sameFrame = kind == kind_ && design == design_ && input.has_value() == input_.has_value() &&
                           (!input || sameInput(withoutInertias(kind, *input), withoutInertias(kind, *input_)));
    if (!sameFrame) candidates_.clear();
    kind_ = kind;
    caption_ = caption;
    input_ = input;
    design_ = design;
    combinations_ = combinations;
    showStatus({});
    fillSettings();
    recompute();
}

void DesignWindow::recompute() {
    run_ = files::DesignRun{};
    const bool ready = design_ && combinations_ && input_;
    if (ready)
        run_ = files::runDesign(kind_, *input_, *combinations_, files::combinationTerms(*combinations_), *design_,
                                report::storedYoung());
    QString text = caption_.isEmpty() ? QStringLiteral("タブがありません") : caption_;
    if (design_ && !input_) text += QStringLiteral("　計算されていません（「計算」で検定します）");
    if (run_.error) text += QStringLiteral("　（") + qs(*run_.error) + QStringLiteral("）");
    source_->setText(text);
    const bool provisional = ready && run_.provisional;
    provisional_->setText(
        provisional ? QStringLiteral("※ ") + QString::fromUtf8(files::kProvisionalText) +
                          QStringLiteral("（仮の検定）: 「Ig・Ic に反映」で断面の Ix を Ig・Ic に書いて計算し直します.")
                    : QString());
    provisional_->setVisible(provisional);
    fillLengths();
    fillResults();
    fillCandidates();
    const bool shown = ready && !run_.design.members.empty();
    verdict_->setVisible(shown);
    if (shown) {
        const bool pass = run_.design.pass;
        verdict_->setText(qs(report::verdictLine(run_.design)) +
                          (provisional ? QStringLiteral("（仮の検定）") : QString()) + QStringLiteral("　最大の比 ") +
                          QString::asprintf("%.3f", mech::largestRatio(run_.design)));
        // A pass of a provisional check is not yet the sections' pass.
        verdict_->setStyleSheet(!pass         ? QStringLiteral("color: #b00000; font-weight: bold;")
                                : provisional ? QStringLiteral("color: #8a6000; font-weight: bold;")
                                              : QStringLiteral("color: #006000; font-weight: bold;"));
    }
    const bool userSeries =
        design_ && (design_->girderSeries == mech::Series::User || design_->columnSeries == mech::Series::User);
    select_->setEnabled(ready && !userSeries);
    inertias_->setEnabled(design_ != nullptr);
}

QString DesignWindow::notesText() const { return notes_->toPlainText(); }

void DesignWindow::fillSettings() {
    filling_ = true;
    for (int g = 0; g < 2; ++g) fillGroup(g);
    const bool on = design_ != nullptr;
    method_->setEnabled(on);
    deflection_->setEnabled(on);
    drift_->setEnabled(on);
    if (on) {
        method_->setCurrentIndex(design_->settings.method == mech::FbMethod::Traditional ? 0 : 1);
        deflection_->setText(number(design_->settings.deflectionLimit));
        drift_->setText(number(design_->settings.driftLimit));
    }
    filling_ = false;
}

void DesignWindow::fillGroup(int g) {
    GroupControls& gc = groups_[g];
    const bool on = design_ != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(gc.series), static_cast<QWidget*>(gc.section),
                       static_cast<QWidget*>(gc.user), static_cast<QWidget*>(gc.grade)})
        w->setEnabled(on);
    if (!on) return;
    const mech::Series series = design_->*kGroups[g].series;
    const mech::GroupDesign& group = design_->settings.*kGroups[g].group;
    gc.series->setCurrentIndex(gc.series->findData(static_cast<int>(series)));
    const bool user = series == mech::Series::User;
    gc.section->setVisible(!user);
    gc.user->setVisible(user);
    if (user) {
        gc.user->setText(userText(group.section));
    } else {
        gc.section->clear();
        for (const mech::Section& s : mech::catalogue(series)) gc.section->addItem(qs(s.name));
        gc.section->setCurrentIndex(gc.section->findText(qs(group.section.name)));
    }
    // A square tube's grade is its series.
    gc.grade->setEnabled(!mech::isTube(series));
    gc.grade->setCurrentIndex(gc.grade->findText(qs(group.material)));
}

void DesignWindow::seriesChosen(int g) {
    if (filling_ || !design_) return;
    const auto series = static_cast<mech::Series>(groups_[g].series->currentData().toInt());
    mech::Series& kept = design_->*kGroups[g].series;
    mech::GroupDesign& group = design_->settings.*kGroups[g].group;
    if (series == kept) return;
    if (series == mech::Series::User) {
        // The values of the section before, to change as needed.
        mech::SectionProperties p = group.section.props;
        if (auto s = mech::userSection(p, group.section.thickness)) group.section = *s;
    } else {
        group.section = nearestIn(series, group.section);
    }
    if (mech::isTube(series))
        group.material = std::string(mech::seriesName(series));
    else if (mech::isTube(kept))
        group.material = "SS400";
    kept = series;
    edited();
}

void DesignWindow::sectionChosen(int g) {
    if (filling_ || !design_) return;
    const mech::Series series = design_->*kGroups[g].series;
    const int at = groups_[g].section->currentIndex();
    const std::vector<mech::Section>& list = mech::catalogue(series);
    if (series == mech::Series::User || at < 0 || at >= static_cast<int>(list.size())) return;
    mech::GroupDesign& group = design_->settings.*kGroups[g].group;
    if (group.section.name == list[static_cast<size_t>(at)].name) return;
    group.section = list[static_cast<size_t>(at)];
    edited();
}

void DesignWindow::userTyped(int g) {
    if (filling_ || !design_ || design_->*kGroups[g].series != mech::Series::User) return;
    mech::GroupDesign& group = design_->settings.*kGroups[g].group;
    const std::optional<mech::Section> s = parseUser(groups_[g].user->text());
    if (!s) {
        showStatus(QStringLiteral("任意断面の値が読めません（A, Ix, Zx は正の数が要ります）."));
        fillSettings();
        return;
    }
    if (userText(*s) == userText(group.section)) return;
    group.section = *s;
    edited();
}

void DesignWindow::gradeChosen(int g) {
    if (filling_ || !design_) return;
    mech::GroupDesign& group = design_->settings.*kGroups[g].group;
    const std::string grade = groups_[g].grade->currentText().toStdString();
    if (grade == group.material) return;
    group.material = grade;
    edited();
}

void DesignWindow::settingsEdited() {
    if (filling_ || !design_) return;
    mech::DesignSettings& s = design_->settings;
    files::DesignFile before = *design_;
    s.method = method_->currentIndex() == 1 ? mech::FbMethod::LambdaB : mech::FbMethod::Traditional;
    for (auto [edit, limit] : {std::pair{deflection_, &s.deflectionLimit}, std::pair{drift_, &s.driftLimit}}) {
        long double v = 0;
        if (parseExtended(edit->text().trimmed().toStdString(), v) && std::isfinite(v) && v > 0 && v < 1e9L)
            *limit = static_cast<double>(v);
        else
            showStatus(QStringLiteral("制限値 '%1' は使えません: 正の数を入れてください.").arg(edit->text()));
    }
    if (*design_ == before) {
        fillSettings();
        return;
    }
    edited();
}

void DesignWindow::lengthEdited(int row, int column) {
    if (filling_ || !design_ || (column != 3 && column != 4)) return;
    const std::vector<mech::MemberCheck>& members = run_.design.members;
    if (row < 0 || row >= static_cast<int>(members.size())) return;
    const std::string member = members[static_cast<size_t>(row)].member.name;
    std::vector<mech::MemberLength>& list = column == 3 ? design_->settings.lk : design_->settings.lb;
    const QString text = lengths_->item(row, column)->text().trimmed();
    std::optional<double> metres;
    if (!text.isEmpty()) {
        long double v = 0;
        if (!parseExtended(text.toStdString(), v) || !std::isfinite(v) || !(v > 0) || v >= 1e6L) {
            showStatus(
                QStringLiteral("長さ '%1' は使えません: 正の数 (m) か空欄（部材の長さ）にしてください.").arg(text));
            fillLengths();
            return;
        }
        metres = static_cast<double>(v);
    }
    auto it = std::find_if(list.begin(), list.end(), [&](const mech::MemberLength& m) { return m.member == member; });
    if (!metres) {
        if (it == list.end()) return;
        list.erase(it);
    } else if (it == list.end()) {
        list.push_back({member, *metres});
    } else {
        if (it->metres == *metres) return;
        it->metres = *metres;
    }
    edited();
}

void DesignWindow::edited() {
    showStatus({});
    fillSettings();
    recompute();
    emit designEdited();
}

void DesignWindow::showStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

void DesignWindow::fillLengths() {
    filling_ = true;
    const std::vector<mech::MemberCheck>& members = run_.design.members;
    lengths_->setRowCount(static_cast<int>(members.size()));
    auto given = [](const std::vector<mech::MemberLength>& list, const std::string& member) {
        for (const mech::MemberLength& m : list)
            if (m.member == member) return QString::fromStdString(formatNumber(m.metres));
        return QString();
    };
    for (int r = 0; r < static_cast<int>(members.size()); ++r) {
        const mech::MemberCheck& m = members[static_cast<size_t>(r)];
        lengths_->setItem(r, 0, readOnly(qs(m.member.name)));
        lengths_->setItem(r, 1, readOnly(qs(mech::groupName(m.member.group))));
        auto* l = readOnly(metres(m.member.length));
        l->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lengths_->setItem(r, 2, l);
        for (int c : {3, 4}) {
            auto* item =
                new QTableWidgetItem(given(c == 3 ? design_->settings.lk : design_->settings.lb, m.member.name));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(QStringLiteral("空欄: 部材の長さ %1 m（計算では %2 m）")
                                 .arg(metres(m.member.length), metres(c == 3 ? m.lk : m.lb)));
            lengths_->setItem(r, c, item);
        }
    }
    filling_ = false;
}

void DesignWindow::fillResults() {
    const std::vector<mech::MemberCheck>& members = run_.design.members;
    results_->clear();
    std::vector<const mech::MemberResult*> first;
    const int columns = members.empty() ? 0 : static_cast<int>(members.front().results.size());
    results_->setRowCount(static_cast<int>(members.size()));
    results_->setColumnCount(columns);
    QStringList heads;
    if (!members.empty())
        for (const mech::MemberResult& r : members.front().results)
            heads << qs(r.combination) + QStringLiteral("\n（") + qs(mech::termName(r.term)) + QStringLiteral("）");
    results_->setHorizontalHeaderLabels(heads);
    QStringList rows;
    for (const mech::MemberCheck& m : members)
        rows << qs(m.member.name) + QStringLiteral(" ") + qs(mech::groupName(m.member.group));
    results_->setVerticalHeaderLabels(rows);
    QFont bold = results_->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(members.size()); ++r) {
        const mech::MemberCheck& m = members[static_cast<size_t>(r)];
        for (int c = 0; c < columns && c < static_cast<int>(m.results.size()); ++c) {
            const mech::MemberResult& x = m.results[static_cast<size_t>(c)];
            auto* item = readOnly(qs(report::ratioText(x.ratio)) + QStringLiteral("  ") + qs(x.check));
            item->setBackground(shade(x.ratio));
            item->setForeground(Qt::black);
            if (x.ratio > 1) item->setFont(bold);
            item->setToolTip(
                QString::asprintf("(x, y) = (%.3f, %.3f) m\nN = %.2f kN  M = %.2f kNm  Q = %.2f kN\n"
                                  "fc = %.1f  fb = %.1f  ft = %.1f  fs = %.1f N/mm²  C = %.3f",
                                  double(x.x), double(x.y), double(x.N), double(x.M), double(x.Q), double(x.fc),
                                  double(x.fb), double(x.ft), double(x.fs), double(x.C)));
            results_->setItem(r, c, item);
        }
    }
    results_->resizeColumnsToContents();
    for (int c = 0; c < columns; ++c) results_->setColumnWidth(c, std::max(results_->columnWidth(c), 120));

    QStringList notes;
    for (const mech::MemberCheck& m : members)
        for (const std::string& l : report::widthThicknessLines(m)) notes << qs(l);
    for (const mech::DeflectionCheck& c : run_.design.deflection) notes << qs(report::deflectionLine(c));
    for (const mech::DriftCheck& c : run_.design.drift) notes << qs(report::driftLine(c));
    if (run_.design.error) notes << QStringLiteral("エラー: ") + qs(*run_.design.error);
    if (design_ && input_ && !members.empty()) {
        QString verdict = qs(report::verdictLine(run_.design));
        if (run_.provisional)
            verdict +=
                QStringLiteral("（仮の検定: ") + QString::fromUtf8(files::kProvisionalText) + QStringLiteral("）");
        notes << verdict;
        if (columns == 0)
            notes << QStringLiteral("完全な荷重組合せがありません（組合せの荷重がすべて計算されていません）.");
    }
    notes_->setPlainText(notes.join(QLatin1Char('\n')));
}

void DesignWindow::fillCandidates() {
    candidateTable_->setRowCount(static_cast<int>(candidates_.size()));
    for (int r = 0; r < static_cast<int>(candidates_.size()); ++r) {
        const mech::SelectionCandidate& c = candidates_[static_cast<size_t>(r)];
        candidateTable_->setItem(r, 0, readOnly(qs(c.girder.name)));
        candidateTable_->setItem(r, 1, readOnly(qs(c.column.name)));
        auto* w = readOnly(QString::asprintf("%.1f", c.weight));
        w->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        candidateTable_->setItem(r, 2, w);
        auto* m = readOnly(QString::asprintf("%.3f", c.maxRatio));
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        candidateTable_->setItem(r, 3, m);
    }
    useCandidate_->setEnabled(candidateTable_->currentRow() >= 0 && !candidates_.empty());
}

void DesignWindow::selectSections() {
    if (!design_ || !combinations_ || !input_) return;
    candidates_ = files::runSelection(kind_, *input_, *combinations_, files::combinationTerms(*combinations_), *design_,
                                      report::storedYoung());
    fillCandidates();
    if (candidates_.empty())
        showStatus(
            QStringLiteral("すべての検定を満たす断面の組はありません（系列・鋼材・lk・lb を見直してください）."));
    else
        candidateTable_->setCurrentCell(0, 0);
}

void DesignWindow::applyCandidate(int row) {
    if (!design_ || row < 0 || row >= static_cast<int>(candidates_.size())) return;
    const mech::SelectionCandidate& c = candidates_[static_cast<size_t>(row)];
    design_->settings.girder.section = c.girder;
    design_->settings.column.section = c.column;
    edited();
    emit inertiasRequested();
}

void writeInertias(TabView& tab, const files::DesignFile& design) {
    const mech::InertiaFields f = mech::inertiaFields(tab.kind());
    tab.setFieldText(f.girder, mech::inertiaText(design.settings.girder.section.props.Ix));
    tab.setFieldText(f.column, mech::inertiaText(design.settings.column.section.props.Ix));
}

}  // namespace honegumi::ui
