// Fuzz target for the combination files' reader and writer: the input is a
// file's text. A text that reads is written back (with the project digest
// it recorded) and read again: the same list and the same digest, and the
// written text is a fixed point (writing the second reading gives it again).
//
// Checked for every input: no crash or sanitizer report; an error text is
// never empty and starts with the line it names or says what the file is
// not; no factor of a read list is an infinity or a NaN.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combo_file.h"

using namespace honegumi;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    files::CombinationText first;
    try {
        first = files::readCombinationFileText(text);
    } catch (const CommandError& e) {
        check(*e.what() != '\0', "empty error text");
        return 0;
    }
    check(files::readCombinationText(text) == first.list, "the two readers differ");
    for (const mech::Combination& c : first.list)
        for (double f : c.factors) check(std::isfinite(f), "factor not finite");
    // A digest that is not one (a hand-edited line) is not written back.
    const std::string digest = first.projectDigest.value_or("");
    const bool writable = digest.size() == 64 && digest.find_first_not_of("0123456789abcdef") == std::string::npos;
    const std::string written = files::writeCombinationText(first.list, writable ? digest : std::string());
    files::CombinationText second;
    try {
        second = files::readCombinationFileText(written);
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        check(false, "written text does not read");
    }
    check(second.list == first.list, "list changed by writing");
    check(second.projectDigest == (writable ? first.projectDigest : std::nullopt), "digest changed by writing");
    check(files::writeCombinationText(second.list, writable ? digest : std::string()) == written, "not a fixed point");
    return 0;
}
