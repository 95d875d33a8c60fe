// Report lines of the gable frame: one line per formula, written out with the
// numbers of sheet 1 and the result. Pin bases print Report3, fixed bases
// Report4; the meaning of several slots follows the base condition.
#include "gable_slots.h"
#include "numeric.h"
#include "params.h"

namespace honegumi::report {

using namespace gable_slots;

namespace {

void fillGablePin(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), f = v(F), sl = v(S), k = v(K), al = v(AN);

    p.set("ry1", "山形ラーメン（ピン）");
    p.set("ry2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("ry3", "s=√{f^2+(l/2)^2}=√{" + f + "^2+(" + l + "/2)^2}=" + sl + " m");
    p.set("ry4", "k=Ig/Ic×h/s=" + Ig + "/" + Ic + "×" + h + "/" + sl + "=" + k);
    p.set("ry5", "α=h^2(k+3)+f(3h+f)=" + h + "^2×(" + k + "+3)+" + f + "×(3×" + h + "+" + f + ")=" + al);

    // Case 1, uniform load; the moment at x is printed only for a section
    // off the column (S17 holds x with pin bases).
    {
        const std::string w = v(W1), Va = v(VA1), Ha = v(HA1), Mb = v(pinBases::MB1), Me = v(pinBases::ME1),
                          Mx = v(pinBases::MX1), x = v(pinBases::X1);
        const bool atX = s[pinBases::X1] != 0.0;
        p.set("ry6", atX ? "1. 等分布荷重 (w=" + w + " kN/m、x=" + x + " m)" : "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("ry7", "Va=Vd=wl/2=" + w + "×" + l + "/2=" + Va + " kN");
        p.set("ry8",
              "Ha=-Hd=wl^2/32×(8h+5f)/α=" + w + "×" + l + "^2/32×(8×" + h + "+5×" + f + ")/" + al + "=" + Ha + " kN");
        p.set("ry9", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ry10", "Me=wl^2/8-Ha(h+f)=" + w + "×" + l + "^2/8-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
        p.set("ry11", atX ? "Mx=Vax-Ha(h+2fx/l)-wx^2/2=" + Va + "×" + x + "-" + Ha + "×(" + h + "+2×" + f + "×" + x +
                                "/" + l + ")-" + w + "×" + x + "^2/2=" + Mx + "ｋNm"
                          : std::string());
    }
    // Case 2, central load.
    {
        const std::string P = v(P2), Va = v(VA2), Ha = v(HA2), Mb = v(MB2), Me = v(ME2);
        p.set("ry12", "2. 中央集中荷重 (P=" + P + " kN)");
        p.set("ry13", "Va=Vd=P/2=" + P + "/2=" + Va + " kN");
        p.set("ry14", "Ha=-Hd=Pl/8×(3h+2f)/α=" + P + "×" + l + "/8×(3×" + h + "+2×" + f + ")/" + al + "=" + Ha + " kN");
        p.set("ry15", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ry16", "Me=Pl/4-Pl(3h+2f)(h+f)/(8α)=" + P + "×" + l + "/4-" + P + "×" + l + "×(3×" + h + "+2×" + f +
                          ")(" + h + "+" + f + ")/(8×" + al + ")=" + Me + " kNm");
    }
    // Case 3, one point load.
    {
        const std::string P = v(P3), a = v(A3), b = v(B3), Va = v(VA3), Vd = v(VD3), Ha = v(HA3), Mb = v(pinBases::MB3),
                          Me = v(pinBases::ME3), Mp = v(MP3);
        p.set("ry17", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("ry18", "Va=Pb/l=" + P + "×" + b + "/" + l + "=" + Va + " kN");
        p.set("ry19", "Vd=Pa/l=" + P + "×" + a + "/" + l + "=" + Vd + " kN");
        p.set("ry20", "Ha=-Hd=Pa/(4l^2)×{6hbl+f(3l^2-4a^2)}/α=");
        p.set("ry21", P + "×" + a + "/(4×" + l + "^2)×{6×" + h + "×" + b + "×" + l + "+" + f + "×(3×" + l + "^2-4×" +
                          a + "^2)}/" + al + "=" + Ha + " kN");
        p.set("ry22", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ry23", "Me=Pa/2-Ha(h+f)=" + P + "×" + a + "/2-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
        p.set("ry24", "Mp=Va×a-Ha(h+2fa/l)=" + Va + "×" + a + "-" + Ha + "×(" + h + "+2×" + f + "×" + a + "/" + l +
                          ")=" + Mp + " kNm");
    }
    // Case 4, five point loads; the load at l/4 stands h + f/2 high.
    {
        const std::string P = v(pinBases::P4), Va = v(pinBases::VA4), Ha = v(pinBases::HA4), Mb = v(pinBases::MB4),
                          Me = v(pinBases::ME4), Mp = v(pinBases::MP4);
        p.set("ry25", "4. ５点集中荷重 (P=" + P + " kN)");
        p.set("ry26", "Va=2P=2×" + P + "=" + Va + " kN");
        p.set("ry27",
              "Ha=-Hd=Pl/32×(30h+19f)/α=" + P + "×" + l + "/32×(30×" + h + "+19×" + f + ")/" + al + "=" + Ha + " kN");
        p.set("ry28", "Mb=Mc=-Ha×h=-" + Ha + "×" + h + "=" + Mb + " kNm");
        p.set("ry29", "Me=Pl/2-Ha(h+f)=" + P + "×" + l + "/2-" + Ha + "×(" + h + "+" + f + ")=" + Me + " kNm");
        p.set("ry30", "Mp=3Pl/8-Ha(h+f/2)=3×" + P + "×" + l + "/8-" + Ha + "×(" + h + "+" + f + "/2)=" + Mp + " kNm");
    }
    // Case 5, horizontal loads on both columns: Ha + Hd = -(w + w')h.
    {
        const std::string w = v(W5), w2 = v(W5R), Va = v(pinBases::VA5), Ha = v(HA5), Hd = v(HD5);
        p.set("ry31", "5. 水平等分布荷重 (w=" + w + " kN/m、w'=" + w2 + " kN/m)");
        p.set("ry32", "Va=-Vd=-h^2/(2l)×(w+w')=-" + h + "^2/(2×" + l + ")×(" + w + "+" + w2 + ")=" + Va + " kN");
        p.set("ry33", "Ha=-wh+{5hk+6(2h+f)}/(16α)×ｈ^2(w-w')=");
        p.set("ry34", "-" + w + "×" + h + "+{5×" + h + "×" + k + "+6×(2×" + h + "+" + f + ")}/(16×" + al + ")×" + h +
                          "^2(" + w + "-" + w2 + ")=" + Ha + " kN");
        p.set("ry35", "Hd=-w'h-{5hk+6(2h+f)}/(16α)×ｈ^2(w-w')=");
        p.set("ry36", "-" + w2 + "×" + h + "-{5×" + h + "×" + k + "+6×(2×" + h + "+" + f + ")}/(16×" + al + ")×" + h +
                          "^2(" + w + "-" + w2 + ")=" + Hd + " kN");
    }
    // Case 6, horizontal point load at the left eave.
    {
        const std::string P = v(P6), Va = v(pinBases::VA6), Hd = v(HD6), Ha = v(HA6), Me = v(pinBases::ME6),
                          Mb = v(MB6), Mc = v(MC6);
        p.set("ry37", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("ry38", "Va=-Vd=-Ph/l=-" + P + "×" + h + "/" + l + "=" + Va + " kN");
        p.set("ry39", "Ha=-P-Hd=-" + P + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ry40", "Hd=-Ph/4×{2hk+3(2h+f)}/α=-" + P + "×" + h + "/4×{2×" + h + "×" + k + "+3×(2×" + h + "+" + f +
                          ")}/" + al + "=" + Hd + " kN");
        p.set("ry41", "Mb=-Hah=-(" + Ha + ")×" + h + "=" + Mb + " kNm");
        p.set("ry42", "Mc=Hdh=" + Hd + "×" + h + "=" + Mc + " kNm");
        p.set("ry43", "Me=Ph/2+Hd(h+f)=" + P + "×" + h + "/2+(" + Hd + ")×(" + h + "+" + f + ")=" + Me + " kNm");
    }
}

void fillGableFixed(ParameterStore& p, const FrameSheet& s) {
    auto v = [&s](int slot) { return formatNumber(s[slot]); };
    const std::string h = v(H), l = v(L), Ig = v(IG), Ic = v(IC), f = v(F), sl = v(S), k = v(K), N = v(AN);

    p.set("ry1", "山形ラーメン（固定）");
    p.set("ry2", "h=" + h + "m、f=" + f + "m、l=" + l + "m、Ig=" + Ig + "cm4、Ic=" + Ic + "cm4");
    p.set("ry3", "s=√{f^2+(l/2)^2}=√{" + f + "^2+(" + l + "/2)^2}=" + sl + " m");
    p.set("ry4", "k=Ig/Ic×h/s=" + Ig + "/" + Ic + "×" + h + "/" + sl + "=" + k);
    p.set("ry5", "N=(kh+f)^2+4k(h^2+hf+f^2)=(" + k + "×" + h + "+" + f + ")^2+4×" + k + "×(" + h + "^2+" + h + "×" + f +
                     "+" + f + "^2)=" + N);

    // Case 1, uniform load.
    {
        const std::string w = v(W1), Va = v(VA1), Ha = v(HA1), Ma = v(fixedBases::MA1), Mb = v(fixedBases::MB1),
                          Me = v(fixedBases::ME1);
        p.set("ry6", "1. 等分布荷重 (w=" + w + " kN/m)");
        p.set("ry7", "Va=Vd=wl/2=" + w + "×" + l + "/2=" + Va + " kN");
        p.set("ry8", "Ha=-Hd=wl^2/8×{k(4h+5f)+f}/N=" + w + "×" + l + "^2/8×{" + k + "×(4×" + h + "+5×" + f + ")+" + f +
                         "}/" + N + "=" + Ha + " kN");
        p.set("ry9", "Ma=Md=wl^2/48×{kh(8h+15f)+f(6h-f)}/N=" + w + "×" + l + "^2/48×{" + k + "×" + h + "×(8×" + h +
                         "+15×" + f + ")+" + f + "×(6×" + h + "-" + f + ")}/" + N + "=" + Ma + " kNm");
        p.set("ry10", "Mb=Mc=-wl^2/48×{kh(16h+15f)+f^2}/N=-" + w + "×" + l + "^2/48×{" + k + "×" + h + "×(16×" + h +
                          "+15×" + f + ")+" + f + "^2}/" + N + "=" + Mb + " kNm");
        p.set("ry11", "Me=-Ha(h+f)+Ma+wl^2/8=-" + Ha + "×(" + h + "+" + f + ")+" + Ma + "+" + w + "×" + l +
                          "^2/8=" + Me + " kNm");
    }
    // Case 2, central load.
    {
        const std::string P = v(P2), Va = v(VA2), Ha = v(HA2), Ma = v(fixedBases::MA2), Mb = v(MB2), Me = v(ME2);
        p.set("ry12", "2. 中央集中荷重 (P=" + P + " kN)");
        p.set("ry13", "Va=Vd=P/2=" + P + "/2=" + Va + " kN");
        p.set("ry14", "Ha=-Hd=Pl/4×{k(3h+4f)+f}/N=" + P + "×" + l + "/4×{" + k + "×(3×" + h + "+4×" + f + ")+" + f +
                          "}/" + N + "=" + Ha + " kN");
        p.set("ry15", "Ma=Md=Pl/4×{h^2×k+hf(2k+1)}/N=" + P + "×" + l + "/4×{" + h + "^2×" + k + "+" + h + "×" + f +
                          "(2×" + k + "+1)}/" + N + "=" + Ma + " kNm");
        p.set("ry16", "Mb=Mc=-Ha×h+Ma=-" + Ha + "×" + h + "+" + Ma + "=" + Mb + " kNm");
        p.set("ry17",
              "Me=Pl/4-Ha(h+f)+Ma=" + P + "×" + l + "/4-" + Ha + "×(" + h + "+" + f + ")+" + Ma + "=" + Me + " kNm");
    }
    // Case 3, one point load; Ma and Md share their long brackets.
    {
        const std::string P = v(P3), a = v(A3), b = v(B3), Va = v(VA3), Vd = v(VD3), Ha = v(HA3),
                          Ma = v(fixedBases::MA3), Md = v(MD3), Mb = v(fixedBases::MB3), Mc = v(MC3), Me = v(ME3),
                          Mp = v(MP3);
        const std::string bracket1 = P + "×" + a + "/(2×" + l + "^2)×[{2×" + l + "×" + h + "^2×" + b + "×" + k + "+3×" +
                                     h + "×" + l + "×" + f + "(2×" + a + "+" + l + "×" + k + ")-" + f + "^2×" + l +
                                     "×(" + l + "-4×" + a + ")}/" + N;
        const std::string bracket2 =
            "+{-4×" + a + "^2×" + f + "×" + h + "×(" + k + "+2)-4×" + a + "^2×" + f + "^2}/" + N;
        const std::string last = b + "×(" + b + "-" + a + ")/(3×" + k + "+1)]=";
        p.set("ry18", "3. １点集中荷重 (P=" + P + " kN、a=" + a + " m、b=" + b + " m)");
        p.set("ry19", "Va=P-Vd=" + P + "-" + Vd + "=" + Va + " kN");
        p.set("ry20", "Vd=Pa/l^3×{3kl^2+a(l+2b)}/(3k+1)=" + P + "×" + a + "/" + l + "^3×{3×" + k + "×" + l + "^2+" + a +
                          "×(" + l + "+2×" + b + ")}/(3×" + k + "+1)=" + Vd + " kN");
        p.set("ry21", "Ha=-Hd=Pa/l^2×{3kl^2(h+f)-4a^2f(k+1)-3al(kh-f)}/N=");
        p.set("ry22", P + "×" + a + "/" + l + "^2×{3×" + k + "×" + l + "^2(" + h + "+" + f + ")-4×" + a + "^2×" + f +
                          "×(" + k + "+1)-3×" + a + "×" + l + "×(" + k + "×" + h + "-" + f + ")}/" + N + "=" + Ha +
                          " kN");
        p.set("ry23", "Ma=Pa/(2l^2)×[{2lh^2×bk+3hlf(2a+lk)-f^2×l(l-4a)}/N+{-4a^2×fh(k+2)-4a^2×f^2}/N-b(b-a)/(3k+1)]=");
        p.set("ry24", bracket1);
        p.set("ry66", bracket2 + "-" + last + Ma + " kNm");
        p.set("ry25", "Mb=-Hah+Ma=-" + Ha + "×" + h + "+" + Ma + "=" + Mb + " kNm");
        p.set("ry26", "Mc=-Hah+Md=-" + Ha + "×" + h + "+" + Md + "=" + Mc + " kNm");
        p.set("ry67", "Md=Pa/(2l^2)×[{2lh^2×bk+3hlf(2a+lk)-f^2×l(l-4a)}/N+{-4a^2×fh(k+2)-4a^2×f^2}/N+b(b-a)/(3k+1)]=");
        p.set("ry27", bracket1);
        p.set("ry28", bracket2 + "+" + last + Md + " kNm");
        p.set("ry29", "Me=-Ha(h+f)+Md+Vdl/2=-" + Ha + "×(" + h + "+" + f + ")+" + Md + "+" + Vd + "×" + l + "/2=" + Me +
                          " kNm");
        p.set("ry30", "Mp=-Ha(h+2fa/l)+Ma+Va×a=-" + Ha + "×(" + h + "+2×" + f + "×" + a + "/" + l + ")+" + Ma + "+" +
                          Va + "×" + a + "=" + Mp + " kNm");
    }
    // Case 4, uniform load on the left half of the span.
    {
        const std::string w = v(fixedBases::W4), Va = v(fixedBases::VA4), Vd = v(fixedBases::VD4),
                          Ha = v(fixedBases::HA4), Ma = v(fixedBases::MA4), Md = v(MD4), Mb = v(MB4), Mc = v(MC4),
                          Me = v(fixedBases::ME4);
        const std::string z =
            "×[{" + k + "×" + h + "×(8×" + h + "+15×" + f + ")+" + f + "×(6×" + h + "-" + f + ")}/" + N;
        const std::string u = "×[{" + k + "×" + h + "(16×" + h + "+15×" + f + ")+" + f + "^2}/" + N;
        const std::string t = "3/{2×(3×" + k + "+1)}]=";
        p.set("ry31", "4. 半分等分布荷重 (w=" + w + " kN/m)");
        p.set("ry32",
              "Va=wl/32×(36k+13)/(3k+1)=" + w + "×" + l + "/32×(36×" + k + "+13)/(3×" + k + "+1)=" + Va + " kN");
        p.set("ry33", "Vd=wl/32×(12k+3)/(3k+1)=" + w + "×" + l + "/32×(12×" + k + "+3)/(3×" + k + "+1)=" + Vd + " kN");
        p.set("ry34", "Ha=-Hd=wl^2/16×{k(4h+5f)+f}/N=" + w + "×" + l + "^2/16×{" + k + "(4×" + h + "+5×" + f + ")+" +
                          f + "}/" + N + "=" + Ha + " kN");
        p.set("ry35", "Ma=wl^2/96[{kh(8h+15f)+f(6h-f)}/N-3/{2(3k+1)}]=");
        p.set("ry36", w + "×" + l + "^2/96" + z + "-" + t + Ma + " kNm");
        p.set("ry37", "Mb=-wl^2/96[{kh(16h+15f)+f^2}/N+3/{2(3k+1)}]=");
        p.set("ry38", "-" + w + "×" + l + "^2/96" + u + "+" + t + Mb + " kNm");
        p.set("ry39", "Mc=-wl^2/96[{kh(16h+15f)+f^2}/N-3/{2(3k+1)}]=");
        p.set("ry40", "-" + w + "×" + l + "^2/96" + u + "-" + t + Mc + " kNm");
        p.set("ry41", "Md=wl^2/96[{kh(8h+15f)+f(6h-f)}/N+3/{2(3k+1)}]=");
        p.set("ry42", w + "×" + l + "^2/96" + z + "+" + t + Md + " kNm");
        p.set("ry43", "Me=-Ha(h+f)+Md+Vdl/2=-" + Ha + "×(" + h + "+" + f + ")+" + Md + "+" + Vd + "×" + l + "/2=" + Me +
                          " kNm");
    }
    // Case 5, horizontal uniform load on the left column; S42 holds Vd.
    {
        const std::string w = v(W5), Vd = v(fixedBases::VD5), Ha = v(HA5), Hd = v(HD5), Ma = v(MA5), Md = v(MD5),
                          Mb = v(MB5), Mc = v(MC5), Me = v(ME5);
        const std::string q =
            "×[{" + k + "×" + h + "^2(" + k + "+6)+" + k + "×" + f + "×(15×" + h + "+16×" + f + ")+6×" + f + "^2}/" + N;
        const std::string r = "(12×" + k + "+6)/(3×" + k + "+1)]=";
        p.set("ry44", "5. 水平等分布荷重 (w=" + w + " kN/m)");
        p.set("ry45",
              "Vd=-Va=wh^2/(2l)×k/(3k+1)=" + w + "×" + h + "^2/(2×" + l + ")×" + k + "/(3×" + k + "+1)=" + Vd + " kN");
        p.set("ry46", "Ha=-wh-Hd=-" + w + "×" + h + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ry47", "Hd=-wkh^2/4×{h(ｋ+3)+2f}/N=-" + w + "×" + k + "×" + h + "^2/4×{" + h + "×(" + k + "+3)+2×" + f +
                          "}/" + N + "=" + Hd + " kN");
        p.set("ry48", "Ma=-wh^2/24[{kh^2(k+6)+kf(15h+16f)+6f^2}/N+(12k+6)/(3k+1)]=");
        p.set("ry49", "-" + w + "×" + h + "^2/24" + q + "+" + r + Ma + " kNm");
        p.set("ry50", "Mb=-Hah+Ma-wh^2/2=-(" + Ha + ")×" + h + "+(" + Ma + ")-" + w + "×" + h + "^2/2=" + Mb + "kNm");
        p.set("ry51", "Mc=Hdh+Md=(" + Hd + ")×" + h + "+" + Md + "=" + Mc + "kNm");
        p.set("ry52", "Md=-wh^2/24[{kh^2(k+6)+kf(15h+16f)+6f^2}/N-(12k+6)/(3k+1)]=");
        p.set("ry53", "-" + w + "×" + h + "^2/24" + q + "-" + r + Md + " kNm");
        p.set("ry54",
              "Me=Hd(h+f)+Md+Vdl/2=(" + Hd + ")×(" + h + "+" + f + ")+" + Md + "+" + Vd + "×" + l + "/2=" + Me + "kNm");
    }
    // Case 6, horizontal point load at the left eave; S50 holds Vd.
    {
        const std::string P = v(P6), Vd = v(fixedBases::VD6), Hd = v(HD6), Ha = v(HA6), Ma = v(MA6),
                          Md = v(fixedBases::MD6), Mb = v(MB6), Mc = v(MC6), Me = v(ME6);
        const std::string g = "×[{" + f + "×(" + k + "×" + h + "+" + f + "+2×" + f + "×" + k + ")}/" + N;
        const std::string j = "(3×" + k + "+2)/(6×" + k + "+2)]=";
        p.set("ry55", "6. 水平集中荷重 (P=" + P + " kN)");
        p.set("ry56",
              "Vd=-Va=3Ph/(2l)×k/(3k+1)=3×" + P + "×" + h + "/(2×" + l + ")×" + k + "/(3×" + k + "+1)=" + Vd + " kN");
        p.set("ry57", "Ha=-P-Hd=-" + P + "-(" + Hd + ")=" + Ha + " kN");
        p.set("ry58", "Hd=-Pkh/2×{h(k+4)+3f}/N=-" + P + "×" + k + "×" + h + "/2×{" + h + "×(" + k + "+4)+3×" + f +
                          "}/" + N + "=" + Hd + " kN");
        p.set("ry59", "Ma=-Ph/2×[{f(kh+f+2fk)}/N+(3k+2)/(6k+2)]=");
        p.set("ry60", "-" + P + "×" + h + "/2" + g + "+" + j + Ma + "kNm");
        p.set("ry61", "Mb=-Hah+Ma=-(" + Ha + ")×" + h + "+(" + Ma + ")=" + Mb + " kNm");
        p.set("ry62", "Mc=Hdh+Md=(" + Hd + ")×" + h + "+" + Md + "=" + Mc + " kNm");
        p.set("ry63", "Md=-Ph/2×[{f(kh+f+2fk)}/N-(3k+2)/(6k+2)]=");
        p.set("ry64", "-" + P + "×" + h + "/2" + g + "-" + j + Md + "kNm");
        p.set("ry65", "Me=Hd(h+f)+Md+Vdl/2=(" + Hd + ")×(" + h + "+" + f + ")+" + Md + "+" + Vd + "×" + l + "/2=" + Me +
                          " kNm");
    }
}

}  // namespace

// The setting must be the one the sheet was calculated with, because the slots alone do not show
// the base condition: slot 12 is Me with pin bases and Mb with fixed ones. The returned name must
// also match the filler, as the two reports give the same ry keys different lines.
std::string fillGable(ParameterStore& p, const FrameSheet& s, int setting) {
    // Any item but the first (none selected included) picks the fixed report.
    if (setting != 0) {
        fillGableFixed(p, s);
        return "Report4";
    }
    // The pin filler sets ry1 to ry43 only and leaves the higher keys of the fixed report, up to
    // ry67, untouched in the store.
    fillGablePin(p, s);
    return "Report3";
}

}  // namespace honegumi::report
