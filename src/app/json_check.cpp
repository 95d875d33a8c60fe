// The stiffness check and the displacements in the command line's JSON.
#include <cmath>
#include <string>

#include "displacements.h"
#include "json_out.h"
#include "extended.h"

namespace honegumi {

namespace {

std::string name(const mech::FrameModel& m, int node) {
    return jsonString(std::string(1, m.nodes[static_cast<size_t>(node)].name));
}

// A number of a case; one that does not fit a finite double is written as
// null and marks the case, which then carries the reason in "error".
std::string num(ext v, bool& lost) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) lost = true;
    return jsonNumber(d);
}

// The same appended to j.
void appendNum(std::string& j, ext v, bool& lost) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) lost = true;
    appendJsonNumber(j, d);
}

// [a, b, c] appended to j.
void appendTriple(std::string& j, ext a, ext b, ext c, bool& lost) {
    j += '[';
    appendNum(j, a, lost);
    j += ", ";
    appendNum(j, b, lost);
    j += ", ";
    appendNum(j, c, lost);
    j += ']';
}

// The end of a case's object: its error when a number was lost.
std::string caseEnd(bool lost) {
    if (!lost) return "}";
    std::string e = ", \"error\": ";
    e += jsonString(mech::kBeyondRange);
    e += '}';
    return e;
}

}  // namespace

std::string jsonCheck(const mech::TabCheck& check, const std::string& indent) {
    if (check.cases.empty()) return "[]";
    const std::string in1 = indent + "  ", in2 = in1 + "  ";
    std::string j = "[";
    for (size_t c = 0; c < check.cases.size(); ++c) {
        const mech::CaseCheck& cc = check.cases[c];
        const mech::CaseSolution& s = check.solution.cases[c];
        bool lost = false;
        j += c ? ",\n" + in1 : "\n" + in1;
        j += "{\"case\": " + std::to_string(cc.number) +
             ", \"outsideFormulas\": " + (cc.outsideFormulas ? "true" : "false") +
             ", \"note\": " + (cc.note() ? jsonString(cc.note()) : std::string("null")) +
             ", \"ok\": " + (cc.ok ? "true" : "false") + ", \"scale\": " + num(cc.scale, lost) +
             ", \"formulaDifference\": " + num(cc.formulaDifference, lost) +
             ", \"panelDifference\": " + num(cc.panelDifference, lost) + ",\n" + in2 + "\"slots\": [";
        for (size_t k = 0; k < cc.results.size(); ++k) {
            const mech::SlotComparison& sc = cc.results[k];
            j += k ? ",\n" : "\n";
            j += in2;
            j += "  {\"slot\": ";
            j += std::to_string(sc.slot);
            j += ", \"symbol\": ";
            appendJsonString(j, sc.symbol);
            j += ", \"stiffness\": ";
            appendNum(j, sc.stiffness, lost);
            // A case by stiffness alone has no formula value and no panel.
            if (cc.byStiffness()) {
                j += ", \"formula\": null, \"panel\": null, \"formulaDifference\": null, \"panelDifference\": null, "
                     "\"flagged\": false}";
                continue;
            }
            j += ", \"formula\": ";
            appendNum(j, sc.formula, lost);
            j += ", \"panel\": ";
            appendNum(j, sc.panel, lost);
            j += ", \"formulaDifference\": ";
            appendNum(j, sc.formulaDifference, lost);
            j += ", \"panelDifference\": ";
            appendNum(j, sc.panelDifference, lost);
            j += sc.flagged ? ", \"flagged\": true}" : ", \"flagged\": false}";
        }
        j += cc.results.empty() ? "]" : "\n" + in2 + "]";
        j += ",\n" + in2 + "\"reactions\": {";
        for (size_t k = 0; k < s.reactions.size(); ++k) {
            const mech::SupportForce& r = s.reactions[k];
            if (k) j += ", ";
            j += name(check.model, r.node);
            j += ": ";
            appendTriple(j, r.fx, r.fy, r.mz, lost);
        }
        j += '}';
        j += caseEnd(lost);
    }
    return j + "\n" + indent + "]";
}

std::string jsonDisplacements(const mech::TabCheck& check, ext young, const std::string& indent) {
    if (check.cases.empty()) return "[]";
    const std::string in1 = indent + "  ", in2 = in1 + "  ";
    std::string j = "[";
    for (size_t c = 0; c < check.solution.cases.size(); ++c) {
        const mech::CaseSolution& s = check.solution.cases[c];
        const mech::CaseDisplacements d = mech::displacementsOf(check.model, s);
        bool lost = false;
        j += c ? ",\n" + in1 : "\n" + in1;
        j += "{\"case\": " + std::to_string(s.number) + ", \"young\": " + num(young, lost) + ",\n" + in2 +
             "\"nodes\": {";
        for (size_t k = 0; k < s.nodes.size(); ++k) {
            if (k) j += ", ";
            j += name(check.model, static_cast<int>(k));
            j += ": ";
            appendTriple(j, s.nodes[k].ux, s.nodes[k].uy, s.nodes[k].rz, lost);
        }
        j += "},\n" + in2 + "\"drift\": {";
        for (size_t k = 0; k < d.drift.size(); ++k) {
            const mech::Drift& dr = d.drift[k];
            if (k) j += ", ";
            j += jsonString(std::string(1, dr.node)) + ": {\"ux\": " + num(dr.ux, lost) +
                 ", \"height\": " + num(dr.height, lost) + ", \"angle\": " + num(dr.angle, lost) +
                 ", \"ratio\": " + jsonString(mech::driftText(dr.angle)) + "}";
        }
        j += "},\n" + in2 + "\"girder\": [";
        for (size_t k = 0; k < d.girder.size(); ++k) {
            const mech::GirderPoint& g = d.girder[k];
            if (k) j += ", ";
            j += "{\"at\": " + jsonString(g.midSpan ? "mid-span" : "load") + ", \"x\": " + num(g.x, lost) +
                 ", \"uy\": " + num(g.uy, lost) + "}";
        }
        j += "],\n" + in2 + "\"members\": [";
        for (size_t k = 0; k < d.members.size(); ++k) {
            const mech::MemberDeflection& m = d.members[k];
            if (k) j += ", ";
            j += "{\"member\": " + jsonString(std::string(1, m.from) + "-" + m.to) + ", \"largest\": ";
            appendTriple(j, m.peak.x, m.peak.y, m.peak.value, lost);
            j += '}';
        }
        j += ']';
        j += caseEnd(lost);
    }
    return j + "\n" + indent + "]";
}

}  // namespace honegumi
