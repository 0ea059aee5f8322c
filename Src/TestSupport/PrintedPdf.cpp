// Reading a printed PDF with poppler's tools, and the checks of a finished document.
#include "PrintedPdf.h"

#include "ProgramOnPath.h"
#include "RunProgram.h"
#include "TempDir.h"

#include "Numbers.h"
#include "String.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace ksar::test
{

namespace
{
// Runs poppler's command line tools on a PDF, turns their output into pages of lines and checks
// those pages with gtest expectations. ReadPrintedPdf gathers the words of a page, LinesOf groups
// them when the page closes, and a second tool run marks the pages that hold images. The text
// checks work on that result alone, while the colour check goes back to the PDF and rasterises a
// page at a time. A failed read is told through strError, which ExpectPrintedPages looks at before
// it touches the pages.
constexpr std::chrono::seconds kToolBound{120};
// Words whose tops lie this close (points) share a line.
constexpr double kLineTolerance = 2.0;
// A line may end this far (points) past the printed width: a glyph's side bearing.
constexpr double kWidthTolerance = 1.0;
constexpr int kFewestLines = 3;

std::string Unescape(std::string s)
{
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  // "&amp;" has to come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
  // first would turn it into "<". The search goes on behind the replaced character, so an
  // ampersand just written is not decoded again.
  for (const auto& [from, to] : kEntities)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::char_traits<char>::length(from), to);
  return s;
}

struct CWord
{
  double dLeft, dTop, dRight;
  std::string strText;
};

// Takes the words by value because it sorts them. Sorted by top, the words of one line follow each
// other, and a line closes as soon as a word lies too far below the line's first one.
std::vector<CPrintedLine> LinesOf(std::vector<CWord> words)
{
  std::sort(words.begin(), words.end(),
            [](const CWord& a, const CWord& b)
            { return a.dTop != b.dTop ? a.dTop < b.dTop : a.dLeft < b.dLeft; });
  std::vector<CPrintedLine> lines;
  std::vector<CWord> line;
  const auto flush = [&]
  {
    if (line.empty())
      return;
    // Words of one line may differ slightly in their tops, so the order by top is not yet the
    // reading order; this sort by left edge makes it so.
    std::sort(line.begin(), line.end(), [](const CWord& a, const CWord& b) { return a.dLeft < b.dLeft; });
    CPrintedLine out;
    out.dTop = line.front().dTop;
    for (const CWord& w : line)
    {
      out.strText += (out.strText.empty() ? "" : " ") + w.strText;
      // The word that starts last need not reach furthest right, hence the maximum over all words.
      out.dRight = std::max(out.dRight, w.dRight);
    }
    lines.push_back(out);
    line.clear();
  };
  for (const CWord& w : words)
  {
    // Measured from the line's topmost word, not from the previous one, so small steps cannot
    // chain lines together: tops 100, 101.5 and 103 give one line of two words and a second line
    // starting at 103.
    if (!line.empty() && w.dTop - line.front().dTop > kLineTolerance)
      flush();
    line.push_back(w);
  }
  // No later word closes the last line, so it is flushed here; with no words at all this does
  // nothing.
  flush();
  return lines;
}

std::string Compact(const std::string& s)
{
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

std::string PageText(const CPrintedPage& page)
{
  std::string text;
  for (const CPrintedLine& line : page.arrLine)
    text += line.strText + "\n";
  return text;
}
} // namespace

CPrintedPdf ReadPrintedPdf(const std::string& pdf)
{
  CPrintedPdf out;
  const std::string pdftotext = FindProgramOnPath("pdftotext");
  const std::string pdfimages = FindProgramOnPath("pdfimages");
  if (pdftotext.empty() || pdfimages.empty())
  {
    out.strError = "pdftotext or pdfimages is not installed (poppler-utils)";
    return out;
  }
  // With -bbox the tool writes each word with its box as markup, and "-" sends that to standard
  // output.
  const ProgramOutcome text = RunProgram({pdftotext, "-enc", "UTF-8", "-bbox", pdf, "-"}, kToolBound);
  if (!text.m_bExited || text.m_nExitCode != 0)
  {
    out.strError = "pdftotext failed: " + text.m_strStderr;
    return out;
  }
  static const std::regex kPage(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  // The groups are left, top, right and text; the bottom edge is matched but not captured. The
  // loop below reads row by row, so an element has to stand on one row to be found.
  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">(.*)</word>)re");
  std::istringstream in(text.m_strStdout);
  std::vector<CWord> words;
  for (std::string row; std::getline(in, row);)
  {
    std::smatch m;
    if (std::regex_search(row, m, kPage))
    {
      out.arrPage.push_back({_ttof(m[1].str().c_str()), _ttof(m[2].str().c_str()), {}, false});
      words.clear();
    }
    else if (std::regex_search(row, m, kWord) && !out.arrPage.empty())
      words.push_back({_ttof(m[1].str().c_str()), _ttof(m[2].str().c_str()), _ttof(m[3].str().c_str()),
                       Unescape(m[4].str())});
    else if (row.find("</page>") != std::string::npos && !out.arrPage.empty())
      out.arrPage.back().arrLine = LinesOf(words);
  }
  const ProgramOutcome images = RunProgram({pdfimages, "-list", pdf}, kToolBound);
  if (!images.m_bExited || images.m_nExitCode != 0)
  {
    // The pages read so far stay in the result beside the error, so a filled arrPage alone does
    // not mean success.
    out.strError = "pdfimages failed: " + images.m_strStderr;
    return out;
  }
  std::istringstream list(images.m_strStdout);
  for (std::string row; std::getline(list, row);)
  {
    std::istringstream fields(row);
    std::size_t nPage = 0;
    // The heading rows of the list do not start with a number and fail the extraction. Pages count
    // from 1 there, so a row starting with 2 marks arrPage[1]; the range test keeps the index
    // inside the array.
    if (fields >> nPage && nPage >= 1 && nPage <= out.arrPage.size())
      out.arrPage[nPage - 1].bPicture = true;
  }
  return out;
}

bool IsChapterTitle(const std::string& line)
{
  // The blank after the dot keeps section numbers out: "3. 개요" is a title, "3.1 개요" is not.
  static const std::regex kTitle(R"(^(부록)?[0-9]+\. \S.*)");
  return std::regex_match(line, kTitle);
}

double ColouredShareOfPage(const std::string& pdf, int nPage)
{
  const std::string pdftoppm = FindProgramOnPath("pdftoppm");
  if (pdftoppm.empty())
    return -1;
  const TempDir dir;
  const std::string prefix = dir.File("page");
  CString strNumber;
  strNumber.Format("%d", nPage);
  const std::string number = strNumber.str();
  // -singlefile keeps the page number out of the output name, so the file is exactly the prefix
  // plus ".ppm".
  const ProgramOutcome run =
      RunProgram({pdftoppm, "-r", "40", "-f", number, "-l", number, "-singlefile", pdf, prefix}, kToolBound);
  std::ifstream ppm(prefix + ".ppm", std::ios::binary);
  if (!run.m_bExited || run.m_nExitCode != 0 || !ppm)
    return -1;
  std::string magic;
  int nWidth = 0, nHeight = 0, nMax = 0;
  ppm >> magic >> nWidth >> nHeight >> nMax;
  // Takes the one whitespace byte that ends the header. Skipping whitespace with >> instead could
  // swallow pixels whose bytes happen to be blanks or line ends.
  ppm.get();
  // P6 with a maximum of 255 means three bytes per pixel, which the size test and the indexing
  // below rely on.
  if (magic != "P6" || nWidth <= 0 || nHeight <= 0 || nMax != 255)
    return -1;
  const std::string bytes((std::istreambuf_iterator<char>(ppm)), std::istreambuf_iterator<char>());
  const std::size_t nPixels = static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight);
  if (bytes.size() < nPixels * 3)
    return -1;
  std::size_t nColoured = 0;
  for (std::size_t i = 0; i < nPixels; ++i)
  {
    // Plain char may be signed, and a channel of 200 would then read as -56 and spoil the
    // differences.
    const auto r = static_cast<unsigned char>(bytes[3 * i]);
    const auto g = static_cast<unsigned char>(bytes[3 * i + 1]);
    const auto b = static_cast<unsigned char>(bytes[3 * i + 2]);
    // Channels 200, 180 and 150 differ by 50 and count as coloured; a difference of exactly 48
    // still counts as grey.
    nColoured += std::max({r, g, b}) - std::min({r, g, b}) > 48 ? 1 : 0;
  }
  return static_cast<double>(nColoured) / static_cast<double>(nPixels);
}

