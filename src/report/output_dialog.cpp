#include "output_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "program_settings.h"
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_folder.h"

namespace honegumi::report {

using Destination = OutputChoice::Destination;
using FileFormat = OutputChoice::FileFormat;

QString formatName(FileFormat format) {
    return format == FileFormat::Text ? QStringLiteral("Plain Text (TXT)") : QStringLiteral("PDF");
}

// The star must stay the first character and the text pattern must stay "*.txt": withFormatSuffix
// cuts off one character to get the extension, and formatOfFilter searches for that pattern.
QString formatPattern(FileFormat format) {
    return format == FileFormat::Text ? QStringLiteral("*.txt") : QStringLiteral("*.pdf");
}

namespace {
QString filterOf(FileFormat f) { return formatName(f) + QStringLiteral(" (") + formatPattern(f) + QStringLiteral(")"); }
}  // namespace

// "frame" becomes "frame.pdf" for PDF. A name with some other extension is kept as it is, and so
// is "plan.v2", whose "v2" counts as one. An empty name stays empty, so it does not turn into a
// bare ".pdf".
QString withFormatSuffix(const QString& name, FileFormat format) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    return name + formatPattern(format).mid(1);
}

// Qt separates filters with two semicolons. For PDF the result is "PDF (*.pdf);;Plain Text (TXT)
// (*.txt)".
QString fileFilter(FileFormat first) {
    const FileFormat second = first == FileFormat::Pdf ? FileFormat::Text : FileFormat::Pdf;
    return filterOf(first) + QStringLiteral(";;") + filterOf(second);
}

// A filter without the text pattern counts as PDF, an empty one included, so browse() handles the
// empty case before calling this.
FileFormat formatOfFilter(const QString& filter) {
    return filter.contains(QStringLiteral("*.txt")) ? FileFormat::Text : FileFormat::Pdf;
}

