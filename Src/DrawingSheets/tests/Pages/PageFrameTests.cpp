// The common page frame of the seven classes: border number and title, the project texts in order,
// the missing-site policies, the external reference only in output, the progress reports, and the
// invariants every page of the set keeps (redraw and draw order give equal pages, nothing while busy).
#include "DrawingSetHarness.h"

#include "Dump/SkedraDump.h"
#include "Pages/KsarPageFrame.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <utility>

using namespace ksar::test;

namespace
{
// Gives the first match in canvas order, ignoring case, or null. The pointer leads into the
// canvas's own entities, so it must not be used after the canvas is gone.
const CSkInsert* FindInsert(const CSkedraBase& canvas, const char* block)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkInsert* insert = e.As<CSkInsert>(); insert && insert->strBlock.CompareNoCase(block) == 0)
      return insert;
  return nullptr;
}

CString Attribute(const CSkInsert* insert, const char* tag)
{
  if (insert)
    for (const CSkAttribute& a : insert->attributes)
      if (a.strTag.CompareNoCase(tag) == 0)
        return a.strValue;
  return "<none>";
}

// A set of every category: a level and an instrument-free plan, code border, prefix "KS-".
void MakeFramedSet(CDrawingSetHarness& h)
{
  h.options.m_strZorazFile.Empty();
  h.options.m_strDrawNumPrefix = "KS-";
  h.options.m_strXRefFile = "xref/border.dwg";
  for (LONG s = 0; s < 2; ++s)
  {
    h.project.Site(s)->AddDataSppStep("")->SetStep(0);
    h.Option(s).m_dwGeneral = 0x1;
  }
  // The indices do not follow the border's order: 0 is read back as EXT1, 4 as EXT3, 2 as EXT4 and
  // 3 as EXT5. EXT2 is the site's name, so it is not set here.
  h.project.Root().m_strProject[0] = "사업";
  h.project.Root().m_strProject[2] = "시공";
  h.project.Root().m_strProject[3] = "현장";
  h.project.Root().m_strProject[4] = "설계";
  // Comes last, so that the page list is built with the options, site steps and texts already in
  // place.
  h.set.MakePageInfo();
}

// Turns a category's own first page into the page number of the whole set, the form DrawPageTo
// takes; -1 if the category has no page.
LONG FirstPageOf(CDrawingSetHarness& h, const char* szCategory)
{
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, 1);
  return pInfo ? pInfo->m_nPage : -1;
}
} // namespace

TEST(DrawingSetFrame, BorderCarriesNumberTitleAndProjectTexts)
{
  CDrawingSetHarness h;
  MakeFramedSet(h);
  std::vector<std::pair<CString, int>> progress;
  // The sink holds progress by reference, so no page may be drawn through h after progress goes
  // out of scope.
  h.set.GetPageMng().SetProgressSink([&](const CString& text, int percent)
                                     { progress.emplace_back(text, percent); });
  for (const char* szCategory : {kCategoryContents, kCategoryGeneral, kCategoryBM})
  {
    SCOPED_TRACE(szCategory);
    progress.clear();
    // Page 2 is taken because page 1 of the contents is the cover, whose empty title is checked
    // apart. Each category here must therefore have at least two pages.
    const LONG nPage = h.set.GetPageInfoOrg(szCategory, 2)->m_nPage;
    CSkedra target;
    CDrawnPageInfo info;
    ASSERT_TRUE(h.set.DrawPageTo(nPage, target, 0, &info));
    const CSkInsert* pBorder = FindInsert(target, "ZORAZ_A1");
    ASSERT_NE(pBorder, nullptr);
    CString strNumber;
    // The number comes from the page's m_nSeq, not from nPage, padded to three digits: 4 gives
    // "KS-004".
    strNumber.Format("KS-%03d", static_cast<int>(h.set.GetPageInfo(nPage)->m_nSeq));
    EXPECT_EQ(Attribute(pBorder, "DWGNO"), strNumber);
    EXPECT_EQ(Attribute(pBorder, "TITLE"), h.set.GetPageInfo(nPage)->m_strTitle);
    EXPECT_EQ(info.strKey, h.set.GetPageKey(nPage));
    // Project name, site, designer, contractor, works site.
    EXPECT_EQ(Attribute(pBorder, "EXT1"), "사업");
    EXPECT_EQ(Attribute(pBorder, "EXT2"), h.project.Site(h.set.GetPageInfo(nPage)->m_nTemp)->GetName());
    EXPECT_EQ(Attribute(pBorder, "EXT3"), "설계");
    EXPECT_EQ(Attribute(pBorder, "EXT4"), "시공");
    EXPECT_EQ(Attribute(pBorder, "EXT5"), "현장");
    EXPECT_EQ(FindInsert(target, "ZORAZ_XREF"), nullptr); // a view draw has no external reference
    // With two or more reports, the first and the last compared below are separate ones.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), std::make_pair(CString(kTextProgressStart), 0));
    EXPECT_EQ(progress.back(), std::make_pair(CString(kTextProgressDone), 100));
  }
  // The cover sheet's border has no title.
  CSkedra cover;
  ASSERT_TRUE(h.set.DrawPageTo(FirstPageOf(h, kCategoryContents), cover, 0));
  EXPECT_EQ(Attribute(FindInsert(cover, "ZORAZ_A1"), "TITLE"), "");
  // Output draws add the external reference.
  CSkedra output;
  ASSERT_TRUE(h.set.DrawPageTo(FirstPageOf(h, kCategoryGeneral), output, kDrawPageDxfOut));
  EXPECT_NE(FindInsert(output, "ZORAZ_XREF"), nullptr);
}

