// Strut middle piles brought into a cross-section by a strut: piles touching the strut, each pile
// and each of its brackets once, placed on the section line or left at their own plan position.
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Sets up a strut along the x axis from 0 to 10 and two walls, each tied to a side of the
// cross-section, then calls GetCrossSectionMidPileAtStand and looks at the stands it leaves
// behind. Piles and brackets are added to the site, not to the cross-section, so every stand
// counted was brought in by that call. The members are initialised in declaration order, and each
// of the site, step and strut needs the one before it.
class MidPileStand : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);
  CKsarSppStep* m_pStep = m_site.AddDataSppStep(CString());
  CKsarStrut* m_pStrut = m_pStep->AddDataStrut(CString());
  CKsarDanmyun m_danmyun;

  void SetUp() override
  {
    m_danmyun.SetTempObj(&m_site);
    m_pStrut->SetPositionStt(CVector(0, 0, 5));
    m_pStrut->SetPositionEnd(CVector(10, 0, 5));
    CKsarRetainingWall* pWall1 = m_site.AddRetainingWall();
    CKsarRetainingWall* pWall2 = m_site.AddRetainingWall();
    CKsarAnalysisSoilInfo* pA = m_danmyun.AddAnalysisSoilInfo(-1);
    // A side is tied to its wall by holding the wall's key as its GUID.
    pA->SetGUID(pWall1->GetKey());
    CKsarAnalysisSoilInfo* pB = m_danmyun.AddAnalysisSoilInfo(-1);
    pB->SetGUID(pWall2->GetKey());
    pB->m_vPos = CVector(10, 0, 0);
  }

  // Makes the pile record and a beam entity from level 5 down to -10; the entity gives the stand
  // its lower end. A caller that must attach a bracket asks for the entity through ppEtt, others
  // leave it null.
  CKsarTMidPile* AddPile(double x, double y, CSmartEntity** ppEtt = nullptr)
  {
    CKsarTMidPile* p = m_site.AddDataMidPile(CString());
    p->SetPositionStt(CVector(x, y, 5));
    CSmartEntity* pEtt = m_project.AddBeam(p, CVector(x, y, 5), CVector(x, y, -10));
    if (ppEtt)
      *ppEtt = pEtt;
    return p;
  }

  LONG CountKind(EDanmyunStandType kind) const { return m_danmyun.GetStandTypeSize(static_cast<LONG>(kind)); }
};

TEST_F(MidPileStand, NoPilesNoStands)
{
  // At y = 3 the pile is 3 away from the strut line y = 0, while the piles at 0.5 in the next test
  // are picked up.
  AddPile(5.0, 3.0); // away from the strut
  m_danmyun.GetCrossSectionMidPileAtStand(0, 1, m_pStrut->GetKey(), m_pStep->GetKey(), 0);
  EXPECT_EQ(m_danmyun.GetDanmyunStandSize(), 0);
  // An unknown strut key and an index with no match must leave the section unchanged.
  m_danmyun.GetCrossSectionMidPileAtStand(0, 1, "no strut", m_pStep->GetKey(), 0);
  m_danmyun.GetCrossSectionMidPileAtStand(7, 1, m_pStrut->GetKey(), m_pStep->GetKey(), 0);
  EXPECT_EQ(m_danmyun.GetDanmyunStandSize(), 0);
}

TEST_F(MidPileStand, EachPileAndBracketOnceAtItsOwnPlace)
{
  CSmartEntity* pPileEtt = nullptr;
  CKsarTMidPile* pPile = AddPile(3.0, 0.5, &pPileEtt);
  AddPile(7.0, -0.5);
  CKsarPeaceBracket_TMidPile* pBracket = m_site.AddDataMidPile_PeaceBracket();
  pBracket->SetPositionStt(CVector(2.8, 0.5, 5));
  pBracket->SetPositionEnd(CVector(3.2, 0.5, 5));
  // The bracket refers to the key of the pile's entity, not to the key of the pile record.
  m_project.AddPiece(pBracket)->SetEttKeyRef(pPileEtt->GetKey(), CString());
  m_site.AddDataMidPile_PeaceBracket(); // on no pile
  // The second run finds the same piles and bracket again, and the counts must stay at 2 and 1.
  for (int run = 0; run < 2; ++run)
  {
    SCOPED_TRACE(run == 0 ? "first run" : "second run adds nothing");
    m_danmyun.GetCrossSectionMidPileAtStand(0, 1, m_pStrut->GetKey(), m_pStep->GetKey(), 0);
    EXPECT_EQ(CountKind(EDanmyunStandType::MidPile), 2);
    EXPECT_EQ(CountKind(EDanmyunStandType::PeaceBracket), 1) << "brackets match the pile they sit on";
  }
  // The strut names neither wall (it has no wale entities): the pile keeps its plan position.
  const CKsarDanmyunStand* pStand = m_danmyun.GetDanmyunStand(0);
  EXPECT_EQ(pStand->GetKey(), pPile->GetKey());
  EXPECT_EQ(pStand->GetStandKey(), m_pStrut->GetKey());
  EXPECT_EQ(pStand->GetStepKey(), m_pStep->GetKey());
  EXPECT_EQ(pStand->GetVPosStt().x, 3.0);
  EXPECT_EQ(pStand->GetVPosStt().y, 0.5);
  EXPECT_EQ(pStand->GetVPosEnd().z, -10.0);
  // The bracket's stand comes right after its own pile, ahead of the second pile: 2.8 is the
  // bracket's start, not the 7.0 of that pile.
  EXPECT_EQ(m_danmyun.GetDanmyunStand(1)->GetVPosStt().x, 2.8);
}

} // namespace
