// The finishing of PDF files as Qt writes them, on small files laid out the
// same way: the cross-reference offsets of the result are checked by
// reading every object back at its offset.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pdf_finish.h"

using namespace honegumi::report;

namespace {

// A PDF from object bodies (object n is bodies[n - 1]) with Qt's layout:
// header, objects, one xref section from 0, trailer with /Info 1 0 R.
std::string makePdf(const std::vector<std::string>& bodies) {
    std::string out = "%PDF-1.4\n%\xE2\xE3\n";
    std::vector<size_t> offsets;
    for (size_t n = 0; n < bodies.size(); ++n) {
        offsets.push_back(out.size());
        out += std::to_string(n + 1) + " 0 obj\n" + bodies[n] + "\nendobj\n";
    }
    const size_t xref = out.size();
    out += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t o : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        out += line;
    }
    out += "trailer\n<<\n/Size " + std::to_string(bodies.size() + 1) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\n";
    out += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

// Every object of a PDF read at the offset its xref table gives; fails the
// test when an offset does not point at "n 0 obj".
std::map<int, std::string> objectsByXref(const std::string& pdf) {
    std::map<int, std::string> objects;
    const size_t sx = pdf.rfind("startxref");
    EXPECT_NE(sx, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(sx + 10));
    EXPECT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    size_t line = pdf.find('\n', xref + 5) + 1;
    const int count = std::stoi(pdf.substr(pdf.find(' ', xref) + 1));
    for (int n = 0; n < count; ++n, line += 20) {
        const std::string entry = pdf.substr(line, 20);
        EXPECT_EQ(entry.size(), 20u);
        if (entry[17] != 'n') continue;
        const size_t at = std::stoul(entry.substr(0, 10));
        const std::string head = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(at, head.size(), head), 0) << "object " << n << " not at " << at;
        const size_t end = pdf.find("endobj", at);
        objects[n] = pdf.substr(at + head.size(), end - at - head.size());
    }
    EXPECT_NE(pdf.find("/Size " + std::to_string(count) + "\n"), std::string::npos);
    return objects;
}

// The text with the bytes from pos on overwritten.
std::string overwritten(std::string text, size_t pos, const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) text[pos + i] = bytes[i];
    return text;
}

std::string stream(const std::string& data) {
    return "<<\n/Length " + std::to_string(data.size()) + "\n>>\nstream\n" + data + "\nendstream";
}

const std::string kInfo = "<<\n/Title ()\n/Creator (\\(x\\))\n/Producer (Qt 6.4.2)\n>>";
const std::string kCatalog = "<<\n/Type /Catalog\n/Pages 3 0 R\n>>";
const std::string kPages = "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>";
std::string page(const std::string& box, const std::string& contents = "5 0 R") {
    return "<<\n/Type /Page\n/Parent 3 0 R\n/Contents " + contents + "\n/MediaBox " + box + "\n>>";
}

}  // namespace

// A4 is 210 × 297 mm = 595.28 × 841.89 pt (published size, ISO 216; ×72/25.4).
// Qt writes it as 595 × 842 pt; the page moves down by 842 − 841.89 = 0.11 pt.
TEST(PdfFinish, QtA4PageBecomesExactA4AndIsMovedDownByTheDifference) {
    const std::string pdf = makePdf(
        {kInfo, kCatalog, kPages, page("[0 0 595.000000 842.000000]"), stream("q 0.1 0 0 -0.1 0 842 cm BT ET Q")});
    const auto out = finishPdf(pdf, {});
    ASSERT_TRUE(out);
    const auto objects = objectsByXref(*out);
    ASSERT_EQ(objects.size(), 7u);  // and the metadata (object 7)
    EXPECT_NE(objects.at(4).find("/MediaBox [0 0 595.28 841.89]"), std::string::npos) << objects.at(4);
    EXPECT_NE(objects.at(4).find("/Contents [6 0 R 5 0 R]"), std::string::npos) << objects.at(4);
    EXPECT_NE(objects.at(6).find("stream\n1 0 0 1 0 -0.11 cm\nendstream"), std::string::npos) << objects.at(6);
    EXPECT_NE(objects.at(6).find("/Length 19\n"), std::string::npos);
    EXPECT_EQ(objects.at(5), objectsByXref(pdf).at(5));  // the page's own drawing is untouched
}

