/* WebAssembly has no floating-point status flags, and emscripten's <fenv.h>
   names none of them: the flag names of x86 here, so that the engine's
   flag tests compile (the software extended type raises these bits). */
#pragma once
#include <fenv.h>
#ifndef FE_INVALID
#define FE_INVALID 0x01
#endif
#ifndef FE_DIVBYZERO
#define FE_DIVBYZERO 0x04
#endif
#ifndef FE_OVERFLOW
#define FE_OVERFLOW 0x08
#endif
#ifndef FE_UNDERFLOW
#define FE_UNDERFLOW 0x10
#endif
#ifndef FE_INEXACT
#define FE_INEXACT 0x20
#endif
