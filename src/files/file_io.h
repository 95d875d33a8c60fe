// The operating system's side of the project files: reading the head of a
// file and replacing a file safely. Names are UTF-8.
#pragma once

#include <cstdio>
#include <string>

namespace honegumi::files::io {

// std::fopen of a UTF-8 name. On Windows through the wide interface, so
// that every name the file system allows opens (the narrow one takes the
// ANSI code page, which cannot name most of them).
std::FILE* openStream(const std::string& path, const char* mode);

// Reads the file until it holds `lines` line ends, or to its end. Only a
// plain file is read: a pipe, device or socket is refused at once with
// notARegularFile (a folder with the I/O error of EISDIR), so that Open
// never waits on something that does not end. Throws CommandError with the
// file error text.
std::string readHead(const std::string& path, int lines);

// readHead into `text` (cleared first), whose storage a caller reading many
// files keeps from one file to the next.
void readHeadInto(const std::string& path, int lines, std::string& text);

// The one way the program replaces a file (project files, text reports,
// PDFs). Symbolic links are followed to the file they name, which gets the
// new contents while the links stay. A file the user may not write (for the
// superuser: one without any write permission) is refused, as is anything
// but a plain file. The text goes to a temporary file of this process in
// the target's folder (temp_files.h), is flushed to disk and then renamed
// over the target, which keeps its permissions and, where the process may
// keep it, its owner and group. A failure leaves the old file as it was and
// no temporary file behind; temporary files that ended processes left in
// that folder are removed first. Throws CommandError with the file error
// text (fileErrorText).
//
// A symbolic link in a sticky folder that everyone may write (/tmp) is
// followed only when it belongs to the user or to the folder's owner.
void replaceFile(const std::string& path, const std::string& text);

// replaceFile in two steps, for files that are replaced together: the
// constructor makes every check and writes the text to disk in the
// temporary file (throwing as replaceFile does); commit() renames it over
// the target. A replacement never committed removes its temporary file.
class PendingReplace {
public:
    PendingReplace(const std::string& path, const std::string& text);
    ~PendingReplace();
    PendingReplace(const PendingReplace&) = delete;
    PendingReplace& operator=(const PendingReplace&) = delete;
    void commit();

private:
    bool committed_ = false;
#ifdef _WIN32
    std::wstring tempWide_, targetWide_;
#else
    std::string temp_, target_, folder_;
#endif
};

// For the tests that stop a save at each of its steps: called with
// "created" (the temporary file made), "written", "prepared" (on disk,
// closed) and "renamed". Nothing is called while no hook is set.
void setReplaceStepHook(void (*hook)(const char* step));

}  // namespace honegumi::files::io
