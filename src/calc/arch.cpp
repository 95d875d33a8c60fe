#include "formula.h"
namespace honegumi {
void calcArch(Calc& c) { (void)c; }
}  // namespace honegumi
