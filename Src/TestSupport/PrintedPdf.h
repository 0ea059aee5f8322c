// What a printed workbook looks like page by page (a PDF that LibreOffice made of it), read with
// poppler's pdftotext and pdfimages, and the checks of a document an engineer can file: no "###",
// no text beyond the printed width, no page of a line or two but at a chapter's end, the cover on
// a page of its own, and figures free of screen colours.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ksar::test
{

struct CPrintedLine
{
  double dTop = 0;     // points from the page's top
  double dRight = 0;   // the right end of its last word, points from the page's left
  std::string strText; // its words, one blank between them
};

struct CPrintedPage
{
  double dWidth = 0; // points
  double dHeight = 0;
  std::vector<CPrintedLine> arrLine; // top to bottom
  bool bPicture = false;             // holds an image
};

struct CPrintedPdf
{
  std::vector<CPrintedPage> arrPage;
  std::string strError; // why it could not be read (a missing tool, a failed run); empty on success
};

// The pages of the PDF: its words grouped into lines, and which pages hold images. Needs pdftotext
// and pdfimages on PATH (strError says which is missing).
CPrintedPdf ReadPrintedPdf(const std::string& pdf);

// Whether the line starts a chapter: "12. 제목" or "부록1. 제목".
bool IsChapterTitle(const std::string& line);

// The share (0-1) of the page's pixels, rasterised at 40 dpi by pdftoppm, whose colour is not a
// grey (channels more than 48 apart); -1 when it cannot be rasterised.
double ColouredShareOfPage(const std::string& pdf, int nPage);

// The right margin of the calculation workbook's sheets (1.9 cm) in points.
inline constexpr double kWorkbookRightMargin = 1.9 / 2.54 * 72.0;

// Every page of the section-force diagrams (a picture under a stage's "… 단계 - 굴착깊이" title)
// printed in black and greys: fewer than 0.1 % of its pixels coloured (anti-aliased greys stay
// grey; screen colours would colour far more). Returns how many such pages were checked.
std::size_t ExpectDiagramPagesInGreys(const CPrintedPdf& printed, const std::string& pdf);

// The checks of every printed page, as test failures naming the page: no "###"; every line within
// the page's width less the right margin (points); a page of fewer than three lines only where a
// chapter ends or the page shows a picture.
void ExpectPrintedPages(const CPrintedPdf& printed, double dRightMargin);

// Every check of a finished document: those of its pages, and the cover's title on page 1 and
// nothing of it or of the next sheet split over pages 1 and 2.
void ExpectPrintedDocument(const CPrintedPdf& printed, double dRightMargin);

} // namespace ksar::test
