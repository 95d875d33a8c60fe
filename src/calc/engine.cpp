#include "engine.h"

#include <cstring>

namespace honegumi {

namespace {
const std::string kEmpty;

// n of a name "Edit<n>" (digits without a leading zero, n < limit), else -1.
int editNumber(const char* name, size_t length, int limit) {
    if (length < 5 || length > 7 || std::memcmp(name, "Edit", 4) != 0 || name[4] == '0') return -1;
    int n = 0;
    for (size_t i = 4; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n < limit ? n : -1;
}
}  // namespace

void Calc::indexFields() const {
    indexed_ = true;
    fieldIndex_.fill(nullptr);
    for (const auto& [name, text] : in_.fields) {
        const int n = editNumber(name.data(), name.size(), kIndexedFields);
        if (n >= 0) fieldIndex_[static_cast<size_t>(n)] = &text;
    }
}

const std::string& Calc::text(const char* field) const {
    if (!indexed_) indexFields();
    const int n = editNumber(field, std::strlen(field), kIndexedFields);
    if (n >= 0) {
        const std::string* t = fieldIndex_[static_cast<size_t>(n)];
        return t ? *t : kEmpty;
    }
    auto it = in_.fields.find(field);
    return it == in_.fields.end() ? kEmpty : it->second;
}

bool Calc::required(std::initializer_list<const char*> fields) const {
    if (layout_) return true;
    for (const char* f : fields)
        if (text(f).empty()) return false;
    return true;
}

void Calc::parse(int slot, const char* field) {
    if (layout_) return;
    sync();
    sheet_[slot] = parseNumber(text(field));
}

void Calc::load(int slot, const char* field) {
    if (layout_) return;
    sync();
    const std::string& t = text(field);
    sheet_[slot] = t.empty() ? 0.0 : parseNumber(t);
}

void Calc::f(int slot, Formula formula) {
    if (layout_) return;
    if (checks_ == FaultChecks::PerFormula) {
        if (const char* err = fpErrorText(evalChecked(sheet_.slot.data(), slot, formula)))
            throw CommandError(err);
        return;
    }
    if (queued_ == kMaxRun) evaluateQueue();
    queue_[static_cast<size_t>(queued_++)] = {slot, formula};
}

void Calc::evaluateQueue() const {
    const int n = queued_;
    queued_ = 0;
    double* slots = sheet_.slot.data();
    if (evalRun(slots, queue_.data(), n) == 0) return;
    for (int i = 0; i < n; ++i)
        if (const char* err = fpErrorText(evalChecked(slots, queue_[static_cast<size_t>(i)].slot,
                                                      queue_[static_cast<size_t>(i)].formula)))
            throw CommandError(err);
}

void Calc::roundRun(int first, int last, long double posThreshold) {
    if (layout_ || rounding_ != Rounding::All) return;
    sync();
    for (int i = first; i <= last; ++i) sheet_[i] = roundResult(sheet_[i], posThreshold);
}

void Calc::deriveRun(int first, int last) {
    if (layout_ || rounding_ == Rounding::None) return;
    sync();
    for (int i = first; i <= last; ++i) sheet_[i] = roundResult(sheet_[i]);
}

void Calc::show(const char* panel, int slot) {
    if (layout_) {
        layout_->push_back({panel, slot});
        return;
    }
    sync();
    char text[kFormatBufferSize + 1];
    text[formatNumberTo(sheet_[slot], text)] = '\0';
#if defined(__cpp_aggregate_paren_init)
    // Both strings made in place in the new element (short strings: no
    // allocation, no copy).
    out_.writes.emplace_back(panel, text);
#else
    PanelWrite& w = out_.writes.emplace_back();
    w.panel.assign(panel);
    w.text.assign(text);
#endif
}

namespace {
void dispatch(FrameKind kind, Calc& c) {
    switch (kind) {
        case FrameKind::Portal: calcPortal(c); break;
        case FrameKind::Gable: calcGable(c); break;
        case FrameKind::Arch: calcArch(c); break;
        case FrameKind::IrregularPortal: calcIrregularPortal(c); break;
        case FrameKind::LeanTo: calcLeanTo(c); break;
    }
}
}  // namespace

CalcOutput calculate(FrameKind kind, FrameSheet& sheet, const CalcInput& input, FaultChecks checks) {
    CalcOutput out;
    out.writes.reserve(64);
    Calc c(sheet, input, out);
    c.setFaultChecks(checks);
    try {
        dispatch(kind, c);
        c.sync();
    } catch (const CommandError& e) {
        out.error = e.what();
    }
    return out;
}

UnroundedRun calculateUnrounded(FrameKind kind, const CalcInput& input, Rounding mode, FaultChecks checks) {
    UnroundedRun run;
    CalcOutput out;
    Calc c(run.sheet, input, out);
    c.setRounding(mode);
    c.setFaultChecks(checks);
    int stopped = 7;  // the first case that did not run to its end
    try {
        dispatch(kind, c);
        c.sync();
    } catch (const CommandError& e) {
        run.error = e.what();
        stopped = c.startedCase();
        if (stopped == 0) stopped = 1;
    }
    run.ran = out.ran;
    for (int n = 1; n <= 6; ++n)
        run.computed[static_cast<size_t>(n - 1)] = run.ran && n < stopped && input.ticked[static_cast<size_t>(n - 1)];
    return run;
}

std::vector<PanelSlot> resultPanels(FrameKind kind, int setting) {
    FrameSheet sheet;
    CalcInput in;
    in.setting = setting;
    CalcOutput out;
    std::vector<PanelSlot> layout;
    Calc c(sheet, in, out);
    c.setLayoutMode(&layout);
    dispatch(kind, c);
    return layout;
}

const KindInfo& kindInfo(FrameKind kind) {
    static const KindInfo table[kFrameKindCount] = {
        {FrameKind::Portal, "mrm", "RadioGroup1", "RadioGroup2",
         {"CheckBox1", "CheckBox2", "CheckBox4", "CheckBox3", "CheckBox5", "CheckBox6"}},
        {FrameKind::Gable, "yrm", "RadioGroup5", "RadioGroup3",
         {"CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"}},
        {FrameKind::Arch, "arm", nullptr, "RadioGroup4",
         {"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17", "CheckBox18"}},
        {FrameKind::IrregularPortal, "irm", nullptr, "RadioGroup6",
         {"CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22", "CheckBox23", "CheckBox24"}},
        {FrameKind::LeanTo, "grm", "RadioGroup7", "RadioGroup8",
         {"CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"}},
    };
    return table[static_cast<int>(kind)];
}

}  // namespace honegumi
