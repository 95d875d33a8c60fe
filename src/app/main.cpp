#include <cstdio>
#include <cstring>

#include "commands.h"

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
        "  honegumi calc FILE [--json]      FILE を再計算して結果を表示する\n"
        "                                   recalculate FILE and print the results\n"
        "  honegumi calc FILE... [--json|--jsonl]\n"
        "  honegumi calc --files-from LIST|- [--json|--jsonl]\n"
        "                                   多数のファイルを順に計算する（LIST は 1 行に 1 つの名前）\n"
        "                                   compute many files in one run (LIST: one name a line)\n"
        "  honegumi report FILE -o OUT      計算書を OUT (.pdf / .txt) に書き出す\n"
        "                                   write the calculation sheet to OUT (.pdf or .txt)\n"
        "  honegumi --help                  この説明 / this text\n"
        "  honegumi --version               版 / the version\n"
        "\n"
        "FILE: .mrm 門形, .yrm 山形, .arm アーチ形, .irm 異形門形, .grm 下屋式\n"
        "      (portal, gable, arch, irregular portal, lean-to)\n",
        stdout);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0)) {
        printVersion();
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp();
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "calc") == 0) return honegumi::runCalcCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0)
        return honegumi::runGuiCommand(honegumi::GuiCommand::Report, argc, argv);
    return honegumi::runGuiCommand(honegumi::GuiCommand::Window, argc, argv);
}
