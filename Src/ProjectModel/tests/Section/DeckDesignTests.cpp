// Deck design data of the design sections: middle-pile spacings and load coefficients, the
// bracing and buckling lengths of a deck middle pile, the clear length of a girder span, the truck load and
// the main-girder design records.
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/MidPileBearing.h"
#include "Site/DeckPileBracing.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Fixture/DeckRecordFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

class DeckDesign : public CDeckRecordTest
{
protected:
  CKsarLMidPile* AddPile(double x, double zTop, double zEnd)
  {
    CKsarLMidPile* p = m_pDeck->AddMidPile();
    p->SetPositionStt(CVector(x, 0.0, zTop));
    p->SetPositionEnd(CVector(x, 0.0, zEnd));
    m_pRec->m_arrMidPileKey.Add(p->GetKey());
    m_pRec->m_arrMidPileKey2.Add(CString());
    return p;
  }

  // A strut level of the section at the elevation; with a strut from a to b in plan when given.
  void AddStrutLevel(double dElevation, const CDPoint* pA = nullptr, const CDPoint* pB = nullptr)
  {
    CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
    pStep->SetElevation(dElevation);
    CKsarDanmyunStand* p = m_pDanmyun->AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    p->SetStepKey(pStep->GetKey());
    if (pA && pB)
    {
      CKsarStrut* pStrut = pStep->AddDataStrut(CString());
      pStrut->SetPositionStt(CVector(pA->x, pA->y, dElevation));
      pStrut->SetPositionEnd(CVector(pB->x, pB->y, dElevation));
    }
  }
};

TEST(MidPileLoadCoefficient, ClosePilesShareThreeWaysWideOnesTwo)
{
  // The chapter's rule: under 4.0 m a third of the reaction, from 4.0 m on a half; a pile without
  // a neighbour (spacing 0) the half.
  EXPECT_EQ(GetMidPileLoadCoefficient(0.0), 2.0);
  EXPECT_EQ(GetMidPileLoadCoefficient(3.999), 3.0);
  EXPECT_EQ(GetMidPileLoadCoefficient(4.0), 2.0);
  EXPECT_EQ(GetMidPileLoadCoefficient(5.0), 2.0);
}

TEST_F(DeckDesign, SpacingAndCoefficientOfThePiles)
{
  CKsarLMidPile* pA = AddPile(0.0, 0.0, -10.0);
  EXPECT_EQ(m_site.GetCtcLinningMidPile(m_pDeck->GetKey(), CString(), pA->GetKey()), 0.0) << "a pile alone";
  CKsarLMidPile* pB = AddPile(4.001, 0.0, -10.0);
  CKsarLMidPile* pC = AddPile(-4.0, 0.0, -10.0);
  EXPECT_DOUBLE_EQ(m_site.GetCtcLinningMidPile(m_pDeck->GetKey(), CString(), pA->GetKey()), 4.0);
  EXPECT_EQ(m_site.GetCtcLinningMidPile("no deck", CString(), pA->GetKey()), 0.0);
  // A pile key without its companion entry is skipped.
  m_pRec->m_arrMidPileKey2.RemoveAt(2);
  pC->GetCheck().m_dLoadFactor = -1.0;
  m_pDanmyun->SetCalcBokgong(&m_site, 0);
  EXPECT_EQ(m_pDanmyun->GetTempObj(), &m_site);
  EXPECT_EQ(pA->GetCheck().m_dLoadFactor, 2.0) << "4.0 m: half the reaction";
  EXPECT_DOUBLE_EQ(pB->GetCheck().m_dSpacePile, 4.001);
  EXPECT_EQ(pB->GetCheck().m_dLoadFactor, 2.0);
  EXPECT_EQ(pC->GetCheck().m_dLoadFactor, -1.0);
  m_pDanmyun->SetCalcBokgong(nullptr, 0);
  EXPECT_EQ(m_pDanmyun->GetTempObj(), nullptr);
}

