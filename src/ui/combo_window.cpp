#include "combo_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "combo_table.h"
#include "numeric.h"

namespace honegumi::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int kNameColumn = 0;
constexpr int kTermColumn = 1 + mech::kCaseCount;  // 長期 or 短期
constexpr int kStateColumn = kTermColumn + 1;
constexpr int kEnvelopeColumns = 4;

QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The cell editor: named for assistive technology by its column, and a name
// no longer than a name may be.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QString head = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        const QString row = index.model()->index(index.row(), kNameColumn).data().toString();
        editor->setObjectName(QStringLiteral("CombinationEditor"));
        editor->setAccessibleName(index.column() == kNameColumn ? QStringLiteral("組合せの名称")
                                                                : QStringLiteral("%1 の %2 の係数").arg(row, head));
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == kNameColumn)
            line->setMaxLength(mech::kMaxNameLength);
        return editor;
    }
};

}  // namespace

ComboWindow::ComboWindow(mech::CombinationList* list, QWidget* parent) : QWidget(parent, Qt::Window), list_(list) {
    setObjectName(QStringLiteral("ComboWindow"));
    setWindowTitle(QStringLiteral("荷重組合せ"));
    errorBox = [](QWidget* p, const QString& text) { QMessageBox::critical(p, QStringLiteral("骨組早見ＱＸ"), text); };
    defaults = [] { return mech::defaultCombinations(); };

    source_ = new QLabel;
    source_->setObjectName(QStringLiteral("ComboSource"));
    source_->setWordWrap(true);

    // Shown while the list came from a combination file that was not saved
    // with the open project file.
    mismatch_ =
        new QLabel(QStringLiteral("この荷重組合せは、開いているプロジェクトファイルと一緒に保存されたものでは"
                                  "ありません. 確かめてから保存してください."));
    mismatch_->setObjectName(QStringLiteral("ComboMismatch"));
    mismatch_->setWordWrap(true);
    mismatch_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    mismatch_->setVisible(false);

    combos_ = new QTableWidget(0, kStateColumn + 1);
    combos_->setObjectName(QStringLiteral("CombinationTable"));
    combos_->setItemDelegate(new CellDelegate(combos_));
    QStringList heads{QStringLiteral("組合せ")};
    for (int k = 1; k <= mech::kCaseCount; ++k) heads << QStringLiteral("荷重%1").arg(k);
    heads << QStringLiteral("期間") << QStringLiteral("状態");
    combos_->setHorizontalHeaderLabels(heads);
    combos_->verticalHeader()->setVisible(false);
    combos_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    combos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    combos_->setSelectionMode(QAbstractItemView::SingleSelection);
    combos_->horizontalHeader()->setStretchLastSection(true);
    combos_->setColumnWidth(kNameColumn, 130);
    for (int k = 1; k <= mech::kCaseCount; ++k) combos_->setColumnWidth(k, 56);
    combos_->setColumnWidth(kTermColumn, 48);

    add_ = new QPushButton(QStringLiteral("追加(&A)"));
    add_->setObjectName(QStringLiteral("AddCombination"));
    remove_ = new QPushButton(QStringLiteral("削除(&D)"));
    remove_->setObjectName(QStringLiteral("RemoveCombination"));
    defaults_ = new QPushButton(QStringLiteral("既定に戻す(&R)"));
    defaults_->setObjectName(QStringLiteral("DefaultCombinations"));
    copy_ = new QPushButton(QStringLiteral("結果をコピー(&C)"));
    copy_->setObjectName(QStringLiteral("CopyResults"));

    results_ = new QTableWidget;
    results_->setObjectName(QStringLiteral("ResultTable"));
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->verticalHeader()->setVisible(false);
    results_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(combos_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addWidget(defaults_);
    buttons->addStretch();
    topLayout->addLayout(buttons);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(results_, 1);
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch();
    copyRow->addWidget(copy_);
    bottomLayout->addLayout(copyRow);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source_);
    layout->addWidget(mismatch_);
    layout->addWidget(split, 1);

    connect(combos_, &QTableWidget::cellChanged, this, &ComboWindow::cellEdited);
    connect(add_, &QPushButton::clicked, this, &ComboWindow::addClicked);
    connect(remove_, &QPushButton::clicked, this, &ComboWindow::removeClicked);
    connect(defaults_, &QPushButton::clicked, this, &ComboWindow::defaultsClicked);
    connect(copy_, &QPushButton::clicked, this, &ComboWindow::copyResults);

    resize(900, 620);
    recombine();
}

void ComboWindow::setSource(FrameKind kind, const QString& caption, const std::optional<CalcInput>& input) {
    caption_ = caption;
    cases_ = input ? mech::computeFrameCases(kind, *input) : mech::FrameCases{};
    recombine();
}

void ComboWindow::listReplaced() { recombine(); }

void ComboWindow::setMismatch(bool notSavedTogether) {
    mismatch_->setVisible(notSavedTogether);
    setWindowTitle(notSavedTogether ? QStringLiteral("荷重組合せ（プロジェクトと不一致）")
                                    : QStringLiteral("荷重組合せ"));
}

void ComboWindow::setList(mech::CombinationList* list) {
    if (list == list_) return;
    list_ = list;
    combos_->setCurrentCell(-1, -1);
    recombine();
}

void ComboWindow::recombine() {
    table_ = mech::combine(cases_.model, cases_.cases, *list_);
    QStringList done;
    for (const mech::CaseForces& c : cases_.cases) done << QString::number(c.number);
    QString text = caption_;
    text += QStringLiteral("　計算済みの荷重: ") +
            (done.isEmpty() ? QStringLiteral("なし") : done.join(QStringLiteral(", ")));
    if (cases_.error) text += QStringLiteral("　（") + qs(*cases_.error) + QStringLiteral("）");
    source_->setText(text);
    fillCombinations();
    fillResults();
}

