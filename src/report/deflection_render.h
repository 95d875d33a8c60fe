// The deflected shapes (deflection_drawing.h) on a QPainter: the diagram
// window's "変形" view.
#pragma once

#include <QRectF>

#include "deflection_drawing.h"

class QPainter;

namespace honegumi::report {

// Writes the note of the cases no formula covers into their cells of a
// diagram drawing.
void paintOutsideNotes(QPainter& painter, const DiagramLayout& diagrams, const DeflectionSource& source);

DiagramLayout paintDeflections(QPainter& painter, const QRectF& rect, const DeflectionSource& source,
                               qreal fontPixels = 0);

}  // namespace honegumi::report
