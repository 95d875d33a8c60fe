// A failed file operation with the system's error number, and the reasons
// the commands give for it. what() stays the error-box text of the window
// (fileErrorText: "I/O エラー (2)." and the like); a command names the file
// and gives commandReason, a reason a person understands:
//   honegumi: examples/x.mrm: ファイルが見つかりません (I/O エラー 2)
#pragma once

#include <string>

#include "numeric.h"

namespace honegumi::files {

class FileError : public CommandError {
public:
    // `detail`, when given, says more than the error number can (why a link
    // is not followed); it follows the window's text and the reason.
    FileError(int code, const std::string& windowText, std::string detail = {})
        : CommandError(detail.empty() ? windowText : windowText + " (" + detail + ")"),
          code_(code),
          detail_(std::move(detail)) {}
    // A refusal without an error number of the system (code 0): the
    // window's text and the commands' reason.
    static FileError refusal(const std::string& windowText, std::string reason) {
        FileError e(0, windowText);
        e.reason_ = std::move(reason);
        return e;
    }
    // The same failure told in a longer window text: `prefix` + the cause's.
    FileError(const FileError& cause, const std::string& prefix)
        : CommandError(prefix + cause.what()), code_(cause.code_), detail_(cause.detail_), reason_(cause.reason_) {}
    int code() const { return code_; }
    const std::string& detail() const { return detail_; }
    const std::string& reason() const { return reason_; }

private:
    int code_;
    std::string detail_;
    std::string reason_;
};

// The reason of an error number for the commands' messages, with the number:
// "ファイルが見つかりません (I/O エラー 2)". The numbers are the POSIX ones
// (on Windows the system's codes are mapped to them where they mean the same).
std::string fileReason(int code);

// The reason of a failure as a command gives it: fileReason and the detail
// (or the refusal's own reason) for a FileError, what() for any other.
std::string commandReason(const CommandError& e);

}  // namespace honegumi::files
