// The deflected shapes (deflection_drawing.h) on a QPainter and the texts of
// the stiffness check: the diagram window's "変形" view and 検算 lines.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include "deflection_drawing.h"

class QPainter;

namespace honegumi::report {

// Writes the note of the cases no formula covers into their cells of a
// diagram drawing.
void paintOutsideNotes(QPainter& painter, const DiagramLayout& diagrams, const DeflectionSource& source);

DiagramLayout paintDeflections(QPainter& painter, const QRectF& rect, const DeflectionSource& source,
                               qreal fontPixels = 0);

// Per case: "1  等分布荷重: 検算 OK（公式との差 7.8e-17、表示値との差 2.5e-06）",
// or the flagged results with both values, or the note of a case no formula
// covers.
QStringList checkLines(const DeflectionSource& source);

}  // namespace honegumi::report
