// The earth anchors, rakers, soil nails and rock bolts of the cross section, on the fixture's drawing
// section: what each pass hands its member figure.
#include "SectionCase.h"

#include "Entry/FigureCallLog.h"

#include "CanvasQuery.h"

#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ksar::test;

namespace
{

constexpr LONG kAnchor = 2, kRaker = 3, kNail = 4, kBolt = 5;

struct CSingleStandCase : CSectionCase
{
  CKsarFigureCallLog log;
  CSingleStandCase() { std.m_pFigureLog = &log; }
  CKsarObj& Site() { return *project.Site(1); }
  CKsarSppStep& Level() { return *Site().GetDataSppStep(LONG{0}); }
  CString RightWall() { return section.pWallRight->GetKey(); }
  double W() { return section.pWallRight->GetWidthSidePile(1); }
  // Points the member at the right wall's first wale of the level.
  template <class T> T* OnWale(T* pMember)
  {
    CStringList wales;
    Level().GetWaleKeyArray(wales, RightWall());
    project.AddPiece(pMember)->SetEttKeyRef(Level().GetWale(wales.GetHead())->GetKeyEtt(), CString());
    return pMember;
  }
  // A stand of the kind on the right wall at start level z (m) with the direction flag.
  CKsarDanmyunStand* AddStand(LONG nType, const CKsarSmartData& member, int nDir, double z = 3.0,
                              CString wall = CString())
  {
    CKsarDanmyunStand* pStand = Danmyun().AddDanmyunStand(-1);
    pStand->SetType(nType);
    pStand->SetKey(member.GetKey());
    pStand->SetStepKey(Level().GetKey());
    pStand->SetRtWall1(wall.IsEmpty() ? RightWall() : wall);
    pStand->SetDir(nDir);
    pStand->SetVPosStt(CVector(0.0, 0.0, z));
    return pStand;
  }
  CKsarEarthAnchor* Anchor() { return OnWale(Level().AddDataEarthAnchor(CString(), 0)); }
  CKsarRaker* Raker(LONG nIdx = 0)
  {
    CKsarRaker* pRaker = OnWale(Level().AddDataRaker(CString(), 0));
    pRaker->SetIdxDB(nIdx);
    return pRaker;
  }
  CSkedra DrawCanvas()
  {
    log.Clear();
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_SingleStand(&dom, 1, section.nDesignSec);
    return dom;
  }
  std::vector<CKsarFigureCall> Draw()
  {
    DrawCanvas();
    return log.GetCalls();
  }
  // The direction flag the section's model sync records for a member of the wall whose tip lies
  // dReach (m) from the wall's crossing point towards the pit (negative: behind the wall).
  int ModelFlag(const CKsarRetainingWall& wall, double dReach)
  {
    const CKsarAnalysisSoilInfo& side = *Danmyun().GetAnalysisSoilInfo(wall.GetKey());
    const CDPoint a(Side(0).m_vPos), b(Side(1).m_vPos);
    const CDPoint tip = CDPoint(side.m_vPos) + (b - a).GetUnitVector() * (side.m_ptSideDir.x * dReach);
    return Danmyun().IsSingleStandAtCrossSection(wall.GetKey(), CVector(tip.x, tip.y, 0.0));
  }
};

} // namespace

TEST(CrossSectionSingleStands, PassesInKindOrderWithTheirHeads)
{
  CSingleStandCase c;
  const double S = 15000.0, w = c.W(), J = kDrawingSiteLevel * 1000.0;
  // An anchor, a raker, a nail, a bolt and a second anchor in list order, direction flags 0 and 1.
  c.AddStand(kAnchor, *c.Anchor(), 0);
  c.AddStand(kRaker, *c.Raker(), 0, 2.5);
  c.AddStand(kNail, *c.OnWale(c.Level().AddDataSoilNail(CString(), 0)), 1, 2.0);
  c.AddStand(kBolt, *c.OnWale(c.Level().AddDataRockBolt(CString(), 0)), 1, 1.5);
  c.AddStand(kAnchor, *c.Anchor(), 1);
  const std::vector<CKsarFigureCall> calls = c.Draw();
  struct Expected
  {
    const char* name;
    size_t xAt; // index of the head point's x in the call's numbers
    double x, y;
  };
  const Expected expected[] = {
      {"DrawAnchorSide", 0, S - w, J},         // flag 0: the face towards −x, at the level
      {"DrawAnchorSide", 0, S + w, J},         // flag 1
      {"DrawRaker", 3, S + w, 2500.0},         // flag 0: the face towards +x, at the stand's start
      {"DrawSoilNailFront", 1, S + w, 2000.0}, // flag 1
      {"DrawRockBoltDanmyeon", 1, S + w, 1500.0},
  };
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i)
  {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(calls[i].strName, CString(expected[i].name));
    EXPECT_DOUBLE_EQ(calls[i].arrNumbers[expected[i].xAt], expected[i].x);
    EXPECT_DOUBLE_EQ(calls[i].arrNumbers[expected[i].xAt + 1], expected[i].y);
  }
  // The anchor points right with flag 0, its lengths from the member, the wale section passed.
  EXPECT_EQ(calls[0].arrNumbers[7], 1.0);
  EXPECT_EQ(calls[1].arrNumbers[7], 0.0);
  EXPECT_FALSE(calls[0].arrTexts[0].IsEmpty());
  // The bolt is as long as its type; the nail as placed.
  EXPECT_DOUBLE_EQ(calls[4].arrNumbers[3],
                   c.project.Catalogue().m_pDBDefault->GetRockBolt(0)->m_dLength * 1000.0);
  EXPECT_DOUBLE_EQ(calls[3].arrNumbers[4], 10000.0);
}