OutputOptionsDialog::OutputOptionsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("出力オプション"));
    setModal(true);

    auto* where = new QGroupBox(QStringLiteral("出力先"));
    printer_ = new QRadioButton(QStringLiteral("プリンター(&P)"));
    preview_ = new QRadioButton(QStringLiteral("プレビュー(&V)"));
    file_ = new QRadioButton(QStringLiteral("ファイル(&F)"));
    destination_ = new QButtonGroup(this);
    destination_->addButton(printer_, static_cast<int>(Destination::Printer));
    destination_->addButton(preview_, static_cast<int>(Destination::Preview));
    destination_->addButton(file_, static_cast<int>(Destination::File));
    auto* whereLayout = new QVBoxLayout(where);
    whereLayout->addWidget(printer_);
    whereLayout->addWidget(preview_);
    whereLayout->addWidget(file_);

    auto* print = new QGroupBox(QStringLiteral("印刷"));
    printerName_ = new QLabel;
    copies_ = new QSpinBox;
    copies_->setRange(1, 999);
    collate_ = new QCheckBox(QStringLiteral("部単位で印刷(&C)"));
    duplex_ = new QComboBox;
    duplex_->addItem(QStringLiteral("片面"), static_cast<int>(QPrinter::DuplexNone));
    duplex_->addItem(QStringLiteral("両面（長辺とじ）"), static_cast<int>(QPrinter::DuplexLongSide));
    duplex_->addItem(QStringLiteral("両面（短辺とじ）"), static_cast<int>(QPrinter::DuplexShortSide));
    setup_ = new QPushButton(QStringLiteral("プリンターの設定(&S)..."));
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copies_);
    copiesRow->addWidget(collate_);
    copiesRow->addStretch();
    auto* printLayout = new QFormLayout(print);
    printLayout->addRow(QStringLiteral("プリンター:"), printerName_);
    auto* copiesLabel = new QLabel(QStringLiteral("部数(&N):"));
    copiesLabel->setBuddy(copies_);
    printLayout->addRow(copiesLabel, copiesRow);
    printLayout->addRow(QStringLiteral("両面印刷(&D):"), duplex_);
    printLayout->addRow(QString(), setup_);

    auto* save = new QGroupBox(QStringLiteral("ファイル"));
    format_ = new QComboBox;
    format_->addItem(formatName(FileFormat::Pdf), static_cast<int>(FileFormat::Pdf));
    format_->addItem(formatName(FileFormat::Text), static_cast<int>(FileFormat::Text));
    fileName_ = new QLineEdit;
    browse_ = new QPushButton(QStringLiteral("参照(&B)..."));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fileName_, 1);
    nameRow->addWidget(browse_);
    auto* saveLayout = new QFormLayout(save);
    saveLayout->addRow(QStringLiteral("形式(&T):"), format_);
    auto* nameLabel = new QLabel(QStringLiteral("ファイル名(&M):"));
    nameLabel->setBuddy(fileName_);
    saveLayout->addRow(nameLabel, nameRow);

    printCombinations_ = new QCheckBox(QStringLiteral("荷重組合せを印刷"));
    printCombinations_->setObjectName(QStringLiteral("PrintCombinations"));
    printDesign_ = new QCheckBox(QStringLiteral("断面検定を印刷"));
    printDesign_->setObjectName(QStringLiteral("PrintDesign"));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    diagrams_ = new QCheckBox(QStringLiteral("応力図を印刷"));
    diagrams_->setObjectName(QStringLiteral("DiagramsCheckBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(print);
    layout->addWidget(save);
    layout->addWidget(diagrams_);
    layout->addWidget(printCombinations_);
    layout->addWidget(printDesign_);
    layout->addWidget(buttons_);

    connect(destination_, &QButtonGroup::idClicked, this, [this] { updateState(); });
    connect(fileName_, &QLineEdit::textChanged, this, [this] { updateState(); });
    connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
    connect(setup_, &QPushButton::clicked, this, [this] { printerSetup(); });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setChoice(OutputChoice{});
}

OutputChoice OutputOptionsDialog::choice() const {
    OutputChoice c;
    c.destination = static_cast<Destination>(destination_->checkedId());
    c.printerName = chosenPrinter_;
    c.copies = copies_->value();
    c.collate = collate_->isChecked();
    c.duplex = static_cast<QPrinter::DuplexMode>(duplex_->currentData().toInt());
    c.format = static_cast<FileFormat>(format_->currentData().toInt());
    c.fileName = withFormatSuffix(fileName_->text().trimmed(), c.format);
    c.diagrams = diagrams_->isChecked();
    c.printCombinations = printCombinations_->isChecked();
    c.printDesign = printDesign_->isChecked();
    return c;
}

void OutputOptionsDialog::setChoice(const OutputChoice& c) {
    destination_->button(static_cast<int>(c.destination))->setChecked(true);
    chosenPrinter_ = c.printerName;
    copies_->setValue(c.copies);
    collate_->setChecked(c.collate);
    duplex_->setCurrentIndex(std::max(0, duplex_->findData(static_cast<int>(c.duplex))));
    format_->setCurrentIndex(std::max(0, format_->findData(static_cast<int>(c.format))));
    fileName_->setText(c.fileName);
    diagrams_->setChecked(c.diagrams);
    printCombinations_->setChecked(c.printCombinations);
    printDesign_->setChecked(c.printDesign);
    updateState();
    // The keyboard starts on the chosen destination: Space keeps it.
    if (QAbstractButton* b = destination_->checkedButton()) b->setFocus(Qt::OtherFocusReason);
}

void OutputOptionsDialog::updateState() {
    const auto d = static_cast<Destination>(destination_->checkedId());
    QString name = chosenPrinter_.isEmpty() ? QPrinterInfo::defaultPrinterName() : chosenPrinter_;
    printerName_->setText(name.isEmpty() ? QStringLiteral("（プリンターがありません）") : name);
    for (QWidget* w : {static_cast<QWidget*>(copies_), static_cast<QWidget*>(collate_), static_cast<QWidget*>(duplex_),
                       static_cast<QWidget*>(setup_)})
        w->setEnabled(d == Destination::Printer);
    for (QWidget* w :
         {static_cast<QWidget*>(format_), static_cast<QWidget*>(fileName_), static_cast<QWidget*>(browse_)})
        w->setEnabled(d == Destination::File);
    buttons_->button(QDialogButtonBox::Ok)
        ->setEnabled(d != Destination::File || !fileName_->text().trimmed().isEmpty());
}

void OutputOptionsDialog::browse() {
    const auto current = static_cast<FileFormat>(format_->currentData().toInt());
    QString selected;
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("ファイルに保存"),
                                                      inStartFolder(fileName_->text()), fileFilter(current), &selected);
    if (name.isEmpty()) return;
    rememberDialogChoice(name);
    const FileFormat f = selected.isEmpty() ? current : formatOfFilter(selected);
    format_->setCurrentIndex(format_->findData(static_cast<int>(f)));
    fileName_->setText(withFormatSuffix(name, f));
}

