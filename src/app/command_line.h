// The commands' options, each command's declared as a table, and the one
// parser that reads them. A command's usage text is made from its table;
// the help page's list of options (help/help.htm) and --help are checked
// against the tables by the tests. No window toolkit: the commands in the
// GUI library read their arguments with the same parser.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project.h"
#include "extended.h"

namespace honegumi::cli {

// Checks an option's value; false makes the option's error a usage error
// with the error text of the option (without the usage).
using ValueCheck = bool (*)(const char* value);

struct Option {
    std::string_view name;   // as the usage writes it: "--young", "-o"
    std::string_view alias;  // another spelling ("--output"), or empty
    std::string_view value;  // the value's name in the usage ("N"), empty for a flag
    enum Use {
        Optional,    // "[--young N]"
        Required,    // "-o OUT" (the command checks that it was given)
        OrPrevious,  // with the option before it in one bracket, "[--json|--jsonl]"; not both
        FormHead,    // written by the command's second form only ("--files-from LIST|-")
    } use = Optional;
    bool once = false;              // given twice: a usage error
    ValueCheck check = nullptr;     // the value checked where it stands
    const char* error = nullptr;    // the error of a value that fails the check
    bool errorWithUsage = false;    // the usage follows the error text
    bool errorWhenMissing = false;  // a missing value gives the error too (else the usage)
    // The value may be left out: the next word is the value only when it
    // holds a comma ("--select 細幅,広幅"), or it is given as "--name=VALUE".
    bool optionalValue = false;
};

struct Command {
    std::string_view name;        // "calc"; empty for the window
    std::string_view operands;    // the first form's operands: "FILE", "FILE...", "[FILE]"
    std::string_view secondForm;  // the operands of a second form, or empty
    bool manyOperands = false;    // FILE... rather than one FILE
    bool operandRequired = true;  // without an operand: a usage error
    std::vector<Option> options;  // in the order of the usage
};

// The tables of the commands, by name ("calc", "check", "combos", "report",
// "diagram"); nullptr for another name.
const Command* findCommand(std::string_view name);
// Every command's table, in the order of --help.
const std::vector<const Command*>& commands();
// The window's: `honegumi [FILE]`.
const Command& windowCommand();

// "usage: honegumi calc FILE... [--json|--jsonl] ...\n", one line a form.
std::string usageText(const Command& command);

// What a command's arguments hold: each option's values (a flag's value is
// empty) in the order given, and the operands.
struct Arguments {
    std::vector<std::pair<std::string_view, std::string>> given;  // option name (as in the table), value
    std::vector<std::string> operands;

    bool has(std::string_view option) const;
    // The last value given, or nothing.
    std::optional<std::string> value(std::string_view option) const;
    // Young's modulus of --young (checked by the parser), else `otherwise`.
    ext young(ext otherwise) const;
};

// How a parse ended: the arguments, or help asked for (-h, --help: the
// usage on standard output, exit 0), or a usage error (exit 2) with its
// text for standard error (the usage, or an option's error text).
struct Parse {
    enum Outcome { Ok, Help, UsageError } outcome = Ok;
    Arguments args;
    std::string message;  // what to print: the usage (Help, UsageError) or the option's error
};

// Reads argv[first..argc) by the table. An operand is a word that does not
// start with '-' (or "-" alone); a second operand of a one-FILE command is a
// usage error, and so are a missing operand and a missing Required option.
// "--name=VALUE" gives a long option its value.
Parse parse(const Command& command, int argc, char** argv, int first = 2);

// For a parse that did not end in arguments: prints its message (help on
// standard output, a usage error on standard error) and gives the exit
// status, 0 or 2.
int finishParse(const Parse& parse);

// A number of a command's text output by a printf format ("%.3f"), at
// most 63 characters (report::textNumber, which the check and design texts
// use).
std::string format(const char* fmt, ext v);

// The texts of the failures of a command's file: "honegumi: FILE: message\n".
std::string fileError(const std::string& file, const std::string& message);

// The project file a command works on, loaded as Open loads it; when it
// cannot be, the reason is printed on standard error as fileError writes
// it and nothing is returned (the command then exits with 1).
std::optional<files::ProjectState> loadCommandProject(const std::string& file);

}  // namespace honegumi::cli
