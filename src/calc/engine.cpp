#include "engine.h"

#include "rounding.h"

namespace honegumi {

namespace {
const std::string kEmpty;
}  // namespace

void Calc::indexFields() const {
    indexed_ = true;
    fieldIndex_.fill(nullptr);
    for (const auto& [name, text] : in_.fields) {
        const int n = fieldNumber(name.data(), name.size());
        if (n >= 0) fieldIndex_[static_cast<size_t>(n)] = &text;
    }
}

const std::string& Calc::fieldText(const char* field, int number) const {
    if (number >= 0) {
        if (!indexed_) indexFields();
        const std::string* t = fieldIndex_[static_cast<size_t>(number)];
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

void Calc::parseField(int slot, const char* field, int number) {
    if (layout_) return;
    sync();
    sheet_[slot] = parseNumber(fieldText(field, number));
}

void Calc::loadField(int slot, const char* field, int number) {
    if (layout_) return;
    sync();
    const std::string& t = fieldText(field, number);
    sheet_[slot] = t.empty() ? 0.0 : parseNumber(t);
}

void Calc::evaluateNow(int slot, Formula formula) {
    if (layout_) return;
    if (const char* err = fpErrorText(evalChecked(sheet_.slot.data(), slot, formula))) throw CommandError(err);
}

void Calc::evaluateQueue() const {
    const int n = queued_;
    queued_ = 0;
    double* slots = sheet_.slot.data();
    if (evalRun(slots, queue_.data(), n, !flagsClear_) == 0) {
        flagsClear_ = true;
        return;
    }
    // A fault (or a flag raised outside the formulas since the last test):
    // every formula again with a clear and a test of its own. When none
    // faults, the flags are clear afterwards.
    flagsClear_ = false;
    for (int i = 0; i < n; ++i)
        if (const char* err = fpErrorText(evalChecked(slots, queue_[static_cast<size_t>(i)].slot,
                                                      queue_[static_cast<size_t>(i)].formula)))
            throw CommandError(err);
    flagsClear_ = true;
}

void Calc::roundRun(int first, int last, long double posThreshold) {
    if (layout_ || rounding_ != Rounding::All) return;
    sync();
    roundSlots(first, last, posThreshold);
}

void Calc::deriveRun(int first, int last) {
    if (layout_ || rounding_ == Rounding::None) return;
    sync();
    roundSlots(first, last, 0.5L);
}

void Calc::roundSlots(int first, int last, long double posThreshold) {
    if (queueing_) {
        rounding::resultRun(&sheet_[first], &sheet_[last], posThreshold);
        return;
    }
    // The plain way, slot by slot in extended precision.
    for (int i = first; i <= last; ++i) sheet_[i] = rounding::result(sheet_[i], posThreshold);
}

namespace {
// A string of `length` characters copied from text, which can be read up to
// 15 characters from its start: the copy has a constant size and so needs
// no call (the common case of a short text).
inline std::string shortText(const char* text, size_t length) {
    std::string s(text, 15);
    s.erase(length);
    return s;
}

// The panel name, a literal of `length` characters: the common lengths
// copied with a constant size.
std::string panelName(const char* panel, size_t length) {
    switch (length) {
        case 6: return std::string(panel, 6);
        case 7: return std::string(panel, 7);
        case 8: return std::string(panel, 8);
        default: return std::string(panel, length);
    }
}

// Makes a panel write from the two texts, converting to PanelWrite in the
// vector's new element: both strings are built in place (short strings need
// no allocation) and nothing is moved.
struct PanelWriteOf {
    const char* panel;
    size_t panelLength;
    std::string_view text;  // readable up to 15 characters from its start when shorter than 16
    operator PanelWrite() const {
        return PanelWrite{panelName(panel, panelLength),
                          text.size() <= 15 ? shortText(text.data(), text.size()) : std::string(text)};
    }
};
}  // namespace

void Calc::showPanel(const char* panel, size_t length, int slot) {
    if (!queueing_) return showPlain(panel, length, slot);
    sync();
    // The text lies in the last kFormatBufferSize characters; the 16 before
    // them keep a copy of 15 characters from its start inside the buffer.
    char buf[kFormatBufferSize + 16];
    out_.writes.emplace_back(PanelWriteOf{panel, length, formatNumberIn(sheet_[slot], buf + 16)});
}

void Calc::showPlain(const char* panel, size_t length, int slot) {
    if (layout_) {
        layout_->push_back({std::string(panel, length), slot});
        return;
    }
    sync();
    // The plain way: the text made on its own, then both strings copied.
    const std::string name(panel, length);
    const std::string text = formatNumber(sheet_[slot]);
    out_.writes.push_back({name, text});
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
