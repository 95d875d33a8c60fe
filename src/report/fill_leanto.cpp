// Report lines of the lean-to frame: one line per formula, written out with
// the numbers of its sheet and the result. The mono-pitch shape prints
// Report7, the flat shape Report8; both use rg1 to rg42, and every run sets
// all of them, so nothing of the other shape's run is left on the page.
#include "numeric.h"
#include "params.h"

namespace honegumi::report {

namespace {

// Writes the sloped shape from slots 0 to 44 and 46. Slots are read by position, and some hold
// something else in fillFlat: 4 and 5 are f and the slope length here but x and its moment there,
// and 29 to 35 belong to a different load case. A sheet made for one shape must therefore not go
// to the other function. As in fillFlat, results are copied from the sheet and not worked out from
// the printed numbers.
void fillMonoPitch(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(0), l = v(1), Ig = v(2), Ic = v(3), f = v(4), sl = v(5), k = v(6), m = v(7);

    p.set("rg1", "下屋式ラーメン（片流れ）");
    p.set("rg2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("rg3", "s=√(f^2+l^2)=√(" + f + "^2+" + l + "^2)=" + sl + " m");
    // The girder enters with its slope length s, not the span l. With Ig=Ic, h=3, f=3 and l=4, s
    // is 5 and k is 3/5=0.6.
    p.set("rg4", "k=Ig/Ic×h/s=" + Ig + "/" + Ic + "×" + h + "/" + sl + "=" + k);
    p.set("rg5", "m=1+k=1+" + k + "=" + m);

    // Box 1, uniform vertical load.
    {
        const std::string w = v(8), Va = v(9), Vc = v(10), Ha = v(11), Mb = v(12), xm = v(13), Mmax = v(14);
        p.set("rg6", "1. 等分布荷重 (w=" + w + " kN/m)");
        // The second term is Ha(h+f)/l with the Ha of rg9 put in:
        // wl^2/(8hm)×(h+f)/l=wl/2×(h+f)/(4hm). It is added to Va and taken from Vc, so the two
        // reactions still sum to wl.
        p.set("rg7", "Va=wl/2{1+(h+f)/(4hm)}=" + w + "×" + l + "/2×{1+(" + h + "+" + f + ")/(4×" + h + "×" + m + ")}=" +
                         Va + " kN");
        p.set("rg8", "Vc=wl/2{1-(h+f)/(4hm)}=" + w + "×" + l + "/2×{1-(" + h + "+" + f + ")/(4×" + h + "×" + m + ")}=" +
                         Vc + " kN");
        p.set("rg9", "Ha=-Hc=wl^2/(8hm)=" + w + "×" + l + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg10", "Mb=-wl^2/(8m)=-" + w + "×" + l + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg11", "xm=(4k+3)l/(8m)=(4×" + k + "+3)×" + l + "/(8×" + m + ")=" + xm + " m の場合");
        // Mmax is w×xm^2/2 written out, so rg11 and rg12 must change together. With k=1, m=2, l=8
        // and w=2, xm is 7×8/16=3.5 and Mmax is 2×3.5^2/2=12.25, the same as 2×64×49/(128×4).
        p.set("rg12", "Mmax=wl^2(4k+3)^2/(128m^2)=" + w + "×" + l + "^2×(4×" + k + "+3)^2/(128×" + m + "^2)=" + Mmax +
                          " kNm");
    }
    // Box 2, central point load.
    {
        const std::string P = v(15), Va = v(16), Vc = v(17), Ha = v(18), Mb = v(19), Mp = v(20);
        p.set("rg13", "2. 中央集中荷重 (P=" + P + " kN)");
        // rg14 and rg15 already use Ha as a number, although rg16 is the line that derives it. The
        // order is free because Ha comes from slot 18.
        p.set("rg14", "Va=P/2+Ha(h+f)/l=" + P + "/2+" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Va + " kN");
        p.set("rg15", "Vc=P/2-Ha(h+f)/l=" + P + "/2-" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Vc + " kN");
        p.set("rg16", "Ha=-Hc=3Pl/(16hm)=3×" + P + "×" + l + "/(16×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg17", "Mb=-3Pl/(16m)=-3×" + P + "×" + l + "/(16×" + m + ")=" + Mb + " kNm");
        p.set("rg18", "Mp=Pl(8k+5)/(32m)=" + P + "×" + l + "×(8×" + k + "+5)/(32×" + m + ")=" + Mp + " kNm");
    }
    // Box 3, one point load.
    {
        const std::string P = v(21), a = v(22), b = v(23), Va = v(24), Vc = v(25), Ha = v(26), Mb = v(27), Mp = v(28);
        p.set("rg19", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg20", "Va=Pb/l+Ha(h+f)/l=" + P + "×" + b + "/" + l + "+" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Va +
                          " kN");
        p.set("rg21", "Vc=Pa/l-Ha(h+f)/l=" + P + "×" + a + "/" + l + "-" + Ha + "×(" + h + "+" + f + ")/" + l + "=" + Vc +
                          " kN");
        p.set("rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" +
                          h + "×" + m + ")=" + Ha + " kN");
        p.set("rg23", "Mb=-Pab(l+b)/(2l^2×m)=-" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" + m +
                          ")=" + Mb + " kNm");
        // This is Pab/l+Mb×b/l, with b replaced by l-a inside the bracket, which leaves
        // 2kl^2+3al-a^2. For a=b=l/2 it turns into the Pl(8k+5)/(32m) of box 2, a quick check
        // after an edit.
        p.set("rg24", "Mp=Pab(2kl^2+3al-a^2)/(2l^3×m)=" + P + "×" + a + "×" + b + "×(2×" + k + "×" + l + "^2+3×" + a +
                          "×" + l + "-" + a + "^2)/(2×" + l + "^3×" + m + ")=" + Mp + " kNm");
    }
    // Box 4, horizontal uniform load over the rise.
    {
        const std::string w = v(29), Va = v(30), Ha = v(31), Hc = v(32), Mb = v(33), ym = v(34), Mmax = v(35);
        p.set("rg25", "4. 水平等分布荷重１ (w=" + w + " kN/m)");
        p.set("rg26", "Va=-Vc=wf^2/(2l)×{1+(h+f)/(4hm)}=" + w + "×" + f + "^2/(2×" + l + ")×{1+(" + h + "+" + f +
                          ")/(4×" + h + "×" + m + ")}=" + Va + " kN");
        p.set("rg27", "Ha=wf^2/(8hm)=" + w + "×" + f + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        // The f/(8hm) part of Hc cancels Ha exactly, so the two horizontal reactions add up to
        // -wf, the whole load.
        p.set("rg28", "Hc=-wf{1+f/(8hm)}=-" + w + "×" + f + "×{1+" + f + "/(8×" + h + "×" + m + ")}=" + Hc + " kN");
        p.set("rg29", "Mb=-wf^2/(8m)=-" + w + "×" + f + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg30", "ym=f/2{1-1/(4m)}=" + f + "/2{1-1/(4×" + m + ")}=" + ym + " m の場合");
        p.set("rg31", "Mmax=wf^2(4m-1)^2/(128m^2)=" + w + "×" + f + "^2×(4×" + m + "-1)^2/(128×" + m + "^2)=" + Mmax +
                          " kNm");
    }
    // Box 5, horizontal uniform load on the column.
    {
        const std::string w = v(36), Va = v(37), Ha = v(38), Hc = v(39), Mb = v(40), ym = v(41), Mmax = v(42);
        p.set("rg32", "5. 水平等分布荷重２ (w=" + w + " kN/m)");
        // With f=0 this shrinks to wkh^2/(8lm), the formula fillFlat prints in rg31 for the same
        // load.
        p.set("rg33", "Va=-Vc=wh{k(h+5f)+4f}/(8lm)=" + w + "×" + h + "×{" + k + "×(" + h + "+5×" + f + ")+4×" + f +
                          "}/(8×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg34", "Ha=-wh(3k+4)/(8m)=-" + w + "×" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + Ha + " kN");
        p.set("rg35", "Hc=-wh(5k+4)/(8m)=-" + w + "×" + h + "×(5×" + k + "+4)/(8×" + m + ")=" + Hc + " kN");
        p.set("rg36", "Mb=-wkh^2/(8m)=-" + w + "×" + k + "×" + h + "^2/(8×" + m + ")=" + Mb + " kNm");
        // ym is -Ha/w, the height on the column where the shear force is zero, which makes Mmax
        // equal to w×ym^2/2. With k=1, m=2 and h=4, ym is 4×7/16=1.75.
        p.set("rg37", "ym=h(3k+4)/(8m)=" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + ym + " m の場合");
        p.set("rg38", "Mmax=wh^2(3k+4)^2/(128m^2)=" + w + "×" + h + "^2×(3×" + k + "+4)^2/(128×" + m + "^2)=" + Mmax +
                          " kNm");
    }
    // Box 6, horizontal point load at the knee; Ha is always 0.
    {
        // Slot 45 is passed over: it is where fillFlat keeps the Ha of its box 6, while here rg41
        // is fixed text.
        const std::string P = v(43), Va = v(44), Hc = v(46);
        p.set("rg39", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("rg40", "Va=-Vc=Pf/l=" + P + "×" + f + "/" + l + "=" + Va + " kN");
        p.set("rg41", "Ha=0 kN");
        p.set("rg42", "Hc=-P=-" + P + "=" + Hc + " kN");
    }
}

// Writes the flat shape from slots 0 to 50, leaving 34 and 35 unread, so it needs a longer sheet
// than fillMonoPitch. Without a rise there is no slope length to print, so the head takes four
// keys instead of five and box 1 starts at rg5. Boxes 2 and 3 fall on rg13 to rg24 in both shapes,
// but elsewhere the same key can carry a different line. Renumbering one function must still cover
// rg1 to rg42.
void fillFlat(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(0), l = v(1), Ig = v(2), Ic = v(3), k = v(6), m = v(7);

    p.set("rg1", "下屋式ラーメン（フラット）");
    p.set("rg2", "h=" + h + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("rg3", "k=Ig/Ic×h/l=" + Ig + "/" + Ic + "×" + h + "/" + l + "=" + k);
    p.set("rg4", "m=1+k=1+" + k + "=" + m);

    // Box 1, uniform vertical load; the moment at x (slot 4, its moment in
    // slot 5) is printed only for a section off the support.
    {
        const std::string x = v(4), Mx = v(5), w = v(8), Va = v(9), Vc = v(10), Ha = v(11), Mb = v(12), xm = v(13),
                          Mmax = v(14);
        // The test is on the raw slot, not on its text, so it does not depend on how formatNumber
        // writes a very small x.
        const bool atX = s[4] != 0.0;
        p.set("rg5", atX ? "1. 等分布荷重 (w=" + w + " kN/m、x=" + x + " m)" : "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("rg6", "Va=wl(4k+5)/(8m)=" + w + "×" + l + "×(4×" + k + "+5)/(8×" + m + ")=" + Va + " kN");
        p.set("rg7", "Vc=wl(4k+3)/(8m)=" + w + "×" + l + "×(4×" + k + "+3)/(8×" + m + ")=" + Vc + " kN");
        p.set("rg8", "Ha=-Hc=wl^2/(8hm)=" + w + "×" + l + "^2/(8×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg9", "Mb=-wl^2/(8m)=-" + w + "×" + l + "^2/(8×" + m + ")=" + Mb + " kNm");
        // Mx is Vc×x-wx^2/2, so x counts from the support of Vc. With k=1, m=2, l=8, w=2 and x=2,
        // Vc is 7 and Mx is 14-4=10. When x is 0 the key is still written, with an empty string,
        // or the line of an earlier run would stay.
        p.set("rg10", atX ? "Mx=wlx(4k+3)/(8m)-wx^2/2=" + w + "×" + l + "×" + x + "×(4×" + k + "+3)/(8×" + m + ")-" + w +
                                "×" + x + "^2/2=" + Mx + " kNm"
                          : std::string());
        p.set("rg11", "xm=(4k+3)l/(8m)=(4×" + k + "+3)×" + l + "/(8×" + m + ")=" + xm + " m の場合");
        p.set("rg12", "Mmax=wl^2(4k+3)^2/(128m^2)=" + w + "×" + l + "^2×(4×" + k + "+3)^2/(128×" + m + "^2)=" + Mmax +
                          " kNm");
    }
    // Box 2, central point load.
    {
        const std::string P = v(15), Va = v(16), Vc = v(17), Ha = v(18), Mb = v(19), Mp = v(20);
        p.set("rg13", "2. 中央集中荷重 (P=" + P + " kN)");
        // The brackets of rg14 and rg15 add up to 16k+16, which is 16m, so Va+Vc=P. With k=1 the
        // shares are 19/32 and 13/32.
        p.set("rg14", "Va=P(8k+11)/(16m)=" + P + "×(8×" + k + "+11)/(16×" + m + ")=" + Va + " kN");
        p.set("rg15", "Vc=P(8k+5)/(16m)=" + P + "×(8×" + k + "+5)/(16×" + m + ")=" + Vc + " kN");
        p.set("rg16", "Ha=-Hc=3Pl/(16hm)=3×" + P + "×" + l + "/(16×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg17", "Mb=-3Pl/(16m)=-3×" + P + "×" + l + "/(16×" + m + ")=" + Mb + " kNm");
        p.set("rg18", "Mp=Pl(8k+5)/(32m)=" + P + "×" + l + "×(8×" + k + "+5)/(32×" + m + ")=" + Mp + " kNm");
    }
    // Box 3, one point load.
    {
        const std::string P = v(21), a = v(22), b = v(23), Va = v(24), Vc = v(25), Ha = v(26), Mb = v(27), Mp = v(28);
        p.set("rg19", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg20", "Va=P{ab(l+b)/(2l^3×m)+b/l}=" + P + "×{" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^3×" +
                          m + ")+" + b + "/" + l + "}=" + Va + " kN");
        p.set("rg21", "Vc=P-Va=" + P + "-" + Va + "=" + Vc + " kN");
        p.set("rg22", "Ha=-Hc=Pab(l+b)/(2l^2×hm)=" + P + "×" + a + "×" + b + "×(" + l + "+" + b + ")/(2×" + l + "^2×" +
                          h + "×" + m + ")=" + Ha + " kN");
        p.set("rg23", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
        // Taken from the Vc side, where Vc is the one force with a moment about the load point and
        // b is its arm.
        p.set("rg24", "Mp=Vcb=" + Vc + "×" + b + "=" + Mp + " kNm");
    }
    // Box 4, two point loads at the third points.
    {
        const std::string P = v(29), Va = v(30), Vc = v(31), Ha = v(32), Mb = v(33);
        p.set("rg25", "4. ２点集中荷重 (P=" + P + " kN)");
        p.set("rg26", "Va=P{1+1/(3m)}=" + P + "×{1+1/(3×" + m + ")}=" + Va + " kN");
        p.set("rg27", "Vc=2P-Va=2×" + P + "-" + Va + "=" + Vc + " kN");
        // Adding the Ha of box 3 for a=l/3 and for a=2l/3 gives 5/27+4/27=1/3 of Pl/(hm), hence
        // the 3 in the divisor.
        p.set("rg28", "Ha=-Hc=Pl/(3hm)=" + P + "×" + l + "/(3×" + h + "×" + m + ")=" + Ha + " kN");
        p.set("rg29", "Mb=-Hah=-" + Ha + "×" + h + "=" + Mb + " kNm");
    }
    // Box 5, horizontal uniform load on the column.
    {
        const std::string w = v(36), Va = v(37), Ha = v(38), Hc = v(39), Mb = v(40), ym = v(41), Mmax = v(42);
        p.set("rg30", "5. 水平等分布荷重 (w=" + w + " kN/m)");
        p.set("rg31", "Va=-Vc=wkh^2/(8lm)=" + w + "×" + k + "×" + h + "^2/(8×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg32", "Ha=-wh(3k+4)/(8m)=-" + w + "×" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + Ha + " kN");
        p.set("rg33", "Hc=-wh(5k+4)/(8m)=-" + w + "×" + h + "×(5×" + k + "+4)/(8×" + m + ")=" + Hc + " kN");
        p.set("rg34", "Mb=-wkh^2/(8m)=-" + w + "×" + k + "×" + h + "^2/(8×" + m + ")=" + Mb + " kNm");
        p.set("rg35", "ym=h(3k+4)/(8m)=" + h + "×(3×" + k + "+4)/(8×" + m + ")=" + ym + " m の場合");
        p.set("rg36", "Mmax=wh^2(3k+4)^2/(128m^2)=" + w + "×" + h + "^2×(3×" + k + "+4)^2/(128×" + m + "^2)=" + Mmax +
                          " kNm");
    }
    // Box 6, horizontal point load on the column at height a.
    {
        const std::string P = v(43), Va = v(44), Ha = v(45), Hc = v(46), Mb = v(47), Mp = v(48), a = v(49), b = v(50);
        // The tail shared by rg39 and rg42, since Mp is -Ha×a. It ends in an equals sign, so the
        // result must follow it directly. For h=4, k=1, m=2 and a=1 it stands for
        // (64-5)/256=59/256.
        const std::string g = "{2×" + h + "^2×" + m + "-" + a + "×" + k + "×(" + a + "+" + h + ")}/(2×" + h + "^3×" + m +
                              ")=";
        p.set("rg37", "6. 水平集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("rg38", "Va=-Vc=Pabk(a+h)/(2h^2×lm)=" + P + "×" + a + "×" + b + "×" + k + "×(" + a + "+" + h + ")/(2×" +
                          h + "^2×" + l + "×" + m + ")=" + Va + " kN");
        p.set("rg39", "Ha=-Pb{2h^2×m-ak(a+h)}/(2h^3×m)=-" + P + "×" + b + "×" + g + Ha + " kN");
        // Hc cannot use g, because its bracket has b and a plus sign. With a+b=h the abk(a+h)
        // parts of Ha and Hc cancel and the sum is -P: the numbers above with b=3 give -177P/256
        // and -79P/256.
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
