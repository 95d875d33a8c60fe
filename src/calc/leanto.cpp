#include "formula.h"
namespace honegumi {
void calcLeanTo(Calc& c) { (void)c; }
}  // namespace honegumi
