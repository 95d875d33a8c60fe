// The stress diagrams (diagram_render.h) on a QPainter and in files: the
// window, the clipboard, the report's diagram page, and PNG, SVG and PDF.
#pragma once

#include <QRectF>

#include <string>

#include "diagram_render.h"
#include "report_template.h"

class QPainter;

namespace honegumi::report {

// Draws the diagrams of the quantity into the rectangle (device pixels).
DiagramLayout paintDiagrams(QPainter& painter, const QRectF& rect, const DiagramSource& source, Quantity q,
                            const DiagramOptions& options = {});

// A heading line over a drawing, as the saved files have it (drawHeading);
// returns the room left under it.
QRectF paintHeading(QPainter& painter, const QRectF& rect, const std::string& text, qreal fontPixels = 0);

// Writes the diagrams as PNG, SVG or PDF by the file's extension, made in
// memory and then saved as the reports are (saveReportFile: the program's
// one safe replace). Throws CommandError with the text for the error box (a
// files::FileError when the file could not be written).
void writeDiagramFile(const std::string& path, const DiagramSource& source, Quantity q, int onlyCase = 0);

}  // namespace honegumi::report
