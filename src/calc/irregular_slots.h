// The irregular portal's sheet (sheet 3): the name of every slot, what it
// holds and the field or panel that shows it (the kind has no setting).
// Units: m, kN, kN/m, kNm, cm⁴. Every layer reads and writes the slots by
// these names; the numbers are the slots' places in the sheet and in the
// project file.
#pragma once

namespace honegumi::irregular_slots {

enum Slot : int {
    H = 0,     // h, height of the left column AB (Edit28)
    L = 1,     // l, span (Edit38)
    IG = 2,    // Ig, girder (Edit39)
    IC = 3,    // Ic, columns (Edit40)
    F = 4,     // f, rise of the girder: C lies f above B (Edit46)
    S = 5,     // s = √(l² + f²), girder length, rounded (Panel127)
    K = 6,     // k = Ig/Ic × h/s, rounded (Panel128)
    N = 7,     // n = 1 + f/h, rounded (Panel129)
    BETA = 8,  // β = 2(1 + k) + n, rounded (Panel130)
    NC = 9,    // N = 1 + n + n² + k(1 + n³), rounded (Panel131)
    // case 1, uniform vertical load
    W1 = 10,   // w (Edit52)
    VA1 = 11,  // Va = Vd (Panel132)
    HA1 = 12,  // Ha = −Hd (Panel133)
    MB1 = 13,  // Mb (Panel134)
    MC1 = 14,  // Mc (Panel135)
    MO1 = 15,  // Mo at mid-span (Panel136)
    // case 2, vertical point load a from B
    P2 = 16,   // P (Edit53)
    A2 = 17,   // a (Edit54)
    B2 = 18,   // b = l − a, not rounded (Panel143)
    VA2 = 19,  // Va (Panel137)
    VD2 = 20,  // Vd (Panel138)
    HA2 = 21,  // Ha = −Hd (Panel139)
    MB2 = 22,  // Mb (Panel140)
    MC2 = 23,  // Mc (Panel141)
    MP2 = 24,  // Mp under the load (Panel142)
    // case 3, horizontal uniform load on column AB
    W3 = 25,   // w (Edit55)
    VD3 = 26,  // −Va = Vd (Panel144)
    HD3 = 27,  // Hd (Panel146)
    HA3 = 28,  // Ha (Panel145)
    MB3 = 29,  // Mb (Panel147)
    MC3 = 30,  // Mc (Panel148)
    // case 4, horizontal uniform load on column DC
    W4 = 31,   // w (Edit56)
    VA4 = 32,  // Va = −Vd (Panel149)
    HA4 = 33,  // Ha (Panel150)
    HD4 = 34,  // Hd (Panel151)
    MB4 = 35,  // Mb (Panel152)
    MC4 = 36,  // Mc (Panel153)
    // case 5, horizontal uniform load over the rise, between B and C
    W5 = 37,   // w (Edit57)
    VD5 = 38,  // −Va = Vd (Panel154)
    HD5 = 39,  // Hd (Panel156)
    HA5 = 40,  // Ha (Panel155)
    MB5 = 41,  // Mb (Panel157)
    MC5 = 42,  // Mc (Panel158)
    // case 6, horizontal point load at B
    P6 = 43,   // P (Edit58)
    VD6 = 44,  // −Va = Vd (Panel159)
    HD6 = 45,  // Hd (Panel161)
    HA6 = 46,  // Ha (Panel160)
    MB6 = 47,  // Mb (Panel162)
    MC6 = 48,  // Mc (Panel163)
    // slots 49 to 64 are not used
};

}  // namespace honegumi::irregular_slots
