#include "gui_loader_fonts.h"

#if HONEGUMI_HAVE_GUI && defined(__linux__)
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#define HONEGUMI_FONTS_AHEAD 1
#endif

namespace honegumi {

#if HONEGUMI_FONTS_AHEAD

struct FontSetupAhead::Reader {
    pthread_t thread;
};

namespace {
using FcInitFunction = int (*)();

void* readConfiguration(void* init) {
    reinterpret_cast<FcInitFunction>(init)();
    return nullptr;
}

// Keeps the reader off the processor the loader runs on. Left to itself the
// scheduler tends to start a new thread where its parent runs, and the two
// then take turns instead of running side by side.
void keepOffThisProcessor(pthread_attr_t& attr) {
    const int here = sched_getcpu();
    cpu_set_t all;
    if (here < 0 || sched_getaffinity(0, sizeof all, &all) != 0 || CPU_COUNT(&all) < 2 || !CPU_ISSET(here, &all))
        return;
    CPU_CLR(here, &all);
    pthread_attr_setaffinity_np(&attr, sizeof all, &all);
}
}  // namespace

FontSetupAhead::FontSetupAhead() {
    // fontconfig is opened by its name, as Qt's libraries find it: the
    // executable links no graphics library. It is opened here and not in the
    // thread because the dynamic loader serves one thread at a time: the
    // thread would otherwise wait for the whole load of the GUI library. It
    // stays open; the GUI library links it too.
    void* lib = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return;
    void* init = dlsym(lib, "FcInit");
    if (!init) return;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return;
    keepOffThisProcessor(attr);
    auto* reader = new Reader;
    if (pthread_create(&reader->thread, &attr, readConfiguration, init) == 0)
        reader_ = reader;
    else
        delete reader;
    pthread_attr_destroy(&attr);
}

void FontSetupAhead::wait() {
    if (!reader_) return;
    pthread_join(reader_->thread, nullptr);
    delete reader_;
    reader_ = nullptr;
}

#else

struct FontSetupAhead::Reader {};
FontSetupAhead::FontSetupAhead() = default;
void FontSetupAhead::wait() {}

#endif

}  // namespace honegumi
