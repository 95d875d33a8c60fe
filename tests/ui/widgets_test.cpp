// The shared widgets: the radio group's change behaviour and the drawing
// steps of the sketches.
#include <QSignalSpy>

#include "ui_fixture.h"

using namespace honegumi::ui;

namespace {

// The box around every pixel that differs from the background.
QRect inked(const QImage& img, QColor background) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != background) r |= QRect(x, y, 1, 1);
    return r;
}

QImage canvas() {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void radioGroupRunsOnEveryChangeOnly() {
        RadioGroup g("柱脚", {"ピン", "固定"});
        g.show();
        QCOMPARE(g.itemIndex(), -1);
        QSignalSpy spy(&g, &RadioGroup::changed);
        g.setItemIndex(0);  // by code
        QCOMPARE(spy.count(), 1);
        g.setItemIndex(0);  // the same item again
        QCOMPARE(spy.count(), 1);
        QTest::mouseClick(g.button(1), Qt::LeftButton);  // by the user
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 1);
        QTest::mouseClick(g.button(1), Qt::LeftButton);  // the selected item clicked again
        QCOMPARE(spy.count(), 2);
        g.setItemIndex(-5);  // below -1: nothing selected
        QCOMPARE(g.itemIndex(), -1);
        QVERIFY(!g.button(0)->isChecked() && !g.button(1)->isChecked());
        QCOMPARE(spy.count(), 3);
        g.setItemIndex(7);  // past the last item: the last one
        QCOMPARE(g.itemIndex(), 1);
        QVERIFY(g.button(1)->isChecked());
        QCOMPARE(spy.count(), 4);
        QTest::mouseClick(g.button(0), Qt::LeftButton);
        QCOMPARE(g.itemIndex(), 0);
        QCOMPARE(spy.count(), 5);
    }

    // Rectangles and ellipses exclude their right and bottom edges; lines
    // include both end points; texts start at their top-left point.
    void drawingSteps() {
        const QFont font = QApplication::font();
        QImage img = canvas();
        drawSketch(img, {brush(kBlack), fill(3, 4, 10, 12)}, 0, font);
        QCOMPARE(inked(img, Qt::white), QRect(QPoint(3, 4), QPoint(9, 11)));

        img = canvas();
        drawSketch(img, {brush(kBtnFace), ellipse(13, 7, 18, 12)}, 0, font);
        QCOMPARE(inked(img, Qt::white), QRect(QPoint(13, 7), QPoint(17, 11)));
        QCOMPARE(img.pixelColor(15, 9), colourOf(kBtnFace));  // filled with the brush
        QCOMPARE(img.pixelColor(13, 9), QColor(Qt::black));   // black pen outline

        img = canvas();
        drawSketch(img, {polyline({5, 30, 5, 10, 25, 10})}, 0, font);
        QCOMPARE(inked(img, Qt::white), QRect(QPoint(5, 10), QPoint(25, 30)));
        QCOMPARE(img.pixelColor(15, 10), QColor(Qt::black));

        img = canvas();
        drawSketch(img, {pen(kFrameBlue), polyline({0, 0, 10, 0})}, 0, font);
        QCOMPARE(img.pixelColor(10, 0), colourOf(kFrameBlue));

        img = canvas();
        drawSketch(img, {text(8, 6, "a")}, 0, font);
        const QRect ink = inked(img, Qt::white);
        QVERIFY(ink.left() >= 8 && ink.top() >= 6);
        QVERIFY(ink.left() <= 10 && ink.bottom() <= 6 + QFontMetrics(font).height());
    }

    void stepsOfOneSettingOnly() {
        const QFont font = QApplication::font();
        const std::vector<SketchOp> ops = {polyline({1, 1, 1, 5}, 0), polyline({2, 1, 2, 5}, 1),
                                           polyline({3, 1, 3, 5})};
        for (int setting : {-1, 0, 1}) {
            QImage img = canvas();
            drawSketch(img, ops, setting, font);
            const bool fixed = setting == 1;
            QCOMPARE(img.pixelColor(1, 3) == QColor(Qt::black), !fixed);
            QCOMPARE(img.pixelColor(2, 3) == QColor(Qt::black), fixed);
            QCOMPARE(img.pixelColor(3, 3), QColor(Qt::black));
        }
    }

    void arrowHelper() {
        const std::vector<SketchOp> a = arrowDown(30, 5, 20);
        QCOMPARE(a.size(), size_t(2));
        QCOMPARE(a[0].v, (std::vector<int>{30, 5, 30, 20}));
        QCOMPARE(a[1].v, (std::vector<int>{26, 13, 30, 20, 34, 13}));
        QCOMPARE(resultText("Va =", "kN"), std::string("Va =") + std::string(18, ' ') + "kN");
        QCOMPARE(inputText("w=", "kN/m"), std::string("w=") + std::string(15, ' ') + "kN/m");
    }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
