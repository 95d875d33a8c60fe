// Gable frame: two columns of height h, two rafters rising by f to a ridge at
// mid-span, span l; nodes a (left base), b (left eave), e (ridge), c (right
// eave), d (right base).
#include <cmath>

#include "formula.h"
#include "gable_slots.h"
#include "extended.h"

namespace honegumi {

namespace {

using namespace gable_slots;

// Terms shared by several formulas. They are evaluated afresh inside each
// formula, in extended precision, and never stored.

// Fixed case 3: X and Y of the base moments.
ext fixedX3(Slots v) {
    return (-4 * (v[A3] * v[A3]) * v[F] * v[H] * (v[K] + 2) - 4 * (v[F] * v[F]) * (v[A3] * v[A3])) / v[AN] +
           (2 * (v[H] * v[H]) * v[L] * v[B3] * v[K] + 3 * v[H] * v[L] * v[F] * (2 * v[A3] + v[L] * v[K]) -
            (v[F] * v[F]) * v[L] * (v[L] - 4 * v[A3])) /
               v[AN];
}
ext fixedY3(Slots v) { return v[B3] * (v[B3] - v[A3]) / (3 * v[K] + 1); }

// Fixed case 4: Z, U and T.
ext fixedZ4(Slots v) { return (v[K] * v[H] * (8 * v[H] + 15 * v[F]) + v[F] * (6 * v[H] - v[F])) / v[AN]; }
ext fixedU4(Slots v) { return (v[F] * v[F] + v[K] * v[H] * (16 * v[H] + 15 * v[F])) / v[AN]; }
ext fixedT4(Slots v) { return 3 / ((3 * v[K] + 1) * 2); }

// Fixed case 5: Q and R.
ext fixedQ5(Slots v) {
    return (6 * (v[F] * v[F]) + (v[H] * v[H]) * v[K] * (v[K] + 6) + v[K] * v[F] * (15 * v[H] + 16 * v[F])) / v[AN];
}
ext fixedR5(Slots v) { return (12 * v[K] + 6) / (3 * v[K] + 1); }

// Pin case 5: C, the part of the column reactions that the difference of the
// two loads causes.
ext pinC5(Slots v) {
    return (v[H] * v[H]) * (5 * v[H] * v[K] + 6 * (2 * v[H] + v[F])) / (16 * v[AN]) * (v[W5] - v[W5R]);
}

// Fixed case 6: G and J.
ext fixedG6(Slots v) { return v[F] * (v[K] * v[H] + v[F] + 2 * v[F] * v[K]) / v[AN]; }
ext fixedJ6(Slots v) { return (3 * v[K] + 2) / (6 * v[K] + 2); }

// Stops the command when a position lies outside the left half of the span,
// where the formulas of its case do not hold.
void requireLeftHalf(Calc& c, int slot, const char* text) {
    const ext p = c.value(slot), l = c.value(L);
    if (!(p >= 0 && p <= l / 2)) c.fail(text);
}

const char* const kALeftHalf = "a は 0 以上 l/2 以下で入力してください.";
const char* const kXLeftHalf = "x は 0 以上 l/2 以下で入力してください.";

// Case 3 starts alike under both base conditions: read, check, b = l − a.
void startCase3(Calc& c) {
    c.load(P3, "Edit15");
    c.load(A3, "Edit16");
    requireLeftHalf(c, A3, kALeftHalf);
    c.f(B3, HQ_F(v[L] - v[A3]));
    c.show("Panel52", B3);  // b is shown with all its digits
}

void fixedCases(Calc& c) {
    if (c.ticked(1)) {
        c.load(W1, "Edit13");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F((v[L] * v[L]) * v[W1] / 8 * (v[K] * (4 * v[H] + 5 * v[F]) + v[F]) / v[AN]));
        // Ma = Md
        c.f(S11, HQ_F((v[L] * v[L]) * v[W1] / 48 * (v[K] * v[H] * (8 * v[H] + 15 * v[F]) + v[F] * (6 * v[H] - v[F])) /
                      v[AN]));
        // Mb = Mc
        c.f(S12, HQ_F(-(v[L] * v[L]) * v[W1] / 48 * (v[F] * v[F] + v[K] * v[H] * (16 * v[H] + 15 * v[F])) / v[AN]));
        // Me
        c.f(S13, HQ_F((v[L] * v[L]) * v[W1] / 8 - (v[H] + v[F]) * v[HA1] + v[S11]));
        c.roundRun(VA1, S13);
        c.show("Panel42", VA1);
        c.show("Panel43", HA1);
        c.show("Panel46", S11);
        c.show("Panel44", S12);
        c.show("Panel45", S13);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit14");
        c.f(VA2, HQ_F(v[P2] / 2));
        c.f(HA2, HQ_F(v[P2] * v[L] / 4 * (v[K] * (3 * v[H] + 4 * v[F]) + v[F]) / v[AN]));
        // Ma = Md
        c.f(S17, HQ_F(((v[H] * v[H]) * v[K] + v[H] * v[F] * (2 * v[K] + 1)) * (v[P2] * v[L] / 4) / v[AN]));
        c.f(MB2, HQ_F(v[S17] - v[HA2] * v[H]));
        c.f(ME2, HQ_F(v[S17] - (v[H] + v[F]) * v[HA2] + v[P2] * v[L] / 4));
        c.roundRun(VA2, ME2);
        c.show("Panel47", VA2);
        c.show("Panel48", HA2);
        c.show("Panel51", S17);
        c.show("Panel49", MB2);
        c.show("Panel50", ME2);
    }
    if (c.ticked(3)) {
        startCase3(c);
        // Vd first; Va follows from vertical equilibrium.
        c.f(VD3, HQ_F((3 * v[K] * (v[L] * v[L]) + (2 * v[B3] + v[L]) * v[A3]) * (v[P3] * v[A3] / (v[L] * v[L] * v[L])) /
                      (3 * v[K] + 1)));
        c.f(VA3, HQ_F(v[P3] - v[VD3]));
        c.f(HA3, HQ_F((3 * v[K] * (v[L] * v[L]) * (v[H] + v[F]) - 4 * (v[A3] * v[A3]) * v[F] * (v[K] + 1) -
                       3 * v[A3] * v[L] * (v[K] * v[H] - v[F])) *
                      (v[P3] * v[A3] / (v[L] * v[L])) / v[AN]));
        // Ma, Md
        c.f(S26, HQ_F((fixedX3(v) - fixedY3(v)) * v[P3] * v[A3] / (2 * (v[L] * v[L]))));
        c.f(MD3, HQ_F((fixedX3(v) + fixedY3(v)) * v[P3] * v[A3] / (2 * (v[L] * v[L]))));
        // Mb, Mc, Me
        c.f(S28, HQ_F(v[S26] - v[HA3] * v[H]));
        c.f(MC3, HQ_F(v[MD3] - v[HA3] * v[H]));
        c.f(ME3, HQ_F(v[MD3] - (v[H] + v[F]) * v[HA3] + v[VD3] * v[L] / 2));
        c.f(MP3, HQ_F(v[S26] - (v[H] + 2 * v[F] * v[A3] / v[L]) * v[HA3] + v[VA3] * v[A3]));
        c.roundRun(VA3, MP3);
        c.show("Panel53", VA3);
        c.show("Panel54", VD3);
        c.show("Panel55", HA3);
        c.show("Panel56", S26);
        c.show("Panel59", MD3);
        c.show("Panel57", S28);
        c.show("Panel58", MC3);
        c.show("Panel60", ME3);
        c.show("Panel120", MP3);
    }
    if (c.ticked(4)) {
        // w over the left half of the span
        c.load(S32, "Edit17");
        // Va, Vd, Ha
        c.f(S33, HQ_F(v[S32] * v[L] / 32 * (36 * v[K] + 13) / (3 * v[K] + 1)));
        c.f(S34, HQ_F(v[S32] * v[L] / 32 * (12 * v[K] + 3) / (3 * v[K] + 1)));
        c.f(S35, HQ_F((v[L] * v[L]) * v[S32] / 16 * (v[K] * (4 * v[H] + 5 * v[F]) + v[F]) / v[AN]));
        // Ma, Md, Mb, Mc
        c.f(S36, HQ_F((v[L] * v[L]) * v[S32] / 96 * (fixedZ4(v) - fixedT4(v))));
        c.f(MD4, HQ_F((v[L] * v[L]) * v[S32] / 96 * (fixedZ4(v) + fixedT4(v))));
        c.f(MB4, HQ_F(-(v[L] * v[L]) * v[S32] / 96 * (fixedU4(v) + fixedT4(v))));
        c.f(MC4, HQ_F(-(v[L] * v[L]) * v[S32] / 96 * (fixedU4(v) - fixedT4(v))));
        // Me
        c.f(S40, HQ_F(v[MD4] - (v[H] + v[F]) * v[S35] + v[S34] * v[L] / 2));
        c.roundRun(S33, S40);
        c.show("Panel61", S33);
        c.show("Panel62", S34);
        c.show("Panel63", S35);
        c.show("Panel64", S36);
        c.show("Panel67", MD4);
        c.show("Panel65", MB4);
        c.show("Panel66", MC4);
        c.show("Panel68", S40);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit18");
        // Vd; Hd before Ha
        c.f(S42, HQ_F((v[H] * v[H]) * v[W5] / (2 * v[L]) * v[K] / (3 * v[K] + 1)));
        c.f(HD5, HQ_F(-(v[H] * v[H]) * v[W5] * v[K] / 4 * (v[H] * (v[K] + 3) + 2 * v[F]) / v[AN]));
        c.f(HA5, HQ_F(-v[W5] * v[H] - v[HD5]));
        c.f(MA5, HQ_F(-(v[H] * v[H]) * v[W5] / 24 * (fixedQ5(v) + fixedR5(v))));
        c.f(MD5, HQ_F(-(v[H] * v[H]) * v[W5] / 24 * (fixedQ5(v) - fixedR5(v))));
        c.f(MB5, HQ_F(v[MA5] - v[HA5] * v[H] - (v[H] * v[H]) * v[W5] / 2));
        c.f(MC5, HQ_F(v[MD5] + v[HD5] * v[H]));
        c.f(ME5, HQ_F(v[MD5] + (v[H] + v[F]) * v[HD5] + v[S42] * v[L] / 2));
        c.roundRun(S42, ME5);
        c.show("Panel69", S42);
        c.show("Panel70", HA5);
        c.show("Panel71", HD5);
        c.show("Panel75", MA5);
        c.show("Panel78", MD5);
        c.show("Panel76", MB5);
        c.show("Panel77", MC5);
        c.show("Panel79", ME5);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit19");
        // Vd
        c.f(S50, HQ_F(3 * v[P6] * v[H] / (2 * v[L]) * v[K] / (3 * v[K] + 1)));
        c.f(HD6, HQ_F(-v[P6] * v[K] * v[H] / 2 * (v[H] * (v[K] + 4) + 3 * v[F]) / v[AN]));
        c.f(HA6, HQ_F(-v[P6] - v[HD6]));
        c.f(MA6, HQ_F(-v[P6] * v[H] / 2 * (fixedG6(v) + fixedJ6(v))));
        // Md
        c.f(S54, HQ_F(-v[P6] * v[H] / 2 * (fixedG6(v) - fixedJ6(v))));
        c.f(MB6, HQ_F(v[MA6] - v[HA6] * v[H]));
        c.f(MC6, HQ_F(v[S54] + v[HD6] * v[H]));
        c.f(ME6, HQ_F(v[S54] + (v[H] + v[F]) * v[HD6] + v[S50] * v[L] / 2));
        c.roundRun(S50, ME6);
        c.show("Panel80", S50);
        c.show("Panel82", HD6);
        c.show("Panel81", HA6);
        c.show("Panel83", MA6);
        c.show("Panel86", S54);
        c.show("Panel84", MB6);
        c.show("Panel85", MC6);
        c.show("Panel87", ME6);
    }
}

void pinCases(Calc& c) {
    if (c.ticked(1)) {
        c.load(W1, "Edit13");
        c.load(S17, "Edit30");  // x, the position of Mx
        requireLeftHalf(c, S17, kXLeftHalf);
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F((v[L] * v[L]) * v[W1] / 32 * (8 * v[H] + 5 * v[F]) / v[AN]));
        // Mb = Mc, Me, Mx
        c.f(S11, HQ_F(-v[HA1] * v[H]));
        c.f(S12, HQ_F((v[L] * v[L]) * v[W1] / 8 - (v[H] + v[F]) * v[HA1]));
        c.f(S13, HQ_F(v[VA1] * v[S17] - (2 * v[F] * v[S17] / v[L] + v[H]) * v[HA1] - v[W1] * (v[S17] * v[S17]) / 2));
        c.roundRun(VA1, S13);
        c.show("Panel42", VA1);
        c.show("Panel43", HA1);
        c.show("Panel44", S11);
        c.show("Panel46", S12);
        c.show("Panel45", S13);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit14");
        c.f(VA2, HQ_F(v[P2] / 2));
        c.f(HA2, HQ_F((3 * v[H] + 2 * v[F]) / v[AN] * v[P2] * v[L] / 8));
        c.f(MB2, HQ_F(-v[HA2] * v[H]));
        c.f(ME2, HQ_F(v[P2] * v[L] / 4 - (3 * v[H] + 2 * v[F]) * (v[H] + v[F]) / (8 * v[AN]) * v[P2] * v[L]));
        // The run covers S17 too, so x is stored rounded from here on.
        c.roundRun(VA2, ME2);
        c.show("Panel47", VA2);
        c.show("Panel48", HA2);
        c.show("Panel49", MB2);
        c.show("Panel50", ME2);
    }
    if (c.ticked(3)) {
        startCase3(c);
        c.f(VA3, HQ_F(v[P3] * v[B3] / v[L]));
        c.f(VD3, HQ_F(v[P3] * v[A3] / v[L]));
        c.f(HA3, HQ_F(((3 * (v[L] * v[L]) - 4 * (v[A3] * v[A3])) * v[F] + 6 * v[B3] * v[H] * v[L]) *
                      (v[P3] * v[A3] / (4 * (v[L] * v[L]))) / v[AN]));
        // Mb = Mc, Me
        c.f(S26, HQ_F(-v[HA3] * v[H]));
        c.f(S28, HQ_F(v[P3] * v[A3] / 2 - (v[H] + v[F]) * v[HA3]));
        c.f(MP3, HQ_F(v[VA3] * v[A3] - (v[H] + 2 * v[F] * v[A3] / v[L]) * v[HA3]));
        c.roundRun(VA3, MP3);
        c.show("Panel53", VA3);
        c.show("Panel54", VD3);
        c.show("Panel55", HA3);
        c.show("Panel56", S26);
        c.show("Panel57", S28);
        c.show("Panel120", MP3);
    }
    if (c.ticked(4)) {
        // P/2 at each eave, P at the quarter points and the ridge
        c.load(S32, "Edit17");
        // Va = Vd, Ha = −Hd, Mb = Mc, Me
        c.f(S33, HQ_F(2 * v[S32]));
        c.f(S34, HQ_F(v[S32] * v[L] / 32 * (30 * v[H] + 19 * v[F]) / v[AN]));
        c.f(S35, HQ_F(-v[S34] * v[H]));
        c.f(S36, HQ_F(v[S32] * v[L] / 2 - (v[H] + v[F]) * v[S34]));
        // Mp under the load at l/4, where the rafter stands h + f/2 high.
        c.f(S40, HQ_F(3 * v[S32] * v[L] / 8 - v[S34] * (v[F] / 2 + v[H])));
        c.roundRun(S33, S40);
        c.show("Panel61", S33);
        c.show("Panel62", S34);
        c.show("Panel63", S35);
        c.show("Panel64", S36);
        c.show("Panel68", S40);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit18");
        c.load(W5R, "Edit31");
        // Va; Hd before Ha, so that Ha + Hd = −(w + w')·h.
        c.f(S42, HQ_F(-(v[H] * v[H]) / (2 * v[L]) * (v[W5] + v[W5R])));
        c.f(HD5, HQ_F(-pinC5(v) - v[W5R] * v[H]));
        c.f(HA5, HQ_F(pinC5(v) - v[W5] * v[H]));
        c.roundRun(S42, HD5);
        c.show("Panel69", S42);
        c.show("Panel70", HA5);
        c.show("Panel71", HD5);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit19");
        // Va
        c.f(S50, HQ_F(-v[P6] * v[H] / v[L]));
        c.f(HD6, HQ_F(-v[P6] * v[H] / 4 * (2 * v[H] * v[K] + 3 * (2 * v[H] + v[F])) / v[AN]));
        c.f(HA6, HQ_F(-v[P6] - v[HD6]));
        // Me
        c.f(S54, HQ_F(v[P6] * v[H] / 2 + (v[H] + v[F]) * v[HD6]));
        c.f(MB6, HQ_F(-v[HA6] * v[H]));
        c.f(MC6, HQ_F(v[HD6] * v[H]));
        c.roundRun(S50, MC6);
        c.show("Panel80", S50);
        c.show("Panel82", HD6);
        c.show("Panel81", HA6);
        c.show("Panel86", S54);
        c.show("Panel84", MB6);
        c.show("Panel85", MC6);
    }
}

}  // namespace

