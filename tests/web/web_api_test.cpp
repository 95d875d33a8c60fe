// The browser module's glue against the desktop's own functions, natively:
// what the page gets from hq_forms, hq_open, hq_calculate and hq_save is
// what the window and the file layer give for the same input.
//
// With HONEGUMI_WEB_RESAVE_DIR set, WebResave.ListedFolder opens and saves
// every project file of that folder through the glue and writes the saved
// bytes (and hq_forms' text, forms.json) to its "native" subfolder: the node
// test of the WebAssembly module (tests/web/module_test.mjs) compares the
// module's with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "combo_file.h"
#include "design_file.h"
#include "digest.h"
#include "form_metrics.h"
#include "form_names.h"
#include "form_tables.h"
#include "project.h"
#include "project_run.h"
#include "scratch_dir.h"
#include "web_api.h"
#include "web_codec.h"

using namespace honegumi;
using namespace honegumi::web;

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kExamples[] = {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"};

std::filesystem::path example(const char* name) { return std::filesystem::path(HONEGUMI_EXAMPLES) / name; }

std::vector<PanelWrite> writesOf(const Json& a) {
    std::vector<PanelWrite> out;
    for (const Json& w : a.array) out.push_back({w["panel"].toString(), w["text"].toString()});
    return out;
}

// The state of an opened project as the page sends it back to calculate or save.
std::string inputOf(const Json& opened) {
    std::string j = "{\"kind\":" + std::to_string(opened["kind"].toInt()) +
                    ",\"name\":" + jsonQuote(opened["name"].toString()) +
                    ",\"setting\":" + std::to_string(opened["setting"].toInt()) +
                    ",\"tickAll\":" + std::to_string(opened["tickAll"].toInt()) + ",\"ticked\":[";
    for (size_t i = 0; i < opened["ticked"].array.size(); ++i) {
        if (i) j += ',';
        j += opened["ticked"].array[i].toBool() ? "true" : "false";
    }
    j += "],\"fields\":{";
    bool first = true;
    for (const auto& [f, t] : opened["fields"].object) {
        if (!first) j += ',';
        j += jsonQuote(f);
        j += ':';
        j += jsonQuote(t.toString());
        first = false;
    }
    return j + "}}";
}

// A project file of a kind with random values, from the layout of its
// example: the radio lines 0 or 1, the ticks True or False, every number
// random (ordinary values, zeros, huge and tiny ones), now and then a bad
// text.
std::string randomProject(std::mt19937& rng, const std::string& exampleText) {
    auto below = [&rng](unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); };
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < exampleText.size()) {
        size_t end = exampleText.find("\r\n", start);
        if (end == std::string::npos) end = exampleText.size();
        lines.push_back(exampleText.substr(start, end - start));
        start = end + 2;
    }
    size_t firstTick = 0;
    while (firstTick < lines.size() && lines[firstTick] != "True" && lines[firstTick] != "False") ++firstTick;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i < firstTick) {
            lines[i] = std::to_string(below(2));
        } else if (i < firstTick + 6) {
            lines[i] = below(4) ? "True" : "False";
        } else {
            switch (below(12)) {
            case 0:
                lines[i] = "0";
                break;
            case 1:
                lines[i] = below(2) ? "1E+300" : "-1.5E-300";
                break;
            default:
                lines[i] = std::to_string(below(400) / 10.0 + 0.5);
                lines[i].resize(lines[i].find('.') + 1 + below(4));
                if (lines[i].back() == '.') lines[i].pop_back();
            }
        }
    }
    if (below(10) == 0) lines[below(static_cast<unsigned>(lines.size()))] = below(2) ? "1x" : "";
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace

TEST(WebCodec, JsonReadsWhatThePageSends) {
    const Json j = parseJson(R"( {"a":[1,-2.5e1,true,false,null],"s":"x\"\\\/\n\u00e9\u3042\ud83d\ude00","o":{}} )");
    ASSERT_EQ(j["a"].array.size(), 5u);
    EXPECT_EQ(j["a"].array[1].number, -25);
    EXPECT_TRUE(j["a"].array[2].toBool());
    EXPECT_EQ(j["a"].array[4].type, Json::Type::Null);
    EXPECT_EQ(j["s"].toString(), "x\"\\/\n\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_TRUE(j.has("o"));
    EXPECT_EQ(j["missing"]["deeper"].type, Json::Type::Null);
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "tru", "1 2"})
        EXPECT_THROW(parseJson(bad), std::runtime_error) << bad;
    EXPECT_EQ(jsonQuote("a\"b\\\x01\t"), "\"a\\\"b\\\\\\u0001\\t\"");
    EXPECT_EQ(parseJson(jsonQuote("日本語 \x1f")).toString(), "日本語 \x1f");
}

