// The arch frame's sheet (sheet 2): the name of every slot, what it holds
// and the field or panel that shows it (the arch has no setting). Units: m,
// kN, kN/m, kNm, cm⁴. Every layer reads and writes the slots by these
// names; the numbers are the slots' places in the sheet and in the project
// file.
#pragma once

namespace honegumi::arch_slots {

enum Slot : int {
    H = 0,     // h, column height (Edit41)
    L = 1,     // l, span (Edit42)
    IG = 2,    // Ig, arch (Edit43)
    IC = 3,    // Ic, columns (Edit44)
    F = 4,     // f, rise of the arch above the column tops (Edit45)
    K = 5,     // k = Ig/Ic × h/l, rounded (Panel118)
    BETA = 6,  // β = 5h²(2k + 3) + 4f(5h + 2f), rounded (Panel119)
    X = 7,     // x, abscissa from B where y is wanted, optional (Edit32)
    Y = 8,     // y, height of the arch axis above the column tops at x, rounded (Panel121)
    // case 1, uniform vertical load
    W1 = 9,    // w (Edit20)
    VA1 = 10,  // Va = Vd (Panel88)
    HA1 = 11,  // Ha = −Hd (Panel89)
    MB1 = 12,  // Mb = Mc (Panel90)
    ME1 = 13,  // Me at the crown (Panel91)
    // case 2, point load at the crown
    P2 = 14,   // P (Edit21)
    VA2 = 15,  // Va = Vd (Panel92)
    HA2 = 16,  // Ha = −Hd (Panel93)
    MB2 = 17,  // Mb = Mc (Panel94)
    ME2 = 18,  // Me (Panel95)
    // case 3, one point load a from B
    P3 = 19,   // P (Edit22)
    A3 = 20,   // a (Edit23)
    B3 = 21,   // b = l − a, not rounded (Panel96)
    VA3 = 22,  // Va (Panel97)
    VD3 = 23,  // Vd (Panel98)
    HA3 = 24,  // Ha = −Hd (Panel99)
    MB3 = 25,  // Mb = Mc (Panel100)
    ME3 = 26,  // Me (Panel101)
    MP3 = 27,  // Mp under the load (Panel102)
    // case 4, two point loads at the third points (the load itself is P4)
    VA4 = 28,  // Va = Vd, equal to P, not rounded (Panel103)
    HA4 = 29,  // Ha = −Hd (Panel104)
    MB4 = 30,  // Mb = Mc (Panel105)
    ME4 = 31,  // Me (Panel106)
    // case 5, horizontal uniform loads on both columns
    W5 = 32,   // w, on column AB (Edit25)
    W5R = 33,  // w', on column DC (Edit26)
    VA5 = 34,  // Va = −Vd (Panel107)
    HA5 = 35,  // Ha (Panel108)
    HD5 = 36,  // Hd (Panel109)
    // case 6, horizontal point load at B
    P6 = 37,   // P (Edit27)
    VA6 = 38,  // Va = −Vd (Panel110)
    HD6 = 39,  // Hd (Panel112)
    HA6 = 40,  // Ha (Panel111)
    MB6 = 41,  // Mb (Panel113)
    MC6 = 42,  // Mc (Panel114)
    ME6 = 43,  // Me (Panel122)
    P4 = 44,   // P of case 4, each of the two loads (Edit24)
    // slots 45 to 64 are not used
};

}  // namespace honegumi::arch_slots
