#include "labels.h"

#include <gtest/gtest.h>

#include <set>

#include "engine.h"

using namespace honegumi;
using namespace honegumi::files;

TEST(PanelLabels, MatchThePanelsEachCalculationWrites) {
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        for (int setting : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(kindInfo(kind).extension) + " setting " + std::to_string(setting));
            std::set<std::string> written;
            for (const PanelSlot& p : resultPanels(kind, setting)) {
                written.insert(p.panel);
                const PanelLabel* l = findPanelLabel(kind, setting, p.panel);
                ASSERT_NE(l, nullptr) << p.panel;
                EXPECT_FALSE(l->symbol.empty());
            }
            std::set<std::string> labelled;
            for (const PanelLabel& l : panelLabels(kind, setting)) labelled.insert(l.panel);
            EXPECT_EQ(labelled, written);
        }
    }
}

TEST(PanelLabels, SymbolsFollowTheSetting) {
    struct Case {
        FrameKind kind;
        int setting;
        const char* panel;
        const char* symbol;
        const char* unit;
        int loadCase;
    } cases[] = {
        {FrameKind::Portal, 0, "Panel4", "Va=Vd", "kN", 1}, {FrameKind::Portal, 0, "Panel34", "Mc", "kNm", 5},
        {FrameKind::Portal, 1, "Panel34", "My", "kNm", 5},  {FrameKind::Portal, 1, "Panel41", "ym", "m", 5},
        {FrameKind::Portal, 0, "Panel2", "k", "", 0},       {FrameKind::Gable, 0, "Panel116", "α", "", 0},
        {FrameKind::Gable, 1, "Panel116", "N", "", 0},      {FrameKind::Gable, 1, "Panel63", "Ha=-Hd", "kN", 4},
        {FrameKind::Arch, 0, "Panel121", "y", "m", 0},      {FrameKind::LeanTo, 0, "Panel185", "Va=-Vc", "kN", 4},
        {FrameKind::LeanTo, 1, "Panel185", "Va", "kN", 4},  {FrameKind::LeanTo, -1, "Panel197", "b", "m", 6},
    };
    for (const auto& c : cases) {
        const PanelLabel* l = findPanelLabel(c.kind, c.setting, c.panel);
        ASSERT_NE(l, nullptr) << c.panel;
        EXPECT_EQ(l->symbol, c.symbol) << c.panel;
        EXPECT_EQ(l->unit, c.unit) << c.panel;
        EXPECT_EQ(l->loadCase, c.loadCase) << c.panel;
    }
    EXPECT_EQ(findPanelLabel(FrameKind::Portal, 0, "Panel8"), nullptr);
    EXPECT_EQ(findPanelLabel(FrameKind::LeanTo, 1, "Panel164"), nullptr);
}

TEST(PanelLabels, Captions) {
    EXPECT_EQ(caseCaption(FrameKind::Portal, 0, 3), "１点集中荷重");
    EXPECT_EQ(caseCaption(FrameKind::Portal, 0, 4), "２点集中荷重");
    EXPECT_EQ(caseCaption(FrameKind::Gable, 0, 4), "５点集中荷重");
    EXPECT_EQ(caseCaption(FrameKind::Gable, 1, 4), "半分等分布荷重");
    EXPECT_EQ(caseCaption(FrameKind::LeanTo, 0, 4), "水平等分布荷重１");
    EXPECT_EQ(caseCaption(FrameKind::LeanTo, 1, 5), "水平等分布荷重");
    EXPECT_EQ(caseCaption(FrameKind::IrregularPortal, 0, 2), "集中荷重");
}
