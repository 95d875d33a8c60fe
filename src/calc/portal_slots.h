// The portal frame's sheet (sheet 0): the name of every slot, what it holds
// with pinned and with fixed bases, and the field or panel that shows it.
// Units: m, kN, kN/m, kNm, cm⁴. Every layer reads and writes the slots by
// these names; the numbers are the slots' places in the sheet and in the
// project file. A name of the form S<n> belongs to a slot whose meaning
// follows the bases; the aliases after the table name each meaning.
#pragma once

namespace honegumi::portal_slots {

enum Slot : int {
    H = 0,   // h, column height (Edit1)
    L = 1,   // l, span (Edit2)
    IG = 2,  // Ig, girder (Edit3)
    IC = 3,  // Ic, columns (Edit4)
    K = 4,   // k = Ig·h/(Ic·l), rounded (Panel2)
    // case 1 "等分布荷重", uniform load on the girder
    W1 = 5,      // w (Edit5)
    VA1 = 6,     // Va = Vd (Panel4)
    HA1 = 7,     // Ha = −Hd (Panel5)
    MA1 = 8,     // fixed: Ma = Md (Panel8); pin: 0
    MB1 = 9,     // Mb = Mc (Panel6)
    MMAX1 = 10,  // Mmax at mid-span (Panel7)
    // case 2 "中央集中荷重", point load at mid-span
    P2 = 11,   // P (Edit6)
    VA2 = 12,  // Va = Vd (Panel9)
    HA2 = 13,  // Ha = −Hd (Panel10)
    MA2 = 14,  // fixed: Ma = Md (Panel13); pin: 0
    MB2 = 15,  // Mb = Mc (Panel11)
    MP2 = 16,  // Mp under the load (Panel12)
    // case 3 "１点集中荷重", one point load a from the left column
    P3 = 17,   // P (Edit7)
    A3 = 18,   // a (Edit8)
    B3 = 19,   // b = l − a, not rounded (Panel3)
    VA3 = 20,  // Va (Panel14)
    VD3 = 21,  // Vd (Panel15)
    HA3 = 22,  // Ha = −Hd (Panel16)
    S23 = 23,  // fixed: Ma; pin: Mb = Mc (Panel17)
    MD3 = 24,  // fixed: Md (Panel20); pin: 0
    MB3 = 25,  // fixed: Mb (Panel18); pin: 0
    S26 = 26,  // fixed: Mc of case 3 (Panel19); pin: l − 2a of case 4, not rounded, not shown
    MP3 = 27,  // Mp under the load (Panel21)
    // case 4 "２点集中荷重", two equal point loads
    P4 = 28,   // P, each load (Edit9)
    S29 = 29,  // fixed: Va = Vd, a copy of P (Panel22); pin: a, each load's distance from its column (Edit10)
    HA4 = 30,  // Ha = −Hd (Panel23)
    S31 = 31,  // fixed: Ma = Md (Panel26); pin: Va = Vd, P rounded (Panel22)
    MB4 = 32,  // Mb = Mc (Panel24)
    MP4 = 33,  // Mp under the loads (Panel25)
    // case 5 "水平等分布荷重", horizontal uniform load on the left column
    W5 = 34,   // w (Edit11)
    VA5 = 35,  // Va = −Vd (Panel27)
    HA5 = 36,  // Ha (Panel28)
    HD5 = 37,  // Hd (Panel29)
    S38 = 38,  // fixed: Ma; pin: Mb (Panel30)
    MD5 = 39,  // fixed: Md (Panel33); pin: 0
    MB5 = 40,  // fixed: Mb (Panel31); pin: 0
    MC5 = 41,  // fixed: Mc (Panel32); pin: 0
    YM5 = 42,  // fixed: ym, height of the largest moment in the left column (Panel41); pin: 0
    S43 = 43,  // fixed: My, the largest moment in the left column; pin: Mc (Panel34)
    // case 6 "水平集中荷重", horizontal point load at girder level
    P6 = 44,   // P (Edit12)
    VA6 = 45,  // Va = −Vd (Panel35)
    HA6 = 46,  // Ha = Hd = −P/2 (Panel36)
    S47 = 47,  // fixed: Ma; pin: Mb = −Mc (Panel37)
    MD6 = 48,  // fixed: Md (Panel40); pin: 0
    MB6 = 49,  // fixed: Mb (Panel38); pin: 0
    MC6 = 50,  // fixed: Mc (Panel39); pin: 0
    W5R = 51,  // pin: w', horizontal uniform load on the right column of case 5 (Edit29); fixed: 0
    // slots 52 to 64 are not used
};

// The slots of two meanings under the meaning each setting gives them.
namespace fixedBases {
constexpr int MA3 = S23, MC3 = S26, VA4 = S29, MA4 = S31, MA5 = S38, MY5 = S43, MA6 = S47;
}
namespace pinBases {
constexpr int MB3 = S23, GAP4 = S26, A4 = S29, VA4 = S31, MB5 = S38, MC5 = S43, MB6 = S47;
}

}  // namespace honegumi::portal_slots
