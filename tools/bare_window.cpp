// The yardstick for the start of the window: a bare Qt Widgets program that
// shows one Japanese label and ends at once when it has painted its first
// frame, as `honegumi` does under HONEGUMI_QUIT_AFTER_FIRST_FRAME=1. Timed
// beside the program (one line):
//   QT_QPA_PLATFORM=offscreen HONEGUMI_QUIT_AFTER_FIRST_FRAME=1
//   farm-bench --vs build/tools/bare_window -- build/src/app/honegumi
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class AfterFirstFrame : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("骨組早見ＱＸ　門形ラーメン"));
    label.installEventFilter(new AfterFirstFrame(&label));
    label.show();
    return app.exec();
}
