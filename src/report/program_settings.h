// The program's settings, in one store named here alone: an INI file of the
// user's, honegumi/honegumi.ini in the user's configuration folder
// (~/.config on Linux, %APPDATA% on Windows, as Qt's IniFormat and
// UserScope place it). It holds the recent files of the File menu, the
// Young's modulus of the diagram window, which the report uses too, and the
// folder last chosen in a file dialog (dialog_folder.h).
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace honegumi::report {

// The store, opened anew (it reads what another window of the program wrote).
std::unique_ptr<QSettings> openSettings();

// The keys of the values in it.
inline constexpr const char* kRecentFilesKey = "recentFiles";
inline constexpr const char* kYoungKey = "diagram/young";
inline constexpr const char* kLastFolderKey = "dialogs/lastFolder";

// Young's modulus the user entered in the diagram window (N/mm²), or steel's.
// A value that an earlier version kept in the system's native store (the
// registry on Windows, honegumi.conf elsewhere) is moved into the store the
// first time it is read.
long double storedYoung();
void storeYoung(long double young);

// Puts the store, and the earlier version's, into that folder (tests, so that
// nothing reaches the user's settings or the registry; affects stores opened
// afterwards).
void setSettingsFolder(const QString& folder);

}  // namespace honegumi::report
