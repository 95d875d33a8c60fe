// Report lines of the arch frame (Report5): one line per formula, written out
// with the numbers of sheet 2 and the result.
#include "arch_slots.h"
#include "numeric.h"
#include "params.h"

namespace honegumi::report {

using namespace arch_slots;

std::string fillArch(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), f = v(F), k = v(K), be = v(BETA), x = v(X), y = v(Y);

    p.set("ra1", "アーチ形ラーメン（ピン）");
    p.set("ra2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("ra3", "k=Ig/Ic×h/l=" + Ig + "/" + Ic + "×" + h + "/" + l + "=" + k);
    p.set("ra4", "β=5h^2(2k+3)+4f(5h+2f)=5×" + h + "^2×(2×" + k + "+3)+4×" + f + "×(5×" + h + "+2×" + f + ")=" + be);
    p.set("ra5", "x=" + x + " m、y=4f/l^2×x(l-x)=4×" + f + "/" + l + "^2×" + x + "×(" + l + "-" + x + ")=" + y + "m");

    // Case 1, uniform load.
    {
        const std::string w = v(W1), Va = v(VA1), Ha = v(HA1), Mb = v(MB1), Me = v(ME1);
        p.set("ra6", "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("ra7", "Va=Vd=wl/2=" + w + "×" + l + "/2=" + Va + " kN");
        p.set("ra8",
              "Ha=-Hd=wl^2/4×(5h+4f)/β=" + w + "×" + l + "^2/4×(5×" + h + "+4×" + f + ")/" + be + "=" + Ha + " kN");
        p.set("ra9", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ra10", "Me=wl^2/8-Ha(h+f)=" + w + "×" + l + "^2/8-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
    }
    // Case 2, central load at the crown.
    {
        const std::string P = v(P2), Va = v(VA2), Ha = v(HA2), Mb = v(MB2), Me = v(ME2);
        p.set("ra11", "2. 中央集中荷重 (P=" + P + " kN)");
        p.set("ra12", "Va=Vd=P/2=" + P + "/2=" + Va + " kN");
        p.set("ra13",
              "Ha=-Hd=5Pl/16×(6h+5f)/β=5×" + P + "×" + l + "/16×(6×" + h + "+5×" + f + ")/" + be + "=" + Ha + " kN");
        p.set("ra14", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ra15", "Me=Pl/4-Ha(h+f)=" + P + "×" + l + "/4-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
    }
    // Case 3, one point load on the arch.
    {
        const std::string P = v(P3), a = v(A3), b = v(B3), Va = v(VA3), Vd = v(VD3), Ha = v(HA3), Mb = v(MB3),
                          Me = v(ME3), Mp = v(MP3);
        p.set("ra16", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("ra17", "Va=Pb/l=" + P + "×" + b + "/" + l + "=" + Va + " kN");
        p.set("ra18", "Vd=Pa/l=" + P + "×" + a + "/" + l + "=" + Vd + " kN");
        p.set("ra19", "Ha=-Hd=5Pab/(2l^3)×{3hl^2+2f(ab+l^2)}/β=");
        p.set("ra20", "5×" + P + "×" + a + "×" + b + "/(2×" + l + "^3)×{3×" + h + "×" + l + "^2+2×" + f + "×(" + a +
                          "×" + b + "+" + l + "^2)}/" + be + "=" + Ha + " kN");
        p.set("ra21", "Mb=Mc=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ra22", "Me=Pa/2-Ha(h+f)=" + P + "×" + a + "/2-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
        p.set("ra23", "Mp=Pab/l-Ha(h+4abf/l^2)=" + P + "×" + a + "×" + b + "/" + l + "-" + Ha + "×(" + h + "+4×" + a +
                          "×" + b + "×" + f + "/" + l + "^2)=" + Mp + " kNm");
    }
    // Case 4, two point loads at the third points; the load is kept in P4, after case 6.
    {
        const std::string P = v(P4), Ha = v(HA4), Mb = v(MB4), Me = v(ME4);
        p.set("ra24", "4. ２点集中荷重 (P=" + P + " kN)");
        p.set("ra25", "Va=P=" + P + " kN");
        p.set("ra26", "Ha=-Hd=10Pl(27h+22f)/(81β)=10×" + P + "×" + l + "×(27×" + h + "+22×" + f + ")/(81×" + be +
                          ")=" + Ha + " kN");
        p.set("ra27", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ra28", "Me=Pl/2-Ha(h+f)-Pl/6=" + P + "×" + l + "/2-" + Ha + "×(" + h + "+" + f + ")-" + P + "×" + l +
                          "/6=" + Me + " kNm");
    }
    // Case 5, horizontal loads on both columns: Ha + Hd = -(w + w')h.
    {
        const std::string w = v(W5), w2 = v(W5R), Va = v(VA5), Ha = v(HA5), Hd = v(HD5);
        const std::string c =
            "{" + h + "×(5×" + k + "+6)+4×" + f + "}/(8×" + be + ")×5×" + h + "^2×(" + w + "-" + w2 + ")=";
        p.set("ra29", "5. 水平等分布荷重 (w=" + w + " kN/m、w'=" + w2 + " kN/m)");
        p.set("ra30", "Va=-Vd=-h^2/(2l)×(w+w')=-" + h + "^2/(2×" + l + ")×(" + w + "+" + w2 + ")=" + Va + " kN");
        p.set("ra31", "Ha=-wh+{h(5k+6)+4f}/(8β)×5ｈ^2(w-w')=");
        p.set("ra32", "-" + w + "×" + h + "+" + c + Ha + " kN");
        p.set("ra33", "Hd=-w'h-{h(5k+6)+4f}/(8β)×5ｈ^2(w-w')=");
        p.set("ra34", "-" + w2 + "×" + h + "-" + c + Hd + " kN");
    }
    // Case 6, horizontal point load at the left column top.
    {
        const std::string P = v(P6), Va = v(VA6), Hd = v(HD6), Ha = v(HA6), Mb = v(MB6), Mc = v(MC6), Me = v(ME6);
        p.set("ra35", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("ra36", "Va=-Vd=-Ph/l=-" + P + "×" + h + "/" + l + "=" + Va + " kN");
        p.set("ra37", "Ha=-P-Hd=-" + P + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ra38", "Hd=-5P/2×{h^2(2k+3)+2fh}/β=-5×" + P + "/2×{" + h + "^2×(2×" + k + "+3)+2×" + f + "×" + h + "}/" +
                          be + "=" + Hd + " kN");
        p.set("ra39", "Mb=-Hah=-(" + Ha + ")×" + h + "=" + Mb + " kNm");
        p.set("ra40", "Mc=Hdh=" + Hd + "×" + h + "=" + Mc + " kNm");
        p.set("ra41", "Me=Ph/2+Hd(h+f)=" + P + "×" + h + "/2+(" + Hd + ")×(" + h + "+" + f + ")=" + Me + " kNm");
    }
    return "Report5";
}

}  // namespace honegumi::report