TEST(DrawingSetFrame, MissingSitePolicyPerClass)
{
  struct Case
  {
    const char* name;
    const char* szCategory;
    bool bBorder;
    bool bTexts;
    bool bDrawn; // what DrawPageTo reports
  };
  // The return value alone does not tell whether a border was drawn: the contents and material
  // cases both report success, but only the contents page keeps its border.
  const Case cases[] = {
      {"cover draws without the project texts", kCategoryContents, true, false, true},
      {"material table discards its border", kCategoryBM, false, false, true},
      {"general sheet merges nothing", kCategoryGeneral, false, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh set, because the bad site index is written into the set's own page
    // record.
    CDrawingSetHarness h;
    MakeFramedSet(h);
    const LONG nPage = FirstPageOf(h, c.szCategory);
    h.set.GetPageInfo(nPage)->m_nTemp = 7; // a site that does not exist
    CSkedra target;
    EXPECT_EQ(h.set.DrawPageTo(nPage, target, 0) != FALSE, c.bDrawn);
    const CSkInsert* pBorder = FindInsert(target, "ZORAZ_A1");
    EXPECT_EQ(pBorder != nullptr, c.bBorder);
    if (pBorder)
    {
      EXPECT_EQ(Attribute(pBorder, "EXT1"), "");
    }
  }
}

TEST(DrawingSetFrame, EveryPageRedrawsEquallyInAnyOrderAndNothingWhileBusy)
{
  CDrawingSetHarness h;
  MakeFramedSet(h);
  const LONG n = h.set.GetCountTotalPage();
  std::vector<CString> forward;
  for (LONG p = 1; p <= n; ++p)
  {
    SCOPED_TRACE(p);
    CSkedra target;
    EXPECT_NO_THROW(h.set.DrawPageTo(p, target, 0));
    forward.push_back(DumpSkedra(target));
    CSkedra again;
    // The second draw goes to a new canvas, so a difference can only come from state the first
    // draw left in the set.
    h.set.DrawPageTo(p, again, 0);
    EXPECT_EQ(DumpSkedra(again), forward.back());
    // Pages without a record are passed over. By now the page has been drawn twice, so ids kept
    // from the first draw would show as duplicates.
    if (const COutMovePoint* pRecord = h.set.GetMovePoint(p))
    {
      EXPECT_TRUE(pRecord->GetDuplicateIds().empty());
    }
  }
  // Going backwards changes each page's predecessor: page 2 now follows page 3 instead of page 1.
  // Page p is compared with forward[p - 1], as pages count from 1.
  for (LONG p = n; p >= 1; --p)
  {
    CSkedra target;
    h.set.DrawPageTo(p, target, 0);
    EXPECT_EQ(DumpSkedra(target), forward[static_cast<std::size_t>(p - 1)]) << p;
  }

  // Taken before the probe is set, so the last check covers both the refused draw and the refused
  // rebuild.
  const std::vector<BYTE> before = h.Store();
  h.set.SetModelBusyProbe([] { return true; });
  CSkedra target;
  EXPECT_FALSE(h.set.DrawPageTo(FirstPageOf(h, kCategoryGeneral), target, 0)) << "a refusal is no page";
  EXPECT_TRUE(target.GetEntities().empty());
  // While busy, the rebuild must leave the old list standing: the count stays n and the stored
  // bytes stay equal.
  h.set.MakePageInfo();
  EXPECT_EQ(h.set.GetCountTotalPage(), n);
  EXPECT_EQ(h.Store(), before);
}
