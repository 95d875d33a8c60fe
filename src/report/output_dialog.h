// The output setup dialog "出力オプション": where a report goes (printer,
// preview or file), the printer's copies, collation and duplex, and the file
// format and name.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QString>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace honegumi::report {

struct OutputChoice {
    enum class Destination { Printer, Preview, File };
    enum class FileFormat { Pdf, Text };

    Destination destination = Destination::Preview;
    QString printerName;  // empty: the default printer
    int copies = 1;
    bool collate = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    FileFormat format = FileFormat::Pdf;
    QString fileName;
    bool diagrams = false;           // "応力図を印刷": one more page with the stress diagrams
    bool printCombinations = false;  // "荷重組合せを印刷": the combination pages follow the report
    bool printDesign = false;        // "断面検定を印刷": the member design pages follow them
    // Whether the pages go to the plain-text grid rather than a renderer.
    bool textOutput() const { return destination == Destination::File && format == FileFormat::Text; }
};

// The name and pattern of a file format as the dialogs offer them.
QString formatName(OutputChoice::FileFormat format);     // "PDF", "Plain Text (TXT)"
QString formatPattern(OutputChoice::FileFormat format);  // "*.pdf", "*.txt"
// The file-dialog filter of both formats, the given one first.
QString fileFilter(OutputChoice::FileFormat first);
// The name with the format's extension added when it has none.
QString withFormatSuffix(const QString& name, OutputChoice::FileFormat format);
// The format a file-dialog filter names.
OutputChoice::FileFormat formatOfFilter(const QString& filter);

class OutputOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OutputOptionsDialog(QWidget* parent = nullptr);

    OutputChoice choice() const;
    void setChoice(const OutputChoice& c);

private:
    void updateState();
    void browse();
    void printerSetup();

    QButtonGroup* destination_;
    QRadioButton* printer_;
    QRadioButton* preview_;
    QRadioButton* file_;
    QLabel* printerName_;
    QSpinBox* copies_;
    QCheckBox* collate_;
    QComboBox* duplex_;
    QPushButton* setup_;
    QComboBox* format_;
    QLineEdit* fileName_;
    QPushButton* browse_;
    QCheckBox* diagrams_;
    QCheckBox* printCombinations_;
    QCheckBox* printDesign_;
    QDialogButtonBox* buttons_;
    QString chosenPrinter_;
};

// The choice the dialog last ended with (the program's settings), without
// its file name; the defaults before the first report. chooseOutput starts
// the dialog with it and keeps what the user accepts.
OutputChoice rememberedChoice();
void rememberChoice(const OutputChoice& c);

// Asks where the report goes; nullopt when the user cancels.
using OutputChooser = std::function<std::optional<OutputChoice>(QWidget* parent)>;

// The dialog, or the chooser set with setOutputChooser.
std::optional<OutputChoice> chooseOutput(QWidget* parent);

// Replaces the dialog by another chooser (for running without a user); an
// empty function brings the dialog back.
void setOutputChooser(OutputChooser chooser);

}  // namespace honegumi::report
