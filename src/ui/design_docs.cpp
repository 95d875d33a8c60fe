#include "design_docs.h"

namespace honegumi::ui {

DesignDocs::DesignDocs() {
    current_.fill(files::defaultDesign());
    saved_ = current_;
}

void DesignDocs::reset(FrameKind kind) {
    current_[index(kind)] = files::defaultDesign();
    markSaved(kind);
}

std::optional<std::string> DesignDocs::load(FrameKind kind, const std::string& projectPath) {
    const files::DesignLoad l = files::loadDesignFile(projectPath);
    current_[index(kind)] = l.design;
    markSaved(kind);
    return l.error;
}

void DesignDocs::save(FrameKind kind, const std::string& projectPath) const {
    if (files::designFileWanted(projectPath, design(kind))) files::saveDesignFile(projectPath, design(kind));
}

}  // namespace honegumi::ui
