// Lean-to frame: one column A–B with a pinned base, a knee B and a girder B–C
// leaning on a pinned support C of the main building. C lies higher than B by
// the rise f (mono-pitch) or level with it (flat); each shape has its own six
// load cases.
#include <cmath>

#include "formula.h"
#include "leanto_slots.h"
#include "extended.h"

namespace honegumi {

namespace {

using namespace leanto_slots;

// Box 5, the horizontal uniform load on the column: the shapes differ only in
// the vertical reaction, which the rise of C changes.
void columnUniformLoad(Calc& c, Formula va) {
    c.load(W5, "Edit65");
    c.f(VA5, va);
    c.f(HA5, HQ_F((-v[W5]) * v[H] * (3 * v[K] + 4) / (8 * v[M])));
    c.f(HC5, HQ_F((-v[W5]) * v[H] * (5 * v[K] + 4) / (8 * v[M])));
    c.f(MB5, HQ_F(v[H] * v[H] * ((-v[W5]) * v[K]) / (8 * v[M])));
    c.f(YM5, HQ_F((3 * v[K] + 4) * v[H] / (8 * v[M])));
    c.f(MMAX5, HQ_F((3 * v[K] + 4) * (3 * v[K] + 4) * (v[H] * v[H] * v[W5]) / (v[M] * v[M] * 128)));
    c.roundRun(VA5, MMAX5);
    c.show("Panel191", VA5);
    c.show("Panel192", HA5);
    c.show("Panel193", HC5);
    c.show("Panel194", MB5);
    c.show("Panel196", YM5);
    c.show("Panel195", MMAX5);
}

void monoPitch(Calc& c) {
    // An empty rise is not a missing input but a bad number.
    c.parse(F, "Edit51");
    c.f(S, HQ_F(xsqrt(v[F] * v[F] + v[L] * v[L])));
    c.deriveGeo(S);
    c.f(K, HQ_F(v[IG] * v[H] / v[IC] / v[S]));
    c.deriveGeo(K);
    c.f(M, HQ_F(1 + v[K]));
    c.show("Panel164", S);
    c.show("Panel165", K);
    c.show("Panel166", M);

    if (c.ticked(1)) {
        c.load(W1, "Edit59");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2 * ((v[H] + v[F]) / (4 * v[H] * v[M]) + 1)));
        c.f(VC1, HQ_F(v[W1] * v[L] / 2 * (1 - (v[H] + v[F]) / (4 * v[H] * v[M]))));
        c.f(HA1, HQ_F(v[L] * v[L] * v[W1] / (8 * v[H] * v[M])));
        c.f(MB1, HQ_F(v[L] * v[L] * (-v[W1]) / (8 * v[M])));
        c.f(XM1, HQ_F((4 * v[K] + 3) * v[L] / (8 * v[M])));
        c.f(MMAX1, HQ_F((4 * v[K] + 3) * (4 * v[K] + 3) * (v[L] * v[L] * v[W1]) / (v[M] * v[M] * 128)));
        c.roundRun(VA1, MMAX1);
        c.show("Panel167", VA1);
        c.show("Panel168", VC1);
        c.show("Panel169", HA1);
        c.show("Panel170", MB1);
        c.show("Panel173", XM1);
        c.show("Panel172", MMAX1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit61");
        c.f(HA2, HQ_F(3 * v[P2] * v[L] / (16 * v[H] * v[M])));
        c.f(VA2, HQ_F((v[H] + v[F]) * v[HA2] / v[L] + v[P2] / 2));
        c.f(VC2, HQ_F(v[P2] / 2 - (v[H] + v[F]) * v[HA2] / v[L]));
        c.f(MB2, HQ_F(-3 * v[P2] * v[L] / (16 * v[M])));
        c.f(MP2, HQ_F(v[P2] * v[L] * (8 * v[K] + 5) / (32 * v[M])));
        c.roundRun(VA2, MP2);
        c.show("Panel174", VA2);
        c.show("Panel175", VC2);
        c.show("Panel176", HA2);
        c.show("Panel177", MB2);
        c.show("Panel178", MP2);
    }
    if (c.ticked(3)) {
        c.load(P3, "Edit62");
        c.load(A3, "Edit63");
        c.f(B3, HQ_F(v[L] - v[A3]));
        c.f(HA3, HQ_F(v[P3] * v[A3] * v[B3] * (v[L] + v[B3]) / (v[L] * v[L] * 2 * v[H] * v[M])));
        c.f(VA3, HQ_F(v[P3] * v[B3] / v[L] + (v[H] + v[F]) * v[HA3] / v[L]));
        c.f(VC3, HQ_F(v[P3] * v[A3] / v[L] - (v[H] + v[F]) * v[HA3] / v[L]));
        c.f(MB3, HQ_F((-v[P3]) * v[A3] * v[B3] * (v[L] + v[B3]) / (v[L] * v[L] * 2 * v[M])));
        c.f(MP3, HQ_F((v[L] * v[L] * (2 * v[K]) + 3 * v[A3] * v[L] - v[A3] * v[A3]) * (v[P3] * v[A3] * v[B3]) /
                      (v[L] * v[L] * 2 * v[L] * v[M])));
        c.roundRun(VA3, MP3);
        c.show("Panel179", B3);
        c.show("Panel180", VA3);
        c.show("Panel181", VC3);
        c.show("Panel182", HA3);
        c.show("Panel183", MB3);
        c.show("Panel184", MP3);
    }
    if (c.ticked(4)) {
        // Horizontal load on the girder over the rise: Va, Ha, Hc, Mb, ym, Mmax.
        c.load(LOAD4, "Edit64");
        c.f(S30, HQ_F(v[F] * v[F] * v[LOAD4] / (2 * v[L]) * ((v[H] + v[F]) / (4 * v[H] * v[M]) + 1)));
        c.f(S31, HQ_F(v[F] * v[F] * v[LOAD4] / (8 * v[H] * v[M])));
        c.f(S32, HQ_F((-v[LOAD4]) * v[F] * (v[F] / (8 * v[H] * v[M]) + 1)));
        c.f(MB4, HQ_F(v[F] * v[F] * (-v[LOAD4]) / (8 * v[M])));
        c.f(YM4, HQ_F((1 - 1 / (4 * v[M])) * (v[F] / 2)));
        c.f(MMAX4, HQ_F((4 * v[M] - 1) * (4 * v[M] - 1) * (v[F] * v[F] * v[LOAD4]) / (v[M] * v[M] * 128)));
        c.roundRun(S30, MMAX4);
        c.show("Panel185", S30);
        c.show("Panel186", S31);
        c.show("Panel187", S32);
        c.show("Panel188", MB4);
        c.show("Panel190", YM4);
        c.show("Panel189", MMAX4);
    }
    if (c.ticked(5))
        columnUniformLoad(c, HQ_F(v[W5] * v[H] * ((5 * v[F] + v[H]) * v[K] + 4 * v[F]) / (8 * v[L] * v[M])));
    if (c.ticked(6)) {
        // A load at the knee goes straight into C: the column base carries no
        // horizontal reaction, so Ha keeps the 0 of the zeroed sheet.
        c.load(P6, "Edit66");
        c.f(VA6, HQ_F(v[P6] * v[F] / v[L]));
        c.f(HC6, HQ_F(-v[P6]));
        c.roundRun(VA6, HC6);
        c.show("Panel198", VA6);
        c.show("Panel199", HA6);
        c.show("Panel200", HC6);
    }
}

void flat(Calc& c) {
    c.f(K, HQ_F(v[IG] * v[H] / v[IC] / v[L]));
    c.deriveGeo(K);
    c.f(M, HQ_F(1 + v[K]));
    c.show("Panel165", K);
    c.show("Panel166", M);

    if (c.ticked(1)) {
        c.load(W1, "Edit59");
        c.load(X, "Edit60");
        c.f(VA1, HQ_F(v[W1] * v[L] * (4 * v[K] + 5) / (8 * v[M])));
        c.f(VC1, HQ_F(v[W1] * v[L] * (4 * v[K] + 3) / (8 * v[M])));
        c.f(HA1, HQ_F(v[L] * v[L] * v[W1] / (8 * v[H] * v[M])));
        c.f(MB1, HQ_F(v[L] * v[L] * (-v[W1]) / (8 * v[M])));
        c.f(MX, HQ_F(v[W1] * v[L] * v[X] * (4 * v[K] + 3) / (8 * v[M]) - v[X] * v[X] * v[W1] / 2));
        c.f(XM1, HQ_F((4 * v[K] + 3) * v[L] / (8 * v[M])));
        c.f(MMAX1, HQ_F((4 * v[K] + 3) * (4 * v[K] + 3) * (v[L] * v[L] * v[W1]) / (v[M] * v[M] * 128)));
        // Mx by the geometry rule; the box's results round a positive value
        // up from a thousandfold fraction of 0.499999 on.
        c.roundGeo(MX);
        c.roundRun(VA1, MMAX1, HQ_X(0.499999));
        c.show("Panel171", MX);
        c.show("Panel167", VA1);
        c.show("Panel168", VC1);
        c.show("Panel169", HA1);
        c.show("Panel170", MB1);
        c.show("Panel173", XM1);
        c.show("Panel172", MMAX1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit61");
        c.f(VA2, HQ_F((8 * v[K] + 11) / (16 * v[M]) * v[P2]));
        c.f(VC2, HQ_F((8 * v[K] + 5) / (16 * v[M]) * v[P2]));
        c.f(HA2, HQ_F(3 * v[P2] * v[L] / (16 * v[H] * v[M])));
        c.f(MB2, HQ_F(-3 * v[P2] * v[L] / (16 * v[M])));
        c.f(MP2, HQ_F(v[P2] * v[L] * (8 * v[K] + 5) / (32 * v[M])));
        c.roundRun(VA2, MP2);
        c.show("Panel174", VA2);
        c.show("Panel175", VC2);
        c.show("Panel176", HA2);
        c.show("Panel177", MB2);
        c.show("Panel178", MP2);
    }
    if (c.ticked(3)) {
        c.load(P3, "Edit62");
        c.load(A3, "Edit63");
        c.f(B3, HQ_F(v[L] - v[A3]));
        c.f(VA3, HQ_F((v[A3] * v[B3] * (v[L] + v[B3]) / (v[L] * v[L] * (2 * v[L]) * v[M]) + v[B3] / v[L]) * v[P3]));
        c.f(VC3, HQ_F(v[P3] - v[VA3]));
        c.f(HA3, HQ_F(v[P3] * v[A3] * v[B3] * (v[L] + v[B3]) / (v[L] * v[L] * 2 * v[H] * v[M])));
        c.f(MB3, HQ_F(-v[HA3] * v[H]));
        c.f(MP3, HQ_F(v[VC3] * v[B3]));
        c.roundRun(VA3, MP3);
        c.show("Panel179", B3);
        c.show("Panel180", VA3);
        c.show("Panel181", VC3);
        c.show("Panel182", HA3);
        c.show("Panel183", MB3);
        c.show("Panel184", MP3);
    }
    if (c.ticked(4)) {
        // Two point loads at the third points: Va, Vc, Ha, Mb.
        c.load(LOAD4, "Edit64");
        c.f(S30, HQ_F((1 / (3 * v[M]) + 1) * v[LOAD4]));
        c.f(S31, HQ_F(2 * v[LOAD4] - v[S30]));
        c.f(S32, HQ_F(v[LOAD4] * v[L] / (3 * v[H] * v[M])));
        c.f(MB4, HQ_F(-v[S32] * v[H]));
        c.roundRun(S30, MB4);
        c.show("Panel185", S30);
        c.show("Panel186", S31);
        c.show("Panel187", S32);
        c.show("Panel188", MB4);
    }
    if (c.ticked(5)) columnUniformLoad(c, HQ_F(v[H] * v[H] * v[W5] * v[K] / (8 * v[L] * v[M])));
    if (c.ticked(6)) {
        // Horizontal load on the column at height a; b is the rest up to B.
        c.load(P6, "Edit66");
        c.load(A6, "Edit67");
        c.f(B6, HQ_F(v[H] - v[A6]));
        c.f(VA6, HQ_F(v[P6] * v[A6] * v[B6] * v[K] * (v[A6] + v[H]) / (v[H] * v[H] * 2 * v[L] * v[M])));
        c.f(HA6, HQ_F((v[H] * v[H] * 2 * v[M] - v[A6] * v[K] * (v[A6] + v[H])) * ((-v[P6]) * v[B6]) /
                      (v[H] * v[H] * 2 * v[H] * v[M])));
        c.f(HC6, HQ_F((v[H] * v[H] * 2 * v[M] + v[B6] * v[K] * (v[A6] + v[H])) * ((-v[P6]) * v[A6]) /
                      (v[H] * v[H] * 2 * v[H] * v[M])));
        c.f(MB6, HQ_F((-v[P6]) * v[A6] * v[B6] * v[K] * (v[A6] + v[H]) / (v[H] * v[H] * 2 * v[M])));
        c.f(MP6, HQ_F((v[H] * v[H] * 2 * v[M] - v[A6] * v[K] * (v[A6] + v[H])) * (v[P6] * v[A6] * v[B6]) /
                      (v[H] * v[H] * 2 * v[H] * v[M])));
        c.roundRun(VA6, MP6);
        c.show("Panel197", B6);
        c.show("Panel198", VA6);
        c.show("Panel199", HA6);
        c.show("Panel200", HC6);
        c.show("Panel201", MB6);
        c.show("Panel202", MP6);
    }
}

}  // namespace

void calcLeanTo(Calc& c) {
    if (!c.required({"Edit47", "Edit48", "Edit49", "Edit50"})) return;
    c.zeroSheet();
    c.parse(H, "Edit47");
    c.parse(L, "Edit48");
    c.parse(IG, "Edit49");
    c.parse(IC, "Edit50");
    // Item 0 of the shape group is the mono-pitch; every other item is flat.
    if (c.setting() == static_cast<int>(LeanToShape::MonoPitch))
        monoPitch(c);
    else
        flat(c);
}

}  // namespace honegumi
