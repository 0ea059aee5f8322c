// Export through the page sinks: sequence order and a fresh DXF draw per page (recording sink), DXF
// file names made safe and unique and readable by our reader, and the all-in-one layout.
#include "DxfPageSink.h"
#include "FakeDrawSet.h"

#include "DxfCanvasReader.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace ksar::test;

namespace
{

struct ExportSet
{
  CFakeDrawSet set;
  CFakePage* first;
  CFakePage* second;
  ExportSet()
  {
    first = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(3, 100.0), "일반도", &set));
    second = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(2, 50.0), "단면/상세:도", &set));
    set.GetPageMng().AssignStartPages();
  }
};

TEST(PageSinks, ExportDrawsEveryChosenPageForDxfInSequenceOrder)
{
  ExportSet f;
  f.set.bReverse = true;
  f.set.m_nCurPage = 2;
  f.set.GetViewPage(2);
  CRecordingPageSink sink;
  CDWordArray pages;
  for (DWORD p : {1U, 4U, 9U, 4U})
    pages.Add(p);
  f.set.MakeTotalDomPage(sink, &pages);
  EXPECT_EQ(sink.GetBeginCount(), 1);
  EXPECT_EQ(sink.GetEndCount(), 1);
  EXPECT_EQ(sink.GetSetInfo().nPageCount, 2);
  ASSERT_EQ(sink.GetPages().size(), 2U);
  // Page 4 has sequence 2 and comes first; page 1 has sequence 5.
  EXPECT_EQ(sink.GetPages()[0].nSequence, 2);
  EXPECT_EQ(sink.GetPages()[0].strKey, "단면/상세:도#1");
  EXPECT_EQ(sink.GetPages()[0].dSheetScale, 50.0);
  EXPECT_EQ(sink.GetPages()[0].dPaperWidthMm, 841.0);
  EXPECT_EQ(sink.GetPages()[1].nSequence, 5);
  EXPECT_TRUE(f.first->m_lastDxf);
  // The view's cached page stayed valid and the current page is back.
  EXPECT_TRUE(f.set.GetCanvasCache().IsValid(2));
  EXPECT_EQ(f.set.m_nCurPage, 2);

  CRecordingPageSink all;
  f.set.MakeTotalDomPage(all, nullptr);
  EXPECT_EQ(all.GetPages().size(), 5U);
}

TEST(PageSinks, DxfFilesAreNamedSanitisedUniqueAndReadable)
{
  EXPECT_EQ(CDxfPageSink::SanitizeTitle("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
  TempDir dir;
  ExportSet f;
  // Two pages of one sequence and title would collide.
  f.set.bReverse = false;
  CDxfPageSink sink(dir.Path().string().c_str(), "KS-", FALSE);
  f.set.MakeTotalDomPage(sink, nullptr);
  CRecordingPageSink twice;
  CDxfPageSink again(dir.Path().string().c_str(), "KS-", FALSE);
  again.Begin(CPageSetInfo());
  CSkedra page;
  page.LineTo(0.0, 0.0, 10.0, 10.0);
  again.Page("k", 7, "같은 제목", page, 1.0, 1.0, 1.0);
  again.Page("k", 7, "같은 제목", page, 1.0, 1.0, 1.0);
  again.End();

  ASSERT_EQ(sink.GetFiles().size(), 5U);
  const std::string fourth = std::filesystem::path(sink.GetFiles()[3].GetString()).filename().string();
  EXPECT_EQ(fourth, "KS-004 단면_상세_도 1.dxf");
  // A project name as the prefix is kept apart from the number: "pit25x18_003 1단 평면도".
  CDxfPageSink named(dir.Path().string().c_str(), "pit25x18", FALSE);
  named.Begin(CPageSetInfo());
  named.Page("k", 3, "1단 평면도", page, 1.0, 1.0, 1.0);
  named.End();
  ASSERT_EQ(named.GetFiles().size(), 1U);
  EXPECT_EQ(std::filesystem::path(named.GetFiles()[0].GetString()).filename().string(),
            "pit25x18_003 1단 평면도.dxf");
  ASSERT_EQ(again.GetFiles().size(), 2U);
  EXPECT_NE(again.GetFiles()[0], again.GetFiles()[1]);
  for (const CString& file : sink.GetFiles())
  {
    SCOPED_TRACE(file.GetString());
    EXPECT_TRUE(std::filesystem::exists(file.GetString()));
    const CSkedra read = DxfRead(file);
    EXPECT_GT(read.GetObjCount(), 0);
    EXPECT_NE(read.GetBlocks().Find("ZORAZ_A1"), nullptr);
  }
}

TEST(PageSinks, AllInOneLaysTheSheetsAlongXWithoutOverlap)
{
  TempDir dir;
  ExportSet f;
  CRecordingPageSink pages;
  f.set.MakeTotalDomPage(pages, nullptr);
  CDxfPageSink sink(dir.Path().string().c_str(), "all", TRUE);
  f.set.MakeTotalDomPage(sink, nullptr);
  ASSERT_EQ(sink.GetFiles().size(), 1U);
  const CSkedra read = DxfRead(sink.GetFiles()[0]);

  // Each sheet is its border: widths 84100 (scale 100) and 42050 (scale 50), gap 8410.
  std::vector<CDRect> sheets;
  for (const CSkedraEntity& e : read.GetEntities())
    if (const CSkInsert* insert = e.As<CSkInsert>(); insert && insert->strBlock == "ZORAZ_A1")
      sheets.push_back(CDRect(insert->p.x, insert->p.y, insert->p.x + 841.0 * insert->dScaleX,
                              insert->p.y + 594.0 * insert->dScaleY));
  ASSERT_EQ(sheets.size(), 5U);
  std::sort(sheets.begin(), sheets.end(), [](const CDRect& a, const CDRect& b) { return a.left < b.left; });
  for (std::size_t i = 0; i < sheets.size(); ++i)
  {
    EXPECT_NEAR(sheets[i].top, 0.0, 1e-6) << i;
    if (i > 0)
    {
      EXPECT_NEAR(sheets[i].left - sheets[i - 1].right, 8410.0, 1e-6) << i;
    }
  }
}

// Writes the exported sheets (one per sheet and all in one) where the ezdxf audit reads them; only when
// the audit asks for it.
TEST(PageSinks, ExportForAudit)
{
  const char* folder = std::getenv("KSAR_DXF_AUDIT_DIR");
  if (!folder || !*folder)
    GTEST_SKIP() << "KSAR_DXF_AUDIT_DIR not set";
  std::filesystem::create_directories(folder);
  ExportSet f;
  CDxfPageSink each(folder, "sheet-", FALSE);
  f.set.MakeTotalDomPage(each, nullptr);
  CDxfWriteOptions r2000;
  r2000.strVersion = "AC1015";
  CDxfPageSink all(folder, "all-ac1015", TRUE, r2000);
  f.set.MakeTotalDomPage(all, nullptr);
  EXPECT_EQ(each.GetFiles().size(), 5U);
}

} // namespace
