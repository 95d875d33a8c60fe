// The report's named text parameters and the fillers that set them from a
// frame sheet. No window toolkit here.
#pragma once

#include <map>
#include <string>

#include "sheet.h"

namespace honegumi::report {

// Named text values; names compare without regard to case. Nothing clears
// the store: a name never set reads as empty, a set name keeps its value
// until it is set again.
class ParameterStore {
public:
    void set(const std::string& name, const std::string& value);
    std::string get(const std::string& name) const;

private:
    std::map<std::string, std::string> values_;  // keys in lower case
};

// Each filler sets every parameter its report prints and returns the name
// of the report to run ("Report1" ... "Report8"). setting is the item of the
// kind's "柱脚" or "形状" group (1 = fixed bases / flat shape).
std::string fillPortal(ParameterStore& p, const FrameSheet& s, int setting);
std::string fillGable(ParameterStore& p, const FrameSheet& s, int setting);
std::string fillArch(ParameterStore& p, const FrameSheet& s);
std::string fillIrregularPortal(ParameterStore& p, const FrameSheet& s);
std::string fillLeanTo(ParameterStore& p, const FrameSheet& s, int setting);

// The filler of a kind.
std::string fillReport(FrameKind kind, ParameterStore& p, const FrameSheet& s, int setting);

}  // namespace honegumi::report
