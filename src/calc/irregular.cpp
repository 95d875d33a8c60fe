#include "formula.h"
namespace honegumi {
void calcIrregularPortal(Calc& c) { (void)c; }
}  // namespace honegumi
