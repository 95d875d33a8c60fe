// The portal frame's calculation sheet: every formula written out with the
// numbers of sheet 0. Report1 for pinned bases, Report2 for fixed bases.
#include "numeric.h"
#include "params.h"
#include "portal_slots.h"

namespace honegumi::report {

using namespace portal_slots;

namespace {

void fillPinned(ParameterStore& p, const FrameSheet& s) {
    auto n = [&](int slot) { return formatNumber(s[slot]); };

    p.set("rm1", "門形ラーメン（ピン）");
    p.set("rm2", "h=" + n(H) + "m、l=" + n(L) + "m、Ig=" + n(IG) + "cm4、Ic=" + n(IC) + "cm4、k=Ig/Ic×h/l=" + n(IG) +
                     "/" + n(IC) + "×" + n(H) + "/" + n(L) + "=" + n(K));

    // 1. uniform load
    p.set("rm3", "1. 等分布荷重 (w=" + n(W1) + " kN/m)");
    p.set("rm4", "Va=Vd=wl/2=" + n(W1) + "×" + n(L) + "/2=" + n(VA1) + " kN");
    p.set("rm5",
          "Ha=-Hd=wl^2/{4h(2k+3)}=" + n(W1) + "×" + n(L) + "^2/{4×" + n(H) + "×(2×" + n(K) + "+3)}=" + n(HA1) + " kN");
    p.set("rm6", "Mb=Mc=-Ha×h=-" + n(HA1) + "×" + n(H) + "=" + n(MB1) + " kNm");
    p.set("rm7", "Mmax=wl^2/8×(2k+1)/(2k+3)=" + n(W1) + "×" + n(L) + "^2/8×(2×" + n(K) + "+1)/(2×" + n(K) +
                     "+3)=" + n(MMAX1) + " kNm");

    // 2. central point load
    p.set("rm8", "2. 中央集中荷重 (P=" + n(P2) + " kN)");
    p.set("rm9", "Va=Vd=P/2=" + n(P2) + "/2=" + n(VA2) + " kN");
    p.set("rm10",
          "Ha=-Hd=3Pl/{8h(2k+3)}=3×" + n(P2) + "×" + n(L) + "/{8×" + n(H) + "×(2×" + n(K) + "+3)}=" + n(HA2) + " kN");
    p.set("rm11", "Mb=Mc=-Ha×h=-" + n(HA2) + "×" + n(H) + "=" + n(MB2) + " kNm");
    p.set("rm12", "Mp=Pl/8×(4k+3)/(2k+3)=" + n(P2) + "×" + n(L) + "/8×(4×" + n(K) + "+3)/(2×" + n(K) + "+3)=" + n(MP2) +
                      " kNm");

    // 3. one point load
    p.set("rm13", "3. １点集中荷重 (P=" + n(P3) + " kN、a=" + n(A3) + " m、b=" + n(B3) + " m)");
    p.set("rm14", "Va=Pb/l=" + n(P3) + "×" + n(B3) + "/" + n(L) + "=" + n(VA3) + " kN");
    p.set("rm15", "Vd=Pa/l=" + n(P3) + "×" + n(A3) + "/" + n(L) + "=" + n(VD3) + " kN");
    p.set("rm16", "Ha=-Hd=3Pab/{2hl(2k+3)}=3×" + n(P3) + "×" + n(A3) + "×" + n(B3) + "/{2×" + n(H) + "×" + n(L) +
                      "×(2×" + n(K) + "+3)}=" + n(HA3) + " kN");
    p.set("rm17", "Mb=Mc=-Ha×h=-" + n(HA3) + "×" + n(H) + "=" + n(pinBases::MB3) + " kNm");
    p.set("rm18", "Mp=Pab/(2l)×(4k+3)/(2k+3)=" + n(P3) + "×" + n(A3) + "×" + n(B3) + "/(2×" + n(L) + ")×(4×" + n(K) +
                      "+3)/(2×" + n(K) + "+3)=" + n(MP3) + " kNm");

    // 4. two point loads
    p.set("rm19", "4. ２点集中荷重 (P=" + n(P4) + " kN、a=" + n(pinBases::A4) + " m)");
    p.set("rm20", "Va=Vd=P=" + n(P4) + " kN");
    p.set("rm21", "Ha=-Hd=3Pa(l-a)/{hl(2k+3)}=3×" + n(P4) + "×" + n(pinBases::A4) + "(" + n(L) + "-" + n(pinBases::A4) +
                      ")/{" + n(H) + "×" + n(L) + "×(2×" + n(K) + "+3)}=" + n(HA4) + " kN");
    p.set("rm22", "Mb=Mc=-Ha×h=-" + n(HA4) + "×" + n(H) + "=" + n(MB4) + " kNm");
    p.set("rm23", "Mp=Pa/l×(2lk+3a)/(2k+3)=" + n(P4) + "×" + n(pinBases::A4) + "/" + n(L) + "×(2×" + n(L) + "×" + n(K) +
                      "+3×" + n(pinBases::A4) + ")/(2×" + n(K) + "+3)=" + n(MP4) + " kNm");

    // 5. horizontal uniform loads on both columns
    p.set("rm24", "5. 水平等分布荷重 (w=" + n(W5) + " kN/m、w'=" + n(W5R) + " kN/m)");
    p.set("rm25",
          "Va=-Vd=-(w+w')h^2/(2l)=-(" + n(W5) + "+" + n(W5R) + ")×" + n(H) + "^2/(2×" + n(L) + ")=" + n(VA5) + " kN");
    p.set("rm26", "Ha=-{(11k+18)w+(5k+6)w'}/{8(2k+3)}×h=");
    p.set("rm27", "-{(11×" + n(K) + "+18)×" + n(W5) + "+(5×" + n(K) + "+6)×" + n(W5R) + "}/{8×(2×" + n(K) + "+3)}×" +
                      n(H) + "=" + n(HA5) + " kN");
    p.set("rm28", "Hd=-{(5k+6)w+(11k+18)w'}/{8(2k+3)}×h=");
    p.set("rm29", "-{(5×" + n(K) + "+6)×" + n(W5) + "+(11×" + n(K) + "+18)×" + n(W5R) + "}/{8×(2×" + n(K) + "+3)}×" +
                      n(H) + "=" + n(HD5) + " kN");
    p.set("rm30",
          "Mb=-Ha×h-wh^2/2=-(" + n(HA5) + ")×" + n(H) + "-" + n(W5) + "×" + n(H) + "^2/2=" + n(pinBases::MB5) + " kNm");
    p.set("rm31",
          "Mc=Hd×h+w'h^2/2=" + n(HD5) + "×" + n(H) + "+" + n(W5R) + "×" + n(H) + "^2/2=" + n(pinBases::MC5) + " kNm");

    // 6. horizontal point load
    p.set("rm32", "6. 水平集中荷重 (P=" + n(P6) + " kN)");
    p.set("rm33", "Va=-Vd=-Ph/l=-" + n(P6) + "×" + n(H) + "/" + n(L) + "=" + n(VA6) + " kN");
    p.set("rm34", "Ha=Hd=-P/2=-" + n(P6) + "/2=" + n(HA6) + " kN");
    p.set("rm35", "Mb=-Mc=Ph/2=" + n(P6) + "×" + n(H) + "/2=" + n(pinBases::MB6) + " kNm");
}

// A formula too long for one line sets its header and its numbers as two
// parameters; they are set in the order the formulas are worked out.
void fillFixed(ParameterStore& p, const FrameSheet& s) {
    auto n = [&](int slot) { return formatNumber(s[slot]); };

    p.set("rm1", "門形ラーメン（固定）");
    p.set("rm2", "h=" + n(H) + "m、l=" + n(L) + "m、Ig=" + n(IG) + "cm4、Ic=" + n(IC) + "cm4、k=Ig/Ic×h/l=" + n(IG) +
                     "/" + n(IC) + "×" + n(H) + "/" + n(L) + "=" + n(K));

    // 1. uniform load
    p.set("rm3", "1. 等分布荷重 (w=" + n(W1) + " kN/m)");
    p.set("rm4", "Va=Vd=wl/2=" + n(W1) + "×" + n(L) + "/2=" + n(VA1) + " kN");
    p.set("rm5",
          "Ha=-Hd=wl^2/{4h(2+k)}=" + n(W1) + "×" + n(L) + "^2/{4×" + n(H) + "×(2+" + n(K) + ")}=" + n(HA1) + " kN");
    p.set("rm6", "Ma=Md=wl^2/{12(2+k)}=" + n(W1) + "×" + n(L) + "^2/{12×(2+" + n(K) + ")}=" + n(MA1) + " kNm");
    p.set("rm7", "Mb=Mc=-wl^2/{6(2+k)}=-" + n(W1) + "×" + n(L) + "^2/{6×(2+" + n(K) + ")}=" + n(MB1) + " kNm");
    p.set("rm8", "Mmax=wl^2/24×(2+3k)/(2+k)=" + n(W1) + "×" + n(L) + "^2/24×(2+3×" + n(K) + ")/(2+" + n(K) +
                     ")=" + n(MMAX1) + " kNm");

    // 2. central point load
    p.set("rm9", "2. 中央集中荷重 (P=" + n(P2) + " kN)");
    p.set("rm10", "Va=Vd=P/2=" + n(P2) + "/2=" + n(VA2) + " kN");
    p.set("rm11",
          "Ha=-Hd=3Pl/{8h(2+k)}=3×" + n(P2) + "×" + n(L) + "/{8×" + n(H) + "×(2+" + n(K) + ")}=" + n(HA2) + " kN");
    p.set("rm12", "Ma=Md=Pl/{8(2+k)}=" + n(P2) + "×" + n(L) + "/{8×(2+" + n(K) + ")}=" + n(MA2) + " kNm");
    p.set("rm13", "Mb=Mc=-Pl/{4(2+k)}=-" + n(P2) + "×" + n(L) + "/{4×(2+" + n(K) + ")}=" + n(MB2) + " kNm");
    p.set("rm14",
          "Mp=Pl(1+k)/{4(2+k)}=" + n(P2) + "×" + n(L) + "×(1+" + n(K) + ")/{4×(2+" + n(K) + ")}=" + n(MP2) + " kNm");

    // 3. one point load
    p.set("rm15", "3. １点集中荷重 (P=" + n(P3) + " kN、a=" + n(A3) + " m、b=" + n(B3) + " m)");
    p.set("rm16", "Va=Pb(6kl^2+l^2+al-2a^2)/{l^3(1+6k)}=");
    p.set("rm17", n(P3) + "×" + n(B3) + "×(6×" + n(K) + "×" + n(L) + "^2+" + n(L) + "^2+" + n(A3) + "×" + n(L) + "-2×" +
                      n(A3) + "^2)/{" + n(L) + "^3×(1+6×" + n(K) + ")}=" + n(VA3) + " kN");
    p.set("rm18", "Vd=Pa(6kl^2+3al-2a^2)/{l^3(1+6k)}=");
    p.set("rm19", n(P3) + "×" + n(A3) + "×(6×" + n(K) + "×" + n(L) + "^2+3×" + n(A3) + "×" + n(L) + "-2×" + n(A3) +
                      "^2)/{" + n(L) + "^3×(1+6×" + n(K) + ")}=" + n(VD3) + " kN");
    p.set("rm20", "Ha=-Hd=3Pab/{2hl(2+k)}=3×" + n(P3) + "×" + n(A3) + "×" + n(B3) + "/{2×" + n(H) + "×" + n(L) +
                      "×(2+" + n(K) + ")}=" + n(HA3) + " kN");
    p.set("rm21", "Ma=Pab/(2l^2)×{l(5k-1)+2a(2+k)}/{(2+k)(1+6k)}=");
    p.set("rm53", n(P3) + "×" + n(A3) + "×" + n(B3) + "/(2×" + n(L) + "^2)×{" + n(L) + "×(5×" + n(K) + "-1)+2×" +
                      n(A3) + "×(2+" + n(K) + ")}/{(2+" + n(K) + ")(1+6×" + n(K) + ")}=" + n(fixedBases::MA3) + " kNm");
    p.set("rm24", "Md=Pab/(2l^2)×{l(3+7k)-2a(2+k)}/{(2+k)(1+6k)}=");
    p.set("rm56", n(P3) + "×" + n(A3) + "×" + n(B3) + "/(2×" + n(L) + "^2)×{" + n(L) + "×(3+7×" + n(K) + ")-2×" +
                      n(A3) + "×(2+" + n(K) + ")}/{(2+" + n(K) + ")(1+6×" + n(K) + ")}=" + n(MD3) + " kNm");
    p.set("rm22", "Mb=-Pab/(2l^2)×{l(4+13k)-2a(2+k)}/{(2+k)(1+6k)}=");
    p.set("rm54", "-" + n(P3) + "×" + n(A3) + "×" + n(B3) + "/(2×" + n(L) + "^2)×{" + n(L) + "×(4+13×" + n(K) + ")-2×" +
                      n(A3) + "×(2+" + n(K) + ")}/{(2+" + n(K) + ")(1+6×" + n(K) + ")}=" + n(MB3) + " kNm");
    p.set("rm23", "Mc=-Pab/(2l^2)×{11kl+2a(2+k)}/{(2+k)(1+6k)}=");
    p.set("rm55", "-" + n(P3) + "×" + n(A3) + "×" + n(B3) + "/(2×" + n(L) + "^2)×{11×" + n(K) + "×" + n(L) + "+2×" +
                      n(A3) + "×(2+" + n(K) + ")}/{(2+" + n(K) + ")(1+6×" + n(K) + ")}=" + n(fixedBases::MC3) + " kNm");
    p.set("rm25", "Mp=Mb+Va×a=" + n(MB3) + "+" + n(VA3) + "×" + n(A3) + "=" + n(MP3) + " kNm");

    // 4. two point loads at the third points
    p.set("rm26", "4. ２点集中荷重 (P=" + n(P4) + " kN)");
    p.set("rm27", "Va=Vd=" + n(P4) + " kN");
    p.set("rm28",
          "Ha=-Hd=2Pl/{3h(2+k)}=2×" + n(P4) + "×" + n(L) + "/{3×" + n(H) + "×(2+" + n(K) + ")}=" + n(HA4) + " kN");
    p.set("rm29",
          "Ma=Md=2Pl/{9(2+k)}=2×" + n(P4) + "×" + n(L) + "/{9×(2+" + n(K) + ")}=" + n(fixedBases::MA4) + " kNm");
    p.set("rm30", "Mb=Mc=-4Pl/{9(2+k)}=-4×" + n(P4) + "×" + n(L) + "/{9×(2+" + n(K) + ")}=" + n(MB4) + " kNm");
    p.set("rm31",
          "Mp=Pl(2+3k)/{9(2+k)}=" + n(P4) + "×" + n(L) + "×(2+3×" + n(K) + ")/{9×(2+" + n(K) + ")}=" + n(MP4) + " kNm");

    // 5. horizontal uniform load on the left column; Va is negative for a
    // positive w, so the line carries the minus sign of the result.
    p.set("rm32", "5. 水平等分布荷重 (w=" + n(W5) + " kN/m)");
    p.set("rm33", "Va=-Vd=-wh^2k/{l(1+6k)}=-" + n(W5) + "×" + n(H) + "^2×" + n(K) + "/{" + n(L) + "(1+6×" + n(K) +
                      ")}=" + n(VA5) + " kN");
    p.set("rm34", "Ha=-wh/8×(13+6k)/(2+k)=-" + n(W5) + "×" + n(H) + "/8×(13+6×" + n(K) + ")/(2+" + n(K) +
                      ")=" + n(HA5) + " kN");
    p.set("rm35",
          "Hd=-wh/8×(3+2k)/(2+k)=-" + n(W5) + "×" + n(H) + "/8×(3+2×" + n(K) + ")/(2+" + n(K) + ")=" + n(HD5) + " kN");
    p.set("rm36", "Ma=-wh^2/24×(30k^2+73k+15)/{(2+k)(1+6k)}=");
    p.set("rm37", "-" + n(W5) + "×" + n(H) + "^2/24×(30×" + n(K) + "^2+73×" + n(K) + "+15)/{(2+" + n(K) + ")(1+6×" +
                      n(K) + ")}=" + n(fixedBases::MA5) + " kNm");
    p.set("rm42", "Md=wh^2/24×(18k^2+35k+9)/{(2+k)(1+6k)}=");
    p.set("rm43", n(W5) + "×" + n(H) + "^2/24×(18×" + n(K) + "^2+35×" + n(K) + "+9)/{(2+" + n(K) + ")(1+6×" + n(K) +
                      ")}=" + n(MD5) + " kNm");
    p.set("rm38", "Mb=wh^2/24×k(23+6k)/{(2+k)(1+6k)}=");
    p.set("rm39", n(W5) + "×" + n(H) + "^2/24×" + n(K) + "(23+6×" + n(K) + ")/{(2+" + n(K) + ")(1+6×" + n(K) +
                      ")}=" + n(MB5) + " kNm");
    p.set("rm40", "Mc=-wh^2/24×k(25+18k)/{(2+k)(1+6k)}=");
    p.set("rm41", "-" + n(W5) + "×" + n(H) + "^2/24×" + n(K) + "(25+18×" + n(K) + ")/{(2+" + n(K) + ")(1+6×" + n(K) +
                      ")}=" + n(MC5) + " kNm");
    p.set("rm44", "ym=(13+6k)h/{8(2+k)}=(13+6×" + n(K) + ")" + n(H) + "/{8(2+" + n(K) + ")}=" + n(YM5) + " m");
    p.set("rm45", "My=Ma-Haym-wym^2/2=" + n(fixedBases::MA5) + "-(" + n(HA5) + ")×" + n(YM5) + "-" + n(W5) + "×" +
                      n(YM5) + "^2/2=" + n(fixedBases::MY5) + " kNm");

    // 6. horizontal point load
    p.set("rm46", "6. 水平集中荷重 (P=" + n(P6) + " kN)");
    p.set("rm47", "Va=-Vd=-3Phk/{l(1+6k)}=-3×" + n(P6) + "×" + n(H) + "×" + n(K) + "/{" + n(L) + "×(1+6×" + n(K) +
                      ")}=" + n(VA6) + " kN");
    p.set("rm48", "Ha=Hd=-P/2=-" + n(P6) + "/2=" + n(HA6) + " kN");
    p.set("rm49", "Ma=-Ph/2×(1+3k)/(1+6k)=-" + n(P6) + "×" + n(H) + "/2×(1+3×" + n(K) + ")/(1+6×" + n(K) +
                      ")=" + n(fixedBases::MA6) + " kNm");
    p.set("rm52", "Md=Ph/2×(1+3k)/(1+6k)=" + n(P6) + "×" + n(H) + "/2×(1+3×" + n(K) + ")/(1+6×" + n(K) + ")=" + n(MD6) +
                      " kNm");
    p.set("rm50",
          "Mb=Ph/2×3k/(1+6k)=" + n(P6) + "×" + n(H) + "/2×3×" + n(K) + "/(1+6×" + n(K) + ")=" + n(MB6) + " kNm");
    p.set("rm51",
          "Mc=-Ph/2×3k/(1+6k)=-" + n(P6) + "×" + n(H) + "/2×3×" + n(K) + "/(1+6×" + n(K) + ")=" + n(MC6) + " kNm");
}

}  // namespace

std::string fillPortal(ParameterStore& p, const FrameSheet& s, int setting) {
    if (setting == 0) {
        fillPinned(p, s);
        return "Report1";
    }
    fillFixed(p, s);
    return "Report2";
}

}  // namespace honegumi::report
