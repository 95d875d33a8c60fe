// Every view of every sample as the user sees it: M, Q and N of each case
// and of a combination, 変形, at the window's usual and its minimum size.
// The labels stay inside their cells and clear of one another, and never
// lie on a diagram's outline. Run once at 1× and once with QT_SCALE_FACTOR=2.
// With HONEGUMI_PNG_DIR set, every view is written there as a PNG file.
#include <QComboBox>
#include <QImage>

#include <cmath>
#include <QTest>
#include <QToolButton>

#include "combo_window.h"
#include "diagram_window.h"
#include "label_fit.h"
#include "tab_view.h"
#include "ui_fixture.h"
#include "widgets.h"

using namespace honegumi;
using namespace honegumi::ui;
using honegumi::ui::testing::WindowUnderTest;

namespace {

struct Sample {
    const char* file;
    const char* name;
};
const Sample kSamples[] = {
    {"portal.mrm", "portal"},       {"gable.yrm", "gable"},   {"arch.arm", "arch"},
    {"irregular.irm", "irregular"}, {"leanto.grm", "leanto"},
};

QString failures(const report::DiagramLayout& layout, const QSizeF& canvas) {
    using draw::RectF;
    QStringList bad;
    const RectF all(0, 0, canvas.width(), canvas.height());
    auto name = [&](size_t i) { return QString::fromStdString(layout.texts[i]); };
    for (size_t i = 0; i < layout.labels.size(); ++i) {
        if (!all.contains(layout.labels[i])) bad << name(i) + " outside";
        bool inCell = false;
        for (const RectF& c : layout.cells) inCell = inCell || c.contains(layout.labels[i]);
        if (!inCell) bad << name(i) + " across its cell";
        for (size_t j = i + 1; j < layout.labels.size(); ++j)
            if (layout.labels[i].intersects(layout.labels[j])) bad << name(i) + " over " + name(j);
    }
    // The node letters: inside a cell, clear of the labels and of each other.
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        bool inCell = false;
        for (const RectF& c : layout.cells) inCell = inCell || c.contains(layout.letters[i]);
        if (!inCell) bad << QStringLiteral("a node letter across its cell");
        for (const RectF& l : layout.labels)
            if (l.intersects(layout.letters[i])) bad << QStringLiteral("a node letter over a label");
        for (size_t j = i + 1; j < layout.letters.size(); ++j)
            if (layout.letters[i].intersects(layout.letters[j]))
                bad << QStringLiteral("two node letters on each other");
    }
    return bad.join(QStringLiteral("; "));
}

}  // namespace

class ViewsTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void everyViewOfEverySample() {
        const QString png = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        for (const Sample& s : kSamples) {
            WindowUnderTest t;
            QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/") + QString::fromLatin1(s.file)));
            t.w->calculate();
            t.w->diagramCommand();
            DiagramWindow* d = t.w->diagramWindow();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QSize usual = d->size();
            for (const bool minimum : {false, true}) {
                d->resize(minimum ? d->minimumSizeHint() : usual);
                QCoreApplication::processEvents();
                const QString size = minimum ? QStringLiteral("min") : QStringLiteral("usual");
                for (int combination : {0, 1}) {
                    d->showCombination(combination);
                    for (const report::Quantity q :
                         {report::Quantity::Moment, report::Quantity::Shear, report::Quantity::Axial}) {
                        d->setQuantity(q);
                        const QImage shot = d->grab().toImage();
                        const QString what = QStringLiteral("%1-%2-%3-%4-x%5")
                                                 .arg(QString::fromLatin1(s.name))
                                                 .arg(combination ? QStringLiteral("combo") : QStringLiteral("cases"))
                                                 .arg(QString::fromStdString(report::quantityLetter(q)))
                                                 .arg(size)
                                                 .arg(scale);
                        const QString bad = failures(d->canvas()->lastLayout(), QSizeF(d->canvas()->size()));
                        QVERIFY2(bad.isEmpty(), qPrintable(what + ": " + bad));
                        QVERIFY2(!d->canvas()->lastLayout().labels.empty(), qPrintable(what));
                        QVERIFY2(!d->canvas()->lastLayout().letters.empty(), qPrintable(what));
                        if (!png.isEmpty()) QVERIFY(shot.save(png + "/view-" + what + ".png"));
                    }
                }
                // 変形 of the cases and of the first combination.
                d->setDeformed(true);
                for (int combination : {0, 1}) {
                    d->showCombination(combination);
                    QVERIFY(d->deformed());
                    const QImage shot = d->grab().toImage();
                    const QString what = QStringLiteral("%1-deformed%2-%3-x%4")
                                             .arg(QString::fromLatin1(s.name),
                                                  combination ? QStringLiteral("-combo") : QString(), size, scale);
                    const QString bad = failures(d->canvas()->lastLayout(), QSizeF(d->canvas()->size()));
                    QVERIFY2(bad.isEmpty(), qPrintable(what + ": " + bad));
                    if (!png.isEmpty()) QVERIFY(shot.save(png + "/view-" + what + ".png"));
                    if (!png.isEmpty()) QVERIFY(d->image().save(png + "/copy-" + what + ".png"));
                }
                d->showCombination(0);
                d->setQuantity(report::Quantity::Moment);
            }
            // The combination window of the sample, for a look.
            if (!png.isEmpty()) {
                t.trigger("CombosAction");
                QWidget* cw = t.w->comboWindow();
                QVERIFY(QTest::qWaitForWindowExposed(cw));
                QVERIFY(cw->grab().save(png +
                                        QStringLiteral("/combos-%1-x%2.png").arg(QString::fromLatin1(s.name), scale)));
            }
        }
    }

    // The window's labels inside their load-case boxes, apart from one
    // another, under every tab and setting, with long numbers in every
    // result panel: measured on the grab of the tab, each label's ink being
    // what changes when the label is hidden.
    void windowLabelsStayInTheirBoxes() {
        WindowUnderTest t;
        const QString png = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        for (int k = 0; k < kFrameKindCount; ++k) {
            const auto kind = static_cast<FrameKind>(k);
            t.w->setActiveKind(kind);
            TabView* tab = t.w->activeTab();
            for (int setting = 0; setting < 2; ++setting) {
                if (RadioGroup* g = tab->settingGroup())
                    g->setItemIndex(setting);
                else if (setting == 1)
                    break;
                for (ResultPanel* p : tab->findChildren<ResultPanel*>()) p->setText(QStringLiteral("-88.888"));
                QCoreApplication::processEvents();
                const QImage whole = tab->grab().toImage();
                const qreal dpr = whole.devicePixelRatio();
                if (!png.isEmpty()) whole.save(png + QStringLiteral("/tab-%1-%2-x%3.png").arg(k).arg(setting).arg(dpr));
                struct Ink {
                    QString name;
                    QRect ink;
                    QRect box;
                };
                std::vector<Ink> inks;
                for (FitLabel* l : tab->findChildren<FitLabel*>()) {
                    if (!l->isVisibleTo(tab) || l->text().trimmed().isEmpty()) continue;
                    QRect box;
                    const QPoint at = l->mapTo(tab, QPoint(0, 0));
                    for (ShapeWidget* s : tab->findChildren<ShapeWidget*>())
                        if (!s->isBar() && QRect(s->mapTo(tab, QPoint(0, 0)), s->size()).contains(at + QPoint(1, 1)))
                            box = QRect(s->mapTo(tab, QPoint(0, 0)), s->size());
                    if (box.isNull()) continue;
                    l->hide();
                    const QImage without = tab->grab().toImage();
                    l->show();
                    QRect ink;
                    for (int y = 0; y < whole.height(); ++y) {
                        const auto* a = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
                        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
                        for (int x = 0; x < whole.width(); ++x)
                            if (a[x] != b[x]) ink |= QRect(x, y, 1, 1);
                    }
                    if (ink.isNull()) continue;  // wholly under a panel
                    // The box's inside in device pixels: within its 1 px border.
                    const QRect inside(QPoint(static_cast<int>(std::lround((box.left() + 1) * dpr)),
                                              static_cast<int>(std::lround((box.top() + 1) * dpr))),
                                       QPoint(static_cast<int>(std::lround(box.right() * dpr)) - 1,
                                              static_cast<int>(std::lround(box.bottom() * dpr)) - 1));
                    const QString what = QStringLiteral("tab %1 setting %2 x%3 %4 \"%5\"")
                                             .arg(k)
                                             .arg(setting)
                                             .arg(dpr)
                                             .arg(l->objectName(), l->text());
                    QVERIFY2(inside.contains(ink), qPrintable(what + QStringLiteral(" crosses its box's border")));
                    inks.push_back({what, ink, box});
                }
                for (size_t i = 0; i < inks.size(); ++i)
                    for (size_t j = i + 1; j < inks.size(); ++j)
                        QVERIFY2(!inks[i].ink.adjusted(-1, 0, 1, 0).intersects(inks[j].ink),
                                 qPrintable(inks[i].name + " touches " + inks[j].name));
            }
        }
    }
};

QTEST_MAIN(ViewsTest)
#include "views_test.moc"
