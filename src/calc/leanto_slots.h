// The lean-to frame's sheet (sheet 4): the name of every slot, what it
// holds with the mono-pitch and with the flat girder, and the field or panel
// that shows it. Units: m, kN, kN/m, kNm, cm⁴. Every layer reads and writes
// the slots by these names; the numbers are the slots' places in the sheet
// and in the project file. A slot of two meanings has a name for each
// (F and X, S and MX) or a name of the form S<n> with aliases after the
// table.
#pragma once

namespace honegumi::leanto_slots {

enum Slot : int {
    H = 0,   // h, column height A–B (Edit47)
    L = 1,   // l, horizontal span B–C (Edit48)
    IG = 2,  // Ig, girder (Edit49)
    IC = 3,  // Ic, column (Edit50)
    F = 4,   // mono-pitch: f, rise of C above B (Edit51)
    X = 4,   // flat: x, distance from C of the section for Mx (Edit60)
    S = 5,   // mono-pitch: s, girder length (Panel164)
    MX = 5,  // flat: Mx, girder moment at x (Panel171)
    K = 6,   // k, stiffness ratio (Panel165)
    M = 7,   // m = 1 + k (Panel166)
    // box 1, uniform vertical load
    W1 = 8,      // w (Edit59)
    VA1 = 9,     // Va (Panel167)
    VC1 = 10,    // Vc (Panel168)
    HA1 = 11,    // Ha = −Hc (Panel169)
    MB1 = 12,    // Mb (Panel170)
    XM1 = 13,    // xm, where the girder's largest moment lies (Panel173)
    MMAX1 = 14,  // Mmax (Panel172)
    // box 2, central load
    P2 = 15,   // P (Edit61)
    VA2 = 16,  // Va (Panel174)
    VC2 = 17,  // Vc (Panel175)
    HA2 = 18,  // Ha = −Hc (Panel176)
    MB2 = 19,  // Mb (Panel177)
    MP2 = 20,  // Mp under the load (Panel178)
    // box 3, one point load
    P3 = 21,   // P (Edit62)
    A3 = 22,   // a (Edit63)
    B3 = 23,   // b (Panel179)
    VA3 = 24,  // Va (Panel180)
    VC3 = 25,  // Vc (Panel181)
    HA3 = 26,  // Ha = −Hc (Panel182)
    MB3 = 27,  // Mb (Panel183)
    MP3 = 28,  // Mp under the load (Panel184)
    // box 4: mono-pitch horizontal load on the rise, flat two point loads
    LOAD4 = 29,  // mono-pitch: w; flat: P (Edit64)
    S30 = 30,    // mono-pitch: Va = −Vc; flat: Va (Panel185)
    S31 = 31,    // mono-pitch: Ha; flat: Vc (Panel186)
    S32 = 32,    // mono-pitch: Hc; flat: Ha = −Hc (Panel187)
    MB4 = 33,    // Mb (Panel188)
    YM4 = 34,    // mono-pitch: ym (Panel190); flat: 0
    MMAX4 = 35,  // mono-pitch: Mmax (Panel189); flat: 0
    // box 5, horizontal uniform load on the column
    W5 = 36,     // w (Edit65)
    VA5 = 37,    // Va = −Vc (Panel191)
    HA5 = 38,    // Ha (Panel192)
    HC5 = 39,    // Hc (Panel193)
    MB5 = 40,    // Mb (Panel194)
    YM5 = 41,    // ym (Panel196)
    MMAX5 = 42,  // Mmax (Panel195)
    // box 6, horizontal point load
    P6 = 43,   // P (Edit66)
    VA6 = 44,  // Va = −Vc (Panel198)
    HA6 = 45,  // Ha, always 0 with the mono-pitch girder (Panel199)
    HC6 = 46,  // Hc (Panel200)
    MB6 = 47,  // flat: Mb (Panel201); mono-pitch: 0
    MP6 = 48,  // flat: Mp (Panel202); mono-pitch: 0
    A6 = 49,   // flat: a (Edit67); mono-pitch: 0
    B6 = 50,   // flat: b (Panel197); mono-pitch: 0
    // slots 51 to 64 are not used
};

// The slots of two meanings under the meaning each shape gives them.
namespace monoPitchGirder {
constexpr int W4 = LOAD4, VA4 = S30, HA4 = S31, HC4 = S32;
}
namespace flatGirder {
constexpr int P4 = LOAD4, VA4 = S30, VC4 = S31, HA4 = S32;
}

}  // namespace honegumi::leanto_slots
