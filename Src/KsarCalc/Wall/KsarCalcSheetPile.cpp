// The sheet-pile wall check: forces over the bit, stresses against the corrected allowables, and
// the four chapters.
#include "Wall/KsarCalcSheetPile.h"

#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Text/SteelCorrection.h"
#include "Wall/WallBitRange.h"

#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatSheetPile.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
constexpr LONG kMomentColumn = 6;
constexpr LONG kShearColumn = 5;

// Each stress passes below its allowable, as the verdict lines state.
const CCalcJudge kStressJudge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                              CCalcJudge::ESigns::ActingBelow);
} // namespace

void CKsarCalcSheetPile::ResetResults()
{
  m_dMmax = m_dSmax = m_dfba = m_dTaua = m_dfbaCorrected = m_dTauaCorrected = m_dfb = m_dTau = m_dAw = 0;
  m_bResult = m_bRefused = m_bSI = FALSE;
  m_dCorrection = m_dZxReduced = m_dFrom = m_dTo = 0;
}

const CDBMatSheetPile* CKsarCalcSheetPile::FindSection() const
{
  const CKsarDBRetainingWall* pRecord = FindWallBitLinks(m_pCalcStd, m_strBitKey).pRecord;
  return pRecord ? pRecord->m_pSheetPile.get() : nullptr;
}

void CKsarCalcSheetPile::CalculateAll()
{
  ResetResults();
  const auto [pSite, pSide, pWall, pRecord] = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  const CDBMatSheetPile* pPile = pRecord ? pRecord->m_pSheetPile.get() : nullptr;
  if (!pPile || !m_pCalcStd->GetSide().pSection || !m_pCalcStd->GetResultManager() ||
      !GetWallBitDepthRange(*pWall, *pSide, m_strBitKey, m_dFrom, m_dTo))
    return;
  const CKsarDataStd* pRoot = m_pCalcStd->m_pDataStd;
  m_bResult = TRUE;
  m_bSI = pRoot->IsSI();

  const double n = pPile->m_dB > 0 ? std::floor(kMmPerM / pPile->m_dB) : 0;
  const double dAw = 2 * n * pPile->m_dT * pPile->m_dH; // mm²
  m_dAw = dAw * (m_bSI ? kM2PerMm2 : kCm2PerMm2);
  m_dMmax = std::fabs(m_pCalcStd->GetSoilWallMax(kMomentColumn, 1, m_dFrom, m_dTo));
  m_dSmax = std::fabs(m_pCalcStd->GetSoilWallMax(kShearColumn, 1, m_dFrom, m_dTo));
  m_dCorrection = GetSteelCorrection(*pRoot);
  CAllowStress bending(pRoot->m_nDesignStandard, IsNewSteel(*pRoot), 0.0, CAllowStress::kIncreasedAxial,
                       m_bSI, 0);
  CAllowStress shear(pRoot->m_nDesignStandard, IsNewSteel(*pRoot), 0.0, CAllowStress::kIncreasedShear, m_bSI,
                     0);
  bending.SetCalcStress();
  shear.SetCalcStress();
  m_dfba = bending.m_dAllowStress;
  m_dTaua = shear.m_dAllowStress;
  m_dfbaCorrected = m_dCorrection * m_dfba;
  m_dTauaCorrected = m_dCorrection * m_dTaua;
  m_dZxReduced = pPile->m_dZWall * pRoot->m_dSheetPileModulusRatio;
  // A pile wider than a metre leaves no web per metre, a section without modulus no bending
  // strength: such a record cannot be checked.
  if (!(m_dAw > 0) || !(m_dZxReduced > 0))
  {
    m_bRefused = TRUE;
    return;
  }
  if (m_bSI)
  {
    // kN·m over m³ and kN over m² in MPa.
    m_dfb = m_dMmax * kMNPerKN / (m_dZxReduced * kM3PerCm3);
    m_dTau = m_dSmax * kMNPerKN / m_dAw;
  }
  else
  {
    m_dfb = m_dMmax * kKgfCmPerTonfM / m_dZxReduced;
    m_dTau = m_dSmax * kKgfPerTonf / m_dAw;
  }
  if (!std::isfinite(m_dfb) || !std::isfinite(m_dTau))
  {
    m_bRefused = TRUE;
    m_dfb = m_dTau = 0;
  }
}