// The drop the figure takes reaches the block's top as the model has it: the raker's foot at its
// block's mid-height, so the head's height over the foot less half the default foundation's 1.5 m
// block.
TEST(CrossSectionSingleStands, RakerAngleAndDrop)
{
  const CKsarDBRaker* pType = nullptr;
  struct Case
  {
    const char* name;
    double dAngle;
    double dHead, dFoot; // the member's end levels (m)
    bool bTypeAngle;
    double dDrop; // mm
  };
  const Case cases[] = {
      {"no angle takes the type's", 0.0, 3.0, 3.0, true, 0.0},
      {"the stand's angle", 30.0, 3.0, 3.0, false, 0.0},
      {"a foot 3.25 m down: 3,250 - 1,500 / 2 = 2,500", 45.0, 3.5, 0.25, false, 2500.0},
      {"a foot above the head keeps the figure's own level", 30.0, 3.0, 3.4, false, 0.0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSingleStandCase c;
    pType = c.project.Catalogue().m_pDBDefault->GetRaker(0);
    ASSERT_NE(pType, nullptr);
    CKsarRaker& raker = *c.Raker();
    raker.SetPositionStt(CVector(0.0, 0.0, k.dHead));
    raker.SetPositionEnd(CVector(3.0, 0.0, k.dFoot));
    CKsarDanmyunStand* pStand = c.AddStand(kRaker, raker, 1);
    pStand->SetAngle(k.dAngle);
    // The stand's own copy of the height difference is not what the figure reads.
    pStand->SetAddLength(400.0);
    pStand->SetWidth(3500.0);
    const std::vector<CKsarFigureCall> calls = c.Draw();
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<double>& n = calls[0].arrNumbers;
    EXPECT_DOUBLE_EQ(n[3], 15000.0 - c.W());
    EXPECT_DOUBLE_EQ(n[5], 3500.0);
    EXPECT_DOUBLE_EQ(n[6], k.bTypeAngle ? pType->m_dAngle : k.dAngle);
    EXPECT_NEAR(n[16], k.dDrop, 1e-9);
  }
}

TEST(CrossSectionSingleStands, StandsWithoutTheirPiecesAreSkipped)
{
  CSingleStandCase c;
  c.AddStand(kRaker, *c.Raker(-1), 0);                                 // no raker type
  c.AddStand(kAnchor, *c.Anchor(), 0, 3.0, "no such wall");            // no side record
  c.AddStand(kAnchor, *c.Level().AddDataEarthAnchor(CString(), 0), 0); // no wale anywhere
  c.AddStand(kAnchor, *c.Anchor(), 0)->SetKey("no such anchor");       // no member
  c.AddStand(kNail, *c.Anchor(), 0);                                   // not a nail
  EXPECT_TRUE(c.Draw().empty());
  // The same section with one complete anchor draws that one only.
  c.AddStand(kAnchor, *c.Anchor(), 1);
  EXPECT_EQ(c.Draw().size(), 1u);
}

TEST(CrossSectionSingleStands, AnchoredMembersRunFromThePitFaceIntoTheGround)
{
  // Each member on either wall with the flag the model gives a tip 5 m behind the wall: its figure
  // starts on the wall's pit face and lies behind the wall; only its head, wale and the bar's end
  // stand in the pit.
  struct Case
  {
    const char* name;
    LONG nType;
    bool bLeft;
  };
  const Case cases[] = {
      {"anchor, left wall", kAnchor, true}, {"anchor, right wall", kAnchor, false},
      {"nail, left wall", kNail, true},     {"nail, right wall", kNail, false},
      {"bolt, left wall", kBolt, true},     {"bolt, right wall", kBolt, false},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSingleStandCase c;
    const CKsarRetainingWall& wall = k.bLeft ? *c.section.pWallLeft : *c.section.pWallRight;
    CKsarSmartData* pMember = nullptr;
    if (k.nType == kAnchor)
      pMember = c.Anchor();
    else if (k.nType == kNail)
      pMember = c.OnWale(c.Level().AddDataSoilNail(CString(), 0));
    else
      pMember = c.OnWale(c.Level().AddDataRockBolt(CString(), 0));
    const int nFlag = c.ModelFlag(wall, -5.0);
    EXPECT_EQ(nFlag, k.bLeft ? 1 : 0);
    c.AddStand(k.nType, *pMember, nFlag, 3.0, wall.GetKey());
    const CSkedra dom = c.DrawCanvas();
    // The member's lines; its labels stand in the pit beside the wale.
    double xMin = 1e300, xMax = -1e300;
    for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Line))
      for (const CDPoint& p : {e->As<CSkLine>()->p1, e->As<CSkLine>()->p2})
      {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
      }
    ASSERT_LT(xMin, xMax);
    const double S = k.bLeft ? 0.0 : 15000.0, w = wall.GetWidthSidePile(1);
    const double behind = k.bLeft ? S - xMin : xMax - S;
    const double inPit = k.bLeft ? xMax - S : S - xMin;
    EXPECT_DOUBLE_EQ(c.log.GetCalls()[0].arrNumbers[k.nType == kAnchor ? 0 : 1], k.bLeft ? S + w : S - w);
    EXPECT_GT(behind, 2500.0);
    EXPECT_LT(inPit, 1500.0);
  }
}
