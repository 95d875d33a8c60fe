#include "png_writer.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <thread>
#include <vector>

#if HONEGUMI_HAVE_ZLIB
#include <zlib.h>
#endif

namespace honegumi::report {

namespace {

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc(const char* data, qsizetype n, uint32_t c = 0xFFFFFFFFu) {
    const auto& t = crcTable();
    for (qsizetype i = 0; i < n; ++i) c = t[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    return c;
}

void put32(QByteArray& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

void chunk(QByteArray& out, const char type[4], const char* data, qsizetype n) {
    put32(out, static_cast<uint32_t>(n));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, n);
    put32(out, crc(out.constData() + start, n + 4) ^ 0xFFFFFFFFu);
}

constexpr int kPieces = 8;

// Runs piece(0 … kPieces − 1) on up to as many threads as the machine has.
template <class F>
void eachPiece(const F& piece) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kPieces));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int k = static_cast<int>(t); k < kPieces; k += static_cast<int>(threads)) piece(k);
        });
    for (int k = 0; k < kPieces; k += static_cast<int>(threads)) piece(k);
    for (std::thread& t : pool) t.join();
}

}  // namespace

QByteArray pngBytes(const QImage& image) {
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool premultiplied = argb.format() == QImage::Format_ARGB32_Premultiplied;
    const int w = argb.width(), h = argb.height();
    const qsizetype row = static_cast<qsizetype>(w) * 4 + 1;
    // Row y, unfiltered, in RGBA: unpremultiplied by Qt's own conversion
    // where the row has a pixel that is not opaque (a drawing on white has
    // none, and unpremultiplying leaves opaque pixels as they are).
    auto fill = [&](int y, unsigned char* o) {
        *o++ = 0;  // filter: none
        const auto* px = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QImage converted;
        if (premultiplied && std::any_of(px, px + w, [](QRgb c) { return qAlpha(c) != 255; })) {
            converted = QImage(argb.constScanLine(y), w, 1, argb.bytesPerLine(), argb.format())
                            .convertToFormat(QImage::Format_ARGB32);
            px = reinterpret_cast<const QRgb*>(converted.constScanLine(0));
        }
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            *o++ = static_cast<unsigned char>(qRed(c));
            *o++ = static_cast<unsigned char>(qGreen(c));
            *o++ = static_cast<unsigned char>(qBlue(c));
            *o++ = static_cast<unsigned char>(qAlpha(c));
        }
    };
    auto first = [&](int k) { return k * h / kPieces; };
#if HONEGUMI_HAVE_ZLIB
    // The pieces of rows deflated at once, as pigz does: each a raw deflate
    // stream ended on a byte boundary (a sync flush), the last one final,
    // all behind one zlib header and before the Adler-32 of the whole,
    // combined from the pieces'. Each piece's rows go to zlib one by one
    // from a row's buffer. Always the same pieces, whatever the machine's
    // processors, so that the bytes are the same everywhere.
    std::vector<QByteArray> packed(kPieces);
    std::vector<uLong> sums(kPieces, 1);
    eachPiece([&](int k) {
        std::vector<unsigned char> line(static_cast<size_t>(row));
        z_stream z{};
        deflateInit2(&z, 3, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        QByteArray& o = packed[static_cast<size_t>(k)];
        o.resize(64 * 1024);
        z.next_out = reinterpret_cast<Bytef*>(o.data());
        z.avail_out = static_cast<uInt>(o.size());
        uLong sum = 1;
        auto pump = [&](int flush) {
            do {
                if (z.avail_out == 0) {
                    const qsizetype done = o.size();
                    o.resize(done * 2);
                    z.next_out = reinterpret_cast<Bytef*>(o.data() + done);
                    z.avail_out = static_cast<uInt>(o.size() - done);
                }
                deflate(&z, flush);
            } while (z.avail_out == 0);
        };
        for (int y = first(k); y < first(k + 1); ++y) {
            fill(y, line.data());
            sum = adler32(sum, line.data(), static_cast<uInt>(row));
            z.next_in = line.data();
            z.avail_in = static_cast<uInt>(row);
            pump(Z_NO_FLUSH);
        }
        pump(k == kPieces - 1 ? Z_FINISH : Z_SYNC_FLUSH);
        o.resize(static_cast<qsizetype>(z.total_out));
        deflateEnd(&z);
        sums[static_cast<size_t>(k)] = sum;
    });
    QByteArray stream("\x78\x5e", 2);  // deflate, 32 KiB window, a fast level
    uLong sum = 1;
    for (int k = 0; k < kPieces; ++k) {
        stream += packed[static_cast<size_t>(k)];
        sum = adler32_combine(sum, sums[static_cast<size_t>(k)], static_cast<z_off_t>((first(k + 1) - first(k)) * row));
    }
    put32(stream, static_cast<uint32_t>(sum));
#else
    QByteArray raw(static_cast<qsizetype>(h) * row, Qt::Uninitialized);
    eachPiece([&](int k) {
        for (int y = first(k); y < first(k + 1); ++y) fill(y, reinterpret_cast<unsigned char*>(raw.data() + y * row));
    });
    const QByteArray stream = qCompress(raw, 3).mid(4);  // qCompress puts the length before the zlib stream
#endif

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray head;
    put32(head, static_cast<uint32_t>(w));
    put32(head, static_cast<uint32_t>(h));
    head.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", head.constData(), head.size());
    if (argb.dotsPerMeterX() > 0 && argb.dotsPerMeterY() > 0) {
        QByteArray phys;
        put32(phys, static_cast<uint32_t>(argb.dotsPerMeterX()));
        put32(phys, static_cast<uint32_t>(argb.dotsPerMeterY()));
        phys.append('\x01');  // per metre
        chunk(out, "pHYs", phys.constData(), phys.size());
    }
    chunk(out, "IDAT", stream.constData(), stream.size());
    chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace honegumi::report
