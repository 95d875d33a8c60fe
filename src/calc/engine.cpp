#include "engine.h"

#include <cstring>

#include "formula.h"

#include "plain_decimal.h"
#include "rounding.h"
#include "thousandths.h"
#include "extended.h"

namespace honegumi {

namespace {
const std::string kEmpty;
}  // namespace

inline void FieldIndex::build(const std::map<std::string, std::string>& fields) const {
    indexed_ = true;
    set_[0] = set_[1] = 0;
    for (const auto& [name, text] : fields) {
        const int n = number(name.data(), name.size());
        if (n >= 0) {
            index_[static_cast<size_t>(n)] = &text;
            set_[n >> 6] |= 1ULL << (n & 63);
        }
    }
}

inline const std::string& FieldIndex::text(const std::map<std::string, std::string>& fields, const char* field,
                                           int number) const {
    if (number >= 0) {
        if (!indexed_) build(fields);
        return (set_[number >> 6] >> (number & 63) & 1) != 0 ? *index_[static_cast<size_t>(number)] : kEmpty;
    }
    auto it = fields.find(field);
    return it == fields.end() ? kEmpty : it->second;
}

const std::string& Calc::fieldText(const char* field, int number) const {
    return fields_.text(in_.fields, field, number);
}

void Calc::parseField(int slot, const char* field, int number) {
    if (layout_) return;
    sync();
    const std::string& t = fieldText(field, number);
    double d;
    sheet_[slot] = queueing_ && plain::toDouble(t.data(), t.size(), d) ? d : parseNumber(t);
}

void Calc::loadField(int slot, const char* field, int number) {
    if (layout_) return;
    sync();
    const std::string& t = fieldText(field, number);
    double d;
    sheet_[slot] = t.empty() ? 0.0 : queueing_ && plain::toDouble(t.data(), t.size(), d) ? d : parseNumber(t);
}

void Calc::evaluateNow(int slot, Formula formula) {
    if (layout_) return;
    if (const char* err = fpErrorText(evalChecked(sheet_.slot.data(), slot, formula))) throw CommandError(err);
}

inline void RunQueue::evaluate(double* slots) {
    const int n = queued_;
    queued_ = 0;
    if (evalRun(slots, queue_.data(), n, !flagsClear_) == 0) {
        flagsClear_ = true;
        return;
    }
    // A fault (or a flag raised outside the formulas since the last test):
    // every formula again with a clear and a test of its own. When none
    // faults, the flags are clear afterwards.
    flagsClear_ = false;
    for (int i = 0; i < n; ++i)
        if (const char* err = fpErrorText(
                evalChecked(slots, queue_[static_cast<size_t>(i)].slot, queue_[static_cast<size_t>(i)].formula)))
            throw CommandError(err);
    flagsClear_ = true;
}

void Calc::evaluateQueue() const { run_.evaluate(sheet_.slot.data()); }

void Calc::roundRun(int first, int last, ext posThreshold) {
    if (layout_ || rounding_ != Rounding::All) return;
    sync();
    roundSlots(first, last, posThreshold);
}

void Calc::deriveRun(int first, int last) {
    if (layout_ || rounding_ == Rounding::None) return;
    sync();
    roundSlots(first, last, ext(0.5));
}

void Calc::roundSlots(int first, int last, ext posThreshold) {
    if (!queueing_) {
        // The plain way, slot by slot in extended precision.
        for (int i = first; i <= last; ++i) sheet_[i] = rounding::result(sheet_[i], posThreshold);
        return;
    }
    if (posThreshold == ext(0.5))
        roundSlotsFast(first, last, ext(0.5), true);
    else
        roundSlotsFast(first, last, posThreshold, false);
}

// The rounding in integers (rounding.h). Each result n/1000 with
// 1 ≤ n < kShortLimit is remembered with n, so that showing it needs no
// test: its text is that of n/1000 as long as the slot keeps those bits.
inline void Calc::roundSlotsFast(int first, int last, ext posThreshold, bool half) {
    for (int i = first; i <= last; ++i) {
        double& x = sheet_[i];
        rounding::Thousandfold t;
        if (!rounding::thousandfold(x, t)) {
            x = rounding::result(x, posThreshold);
            continue;
        }
        const unsigned long long n = rounding::resultThousandfold(t, posThreshold, half);
        x = rounding::thousandthOf(n, t.negative);
        if (n - 1 < thousandths::kShortLimit - 1) rounded_.remember(i, x, n);
    }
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
    case 6:
        return std::string(panel, 6);
    case 7:
        return std::string(panel, 7);
    case 8:
        return std::string(panel, 8);
    default:
        return std::string(panel, length);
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
    // The common case without a call (and so without a stack frame): no
    // formula queued, room in the vector, a panel name of 6 to 8 characters
    // and a whole thousandth of a short text. Everything else goes on in
    // showSlow().
    std::vector<PanelWrite>& writes = out_.writes;
    if (!queueing_ || !run_.empty() || writes.size() == writes.capacity() || length - 6 > 2)
        return showSlow(panel, length, slot);
    const double x = sheet_[slot];
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    uint64_t n;
    bool negative;
    if (rounded_.find(slot, bits, n)) {
        negative = (bits >> 63) != 0;
    } else if (!thousandths::wholeThousandths(x, n, negative) || n >= thousandths::kShortLimit) {
        return showSlow(panel, length, slot);
    }
    writeShort(panel, length, negative, n);
}

// The new element with the digits written straight into its text, which
// starts as 15 blanks copied from a constant.
inline void Calc::writeShort(const char* panel, size_t length, bool negative, uint64_t n) {
    static constexpr char kBlanks[] = "               ";
    PanelWrite& w = out_.writes.emplace_back(PanelWriteOf{panel, length, {kBlanks, 15}});
    w.text.erase(thousandths::writeShort(negative, n, w.text.data()));
}

__attribute__((noinline)) void Calc::showSlow(const char* panel, size_t length, int slot) {
    if (!queueing_) return showPlain(panel, length, slot);
    sync();
    const double x = sheet_[slot];
    uint64_t n;
    bool negative;
    if (thousandths::wholeThousandths(x, n, negative) && n < thousandths::kShortLimit)
        return writeShort(panel, length, negative, n);
    showGeneral(panel, length, x);
}

// Every other number: formatNumber's text copied into the new element.
void Calc::showGeneral(const char* panel, size_t length, double x) {
    // The text lies in the first kFormatBufferSize characters, anywhere up
    // to their end; the 16 after them keep a copy of 15 characters from its
    // start inside the buffer.
    char buf[kFormatBufferSize + 16];
    out_.writes.emplace_back(PanelWriteOf{panel, length, formatNumberIn(x, buf)});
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
    case FrameKind::Portal:
        calcPortal(c);
        break;
    case FrameKind::Gable:
        calcGable(c);
        break;
    case FrameKind::Arch:
        calcArch(c);
        break;
    case FrameKind::IrregularPortal:
        calcIrregularPortal(c);
        break;
    case FrameKind::LeanTo:
        calcLeanTo(c);
        break;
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
    // The panel texts are not part of the run: formatting them would cost
    // more than the formulas.
    c.setPanels(false);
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
    // The check boxes are listed by load case. The portal's boxes of cases 3
    // and 4 are named the other way round (CheckBox4 gates case 3, CheckBox3
    // case 4): the names are those of the tab's controls, which the project
    // file writes in the order of their numbers (casesInBoxOrder() in the
    // file layer), so the names stay as they are.
    static const KindInfo table[kFrameKindCount] = {
        {FrameKind::Portal,
         "mrm",
         "門　形",
         "RadioGroup1",
         "RadioGroup2",
         {"CheckBox1", "CheckBox2", "CheckBox4", "CheckBox3", "CheckBox5", "CheckBox6"}},
        {FrameKind::Gable,
         "yrm",
         "山　形",
         "RadioGroup5",
         "RadioGroup3",
         {"CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"}},
        {FrameKind::Arch,
         "arm",
         "アーチ形",
         nullptr,
         "RadioGroup4",
         {"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17", "CheckBox18"}},
        {FrameKind::IrregularPortal,
         "irm",
         "異形門形",
         nullptr,
         "RadioGroup6",
         {"CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22", "CheckBox23", "CheckBox24"}},
        {FrameKind::LeanTo,
         "grm",
         "下屋式",
         "RadioGroup7",
         "RadioGroup8",
         {"CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"}},
    };
    return table[static_cast<int>(kind)];
}

}  // namespace honegumi
