// The font configuration read ahead while the GUI library loads: the reading
// happens in FontSetupAhead, before wait() returns, and the library's own
// FcInit (Qt's, in the program) then finds the configuration ready and reads
// nothing again. fontconfig reports each file it reads when FC_DEBUG has its
// configuration bit (1024).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gui_loader_fonts.h"

#if HONEGUMI_HAVE_GUI && defined(__linux__)
#include <dlfcn.h>

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(FontSetupAhead, ReadsTheConfigurationOnceBeforeTheLibraryRuns) {
    // Set before fontconfig is loaded: it reads FC_DEBUG when it starts.
    ASSERT_EQ(setenv("FC_DEBUG", "1024", 1), 0);
    void* lib = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_EQ(lib, nullptr) << "fontconfig must not be loaded before the test";

    testing::internal::CaptureStdout();
    {
        honegumi::FontSetupAhead fonts;
        fonts.wait();
        fonts.wait();  // a second wait returns at once
    }
    std::fflush(stdout);
    const std::string ahead = testing::internal::GetCapturedStdout();
    lib = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) {
        ASSERT_EQ(dlopen("libfontconfig.so.1", RTLD_LAZY), nullptr) << "fontconfig is there but was not read ahead";
        GTEST_SKIP() << "no fontconfig on this system: nothing is read ahead";
    }
    EXPECT_GE(count(ahead, "Loading config file from"), 1u) << ahead;
    EXPECT_GE(count(ahead, "fonts.conf"), 1u) << ahead;

    // What Qt's font database does first: the configuration is there.
    auto init = reinterpret_cast<int (*)()>(dlsym(lib, "FcInit"));
    ASSERT_NE(init, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(init());
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace

#endif
