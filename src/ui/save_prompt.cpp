#include "save_prompt.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "program_title.h"
#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui {

SaveAnswer askToSave(QWidget* parent, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, report::programTitle(), QStringLiteral("変更を保存しますか?"),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(detail);
    QPushButton* save = box.addButton(QStringLiteral("保存(&S)"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("保存しない(&N)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

TabInputs inputsOf(const TabView& tab) {
    TabInputs in;
    in.fields = tab.fieldTexts();
    in.ticked = tab.ticked();
    for (const char* name : tab.table().clearGroups)
        if (auto* g = tab.get<RadioGroup>(QString::fromLatin1(name))) in.groups.push_back(g->itemIndex());
    return in;
}

void watchInputs(TabView& tab, QObject* context, const std::function<void()>& changed) {
    for (QLineEdit* e : tab.findChildren<QLineEdit*>()) QObject::connect(e, &QLineEdit::textChanged, context, changed);
    for (QCheckBox* b : tab.findChildren<QCheckBox*>()) QObject::connect(b, &QCheckBox::toggled, context, changed);
    for (RadioGroup* g : tab.findChildren<RadioGroup*>()) QObject::connect(g, &RadioGroup::changed, context, changed);
}

QString windowTitleFor(const QString& fileName, bool modified) {
    const QString program = report::programTitle();
    // The untitled patterns ("*.mrm") name no file.
    QString name =
        fileName.isEmpty() || fileName.startsWith(QStringLiteral("*.")) ? QString() : QFileInfo(fileName).fileName();
    if (name.isEmpty() && !modified) return program;
    if (name.isEmpty()) name = QStringLiteral("無題");
    return name + (modified ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") + program;
}

}  // namespace honegumi::ui
