// The strut chapter written into a real workbook: every writer's lines, verdicts that follow the
// judges, no mark-up diagnostics, and the saved .xlsx read back with openpyxl in its colours.
#include "Support/SupportSection.h"

#include "Support/KsarCalcStrut.h"

#include "Control/XLControl.h"
#include "Exceptions.h"
#include "Markup/XLFormatText.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "XlsxDump.h"
#include "TempDir.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

using namespace ksar::test;

namespace
{

struct CCell
{
  std::string colour;
  std::string text;
};

// The non-empty cells of the first sheet of the saved file, re-opened through the shared dump.
std::vector<CCell> ReadBack(const std::string& path)
{
  const XlsxDump dump = DumpXlsx(path);
  EXPECT_TRUE(dump.error.empty()) << dump.error;
  std::vector<CCell> cells;
  for (const XlsxRecord& r : dump.Find("cell", {{"sheet", "Sheet1"}}))
    if (!r.at("value").empty())
      cells.push_back({r.at("colour"), r.at("value")});
  return cells;
}

// The cells of the workbook's sheet a reader sees (texts, numbers and formulas; a cell covered by a
// merge but not its first shows nothing), with their own font colours.
std::vector<CCell> Cells(const CXLControl& xl)
{
  const CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  const auto hidden = [&sheet](LONG nRow, LONG nCol) {
    for (const CSheetRange& m : sheet.GetMerges())
      if (nRow >= m.nRow1 && nRow <= m.nRow2 && nCol >= m.nCol1 && nCol <= m.nCol2 &&
          (nRow != m.nRow1 || nCol != m.nCol1))
        return true;
    return false;
  };
  std::vector<CCell> cells;
  for (const auto& [pos, cell] : sheet.GetCells())
    if ((cell.kind != ESheetCellKind::Text || !cell.strText.IsEmpty()) && !hidden(pos.first, pos.second))
    {
      CString strColour;
      if (cell.style.colour)
        strColour.Format("%06X", static_cast<unsigned>(*cell.style.colour));
      cells.push_back({strColour.GetString(), cell.strText.GetString()});
    }
  return cells;
}

void MakeBracket(CKsarDBStrut& record)
{
  record.m_bBracket = 1;
  record.m_pBracket->m_bSameAsStrut = 0;
  record.m_pBracket->m_dBraceLength = 1.0;
  record.m_pBracket->m_dAngle = 45.0;
  record.m_pBracket->m_pBeam->m_dArea = 63.53;
  record.m_pBracket->m_pBeam->m_dRx = 8.62;
}

// The writers in the report's order.
void WriteChapter(const CKsarCalcStrut& c, CXLFormatText& text)
{
  c.WriteCalcBuckling(text, 5, 1, 0);
  c.WriteCalcSectionForce(text, 5, 2, 0);
  c.WriteCalcStress(text, 5, 3, 0);
  if (c.IsPipe())
    c.WriteCalcAllowStressCheck(text, 5, 4, 0);
  else
  {
    c.WriteCalcAllowStree(text, 5, 4, 0);
    c.WriteCalcExamineStree(text, 5, 5, 0);
  }
  if (c.m_bBracket)
    c.WriteCalcBracket(text, 5, 6, 0);
}

int Count(const std::vector<CCell>& cells, const std::string& what)
{
  int n = 0;
  for (const CCell& cell : cells)
    n += cell.text.find(what) != std::string::npos ? 1 : 0;
  return n;
}

struct CChapterCase
{
  const char* name;
  bool bSI;
  double dForce;
  double dAngle;
  std::function<void(CKsarDBStrut&)> type;
  int nPass; // verdict cells "∴O.K" (one per stress, combined value and bracket)
  int nFail;
  std::vector<std::string> lines; // texts that must appear
};

TEST(CalcStrutChapter, EveryWriterInAWorkbookReadBack)
{
  const auto rolled = [](CKsarDBStrut&) {};
  // clang-format off
  const CChapterCase cases[] = {
    {"rolled, passing", false, 60, 90, rolled, 3, 0,
     {"5.1.1 압 축 좌 굴 장  ", "5.2.2 최대 축 방향력 Pmax ", "12.0(온도하중)", "5.4.3  feay : 강축에 대한 허용Euler좌굴응력 ",
      "신강재 사용", "○", "tonf.m"}},
    {"rolled, overloaded", false, 300, 90, rolled, 1, 2, {"∴N.G", "＜"}},
    {"rolled, SI", true, 600, 90, rolled, 3, 0, {"kN.m", "1,800,000 / (ℓ/r)²"}},
    {"angle not formed", false, 60, 0, rolled, 3, 0, {"- 평면 설치각도를 구할 수 없어 90˚를 적용하였다."}},
    {"pipe", false, 60, 90, [](CKsarDBStrut& r) { MakePipe(r, 406.4, 9.5); }, 6, 0,
     {"5.4.5  축방향압축응력과 전단응력의 조합응력 검토 ", "fcag × fcal / fcao", "(f1-f2) / f1"}},
    {"bracket", false, 60, 90, [](CKsarDBStrut& r) { MakeBracket(r); }, 4, 0,
     {"5.6.1  설 계 제 원 ", "sin(45.0)"}},
  };
  // clang-format on
  for (const CChapterCase& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetStrutOptions(s.Root(), k.bSI);
    CKsarDBStrut& record = s.StrutType(0);
    k.type(record);
    CKsarCalcStrut c;
    c.Calculate(s.Root(), record, CStrutInputs{k.dForce, k.dAngle, 6.0, 6.0, 2.5, FALSE});
    ASSERT_EQ(c.m_bChecked, 1) << c.m_strReason.GetString();

    CXLControl xl{0};
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    WriteChapter(c, text);
    EXPECT_TRUE(xl.GetDiagnostics().empty()) << xl.GetDiagnostics()[0].strWhat.GetString();
    const std::vector<CCell> cells = Cells(xl);
    for (const std::string& line : k.lines)
      EXPECT_GT(Count(cells, line), 0) << line;
    int nPass = 0, nFail = 0;
    std::string passColour, failColour;
    for (const CCell& cell : cells)
    {
      if (cell.text == "∴O.K")
      {
        ++nPass;
        EXPECT_TRUE(passColour.empty() || passColour == cell.colour);
        passColour = cell.colour;
      }
      if (cell.text == "∴N.G")
      {
        ++nFail;
        EXPECT_TRUE(failColour.empty() || failColour == cell.colour);
        failColour = cell.colour;
      }
    }
    EXPECT_EQ(nPass, k.nPass);
    EXPECT_EQ(nFail, k.nFail);
    if (!passColour.empty() && !failColour.empty())
    {
      EXPECT_NE(passColour, failColour);
    }
    EXPECT_EQ(c.IsOk(), nFail == 0 ? TRUE : FALSE);
  }
}

// The chapters of a passing and a failing strut saved as .xlsx and opened with openpyxl, as a
// user opens the workbook: the verdicts are there in the colours of their verdicts.
TEST(CalcStrutChapter, SavedWorkbookReadBackWithOpenpyxl)
{
  CXLControl book{0};
  book.NewXL();
  CXLFormatText text(&book, 0, 0);
  for (const double dForce : {60.0, 300.0})
  {
    CSupportSection s;
    SetStrutOptions(s.Root(), false);
    CKsarCalcStrut c;
    c.Calculate(s.Root(), s.StrutType(0), CStrutInputs{dForce, 90.0, 6.0, 6.0, 2.5, FALSE});
    WriteChapter(c, text);
  }
  EXPECT_TRUE(book.GetDiagnostics().empty());
  TempDir dir;
  const char* szOut = std::getenv("KSAR_CALC_OUT");
  const std::string target = szOut ? (std::filesystem::path(szOut) / "support-chapters-1.xlsx").string()
                                   : dir.File("support-chapters-1.xlsx");
  std::string path;
  try
  {
    path = book.SaveAs(CString(target.c_str())).GetString();
  }
  catch (const CException& e)
  {
    GTEST_SKIP() << "the workbook cannot be saved here: " << e.what();
  }
  const std::vector<CCell> memory = Cells(book), file = ReadBack(path);
  ASSERT_EQ(file.size(), memory.size());
  std::map<std::string, std::string> colourOf;
  for (const CCell& cell : file)
    if (cell.text == "∴O.K" || cell.text == "∴N.G")
    {
      EXPECT_TRUE(!colourOf.count(cell.text) || colourOf[cell.text] == cell.colour) << cell.text;
      colourOf[cell.text] = cell.colour;
    }
  ASSERT_EQ(colourOf.size(), 2u);
  EXPECT_NE(colourOf["∴O.K"], colourOf["∴N.G"]);
}

// A strut that could not be checked writes its reason and no numbers.
TEST(CalcStrutChapter, NotCheckedWritesItsReason)
{
  CSupportSection s;
  CKsarCalcStrut c;
  c.Calculate(s.Root(), s.StrutType(0), CStrutInputs{60.0, 90.0, 0.0, 6.0, 2.5, FALSE});
  CXLControl xl{0};
  xl.NewXL();
  CXLFormatText text(&xl, 0, 0);
  WriteChapter(c, text);
  int nReason = 0, nCells = 0;
  for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
  {
    nCells += cell.strText.IsEmpty() ? 0 : 1;
    nReason += cell.strText == c.m_strReason ? 1 : 0;
  }
  EXPECT_EQ(nReason, 5);
  EXPECT_EQ(nCells, 9); // the four headings the writers open with, and the five reasons
  EXPECT_TRUE(xl.GetDiagnostics().empty());
}

} // namespace
