#include <cstdio>
#include <cstring>

#include "commands.h"
#include "project.h"
#include "std_output.h"
#include "win_console.h"

#ifndef HONEGUMI_VERSION
#error "HONEGUMI_VERSION is set by the build (cmake/Install.cmake)"
#endif

namespace {
// Answered by the executable alone, which has no Qt: they work without a
// display and without the GUI library.
void printVersion() { std::printf("骨組早見ＱＸ　ver%s (honegumi %s)\n", HONEGUMI_VERSION_SHORT, HONEGUMI_VERSION); }

void printHelp(FILE* to) {
    std::fputs(
        "使い方 / Usage:\n"
        "  honegumi [FILE]                  ウィンドウを開く（FILE があればそのタブに読み込む）\n"
        "                                   open the window (with FILE loaded at its tab)\n"
        "  honegumi calc FILE... [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n"
        "  honegumi calc --files-from LIST|- [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n"
        "                                   FILE を再計算して結果を表示する（多数のファイルも順に計算する。\n"
        "                                   LIST は 1 行に 1 つの名前で、パイプなら閉じるまで待つ。\n"
        "                                   --jobs N は同時に計算するスレッドの数）\n"
        "                                   recalculate FILE and print the results (many files in one\n"
        "                                   run; LIST: one name a line, a pipe read until it closes;\n"
        "                                   --jobs N: threads at once)\n"
        "  honegumi check FILE [--young N] [--json]\n"
        "                                   FILE の各ケースを剛性法で検算する\n"
        "                                   check every case of FILE by the stiffness method\n"
        "  honegumi report FILE -o OUT      計算書を OUT (.pdf / .txt) に書き出す\n"
        "         [--diagrams]              （応力図のページを加える / with the diagram page）\n"
        "         [--combinations]          （荷重組合せのページを加える / with the combination page）\n"
        "         [--design]                （断面検定のページを加える / with the member design pages）\n"
        "         [--young N]               （変位の一覧のヤング係数 N/mm² / Young's modulus of the drifts）\n"
        "                                   write the calculation sheet to OUT (.pdf or .txt)\n"
        "  honegumi diagram FILE -o OUT     応力図を OUT (.svg / .png / .pdf) に書き出す\n"
        "         [--case N] [--quantity M|Q|N]\n"
        "                                   draw the stress diagrams to OUT (.svg, .png or .pdf)\n"
        "  honegumi combos FILE [--tsv]     FILE の荷重組合せの結果を表示する\n"
        "                                   print the results of FILE's load combinations\n"
        "  honegumi design FILE [--json] [--select [SERIES_梁,SERIES_柱]]\n"
        "         [--girder SECTION] [--column SECTION] [--steel GRADE]\n"
        "         [--girder-steel GRADE] [--column-steel GRADE]\n"
        "         [--lk MEMBER=METRES] [--lb MEMBER=METRES] [--method 従来式|λb式]\n"
        "         [--apply] [--young N]\n"
        "                                   FILE の部材を断面検定する（--select: 軽い断面の自動選定）\n"
        "                                   check FILE's members (--select: the lightest passing sections)\n"
        "  honegumi --help                  この説明 / this text\n"
        "  honegumi --version               版 / the version\n"
        "\n"
        "FILE: .mrm 門形, .yrm 山形, .arm アーチ形, .irm 異形門形, .grm 下屋式\n"
        "      (portal, gable, arch, irregular portal, lean-to)\n",
        to);
}

// Qt's own options, which the window takes out of its arguments ("-style
// fusion", "--platform offscreen"), with whether a value follows them and
// whether Qt also reads it as "-style=fusion".
struct QtOption {
    const char* name;
    bool value;
    bool equals = false;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},        {"-qwindowtitle", true},  {"-session", true},
    {"-display", true},         {"-geometry", true},           {"-style", true, true},   {"-stylesheet", true, true},
    {"-reverse", false},        {"-widgetcount", false},       {"-nograb", false},       {"-dograb", false},
    {"-sync", false},
};

// Whether the arguments after the program's name are the window's: Qt's own
// options and at most one project file (a name with one of the five
// extensions). Anything else, an unknown option or a word such as
// "version", is a usage error, found before any window or display.
bool windowArguments(int argc, char** argv) {
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-' || arg[1] == '\0') {
            if (!honegumi::files::kindFromFileName(arg) || ++files > 1) return false;
            continue;
        }
        const char* name = arg[1] == '-' ? arg + 1 : arg;  // Qt reads "--style" as "-style"
        const char* eq = std::strchr(name, '=');
        const size_t length = eq ? static_cast<size_t>(eq - name) : std::strlen(name);
        const QtOption* known = nullptr;
        for (const QtOption& o : kQtOptions)
            if (std::strlen(o.name) == length && std::strncmp(o.name, name, length) == 0) known = &o;
        if (!known || (eq && !known->equals)) return false;
        if (known->value && !eq && ++i >= argc) return false;
    }
    return true;
}

int run(int argc, char** argv) {
    honegumi::prepareConsole(argc, argv);
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0)) {
        printVersion();
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp(stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "calc") == 0) return honegumi::runCalcCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return honegumi::runCheckCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0)
        return honegumi::runGuiCommand(honegumi::GuiCommand::Report, argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "diagram") == 0)
        return honegumi::runDiagramCli(
            argc, argv, [](int c, char** v) { return honegumi::runGuiCommand(honegumi::GuiCommand::Diagram, c, v); });
    if (argc >= 2 && std::strcmp(argv[1], "combos") == 0) return honegumi::runCombosCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "design") == 0) return honegumi::runDesignCommand(argc, argv);
    if (!windowArguments(argc, argv)) {
        printHelp(stderr);
        return 2;
    }
    honegumi::releaseOwnConsole();
    return honegumi::runGuiCommand(honegumi::GuiCommand::Window, argc, argv);
}
}  // namespace

int main(int argc, char** argv) { return honegumi::finishStandardOutput(run(argc, argv)); }
