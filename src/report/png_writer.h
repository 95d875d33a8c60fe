// A fast PNG writer for the drawings' images. Qt's writer (libpng) tries
// every row filter on every row, which costs most of the time of a diagram
// file; this one writes the rows unfiltered, deflated at zlib's level 3 in
// eight pieces at once (Qt's own qCompress in one piece where the build has
// no zlib of its own), which gives files of about the same size in a tenth
// of the time. The pixels are the ones Qt's writer stores: 8-bit RGBA
// after Qt's own unpremultiplying conversion, with the image's resolution.
#pragma once

#include <QByteArray>

class QImage;

namespace honegumi::report {

QByteArray pngBytes(const QImage& image);

}  // namespace honegumi::report
