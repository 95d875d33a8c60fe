#include "params.h"

#include <algorithm>
#include <cctype>

namespace honegumi::report {

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void ParameterStore::set(const std::string& name, const std::string& value) { values_[lower(name)] = value; }

std::string ParameterStore::get(const std::string& name) const {
    auto it = values_.find(lower(name));
    return it == values_.end() ? std::string() : it->second;
}

std::string fillReport(FrameKind kind, ParameterStore& p, const FrameSheet& s, int setting) {
    switch (kind) {
    case FrameKind::Portal:
        return fillPortal(p, s, setting);
    case FrameKind::Gable:
        return fillGable(p, s, setting);
    case FrameKind::Arch:
        return fillArch(p, s);
    case FrameKind::IrregularPortal:
        return fillIrregularPortal(p, s);
    case FrameKind::LeanTo:
        return fillLeanTo(p, s, setting);
    }
    return {};
}

}  // namespace honegumi::report
