#include "json_design.h"

#include "json_out.h"
#include "extended.h"

namespace honegumi {

namespace {

std::string num(ext v) { return jsonNumber(v); }
std::string boolean(bool b) { return b ? "true" : "false"; }

std::string properties(const mech::SectionProperties& p) {
    const std::pair<const char*, double> fields[] = {
        {"A", p.A},   {"w", p.w}, {"Ix", p.Ix}, {"Iy", p.Iy}, {"ix", p.ix}, {"iy", p.iy}, {"Zx", p.Zx},
        {"Zy", p.Zy}, {"i", p.i}, {"Af", p.Af}, {"Aw", p.Aw}, {"J", p.J},   {"Iw", p.Iw},
    };
    std::string j = "{";
    for (const auto& [name, value] : fields) {
        if (j.size() > 1) j += ", ";
        j += std::string("\"") + name + "\": " + jsonNumber(value);
    }
    return j + "}";
}

}  // namespace

std::string jsonDesign(const mech::MemberDesign& d, mech::FbMethod method, bool provisional,
                       const std::string& indent) {
    const std::string in1 = indent + "  ", in2 = in1 + "  ", in3 = in2 + "  ";
    std::string j = "{\n";
    j += in1 + "\"method\": " + jsonString(std::string(mech::fbMethodName(method))) + ",\n";
    j += in1 + "\"pass\": " + boolean(d.pass) + ",\n";
    j += in1 + "\"provisional\": " + boolean(provisional) + ",\n";
    j += in1 + "\"error\": " + (d.error ? jsonString(*d.error) : std::string("null")) + ",\n";
    j += in1 + "\"members\": [";
    for (size_t m = 0; m < d.members.size(); ++m) {
        const mech::MemberCheck& mc = d.members[m];
        j += m ? ",\n" : "\n";
        j += in2 + "{\"member\": " + jsonString(mc.member.name) +
             ", \"group\": " + jsonString(std::string(mech::groupName(mc.member.group))) +
             ", \"section\": " + jsonString(mc.section.name) + ", \"material\": " + jsonString(mc.material) +
             ", \"F\": " + jsonNumber(mc.F) + ",\n";
        j += in3 + "\"properties\": " + properties(mc.section.props) + ",\n";
        j += in3 + "\"length\": " + num(mc.member.length) + ", \"lk\": " + num(mc.lk) + ", \"lb\": " + num(mc.lb) +
             ", \"lambda\": " + num(mc.lambda) + ", \"Lambda\": " + num(mc.Lambda) + ",\n";
        j += in3 + "\"results\": [";
        for (size_t r = 0; r < mc.results.size(); ++r) {
            const mech::MemberResult& x = mc.results[r];
            j += r ? ",\n" : "\n";
            j += in3 + "  {\"combination\": " + jsonString(x.combination) +
                 ", \"term\": " + jsonString(std::string(mech::termName(x.term))) + ", \"fc\": " + num(x.fc) +
                 ", \"ft\": " + num(x.ft) + ", \"fs\": " + num(x.fs) + ", \"ratio\": " + num(x.ratio) +
                 ", \"check\": " + jsonString(x.check) + ", \"at\": [" + num(x.x) + ", " + num(x.y) +
                 "], \"N\": " + num(x.N) + ", \"M\": " + num(x.M) + ", \"Q\": " + num(x.Q) + ", \"fb\": " + num(x.fb) +
                 ", \"C\": " + num(x.C) + "}";
        }
        j += mc.results.empty() ? "]}" : "\n" + in3 + "]}";
    }
    j += d.members.empty() ? "],\n" : "\n" + in1 + "],\n";
    j += in1 + "\"deflection\": [";
    for (size_t k = 0; k < d.deflection.size(); ++k) {
        const mech::DeflectionCheck& c = d.deflection[k];
        j += k ? ",\n" : "\n";
        j += in2 + "{\"combination\": " + jsonString(c.combination) + ", \"member\": " + jsonString(c.member) +
             ", \"delta\": " + num(c.delta) + ", \"span\": " + num(c.span) + ", \"ratio\": " + num(c.ratio) +
             ", \"limit\": " + num(c.limit) + ", \"ok\": " + boolean(c.ok) + "}";
    }
    j += d.deflection.empty() ? "],\n" : "\n" + in1 + "],\n";
    j += in1 + "\"drift\": [";
    for (size_t k = 0; k < d.drift.size(); ++k) {
        const mech::DriftCheck& c = d.drift[k];
        j += k ? ",\n" : "\n";
        j += in2 + "{\"combination\": " + jsonString(c.combination) +
             ", \"node\": " + jsonString(std::string(1, c.node)) + ", \"delta\": " + num(c.delta) +
             ", \"height\": " + num(c.height) + ", \"ratio\": " + num(c.ratio) + ", \"limit\": " + num(c.limit) +
             ", \"ok\": " + boolean(c.ok) + "}";
    }
    j += d.drift.empty() ? "],\n" : "\n" + in1 + "],\n";
    j += in1 + "\"widthThickness\": [";
    bool first = true;
    for (const mech::MemberCheck& mc : d.members) {
        const std::pair<const char*, const mech::PlateRatio*> parts[] = {{"flange", &mc.widthThickness.flange},
                                                                         {"web", &mc.widthThickness.web}};
        for (const auto& [part, p] : parts) {
            if (!p->present) continue;
            j += first ? "\n" : ",\n";
            first = false;
            j += in2 + "{\"member\": " + jsonString(mc.member.name) + ", \"part\": " + jsonString(part) +
                 ", \"value\": " + num(p->value) + ", \"limit\": " + num(p->limit) + ", \"ok\": " + boolean(p->ok()) +
                 "}";
        }
    }
    j += first ? "]\n" : "\n" + in1 + "]\n";
    return j + indent + "}";
}

std::string jsonSelection(const std::vector<mech::SelectionCandidate>& candidates) {
    std::string j = "{\"candidates\": [";
    for (size_t k = 0; k < candidates.size(); ++k) {
        const mech::SelectionCandidate& c = candidates[k];
        j += k ? ",\n  " : "\n  ";
        j += "{\"girder\": " + jsonString(c.girder.name) + ", \"column\": " + jsonString(c.column.name) +
             ", \"weight\": " + jsonNumber(c.weight) + ", \"maxRatio\": " + jsonNumber(c.maxRatio) + "}";
    }
    return j + (candidates.empty() ? "]}\n" : "\n]}\n");
}

}  // namespace honegumi
