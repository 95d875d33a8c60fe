// Irregular portal frame: pinned bases a and d, the left column ab of height
// h, the right column dc of height h + f, and a straight girder bc that rises
// by f over the span l.
#include <cmath>

#include "formula.h"
#include "irregular_slots.h"
#include "extended.h"

namespace honegumi {

namespace {

using namespace irregular_slots;

}  // namespace

void calcIrregularPortal(Calc& c) {
    if (!c.required({"Edit28", "Edit38", "Edit39", "Edit40", "Edit46"})) return;
    c.zeroSheet();
    c.parse(H, "Edit28");
    c.parse(L, "Edit38");
    c.parse(IG, "Edit39");
    c.parse(IC, "Edit40");
    c.parse(F, "Edit46");

    // The five derived values are all formed from unrounded values, then
    // rounded together half away from zero.
    c.f(S, HQ_F(xsqrt(v[L] * v[L] + v[F] * v[F])));
    c.f(K, HQ_F(v[IG] / v[IC] * v[H] / v[S]));
    c.f(N, HQ_F(v[F] / v[H] + 1));
    c.f(BETA, HQ_F((1 + v[K]) * 2 + v[N]));
    c.f(NC, HQ_F((v[N] * v[N] + (1 + v[N])) + (v[N] * v[N] * v[N] + 1) * v[K]));
    c.deriveRun(S, NC);
    c.show("Panel127", S);
    c.show("Panel128", K);
    c.show("Panel129", N);
    c.show("Panel130", BETA);
    c.show("Panel131", NC);

    if (c.ticked(1)) {
        c.load(W1, "Edit52");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F(v[L] * v[L] * ((1 + v[N]) / v[NC] * v[W1]) / (8 * v[H])));
        c.f(MB1, HQ_F(-v[HA1] * v[H]));
        c.f(MC1, HQ_F(-v[HA1] * v[N] * v[H]));
        c.f(MO1, HQ_F(v[L] * v[L] * v[W1] / 8 - v[HA1] * v[H] * ((1 + v[N]) / 2)));
        c.roundRun(VA1, MO1);
        c.show("Panel132", VA1);
        c.show("Panel133", HA1);
        c.show("Panel134", MB1);
        c.show("Panel135", MC1);
        c.show("Panel136", MO1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit53");
        c.load(A2, "Edit54");
        c.f(B2, HQ_F(v[L] - v[A2]));
        c.f(VA2, HQ_F(v[P2] * v[B2] / v[L]));
        c.f(VD2, HQ_F(v[P2] * v[A2] / v[L]));
        c.f(HA2, HQ_F(((2 + v[N]) * v[L] + (v[N] - 1) * v[A2]) / v[NC] * v[P2] * v[A2] * v[B2] /
                      (v[L] * v[L] * (2 * v[H]))));
        c.f(MB2, HQ_F(-v[HA2] * v[H]));
        c.f(MC2, HQ_F(-v[HA2] * v[N] * v[H]));
        c.f(MP2, HQ_F(v[P2] * v[A2] * v[B2] / v[L] - (v[A2] * v[F] / v[L] + v[H]) * v[HA2]));
        c.roundRun(VA2, MP2);  // b is shown as computed
        c.show("Panel143", B2);
        c.show("Panel137", VA2);
        c.show("Panel138", VD2);
        c.show("Panel139", HA2);
        c.show("Panel140", MB2);
        c.show("Panel141", MC2);
        c.show("Panel142", MP2);
    }
    if (c.ticked(3)) {
        c.load(W3, "Edit55");
        c.f(VD3, HQ_F(v[H] * v[H] * v[W3] / (2 * v[L])));
        c.f(HD3, HQ_F(-(5 * v[K] + 4 + 2 * v[N]) / v[NC] * v[W3] * v[H] / 8));
        c.f(HA3, HQ_F(-v[W3] * v[H] - v[HD3]));
        c.f(MB3, HQ_F(-v[HA3] * v[H] - v[H] * v[H] * v[W3] / 2));
        c.f(MC3, HQ_F(v[HD3] * v[N] * v[H]));
        c.roundRun(VD3, MC3);
        c.show("Panel144", VD3);
        c.show("Panel145", HA3);
        c.show("Panel146", HD3);
        c.show("Panel147", MB3);
        c.show("Panel148", MC3);
    }
    if (c.ticked(4)) {
        c.load(W4, "Edit56");
        c.f(VA4, HQ_F(v[H] * v[H] * (v[N] * v[N] * v[W4]) / (2 * v[L])));
        c.f(HA4, HQ_F(v[N] * v[N] * ((v[N] * v[N] * 5 * v[K] + (2 * v[N] + 1) * 2) / v[NC] * v[W4]) * v[H] / 8));
        c.f(HD4, HQ_F(v[W4] * v[N] * v[H] - v[HA4]));
        c.f(MB4, HQ_F(-v[HA4] * v[H]));
        c.f(MC4, HQ_F(v[VA4] * v[L] - v[HA4] * v[N] * v[H]));
        c.roundRun(VA4, MC4);
        c.show("Panel149", VA4);
        c.show("Panel150", HA4);
        c.show("Panel151", HD4);
        c.show("Panel152", MB4);
        c.show("Panel153", MC4);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit57");
        c.f(VD5, HQ_F((2 * v[H] + v[F]) * v[W5] * v[F] / (2 * v[L])));
        c.f(HD5, HQ_F(-(4 * v[H] * v[BETA] + (1 + v[N]) * v[F]) / v[NC] * v[W5] * v[F] / (8 * v[H])));
        c.f(HA5, HQ_F(-v[W5] * v[F] - v[HD5]));
        c.f(MB5, HQ_F(-v[HA5] * v[H]));
        c.f(MC5, HQ_F(v[HD5] * v[N] * v[H]));
        c.roundRun(VD5, MC5);
        c.show("Panel154", VD5);
        c.show("Panel155", HA5);
        c.show("Panel156", HD5);
        c.show("Panel157", MB5);
        c.show("Panel158", MC5);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit58");
        c.f(VD6, HQ_F(v[P6] * v[H] / v[L]));
        c.f(HD6, HQ_F(-v[BETA] * v[P6] / (2 * v[NC])));
        c.f(HA6, HQ_F(-v[P6] - v[HD6]));
        c.f(MB6, HQ_F(-v[HA6] * v[H]));
        c.f(MC6, HQ_F(v[HD6] * v[N] * v[H]));
        c.roundRun(VD6, MC6);
        c.show("Panel159", VD6);
        c.show("Panel160", HA6);
        c.show("Panel161", HD6);
        c.show("Panel162", MB6);
        c.show("Panel163", MC6);
    }
}

}  // namespace honegumi
