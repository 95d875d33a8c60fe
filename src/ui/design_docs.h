// The member design settings (断面検定) of each tab, which belong to the
// project like its inputs: read with Open from the file beside the project,
// written with Save (only when they differ from the defaults or the file is
// there already), and compared with what was last opened or saved for the
// window's modified mark.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "design_file.h"
#include "sheet.h"

namespace honegumi::ui {

class DesignDocs {
public:
    DesignDocs();

    files::DesignFile& design(FrameKind kind) { return current_[index(kind)]; }
    const files::DesignFile& design(FrameKind kind) const { return current_[index(kind)]; }
    bool isModified(FrameKind kind) const { return !(current_[index(kind)] == saved_[index(kind)]); }
    void markSaved(FrameKind kind) { saved_[index(kind)] = current_[index(kind)]; }
    // New: the defaults again.
    void reset(FrameKind kind);

    // Open's reading for the tab (the defaults without a file); the error-box
    // text when the file could not be used. Marks the tab's settings saved.
    std::optional<std::string> load(FrameKind kind, const std::string& projectPath);
    // Save's writing; throws CommandError with the file error text.
    void save(FrameKind kind, const std::string& projectPath) const;

private:
    static size_t index(FrameKind kind) { return static_cast<size_t>(kind); }
    std::array<files::DesignFile, kFrameKindCount> current_, saved_;
};

}  // namespace honegumi::ui
