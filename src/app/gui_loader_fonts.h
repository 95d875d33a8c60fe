// The font configuration read ahead while the GUI library loads. Reading
// fontconfig's configuration (dozens of XML files and the font caches)
// takes nearly as long as mapping and binding Qt's libraries, and the window
// needs it before its first text; the two do not depend on each other, so a
// second thread reads the configuration while the main thread loads the
// library. Qt then finds it ready: fontconfig keeps one current configuration
// a process, and Qt's font database asks for that one.
#pragma once

namespace honegumi {

class FontSetupAhead {
public:
    // Starts reading the configuration, where the platform has fontconfig
    // (elsewhere, or when fontconfig or a thread is not to be had, nothing
    // happens and Qt reads it itself, as it always did).
    FontSetupAhead();
    // Waits until it is read; called before anything of Qt runs.
    void wait();
    ~FontSetupAhead() { wait(); }

    FontSetupAhead(const FontSetupAhead&) = delete;
    FontSetupAhead& operator=(const FontSetupAhead&) = delete;

private:
    struct Reader;
    Reader* reader_ = nullptr;
};

}  // namespace honegumi
