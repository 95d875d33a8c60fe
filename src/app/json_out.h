// The one JSON writer of the command line: strings, numbers and the stress
// diagrams, shared by every command that prints JSON.
#pragma once

#include <optional>
#include <string>

#include "combinations.h"
#include "forces.h"
#include "superpose.h"
#include "formula_check.h"
#include "json_number.h"
#include "extended.h"

namespace honegumi {

// A JSON string. Bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string& s);
void appendJsonString(std::string& out, const std::string& s);  // jsonString appended to out

// A number with 17 significant digits, as the slots are written (%.17g, by
// appendJsonNumber, which appends it without a string of its own).
std::string jsonNumber(double v);
inline std::string jsonNumber(ext v) { return jsonNumber(static_cast<double>(v)); }

// The "diagrams" array: for each computed case {"case", "closure",
// "consistent", "members": [{"from", "to", "points": [[x, y, M, Q, N], ...],
// "extremes": [[x, y, M], ...]}, ...]}. `indent` is the indentation of the
// array's own line.
std::string jsonDiagrams(const mech::TabDiagrams& d, const std::string& indent = "  ");
void appendJsonDiagrams(std::string& out, const mech::TabDiagrams& d, const std::string& indent = "  ");

// The "combinations" object: {"fileError": text or null, "rows": [[symbol,
// unit], ...], "list": [{"name", "factors": [6], "complete", "missing":
// [case numbers], "values": [per row] or null, "positions": [per row: [s, x,
// y] for a member extreme, else null] or null}, ...], "envelope": [per row:
// {"max", "maxBy", "min", "minBy"} or null]}, values before rounding.
std::string jsonCombinations(const mech::CombinationTable& table, const mech::CombinationList& list,
                             const std::optional<std::string>& fileError);
// The "check" array: for each solved case {"case", "outsideFormulas",
// "note", "ok", "scale", "formulaDifference", "panelDifference", "slots":
// [{"slot", "symbol", "stiffness", "formula", "panel", "formulaDifference",
// "panelDifference", "flagged"}, ...], "reactions": {"a": [fx, fy, mz], ...}}.
// A case solved by stiffness alone (beyond the formulas' range, or after the
// case that stopped the core) has its note, and null for the formula, the
// panel and the differences of its slots.
std::string jsonCheck(const mech::TabCheck& check, const std::string& indent = "  ");

// The "displacements" array: for each solved case {"case", "young", "nodes":
// {"b": [ux, uy, rz], ...}, "drift": {"b": {"ux", "height", "angle",
// "ratio"}, ...}, "girder": [{"at", "x", "uy"}, ...], "members":
// [{"member": "a-b", "largest": [x, y, deflection]}, ...]}; mm, rad, m.
std::string jsonDisplacements(const mech::TabCheck& check, ext young, const std::string& indent = "  ");

}  // namespace honegumi
