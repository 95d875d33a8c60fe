// Report lines of the irregular portal frame (Report6): one line per formula,
// written out with the numbers of sheet 3 and the result.
#include "irregular_slots.h"
#include "numeric.h"
#include "params.h"

namespace honegumi::report {

using namespace irregular_slots;

std::string fillIrregularPortal(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), f = v(F), sl = v(S), k = v(K), n = v(N), be = v(BETA),
                      N = v(NC);

    p.set("ri1", "異形門形ラーメン（ピン）");
    p.set("ri2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("ri3", "s=√(f^2+l^2)=√(" + f + "^2+" + l + "^2)=" + sl + " m");
    p.set("ri4", "k=Ig/Ic×h/s=" + Ig + "/" + Ic + "×" + h + "/" + sl + "=" + k);
    p.set("ri5", "n=1+f/h=1+" + f + "/" + h + "=" + n);
    p.set("ri6", "β=2(1+k)+n=2×(1+" + k + ")+" + n + "=" + be);
    p.set("ri7", "N=1+n+n^2+k(1+n^3)=1+" + n + "+" + n + "^2+" + k + "×(1+" + n + "^3)=" + N);

    // Case 1, uniform load.
    {
        const std::string w = v(W1), Va = v(VA1), Ha = v(HA1), Mb = v(MB1), Mc = v(MC1), Mo = v(MO1);
        p.set("ri8", "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("ri9", "Va=Vd=wl/2=" + w + "×" + l + "/2=" + Va + " kN");
        p.set("ri10",
              "Ha=-Hd=(1+n)/N×wl^2/(8h)=(1+" + n + ")/" + N + "×" + w + "×" + l + "^2/(8×" + h + ")=" + Ha + " kN");
        p.set("ri11", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ri12", "Mc=-Hanh=-" + Ha + "×" + n + "×" + h + "=" + Mc + " kNm");
        p.set("ri13",
              "Mo=wl^2/8-Hah{(1+n)/2}=" + w + "×" + l + "^2/8-" + Ha + "×" + h + "×{(1+" + n + ")/2}=" + Mo + " kNm");
    }
    // Case 2, one point load on the girder.
    {
        const std::string P = v(P2), a = v(A2), b = v(B2), Va = v(VA2), Vd = v(VD2), Ha = v(HA2), Mb = v(MB2),
                          Mc = v(MC2), Mp = v(MP2);
        p.set("ri14", "2. 集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("ri15", "Va=Pb/l=" + P + "×" + b + "/" + l + "=" + Va + " kN");
        p.set("ri16", "Vd=Pa/l=" + P + "×" + a + "/" + l + "=" + Vd + " kN");
        p.set("ri17", "Ha=-Hd={l(2+n)+a(n-1)}/N×Pab/(2hl^2)={" + l + "×(2+" + n + ")+" + a + "×(" + n + "-1)}/" + N +
                          "×" + P + "×" + a + "×" + b + "/(2×" + h + "×" + l + "^2)=" + Ha + " kN");
        p.set("ri18", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ri19", "Mc=-Hanh=-" + Ha + "×" + n + "×" + h + "=" + Mc + " kNm");
        p.set("ri20", "Mp=Pab/l-Ha(h+af/l)=" + P + "×" + a + "×" + b + "/" + l + "-" + Ha + "×(" + h + "+" + a + "×" +
                          f + "/" + l + ")=" + Mp + " kNm");
    }
    // Case 3, horizontal uniform load on the left column.
    {
        const std::string w = v(W3), Vd = v(VD3), Hd = v(HD3), Ha = v(HA3), Mb = v(MB3), Mc = v(MC3);
        p.set("ri21", "3. 水平等分布荷重１ (w=" + w + " kN/m)");
        p.set("ri22", "-Va=Vd=wh^2/(2l)=" + w + "×" + h + "^2/(2×" + l + ")=" + Vd + " kN");
        p.set("ri23", "Ha=-wh-Hd=-" + w + "×" + h + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ri24",
              "Hd=-(5k+4+2n)/N×wh/8=-(5×" + k + "+4+2×" + n + ")/" + N + "×" + w + "×" + h + "/8=" + Hd + " kN");
        p.set("ri25", "Mb=-Hah-wh^2/2=-(" + Ha + ")×" + h + "-" + w + "×" + h + "^2/2=" + Mb + " kNm");
        p.set("ri26", "Mc=Hdnh=" + Hd + "×" + n + "×" + h + "=" + Mc + " kNm");
    }
    // Case 4, horizontal uniform load on the right column.
    {
        const std::string w = v(W4), Va = v(VA4), Ha = v(HA4), Hd = v(HD4), Mb = v(MB4), Mc = v(MC4);
        p.set("ri27", "4. 水平等分布荷重２ (w=" + w + " kN/m)");
        p.set("ri28", "Va=-Vd=wn^2×h^2/(2l)=" + w + "×" + n + "^2×" + h + "^2/(2×" + l + ")=" + Va + " kN");
        p.set("ri29", "Ha={5n^2×k+2(1+2n)}/N×wn^2×h/8={5×" + n + "^2×" + k + "+2×(1+2×" + n + ")}/" + N + "×" + w +
                          "×" + n + "^2×" + h + "/8=" + Ha + " kN");
        p.set("ri30", "Hd=wnh-Ha=" + w + "×" + n + "×" + h + "-" + Ha + "=" + Hd + " kN");
        p.set("ri31", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ri32", "Mc=Val-Hanh=" + Va + "×" + l + "-" + Ha + "×" + n + "×" + h + "=" + Mc + " kNm");
    }
    // Case 5, horizontal uniform load over the rise.
    {
        const std::string w = v(W5), Vd = v(VD5), Hd = v(HD5), Ha = v(HA5), Mb = v(MB5), Mc = v(MC5);
        p.set("ri33", "5. 水平等分布荷重３ (w=" + w + " kN/m)");
        p.set("ri34", "-Va=Vd=(2h+f)×wf/(2l)=(2×" + h + "+" + f + ")×" + w + "×" + f + "/(2×" + l + ")=" + Vd + " kN");
        p.set("ri35", "Ha=-wf-Hd=-" + w + "×" + f + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ri36", "Hd=-{4hβ+f(1+n)}/N×wf/(8h)=-{4×" + h + "×" + be + "+" + f + "×(1+" + n + ")}/" + N + "×" + w +
                          "×" + f + "/(8×" + h + ")=" + Hd + " kN");
        p.set("ri37", "Mb=-Hah=-(" + Ha + ")×" + h + "=" + Mb + " kNm");
        p.set("ri38", "Mc=Hdnh=" + Hd + "×" + n + "×" + h + "=" + Mc + " kNm");
    }
    // Case 6, horizontal point load at the left column top.
    {
        const std::string P = v(P6), Vd = v(VD6), Hd = v(HD6), Ha = v(HA6), Mb = v(MB6), Mc = v(MC6);
        p.set("ri39", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("ri40", "-Va=Vd=Ph/l=" + P + "×" + h + "/" + l + "=" + Vd + " kN");
        p.set("ri41", "Ha=-P-Hd=-" + P + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ri42", "Hd=-βP/(2N)=-" + be + "×" + P + "/(2×" + N + ")=" + Hd + " kN");
        p.set("ri43", "Mb=-Hah=-(" + Ha + ")×" + h + "=" + Mb + " kNm");
        p.set("ri44", "Mc=Hdnh=" + Hd + "×" + n + "×" + h + "=" + Mc + " kNm");
    }
    return "Report6";
}

}  // namespace honegumi::report
