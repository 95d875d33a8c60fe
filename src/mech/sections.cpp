#include "sections.h"

#include <cmath>
#include <cstdio>

#include "section_table.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

HQ_XCONST ext kPi = HQ_X(3.141592653589793238462643383279502884);
// kg/m of a section of 1 cm²: 1e-4 m² × 7,850 kg/m³.
HQ_XCONST ext kKgPerMetreOfCm2 = HQ_X(0.785);

// The spandrel of radius r between two plates that meet at a right angle
// (the square r × r less the quarter disc): its area, the distance of its
// centroid from either straight edge, and its second moment about either
// straight edge.
struct Spandrel {
    ext area, centroid, inertia;
};
Spandrel spandrel(ext r) {
    return {(1 - kPi / 4) * r * r, r * (10 - 3 * kPi) / (3 * (4 - kPi)), r * r * r * r * (1 - 5 * kPi / 16)};
}

// Second moment about an axis at distance c from a spandrel's straight edge,
// the spandrel lying on the axis' side of the edge (toward) or away from it.
ext towards(const Spandrel& s, ext c) { return c * c * s.area - 2 * c * s.area * s.centroid + s.inertia; }
ext away(const Spandrel& s, ext c) { return c * c * s.area + 2 * c * s.area * s.centroid + s.inertia; }

// A square of side D with its four corners rounded to radius R, about an
// axis through its centre parallel to a side: area and second moment.
struct Rounded {
    ext area, inertia;
};
Rounded roundedSquare(ext D, ext R) {
    if (D <= 0) return {0, 0};
    const Spandrel s = spandrel(R);
    return {D * D - 4 * s.area, D * D * D * D / 12 - 4 * towards(s, D / 2)};
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

SectionProperties hProperties(const SectionDims& d) {
    const ext H = d.H, B = d.B, t1 = d.t1, t2 = d.t2;
    const ext hw = H - 2 * t2;  // clear depth of the web
    const ext c = H / 2 - t2;   // the flanges' inner faces from the strong axis
    const Spandrel f = spandrel(d.r);
    const ext A = 2 * B * t2 + hw * t1 + 4 * f.area;
    const ext Ix = (B * H * H * H - (B - t1) * hw * hw * hw) / 12 + 4 * towards(f, c);
    const ext Iy = 2 * t2 * B * B * B / 12 + hw * t1 * t1 * t1 / 12 + 4 * away(f, t1 / 2);
    const ext Zpx = 2 * (B * t2 * (H - t2) / 2 + t1 * c * c / 2 + 2 * f.area * (c - f.centroid));
    // The compression flange with a sixth of the web depth, about the web axis.
    const ext aT = B * t2 + t1 * hw / 6;
    const ext iT = t2 * B * B * B / 12 + (hw / 6) * t1 * t1 * t1 / 12;
    const ext J = (2 * B * t2 * t2 * t2 + hw * t1 * t1 * t1) / 3;
    const ext Iw = Iy * (H - t2) * (H - t2) / 4;

    SectionProperties p;
    p.A = static_cast<double>(A / 100);
    p.w = static_cast<double>(A / 100 * kKgPerMetreOfCm2);
    p.Ix = static_cast<double>(Ix / ext(1e4));
    p.Iy = static_cast<double>(Iy / ext(1e4));
    p.ix = static_cast<double>(xsqrt(Ix / A) / 10);
    p.iy = static_cast<double>(xsqrt(Iy / A) / 10);
    p.Zx = static_cast<double>(Ix / (H / 2) / ext(1e3));
    p.Zy = static_cast<double>(Iy / (B / 2) / ext(1e3));
    p.Zpx = static_cast<double>(Zpx / ext(1e3));
    p.Af = static_cast<double>(B * t2 / 100);
    p.Aw = static_cast<double>(hw * t1 / 100);
    p.i = static_cast<double>(xsqrt(iT / aT) / 10);
    p.J = static_cast<double>(J / ext(1e4));
    p.Iw = static_cast<double>(Iw / ext(1e6));
    return p;
}

SectionProperties boxProperties(double Dd, double td, double Rd) {
    const ext D = Dd, t = td, R = Rd;
    const Rounded outer = roundedSquare(D, R);
    const Rounded inner = roundedSquare(D - 2 * t, R > t ? R - t : 0);
    const ext A = outer.area - inner.area;
    const ext I = outer.inertia - inner.inertia;
    // Torsion of the closed wall (Bredt): the area and the length of the
    // wall's mid-line.
    const ext Rm = R > t / 2 ? R - t / 2 : 0;
    const ext am = (D - t) * (D - t) - (4 - kPi) * Rm * Rm;
    const ext lm = 4 * (D - t) - (8 - 2 * kPi) * Rm;
    const ext J = 4 * am * am * t / lm;
    // Zp of the rounded tube about a side's axis: twice the first moment of
    // its half, outer half less inner half.
    auto halfMoment = [](ext side, ext radius) {
        if (side <= 0) return ext(0.0);
        const Spandrel s = spandrel(radius);
        const ext c = side / 2;
        return side * c * c / 2 - 2 * s.area * (c - s.centroid);
    };
    const ext Zp = 2 * (halfMoment(D, R) - halfMoment(D - 2 * t, R > t ? R - t : 0));

    SectionProperties p;
    p.A = static_cast<double>(A / 100);
    p.w = static_cast<double>(A / 100 * kKgPerMetreOfCm2);
    p.Ix = p.Iy = static_cast<double>(I / ext(1e4));
    p.ix = p.iy = static_cast<double>(xsqrt(I / A) / 10);
    p.Zx = p.Zy = static_cast<double>(I / (D / 2) / ext(1e3));
    p.Zpx = static_cast<double>(Zp / ext(1e3));
    p.Af = static_cast<double>(D * t / 100);
    p.Aw = static_cast<double>(A / 2 / 100);  // the two webs carry the shear
    p.i = p.iy;
    p.J = static_cast<double>(J / ext(1e4));
    p.Iw = 0;  // a closed section's warping is negligible
    return p;
}

std::string_view seriesName(Series s) {
    switch (s) {
    case Series::HNarrow:
        return "細幅";
    case Series::HMiddle:
        return "中幅";
    case Series::HWide:
        return "広幅";
    case Series::BCR295:
        return "BCR295";
    case Series::BCP235:
        return "BCP235";
    case Series::BCP325:
        return "BCP325";
    case Series::User:
        break;
    }
    return "任意断面";
}

std::optional<Series> seriesByName(std::string_view name) {
    for (Series s : {Series::HNarrow, Series::HMiddle, Series::HWide, Series::BCR295, Series::BCP235, Series::BCP325,
                     Series::User})
        if (seriesName(s) == name) return s;
    return std::nullopt;
}

bool isTube(Series s) { return s == Series::BCR295 || s == Series::BCP235 || s == Series::BCP325; }

namespace {

Section hSection(Series series, const SectionDims& d) {
    Section s;
    s.name = "H-" + number(d.H) + "×" + number(d.B) + "×" + number(d.t1) + "×" + number(d.t2);
    s.series = series;
    s.shape = Shape::H;
    s.dims = d;
    s.props = hProperties(d);
    s.thickness = d.t1 > d.t2 ? d.t1 : d.t2;
    return s;
}

Section tubeSection(Series series, double D, double t) {
    const double R = series == Series::BCR295 ? 2.5 * t : 3.5 * t;
    Section s;
    s.name = "□-" + number(D) + "×" + number(D) + "×" + number(t);
    s.series = series;
    s.shape = Shape::Box;
    s.dims = {D, D, t, t, R};
    s.props = boxProperties(D, t, R);
    s.thickness = t;
    return s;
}

std::vector<Section> build(Series series) {
    std::vector<Section> out;
    if (isTube(series)) {
        for (const TubeRow& row : tubeRows(series))
            for (double t : row.walls)
                if (t > 0) out.push_back(tubeSection(series, row.side, t));
    } else {
        for (const SectionDims& d : hRows(series)) out.push_back(hSection(series, d));
    }
    return out;
}

// The name in its canonical spelling: no blanks, "□-" for BOX- (any case),
// "×" for x and X, "H-" for h-.
std::string canonical(std::string_view text) {
    std::string bare;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t') continue;
        if (text.compare(i, 3, "\xE3\x80\x80") == 0) {  // the full-width blank
            i += 2;
            continue;
        }
        bare += text[i];
    }
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    size_t from = 0;
    std::string s;
    if (bare.size() >= 4 && lower(bare[0]) == 'b' && lower(bare[1]) == 'o' && lower(bare[2]) == 'x' && bare[3] == '-') {
        s = "□-";
        from = 4;
    } else if (bare.size() >= 2 && lower(bare[0]) == 'h' && bare[1] == '-') {
        s = "H-";
        from = 2;
    }
    for (size_t i = from; i < bare.size(); ++i) {
        if (bare[i] == 'x' || bare[i] == 'X')
            s += "×";
        else
            s += bare[i];
    }
    return s;
}

}  // namespace

