// The plans' worked cases on small sites of their own: girder outlines and labels, bearing beams and
// their numbers over two decks, the middle-pile leaders, and the chains of straight and collinear walls.
#include "PlanFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"

#include "CanvasQuery.h"
#include "Fixture/SiteSupportFixture.h"
#include "Fixture/TinyProject.h"
#include "PlanLines.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Site 0 of a tiny project, empty but for what a test adds, drawn at 1:100.
struct CSmallSite
{
  CTinyProject project;
  CKsarDBDrawStd std;
  // The entry object is built on a pointer to the project's root, so `project` must stay declared
  // before `std`: members are constructed in declaration order and destroyed in reverse.
  CSmallSite() : std(nullptr, &project.Root(), 0, 1, 0, 1) {}
  CKsarObj& Site() { return *std.GetSite(); }
  CSkedra Canvas()
  {
    CSkedra dom;
    dom.SetScaleDim(kPlanScale);
    return dom;
  }
  // The deck takes girder type 0, the same entry whose width the girder test reads from the
  // defaults. Changing the index here would part the drawn outline from that width.
  CKsarLinning* AddDeck()
  {
    CKsarLinning* pDeck = Site().AddBokgong();
    pDeck->SetIdxMainGirder(0);
    return pDeck;
  }
  // Ends are given in metres while the canvas is in millimetres: a girder to x = 10 is expected to
  // end at 10000.
  void AddGirder(CKsarLinning& deck, const CVector& a, const CVector& b)
  {
    project.AddBeam(deck.AddMainGirder(), a, b);
  }
  // The wall-beam flag decides where the section lies. The tests expect it wholly on the left of
  // the line from a to b, not centred on it, so swapping a and b would move the beam to the other
  // side.
  void AddWallBeam(CKsarLinning& deck, const CVector& a, const CVector& b)
  {
    CKsarBearingBeam* pBeam = deck.AddBearingBeam();
    pBeam->SetWallBeam(TRUE);
    project.AddBeam(pBeam, a, b);
  }
  // Compares the whole upper text, so a numbered label is counted only under its exact number and
  // "-1" does not also count "-10".
  int Leaders(const CSkedraBase& dom, const CString& upper)
  {
    int n = 0;
    for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
      n += e->As<CSkLeader>()->strUpper == upper;
    return n;
  }
};

} // namespace

TEST(PlanDeckCases, GirderOutlineCentreLineAndEveryTenthLabel)
{
  CSmallSite s;
  const double B = s.std.GetDBDefault()->GetJuhyeung(0)->m_pBeam->m_dB;
  // The expected outline below is written out as 150 either side of the axis, half of this width.
  // The test stops here if the default type changes, rather than failing later on the corner
  // points.
  ASSERT_EQ(B, 300.0) << "the default girder type";
  CKsarLinning* pDeck = s.AddDeck();
  // Girders stand 2 m apart, so numbers 1, 11 and 21 (i = 0, 10, 20) lie at y = 0, 20 and 40 m,
  // which gives the label points 0, 20000 and 40000.
  for (int i = 0; i < 25; ++i)
    s.AddGirder(*pDeck, CVector(0, 2.0 * i, 0), CVector(10, 2.0 * i, 0));
  CSkedra dom = s.Canvas();
  s.std.m_pDrawSoilWall->DrawBokgongPlanDom(&dom, CString(), 1);
  EXPECT_EQ(s.Leaders(dom, "주형보"), 3) << "the 1st, 11th and 21st girder";
  std::vector<double> labelled;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    labelled.push_back(e->As<CSkLeader>()->p.y);
  // The vectors are compared element by element, so this also fixes the order in which the leaders
  // are drawn.
  EXPECT_EQ(labelled, (std::vector<double>{0.0, 20000.0, 40000.0}));

  const CDPointArray* pOutline = s.std.m_PlanContext.GetSiteOutline(0, 0);
  ASSERT_NE(pOutline, nullptr);
  const CDPoint expected[] = {{0, 150}, {10000, 150}, {10000, -150}, {0, -150}};
  ASSERT_EQ(pOutline->GetSize(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(((*pOutline)[i] - expected[i]).GetLength(), 0.0, 1e-9) << i;
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 0), CDPoint(10000, 0)));

  CSkedra quiet = s.Canvas();
  // The same deck with the last argument 0 instead of 1: the girder labels are left out.
  s.std.m_pDrawSoilWall->DrawBokgongPlanDom(&quiet, CString(), 0);
  EXPECT_EQ(s.Leaders(quiet, "주형보"), 0);
}

