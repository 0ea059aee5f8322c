// The deck quantity table: plate rows by unit system, the member rows' presence, and the site-less
// call.
#include "DrawingSetHarness.h"
#include "SheetTexts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Sections/DBMatBeam.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Each AddLinningBoard call adds one plate, so nPlates is the count the table multiplies. The deck
// uses catalogue plate 0, the one whose dimensions the test sets.
void AddDeck(CKsarObj& site, const char* szName, int nPlates)
{
  CKsarLinning* pDeck = site.AddBokgong();
  pDeck->SetLinningName(szName);
  pDeck->SetIdxBokgong(0);
  for (int i = 0; i < nPlates; ++i)
    pDeck->AddLinningBoard();
}
} // namespace

TEST(DeckTable, PlateRowsByUnitSystem)
{
  CDrawingSetHarness h;
  CKsarDBDefault& catalogue = *h.project.Catalogue().m_pDBDefault;
  ASSERT_GE(catalogue.GetBokgongSize(), 1);
  CKsarDBBokgong& plate = *catalogue.GetBokgong(0);
  // With 2.0 per plate, 120 and 80 plates give 240.000 and 160.000. With 250 kgf per plate they
  // weigh 30 and 20 tonf.
  plate.m_dDim[3] = 2.0;
  plate.m_dDim[4] = 250.0;
  CKsarObj& site = *h.project.Site(0);
  AddDeck(site, "복공 A", 120);
  AddDeck(site, "복공 B", 80);

  h.project.Root().m_nUnitType = 0;
  CSkedra target;
  EXPECT_EQ(h.set.DrawBokgongPlanTable(&target, 0, 0, 10, CDPoint(0, 0), 1, "", nullptr, 0), 3);
  // The unit shares a cell with its heading, so the second form, heading and line break included,
  // is there to find "(tonf)".
  for (const char* text : {"240.000", "160.000", "30.000", "20.000", "250.000", "(tonf)"})
    EXPECT_TRUE(HasText(target, text) || HasText(target, (CString("총중량\n") + text).GetString())) << text;

  h.project.Root().m_nUnitType = 1;
  CSkedra si;
  h.set.DrawBokgongPlanTable(&si, 0, 0, 1, CDPoint(0, 0), 1, "", nullptr, 0);
  // The second unit system takes ten times the figures: 250 becomes 2500, and 30 and 20 tonf
  // become 300 and 200 kN.
  for (const char* text : {"2500.000", "300.000", "200.000"})
    EXPECT_TRUE(HasText(si, text)) << text;
  EXPECT_TRUE(HasText(si, "총중량\n(KN)"));
  // Three rows plus one empty one, whatever was asked: the table ends 12 + 3 x 6 below the origin.
  const double s = h.set.m_nTableScale;
  // The lower edge is expected at -30 x the scale. The tolerance of 1.5 is a quarter of a row, so
  // a row too many or too few still fails.
  EXPECT_NEAR(si.GetExtRect().top, -(12.0 + 3 * 6.0) * s, 1.5 * s + 1e-6);
}

TEST(DeckTable, MemberRowsAndNoSite)
{
  CDrawingSetHarness h;
  CKsarObj& site = *h.project.Site(0);
  AddDeck(site, "복공", 1);
  CKsarLinning* pDeck = site.GetLining(site.GetLiningFirstKey());
  pDeck->AddGirderBracing(); // bracing without middle piles, and without a position
  CSkedra target;
  // The results in this test fit one row more than the deck and member rows: a deck and its
  // bracing give 3, and a site without a deck gives 1.
  EXPECT_EQ(h.set.DrawBokgongPlanTable(&target, 0, 0, 0, CDPoint(0, 0), 0, "", nullptr, 0), 3);
  EXPECT_TRUE(HasText(target, "브레이싱"));
  EXPECT_FALSE(HasText(target, "중간파일"));
  EXPECT_FALSE(HasText(target, "주형받침보"));

  CSkedra none;
  // Site index -1 returns -1 and draws nothing, which a caller can tell from the 1 of a site that
  // merely has no deck.
  EXPECT_EQ(h.set.DrawBokgongPlanTable(&none, -1, 0, 5, CDPoint(0, 0), 1, "", nullptr, 0), -1);
  EXPECT_EQ(none.GetObjCount(), 0);
  CSkedra bare;
  EXPECT_EQ(h.set.DrawBokgongPlanTable(&bare, 1, 0, 5, CDPoint(0, 0), 1, "", nullptr, 0), 1);
}

TEST(DeckTable, BearingBeamsOfTwoSectionsAreSummedEachWithItsOwnUnitWeight)
{
  CDrawingSetHarness h;
  CKsarDBDefault& catalogue = *h.project.Catalogue().m_pDBDefault;
  // The test needs two catalogue sections, so a second is added if the catalogue is short; the
  // assertion then stops the test before GetBearing(1) is used without one.
  if (catalogue.GetBearingSize() < 2)
    catalogue.AddTempBearing(1);
  ASSERT_GE(catalogue.GetBearingSize(), 2);
  // The weights differ so that a mix-up shows: one unit weight for all 8 m would give 0.800 or
  // 1.600 tonf, not 1.100.
  catalogue.GetBearing(0)->m_pBeam->m_dWeight = 100.0;
  catalogue.GetBearing(1)->m_pBeam->m_dWeight = 200.0;
  CKsarObj& site = *h.project.Site(0);
  AddDeck(site, "복공", 1);
  CKsarLinning* pDeck = site.GetLining(site.GetLiningFirstKey());
  const struct
  {
    LONG nIdx;
    double dLength;
  } beams[] = {{0, 5.0}, {1, 3.0}};
  for (const auto& b : beams)
  {
    CKsarBearingBeam* pBeam = pDeck->AddBearingBeam();
    pBeam->SetDBIndex(b.nIdx);
    // The beam's length comes from its two end points, here 5 m and 3 m along x; the catalogue
    // index set before gives only its section.
    h.project.AddBeam(pBeam, CVector(0.0, 0.0, 0.0), CVector(b.dLength, 0.0, 0.0));
  }
  h.project.Root().m_nUnitType = 0;
  CSkedra target;
  EXPECT_EQ(h.set.DrawBokgongPlanTable(&target, 0, 0, 0, CDPoint(0, 0), 0, "", nullptr, 0), 3);
  EXPECT_TRUE(HasText(target, "주형받침보"));
  EXPECT_TRUE(HasText(target, "8.000")) << "both lengths";
  EXPECT_TRUE(HasText(target, "1.100")) << "5 x 100 + 3 x 200 kgf in tonf";
  // One row covers both sections, so it has room for one unit weight; unlike the sums, this value
  // depends on the order in which the beams are visited.
  EXPECT_TRUE(HasText(target, "200.000")) << "the unit weight of the member visited last";
}
