#include "json_out.h"

#include <cstdio>

namespace honegumi {

// A JSON string. Bytes that are not UTF-8 (a file line may hold anything)
// become U+FFFD so that the output stays valid.
std::string jsonString(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    appendJsonString(out, s);
    return out;
}

void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            // A run of plain ASCII goes over as it is.
            size_t j = i + 1;
            while (j < n && p[j] >= 0x20 && p[j] < 0x7f && p[j] != '"' && p[j] != '\\') ++j;
            out.append(s, i, j - i);
            i = j;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
        } else {
            size_t len = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
            bool ok = len > 0 && i + len <= n;
            for (size_t j = 1; ok && j < len; ++j) ok = (p[i + j] & 0xc0) == 0x80;
            if (ok && len == 3) {
                const unsigned cp = ((c & 0x0fu) << 12) | ((p[i + 1] & 0x3fu) << 6);
                ok = cp >= 0x800 && (cp < 0xd800 || cp > 0xdfff);
            }
            if (ok && len == 4) {
                const unsigned cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3fu) << 12);
                ok = cp >= 0x10000 && cp <= 0x10ffff;
            }
            if (ok) {
                out.append(s, i, len);
                i += len;
            } else {
                out += "\xef\xbf\xbd";
                ++i;
            }
        }
    }
    out += '"';
}

std::string jsonNumber(double v) {
    std::string s;
    appendJsonNumber(s, v);
    return s;
}

std::string jsonDiagrams(const mech::TabDiagrams& d, const std::string& indent) {
    std::string j;
    appendJsonDiagrams(j, d, indent);
    return j;
}

void appendJsonDiagrams(std::string& j, const mech::TabDiagrams& d, const std::string& indent) {
    if (d.cases.empty()) {
        j += "[]";
        return;
    }
    const std::string in1 = indent + "  ", in2 = in1 + "  ", in3 = in2 + "  ";
    // Some 130 bytes a sample: the text grows once.
    size_t samples = 0;
    for (const mech::CaseDiagram& cd : d.cases)
        for (const mech::MemberDiagram& md : cd.members) samples += md.samples.size() + md.extremes.size();
    j.reserve(j.size() + samples * 130 + 1024);
    auto nodeName = [&](int node) {
        j += '"';
        j += d.model.nodes[static_cast<size_t>(node)].name;
        j += '"';
    };
    j += '[';
    for (size_t c = 0; c < d.cases.size(); ++c) {
        const mech::CaseDiagram& cd = d.cases[c];
        j += c ? ",\n" : "\n";
        j += in1;
        j += "{\"case\": ";
        j += std::to_string(cd.number);
        j += ", \"closure\": ";
        appendJsonNumber(j, static_cast<double>(cd.closure));
        j += ", \"consistent\": ";
        j += cd.consistent ? "true" : "false";
        j += ", \"members\": [";
        for (size_t m = 0; m < cd.members.size(); ++m) {
            const mech::MemberDiagram& md = cd.members[m];
            const mech::Member& mem = d.model.members[static_cast<size_t>(md.member)];
            j += m ? ",\n" : "\n";
            j += in2;
            j += "{\"from\": ";
            nodeName(mem.from);
            j += ", \"to\": ";
            nodeName(mem.to);
            j += ",\n";
            j += in3;
            j += "\"points\": [";
            for (size_t p = 0; p < md.samples.size(); ++p) {
                const mech::Sample& s = md.samples[p];
                j += p ? ", [" : "[";
                for (double v : {s.at.x, s.at.y, s.f.m, s.f.q}) {
                    appendJsonNumber(j, v);
                    j += ", ";
                }
                appendJsonNumber(j, s.f.n);
                j += ']';
            }
            j += "],\n";
            j += in3;
            j += "\"extremes\": [";
            for (size_t e = 0; e < md.extremes.size(); ++e) {
                const mech::Extreme& x = md.extremes[e];
                j += e ? ", [" : "[";
                appendJsonNumber(j, static_cast<double>(x.at.x));
                j += ", ";
                appendJsonNumber(j, static_cast<double>(x.at.y));
                j += ", ";
                appendJsonNumber(j, static_cast<double>(x.m));
                j += ']';
            }
            j += "]}";
        }
        j += "\n";
        j += in1;
        j += "]}";
    }
    j += "\n";
    j += indent;
    j += ']';
}

}  // namespace honegumi
