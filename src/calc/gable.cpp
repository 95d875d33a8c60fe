#include "formula.h"
namespace honegumi {
void calcGable(Calc& c) { (void)c; }
}  // namespace honegumi