// Expects nothing of the number of pages itself: a result of 0 means no page had both a picture
// and the title, so no colour was checked.
std::size_t ExpectDiagramPagesInGreys(const CPrintedPdf& printed, const std::string& pdf)
{
  // An A4 page at 40 dpi has about 331 x 468 pixels, so this allows some 155 coloured ones.
  constexpr double kMostColouredShare = 0.001;
  std::size_t nPages = 0;
  for (std::size_t i = 0; i < printed.arrPage.size(); ++i)
  {
    const CPrintedPage& page = printed.arrPage[i];
    const bool bDiagrams =
        page.bPicture && std::any_of(page.arrLine.begin(), page.arrLine.end(),
                                     [](const CPrintedLine& line)
                                     { return line.strText.find("단계 - 굴착깊이") != std::string::npos; });
    if (!bDiagrams)
      continue;
    ++nPages;
    EXPECT_LE(ColouredShareOfPage(pdf, static_cast<int>(i) + 1), kMostColouredShare)
        << "the section-force diagrams of page " << i + 1 << " print in screen colours";
  }
  return nPages;
}

void ExpectPrintedPages(const CPrintedPdf& printed, double dRightMargin)
{
  ASSERT_TRUE(printed.strError.empty()) << printed.strError;
  ASSERT_FALSE(printed.arrPage.empty());
  const std::size_t n = printed.arrPage.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    const CPrintedPage& page = printed.arrPage[i];
    const std::string text = PageText(page);
    CString strPage;
    strPage.Format("page %d:\n", static_cast<int>(i + 1));
    // Adds the page number and the start of its text to each failure reported in this pass of the
    // loop.
    SCOPED_TRACE(strPage.str() + text.substr(0, 400));
    EXPECT_EQ(text.find("###"), std::string::npos) << "a number wider than its cell";
    // For a page 595 points wide and a margin of 53.86 the limit is 595 - 53.86 + 1 = 542.14
    // points.
    for (const CPrintedLine& line : page.arrLine)
      EXPECT_LE(line.dRight, page.dWidth - dRightMargin + kWidthTolerance)
          << "text beyond the printed width: " << line.strText;
    // The order of the tests matters: the last page has no successor to index, and a page without
    // text has no front line. A two-line page passes when the next one opens with "4. 제목" and
    // fails when running text follows, unless it shows a picture.
    const bool bChapterEnds = i + 1 == n || printed.arrPage[i + 1].arrLine.empty() ||
                              IsChapterTitle(printed.arrPage[i + 1].arrLine.front().strText);
    if (!page.bPicture && !bChapterEnds)
      EXPECT_GE(page.arrLine.size(), static_cast<std::size_t>(kFewestLines))
          << "a page of a line or two in the middle of a chapter";
  }
}