// Loads a temporary QPrinter with the current settings, lets the system dialog edit it and copies
// the values back if the user accepts. Cancelling leaves the fields as they were.
void OutputOptionsDialog::printerSetup() {
    const QPrinterInfo info =
        chosenPrinter_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(chosenPrinter_);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setCopyCount(copies_->value());
    printer.setCollateCopies(collate_->isChecked());
    printer.setDuplex(static_cast<QPrinter::DuplexMode>(duplex_->currentData().toInt()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("プリンターの設定"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;
    // A name is taken over just for a real printer; if the QPrinter is set to write PDF, the
    // earlier choice stays.
    if (printer.outputFormat() == QPrinter::NativeFormat) chosenPrinter_ = printer.printerName();
    copies_->setValue(printer.copyCount());
    collate_->setChecked(printer.collateCopies());
    duplex_->setCurrentIndex(std::max(0, duplex_->findData(static_cast<int>(printer.duplex()))));
    // The printer name has no change signal of its own, so the label would keep the old name
    // without this call.
    updateState();
}

namespace {
// One chooser for the whole program, created empty on first use. Empty tests as false, which makes
// chooseOutput show the dialog.
OutputChooser& chooserOverride() {
    static OutputChooser chooser;
    return chooser;
}
}  // namespace

OutputChoice rememberedChoice() {
    const std::unique_ptr<QSettings> store = openSettings();
    const QSettings& s = *store;
    OutputChoice c;
    const auto number = [&](const char* key, int def, int lo, int hi) {
        bool ok = false;
        const int v = s.value(QLatin1String(key), def).toInt(&ok);
        return ok && v >= lo && v <= hi ? v : def;
    };
    c.destination = static_cast<Destination>(number("report/destination", static_cast<int>(c.destination), 0, 2));
    c.printerName = s.value(QStringLiteral("report/printer"), c.printerName).toString();
    c.copies = number("report/copies", c.copies, 1, 999);
    c.collate = s.value(QStringLiteral("report/collate"), c.collate).toBool();
    c.duplex = static_cast<QPrinter::DuplexMode>(
        number("report/duplex", static_cast<int>(c.duplex), QPrinter::DuplexNone, QPrinter::DuplexShortSide));
    c.format = static_cast<FileFormat>(number("report/format", static_cast<int>(c.format), 0, 1));
    c.diagrams = s.value(QStringLiteral("report/diagrams"), c.diagrams).toBool();
    c.printCombinations = s.value(QStringLiteral("report/combinations"), c.printCombinations).toBool();
    return c;
}

void rememberChoice(const OutputChoice& c) {
    const std::unique_ptr<QSettings> store = openSettings();
    QSettings& s = *store;
    s.setValue(QStringLiteral("report/destination"), static_cast<int>(c.destination));
    s.setValue(QStringLiteral("report/printer"), c.printerName);
    s.setValue(QStringLiteral("report/copies"), c.copies);
    s.setValue(QStringLiteral("report/collate"), c.collate);
    s.setValue(QStringLiteral("report/duplex"), static_cast<int>(c.duplex));
    s.setValue(QStringLiteral("report/format"), static_cast<int>(c.format));
    s.setValue(QStringLiteral("report/diagrams"), c.diagrams);
    s.setValue(QStringLiteral("report/combinations"), c.printCombinations);
}

std::optional<OutputChoice> chooseOutput(QWidget* parent) {
    if (chooserOverride()) return chooserOverride()(parent);
    OutputOptionsDialog dialog(parent);
    dialog.setChoice(rememberedChoice());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const OutputChoice c = dialog.choice();
    rememberChoice(c);
    return c;
}

void setOutputChooser(OutputChooser chooser) { chooserOverride() = std::move(chooser); }

}  // namespace honegumi::report