TEST(PdfFinish, OtherPageSizesAndContentArraysAreKeptOrExtended) {
    struct Case {
        std::string box, contents, wantBox, wantContents;
    };
    const std::vector<Case> cases = {
        {"[0 0 612 792]", "5 0 R", "[0 0 612 792]", "/Contents 5 0 R\n"},  // Letter: as it was
        {"[0 0 595 842]", "[5 0 R]", "[0 0 595.28 841.89]", "/Contents [6 0 R 5 0 R]"},
        {"[ 0 0 595.0 842.0 ]", "5 0 R", "[0 0 595.28 841.89]", "/Contents [6 0 R 5 0 R]"},
    };
    for (const Case& c : cases) {
        const auto out = finishPdf(makePdf({kInfo, kCatalog, kPages, page(c.box, c.contents), stream("q Q")}), {});
        ASSERT_TRUE(out) << c.box;
        const auto objects = objectsByXref(*out);
        EXPECT_NE(objects.at(4).find("/MediaBox " + c.wantBox), std::string::npos) << objects.at(4);
        EXPECT_NE(objects.at(4).find(c.wantContents), std::string::npos) << objects.at(4);
    }
}

TEST(PdfFinish, TheBlankGlyphMapsToU0020AndNothingElseChanges) {
    // Glyph 9 (source code <0009>) is a letter and must stay; the glyph that
    // maps to U+0009 is the blank. A range starting at U+0009 maps several
    // glyphs to U+0009, U+000A...: no blank, left alone.
    const std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n"
        "<0001> <0009> [<0068> <0009> <0034> <006D> <006C> <0031> <0030> <0049> <0067> ]\n"
        "<0010> <0010> <0009>\n<0011> <0013> <0009>\nendbfrange\n"
        "2 beginbfchar\n<0009> <0041>\n<0020> <0009>\nendbfchar\n"
        "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const std::string pdf = makePdf({kInfo, kCatalog, kPages, page("[0 0 612 792]"), stream("q Q"),
                                     "<< /Type /Font\n/ToUnicode 7 0 R>>", stream(cmap)});
    const auto out = finishPdf(pdf, {});
    ASSERT_TRUE(out);
    const std::string got = objectsByXref(*out).at(7);
    EXPECT_NE(got.find("[<0068> <0020> <0034>"), std::string::npos) << got;
    EXPECT_NE(got.find("<0010> <0010> <0020>\n"), std::string::npos) << got;
    EXPECT_NE(got.find("<0011> <0013> <0009>\n"), std::string::npos) << got;
    EXPECT_NE(got.find("<0009> <0041>\n<0020> <0020>\n"), std::string::npos) << got;
    EXPECT_NE(got.find("<0001> <0009> ["), std::string::npos) << got;
    EXPECT_EQ(got.size(), objectsByXref(pdf).at(7).size());
}

TEST(PdfFinish, CompressedStreamsAreNotSearched) {
    const std::string data = "begincmap\n1 beginbfchar\n<0020> <0009>\nendbfchar\n";
    const std::string filtered =
        "<<\n/Length " + std::to_string(data.size()) + "\n/Filter /FlateDecode\n>>\nstream\n" + data + "\nendstream";
    const auto out = finishPdf(makePdf({kInfo, kCatalog, kPages, page("[0 0 612 792]"), filtered}), {});
    ASSERT_TRUE(out);
    EXPECT_NE(objectsByXref(*out).at(5).find("<0020> <0009>"), std::string::npos);
}

TEST(PdfFinish, DocumentInformationIsWrittenAsUtf16) {
    const auto out = finishPdf(makePdf({kInfo, kCatalog, kPages, page("[0 0 595 842]"), stream("q Q")}),
                               {"門形ラーメン（ピン）", "骨組早見ＱＸ", "a(b).mrm"});
    ASSERT_TRUE(out);
    const std::string info = objectsByXref(*out).at(1);
    EXPECT_NE(info.find("/Title <FEFF95805F6230E930FC30E130F3FF0830D430F3FF09>"), std::string::npos) << info;
    EXPECT_NE(info.find("/Author <FEFF9AA87D4465E9898BFF31FF38>"), std::string::npos) << info;
    EXPECT_NE(info.find("/Subject <FEFF0061002800620029002E006D0072006D>"), std::string::npos) << info;
    EXPECT_NE(info.find("/Creator (\\(x\\))"), std::string::npos) << info;  // Qt's entries stay
    EXPECT_EQ(info.find("/Title ()"), std::string::npos) << info;
}