TEST(WebCodec, Base64KeepsEveryByte) {
    EXPECT_EQ(base64Encode("Man"), "TWFu");
    EXPECT_EQ(base64Encode("Ma"), "TWE=");
    EXPECT_EQ(base64Encode("M"), "TQ==");
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (size_t n = 0; n < all.size(); n += 37) EXPECT_EQ(base64Decode(base64Encode(all.substr(n))), all.substr(n));
    EXPECT_THROW(base64Decode("ab$c"), std::runtime_error);
}

TEST(WebForms, EveryTabFromItsTable) {
    const Json forms = parseJson(web::forms());
    ASSERT_EQ(forms["tabs"].array.size(), static_cast<size_t>(kFrameKindCount));
    int named = 0;
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        const ui::TabTable& table = ui::tabTable(kind);
        const Json& tab = forms["tabs"].array[static_cast<size_t>(k)];
        EXPECT_EQ(tab["kind"].toInt(), k);
        EXPECT_EQ(tab["caption"].toString(), kindInfo(kind).caption);
        EXPECT_EQ(tab["sheet"].toString(), table.sheetName);
        ASSERT_EQ(tab["controls"].array.size(), table.controls.size());
        EXPECT_EQ(tab["conditions"].array.size(), table.conditions.size());
        const ui::TabNames names = ui::tabNames(table, ui::formFontMetrics());
        for (size_t i = 0; i < table.controls.size(); ++i) {
            const ui::ControlRow& row = table.controls[i];
            const Json& c = tab["controls"].array[i];
            EXPECT_EQ(c["name"].toString(), row.name);
            EXPECT_EQ(c["text"].toString(), row.text);
            EXPECT_EQ(c["x"].toInt(), row.x);
            EXPECT_EQ(c["y"].toInt(), row.y);
            if (row.kind != ui::Kind::Edit && row.kind != ui::Kind::ResultPanel) {
                EXPECT_FALSE(c.has("accessibleName")) << row.name;
                continue;
            }
            ASSERT_EQ(c["accessibleName"].array.size(), 2u) << row.name;
            for (size_t s = 0; s < 2; ++s) {
                EXPECT_EQ(c["accessibleName"].array[s].toString(), names.at(row.name)[s]) << row.name;
                EXPECT_NE(c["accessibleName"].array[s].toString(), row.name) << row.name;
            }
            ++named;
        }
        ASSERT_EQ(tab["sketches"].object.size(), table.sketches.size());
        for (const ui::SketchTable& sk : table.sketches) {
            const Json& svg = tab["sketches"][sk.image]["svg"];
            ASSERT_EQ(svg.array.size(), 2u);
            for (const Json& s : svg.array) {
                EXPECT_EQ(s.toString().rfind("<?xml", 0), 0u);
                EXPECT_EQ(s.toString().find("font-size=\"0\""), std::string::npos) << sk.image;
            }
        }
    }
    EXPECT_GT(named, 250);
    // The window's names, spot-checked: the desktop tests compare them all.
    const Json& portal = forms["tabs"].array[0]["controls"];
    for (const Json& c : portal.array) {
        if (c["name"].toString() == "Panel4") {
            EXPECT_EQ(c["accessibleName"].array[0].toString(), "Va=Vd (kN), 等分布荷重");
        }
        if (c["name"].toString() == "Edit1") {
            EXPECT_EQ(c["accessibleName"].array[0].toString(), "h (m)");
        }
    }
}

