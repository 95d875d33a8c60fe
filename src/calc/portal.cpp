// Portal frame: two columns of height h, a girder of span l, nodes a b c d.
#include "formula.h"
#include "portal_slots.h"
#include "extended.h"

namespace honegumi {

namespace {

using namespace portal_slots;

void fixedCases(Calc& c) {
    if (c.ticked(1)) {
        c.load(W1, "Edit5");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F((v[L] * v[L] * v[W1]) / (4 * v[H] * (2 + v[K]))));
        c.f(MA1, HQ_F((v[L] * v[L] * v[W1]) / ((2 + v[K]) * 12)));
        c.f(MB1, HQ_F((v[L] * v[L] * (-v[W1])) / ((2 + v[K]) * 6)));
        c.f(MMAX1, HQ_F(v[L] * v[L] * v[W1] / 24 * (3 * v[K] + 2) / (2 + v[K])));
        c.roundRun(VA1, MMAX1);
        c.show("Panel4", VA1);
        c.show("Panel5", HA1);
        c.show("Panel8", MA1);
        c.show("Panel6", MB1);
        c.show("Panel7", MMAX1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit6");
        c.f(VA2, HQ_F(v[P2] / 2));
        c.f(HA2, HQ_F(3 * v[P2] * v[L] / ((2 + v[K]) * 8 * v[H])));
        c.f(MA2, HQ_F(v[P2] * v[L] / ((2 + v[K]) * 8)));
        c.f(MB2, HQ_F(-v[P2] * v[L] / ((2 + v[K]) * 4)));
        c.f(MP2, HQ_F(v[P2] * v[L] * (1 + v[K]) / ((2 + v[K]) * 4)));
        c.roundRun(VA2, MP2);
        c.show("Panel9", VA2);
        c.show("Panel10", HA2);
        c.show("Panel13", MA2);
        c.show("Panel11", MB2);
        c.show("Panel12", MP2);
    }
    if (c.ticked(3)) {
        c.load(P3, "Edit7");
        c.load(A3, "Edit8");
        c.f(B3, HQ_F(v[L] - v[A3]));
        c.show("Panel3", B3);
        c.f(VA3, HQ_F((v[L] * v[L] + v[L] * v[L] * (6 * v[K]) + v[A3] * v[L] - v[A3] * v[A3] * 2) * (v[P3] * v[B3]) /
                      (v[L] * v[L] * v[L] * (6 * v[K] + 1))));
        c.f(VD3, HQ_F((v[L] * v[L] * (6 * v[K]) + 3 * v[A3] * v[L] - v[A3] * v[A3] * 2) * (v[P3] * v[A3]) /
                      (v[L] * v[L] * v[L] * (6 * v[K] + 1))));
        c.f(HA3, HQ_F(3 * v[P3] * v[A3] * v[B3] / (2 * v[H] * v[L] * (2 + v[K]))));
        c.f(S23, HQ_F(v[P3] * v[A3] * v[B3] / (v[L] * v[L] * 2) * ((5 * v[K] - 1) * v[L] + 2 * v[A3] * (2 + v[K])) /
                      ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MD3, HQ_F(v[P3] * v[A3] * v[B3] / (v[L] * v[L] * 2) * ((7 * v[K] + 3) * v[L] - 2 * v[A3] * (2 + v[K])) /
                      ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MB3, HQ_F(-v[P3] * v[A3] * v[B3] / (v[L] * v[L] * 2) * ((13 * v[K] + 4) * v[L] - 2 * v[A3] * (2 + v[K])) /
                      ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(S26, HQ_F(-v[P3] * v[A3] * v[B3] / (v[L] * v[L] * 2) * (11 * v[K] * v[L] + 2 * v[A3] * (2 + v[K])) /
                      ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MP3, HQ_F(v[VA3] * v[A3] + v[MB3]));
        c.roundRun(VA3, MP3);
        c.show("Panel14", VA3);
        c.show("Panel15", VD3);
        c.show("Panel16", HA3);
        c.show("Panel17", S23);
        c.show("Panel20", MD3);
        c.show("Panel18", MB3);
        c.show("Panel19", S26);
        c.show("Panel21", MP3);
    }
    if (c.ticked(4)) {
        // Loads at the third points; the reactions are P itself.
        c.load(P4, "Edit9");
        c.copy(S29, P4);
        c.f(HA4, HQ_F(2 * v[P4] * v[L] / ((2 + v[K]) * 3 * v[H])));
        c.f(S31, HQ_F(2 * v[P4] * v[L] / ((2 + v[K]) * 9)));
        c.f(MB4, HQ_F(-4 * v[P4] * v[L] / ((2 + v[K]) * 9)));
        c.f(MP4, HQ_F(v[P4] * v[L] * (3 * v[K] + 2) / ((2 + v[K]) * 9)));
        c.roundRun(HA4, MP4);
        c.show("Panel22", S29);
        c.show("Panel23", HA4);
        c.show("Panel26", S31);
        c.show("Panel24", MB4);
        c.show("Panel25", MP4);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit11");
        // Va = (Mc − Mb)/l: the vertical reactions oppose the overturning of
        // the load toward d, so Va is negative for a positive w.
        c.f(VA5, HQ_F(v[H] * v[H] * (-v[W5]) * v[K] / ((6 * v[K] + 1) * v[L])));
        c.f(HA5, HQ_F(-v[W5] * v[H] / 8 * (6 * v[K] + 13) / (2 + v[K])));
        c.f(HD5, HQ_F(-v[W5] * v[H] / 8 * (2 * v[K] + 3) / (2 + v[K])));
        c.f(S38,
            HQ_F((v[K] * v[K] * 30 + 73 * v[K] + 15) * (v[H] * v[H] * (-v[W5]) / 24) / ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MD5, HQ_F((v[K] * v[K] * 18 + 35 * v[K] + 9) * (v[H] * v[H] * v[W5] / 24) / ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MB5, HQ_F(v[H] * v[H] * v[W5] / 24 * v[K] * (6 * v[K] + 23) / ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(MC5, HQ_F(v[H] * v[H] * (-v[W5]) / 24 * v[K] * (18 * v[K] + 25) / ((2 + v[K]) * (6 * v[K] + 1))));
        c.f(YM5, HQ_F((6 * v[K] + 13) * v[H] / ((2 + v[K]) * 8)));
        c.f(S43, HQ_F(v[S38] - v[HA5] * v[YM5] - v[YM5] * v[YM5] * v[W5] / 2));
        c.roundRun(VA5, S43);
        c.show("Panel27", VA5);
        c.show("Panel28", HA5);
        c.show("Panel29", HD5);
        c.show("Panel30", S38);
        c.show("Panel33", MD5);
        c.show("Panel31", MB5);
        c.show("Panel32", MC5);
        c.show("Panel41", YM5);
        c.show("Panel34", S43);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit12");
        c.f(VA6, HQ_F(-3 * v[P6] * v[H] * v[K] / ((6 * v[K] + 1) * v[L])));
        c.f(HA6, HQ_F(-v[P6] / 2));
        c.f(S47, HQ_F(-v[P6] * v[H] / 2 * (3 * v[K] + 1) / (6 * v[K] + 1)));
        c.f(MD6, HQ_F(-v[S47]));
        c.f(MB6, HQ_F(v[P6] * v[H] / 2 * 3 * v[K] / (6 * v[K] + 1)));
        c.f(MC6, HQ_F(-v[MB6]));
        c.roundRun(VA6, MC6);
        c.show("Panel35", VA6);
        c.show("Panel36", HA6);
        c.show("Panel37", S47);
        c.show("Panel40", MD6);
        c.show("Panel38", MB6);
        c.show("Panel39", MC6);
    }
}

void pinCases(Calc& c) {
    if (c.ticked(1)) {
        c.load(W1, "Edit5");
        c.f(VA1, HQ_F(v[W1] * v[L] / 2));
        c.f(HA1, HQ_F((v[L] * v[L] * v[W1]) / (4 * v[H] * (2 * v[K] + 3))));
        c.f(MB1, HQ_F(-v[HA1] * v[H]));
        c.f(MMAX1, HQ_F(v[L] * v[L] * v[W1] / 8 * (2 * v[K] + 1) / (2 * v[K] + 3)));
        c.roundRun(VA1, MMAX1);
        c.show("Panel4", VA1);
        c.show("Panel5", HA1);
        c.show("Panel6", MB1);
        c.show("Panel7", MMAX1);
    }
    if (c.ticked(2)) {
        c.load(P2, "Edit6");
        c.f(VA2, HQ_F(v[P2] / 2));
        c.f(HA2, HQ_F(3 * v[P2] * v[L] / ((2 * v[K] + 3) * 8 * v[H])));
        c.f(MB2, HQ_F(-v[HA2] * v[H]));
        c.f(MP2, HQ_F(v[P2] * v[L] / 8 * (4 * v[K] + 3) / (2 * v[K] + 3)));
        c.roundRun(VA2, MP2);
        c.show("Panel9", VA2);
        c.show("Panel10", HA2);
        c.show("Panel11", MB2);
        c.show("Panel12", MP2);
    }
    if (c.ticked(3)) {
        c.load(P3, "Edit7");
        c.load(A3, "Edit8");
        c.f(B3, HQ_F(v[L] - v[A3]));
        c.show("Panel3", B3);
        c.f(VA3, HQ_F(v[P3] * v[B3] / v[L]));
        c.f(VD3, HQ_F(v[P3] * v[A3] / v[L]));
        c.f(HA3, HQ_F(3 * v[P3] * v[A3] * v[B3] / (2 * v[H] * v[L]) / (2 * v[K] + 3)));
        c.f(S23, HQ_F(-v[HA3] * v[H]));
        c.f(MP3, HQ_F(v[P3] * v[A3] * v[B3] / (2 * v[L]) * (4 * v[K] + 3) / (2 * v[K] + 3)));
        c.roundRun(VA3, MP3);
        c.show("Panel14", VA3);
        c.show("Panel15", VD3);
        c.show("Panel16", HA3);
        c.show("Panel17", S23);
        c.show("Panel21", MP3);
    }
    if (c.ticked(4)) {
        c.load(P4, "Edit9");
        c.load(S29, "Edit10");
        // The formulas hold for two symmetric loads, each a from its column.
        const ext a = c.value(S29), l = c.value(L);
        if (!(a >= 0 && a <= l / 2)) c.fail("a は 0 以上 l/2 以下で入力してください.");
        c.f(S26, HQ_F(v[L] - v[S29] * 2));
        c.copy(S31, P4);
        c.f(HA4, HQ_F(3 * v[P4] * v[S29] * (v[L] - v[S29]) / (v[H] * v[L] * (2 * v[K] + 3))));
        c.f(MB4, HQ_F(-v[HA4] * v[H]));
        c.f(MP4, HQ_F(v[P4] * v[S29] / v[L] * (2 * v[L] * v[K] + 3 * v[S29]) / (2 * v[K] + 3)));
        c.roundRun(HA4, MP4);
        c.show("Panel22", S31);
        c.show("Panel23", HA4);
        c.show("Panel24", MB4);
        c.show("Panel25", MP4);
    }
    if (c.ticked(5)) {
        c.load(W5, "Edit11");
        c.load(W5R, "Edit29");
        c.f(VA5, HQ_F(v[H] * v[H] * (-(v[W5] + v[W5R])) / (2 * v[L])));
        c.f(HA5, HQ_F(-((11 * v[K] + 18) * v[W5] + (5 * v[K] + 6) * v[W5R]) / ((2 * v[K] + 3) * 8) * v[H]));
        c.f(HD5, HQ_F(-((5 * v[K] + 6) * v[W5] + (11 * v[K] + 18) * v[W5R]) / ((2 * v[K] + 3) * 8) * v[H]));
        c.f(S38, HQ_F(-v[HA5] * v[H] - v[H] * v[H] * v[W5] / 2));
        c.f(S43, HQ_F(v[H] * v[H] * v[W5R] / 2 + v[HD5] * v[H]));
        c.roundRun(VA5, S43);
        c.show("Panel27", VA5);
        c.show("Panel28", HA5);
        c.show("Panel29", HD5);
        c.show("Panel30", S38);
        c.show("Panel34", S43);
    }
    if (c.ticked(6)) {
        c.load(P6, "Edit12");
        c.f(VA6, HQ_F(-v[P6] * v[H] / v[L]));
        c.f(HA6, HQ_F(-v[P6] / 2));
        c.f(S47, HQ_F(v[P6] * v[H] / 2));
        c.roundRun(VA6, S47);
        c.show("Panel35", VA6);
        c.show("Panel36", HA6);
        c.show("Panel37", S47);
    }
}

}  // namespace

void calcPortal(Calc& c) {
    if (!c.required({"Edit1", "Edit2", "Edit3", "Edit4"})) return;
    c.zeroSheet();
    c.parse(H, "Edit1");
    c.parse(L, "Edit2");
    c.parse(IG, "Edit3");
    c.parse(IC, "Edit4");
    c.f(K, HQ_F(v[IG] * v[H] / v[IC] / v[L]));
    c.deriveGeo(K);
    c.show("Panel2", K);
    if (c.fixedBases())
        fixedCases(c);
    else
        pinCases(c);
}

}  // namespace honegumi
