#include "message_text.h"

#include <cstdio>

namespace honegumi::texts {

namespace {

// The length of the UTF-8 character starting at p[i] (at most n - i bytes),
// or 0 when the bytes there are no well-formed character.
std::size_t utf8Length(const unsigned char* p, std::size_t i, std::size_t n) {
    const unsigned char c = p[i];
    if (c < 0x80) return 1;
    std::size_t len = 0;
    if (c >= 0xc2 && c <= 0xdf)
        len = 2;
    else if (c >= 0xe0 && c <= 0xef)
        len = 3;
    else if (c >= 0xf0 && c <= 0xf4)
        len = 4;
    if (len == 0 || i + len > n) return 0;
    for (std::size_t j = 1; j < len; ++j)
        if ((p[i + j] & 0xc0) != 0x80) return 0;
    if (len == 3) {
        const unsigned cp = ((c & 0x0fu) << 12) | ((p[i + 1] & 0x3fu) << 6);
        if (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff)) return 0;  // overlong or a surrogate
    }
    if (len == 4) {
        const unsigned cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3fu) << 12);
        if (cp < 0x10000 || cp > 0x10ffff) return 0;
    }
    return len;
}

}  // namespace

std::string shownText(const std::string& text, std::size_t limit) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::string out;
    out.reserve(n < limit * 4 ? n : limit * 4);
    std::size_t shown = 0, i = 0;
    for (; i < n && shown < limit; ++shown) {
        const unsigned char c = p[i];
        const std::size_t len = utf8Length(p, i, n);
        char buf[8];
        if (len == 1 && ((c < 0x20 && c != '\t') || c == 0x7f)) {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else if (len == 2 && c == 0xc2 && p[i + 1] < 0xa0) {
            std::snprintf(buf, sizeof buf, "\\u%04X", p[i + 1]);  // U+0080..U+009F
            out += buf;
        } else if (len == 0) {
            out += "\xef\xbf\xbd";
            i += 1;
            continue;
        } else {
            out.append(text, i, len);
        }
        i += len;
    }
    if (i < n) out += "\xe2\x80\xa6";  // …
    return out;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace honegumi::texts
