// The part of an error message that repeats what the user gave (a line of a
// file, a field's text, a file name). A damaged file may hold anything: NUL
// bytes, escape sequences, megabytes on one line. The message shows all of it
// that matters, in a form that is safe on a terminal and quick in a message
// box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace honegumi::texts {

// How many characters of a line's text an error message repeats.
constexpr std::size_t kQuotedTextLimit = 80;
// How many characters of a file name an error message repeats.
constexpr std::size_t kQuotedNameLimit = 1024;

// The text as a message shows it. UTF-8 characters stay as they are; a
// control character (U+0000..U+001F, U+007F, U+0080..U+009F) is written as
// "\xHH" (C1 controls as "\u00HH"), a byte that is not part of a UTF-8
// character as U+FFFD. A tab stays a tab: it moves nothing on a terminal but
// the cursor, and reads as the blank it stands for. Past `limit` characters of the text the rest is left
// off and "…" marks the cut; each character of the text counts once,
// however it is shown.
std::string shownText(const std::string& text, std::size_t limit = kQuotedTextLimit);

// Appends the code point cp to out in UTF-8.
void appendUtf8(std::string& out, uint32_t cp);

}  // namespace honegumi::texts