void calcGable(Calc& c) {
    if (!c.required({"Edit33", "Edit34", "Edit35", "Edit36", "Edit37"})) return;
    c.zeroSheet();
    c.parse(H, "Edit33");
    c.parse(L, "Edit34");
    c.parse(IG, "Edit35");
    c.parse(IC, "Edit36");
    c.parse(F, "Edit37");
    c.f(S, HQ_F(xsqrt(v[L] / 2 * (v[L] / 2) + v[F] * v[F])));
    c.deriveGeo(S);
    c.f(K, HQ_F(v[IG] * v[H] / v[IC] / v[S]));
    c.deriveGeo(K);
    c.show("Panel117", S);
    c.show("Panel115", K);
    if (c.fixedBases()) {
        // N
        c.f(AN,
            HQ_F((v[F] * v[F] + v[H] * v[H] + v[H] * v[F]) * 4 * v[K] + (v[K] * v[H] + v[F]) * (v[K] * v[H] + v[F])));
    } else {
        // α
        c.f(AN, HQ_F((v[H] * v[H]) * (v[K] + 3) + (3 * v[H] + v[F]) * v[F]));
    }
    c.deriveGeo(AN);
    c.show("Panel116", AN);
    if (c.fixedBases())
        fixedCases(c);
    else
        pinCases(c);
}

}  // namespace honegumi