void ComboWindow::fillCombinations() {
    filling_ = true;
    const int selected = combos_->currentRow();
    const files::TextGrid g = files::factorGrid(*list_, table_);
    combos_->setRowCount(static_cast<int>(list_->size()));
    for (int r = 0; r < static_cast<int>(list_->size()); ++r) {
        const auto& row = g[static_cast<size_t>(r + 1)];
        for (int c = 0; c <= kStateColumn; ++c) {
            const QString t = qs(row[static_cast<size_t>(c)]);
            // Items are kept and their texts set: this may run from inside
            // an item's own change signal.
            QTableWidgetItem* item = combos_->item(r, c);
            if (!item) {
                item = c == kStateColumn ? readOnly(t) : new QTableWidgetItem(t);
                if (c > kNameColumn && c < kTermColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (c == kTermColumn) item->setTextAlignment(Qt::AlignCenter);
                if (c == kStateColumn) item->setForeground(QColor(0xb0, 0, 0));
                combos_->setItem(r, c, item);
            } else if (item->text() != t) {
                item->setText(t);
            }
        }
    }
    // The row stays current; the current cell is left alone while it is
    // where it was, as moving it would close an editor that is committing.
    if (selected >= 0 && selected < combos_->rowCount() && combos_->currentRow() != selected)
        combos_->setCurrentCell(selected, 0);
    remove_->setEnabled(!list_->empty());
    add_->setEnabled(static_cast<int>(list_->size()) < mech::kMaxCombinations);
    filling_ = false;
}

void ComboWindow::fillResults() {
    const files::TextGrid g = files::resultGrid(table_);
    const int columns = static_cast<int>(g.front().size());
    results_->clear();
    results_->setColumnCount(columns);
    results_->setRowCount(static_cast<int>(g.size()) - 1);
    QStringList heads;
    for (const std::string& h : g.front()) heads << qs(h);
    heads[0] = QStringLiteral("記号");
    heads[1] = QStringLiteral("単位");
    results_->setHorizontalHeaderLabels(heads);
    const int firstEnvelope = columns - kEnvelopeColumns;
    const QColor envelope(0xee, 0xf3, 0xfa), incomplete(0x80, 0x80, 0x80), position(0x50, 0x50, 0x50);
    for (int r = 1; r < static_cast<int>(g.size()); ++r) {
        const bool at = g[static_cast<size_t>(r)][0].rfind("s(", 0) == 0;
        for (int c = 0; c < columns; ++c) {
            auto* item = readOnly(qs(g[static_cast<size_t>(r)][static_cast<size_t>(c)]));
            const bool number = c >= 2 && !(c >= firstEnvelope && (c - firstEnvelope) % 2 == 1);
            if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const int combo = c - 2;
            if (combo >= 0 && combo < static_cast<int>(table_.columns.size()) &&
                !table_.columns[static_cast<size_t>(combo)].complete())
                item->setForeground(incomplete);
            else if (at)
                item->setForeground(position);
            if (c >= firstEnvelope) item->setBackground(envelope);
            results_->setItem(r - 1, c, item);
        }
    }
    results_->resizeColumnsToContents();
    for (int c = 2; c < columns; ++c) results_->setColumnWidth(c, std::max(results_->columnWidth(c), 80));
    copy_->setEnabled(!table_.rows.empty());
}

void ComboWindow::cellEdited(int row, int column) {
    if (filling_ || row < 0 || row >= static_cast<int>(list_->size())) return;
    const std::string text = combos_->item(row, column)->text().toStdString();
    try {
        if (column == kNameColumn) {
            mech::renameCombination(*list_, row, text);
        } else if (column == kTermColumn) {
            mech::setTerm(*list_, row, text);
        } else if (column < kStateColumn) {
            double f = 0;
            if (!mech::parseFactor(text, f)) throw CommandError("'" + text + "' は係数として使えません.");
            mech::setFactor(*list_, row, column, f);
        }
    } catch (const CommandError& e) {
        // The box after the editor has closed: a modal box while the view
        // is still closing its editor would take the editor's focus away
        // in the middle.
        const QString text = qs(e.what());
        if (combos_->findChild<QWidget*>(QStringLiteral("CombinationEditor")))
            QTimer::singleShot(0, this, [this, text] { errorBox(this, text); });
        else
            errorBox(this, text);
    }
    // Shown again either way: a refused edit goes back to the old text.
    changed();
}

void ComboWindow::addClicked() {
    mech::Combination c;
    c.name = mech::freshName(*list_);
    const int at = combos_->currentRow();
    if (at >= 0 && at < static_cast<int>(list_->size())) c.factors = (*list_)[static_cast<size_t>(at)].factors;
    try {
        mech::addCombination(*list_, c);
    } catch (const CommandError& e) {
        errorBox(this, qs(e.what()));
        return;
    }
    changed();
    combos_->setCurrentCell(static_cast<int>(list_->size()) - 1, kNameColumn);
}

void ComboWindow::removeClicked() {
    const int at = combos_->currentRow();
    if (at < 0 || at >= static_cast<int>(list_->size())) return;
    mech::removeCombination(*list_, at);
    changed();
}

void ComboWindow::defaultsClicked() {
    *list_ = defaults();
    changed();
}

void ComboWindow::changed() {
    recombine();
    emit combinationsChanged();
}

QString ComboWindow::resultsTsv() const { return qs(files::gridTsv(files::resultGrid(table_))); }

void ComboWindow::copyResults() { QApplication::clipboard()->setText(resultsTsv()); }

}  // namespace honegumi::ui
