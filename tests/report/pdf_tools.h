// Reading PDF files back in the report tests with poppler's tools
// (pdfinfo, pdftotext, pdftoppm), each run with a time limit.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtDebug>

#include <cmath>

namespace honegumi::testing {

// Runs the program to its end (at most timeoutMs); ok tells whether it ran
// and exited with 0.
inline QString runTool(const QString& program, const QStringList& args, bool* ok, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!*ok) qWarning() << program << args << p.errorString() << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's "Key: value" lines; with pages, each page's size as "Page n size".
inline QMap<QString, QString> pdfInfo(const QString& pdf, bool perPage = false) {
    bool ok = false;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (perPage) args << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l") << QStringLiteral("9999");
    const QString out = runTool(QStringLiteral("pdfinfo"), args << pdf, &ok);
    QMap<QString, QString> info;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) info[line.left(colon).simplified()] = line.mid(colon + 1).trimmed();
    }
    return info;
}

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
};

// The words of every page with their boxes, from pdftotext -bbox.
inline QList<QList<PdfWord>> pdfWords(const QString& pdf) {
    bool ok = false;
    const QString xml = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &ok);
    QList<QList<PdfWord>> pages;
    if (!ok) return pages;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (r.name() == QLatin1String("page")) {
            pages.append(QList<PdfWord>());
        } else if (r.name() == QLatin1String("word") && !pages.isEmpty()) {
            const auto a = r.attributes();
            PdfWord w{QString(), a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble(),
                      a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()};
            w.text = r.readElementText();
            pages.last().append(w);
        }
    }
    return pages;
}

// Every page rendered in grey at dpi with pdftoppm, or nothing on failure.
inline QList<QImage> renderPages(const QString& pdf, const QString& prefix, int dpi) {
    bool ok = false;
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, prefix},
            &ok);
    QList<QImage> pages;
    if (!ok) return pages;
    // pdftoppm numbers the pages with as many digits as the last one needs.
    for (int n = 1;; ++n) {
        QImage img;
        for (const QString& digits : {QString::number(n), QString::number(n).rightJustified(2, QLatin1Char('0')),
                                      QString::number(n).rightJustified(3, QLatin1Char('0'))})
            if (img.load(prefix + QLatin1Char('-') + digits + QStringLiteral(".png"))) break;
        if (img.isNull()) break;
        pages.append(img.convertToFormat(QImage::Format_Grayscale8));
    }
    return pages;
}

// How two renderings of a page differ over the area both cover: of the
// dark (ink) pixels of each, how many have no ink in the other within
// radius pixels (a square window), so that glyph edges rasterised a pixel
// apart count as alike while a missing, moved or rescaled line does not.
struct PageDifference {
    qint64 inkA = 0, inkB = 0;
    qint64 unmatchedA = -1, unmatchedB = -1;
    double unmatchedShare() const {
        return inkA + inkB == 0 ? 1.0 : double(unmatchedA + unmatchedB) / double(inkA + inkB);
    }
};

inline PageDifference comparePages(const QImage& a, const QImage& b, int radius) {
    PageDifference d;
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    if (w <= 0 || h <= 0) return d;
    auto ink = [](const QImage& img, int x, int y) { return img.constScanLine(y)[x] < 128; };
    auto count = [&](const QImage& from, const QImage& in, qint64& total, qint64& unmatched) {
        total = 0;
        unmatched = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!ink(from, x, y)) continue;
                ++total;
                bool near = false;
                for (int v = std::max(0, y - radius); v <= std::min(h - 1, y + radius) && !near; ++v)
                    for (int u = std::max(0, x - radius); u <= std::min(w - 1, x + radius) && !near; ++u)
                        near = ink(in, u, v);
                if (!near) ++unmatched;
            }
    };
    count(a, b, d.inkA, d.unmatchedA);
    count(b, a, d.inkB, d.unmatchedB);
    return d;
}

}  // namespace honegumi::testing