TEST(PlanDeckCases, BearingBeamsSideCutAndNumbersOverTwoDecks)
{
  CSmallSite s;
  const double B = s.std.GetDBDefault()->GetBearing(0)->m_pBeam->m_dB;
  CKsarLinning* pFirst = s.AddDeck();
  s.AddWallBeam(*pFirst, CVector(0, 0, 0), CVector(8, 0, 0));
  CKsarBearingBeam* pBlank = pFirst->AddBearingBeam();
  pBlank->SetDBIndex(-1); // no section: no number
  s.AddWallBeam(*pFirst, CVector(0, 20, 0), CVector(8, 20, 0));
  CKsarLinning* pSecond = s.AddDeck();
  s.AddWallBeam(*pSecond, CVector(20, 0, 0), CVector(28, 0, 0));

  CSkedra dom = s.Canvas();
  s.std.m_pDrawSoilWall->DrawBearingBeamPlan(&dom, CString(), -1, 0, 1, 0, 1);
  // The wall beam lies left of its start→end, from y 0 up to its width.
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 0), CDPoint(8000, 0)));
  EXPECT_TRUE(HasLine(dom, CDPoint(0, B), CDPoint(8000, B)));
  EXPECT_EQ(s.Leaders(dom, "주형받침보-1"), 1);
  EXPECT_EQ(s.Leaders(dom, "주형받침보-2"), 1) << "the beam without section leaves no gap";
  EXPECT_EQ(s.Leaders(dom, "주형받침보-3"), 1);

  // The second deck alone goes on from the first deck's numbers.
  CSkedra second = s.Canvas();
  // The first deck has two numbered beams, so this deck's only beam keeps number 3 even when the
  // first deck is not drawn.
  s.std.m_pDrawSoilWall->DrawBearingBeamPlan(&second, pSecond->GetKey(), -1, 0, 1, 0, 1);
  EXPECT_EQ(s.Leaders(second, "주형받침보-3"), 1);
  EXPECT_FALSE(HasLine(second, CDPoint(0, 0), CDPoint(8000, 0)));

  // A girder across the first beam hides the beam's lines under it.
  s.AddGirder(*pFirst, CVector(4, -1, 0), CVector(4, 1, 0));
  // Girders and beams go to separate canvases, so the lines checked on `cut` come from the beam
  // drawing alone.
  CSkedra girders = s.Canvas(), cut = s.Canvas();
  s.std.m_pDrawSoilWall->DrawBokgongPlanDom(&girders, pFirst->GetKey(), 0);
  s.std.m_pDrawSoilWall->DrawBearingBeamPlan(&cut, pFirst->GetKey(), -1, 0, 1, 0, 0);
  EXPECT_FALSE(HasLine(cut, CDPoint(0, 0), CDPoint(8000, 0)));
  EXPECT_TRUE(HasLine(cut, CDPoint(0, 0), CDPoint(3850, 0), 1e-3));
  EXPECT_TRUE(HasLine(cut, CDPoint(4150, 0), CDPoint(8000, 0), 1e-3));
  EXPECT_TRUE(HasLine(cut, CDPoint(0, 20000), CDPoint(8000, 20000)));
}

