// The member design (断面検定) written out as the report writes the frame:
// each group's section with its properties and allowable stresses, then per
// member the slenderness and fc, the governing combination's place with its
// forces, C and fb with the formula used, the stresses and every ratio, the
// 検定比 of each combination, and the width–thickness, deflection and drift
// lines. The pages follow a report when "断面検定を印刷" is on; the window
// shows the same lines. Drawn by the report's own renderer.
#pragma once

#include <string>
#include <vector>

#include "design_file.h"
#include "design_run.h"
#include "extended.h"
#include "report_template.h"

namespace honegumi::report {

// A 検定比 as every view writes it: "0.812", and over 1.0 with the mark that
// does not need colour: "1.035 NG".
std::string ratioText(ext ratio);

// The lines below the results table: the width–thickness ratios of a
// member, the girder's deflection and a column top's drift.
std::vector<std::string> widthThicknessLines(const mech::MemberCheck& m);
std::string deflectionLine(const mech::DeflectionCheck& c);
std::string driftLine(const mech::DriftCheck& c);
// "断面検定 OK" or "断面検定で NG があります".
std::string verdictLine(const mech::MemberDesign& d);

// One line of the design pages: its text and how far it is indented (steps
// of 5 mm, two characters in the text output).
struct DesignLine {
    std::string text;  // a table row: its cells padded with blanks
    int indent = 0;
    bool gapBefore = false;  // an empty row before it
    // A row of the table of combinations: its cells, which the page places
    // in columns of their own (text carries them padded).
    std::vector<std::string> cells = {};
};

// Every line of the pages, in order. `caption` is the tab's ("門　形").
std::vector<DesignLine> designLines(const std::string& caption, const files::DesignFile& d, const files::DesignRun& run,
                                    ext young);

// The pages: one item per line, placed as the combination pages place theirs
// (5 mm rows on the page, 4 mm rows for the plain-text grid).
std::vector<PlacedPage> designPages(const std::string& caption, const files::DesignFile& d, const files::DesignRun& run,
                                    ext young, bool forTextGrid);

}  // namespace honegumi::report
