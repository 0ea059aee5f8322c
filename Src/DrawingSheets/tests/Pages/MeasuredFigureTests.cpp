// The figure a page's measuring drew at the scale it found is the page's figure: handed over once, at
// that scale only, with the progress it reported, and the pages drawn with it are the pages drawn
// without it. Likewise the walls and supports of a key plan, drawn once for the set: the pages that
// copy them are the pages that draw them.
#include "General/GeneralSheetFixture.h"
#include "Sections/SectionSheetFixture.h"
#include "SetVariants.h"

#include "General/KeyPlanBases.h"
#include "Pages/FittedScales.h"
#include "Pages/KsarPageInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace ksar::test;

namespace
{
// A measure that tries the scales 100 and 200, drawing one line of length 10 x c at each and reporting
// "c" at c percent / 10, and finds found.
CFittedScales::Measure StepsTo(double found, int& nMeasured)
{
  return [found, &nMeasured](CMeasuredFigure& last)
  {
    ++nMeasured;
    for (double c : {100.0, 200.0})
    {
      last = CMeasuredFigure{c, CSkedra(), CDRect(0.0, 0.0, c, c), {}};
      last.figure.SetScaleDim(c);
      last.figure.LineTo(CDPoint(0.0, 0.0), CDPoint(10.0 * c, 0.0));
      last.progress.emplace_back(c == 100.0 ? "100" : "200", static_cast<int>(c / 10.0));
    }
    return found;
  };
}

TEST(MeasuredFigure, IsHandedOverOnceAtTheScaleFoundWithItsProgress)
{
  CDrawingSetHarness h(1);
  CKsarPageInfo info;
  info.m_nTemp = 0;
  info.m_strKey = "plan";
  CString progress;
  h.set.GetPageMng().SetProgressSink([&](const CString& text, int percent)
                                     { progress.AppendFormat("%d %s;", percent, text.GetString()); });

  // Found at 200, the scale of the last step: its figure (the line 2000 long) goes into a piece at
  // 200 with its progress "20 200", the rectangle (0, 0, 200, 200) comes back, and only once.
  CFittedScales scales;
  int nMeasured = 0;
  EXPECT_EQ(scales.Get(h.set, info, 100.0, 100.0, StepsTo(200.0, nMeasured)), 200.0);
  EXPECT_EQ(scales.Get(h.set, info, 100.0, 100.0, StepsTo(200.0, nMeasured)), 200.0);
  EXPECT_EQ(nMeasured, 1);
  CSkedra piece;
  piece.SetScaleDim(200.0);
  const std::optional<CDRect> rect = scales.PutFigure(h.set, info, 100.0, 100.0, 200.0, piece);
  ASSERT_TRUE(rect.has_value());
  EXPECT_EQ(rect->right, 200.0);
  ASSERT_EQ(piece.GetObjCount(), 1);
  piece.SetCalcExtRect();
  EXPECT_EQ(piece.GetExtRect().right, 2000.0);
  EXPECT_EQ(progress, "20 200;");
  CSkedra again;
  again.SetScaleDim(200.0);
  EXPECT_FALSE(scales.PutFigure(h.set, info, 100.0, 100.0, 200.0, again).has_value());
  EXPECT_EQ(again.GetObjCount(), 0);

  // A figure is kept only at the scale returned, given only to a piece of its own figure scale, and
  // only for the scale asked for: each refusal leaves the piece empty, and the page draws its figure.
  const struct
  {
    const char* szCase;
    double dFound;      // the measure's result; its last step drew at 200
    double dAsked;      // the sheet scale the page asks the figure for
    double dPieceScale; // the page's figure canvas
  } refusals[] = {
      {"found at 1000, drawn last at 200", 1000.0, 1000.0, 1000.0},
      {"the page's figure canvas at 100", 200.0, 200.0, 100.0},
      {"asked for at 300", 200.0, 300.0, 200.0},
  };
  for (const auto& c : refusals)
  {
    CFittedScales fresh;
    int n = 0;
    fresh.Get(h.set, info, 100.0, 100.0, StepsTo(c.dFound, n));
    CSkedra target;
    target.SetScaleDim(c.dPieceScale);
    EXPECT_FALSE(fresh.PutFigure(h.set, info, 100.0, 100.0, c.dAsked, target).has_value()) << c.szCase;
    EXPECT_EQ(target.GetObjCount(), 0) << c.szCase;
  }

  // Pages to be drawn again (the project or the options changed) forget the figure with the scale.
  CFittedScales stale;
  int nStale = 0;
  stale.Get(h.set, info, 100.0, 100.0, StepsTo(200.0, nStale));
  h.set.GetPageMng().SetPageModifyAll();
  EXPECT_FALSE(stale.PutFigure(h.set, info, 100.0, 100.0, 200.0, piece).has_value());
  stale.Get(h.set, info, 100.0, 100.0, StepsTo(200.0, nStale));
  EXPECT_EQ(nStale, 2);

  // A copy (a part copied to measure a page) holds nothing of the original's.
  CFittedScales original;
  int nOriginal = 0;
  original.Get(h.set, info, 100.0, 100.0, StepsTo(200.0, nOriginal));
  CFittedScales copy(original);
  CSkedra fromCopy;
  fromCopy.SetScaleDim(200.0);
  EXPECT_FALSE(copy.PutFigure(h.set, info, 100.0, 100.0, 200.0, fromCopy).has_value());
  h.set.GetPageMng().SetProgressSink(nullptr);
}

TEST(KeyPlanBase, IsDrawnOncePerKeyAndSettingsAndMergedIntoAChildOfTheParent)
{
  CDrawingSetHarness h(1);
  int nDrawn = 0;
  // Draws one line from (0, 0) to (10, 0) in colour 3 and leaves the canvas in colour 3.
  const CKeyPlanBases::Draw draw = [&nDrawn](CSkedra& base)
  {
    ++nDrawn;
    base.SetLineColor(3);
    base.LineTo(CDPoint(0.0, 0.0), CDPoint(10.0, 0.0));
  };
  const CKeyPlanBases::Key key(0, "level", 0, TRUE, TRUE, FALSE);
  CSkedra parent;
  parent.SetScaleDim(50.0);
  parent.AddLayer(CSkedraLayerDef{"WALL", 1, 0, 0.0});

  // The first key plan draws: a child of the parent (its layer WALL, its scale 50) with the line in
  // colour 3, left in colour 3 as drawing left it, while the parent keeps its own colour.
  CKeyPlanBases bases;
  CSkedra first = bases.Get(h.set, key, parent, draw);
  EXPECT_EQ(nDrawn, 1);
  ASSERT_EQ(first.GetObjCount(), 1);
  EXPECT_EQ(first.GetEntities()[0].attr.nColour, 3);
  EXPECT_EQ(first.GetScaleDim(), 50.0);
  EXPECT_NE(first.FindLayer("WALL"), nullptr);
  EXPECT_EQ(first.GetSettings().nLineColour, 3);
  EXPECT_NE(parent.GetSettings().nLineColour, 3);

  // A later key plan of the key on a parent of equal settings, with a layer table of its own, takes
  // the kept drawing into a child of that parent; what the first page added to its copy stays there.
  first.LineTo(CDPoint(0.0, 5.0), CDPoint(10.0, 5.0));
  CSkedra other;
  other.SetScaleDim(50.0);
  other.AddLayer(CSkedraLayerDef{"KEY", 2, 0, 0.0});
  const CSkedra second = bases.Get(h.set, key, other, draw);
  EXPECT_EQ(nDrawn, 1);
  ASSERT_EQ(second.GetObjCount(), 1);
  EXPECT_EQ(second.GetEntities()[0].attr.nColour, 3);
  EXPECT_NE(second.FindLayer("KEY"), nullptr);
  EXPECT_EQ(second.FindLayer("WALL"), nullptr);
  EXPECT_EQ(second.GetSettings().nLineColour, 3);

  // Another level, content switch or site, or a parent at 1 : 100, each draw anew.
  CSkedra atHundred;
  atHundred.SetScaleDim(100.0);
  const struct
  {
    const char* szCase;
    CKeyPlanBases::Key key;
    const CSkedra* pParent;
  } fresh[] = {
      {"another level", CKeyPlanBases::Key(0, "other", 0, TRUE, TRUE, FALSE), &parent},
      {"U-bolts drawn", CKeyPlanBases::Key(0, "level", 0, TRUE, TRUE, TRUE), &parent},
      {"another site", CKeyPlanBases::Key(1, "level", 0, TRUE, TRUE, FALSE), &parent},
      {"parent at 1 : 100", key, &atHundred},
  };
  for (const auto& c : fresh)
  {
    const int nBefore = nDrawn;
    const CSkedra base = bases.Get(h.set, c.key, *c.pParent, draw);
    EXPECT_EQ(nDrawn, nBefore + 1) << c.szCase;
    EXPECT_EQ(base.GetScaleDim(), c.pParent->GetScaleDim()) << c.szCase;
  }

  // Pages to be drawn again (the project or the options changed) draw the base again; a copy of the
  // set's kept drawings holds none.
  h.set.GetPageMng().SetPageModifyAll();
  bases.Get(h.set, key, parent, draw);
  EXPECT_EQ(nDrawn, 6);
  CKeyPlanBases copy(bases);
  copy.Get(h.set, key, parent, draw);
  EXPECT_EQ(nDrawn, 7);
}

// Every page of the set drawn in order (the drawing list first, which measures every sheet, so the
// plans, longitudinal sections and design sections take the figures measuring drew, the earthwork
// sheets their key plans, and every key plan after the first of its level copies its walls) gives the
// dump it gives when drawn once more, now drawing its figures itself, and when drawn alone: entities,
// blocks and progress alike. The number of pages compared.
std::size_t ExpectSameDrawnAgain(CDrawingSetHarness& h, const char* szName)
{
  const LONG nPages = h.set.GetCountTotalPage();
  std::map<LONG, CString> first;
  for (LONG p = 1; p <= nPages; ++p)
    for (const char* szCategory : {kCategoryContents, kCategoryGeneral, kCategoryDanmyun})
      for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k); ++k)
        if (pInfo->m_nPage == p)
          first[p] = PageDumpText(DrawCategoryPage(h, szCategory, k));
  for (const char* szCategory : {kCategoryContents, kCategoryGeneral, kCategoryDanmyun})
    for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k); ++k)
      EXPECT_EQ(PageDumpText(DrawCategoryPage(h, szCategory, k)), first[pInfo->m_nPage])
          << szName << ", " << pInfo->m_strTitle.GetString();
  // Each page drawn alone, with nothing kept from the pages before it (its measuring drawing afresh,
  // its key plans their walls), is the page drawn in sequence.
  for (const char* szCategory : {kCategoryContents, kCategoryGeneral, kCategoryDanmyun})
    for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k); ++k)
    {
      h.set.GetPageMng().SetPageModifyAll();
      EXPECT_EQ(PageDumpText(DrawCategoryPage(h, szCategory, k)), first[pInfo->m_nPage])
          << szName << ", " << pInfo->m_strTitle.GetString() << " drawn alone";
    }
  return first.size();
}

TEST(MeasuredFigure, APageDrawnWithItGivesThePageDrawnWithout)
{
  for (const char* szVariant : DrawingSetVariants())
    ExpectSameDrawnAgain(*MakeDrawingSetVariant(szVariant), szVariant);
  // Plans and a longitudinal section stepped up to 1/200 and 1/300: the figure kept is the one of the
  // last step.
  EXPECT_GE(ExpectSameDrawnAgain(*MakeRealSiteSet(80.0), "80 m pit"), 3u);
  EXPECT_GE(ExpectSameDrawnAgain(*MakeRealSiteSet(20.0, 15.0, 30.0), "30 m deep pit"), 3u);
  EXPECT_GE(ExpectSameDrawnAgain(*MakeGeneralSheetSet(kSheetsAll | kSheetsProfile | kSheetsKeyPlan),
                                 "girder and deck"),
            4u);
  EXPECT_GE(ExpectSameDrawnAgain(*MakeSectionSheetSet()->h, "design and earthwork sections"), 2u);
}
} // namespace