TEST(PlanMiddlePileCases, NineSupportPilesHaveLeadersOnTheFirstFifthAndNinth)
{
  CSmallSite s;
  for (int i = 0; i < 9; ++i)
  {
    CKsarTMidPile* pPile = s.Site().AddDataMidPile(CString());
    pPile->SetIdxDB(0);
    // The piles are vertical, 3 m apart in x. Numbers 1, 5 and 9 (i = 0, 4, 8) therefore have
    // their leaders at 0, 12000 and 24000.
    s.project.AddBeam(pPile, CVector(3.0 * i, 0, 5), CVector(3.0 * i, 0, 0));
  }
  CKsarTMidPile* pBare = s.Site().AddDataMidPile(CString());
  pBare->SetIdxDB(0); // no beam: skipped, not counted
  CSkedra dom = s.Canvas();
  s.std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&dom, CString(), 1, 1, 0);
  std::vector<double> at;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    at.push_back(e->As<CSkLeader>()->p.x);
  EXPECT_EQ(at, (std::vector<double>{0.0, 12000.0, 24000.0}));
  // Ten piles exist, but only the nine with a beam get a circle.
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Circle).size(), 9u);
}

TEST(PlanChainCases, StraightAndCollinearWalls)
{
  CSmallSite s;
  s.Site().AddDataSppStep(CString())->SetElevation(5.0);
  const CString level = s.Site().GetDataSppStep(LONG{0})->GetKey();
  CKsarRetainingWall* pLong = AddSiteWall(s.Site(), CVector(0, 0, 7), CVector(12.5, 0, 7));
  CSkedra dom = s.Canvas();
  // The row is passed by reference and moved on by the drawing, so it has to be a variable; one
  // chain takes it from 0 to 1.
  LONG row = 0;
  s.std.m_pDrawSoilWall->DimSoilWall_Plane(&dom, pLong->GetKey(), level, row);
  ASSERT_EQ(EntitiesOfKind(dom, ESkedraKind::Chain).size(), 1u);
  const CSkChain& chain = *EntitiesOfKind(dom, ESkedraKind::Chain)[0]->As<CSkChain>();
  EXPECT_EQ(chain.strTitle, "흙막이벽");
  ASSERT_EQ(chain.steps.size(), 1u);
  EXPECT_EQ(chain.steps[0].strUpper, "12,500");
  EXPECT_NEAR(chain.steps[0].dLength, 12500.0, 1e-9);
  EXPECT_EQ(row, 1);

  // A fresh site keeps the 12.5 m wall, which starts at the same point, out of the collinear run.
  CSmallSite c;
  CStringArray walls;
  // Neighbouring values are the ends of one wall, giving lengths of 5, 5 and 4 m with shared end
  // points.
  const double ends[] = {0.0, 5.0, 10.0, 14.0};
  for (int i = 0; i < 3; ++i)
    walls.Add(AddSiteWall(c.Site(), CVector(ends[i], 0, 7), CVector(ends[i + 1], 0, 7))->GetKey());
  CSkedra all = c.Canvas();
  // Starting from 2 shows that the chain is placed on the row passed in, and that three walls in
  // one run use up a single row.
  row = 2;
  c.std.m_pDrawSoilWall->DimSoilWall_Plane_All(&all, &walls, row);
  EXPECT_EQ(row, 3);
  const std::vector<const CSkedraEntity*> chains = EntitiesOfKind(all, ESkedraKind::Chain);
  ASSERT_EQ(chains.size(), 1u) << "one chain for the collinear run";
  const CSkChain& run = *chains[0]->As<CSkChain>();
  EXPECT_EQ(run.nRow, 2);
  ASSERT_EQ(run.steps.size(), 2u);
  // Equal neighbouring lengths are merged into one step with count, length and total, 2 x 5,000 =
  // 10,000; the odd 4,000 stays a step of its own.
  EXPECT_EQ(run.steps[0].strUpper, "2@5,000=10,000");
  EXPECT_EQ(run.steps[1].strUpper, "4,000");

  // The walls have H side piles but none placed: the list form draws no chain and counts once.
  CSkedra piles = c.Canvas();
  c.std.m_pDrawSoilWall->DimSidePile_Plane_All(&piles, &walls, row);
  EXPECT_EQ(EntitiesOfKind(piles, ESkedraKind::Chain).size(), 0u);
}
