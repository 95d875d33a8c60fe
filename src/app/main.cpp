#include <cstdio>
#include <cstring>

#include "commands.h"
#include "std_output.h"
#include "win_console.h"

#ifndef HONEGUMI_VERSION
#error "HONEGUMI_VERSION is set by the build (cmake/Install.cmake)"
#endif

namespace {
// Answered by the executable alone, which has no Qt: they work without a
// display and without the GUI library.
void printVersion() {
    std::printf("骨組早見ＱＸ　ver%s (honegumi %s)\n", HONEGUMI_VERSION_SHORT, HONEGUMI_VERSION);
}

void printHelp() {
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
        "                                   write the calculation sheet to OUT (.pdf or .txt)\n"
        "  honegumi diagram FILE -o OUT     応力図を OUT (.svg / .png / .pdf) に書き出す\n"
        "         [--case N] [--quantity M|Q|N]\n"
        "                                   draw the stress diagrams to OUT (.svg, .png or .pdf)\n"
        "  honegumi combos FILE [--tsv]     FILE の荷重組合せの結果を表示する\n"
        "                                   print the results of FILE's load combinations\n"
        "  honegumi --help                  この説明 / this text\n"
        "  honegumi --version               版 / the version\n"
        "\n"
        "FILE: .mrm 門形, .yrm 山形, .arm アーチ形, .irm 異形門形, .grm 下屋式\n"
        "      (portal, gable, arch, irregular portal, lean-to)\n",
        stdout);
}

int run(int argc, char** argv) {
    honegumi::prepareConsole(argc, argv);
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0)) {
        printVersion();
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp();
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "calc") == 0) return honegumi::runCalcCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return honegumi::runCheckCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0)
        return honegumi::runGuiCommand(honegumi::GuiCommand::Report, argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "diagram") == 0)
        return honegumi::runGuiCommand(honegumi::GuiCommand::Diagram, argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "combos") == 0) return honegumi::runCombosCommand(argc, argv);
    honegumi::releaseOwnConsole();
    return honegumi::runGuiCommand(honegumi::GuiCommand::Window, argc, argv);
}
}  // namespace

int main(int argc, char** argv) { return honegumi::finishStandardOutput(run(argc, argv)); }