// The pile from 0 down to -10, embedded 3 m (its embedment's top at -7), has no sections: a strut
// ties it only when its axis passes through the pile's centre.
TEST_F(DeckDesign, BucklingLengthsOfADeckMiddlePile)
{
  CKsarLMidPile* pPile = AddPile(0.0, 0.0, -10.0);
  pPile->SetUnderDepth(3000.0);
  const CString strDeck = m_pDeck->GetKey();
  const auto length = [&](int bStrong)
  { return m_site.GetLengthMidPileBokgong(0, strDeck, pPile->GetKey(), bStrong); };
  EXPECT_DOUBLE_EQ(length(1), 7.0) << "no strut: the free length 0 - (-7)";
  EXPECT_DOUBLE_EQ(length(0), 7.0);

  // Levels whose struts pass by the pile, above it or in its embedment brace nothing.
  const CDPoint a(-5.0, 1.0), b(5.0, 1.0);
  AddStrutLevel(-3.0, &a, &b); // 1 m beside the pile
  AddStrutLevel(-4.0);         // no strut on the level
  const CDPoint c(-5.0, 0.0), d(5.0, 0.0);
  AddStrutLevel(2.0, &c, &d);  // above the pile's top
  AddStrutLevel(-8.0, &c, &d); // in the embedment
  EXPECT_DOUBLE_EQ(length(1), 7.0);
  EXPECT_DOUBLE_EQ(length(0), 7.0);
  CDeckPileBracing free = GetDeckPileBracing(m_site, 0, strDeck, pPile->GetKey());
  EXPECT_TRUE(free.arrLevels.empty());
  EXPECT_DOUBLE_EQ(free.dTop, 0.0);
  EXPECT_DOUBLE_EQ(free.dEmbedTop, -7.0);

  // Two levels through the pile: segments 0 to -2.5 (2.5), -2.5 to -5 (2.5) and -5 to the
  // embedment at -7 (2.0); the longest governs both axes. A second strut at -5 counts once.
  const CDPoint e(0.0, -5.0), f(0.0, 5.0);
  AddStrutLevel(-2.5, &c, &d);
  AddStrutLevel(-5.0, &e, &f);
  AddStrutLevel(-5.0, &c, &d);
  EXPECT_DOUBLE_EQ(length(1), 2.5);
  EXPECT_DOUBLE_EQ(length(0), 2.5);
  const CDeckPileBracing braced = GetDeckPileBracing(m_site, 0, strDeck, pPile->GetKey());
  ASSERT_EQ(braced.arrLevels.size(), 2u);
  EXPECT_DOUBLE_EQ(braced.arrLevels[0], -2.5);
  EXPECT_DOUBLE_EQ(braced.arrLevels[1], -5.0);
  // A level just above the embedment leaves the last segment short and the first governs.
  AddStrutLevel(-6.0, &c, &d);
  EXPECT_DOUBLE_EQ(length(0), 2.5);

  EXPECT_EQ(m_site.GetLengthMidPileBokgong(5, strDeck, pPile->GetKey(), 0), 0.0);
  EXPECT_FALSE(GetDeckPileBracing(m_site, 5, strDeck, pPile->GetKey()).bFound);
  m_site.SetDefaultBokgongCalc(3, -1);
  EXPECT_DOUBLE_EQ(pPile->GetCheck().m_dBucklingStrong, 2.5);
  EXPECT_DOUBLE_EQ(pPile->GetCheck().m_dBucklingWeak, 2.5);
}

TEST_F(DeckDesign, TruckLoadAndGirderRecords)
{
  for (int j = 0; j < 3; ++j)
  {
    m_pRec->m_arrMainGirderKey.Add("no girder");
    m_pRec->m_arrMainGirderStt.Add(CVector(j * 4.0, 0.0, 0.0));
    m_pRec->m_arrMainGirderEnd.Add(CVector(j * 4.0 + 3.0, 4.0, 0.0));
  }
  m_pDeck->SetLoadVehicle(1.0);
  m_pDeck->SetLoadAdd(2.5);
  m_site.SetDefaultBokgongCalc(-1, 0);
  EXPECT_EQ(m_pDeck->GetLoadVehicle(), 43.2);
  EXPECT_EQ(m_pDeck->GetWeightRatio(), 0.222);
  EXPECT_EQ(m_pDeck->GetImpact(), 0.4);
  EXPECT_EQ(m_pDeck->GetLoadAdd(), 2.5);
  ASSERT_EQ(m_pRec->GetMainGirderSize(), 3);
  EXPECT_EQ(m_pRec->GetMainGirder(0)->m_strName, "주형보1");
  EXPECT_EQ(m_pRec->GetMainGirder(2)->m_strName, "주형보3");
  EXPECT_DOUBLE_EQ(m_pRec->GetMainGirder(1)->m_dLength, 5.0);
  EXPECT_EQ(m_pRec->GetMainGirder(1)->m_dLoad, 0.0) << "a span without its girder has no dead load";
  // Switched off: the records stay as they are.
  m_pRec->m_bDesign = 0;
  m_pRec->m_arrMainGirderKey.RemoveAll();
  m_site.SetDefaultBokgongCalc(1, -1);
  EXPECT_EQ(m_pRec->GetMainGirderSize(), 3);
}

TEST_F(DeckDesign, ClearLengthWithoutMiddlePiles)
{
  CKsarAnalysisSoilInfo* pA = m_pDanmyun->AddAnalysisSoilInfo(-1);
  m_pDanmyun->AddAnalysisSoilInfo(-1)->m_bAnalysis = FALSE;
  m_pSection->AddElasticAnalySis(-1);
  pA->SetGUID("no wall");
  m_pDanmyun->m_vTop[0] = CVector(0, 0, 0);
  m_pDanmyun->m_vTop[1] = CVector(12000, 0, 0);
  EXPECT_DOUBLE_EQ(m_site.GetLengthMainGirder(0, 0, 0), 12.0) << "no wall: no side-pile width";
  EXPECT_EQ(m_site.GetLengthMainGirder(0, 1, 0), 0.0) << "no deck record";
}

} // namespace
