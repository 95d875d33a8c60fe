// The "combinations" value of calc --json, part of the command line's one
// JSON writer (json_out.h).
#include "json_number.h"
#include "json_out.h"

namespace honegumi {

std::string jsonCombinations(const mech::CombinationTable& t, const mech::CombinationList& list,
                             const std::optional<std::string>& fileError) {
    std::string j = "{\n    \"fileError\": ";
    j += fileError ? jsonString(*fileError) : "null";
    j += ",\n    \"rows\": [";
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (r) j += ", ";
        j += '[';
        j += jsonString(t.rows[r].symbol);
        j += ", ";
        j += jsonString(t.rows[r].unit);
        j += ']';
    }
    j += "],\n    \"list\": [";
    for (size_t c = 0; c < t.columns.size(); ++c) {
        const mech::CombinationColumn& col = t.columns[c];
        j += c ? ",\n      {" : "\n      {";
        j += "\"name\": ";
        j += jsonString(col.name);
        j += ", \"factors\": [";
        for (int k = 0; k < mech::kCaseCount; ++k) {
            if (k) j += ", ";
            appendJsonNumber(j, list[c].factors[static_cast<size_t>(k)]);
        }
        j += "], \"complete\": ";
        j += col.complete() ? "true" : "false";
        j += ", \"missing\": [";
        for (size_t m = 0; m < col.missing.size(); ++m) {
            if (m) j += ", ";
            j += std::to_string(col.missing[m]);
        }
        j += "], \"values\": ";
        if (col.complete()) {
            j += "[";
            for (size_t r = 0; r < col.cells.size(); ++r) {
                if (r) j += ", ";
                appendJsonNumber(j, col.cells[r].value);
            }
            j += "], \"positions\": [";
            for (size_t r = 0; r < col.cells.size(); ++r) {
                if (r) j += ", ";
                const mech::RowKind k = t.rows[r].kind;
                if (k == mech::RowKind::MemberMax || k == mech::RowKind::MemberMin) {
                    const mech::Cell& cell = col.cells[r];
                    j += '[';
                    appendJsonNumber(j, cell.s);
                    j += ", ";
                    appendJsonNumber(j, cell.x);
                    j += ", ";
                    appendJsonNumber(j, cell.y);
                    j += ']';
                } else {
                    j += "null";
                }
            }
            j += "]";
        } else {
            j += "null, \"positions\": null";
        }
        j += "}";
    }
    j += t.columns.empty() ? "]" : "\n    ]";
    j += ",\n    \"envelope\": [";
    for (size_t r = 0; r < t.envelope.size(); ++r) {
        const mech::EnvelopeCell& e = t.envelope[r];
        j += r ? ",\n      " : "\n      ";
        if (!e.any) {
            j += "null";
            continue;
        }
        j += "{\"max\": ";
        appendJsonNumber(j, e.max.value);
        j += ", \"maxBy\": ";
        j += jsonString(t.columns[static_cast<size_t>(e.maxBy)].name);
        j += ", \"min\": ";
        appendJsonNumber(j, e.min.value);
        j += ", \"minBy\": ";
        j += jsonString(t.columns[static_cast<size_t>(e.minBy)].name);
        j += '}';
    }
    j += t.envelope.empty() ? "]" : "\n    ]";
    j += "\n  }";
    return j;
}

}  // namespace honegumi