TEST(WebFiles, ExamplesOpenCalculateAndSaveAsOnTheDesktop) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const std::string bytes = readFile(example(name));
        const Json opened = parseJson(web::open(name, base64Encode(bytes)));
        ASSERT_TRUE(opened["ok"].toBool()) << opened["error"].toString();
        const files::ProjectState state = files::readProject(*files::kindFromFileName(name), bytes);
        EXPECT_EQ(opened["kind"].toInt(), static_cast<int>(state.kind));
        const int s = kindInfo(state.kind).settingGroup ? state.setting : 0;
        std::map<std::string, std::string> fields;
        for (const auto& [f, t] : opened["fields"].object) fields[f] = t.toString();
        EXPECT_EQ(fields, files::fieldTexts(state.kind, s, state.sheet));
        EXPECT_EQ(writesOf(opened["panels"]), files::panelTexts(state.kind, s, state.sheet));
        EXPECT_TRUE(opened["errors"].array.empty());

        const Json calc = parseJson(web::calculate(inputOf(opened)));
        FrameSheet sheet;
        const CalcOutput desktop = files::runFormulas(state, files::projectInput(state), sheet);
        EXPECT_EQ(writesOf(calc["writes"]), desktop.writes);
        EXPECT_EQ(calc["error"].toString(), desktop.error.value_or(""));

        const Json saved = parseJson(web::save(inputOf(opened)));
        ASSERT_TRUE(saved["ok"].toBool()) << saved["error"].toString();
        ASSERT_EQ(saved["files"].array.size(), 1u);  // no companion for the defaults
        EXPECT_EQ(saved["files"].array[0]["name"].toString(), name);
        EXPECT_EQ(base64Decode(saved["files"].array[0]["base64"].toString()), bytes);
    }
}

TEST(WebFiles, RandomProjectsAsTheFileLayerReadsCalculatesAndWrites) {
    std::mt19937 rng(25);
    int opened = 0, refused = 0, stopped = 0;
    for (int i = 0; i < 300; ++i) {
        const char* name = kExamples[i % 5];
        const std::string bytes = randomProject(rng, readFile(example(name)));
        SCOPED_TRACE(std::to_string(i) + " " + name + "\n" + bytes);
        const FrameKind kind = *files::kindFromFileName(name);
        const Json got = parseJson(web::open(name, base64Encode(bytes)));
        files::ProjectState state;
        try {
            state = files::readProject(kind, bytes);
        } catch (const std::exception& e) {
            EXPECT_FALSE(got["ok"].toBool());
            EXPECT_EQ(got["error"].toString(), e.what());
            ++refused;
            continue;
        }
        ASSERT_TRUE(got["ok"].toBool()) << got["error"].toString();
        ++opened;
        const Json calc = parseJson(web::calculate(inputOf(got)));
        FrameSheet sheet;
        const CalcInput in = files::projectInput(state);
        const CalcOutput desktop = files::runFormulas(state, in, sheet);
        EXPECT_EQ(writesOf(calc["writes"]), desktop.writes);
        EXPECT_EQ(calc["error"].toString(), desktop.error.value_or(""));
        if (desktop.error) ++stopped;
        // Save as the window's: the fields into the calculated sheet, the file text of the state.
        const Json saved = parseJson(web::save(inputOf(got)));
        files::ProjectState after = state;
        after.sheet = sheet;
        std::map<std::string, std::string> fields;
        for (const auto& [f, t] : got["fields"].object) fields[f] = t.toString();
        after.setting = kindInfo(kind).settingGroup ? state.setting : 0;
        try {
            files::copyFieldsToSheet(kind, after.setting, fields, after.sheet);
        } catch (const std::exception& e) {
            EXPECT_FALSE(saved["ok"].toBool());
            EXPECT_EQ(saved["error"].toString(), e.what());
            continue;
        }
        ASSERT_TRUE(saved["ok"].toBool()) << saved["error"].toString();
        EXPECT_EQ(base64Decode(saved["files"].array[0]["base64"].toString()), files::writeProject(after));
    }
    EXPECT_GT(opened, 150);
    EXPECT_GT(refused, 5);
    EXPECT_GT(stopped, 5);
}

