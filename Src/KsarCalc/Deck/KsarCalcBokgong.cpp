/*
 * Takes one deck from stored records to a verdict in a single pass. CalculateAll resolves the deck
 * and its plate record through the driver, converts the section values to mm and the forces to the
 * project's unit, and screens them before any result field is written. Load, moment, shear, stress
 * and deflection then follow in that order, each from fields filled just before it. Fail is the
 * exit for values that make the check impossible, while a plate that is merely too weak gets its
 * verdict at the end.
 */
#include "Deck/KsarCalcBokgong.h"

#include "Allow/ActingStress.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/DeckGuards.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Text/SteelCorrection.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <algorithm>
#include <cmath>

using deck::AllFinite;

double CKsarCalcBokgong::DeckTotalWeight(const CKsarLinning& deck)
{
  // A stored total of zero or less counts as not entered: with 0 stored, 43 for the vehicle and 2
  // additional, the result is 45.
  return deck.GetWeightTotal() > 0 ? deck.GetWeightTotal() : deck.GetLoadVehicle() + deck.GetLoadAdd();
}

void CKsarCalcBokgong::Fail(const char* szReason)
{
  m_strResult = "NG";
  m_strReason = szReason;
}

void CKsarCalcBokgong::CalculateAll()
{
  CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const deck::CDeckSide side = deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection);
  CKsarObj* pSite = side.pSite;
  CKsarMapSoilAnalysis* pSection = side.pSection;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun || pDanmyun->GetCountLinning() < 0)
    return;
  const CKsarLinning* pDeck = pSite->GetLining(m_strLinning);
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  if (!pDeck || !pDB || pDeck->GetIdxBokgong() < 0 || pDeck->GetIdxBokgong() >= pDB->GetBokgongSize())
    return;
  const CKsarDBBokgong& plate = *pDB->GetBokgong(pDeck->GetIdxBokgong());
  const CKsarDataStd& root = *pRoot;
  const bool bSI = root.IsSI() != FALSE;

  const double dSpanMm = plate.m_dDim[1];
  const double W = root.GetValueUnitTon(plate.m_dDim[4] * kTonPerKg);
  const double A = plate.m_dDim[5] * kMm2PerCm2;
  const double Ix = plate.m_dDim[6] * kMm4PerCm4;
  const double Zx = plate.m_dDim[7] * kMm3PerCm3;
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel, "kgf/cm²");
  const double dTotal = root.GetValueUnitTon(DeckTotalWeight(*pDeck));
  const double dShare = pDeck->GetWeightRatio();
  if (!AllFinite({dSpanMm, W, A, Ix, Zx, E, dTotal, dShare}))
    return Fail("복공판 또는 복공 자료에 수치가 아닌 값이 있습니다");
  if (dSpanMm <= 0)
    return Fail("복공판 지간이 0 이하입니다");
  if (A <= 0 || Ix <= 0 || Zx <= 0)
    return Fail("복공판 단면적, 단면2차모멘트 또는 단면계수가 0 이하입니다");
  if (E <= 0)
    return Fail("강재 탄성계수가 0 이하입니다");
  // Testing the product catches a zero in either factor, so a deck with a load but no share stops
  // here too.
  if (dTotal * dShare <= 0)
    return Fail("차량하중 또는 중량 분담율이 없어 윤하중을 정할 수 없습니다");

  const double L = dSpanMm * kMPerMm;
  m_dWeight = W;
  m_dArea = A;
  m_dIx = Ix;
  m_dZx = Zx;
  m_dWd = W / L;
  m_dTotalWeight = dTotal;
  // Rounded before the impact factor is applied, so Pmax, the stresses and the deflection all
  // build on the rounded load.
  m_dP1 = RoundHalfUp(dTotal * dShare, 1);
  m_dPmax = m_dP1 * 1.4;
  // Wheel at mid-span for the moment, at the support for the shear. With L = 2, Pmax = 10 and Wd =
  // 1 this gives M = 5 + 0.5 = 5.5 and S = 10 + 1 = 11.
  m_dMmax = m_dPmax * L / 4 + m_dWd * L * L / 8;
  m_dSmax = m_dPmax + m_dWd * L / 2;
  m_dFb = m_dMmax / Zx * MomentOverMm3(bSI);
  m_dTau = m_dSmax / A * ForceOverMm2(bSI);
  const double k = GetSteelCorrection(root);
  m_dFba = 1.50 * k * (bSI ? 140 : 1400);
  m_dTaua = 1.50 * k * (bSI ? 80 : 800);
  // Wd in kN/m = N/mm or tonf/m = kgf/mm; P in kN or tonf; E in MPa or kgf/cm² (= 0.01 kgf/mm²).
  const double EI = E * Ix;
  m_dDelta1 = 5 * m_dWd * std::pow(dSpanMm, 4) / (384 * EI) * (bSI ? 1.0 : kMm2PerCm2);
  m_dDelta2 = m_dPmax * std::pow(dSpanMm, 3) / (48 * EI) * ForceOverMm2(bSI);
  m_dDeltaMax = m_dDelta1 + m_dDelta2;

  bool bDeflectionOK = true;
  if (pDeck->GetDeflectionCriterion() == 1)
  {
    // The 5 mm cap takes over above a span of 2000 mm: 1600 mm allows 4 mm, 2400 mm allows 5 mm
    // and not 6.
    m_dDeltaAllow = std::min(dSpanMm / 400, 5.0);
    bDeflectionOK = m_dDeltaMax <= m_dDeltaAllow;
  }
  else
  {
    m_dDeltaAllow = 1.0 / 300;
    m_dDeltaAngle = m_dDeltaMax / dSpanMm;
    bDeflectionOK = m_dDeltaAngle <= 1.0 / 300;
  }
  if (!AllFinite({m_dWd, m_dP1, m_dPmax, m_dMmax, m_dSmax, m_dFb, m_dTau, m_dDeltaMax, m_dDeltaAngle}))
  {
    for (double* p : {&m_dWd, &m_dP1, &m_dPmax, &m_dMmax, &m_dSmax, &m_dFb, &m_dTau, &m_dDelta1, &m_dDelta2,
                      &m_dDeltaMax, &m_dDeltaAngle})
      *p = 0;
    return Fail("복공판 검토 결과가 수치가 아닙니다");
  }
  // A stress equal to its allowable value passes.
  if (m_dFba < m_dFb || m_dTaua < m_dTau || !bDeflectionOK)
    m_strResult = "NG";
}