// The catalog's language and metadata; the XMP says what the document
// information says (Qt's own entries read from their literal strings).
TEST(PdfFinish, CatalogGetsLanguageAndMetadataThatMatchTheInformation) {
    // Qt writes /Creator as a literal in UTF-16BE with its byte order mark.
    using namespace std::string_literals;
    const std::string info =
        "<<\n/Creator (\xFE\xFF\x9A\xA8\x7D\x44\x00\\(\x00&)\n/Producer (Qt 6.4.2)\n"
        "/CreationDate (D:20270103222018Z)\n>>"s;
    for (const bool a4 : {true, false}) {
        const std::string box = a4 ? "[0 0 595 842]" : "[0 0 612 792]";
        const auto out = finishPdf(makePdf({info, kCatalog, kPages, page(box), stream("q Q")}),
                                   {"門形ラーメン（ピン）", "骨組早見ＱＸ", "a<b>.mrm"});
        ASSERT_TRUE(out);
        const auto objects = objectsByXref(*out);
        // A4 pages add the object that moves them down: the metadata follows.
        const int metadata = a4 ? 7 : 6;
        ASSERT_EQ(objects.size(), size_t(metadata));
        const std::string& catalog = objects.at(2);
        EXPECT_NE(catalog.find("/Lang (ja)"), std::string::npos) << catalog;
        EXPECT_NE(catalog.find("/Metadata " + std::to_string(metadata) + " 0 R"), std::string::npos) << catalog;
        EXPECT_NE(catalog.find("/Type /Catalog"), std::string::npos) << catalog;
        const std::string& xmp = objects.at(metadata);
        EXPECT_NE(xmp.find("/Type /Metadata\n/Subtype /XML"), std::string::npos);
        const size_t data = xmp.find("stream\n") + 7;
        const size_t length = std::stoul(xmp.substr(xmp.find("/Length ") + 8));
        EXPECT_EQ(xmp.compare(data + length, 10, "\nendstream"), 0) << "the stream's /Length";
        for (const char* part :
             {"<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">門形ラーメン（ピン）</rdf:li></rdf:Alt></dc:title>",
              "<dc:creator><rdf:Seq><rdf:li>骨組早見ＱＸ</rdf:li></rdf:Seq></dc:creator>",
              "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">a&lt;b&gt;.mrm</rdf:li></rdf:Alt>",
              "<dc:language><rdf:Bag><rdf:li>ja</rdf:li></rdf:Bag></dc:language>",
              "<xmp:CreatorTool>骨組(&amp;</xmp:CreatorTool>", "<pdf:Producer>Qt 6.4.2</pdf:Producer>",
              "<xmp:CreateDate>2027-01-03T22:20:18Z</xmp:CreateDate>", "<?xpacket end=\"r\"?>"})
            EXPECT_NE(xmp.find(part), std::string::npos) << part << "\n" << xmp;
    }
}

TEST(PdfFinish, TextStringsTakeSurrogatePairs) {
    EXPECT_EQ(pdfTextString(""), "<FEFF>");
    EXPECT_EQ(pdfTextString("A é"), "<FEFF0041002000E9>");
    EXPECT_EQ(pdfTextString("\xF0\x9F\x98\x80"), "<FEFFD83DDE00>");
}

TEST(PdfFinish, FilesOfAnotherLayoutAreLeftAlone) {
    const std::string good = makePdf({kInfo, kCatalog, kPages, page("[0 0 595 842]"), stream("q Q")});
    const std::vector<std::string> bad = {
        "",
        "%PDF-1.4\n",
        good.substr(0, good.size() - 30),                        // cut off
        overwritten(good, good.find("0 6\n"), "1 5\n"),          // a section from object 1
        overwritten(good, good.rfind("startxref\n") + 10, "9"),  // the table's offset is wrong
    };
    for (const std::string& b : bad) EXPECT_FALSE(finishPdf(b, {})) << b.size();
}

TEST(PdfFinish, ReportInformationNamesKindFileAndProgram) {
    const PdfDocumentInfo a = reportDocumentInfo("山形ラーメン（固定）", "/home/u/設計/gable.yrm");
    EXPECT_EQ(a.title, "山形ラーメン（固定）");
    EXPECT_EQ(a.subject, "gable.yrm");
    EXPECT_EQ(a.author, "骨組早見ＱＸ");
    EXPECT_EQ(reportDocumentInfo("x", "*.mrm").subject, "無題");
    EXPECT_EQ(reportDocumentInfo("x", "").subject, "無題");
    EXPECT_EQ(reportDocumentInfo("x", "C:\\work\\a.arm").subject, "a.arm");
}
