#include "pdf_finish.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "message_text.h"
#include "svg_writer.h"

namespace honegumi::report {

namespace {

// Qt's A4 page in whole points, and how much taller it is than the true one.
constexpr double kQtA4Width = 595.0;
constexpr double kQtA4Height = 842.0;
constexpr const char* kDownShift = "0.11";  // 842 - 841.89

// One change of the original bytes: [pos, pos + length) becomes text.
struct Edit {
    size_t pos;
    size_t length;
    std::string text;
};

bool isWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool isDelimiter(char c) {
    return isWhite(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' || c == ')' || c == '{' ||
           c == '}' || c == '%';
}

size_t skipWhite(std::string_view s, size_t i) {
    while (i < s.size() && isWhite(s[i])) ++i;
    return i;
}

// Reads an unsigned integer at i; returns the position after it, or npos.
size_t readUnsigned(std::string_view s, size_t i, uint64_t& value) {
    const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), value);
    if (ec != std::errc()) return std::string_view::npos;
    return static_cast<size_t>(end - s.data());
}

// The position of the name (e.g. "/Type") as a whole token inside [from, to).
size_t findName(std::string_view s, std::string_view name, size_t from, size_t to) {
    while (from < to) {
        const size_t p = s.find(name, from);
        if (p == std::string_view::npos || p + name.size() > to) return std::string_view::npos;
        const size_t after = p + name.size();
        if (after >= s.size() || isDelimiter(s[after])) return p;
        from = after;
    }
    return std::string_view::npos;
}

// The end of the value that starts at i (a string, array, dictionary, name,
// number or reference's first number): the position after it, or npos.
size_t valueEnd(std::string_view s, size_t i) {
    if (i >= s.size()) return std::string_view::npos;
    if (s[i] == '(') {
        int depth = 0;
        for (size_t j = i; j < s.size(); ++j) {
            if (s[j] == '\\') {
                ++j;
            } else if (s[j] == '(') {
                ++depth;
            } else if (s[j] == ')' && --depth == 0) {
                return j + 1;
            }
        }
        return std::string_view::npos;
    }
    if (s[i] == '<' && i + 1 < s.size() && s[i + 1] != '<') {
        const size_t e = s.find('>', i);
        return e == std::string_view::npos ? e : e + 1;
    }
    if (s[i] == '[' || s[i] == '<') {
        const std::string_view open = s[i] == '[' ? "[" : "<<";
        const std::string_view close = s[i] == '[' ? "]" : ">>";
        int depth = 0;
        for (size_t j = i; j < s.size();) {
            if (s[j] == '(') {
                j = valueEnd(s, j);
                if (j == std::string_view::npos) return j;
            } else if (s.compare(j, open.size(), open) == 0) {
                ++depth;
                j += open.size();
            } else if (s.compare(j, close.size(), close) == 0) {
                j += close.size();
                if (--depth == 0) return j;
            } else {
                ++j;
            }
        }
        return std::string_view::npos;
    }
    size_t j = i + (s[i] == '/' ? 1 : 0);
    while (j < s.size() && !isDelimiter(s[j])) ++j;
    return j;
}

struct PdfObject {
    size_t start;                                 // "N 0 obj"
    size_t dictBegin;                             // "<<", or npos when the object is no dictionary
    size_t dictEnd;                               // after ">>"
    size_t streamBegin = std::string_view::npos;  // first byte of the stream data
};

std::optional<PdfObject> readObject(std::string_view s, size_t offset) {
    PdfObject o{offset, std::string_view::npos, std::string_view::npos};
    const size_t obj = s.find("obj", offset);
    if (obj == std::string_view::npos || obj > offset + 32) return std::nullopt;
    const size_t v = skipWhite(s, obj + 3);
    if (s.compare(v, 2, "<<") != 0) return o;
    o.dictBegin = v;
    o.dictEnd = valueEnd(s, v);
    if (o.dictEnd == std::string_view::npos) return std::nullopt;
    const size_t k = skipWhite(s, o.dictEnd);
    if (s.compare(k, 6, "stream") == 0) {
        size_t d = k + 6;
        if (s.compare(d, 2, "\r\n") == 0)
            d += 2;
        else if (d < s.size() && s[d] == '\n')
            d += 1;
        o.streamBegin = d;
    }
    return o;
}

bool nearly(double a, double b) { return std::abs(a - b) < 1e-6; }

// Replaces the value of key in the dictionary, or adds the entry after "<<".
void setEntry(std::string_view s, const PdfObject& o, std::string_view key, const std::string& value,
              std::vector<Edit>& edits) {
    const size_t k = findName(s, key, o.dictBegin + 2, o.dictEnd);
    if (k != std::string_view::npos) {
        const size_t v = skipWhite(s, k + key.size());
        const size_t e = valueEnd(s, v);
        if (e != std::string_view::npos && e <= o.dictEnd) {
            edits.push_back({v, e - v, value});
            return;
        }
    }
    std::string entry = "\n";
    entry.append(key).append(" ").append(value);
    edits.push_back({o.dictBegin + 2, 0, std::move(entry)});
}

// The edits that give the space glyph U+0020 where a character map gives
// U+0009, in the map's bfrange and bfchar sections.
void blankForTab(std::string_view s, size_t begin, size_t end, std::vector<Edit>& edits) {
    auto hexAt = [&](size_t& i, std::string_view& digits) {
        i = skipWhite(s, i);
        if (i >= end || s[i] != '<') return false;
        const size_t close = s.find('>', i);
        if (close == std::string_view::npos || close > end) return false;
        digits = s.substr(i + 1, close - i - 1);
        i = close + 1;
        return true;
    };
    auto isTab = [](std::string_view d) { return d == "0009"; };
    for (const bool ranges : {true, false}) {
        const std::string_view open = ranges ? "beginbfrange" : "beginbfchar";
        const std::string_view close = ranges ? "endbfrange" : "endbfchar";
        for (size_t p = s.find(open, begin); p != std::string_view::npos && p < end; p = s.find(open, p + 1)) {
            const size_t stop = std::min(end, s.find(close, p));
            size_t i = p + open.size();
            std::string_view lo, hi, dst;
            while (true) {
                if (!hexAt(i, lo)) break;
                if (ranges && !hexAt(i, hi)) break;
                const size_t j = skipWhite(s, i);
                if (ranges && j < stop && s[j] == '[') {
                    i = j + 1;
                    while (hexAt(i, dst))
                        if (isTab(dst)) edits.push_back({static_cast<size_t>(dst.data() - s.data()), 4, "0020"});
                    i = skipWhite(s, i);
                    if (i < stop && s[i] == ']') ++i;
                    continue;
                }
                if (!hexAt(i, dst)) break;
                // A range that starts at U+0009 maps its next glyphs to U+000A
                // and up: only a one-glyph range is the blank.
                if (isTab(dst) && (!ranges || lo == hi))
                    edits.push_back({static_cast<size_t>(dst.data() - s.data()), 4, "0020"});
            }
        }
    }
}

// A text string of the document information (a literal "(...)" with its
// escapes, or "<hex>"; UTF-16BE after a byte order mark, else one byte a
// character) in UTF-8.
std::string decodeTextString(std::string_view v) {
    std::string bytes;
    if (!v.empty() && v.front() == '(' && v.size() >= 2) {
        for (size_t i = 1; i + 1 < v.size(); ++i) {
            char c = v[i];
            if (c == '\\' && i + 2 < v.size()) {
                c = v[++i];
                if (c >= '0' && c <= '7') {
                    int octal = 0;
                    for (int d = 0; d < 3 && i + 1 < v.size() && v[i] >= '0' && v[i] <= '7'; ++d, ++i)
                        octal = octal * 8 + (v[i] - '0');
                    --i;
                    c = static_cast<char>(octal);
                } else if (c == 'n') {
                    c = '\n';
                } else if (c == 'r') {
                    c = '\r';
                } else if (c == 't') {
                    c = '\t';
                } else if (c == 'b') {
                    c = '\b';
                } else if (c == 'f') {
                    c = '\f';
                } else if (c == '\n' || c == '\r') {
                    continue;  // a line continued
                }
            }
            bytes += c;
        }
    } else if (!v.empty() && v.front() == '<') {
        std::string digits;
        for (char c : v)
            if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
        if (digits.size() % 2) digits += '0';
        for (size_t i = 0; i < digits.size(); i += 2)
            bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    std::string out;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            uint32_t unit = (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
            if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
                const uint32_t low =
                    (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
                if (low >= 0xDC00 && low < 0xE000) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            texts::appendUtf8(out, unit);
        }
    } else {
        for (char c : bytes) texts::appendUtf8(out, static_cast<unsigned char>(c));
    }
    return out;
}

// A PDF date ("D:YYYYMMDDHHmmSS" with "Z" or "+HH'mm'") as XMP writes it
// ("YYYY-MM-DDTHH:mm:SSZ" or "+HH:mm"); empty when it is not one.
std::string xmpDate(const std::string& pdfDate) {
    std::string_view d(pdfDate);
    if (d.substr(0, 2) == "D:") d.remove_prefix(2);
    if (d.size() < 14 || !std::all_of(d.begin(), d.begin() + 14, [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::string out = std::string(d.substr(0, 4)) + "-" + std::string(d.substr(4, 2)) + "-" +
                      std::string(d.substr(6, 2)) + "T" + std::string(d.substr(8, 2)) + ":" +
                      std::string(d.substr(10, 2)) + ":" + std::string(d.substr(12, 2));
    const std::string_view zone = d.substr(14);
    if (zone.empty() || zone[0] == 'Z') return out + "Z";
    if ((zone[0] == '+' || zone[0] == '-') && zone.size() >= 3) {
        out += std::string(zone.substr(0, 3)) + ":";
        out += zone.size() >= 6 ? std::string(zone.substr(4, 2)) : std::string("00");
        return out;
    }
    return {};
}

// The XMP packet that says what the document information says: title,
// author, subject, creator, producer and creation date, and the language.
std::string xmpPacket(const PdfDocumentInfo& info, const std::string& creator, const std::string& producer,
                      const std::string& created) {
    std::string x =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\"\n"
        " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
        " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
        "<dc:format>application/pdf</dc:format>\n";
    x += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + draw::xmlEscaped(info.title) +
         "</rdf:li></rdf:Alt></dc:title>\n";
    x += "<dc:creator><rdf:Seq><rdf:li>" + draw::xmlEscaped(info.author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + draw::xmlEscaped(info.subject) +
         "</rdf:li></rdf:Alt></dc:description>\n";
    x += "<dc:language><rdf:Bag><rdf:li>ja</rdf:li></rdf:Bag></dc:language>\n";
    if (!creator.empty()) x += "<xmp:CreatorTool>" + draw::xmlEscaped(creator) + "</xmp:CreatorTool>\n";
    if (!created.empty()) x += "<xmp:CreateDate>" + created + "</xmp:CreateDate>\n";
    if (!producer.empty()) x += "<pdf:Producer>" + draw::xmlEscaped(producer) + "</pdf:Producer>\n";
    x += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
    return x;
}

void appendUtf16(std::string& out, uint32_t unit) {
    char buf[5];
    std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(unit));
    out += buf;
}

}  // namespace

PdfDocumentInfo reportDocumentInfo(const std::string& heading, const std::string& projectFile) {
    const size_t slash = projectFile.find_last_of("/\\");
    std::string name = slash == std::string::npos ? projectFile : projectFile.substr(slash + 1);
    if (name.empty() || name[0] == '*') name = "無題";
    return {heading, "骨組早見ＱＸ", name};
}

std::string pdfTextString(const std::string& utf8) {
    std::string out = "<FEFF";
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < utf8.size()) {
            cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3F);
            n = 2;
        } else if ((c >> 4) == 0xE && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3F);
            n = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < utf8.size()) {
            cp = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                 (utf8[i + 3] & 0x3F);
            n = 4;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            appendUtf16(out, 0xD800 + (cp >> 10));
            appendUtf16(out, 0xDC00 + (cp & 0x3FF));
        } else {
            appendUtf16(out, cp);
        }
    }
    return out + ">";
}