void ExpectPrintedDocument(const CPrintedPdf& printed, double dRightMargin)
{
  ExpectPrintedPages(printed, dRightMargin);
  // A failed ASSERT leaves only ExpectPrintedPages, not this function, so the empty case is tested
  // again before front() is used.
  if (printed.arrPage.empty())
    return;
  // The cover: its whole title on page 1, nothing of it on page 2.
  const std::size_t n = printed.arrPage.size();
  const CPrintedPage& cover = printed.arrPage.front();
  // Compared without blanks, so a title printed with spaced letters is found too.
  const auto title =
      std::find_if(cover.arrLine.begin(), cover.arrLine.end(),
                   [](const CPrintedLine& line)
                   { return Compact(line.strText).find("가시설구조계산서") != std::string::npos; });
  EXPECT_NE(title, cover.arrLine.end()) << "the cover's title on page 1:\n" << PageText(cover);
  if (n > 1)
    for (const CPrintedLine& line : printed.arrPage[1].arrLine)
    {
      const std::string part = Compact(line.strText);
      const std::string whole = "가시설구조계산서";
      // Looks for a line that is the tail of the title, such as "계산서" left over from a wrapped
      // cover. An empty line would match as a tail of anything, and the size test keeps the
      // unsigned subtraction from wrapping.
      EXPECT_FALSE(!part.empty() && whole.size() >= part.size() &&
                   whole.compare(whole.size() - part.size(), part.size(), part) == 0)
          << "the cover's title runs onto page 2: " << line.strText;
    }
}

} // namespace ksar::test
