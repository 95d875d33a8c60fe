// Load combinations: a name and a factor for each of the six load cases of a
// tab. A factor of 0 leaves the case out, a negative factor reverses its
// loads. The list starts with the five combinations an engineer checks a
// single-storey frame for, and the user adds, removes, renames and edits
// them. No window toolkit here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace honegumi::mech {

constexpr int kCaseCount = 6;
// More combinations than this are refused: the tables stay readable.
constexpr int kMaxCombinations = 50;
// Factors beyond this are refused: no combination scales a load a thousandfold,
// and the sums stay far inside the range of the slots.
constexpr double kMaxFactor = 1000;

// 長期 or 短期: which allowable stresses a combination is checked against
// (the short-term ones are 1.5 times the long-term).
enum class Term { Long, Short };
std::string_view termName(Term t);  // "長期", "短期"
std::optional<Term> termByName(std::string_view name);
// 長期 for a combination whose name starts with 長期, else 短期.
Term defaultTerm(std::string_view combinationName);

struct Combination {
    std::string name;
    std::array<double, kCaseCount> factors{};  // case 1..6
    // The term when the user chose one; none: the term follows the name
    // (defaultTerm).
    std::optional<Term> term{};
    bool operator==(const Combination&) const = default;
};

// A combination's term: its own, else the one its name gives.
Term termOf(const Combination& c);

using CombinationList = std::vector<Combination>;

// A combination's name is at most this many characters (code points), so
// that the tables and the reports keep their columns.
constexpr int kMaxNameLength = 40;

// 長期 (cases 1 to 4), and 長期 with the wind (case 5) or the earthquake
// (case 6) from either side: the defaults of the portal, the gable, the arch
// and the flat lean-to.
CombinationList defaultCombinations();

// What a load case of a tab is for its combinations.
enum class CaseRole { Vertical, Wind, Earthquake };
// The role of case 1..6 of a kind under a setting (the tab's first radio
// group): a horizontal uniform load is wind, the horizontal point load the
// earthquake, every other load vertical.
CaseRole caseRole(FrameKind kind, int setting, int loadCase);

// The defaults of a kind and setting: 長期 = the vertical cases; then for
// each horizontal case 長期 plus and minus that case, named by it ("短期 風→",
// "短期 地震←"; numbered by the load's own number where a kind has several
// wind loads: "短期 風1→" for 水平等分布荷重１).
CombinationList defaultCombinations(FrameKind kind, int setting);

// The cases (1..6) that a combination uses, that is, with a factor other
// than 0, but that are not among the computed ones. A combination with
// missing cases is incomplete: its sum would silently leave loads out.
std::vector<int> missingCases(const Combination& c, const std::array<bool, kCaseCount>& computed);

// "不完全 (荷重3, 5 なし)" for missing cases 3 and 5; empty when none.
std::string incompleteText(const std::vector<int>& missing);

// The factor as the tables and the file write it: the shortest decimal
// that reads back as the same double ("1", "-1", "0.5", "1.25").
std::string formatFactor(double f);

// Reads a factor: optional blanks, an optional sign, digits with an
// optional decimal point and an optional exponent; finite. Returns false
// for anything else (a comma, "inf", an empty text).
bool parseFactor(const std::string& text, double& out);

// Why a factor cannot be a combination's factor (empty when it can): not
// finite, or beyond ±kMaxFactor.
std::string factorProblem(double f);

// Why a name cannot be a combination's name in the list (empty when it
// can): empty or blank, a control character in it (a tab, a line break,
// NUL, ESC, DEL, C1), longer than kMaxNameLength characters, or the name of
// another combination than the one at `self` (-1: none).
std::string nameProblem(const CombinationList& list, const std::string& name, int self = -1);

// The list's edits. Each throws CommandError with the text for the error
// box and leaves the list as it was when the edit is refused.
void addCombination(CombinationList& list, const Combination& c);  // at the end
void removeCombination(CombinationList& list, int index);
void renameCombination(CombinationList& list, int index, const std::string& name);
void setFactor(CombinationList& list, int index, int loadCase, double factor);  // loadCase 1..6
// "長期" or "短期"; the name's own term is kept as following the name.
void setTerm(CombinationList& list, int index, const std::string& term);

// A name for a new combination that no other has: "組合せ1", "組合せ2", ...
std::string freshName(const CombinationList& list);

}  // namespace honegumi::mech
