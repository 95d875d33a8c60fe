// Every view of every sample as the user sees it: M, Q and N of each case
// and of a combination, 変形, at the window's usual and its minimum size.
// The labels stay inside their cells and clear of one another, and never
// lie on a diagram's outline. Run once at 1× and once with QT_SCALE_FACTOR=2.
// With HONEGUMI_PNG_DIR set, every view is written there as a PNG file.
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "diagram_window.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using honegumi::ui::testing::WindowUnderTest;

namespace {

struct Sample {
    const char* file;
    const char* name;
};
const Sample kSamples[] = {
    {"portal.mrm", "portal"}, {"gable.yrm", "gable"},    {"arch.arm", "arch"},
    {"irregular.irm", "irregular"}, {"leanto.grm", "leanto"},
};

QString failures(const report::DiagramLayout& layout, const QSizeF& canvas) {
    QStringList bad;
    const QRectF all(QPointF(0, 0), canvas);
    for (size_t i = 0; i < layout.labels.size(); ++i) {
        if (!all.contains(layout.labels[i])) bad << layout.texts[i] + " outside";
        bool inCell = false;
        for (const QRectF& c : layout.cells) inCell = inCell || c.contains(layout.labels[i]);
        if (!inCell) bad << layout.texts[i] + " across its cell";
        for (size_t j = i + 1; j < layout.labels.size(); ++j)
            if (layout.labels[i].intersects(layout.labels[j])) bad << layout.texts[i] + " over " + layout.texts[j];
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
                                                 .arg(report::quantityLetter(q))
                                                 .arg(size)
                                                 .arg(scale);
                        const QString bad = failures(d->canvas()->lastLayout(), QSizeF(d->canvas()->size()));
                        QVERIFY2(bad.isEmpty(), qPrintable(what + ": " + bad));
                        QVERIFY2(!d->canvas()->lastLayout().labels.empty(), qPrintable(what));
                        if (!png.isEmpty()) QVERIFY(shot.save(png + "/view-" + what + ".png"));
                    }
                }
                d->showCombination(0);
                d->setDeformed(true);
                const QImage shot = d->grab().toImage();
                const QString what = QStringLiteral("%1-deformed-%2-x%3").arg(QString::fromLatin1(s.name), size, scale);
                const QString bad = failures(d->canvas()->lastLayout(), QSizeF(d->canvas()->size()));
                QVERIFY2(bad.isEmpty(), qPrintable(what + ": " + bad));
                if (!png.isEmpty()) QVERIFY(shot.save(png + "/view-" + what + ".png"));
                if (!png.isEmpty()) QVERIFY(d->image().save(png + "/copy-" + what + ".png"));
                d->setQuantity(report::Quantity::Moment);
            }
        }
    }
};

QTEST_MAIN(ViewsTest)
#include "views_test.moc"