BOOL CKsarCalcSheetPile::IsPassBending() const
{
  return m_bResult && !m_bRefused && kStressJudge.IsPass(m_dfb, m_dfbaCorrected);
}

BOOL CKsarCalcSheetPile::IsPassShear() const
{
  return m_bResult && !m_bRefused && kStressJudge.IsPass(m_dTau, m_dTauaCorrected);
}

BOOL CKsarCalcSheetPile::WriteNoCheck(CXLFormatText& text) const
{
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  if (m_bRefused)
  {
    text.AddFormatText("$h-강널말뚝 단면제원이 올바르지 않아 검토할 수 없습니다.$n");
    return TRUE;
  }
  return FALSE;
}

void CKsarCalcSheetPile::WriteCalcJewonSheet(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                             LONG /*d*/) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const CDBMatSheetPile* pPile = FindSection();
  if (!m_bResult || !pPile)
  {
    WriteNoResultLine(text);
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const double r = m_pCalcStd->m_pDataStd->m_dSheetPileModulusRatio;
  text.AddTable(6, 10, 0, 5);
  text.AddFormatText("$h$me5공칭치수$m+06$me4$c%s$m+05$n", MarkupLiteral(pPile->m_strName).GetString());
  text.AddFormatText("$h$me5허용휨응력(fba,%s)$m+06$me4$c$f1%.1f$m+05$n", units.m_strStress.GetString(),
                     m_dfba);
  text.AddFormatText("$h$me5허용전단응력(τa,%s)$m+06$me4$c$f1%.1f$m+05$n", units.m_strStress.GetString(),
                     m_dTaua);
  if (m_bSI)
  {
    text.AddFormatText("$h$me5총단면적(A,㎡)$m+06$me4$c$f6%.6f$m+05$n", pPile->m_dAreaWall * kM2PerCm2);
    text.AddFormatText("$h$me5복부단면적(Aw,㎡)$m+06$me4$c$f6%.6f$m+05$n", m_dAw);
    text.AddFormatText("$h$me5Ix(m⁴)$m+06$me4$c$f8%.8f$m+05$n", pPile->m_dIWall * kM4PerCm4);
    text.AddFormatText("$h$me5Zx(㎥)$m+06$me4$c$f6%.6f$m+05$n", pPile->m_dZWall * r * kM3PerCm3);
  }
  else
  {
    text.AddFormatText("$h$me5총단면적(A,㎠)$m+06$me4$c$f1%.1f$m+05$n", pPile->m_dAreaWall);
    text.AddFormatText("$h$me5복부단면적(Aw,㎠)$m+06$me4$c$f1%.1f$m+05$n", m_dAw);
    text.AddFormatText("$h$me5Ix(㎝⁴)$m+06$me4$c$f1%.1f$m+05$n", pPile->m_dIWall);
    text.AddFormatText("$h$me5Zx(㎤),감소계수고려$m+06$me4$c$f1%.1f$m+05$n", pPile->m_dZWall * r);
  }
  if (m_bRefused)
    WriteNoCheck(text);
}

void CKsarCalcSheetPile::WriteCalcLoadSheet(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                            LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  text.AddFormatText("$h- 단위폭당 최대 휨모멘트(Mmax)$m+08$c=$m+01$me2$f3%.3f$m+03%s$m+01$n$n", m_dMmax,
                     units.m_strMoment.GetString());
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h- 단위폭당 최대 전단력(Smax)$m+08$c=$m+01$me2$f3%.3f$m+03%s$m+01$n$n", m_dSmax,
                     units.m_strForce.GetString());
}

