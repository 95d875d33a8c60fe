// The gable frame's sheet (sheet 1): the name of every slot, what it holds
// with pinned and with fixed bases, and the field or panel that shows it.
// Units: m, kN, kN/m, kNm, cm⁴ (α and N in m²). Every layer reads and
// writes the slots by these names; the numbers are the slots' places in the
// sheet and in the project file. A name of the form S<n> belongs to a slot
// whose meaning follows the bases; the aliases after the table name each
// meaning.
#pragma once

namespace honegumi::gable_slots {

enum Slot : int {
    H = 0,   // h, column height (Edit33)
    L = 1,   // l, span (Edit34)
    IG = 2,  // Ig, rafters (Edit35)
    IC = 3,  // Ic, columns (Edit36)
    F = 4,   // f, rise of the ridge above the eaves (Edit37)
    S = 5,   // s, rafter length, rounded (Panel117)
    K = 6,   // k, stiffness ratio, rounded (Panel115)
    AN = 7,  // pin: α; fixed: N; rounded (Panel116)
    // case 1, uniform load
    W1 = 8,    // w (Edit13)
    VA1 = 9,   // Va = Vd (Panel42)
    HA1 = 10,  // Ha = −Hd (Panel43)
    S11 = 11,  // fixed: Ma = Md (Panel46); pin: Mb = Mc (Panel44)
    S12 = 12,  // fixed: Mb = Mc (Panel44); pin: Me (Panel46)
    S13 = 13,  // fixed: Me; pin: Mx, the moment at x (Panel45)
    // case 2, load at the ridge
    P2 = 14,   // P (Edit14)
    VA2 = 15,  // Va = Vd (Panel47)
    HA2 = 16,  // Ha = −Hd (Panel48)
    S17 = 17,  // fixed: Ma = Md of case 2 (Panel51); pin: x, where case 1's Mx is wanted (Edit30)
    MB2 = 18,  // Mb = Mc (Panel49)
    ME2 = 19,  // Me (Panel50)
    // case 3, one point load on the left rafter
    P3 = 20,   // P (Edit15)
    A3 = 21,   // a (Edit16)
    B3 = 22,   // b = l − a, not rounded (Panel52)
    VA3 = 23,  // Va (Panel53)
    VD3 = 24,  // Vd (Panel54)
    HA3 = 25,  // Ha = −Hd (Panel55)
    S26 = 26,  // fixed: Ma; pin: Mb = Mc (Panel56)
    MD3 = 27,  // fixed: Md (Panel59); pin: 0
    S28 = 28,  // fixed: Mb; pin: Me (Panel57)
    MC3 = 29,  // fixed: Mc (Panel58); pin: 0
    ME3 = 30,  // fixed: Me (Panel60); pin: 0
    MP3 = 31,  // Mp under the load (Panel120)
    // case 4, pin: five point loads P; fixed: uniform load w on the left half
    S32 = 32,  // fixed: w; pin: P (Edit17)
    S33 = 33,  // fixed: Va; pin: Va = Vd (Panel61)
    S34 = 34,  // fixed: Vd; pin: Ha = −Hd (Panel62)
    S35 = 35,  // fixed: Ha = −Hd; pin: Mb = Mc (Panel63)
    S36 = 36,  // fixed: Ma; pin: Me (Panel64)
    MD4 = 37,  // fixed: Md (Panel67); pin: 0
    MB4 = 38,  // fixed: Mb (Panel65); pin: 0
    MC4 = 39,  // fixed: Mc (Panel66); pin: 0
    S40 = 40,  // fixed: Me; pin: Mp under the load at x = l/4 (Panel68)
    // case 5, horizontal uniform load on the columns
    W5 = 41,   // w, on the left column (Edit18)
    S42 = 42,  // fixed: Vd = −Va; pin: Va = −Vd (Panel69)
    HA5 = 43,  // Ha (Panel70)
    HD5 = 44,  // Hd (Panel71)
    MA5 = 45,  // fixed: Ma (Panel75); pin: 0
    MD5 = 46,  // fixed: Md (Panel78); pin: 0
    MB5 = 47,  // fixed: Mb (Panel76); pin: 0
    MC5 = 48,  // fixed: Mc (Panel77); pin: 0
    ME5 = 49,  // fixed: Me (Panel79); pin: 0
    // case 6, horizontal point load at b
    S50 = 50,  // fixed: Vd = −Va; pin: Va = −Vd (Panel80)
    HD6 = 51,  // Hd (Panel82)
    HA6 = 52,  // Ha (Panel81)
    MA6 = 53,  // fixed: Ma (Panel83); pin: 0
    S54 = 54,  // fixed: Md; pin: Me (Panel86)
    MB6 = 55,  // Mb (Panel84)
    MC6 = 56,  // Mc (Panel85)
    ME6 = 57,  // fixed: Me (Panel87); pin: 0
    P6 = 58,   // P (Edit19)
    W5R = 59,  // pin: w', case 5's load on the right column (Edit31); fixed: 0
    // slots 60 to 64 are not used
};

// The slots of two meanings under the meaning each setting gives them.
namespace fixedBases {
constexpr int MA1 = S11, MB1 = S12, ME1 = S13, MA2 = S17, MA3 = S26, MB3 = S28, W4 = S32, VA4 = S33, VD4 = S34,
              HA4 = S35, MA4 = S36, ME4 = S40, VD5 = S42, VD6 = S50, MD6 = S54;
}
namespace pinBases {
constexpr int MB1 = S11, ME1 = S12, MX1 = S13, X1 = S17, MB3 = S26, ME3 = S28, P4 = S32, VA4 = S33, HA4 = S34,
              MB4 = S35, ME4 = S36, MP4 = S40, VA5 = S42, VA6 = S50, ME6 = S54;
}

}  // namespace honegumi::gable_slots
