// The interface the formula units are written in. A unit drives a Calc step
// by step: it tests the required fields, parses and loads fields into slots,
// evaluates formulas, rounds runs of slots and shows slots in panels. A
// formula is written as a lambda over v, the sheet's slots widened to long
// double as they are read, so that every operation runs in extended
// precision; the lambda returns the value to store. Every failure throws
// CommandError, which calculate() turns into CalcOutput::error after
// keeping what was written so far.
//
// The steps are fast by three pieces of machinery, each in its own header:
// formulas evaluated in runs with one test of the fault flags (run_queue.h),
// fields found by numbers worked out at compile time (field_index.h), and
// the texts of rounded slots made from the thousandths the rounding found
// (rounded_cache.h). Every step that reads or writes the sheet calls sync()
// first, which evaluates the queued run.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine.h"
#include "field_index.h"
#include "fpguard.h"
#include "rounded_cache.h"
#include "rounding.h"
#include "run_queue.h"
#include "extended.h"

#define HQ_F(expr) [](Slots v) -> ext { return (expr); }

namespace honegumi {

class Calc {
public:
    Calc(FrameSheet& sheet, const CalcInput& input, CalcOutput& output) : sheet_(sheet), in_(input), out_(output) {}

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
    void parse(int slot, const char* field) { parseField(slot, field, FieldIndex::number(field)); }
    // Optional field rule: empty counts as 0 and is not converted.
    void load(int slot, const char* field) { loadField(slot, field, FieldIndex::number(field)); }
    // Evaluates one formula in extended precision and stores it as a double.
    void f(int slot, Formula formula) {
        if (!queueing_) return evaluateNow(slot, formula);
        if (run_.full()) evaluateQueue();
        run_.add(slot, formula);
    }
    void copy(int dst, int src) {
        if (layout_) return;
        sync();
        sheet_[dst] = sheet_[src];
    }
    // Rounding of results: roundResult over slots first..last; a positive
    // value rounds up when the fraction of its thousandfold reaches
    // posThreshold.
    void roundRun(int first, int last, ext posThreshold = ext(0.5));
    void roundRes(int slot) {
        if (layout_ || rounding_ != Rounding::All) return;
        sync();
        sheet_[slot] =
            queueing_ ? rounding::resultFast(sheet_[slot], ext(0.5), true) : rounding::result(sheet_[slot], ext(0.5));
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
    const std::string& text(const char* field) const { return fieldText(field, FieldIndex::number(field)); }

    // Evaluates the queued formulas; calculate() calls it at the end.
    void sync() const {
        if (!run_.empty()) evaluateQueue();
    }

private:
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
    void roundSlots(int first, int last, ext posThreshold);
    void roundSlotsFast(int first, int last, ext posThreshold, bool half);
    void evaluateQueue() const;

    FieldIndex fields_;  // of in_.fields
    FrameSheet& sheet_;
    const CalcInput& in_;
    CalcOutput& out_;
    std::vector<PanelSlot>* layout_ = nullptr;
    Rounding rounding_ = Rounding::All;
    bool panels_ = true;
    mutable int started_ = 0;
    FaultChecks checks_ = FaultChecks::PerRun;
    bool queueing_ = true;  // PerRun outside layout mode: f() queues
    mutable RunQueue run_;
    RoundedCache rounded_;
};

// The formula units of the five kinds.
void calcPortal(Calc& c);
void calcGable(Calc& c);
void calcArch(Calc& c);
void calcIrregularPortal(Calc& c);
void calcLeanTo(Calc& c);

}  // namespace honegumi