TEST(WebFiles, CompanionsOpenAndSaveAsBesideTheProject) {
    const std::string bytes = readFile(example("portal.mrm"));
    mech::CombinationList list = mech::defaultCombinations(FrameKind::Portal, 0);
    list.resize(2);
    list[1].name = "自作";
    files::DesignFile design = files::defaultDesign();
    design.settings.deflectionLimit = 250;
    const std::string combo = files::writeCombinationText(list, files::sha256Hex(bytes));
    const std::string designText = files::writeDesignText(design);
    EXPECT_EQ(parseJson(web::openCompanion("/picked/frame.mrm.combo", base64Encode(combo)))["ok"].toBool(), true);
    web::openCompanion("frame.mrm.design", base64Encode(designText));
    const Json opened = parseJson(web::open("frame.mrm", base64Encode(bytes)));
    ASSERT_TRUE(opened["ok"].toBool());
    EXPECT_TRUE(opened["errors"].array.empty());
    const Json saved = parseJson(web::save(inputOf(opened)));
    ASSERT_EQ(saved["files"].array.size(), 3u);
    // The desktop's save of the same into a folder of its own.
    honegumi::testing::ScratchDir dir;
    const std::string path = (dir.path() / "frame.mrm").string();
    files::ProjectState state = files::readProject(FrameKind::Portal, bytes);
    files::saveProjectWithCombinations(path, state, list);
    files::saveDesignFile(path, design);
    EXPECT_EQ(base64Decode(saved["files"].array[0]["base64"].toString()), readFile(path));
    EXPECT_EQ(saved["files"].array[1]["name"].toString(), "frame.mrm.combo");
    EXPECT_EQ(base64Decode(saved["files"].array[1]["base64"].toString()), readFile(path + ".combo"));
    EXPECT_EQ(base64Decode(saved["files"].array[2]["base64"].toString()), readFile(path + ".design"));

    // Opened again without them: the defaults, and Save writes the project alone.
    const Json alone = parseJson(web::open("frame.mrm", base64Encode(bytes)));
    EXPECT_TRUE(alone["errors"].array.empty());
    EXPECT_EQ(parseJson(web::save(inputOf(alone)))["files"].array.size(), 1u);

    // A combination file saved with another project, and a bad design file:
    // the window's error boxes, in its order.
    web::openCompanion("frame.mrm.combo", base64Encode(files::writeCombinationText(list, std::string(64, '0'))));
    web::openCompanion("frame.mrm.design", base64Encode("honegumi-design 1\nmethod\tなし\n"));
    const Json odd = parseJson(web::open("frame.mrm", base64Encode(bytes)));
    ASSERT_TRUE(odd["ok"].toBool());
    ASSERT_EQ(odd["errors"].array.size(), 2u);
    EXPECT_EQ(odd["errors"].array[0].toString(), files::notSavedTogether("frame.mrm.combo"));
    EXPECT_EQ(odd["errors"].array[1].toString(), *files::loadDesignFile("frame.mrm").error);
}

TEST(WebEngine, ExactOnTheHardwareX87) {
    // The native build computes in the x87's long double.
    EXPECT_TRUE(web::exact());
}

TEST(WebFiles, RefusedNamesAndFieldsGiveTheDesktopsTexts) {
    const Json other = parseJson(web::open("notes.txt", base64Encode("x")));
    EXPECT_FALSE(other["ok"].toBool());
    EXPECT_EQ(other["error"].toString(), files::notAProjectFile("notes.txt"));
    const Json bad = parseJson(web::calculate("{not json"));
    EXPECT_FALSE(bad["ran"].toBool());
    const Json opened = parseJson(web::open("portal.mrm", base64Encode(readFile(example("portal.mrm")))));
    std::string in = inputOf(opened);
    in.replace(in.find("\"Edit1\":\"") + 9, 1, "x");
    const Json saved = parseJson(web::save(in));
    EXPECT_FALSE(saved["ok"].toBool());
    files::ProjectState state = files::readProject(FrameKind::Portal, readFile(example("portal.mrm")));
    std::map<std::string, std::string> fields;
    const Json sent = parseJson(in);
    for (const auto& [f, t] : sent["fields"].object) fields[f] = t.toString();
    try {
        files::copyFieldsToSheet(FrameKind::Portal, 0, fields, state.sheet);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(saved["error"].toString(), e.what());
    }
    // Save As adds the kind's extension.
    const Json named = parseJson(web::save(inputOf(opened).replace(inputOf(opened).find("portal.mrm"), 10, "frame")));
    EXPECT_EQ(named["name"].toString(), "frame.mrm");
}

TEST(WebResave, ListedFolder) {
    const char* dir = std::getenv("HONEGUMI_WEB_RESAVE_DIR");
    if (!dir) GTEST_SKIP() << "HONEGUMI_WEB_RESAVE_DIR not set";
    const std::filesystem::path folder(dir);
    std::filesystem::create_directories(folder / "native");
    int saved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !files::kindFromFileName(name)) continue;
        const Json opened = parseJson(web::open(name, base64Encode(readFile(entry.path()))));
        if (!opened["ok"].toBool()) continue;
        const Json out = parseJson(web::save(inputOf(opened)));
        std::ofstream f(folder / "native" / name, std::ios::binary);
        const std::string bytes = out["ok"].toBool() ? base64Decode(out["files"].array[0]["base64"].toString())
                                                     : "error: " + out["error"].toString();
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ++saved;
    }
    EXPECT_GT(saved, 0);
    // And the forms, which the module must give byte for byte.
    std::ofstream forms(folder / "native" / "forms.json", std::ios::binary);
    forms << web::forms();
}