std::optional<std::string> finishPdf(const std::string& pdf, const PdfDocumentInfo& info) {
    const std::string_view s(pdf);
    constexpr auto npos = std::string_view::npos;

    // The cross-reference table: one section from object 0.
    const size_t sx = s.rfind("startxref");
    if (sx == npos) return std::nullopt;
    uint64_t xrefPos = 0;
    if (readUnsigned(s, skipWhite(s, sx + 9), xrefPos) == npos || xrefPos >= sx) return std::nullopt;
    size_t i = skipWhite(s, xrefPos);
    if (s.compare(i, 4, "xref") != 0) return std::nullopt;
    uint64_t first = 0, count = 0;
    i = readUnsigned(s, skipWhite(s, i + 4), first);
    if (i == npos || first != 0) return std::nullopt;
    i = readUnsigned(s, skipWhite(s, i), count);
    if (i == npos || count == 0) return std::nullopt;
    std::vector<uint64_t> offsets(count);
    std::vector<char> kinds(count);  // 'n' in use, 'f' free
    for (uint64_t n = 0; n < count; ++n) {
        uint64_t gen = 0;
        i = readUnsigned(s, skipWhite(s, i), offsets[n]);
        if (i == npos) return std::nullopt;
        i = readUnsigned(s, skipWhite(s, i), gen);
        if (i == npos) return std::nullopt;
        i = skipWhite(s, i);
        if (i >= s.size() || (s[i] != 'n' && s[i] != 'f')) return std::nullopt;
        kinds[n] = s[i];
        if (s[i] == 'n' && gen != 0) return std::nullopt;
        ++i;
    }
    const size_t trailer = s.find("trailer", i);
    if (trailer == npos || trailer > sx) return std::nullopt;
    const size_t tDict = skipWhite(s, trailer + 7);
    const size_t tEnd = valueEnd(s, tDict);
    if (tEnd == npos || tEnd > sx) return std::nullopt;
    auto referenceIn = [&](std::string_view key) -> std::optional<uint64_t> {
        const size_t k = findName(s, key, tDict, tEnd);
        uint64_t v = 0;
        if (k == npos || readUnsigned(s, skipWhite(s, k + key.size()), v) == npos || v >= count) return std::nullopt;
        return v;
    };
    const auto infoNumber = referenceIn("/Info");
    const auto rootNumber = referenceIn("/Root");
    const size_t sizeKey = findName(s, "/Size", tDict, tEnd);
    if (!infoNumber || !rootNumber || sizeKey == npos) return std::nullopt;
    std::optional<PdfObject> catalog;
    std::string creator, producer, created;

    std::vector<Edit> edits;
    const uint64_t shiftNumber = count;  // the new object that moves the drawing down
    bool anyPage = false;
    for (uint64_t n = 1; n < count; ++n) {
        if (kinds[n] != 'n') continue;
        const auto o = readObject(s, offsets[n]);
        if (!o) return std::nullopt;
        if (o->dictBegin == npos) continue;

        if (n == *infoNumber) {
            setEntry(s, *o, "/Title", pdfTextString(info.title), edits);
            setEntry(s, *o, "/Author", pdfTextString(info.author), edits);
            setEntry(s, *o, "/Subject", pdfTextString(info.subject), edits);
            // What the metadata repeats of the entries that stay.
            auto entry = [&](std::string_view key) {
                const size_t k = findName(s, key, o->dictBegin + 2, o->dictEnd);
                if (k == npos) return std::string();
                const size_t v = skipWhite(s, k + key.size());
                const size_t e = valueEnd(s, v);
                return e == npos || e > o->dictEnd ? std::string() : decodeTextString(s.substr(v, e - v));
            };
            creator = entry("/Creator");
            producer = entry("/Producer");
            created = xmpDate(entry("/CreationDate"));
            continue;
        }
        if (n == *rootNumber) {
            catalog = o;
            continue;
        }

        const size_t type = findName(s, "/Type", o->dictBegin, o->dictEnd);
        const size_t typeValue = type == npos ? npos : skipWhite(s, type + 5);
        if (typeValue != npos && valueEnd(s, typeValue) - typeValue == 5 && s.compare(typeValue, 5, "/Page") == 0) {
            const size_t box = findName(s, "/MediaBox", o->dictBegin, o->dictEnd);
            if (box == npos) continue;
            const size_t b = skipWhite(s, box + 9);
            const size_t be = valueEnd(s, b);
            if (be == npos || s[b] != '[') return std::nullopt;
            std::array<double, 4> v{};
            size_t j = b + 1;
            for (double& x : v) {
                j = skipWhite(s, j);
                const auto [end, ec] = std::from_chars(s.data() + j, s.data() + be, x);
                if (ec != std::errc()) return std::nullopt;
                j = static_cast<size_t>(end - s.data());
            }
            if (!(nearly(v[0], 0) && nearly(v[1], 0) && nearly(v[2], kQtA4Width) && nearly(v[3], kQtA4Height)))
                continue;
            const size_t c = findName(s, "/Contents", o->dictBegin, o->dictEnd);
            if (c == npos) return std::nullopt;
            const size_t cv = skipWhite(s, c + 9);
            const std::string shift = std::to_string(shiftNumber) + " 0 R";
            if (s[cv] == '[') {
                edits.push_back({cv + 1, 0, shift + " "});
            } else {
                // "N 0 R": three tokens.
                size_t e = cv;
                for (int t = 0; t < 3; ++t) e = valueEnd(s, skipWhite(s, e));
                if (e == npos || e > o->dictEnd) return std::nullopt;
                edits.push_back({cv, 0, "[" + shift + " "});
                edits.push_back({e, 0, "]"});
            }
            edits.push_back({b, be - b, std::string("[0 0 ") + kA4WidthPt + " " + kA4HeightPt + "]"});
            anyPage = true;
            continue;
        }

        if (o->streamBegin != npos && findName(s, "/Filter", o->dictBegin, o->dictEnd) == npos) {
            const size_t cmap = s.find("begincmap", o->streamBegin);
            const size_t end = s.find("endstream", o->streamBegin);
            if (cmap != npos && end != npos && cmap < end) blankForTab(s, cmap, end, edits);
        }
    }

    // The catalog names the document's language and its XMP metadata, a
    // new object after the one that moves the pages.
    if (!catalog || catalog->dictBegin == npos) return std::nullopt;
    const uint64_t metadataNumber = count + (anyPage ? 1 : 0);
    setEntry(s, *catalog, "/Lang", "(ja)", edits);
    setEntry(s, *catalog, "/Metadata", std::to_string(metadataNumber) + " 0 R", edits);

    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.pos < b.pos; });
    for (size_t e = 1; e < edits.size(); ++e)
        if (edits[e - 1].pos + edits[e - 1].length > edits[e].pos) return std::nullopt;

    // The new bytes up to the old table, and where each object now starts.
    std::string out;
    out.reserve(pdf.size() + 512);
    size_t from = 0;
    for (const Edit& e : edits) {
        out.append(s.substr(from, e.pos - from));
        out += e.text;
        from = e.pos + e.length;
    }
    out.append(s.substr(from, xrefPos - from));
    auto moved = [&](uint64_t old) {
        int64_t delta = 0;
        for (const Edit& e : edits)
            if (e.pos < old) delta += static_cast<int64_t>(e.text.size()) - static_cast<int64_t>(e.length);
        return static_cast<uint64_t>(static_cast<int64_t>(old) + delta);
    };
    std::vector<uint64_t> newOffsets(count);
    for (uint64_t n = 0; n < count; ++n) newOffsets[n] = kinds[n] == 'n' ? moved(offsets[n]) : offsets[n];
    uint64_t newCount = count;
    if (anyPage) {
        if (!out.empty() && out.back() != '\n') out += '\n';
        newOffsets.push_back(out.size());
        kinds.push_back('n');
        const std::string content = std::string("1 0 0 1 0 -") + kDownShift + " cm\n";
        out += std::to_string(shiftNumber) + " 0 obj\n<<\n/Length " + std::to_string(content.size()) +
               "\n>>\nstream\n" + content + "endstream\nendobj\n";
        newCount = count + 1;
    }
    {
        if (!out.empty() && out.back() != '\n') out += '\n';
        newOffsets.push_back(out.size());
        kinds.push_back('n');
        const std::string xmp = xmpPacket(info, creator, producer, created);
        out += std::to_string(metadataNumber) + " 0 obj\n<<\n/Type /Metadata\n/Subtype /XML\n/Length " +
               std::to_string(xmp.size()) + "\n>>\nstream\n" + xmp + "\nendstream\nendobj\n";
        newCount += 1;
    }

    const size_t newXref = out.size();
    out += "xref\n0 " + std::to_string(newCount) + "\n";
    for (uint64_t n = 0; n < newCount; ++n) {
        char line[32];
        const bool used = kinds[n] == 'n';
        std::snprintf(line, sizeof line, "%010llu %s \n", static_cast<unsigned long long>(newOffsets[n]),
                      used ? "00000 n" : "65535 f");
        out += line;
    }
    // The trailer as it was, with the new size.
    const size_t sizeValue = skipWhite(s, sizeKey + 5);
    const size_t sizeEnd = valueEnd(s, sizeValue);
    out += "trailer\n";
    out.append(s.substr(tDict, sizeValue - tDict));
    out += std::to_string(newCount);
    out.append(s.substr(sizeEnd, tEnd - sizeEnd));
    out += "\nstartxref\n" + std::to_string(newXref) + "\n%%EOF\n";
    return out;
}

}  // namespace honegumi::report
