// The folder in which the program's file dialogs start: the folder of the
// open project, else the folder of the file last chosen in any of them
// (kept in the user's settings from one run to the next), else the
// dialog's own default (the working folder).
#pragma once

#include <QString>

namespace honegumi::report {

// The open project's file (absolute), or an empty or untitled name when
// there is none. The main window tells it whenever its file changes.
void setDialogProject(const QString& path);

// The folder a file dialog starts in, empty for the dialog's default.
QString dialogStartFolder();

// `name` (a bare file name or empty) in the start folder: the initial
// selection of a save dialog. A name with a folder of its own stays.
QString inStartFolder(const QString& name);

// A file chosen in a dialog: its folder becomes the last one used.
void rememberDialogChoice(const QString& path);

}  // namespace honegumi::report