void CKsarCalcSheetPile::WriteCalcAllowSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  if (!m_bResult)
  {
    text.GoPosition(-1, d + 1);
    WriteNoResultLine(text);
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  WriteCorrectionTable(text, IsNewSteel(*m_pCalcStd->m_pDataStd), ECorrectionRows::BothSteels);
  text.AddFormatText("$h$n");
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 허용 휨응력(fba')$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$hfba'$m+02$c=$m+01$me1$f1%.1f$m+02$c×$m+01$f1%.1f$m+01$c=$m+01$me1$f1%.1f$m+02%s$m+01$n$n", m_dfba,
      m_dCorrection, m_dfbaCorrected, units.m_strStress.GetString());
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 허용 전단응력(τa')$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$hτa'$m+02$c=$m+01$me1$f1%.1f$m+02$c×$m+01$f1%.1f$m+01$c=$m+01$me1$f1%.1f$m+02%s$m+01$n$n", m_dTaua,
      m_dCorrection, m_dTauaCorrected, units.m_strStress.GetString());
}

void CKsarCalcSheetPile::WriteCalcCheckAllowSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 휨응력(fb)$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text))
  {
    text.AddFormatText("$hSheetPile    N.G$n");
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  if (m_bSI)
    text.AddFormatText("$hfb$m+01$c=$m+01$me2%s$m+03$c=$m+01($m+01$me2$f3%.3f$m+03$c×$m+01$me1$c0.001$m+02)$"
                       "m+01$c/$m+01$me2$f6%.6f$m+03$c=$m+01$me2$f3%.3f$m+03%s$n",
                       "Mmax / Zx", m_dMmax, m_dZxReduced * kM3PerCm3, m_dfb, szStress);
  else
    text.AddFormatText("$hfb$m+01$c=$m+01$me2%s$m+03$c=$m+01$m+01$me1$f3%.3f$m+02$c×$m+01$me1$c100000$m+02$c/"
                       "$m+01$me1$f1%.1f$m+02$c=$m+01$me2$f3%.3f$m+03%s$n",
                       "Mmax / Zx", m_dMmax, m_dZxReduced, m_dfb, szStress);
  text.AddFormatText("$hfb$m+01$c%s$m+01fba'$m+01$c=$m+01$me1$f1%.1f$m+02%s$m+01$r$r$a%s%s$n$n",
                     kStressJudge.GetSign(IsPassBending()).GetString(), m_dfbaCorrected, szStress,
                     CCalcJudge::GetColour(IsPassBending()),
                     kStressJudge.GetVerdict(IsPassBending()).GetString());

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 전단응력(τ)$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  if (m_bSI)
    text.AddFormatText("$hτ$m+02$c=$m+01$me2%s$m+03$c=$m+01($m+01$me2$f3%.3f$m+03$c×$m+01$me1$c0.001$m+02)$m+"
                       "01$c/$m+01$me2$f6%.6f$m+03$c=$m+01$me2$f3%.3f$m+03%s$n",
                       "Smax / Aw", m_dSmax, m_dAw, m_dTau, szStress);
  else
    text.AddFormatText("$hτ$m+02$c=$m+01$me2%s$m+03$c=$m+01($m+01$me2$f3%.3f$m+03$c×$m+01$me1$c1000$m+02)$m+"
                       "01$c/$m+01$me1$f1%.1f$m+02$c=$m+01$me2$f3%.3f$m+03%s$n",
                       "Smax / Aw", m_dSmax, m_dAw, m_dTau, szStress);
  const BOOL bShear = IsPassShear();
  text.AddFormatText("$hτ$m+01$c%s$m+01τa'$m+01$c=$m+01$me1$f1%.1f$m+02%s$m+01$r$r$a%s%s$n",
                     bShear ? "＜" : "≥", m_dTauaCorrected, szStress, CCalcJudge::GetColour(bShear),
                     kStressJudge.GetVerdict(bShear).GetString());
}
