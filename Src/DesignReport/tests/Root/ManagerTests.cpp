// The manager: its report items, the chapter-sheet format and the analysed sides of the site.
#include "Root/KsarOutDesignStd.h"
#include "Root/OutDesignItemList.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace ksar::test;

namespace
{
// Design sections are added to a site with one analysis record per flag, and the manager is then
// asked about sides, which run through the sections in order and count only records whose flag is
// set. An AddSection call appends to the site, so the order of calls fixes the section numbers.
// The format and load-combination tests have the manager write into a new workbook and read the
// sheet back. The manager reaches its project through m_pDataStd, which the fixture sets before a
// test asks anything; tests of the item lists alone do without a project.
CKsarMapSoilAnalysis* AddSection(CKsarObj& site, const char* szName, std::initializer_list<BOOL> analysed)
{
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  pSection->m_strSectionName = szName;
  for (BOOL b : analysed)
  {
    pSection->GetDanmyun()->AddAnalysisSoilInfo(-1)->m_bAnalysis = b;
    pSection->AddElasticAnalySis(-1);
  }
  return pSection;
}

struct CManagerFixture
{
  CManagerFixture()
  {
    std.m_pDataStd = &project.Root();
    // The site name opens each side label: site S, section A, first record gives "S_A-1".
    project.Site(0)->SetName("S");
  }
  CTinyProject project{1};
  CKsarOutDesignStd std;
};
} // namespace

TEST(DesignReportManager, SeventeenReportItemsAllOnAndNoOtherOptionYet)
{
  // No project is attached: the item lists and the appendix switch work on the manager alone.
  CKsarOutDesignStd std;
  // Position matters as much as text: items are reached by index, so an entry inserted in the
  // middle would shift those after it.
  const char* const expected[] = {
      "표지",          "목차",        "설계조건",         "단면가정",         "해석결과 요약",
      "단면력도",      "INPUT",       "OUTPUT-Out",       "OUTPUT-Tot",       "복공설계",
      "훍막이벽 설계", "지보재 설계", "띠장 설계_연속보", "띠장 설계_단순보", "침하량 검토",
      "히빙 검토",     "보일링 검토"};
  ASSERT_EQ(std.m_pItemList->GetItemSize(), 17);
  for (int i = 0; i < 17; ++i)
  {
    EXPECT_EQ(std.m_pItemList->GetItemName(i), expected[i]) << i;
    EXPECT_TRUE(std.m_pItemList->GetItemCheck(i)) << i;
  }
  EXPECT_EQ(std.m_pEtcList->GetItemSize(), 0);
  EXPECT_EQ(std.m_nTmpObj, 0);
  EXPECT_TRUE(std.IsAppendix());
}

TEST(DesignReportManager, ItemListStoresFlagsAsZeroOrOne)
{
  COutDesignItemList list;
  list.AddItem("a", 7);
  list.AddItem("b", FALSE);
  list.SetItemCheck(1, -3);
  // Index 5 is past the two items: the call neither fails nor grows the list, and reading there
  // gives FALSE and an empty name.
  list.SetItemCheck(5, TRUE); // outside: nothing
  EXPECT_EQ(list.GetItemSize(), 2);
  EXPECT_TRUE(list.GetItemCheck(0));
  EXPECT_TRUE(list.GetItemCheck(1));
  EXPECT_FALSE(list.GetItemCheck(5));
  EXPECT_EQ(list.GetItemName(5), "");
  list.ClearAll();
  EXPECT_EQ(list.GetItemSize(), 0);
}

