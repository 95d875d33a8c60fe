// Report lines of the lean-to frame: one line per formula, written out with
// the numbers of its sheet and the result. The mono-pitch shape prints
// Report7, the flat shape Report8; both use rg1 to rg42, and every run sets
// all of them, so nothing of the other shape's run is left on the page.
#include "leanto_slots.h"
#include "numeric.h"
#include "params.h"

namespace honegumi::report {

using namespace leanto_slots;

namespace {

void fillMonoPitch(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), f = v(F), sl = v(S), k = v(K), m = v(M);

    p.set("rg1", "下屋式ラーメン（片流れ）");
    p.set("rg2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("rg3", "s=√(f^2+l^2)=√(" + f + "^2+" + l + "^2)=" + sl + " m");
    p.set("rg4", "k=Ig/Ic×h/s=" + Ig + "/" + Ic + "×" + h + "/" + sl + "=" + k);
    p.set("rg5", "m=1+k=1+" + k + "=" + m);

    // Box 1, uniform vertical load.
    {
        const std::string w = v(W1), Va = v(VA1), Vc = v(VC1), Ha = v(HA1), Mb = v(MB1), xm = v(XM1), Mmax = v(MMAX1);
        p.set("rg6", "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("rg7", "Va=wl/2{1+(h+f)/(4hm)}=" + w + "×" + l + "/2×{1+(" + h + "+" + f + ")/(4×" + h + "×" + m +
                         ")}=" + Va + " kN");
        p.set("rg8", "Vc=wl/2{1-(h+f)/(4hm)}=" + w + "×" + l + "/2×{1-(" + h + "+" + f + ")/(4×" + h + "×" + m +
                         ")}=" + Vc + " kN");
        p.set("rg9", "Ha=-Hc=wl^2/(8hm)=" + w + "×" + l + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg10", "Mb=-wl^2/(8m)=-" + w + "×" + l + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg11", "xm=(4k+3)l/(8m)=(4×" + k + "+3)×" + l + "/(8×" + m + ")=" + xm + " m の場合");
        p.set("rg12",
              "Mmax=wl^2(4k+3)^2/(128m^2)=" + w + "×" + l + "^2×(4×" + k + "+3)^2/(128×" + m + "^2)=" + Mmax + " kNm");
    }
    // Box 2, central point load.
    {
        const std::string P = v(P2), Va = v(VA2), Vc = v(VC2), Ha = v(HA2), Mb = v(MB2), Mp = v(MP2);
        p.set("rg13", "2. 中央集中荷重 (P=" + P + " kN)");
        p.set("rg14", "Va=P/2+Ha(h+f)/l=" + P + "/2+" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Va + " kN");
        p.set("rg15", "Vc=P/2-Ha(h+f)/l=" + P + "/2-" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Vc + " kN");
        p.set("rg16", "Ha=-Hc=3Pl/(16hm)=3×" + P + "×" + l + "/(16×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg17", "Mb=-3Pl/(16m)=-3×" + P + "×" + l + "/(16×" + m + ")=" + Mb + " kNm");
        p.set("rg18", "Mp=Pl(8k+5)/(32m)=" + P + "×" + l + "×(8×" + k + "+5)/(32×" + m + ")=" + Mp + " kNm");
    }
    // Box 3, one point load.
    {
        const std::string P = v(P3), a = v(A3), b = v(B3), Va = v(VA3), Vc = v(VC3), Ha = v(HA3), Mb = v(MB3),
                          Mp = v(MP3);
        p.set("rg19", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg20", "Va=Pb/l+Ha(h+f)/l=" + P + "×" + b + "/" + l + "+" + Ha + "×(" + h + "+" + f + ")/" + l + "=" +
                          Va + " kN");
        p.set("rg21", "Vc=Pa/l-Ha(h+f)/l=" + P + "×" + a + "/" + l + "-" + Ha + "×(" + h + "+" + f + ")/" + l + "=" +
                          Vc + " kN");
        p.set("rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" +
                          h + "×" + m + ")=" + Ha + " kN");
        p.set("rg23", "Mb=-Pab(l+b)/(2l^2×m)=-" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" + m +
                          ")=" + Mb + " kNm");
        p.set("rg24", "Mp=Pab(2kl^2+3al-a^2)/(2l^3×m)=" + P + "×" + a + "×" + b + "×(2×" + k + "×" + l + "^2+3×" + a +
                          "×" + l + "-" + a + "^2)/(2×" + l + "^3×" + m + ")=" + Mp + " kNm");
    }
    // Box 4, horizontal uniform load over the rise.
    {
        const std::string w = v(monoPitchGirder::W4), Va = v(monoPitchGirder::VA4), Ha = v(monoPitchGirder::HA4),
                          Hc = v(monoPitchGirder::HC4), Mb = v(MB4), ym = v(YM4), Mmax = v(MMAX4);
        p.set("rg25", "4. 水平等分布荷重１ (w=" + w + " kN/m)");
        p.set("rg26", "Va=-Vc=wf^2/(2l)×{1+(h+f)/(4hm)}=" + w + "×" + f + "^2/(2×" + l + ")×{1+(" + h + "+" + f +
                          ")/(4×" + h + "×" + m + ")}=" + Va + " kN");
        p.set("rg27", "Ha=wf^2/(8hm)=" + w + "×" + f + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg28", "Hc=-wf{1+f/(8hm)}=-" + w + "×" + f + "×{1+" + f + "/(8×" + h + "×" + m + ")}=" + Hc + " kN");
        p.set("rg29", "Mb=-wf^2/(8m)=-" + w + "×" + f + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg30", "ym=f/2{1-1/(4m)}=" + f + "/2{1-1/(4×" + m + ")}=" + ym + " m の場合");
        p.set("rg31",
              "Mmax=wf^2(4m-1)^2/(128m^2)=" + w + "×" + f + "^2×(4×" + m + "-1)^2/(128×" + m + "^2)=" + Mmax + " kNm");
    }
    // Box 5, horizontal uniform load on the column.
    {
        const std::string w = v(W5), Va = v(VA5), Ha = v(HA5), Hc = v(HC5), Mb = v(MB5), ym = v(YM5), Mmax = v(MMAX5);
        p.set("rg32", "5. 水平等分布荷重２ (w=" + w + " kN/m)");
        p.set("rg33", "Va=-Vc=wh{k(h+5f)+4f}/(8lm)=" + w + "×" + h + "×{" + k + "×(" + h + "+5×" + f + ")+4×" + f +
                          "}/(8×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg34", "Ha=-wh(3k+4)/(8m)=-" + w + "×" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + Ha + " kN");
        p.set("rg35", "Hc=-wh(5k+4)/(8m)=-" + w + "×" + h + "×(5×" + k + "+4)/(8×" + m + ")=" + Hc + " kN");
        p.set("rg36", "Mb=-wkh^2/(8m)=-" + w + "×" + k + "×" + h + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg37", "ym=h(3k+4)/(8m)=" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + ym + " m の場合");
        p.set("rg38",
              "Mmax=wh^2(3k+4)^2/(128m^2)=" + w + "×" + h + "^2×(3×" + k + "+4)^2/(128×" + m + "^2)=" + Mmax + " kNm");
    }
    // Box 6, horizontal point load at the knee; Ha is always 0.
    {
        const std::string P = v(P6), Va = v(VA6), Hc = v(HC6);
        p.set("rg39", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("rg40", "Va=-Vc=Pf/l=" + P + "×" + f + "/" + l + "=" + Va + " kN");
        p.set("rg41", "Ha=0 kN");
        p.set("rg42", "Hc=-P=-" + P + "=" + Hc + " kN");
    }
}

void fillFlat(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), k = v(K), m = v(M);

    p.set("rg1", "下屋式ラーメン（フラット）");
    p.set("rg2", "h=" + h + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("rg3", "k=Ig/Ic×h/l=" + Ig + "/" + Ic + "×" + h + "/" + l + "=" + k);
    p.set("rg4", "m=1+k=1+" + k + "=" + m);

    // Box 1, uniform vertical load; the moment at x (X, its moment in
    // MX) is printed only for a section off the support.
    {
        const std::string x = v(X), Mx = v(MX), w = v(W1), Va = v(VA1), Vc = v(VC1), Ha = v(HA1), Mb = v(MB1),
                          xm = v(XM1), Mmax = v(MMAX1);
        const bool atX = s[X] != 0.0;
        p.set("rg5", atX ? "1. 等分布荷重 (w=" + w + " kN/m、x=" + x + " m)" : "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("rg6", "Va=wl(4k+5)/(8m)=" + w + "×" + l + "×(4×" + k + "+5)/(8×" + m + ")=" + Va + " kN");
        p.set("rg7", "Vc=wl(4k+3)/(8m)=" + w + "×" + l + "×(4×" + k + "+3)/(8×" + m + ")=" + Vc + " kN");
        p.set("rg8", "Ha=-Hc=wl^2/(8hm)=" + w + "×" + l + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg9", "Mb=-wl^2/(8m)=-" + w + "×" + l + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg10", atX ? "Mx=wlx(4k+3)/(8m)-wx^2/2=" + w + "×" + l + "×" + x + "×(4×" + k + "+3)/(8×" + m + ")-" +
                                w + "×" + x + "^2/2=" + Mx + " kNm"
                          : std::string());
        p.set("rg11", "xm=(4k+3)l/(8m)=(4×" + k + "+3)×" + l + "/(8×" + m + ")=" + xm + " m の場合");
        p.set("rg12",
              "Mmax=wl^2(4k+3)^2/(128m^2)=" + w + "×" + l + "^2×(4×" + k + "+3)^2/(128×" + m + "^2)=" + Mmax + " kNm");
    }
    // Box 2, central point load.
    {
        const std::string P = v(P2), Va = v(VA2), Vc = v(VC2), Ha = v(HA2), Mb = v(MB2), Mp = v(MP2);
        p.set("rg13", "2. 中央集中荷重 (P=" + P + " kN)");
        p.set("rg14", "Va=P(8k+11)/(16m)=" + P + "×(8×" + k + "+11)/(16×" + m + ")=" + Va + " kN");
        p.set("rg15", "Vc=P(8k+5)/(16m)=" + P + "×(8×" + k + "+5)/(16×" + m + ")=" + Vc + " kN");
        p.set("rg16", "Ha=-Hc=3Pl/(16hm)=3×" + P + "×" + l + "/(16×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg17", "Mb=-3Pl/(16m)=-3×" + P + "×" + l + "/(16×" + m + ")=" + Mb + " kNm");
        p.set("rg18", "Mp=Pl(8k+5)/(32m)=" + P + "×" + l + "×(8×" + k + "+5)/(32×" + m + ")=" + Mp + " kNm");
    }
    // Box 3, one point load.
    {
        const std::string P = v(P3), a = v(A3), b = v(B3), Va = v(VA3), Vc = v(VC3), Ha = v(HA3), Mb = v(MB3),
                          Mp = v(MP3);
        p.set("rg19", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg20", "Va=P{ab(l+b)/(2l^3×m)+b/l}=" + P + "×{" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l +
                          "^3×" + m + ")+" + b + "/" + l + "}=" + Va + " kN");
        p.set("rg21", "Vc=P-Va=" + P + "-" + Va + "=" + Vc + " kN");
        p.set("rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" +
                          h + "×" + m + ")=" + Ha + " kN");
        p.set("rg23", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("rg24", "Mp=Vcb=" + Vc + "×" + b + "=" + Mp + " kNm");
    }
    // Box 4, two point loads at the third points.
    {
        const std::string P = v(flatGirder::P4), Va = v(flatGirder::VA4), Vc = v(flatGirder::VC4),
                          Ha = v(flatGirder::HA4), Mb = v(MB4);
        p.set("rg25", "4. ２点集中荷重 (P=" + P + " kN)");
        p.set("rg26", "Va=P{1+1/(3m)}=" + P + "×{1+1/(3×" + m + ")}=" + Va + " kN");
        p.set("rg27", "Vc=2P-Va=2×" + P + "-" + Va + "=" + Vc + " kN");
        p.set("rg28", "Ha=-Hc=Pl/(3hm)=" + P + "×" + l + "/(3×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg29", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
    }
    // Box 5, horizontal uniform load on the column.
    {
        const std::string w = v(W5), Va = v(VA5), Ha = v(HA5), Hc = v(HC5), Mb = v(MB5), ym = v(YM5), Mmax = v(MMAX5);
        p.set("rg30", "5. 水平等分布荷重 (w=" + w + " kN/m)");
        p.set("rg31", "Va=-Vc=wkh^2/(8lm)=" + w + "×" + k + "×" + h + "^2/(8×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg32", "Ha=-wh(3k+4)/(8m)=-" + w + "×" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + Ha + " kN");
        p.set("rg33", "Hc=-wh(5k+4)/(8m)=-" + w + "×" + h + "×(5×" + k + "+4)/(8×" + m + ")=" + Hc + " kN");
        p.set("rg34", "Mb=-wkh^2/(8m)=-" + w + "×" + k + "×" + h + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg35", "ym=h(3k+4)/(8m)=" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + ym + " m の場合");
        p.set("rg36",
              "Mmax=wh^2(3k+4)^2/(128m^2)=" + w + "×" + h + "^2×(3×" + k + "+4)^2/(128×" + m + "^2)=" + Mmax + " kNm");
    }
    // Box 6, horizontal point load on the column at height a.
    {
        const std::string P = v(P6), Va = v(VA6), Ha = v(HA6), Hc = v(HC6), Mb = v(MB6), Mp = v(MP6), a = v(A6),
                          b = v(B6);
        const std::string g =
            "{2×" + h + "^2×" + m + "-" + a + "×" + k + "×(" + a + "+" + h + ")}/(2×" + h + "^3×" + m + ")=";
        p.set("rg37", "6. 水平集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg38", "Va=-Vc=Pabk(a+h)/(2h^2×lm)=" + P + "×" + a + "×" + b + "×" + k + "×(" + a + "+" + h + ")/(2×" +
                          h + "^2×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg39", "Ha=-Pb{2h^2×m-ak(a+h)}/(2h^3×m)=-" + P + "×" + b + "×" + g + Ha + " kN");
        p.set("rg40", "Hc=-Pa{2h^2×m+bk(a+h)}/(2h^3×m)=-" + P + "×" + a + "×{2×" + h + "^2×" + m + "+" + b + "×" + k +
                          "×(" + a + "+" + h + ")}/(2×" + h + "^3×" + m + ")=" + Hc + " kN");
        p.set("rg41", "Mb=-Pabk(a+h)/(2h^2×m)=-" + P + "×" + a + "×" + b + "×" + k + "×(" + a + "+" + h + ")/(2×" + h +
                          "^2×" + m + ")=" + Mb + " kNm");
        p.set("rg42", "Mp=Pab{2h^2×m-ak(a+h)}/(2h^3×m)=" + P + "×" + a + "×" + b + "×" + g + Mp + " kNm");
    }
}

}  // namespace

// Runs the filler for the shape and returns the name of the matching report. Name and filler
// belong together, because both functions write different lines under the same keys, and the
// setting has to be the one the sheet was made for.
std::string fillLeanTo(ParameterStore& p, const FrameSheet& s, int setting) {
    // Any item but the first (none selected included) picks the flat report.
    if (setting != 0) {
        fillFlat(p, s);
        return "Report8";
    }
    fillMonoPitch(p, s);
    return "Report7";
}

}  // namespace honegumi::report
