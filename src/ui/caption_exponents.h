// Exponents over formula captions: a caption panel such as
// "α=h  (k+3)+f(3h+f)=" leaves two blanks after each base that carries an
// exponent, and small labels ("2") stand in them. Their places come from the
// caption as the font draws it, so that a glyph from a fallback font (the
// "α") moves them with the text instead of onto the "h".
#pragma once

class QLabel;

namespace honegumi::ui {

class TabView;

// Puts the exponent labels of one caption panel (its children with digits
// only, in their left-to-right order) into its blank runs, in order.
void placeExponents(QLabel& caption);

// Every caption panel of the tab.
void placeExponents(TabView& tab);

}  // namespace honegumi::ui
