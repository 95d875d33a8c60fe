// The calculate command of every frame kind, free of any window toolkit: the
// caller hands over the texts of the tab's input fields, the selected item of
// its setting group and its six load-case ticks, and gets back the panel texts
// in the order they are written and the error text when the command stopped.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fpguard.h"
#include "numeric.h"
#include "rounding.h"
#include "sheet.h"

namespace honegumi {

struct CalcInput {
    std::map<std::string, std::string> fields;  // "Edit1" -> text; a missing field is empty
    int setting = 0;                            // item of the "柱脚"/"形状" group, -1 when none
    std::array<bool, 6> ticked{};               // load cases 1..6
};

struct PanelWrite {
    std::string panel;
    std::string text;
    bool operator==(const PanelWrite&) const = default;
};

struct CalcOutput {
    bool ran = false;  // false when a required field was empty: nothing changed
    std::vector<PanelWrite> writes;
    std::optional<std::string> error;
};

// How the fault flags are tested: once for each run of formulas (replaying a
// run that faulted formula by formula), or around every formula on its own.
// Both give the same results bit for bit; the second is the plain way, kept
// for comparison, and it also rounds slot by slot and builds each panel
// text on its own.
enum class FaultChecks { PerRun, PerFormula };

CalcOutput calculate(FrameKind kind, FrameSheet& sheet, const CalcInput& input,
                     FaultChecks checks = FaultChecks::PerRun);

// Which rounding runs a calculation applies. The tab applies all of them;
// the mechanics continue the formulas before the results are rounded.
enum class Rounding {
    All,          // as the tab: derived values and results rounded
    DerivedOnly,  // derived values (k, s, α, β, N, n, y) rounded as the tab rounds them, results not
    None,         // nothing rounded at all
};

// A calculation of the kind's formula unit with the rounding runs of the
// mode skipped. The sheet holds the extended-precision formula values stored
// as doubles; `computed` marks the load cases that ran to their end (ticked,
// and not stopped by an error); `error` is the text of the error box when
// the command stopped. With Rounding::All the sheet is bit for bit the one
// calculate() leaves.
struct UnroundedRun {
    bool ran = false;  // false when a required field was empty
    FrameSheet sheet;
    std::array<bool, 6> computed{};
    std::optional<std::string> error;
};
UnroundedRun calculateUnrounded(FrameKind kind, const CalcInput& input, Rounding mode = Rounding::DerivedOnly,
                                FaultChecks checks = FaultChecks::PerRun);

// The panels that a calculation with every case ticked writes under the
// setting, in writing order, each with the slot it shows (derived values and
// b included). Open fills the panels from the sheet by this list.
struct PanelSlot {
    std::string panel;
    int slot;
};
std::vector<PanelSlot> resultPanels(FrameKind kind, int setting);

// The working context of one calculation. The kind's formula unit drives it
// step by step; every failure throws CommandError, which calculate() turns
// into CalcOutput::error after keeping what was written so far.
//
// Formulas are evaluated in runs: f() only queues its formula, and the next
// step of any other kind (or the end of the calculation) evaluates the queued
// run with one clear and one test of the fault flags. When the run faulted,
// its slots are restored and it is replayed formula by formula with its own
// flag test each, so the first fault, its message and the sheet left behind
// are those of evaluating every formula on its own. Every step that reads or
// writes the sheet therefore calls sync() first.
class Calc {
public:
    Calc(FrameSheet& sheet, const CalcInput& input, CalcOutput& output)
        : sheet_(sheet), in_(input), out_(output) {}

    // In layout mode every step does nothing but show(), which records the
    // panel and its slot: the formula units thereby describe their panels.
    void setLayoutMode(std::vector<PanelSlot>* layout) {
        layout_ = layout;
        queueing_ = !layout_ && checks_ == FaultChecks::PerRun;
    }
    // Which rounding runs take effect (Rounding::All unless set).
    void setRounding(Rounding mode) { rounding_ = mode; }
    void setFaultChecks(FaultChecks checks) {
        checks_ = checks;
        queueing_ = !layout_ && checks_ == FaultChecks::PerRun;
    }

    // True when none of the fields is empty.
    bool required(std::initializer_list<const char*> fields) const {
        if (layout_) return true;
        // Unrolled, so that each literal name is looked up by its number.
#pragma GCC unroll 8
        for (const char* f : fields)
            if (text(f).empty()) return false;
        return true;
    }
    void zeroSheet() {
        if (layout_) return;
        sync();
        out_.ran = true;
        sheet_.slot.fill(0.0);
    }
    // Converts a field that must hold a number (an empty text fails).
    void parse(int slot, const char* field) { parseField(slot, field, fieldNumber(field)); }
    // Optional field rule: empty counts as 0 and is not converted.
    void load(int slot, const char* field) { loadField(slot, field, fieldNumber(field)); }
    // Evaluates one formula in extended precision and stores it as a double.
    void f(int slot, Formula formula) {
        if (!queueing_) return evaluateNow(slot, formula);
        if (queued_ == kMaxRun) evaluateQueue();
        queue_[static_cast<size_t>(queued_++)] = {slot, formula};
    }
    void copy(int dst, int src) {
        if (layout_) return;
        sync();
        sheet_[dst] = sheet_[src];
    }
    // roundResult over slots first..last; a positive value rounds up when the
    // fraction of its thousandfold reaches posThreshold.
    // Rounding of results.
    void roundRun(int first, int last, long double posThreshold = 0.5L);
    void roundRes(int slot) {
        if (layout_ || rounding_ != Rounding::All) return;
        sync();
        sheet_[slot] = queueing_ ? rounding::resultFast(sheet_[slot], 0.5L, true) : rounding::result(sheet_[slot], 0.5L);
    }
    void roundGeo(int slot) {
        if (layout_ || rounding_ != Rounding::All) return;
        sync();
        sheet_[slot] = geometryRule(sheet_[slot]);
    }
    // Rounding of derived values, which every later formula reads: the
    // geometry rule for one slot, or roundResult over a run.
    void deriveGeo(int slot) {
        if (layout_ || rounding_ == Rounding::None) return;
        sync();
        sheet_[slot] = geometryRule(sheet_[slot]);
    }
    void deriveRun(int first, int last);
    // Writes the slot's text into the panel. The panel names are literals,
    // so their length is known where show() is called.
    void show(const char* panel, int slot) {
        if (panels_) showPanel(panel, std::char_traits<char>::length(panel), slot);
    }
    // Whether show() writes panel texts (calculateUnrounded reads the sheet
    // alone and skips them).
    void setPanels(bool write) { panels_ = write; }
    // Stops the command with a message of its own (not in layout mode).
    void fail(const std::string& text) const {
        if (layout_) return;
        sync();
        throw CommandError(text);
    }

