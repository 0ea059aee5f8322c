// The middle zone of the fixture's drawing section and the detail sections of its supports.
#include "DrawingPurity.h"
#include "SectionMembersCase.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ksar::test;

namespace
{

// Values of a stand's GetType(), used to find a stand of the wanted kind in the fixture.
constexpr LONG kStrut = 0, kAnchor = 2, kRaker = 3;

// Adds to the shared section case the two drawings tested here. The tests change the records
// through Danmyun() first and draw afterwards, each on a case of its own.
struct CDetailCase : CSectionMembersCase
{
  // Returns the index of the first match, or -1 if the section has no stand of that type.
  LONG StandOfType(LONG nType)
  {
    for (LONG i = 0; i < Danmyun().GetDanmyunStandSize(); ++i)
      if (Danmyun().GetDanmyunStand(i)->GetType() == nType)
        return i;
    return -1;
  }
  CSkedra Detail(LONG nStand)
  {
    // Cleared before each drawing, so that a test drawing several times in a loop can expect
    // exactly one logged call per pass.
    log.Clear();
    return Draw([&](CKsarDrawGen& gen, CSkedra* d)
                { gen.DrawDetailDanmyeon(d, section.nDesignSec, nStand); });
  }
  CSkedra MiddleZone()
  {
    return Draw([&](CKsarDrawGen& gen, CSkedra* d)
                { gen.DrawCrossSection_MiddleZone(d, 1, section.nDesignSec); });
  }
};

// The x of the vertical lines among the canvas's primitives.
std::vector<double> VerticalLineXs(const CSkedraBase& dom)
{
  // A line counts as vertical if its ends share the x and differ in y, which leaves out segments
  // of zero length. Equal positions are kept, so the size is the number of lines, not of distinct
  // places.
  std::vector<double> xs;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
    if (std::fabs(s.a.x - s.b.x) < 1e-9 && std::fabs(s.a.y - s.b.y) > 1e-9)
      xs.push_back(s.a.x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

} // namespace

// Struts and stiffeners are labelled once per kind, however many there are, whereas the pile text
// is counted separately by its prefix.
TEST(CrossSectionMiddleZone, FirstMemberOfEachKindLabelledAndEveryPile)
{
  CDetailCase c;
  // Two more struts in the zone: still one "버팀보".
  for (double x : {5000.0, 8000.0})
  {
    CKsarDanmyunMiddleZone* p = c.Danmyun().AddDamyunMiddleZone(-1);
    const CKsarDanmyunMiddleZone* pFirst = c.Danmyun().GetDanmyunMiddleZone(LONG{0});
    // The new members borrow the step and stand keys of record 0, so they refer to a strut that
    // exists. With unknown keys they would get no leader anyway and the count of one would prove
    // nothing.
    p->SetType(0);
    p->SetStepKey(pFirst->GetStepKey());
    p->SetStandKey(pFirst->GetStandKey());
    p->SetXyPos(CDPoint(x, 2000.0));
  }
  const CSkedra dom = c.MiddleZone();
  EXPECT_EQ(LeadersTitled(dom, "버팀보").size(), 1u);
  EXPECT_EQ(LeadersTitled(dom, "수직보강재").size(), 1u);
  const std::vector<const CSkLeader*> h = LeadersTitled(dom, "수평보강재");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0]->nCode, 1); // the side view's leader
  size_t piles = 0;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find("MID PILE - ") == 0)
      ++piles;
  EXPECT_EQ(piles, 1u);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}

// The strut is made double in the catalogue record, then the same zone member is placed on either
// side of the reference point.
TEST(CrossSectionMiddleZone, ADoubleStrutCarriesItsLeaderOnTheMemberAwayFromTheReferencePoint)
{
  CDetailCase c;
  CKsarDanmyunMiddleZone& zone = *c.Danmyun().GetDanmyunMiddleZone(LONG{0});
  const CKsarSppStep* pStep = c.project.Site(1)->GetDataSppStepKey(zone.GetStepKey());
  // A step that is not found gives a null strut as well, so the one assertion below covers both
  // lookups.
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(zone.GetStandKey()) : nullptr;
  ASSERT_NE(pStrut, nullptr);
  ASSERT_NE(pStrut->GetDBStrut(), nullptr);
  pStrut->GetDBStrut()->m_nStrutType = 1;
  pStrut->GetDBStrut()->m_dStrutSpace = 200.0;
  // Half the distance between the centres of the two members: for a member 300 wide and a gap of
  // 200, (300 + 200) / 2 = 250.
  const double h = (pStrut->GetDBMatBeam()->m_dB + 200.0) / 2.0;
  // The side is decided against the reference point's plan x (mm), as the section x is compared.
  const double x0 = c.Danmyun().m_vOrigin.x * 1000.0;
  for (const double dSide : {1.0, -1.0})
  {
    SCOPED_TRACE(dSide);
    // 3000 mm to either side of the reference point. With h = 250 the leader is then expected 3250
    // away from it, not 2750.
    const CDPoint pos(x0 + dSide * 3000.0, zone.GetXyPos().y);
    zone.SetXyPos(pos);
    const CSkedra dom = c.MiddleZone();
    const std::vector<const CSkLeader*> leaders = LeadersTitled(dom, "버팀보");
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_NEAR(leaders[0]->p.x, pos.x + dSide * h, 1e-6);
  }
}

