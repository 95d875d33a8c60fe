// Arch frame: two pinned columns of height h carrying a parabolic arch of span
// l and rise f. Nodes a b c d at the columns, e at the crown; the arch axis at
// the distance x from b lies y = 4f/l² · x(l − x) above the column tops.
#include "formula.h"
#include "arch_slots.h"
#include "extended.h"

namespace honegumi {

namespace {

using namespace arch_slots;

}  // namespace

void calcArch(Calc& c) {
    if (!c.required({"Edit41", "Edit42", "Edit43", "Edit44", "Edit45"})) return;
    c.zeroSheet();
    c.parse(H, "Edit41");
    c.parse(L, "Edit42");
    c.parse(IG, "Edit43");
    c.parse(IC, "Edit44");
    c.parse(F, "Edit45");

    c.f(K, HQ_F(v[IG] / v[IC] * v[H] / v[L]));
    c.deriveGeo(K);
    c.f(BETA, HQ_F(v[H] * v[H] * 5 * (2 * v[K] + 3) + 4 * v[F] * (5 * v[H] + 2 * v[F])));
    c.deriveGeo(BETA);
    c.load(X, "Edit32");
    c.f(Y, HQ_F(4 * v[F] / (v[L] * v[L]) * v[X] * (v[L] - v[X])));
    c.deriveGeo(Y);
    c.show("Panel118", K);
    c.show("Panel119", BETA);
    c.show("Panel121", Y);

    if (c.ticked(1)) {
        c.load(W1, "Edit20");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F(v[L] * v[L] * v[W1] / 4 * (5 * v[H] + 4 * v[F]) / v[BETA]));
        c.f(MB1, HQ_F(-v[HA1] * v[H]));
        c.f(ME1, HQ_F(v[L] * v[L] * v[W1] / 8 - (v[H] + v[F]) * v[HA1]));
        c.roundRun(VA1, ME1);
        c.show("Panel88", VA1);
        c.show("Panel89", HA1);
        c.show("Panel90", MB1);
        c.show("Panel91", ME1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit21");
        c.f(VA2, HQ_F(v[P2] / 2));
        c.f(HA2, HQ_F(5 * v[P2] * v[L] / 16 * (6 * v[H] + 5 * v[F]) / v[BETA]));
        c.f(MB2, HQ_F(-v[HA2] * v[H]));
        c.f(ME2, HQ_F(v[P2] * v[L] / 4 - (v[H] + v[F]) * v[HA2]));
        c.roundRun(VA2, ME2);
        c.show("Panel92", VA2);
        c.show("Panel93", HA2);
        c.show("Panel94", MB2);
        c.show("Panel95", ME2);
    }
    if (c.ticked(3)) {
        c.load(P3, "Edit22");
        c.load(A3, "Edit23");
        // The formulas hold for a load on the left half of the arch.
        const ext a = c.value(A3), l = c.value(L);
        if (!(a >= 0 && a <= l / 2)) c.fail("a は 0 以上 l/2 以下で入力してください.");
        c.f(B3, HQ_F(v[L] - v[A3]));
        c.show("Panel96", B3);
        c.f(VA3, HQ_F(v[P3] * v[B3] / v[L]));
        c.f(VD3, HQ_F(v[P3] * v[A3] / v[L]));
        c.f(HA3, HQ_F(((v[L] * v[L] + v[A3] * v[B3]) * (2 * v[F]) + v[L] * v[L] * (3 * v[H])) *
                      (5 * v[P3] * v[A3] * v[B3] / (v[L] * v[L] * (2 * v[L]))) / v[BETA]));
        c.f(MB3, HQ_F(-v[HA3] * v[H]));
        c.f(MP3, HQ_F(v[P3] * v[A3] * v[B3] / v[L] - (4 * v[A3] * v[B3] * v[F] / (v[L] * v[L]) + v[H]) * v[HA3]));
        c.f(ME3, HQ_F(v[P3] * v[A3] / 2 - (v[H] + v[F]) * v[HA3]));
        c.roundRun(VA3, MP3);
        c.show("Panel97", VA3);
        c.show("Panel98", VD3);
        c.show("Panel99", HA3);
        c.show("Panel100", MB3);
        c.show("Panel101", ME3);
        c.show("Panel102", MP3);
    }
    if (c.ticked(4)) {
        // The reactions are the load itself, shown as entered.
        c.load(P4, "Edit24");
        c.copy(VA4, P4);
        c.f(HA4, HQ_F(10 * v[P4] * v[L] * (27 * v[H] + 22 * v[F]) / (81 * v[BETA])));
        c.f(MB4, HQ_F(-v[HA4] * v[H]));
        c.f(ME4, HQ_F(v[P4] * v[L] / 2 - (v[H] + v[F]) * v[HA4] - v[P4] * v[L] / 6));
        c.roundRun(HA4, ME4);
        c.show("Panel103", VA4);
        c.show("Panel104", HA4);
        c.show("Panel105", MB4);
        c.show("Panel106", ME4);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit25");
        c.load(W5R, "Edit26");
        c.f(VA5, HQ_F(-(v[H] * v[H]) / (2 * v[L]) * (v[W5] + v[W5R])));
        // C, the share of the unequal loads, is evaluated inside each formula.
#define HQ_ARCH_C (v[H] * v[H] * (((5 * v[K] + 6) * v[H] + 4 * v[F]) / (8 * v[BETA]) * 5) * (v[W5] - v[W5R]))
        c.f(HA5, HQ_F(HQ_ARCH_C + (-v[W5]) * v[H]));
        c.f(HD5, HQ_F(-(HQ_ARCH_C) + (-v[W5R]) * v[H]));
#undef HQ_ARCH_C
        c.roundRun(VA5, HD5);
        c.show("Panel107", VA5);
        c.show("Panel108", HA5);
        c.show("Panel109", HD5);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit27");
        c.f(VA6, HQ_F(-v[P6] * v[H] / v[L]));
        c.f(HD6, HQ_F(-5 * v[P6] / 2 * (v[H] * v[H] * (2 * v[K] + 3) + 2 * v[F] * v[H]) / v[BETA]));
        c.f(HA6, HQ_F(-v[P6] - v[HD6]));
        c.f(MB6, HQ_F(-v[HA6] * v[H]));
        c.f(MC6, HQ_F(v[HD6] * v[H]));
        c.f(ME6, HQ_F(v[P6] * v[H] / 2 + (v[H] + v[F]) * v[HD6]));
        c.roundRun(VA6, ME6);
        c.show("Panel110", VA6);
        c.show("Panel112", HD6);
        c.show("Panel111", HA6);
        c.show("Panel113", MB6);
        c.show("Panel114", MC6);
        c.show("Panel122", ME6);
    }
}

}  // namespace honegumi