    bool ticked(int loadCase) const {
        const bool t = layout_ || in_.ticked[static_cast<size_t>(loadCase - 1)];
        // The formulas of the case before are evaluated first, so that a
        // fault among them is charged to that case.
        if (t && !layout_) sync();
        if (t) started_ = loadCase;
        return t;
    }
    // The last load case whose tick was asked for and found set: the case
    // being computed, or 0 before the first.
    int startedCase() const { return started_; }
    int setting() const { return in_.setting; }
    bool fixedBases() const { return in_.setting == 1; }
    double value(int slot) const {
        sync();
        return sheet_[slot];
    }
    const std::string& text(const char* field) const { return fieldText(field, fieldNumber(field)); }

    // Evaluates the queued formulas; calculate() calls it at the end.
    void sync() const {
        if (queued_ != 0) evaluateQueue();
    }

private:
    // The fields named "Edit<n>" (every field of the tabs) are looked up by
    // their number in an index made on the first look-up. The names are
    // literals, so the number is found where the step is called.
    static constexpr int kIndexedFields = 100;
    static_assert(kIndexedFields <= 128, "two words of bits");
    // n of a name "Edit<n>" (digits without a leading zero, n < kIndexedFields), else -1.
    static constexpr int fieldNumber(const char* name) {
        return fieldNumber(name, std::char_traits<char>::length(name));
    }
    static constexpr int fieldNumber(const char* name, size_t length) {
        if (length < 5 || length > 7 || name[0] != 'E' || name[1] != 'd' || name[2] != 'i' || name[3] != 't' ||
            name[4] == '0')
            return -1;
        int n = 0;
        for (size_t i = 4; i < length; ++i) {
            if (name[i] < '0' || name[i] > '9') return -1;
            n = n * 10 + (name[i] - '0');
        }
        return n < kIndexedFields ? n : -1;
    }
    const std::string& fieldText(const char* field, int number) const;
    void parseField(int slot, const char* field, int number);
    void loadField(int slot, const char* field, int number);
    void evaluateNow(int slot, Formula formula);
    // The geometry rule: in integers, or in the plain way (PerFormula).
    double geometryRule(double x) const { return queueing_ ? rounding::geometryFast(x) : rounding::geometry(x); }
    void showPanel(const char* panel, size_t length, int slot);
    void showPlain(const char* panel, size_t length, int slot);
    void showSlow(const char* panel, size_t length, int slot);
    void writeShort(const char* panel, size_t length, bool negative, uint64_t n);
    void showGeneral(const char* panel, size_t length, double x);
    void roundSlots(int first, int last, long double posThreshold);
    void roundSlotsFast(int first, int last, long double posThreshold, bool half);
    void evaluateQueue() const;
    void indexFields() const;

    mutable bool indexed_ = false;
    mutable unsigned long long fieldSet_[2];  // which entries of fieldIndex_ are set
    mutable std::array<const std::string*, kIndexedFields> fieldIndex_;

    FrameSheet& sheet_;
    const CalcInput& in_;
    CalcOutput& out_;
    std::vector<PanelSlot>* layout_ = nullptr;
    Rounding rounding_ = Rounding::All;
    bool panels_ = true;
    mutable int started_ = 0;
    FaultChecks checks_ = FaultChecks::PerRun;
    bool queueing_ = true;  // PerRun outside layout mode: f() queues
    // No fault flag is raised since the last test: a run need not clear them.
    mutable bool flagsClear_ = false;
    mutable int queued_ = 0;
    mutable std::array<PendingFormula, kMaxRun> queue_;

    // The slots that a rounding run stored as n/1000, with n and the bits
    // stored (show() checks that the slot still holds them).
    struct Rounded {
        unsigned long long bits;
        unsigned long long n;
    };
    static_assert(kSlotCount <= 128, "one bit a slot");
    unsigned long long roundedSlots_[2] = {0, 0};
    std::array<Rounded, kSlotCount> rounded_;
};

// The formula units of the five kinds.
void calcPortal(Calc& c);
void calcGable(Calc& c);
void calcArch(Calc& c);
void calcIrregularPortal(Calc& c);
void calcLeanTo(Calc& c);

}  // namespace honegumi