const std::vector<Section>& catalogue(Series s) {
    static const std::vector<Section> tables[] = {build(Series::HNarrow),
                                                  build(Series::HMiddle),
                                                  build(Series::HWide),
                                                  build(Series::BCR295),
                                                  build(Series::BCP235),
                                                  build(Series::BCP325),
                                                  {}};
    return tables[static_cast<int>(s)];
}

std::optional<Section> sectionByName(std::string_view name, std::optional<Series> within) {
    const std::string want = canonical(name);
    auto find = [&](Series s) -> std::optional<Section> {
        for (const Section& sec : catalogue(s))
            if (sec.name == want) return sec;
        return std::nullopt;
    };
    if (within)
        if (auto found = find(*within)) return found;
    for (Series s : {Series::HNarrow, Series::HMiddle, Series::HWide, Series::BCR295, Series::BCP235, Series::BCP325})
        if (auto found = find(s)) return found;
    return std::nullopt;
}

std::optional<Section> userSection(const SectionProperties& given, double thickness) {
    auto positive = [](double v) { return xisfinite(v) && v > 0; };
    if (!positive(given.A) || !positive(given.Ix) || !positive(given.Zx)) return std::nullopt;
    Section s;
    s.name = "任意断面";
    s.series = Series::User;
    s.shape = Shape::User;
    s.props = given;
    s.props.w = static_cast<double>(static_cast<ext>(given.A) * kKgPerMetreOfCm2);
    s.thickness = thickness;
    return s;
}

}  // namespace honegumi::mech