// The zone member stays in place and only its key leads nowhere, so the missing leader comes from
// the failed lookup.
TEST(CrossSectionMiddleZone, MemberNotFoundGetsNoLeader)
{
  CDetailCase c;
  c.Danmyun().GetDanmyunMiddleZone(LONG{0})->SetStandKey("no such strut");
  EXPECT_TRUE(LeadersTitled(c.MiddleZone(), "버팀보").empty());
}

TEST(CrossSectionDetails, OtherSupportTypesLeaveTheCanvasUnchanged)
{
  CDetailCase c;
  // Looked up once, before the loop changes the type; afterwards a search for the raker type would
  // no longer find this stand.
  const LONG nStand = c.StandOfType(kRaker);
  for (LONG nType : {1, 3, 4, 5})
  {
    c.Danmyun().GetDanmyunStand(nStand)->SetType(nType);
    EXPECT_EQ(c.Detail(nStand).GetObjCount(), 0) << nType;
    // The log is checked besides the canvas, so a figure that was called but drew nothing is
    // noticed too.
    EXPECT_TRUE(c.log.GetCalls().empty()) << nType;
  }
}

// Both directions are run on one stand. The head moves from -w to w and the flag in argument 7
// turns from 1 to 0, while the two lengths stay the same.
TEST(CrossSectionDetails, AnchorHeadBesideTheWallWithItsSectionLines)
{
  CDetailCase c;
  const LONG nStand = c.StandOfType(kAnchor);
  const double w = c.section.pWallLeft->GetWidthSidePile(1);
  for (const int nDir : {0, 1})
  {
    c.Danmyun().GetDanmyunStand(nStand)->SetDir(nDir);
    const CSkedra dom = c.Detail(nStand);
    const std::vector<CKsarFigureCall> calls = CallsOf(c.log, "DrawAnchorSide");
    ASSERT_EQ(calls.size(), 1u);
    const double xh = nDir ? w : -w; // the first side stands at the reference point
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[0], xh);
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[1], kDrawingSiteLevel * 1000.0);
    // Fixed lengths, pointing right for direction 0.
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[3], 3000.0);
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[4], 2000.0);
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[7], nDir ? 0.0 : 1.0);
    // Section lines stepping away from the head start at the head (the anchor figure adds its own
    // vertical lines beside them).
    const std::vector<double> xs = VerticalLineXs(dom);
    ASSERT_GE(xs.size(), 4u);
    // A tolerance is used because the position comes out of the drawn geometry, unlike the logged
    // numbers above.
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [xh](double x) { return std::abs(x - xh) < 1e-6; }))
        << "no section line at the head";
  }
}

TEST(CrossSectionDetails, StrutConnectionCutAroundItsPoint)
{
  CDetailCase c;
  // The canvas is not needed: the test reads only the arguments recorded in the log.
  c.Detail(c.StandOfType(kStrut));
  const std::vector<CKsarFigureCall> calls = CallsOf(c.log, "DrawSangseJackConnectSingleWale");
  ASSERT_EQ(calls.size(), 1u);
  const std::vector<double> expected = {2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0};
  // Comparing whole vectors also fixes the number of arguments, so adding one to the logged call
  // means extending this list.
  EXPECT_EQ(calls[0].arrNumbers, expected);     // strut type 2, section view at (0, 0)
  EXPECT_FALSE(calls[0].arrTexts[0].IsEmpty()); // the wale's section
}

TEST(CrossSectionDetails, RakerDetailByRecordWithTheNamedSection)
{
  CDetailCase c;
  // Clears the log, draws one detail record and returns the matching calls, so each use below
  // stands for itself.
  const auto raker = [&](LONG nDetail)
  {
    c.log.Clear();
    c.Draw([&](CKsarDrawGen& gen, CSkedra* d)
           { gen.DrawDetailDanmyeonRaker(d, c.section.nDesignSec, nDetail); });
    return CallsOf(c.log, "DrawSangseRakerDetail");
  };
  CTypeDanmyeonDetail* pDetail = c.Danmyun().AddTypeDanmyeonDetail(-1);
  pDetail->m_nValue1 = 1;
  pDetail->m_nValue2 = 0;
  pDetail->m_nValue4 = 0;
  // The record just added is the last one, which makes nDetail + 1 an index past the end for the
  // check further down.
  const LONG nDetail = static_cast<LONG>(c.Danmyun().GetTypeDanmyeonDetailSize()) - 1;
  const std::vector<CKsarFigureCall> calls = raker(nDetail);
  ASSERT_EQ(calls.size(), 1u);
  const double id = c.project.Catalogue().m_pDBDefault->ReadRowID("HSteel", "Field2", "H-300x300x10x15");
  // Checked first because an id of 0 on both sides would compare equal below and hide a section
  // that was not found.
  EXPECT_GT(id, 0.0);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[2], id);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[3], 1.0); // flag 0: step 1
  EXPECT_TRUE(raker(nDetail + 1).empty());
  // Only this value changes, on a record that has just produced a call, so the empty result is due
  // to it alone.
  pDetail->m_nValue1 = 0;
  EXPECT_TRUE(raker(nDetail).empty());
}
