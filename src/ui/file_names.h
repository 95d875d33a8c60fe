// File names between Qt and the file layer (src/files), which takes them as
// bytes. On Windows those bytes are UTF-8, turned into the system's wide
// names at the last step, so that every name the file system allows works
// (the ANSI code page of QFile::encodeName cannot name most of them).
// Elsewhere they are the bytes of the name in the file system's own
// encoding, as QFile::encodeName gives them.
#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace honegumi::ui {

inline std::string fileLayerName(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

inline QString fromFileLayerName(const std::string& name) {
#ifdef Q_OS_WIN
    return QString::fromStdString(name);
#else
    return QFile::decodeName(name.c_str());
#endif
}

}  // namespace honegumi::ui