TEST(DesignReportManager, AnalysedSidesNumberTheRecordsOfTheirSection)
{
  CManagerFixture fx;
  CKsarObj& site = *fx.project.Site(0);
  EXPECT_EQ(fx.std.GetAnalysisString(0), "") << "a site without design sections";
  // 0 is also the index of the first section, so only the empty label tells that a side does not
  // exist.
  EXPECT_EQ(fx.std.GetAnalysis(0), 0);
  AddSection(site, "A", {TRUE, TRUE});
  // The middle record is not analysed. The sides are then 0 and 1 for A, 2 for B's first record
  // and 3 for its third, whose label keeps the record's own number.
  AddSection(site, "B", {TRUE, FALSE, TRUE});
  struct Case
  {
    const char* name;
    LONG nSide;
    const char* label;
    LONG nSection;
  };
  const Case cases[] = {
      {"first side of A", 0, "S_A-1", 0},
      {"second side of A", 1, "S_A-2", 0},
      {"first side of B", 2, "S_B-1", 1},
      {"an unanalysed second record keeps the third numbered 3", 3, "S_B-3", 1},
      {"beyond the sides", 4, "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fx.std.GetAnalysisString(c.nSide), c.label);
    EXPECT_EQ(fx.std.GetAnalysis(c.nSide), c.nSection);
  }
  // The type starts again with each section: sides 0 and 1 are A's first and second, and side 2 is
  // B's first.
  EXPECT_EQ(fx.std.GetAnalysisType(0), 0);
  EXPECT_EQ(fx.std.GetAnalysisType(1), 1);
  EXPECT_EQ(fx.std.GetAnalysisType(2), 0);
}

TEST(DesignReportManager, ChapterSheetFormatIsRangeRecordsWithTheStoredEnvironment)
{
  CManagerFixture fx;
  CKsarDataStd& root = fx.project.Root();
  struct Case
  {
    const char* name;
    BOOL bDefault;
    LONG nPassed;
    // The size passed in and the size expected differ in the second case, where the stored 11 wins
    // over the 9.
    double dSize;
    const char* font;
    bool bMargins;
  };
  const Case cases[] = {
      {"built-in format: the size passed, the workbook's margins", TRUE, 13, 13.0, "굴림체", false},
      {"stored format: size 11 whatever is passed, the stored margins", FALSE, 9, 11.0, "돋움체", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    root.m_bDefaultReportFormat = c.bDefault;
    root.m_strReportFont = "돋움체";
    root.m_dReportFontSize = 11.0;
    // The margins are stored in both cases, so the built-in case shows that they are ignored and
    // not merely missing.
    root.m_dReportMargin[0] = 1.5; // top
    root.m_dReportMargin[1] = 2.5; // bottom
    root.m_dReportMargin[2] = 0.5; // left
    root.m_dReportMargin[3] = 0.7; // right
    // Each case gets its own workbook, so the print set-up of one cannot carry over into the next.
    CXLControl xl;
    xl.NewXL();
    fx.std.SetExcelFormat(&xl, 0, 0xFFFF, 15, c.nPassed, TRUE);
    const CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
    // Row 65535 is the last of the range passed as 0 to 0xFFFF; a style found there shows that the
    // format reaches the end.
    const CSheetStyle style = sheet.GetEffectiveStyle(65535, 25);
    // value_or turns an unset size or font into a failed comparison instead of a read of an empty
    // optional.
    EXPECT_EQ(style.size.value_or(0), c.dSize);
    EXPECT_EQ(style.font.value_or(""), c.font);
    EXPECT_DOUBLE_EQ(sheet.GetRowHeight(65535), 15.0);
    EXPECT_LE(sheet.GetRowHeights().size(), 1u) << "one range record, not 65,536 rows";
    EXPECT_TRUE(sheet.GetCells().empty());
    // A default-constructed set-up supplies the workbook's own margins, so the test does not
    // repeat their numbers.
    const CSheetPrintSetup defaults;
    EXPECT_DOUBLE_EQ(sheet.GetPrint().dLeft, c.bMargins ? 0.5 : defaults.dLeft);
    EXPECT_DOUBLE_EQ(sheet.GetPrint().dRight, c.bMargins ? 0.7 : defaults.dRight);
    EXPECT_DOUBLE_EQ(sheet.GetPrint().dTop, c.bMargins ? 1.5 : defaults.dTop);
    EXPECT_DOUBLE_EQ(sheet.GetPrint().dBottom, c.bMargins ? 2.5 : defaults.dBottom);
  }
}

TEST(DesignReportManager, LoadCombineWritesEmptyRowsOnly)
{
  CManagerFixture fx;
  CXLControl xl;
  xl.NewXL();
  CXLFormatText text(&xl, 0, 0);
  fx.std.SetExcelLoadCombine(&text, nullptr, 0);
  // The formatter starts at row 0 and ends at row 2 with no cell written: the rows are only
  // stepped over.
  EXPECT_EQ(text.GetRowPostion(), 2);
  EXPECT_TRUE(xl.GetWorkbook()->GetActiveSheet()->GetCells().empty());
}
