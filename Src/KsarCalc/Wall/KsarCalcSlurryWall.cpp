// The diaphragm-wall check: the depth ranges of the wall, their factored forces and concrete
// sections, and the two chapters.
#include "Wall/KsarCalcSlurryWall.h"

#include "Concrete/ConcBasic.h"
#include "Concrete/Factor.h"
#include "Concrete/RectBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Wall/WallBitRange.h"

#include "ObjectContainers.h"

#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Concrete/Concrete.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Values/Vector.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>

namespace
{
// Number of slots the two pointer lists grow by, so adding a range does not reallocate each time.
constexpr INT_PTR kListGrowBy = 16;
// Used when the record's m_nDivision is zero or negative, which also keeps the division by the
// range count valid.
constexpr LONG kDefaultRanges = 6;
constexpr double kStripWidth = 1000.0;      // mm: the section is one metre of wall
constexpr double kDefaultConcWeight = 2.35; // tonf/m³ for the modulus
// Result columns passed to GetSoilWallMax. The moment and the shear of a range differ only in this
// argument.
constexpr LONG kMomentColumn = 6;
constexpr LONG kShearColumn = 5;

// The array stores untyped pointers, so each entry must be cast back to CVector before delete.
// Only lists filled with CVector objects may be passed in.
void DeleteVectors(CPtrArray& list)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    delete static_cast<CVector*>(list[i]);
  // Drops the dangling pointers. A later call then finds an empty list, as when ResetResults is
  // followed by the destructor.
  list.RemoveAll();
}
} // namespace

// The factor object is created here because ResetResults assigns through m_pFactor without testing
// it, so the pointer must never be null.
CKsarCalcSlurryWall::CKsarCalcSlurryWall() : m_pFactor(std::make_unique<CFactor>())
{
  m_arrMoment.SetSize(0, kListGrowBy);
  m_arrShear.SetSize(0, kListGrowBy);
}

CKsarCalcSlurryWall::~CKsarCalcSlurryWall()
{
  ClearLists();
}

// Frees what the three parallel lists own. They are cleared together because the writers use one
// index for all of them.
void CKsarCalcSlurryWall::ClearLists()
{
  DeleteVectors(m_arrMoment);
  DeleteVectors(m_arrShear);
  DeleteObArrayEntries(m_arrConc);
}

// Clears results only. The owner pointer, bit key, side value and bit order stay, so CalculateAll
// can reset first and still read the inputs the dispatcher set.
void CKsarCalcSlurryWall::ResetResults()
{
  ClearLists();
  m_dFck = m_dFy = m_dThickness = m_dHeight = m_dLoadFactor = 0;
  *m_pFactor = CFactor();
  m_bResult = FALSE;
  m_bRefused = FALSE;
}

void CKsarCalcSlurryWall::CalculateAll()
{
  ResetResults();
  const CWallBitLinks links = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  const CKsarAnalysisSoilInfo* pSide = links.pSide;
  const CKsarDBRetainingWall* pRecord = links.pRecord;
  const CKsarSoilElasticAnalySis* pInput = links.pSite ? m_pCalcStd->GetSide().pInput : nullptr;
  // Leaving here keeps m_bResult FALSE and the lists empty from the reset, which the writers
  // report as no result.
  if (!pRecord || !pInput || !m_pCalcStd->GetResultManager())
    return;
  CKsarDataStd* pRoot = m_pCalcStd->m_pDataStd;
  const CKsarDBSlurryWall& slurry = *pRecord->m_pSlurryWall;
  // Set before the dimension test so that a refused check still counts as having a result.
  // WriteNoCheck needs this to tell the two reasons apart.
  m_bResult = TRUE;
  // The negated comparison also catches NaN. The spacing must be positive because it later divides
  // the strip width to give the bars per metre.
  if (!(pRecord->m_dThick > 0) || !(slurry.m_dMainCtc > 0))
  {
    m_bRefused = TRUE;
    return;
  }

  // The analysed wall from its top to its tip, embedment included.
  m_dHeight = GetAnalysedWallLength(*pSide, *pInput) * kMPerMm;
  // These two members are converted for the report. CFactor and the sections below take the
  // record's strengths unconverted.
  m_dFck = pRoot->GetValueUnitKg_Cm2(slurry.m_dFck);
  m_dFy = pRoot->GetValueUnitKg_Cm2(slurry.m_dFy);
  *m_pFactor = CFactor(slurry.m_dFy, slurry.m_dFck);
  m_dThickness = pRecord->m_dThick * kCmPerM;
  m_dLoadFactor = pRoot->m_dConcWallPressureFactor;
  const LONG nRanges = pRecord->m_nDivision > 0 ? pRecord->m_nDivision : kDefaultRanges;
  const double dStep = m_dHeight / nRanges;
  const BOOL bSI = pRoot->IsSI();
  // One modulus serves every range, since the concrete does not change with depth.
  const double dEc = GetConcreteEc(slurry.m_dFck, kDefaultConcWeight, TRUE, FALSE);

  // Ranges run from the top down, each starting where the last ended, so the wall is covered
  // without gaps or overlaps.
  double dFrom = 0;
  for (LONG i = 0; i < nRanges; ++i)
  {
    // The last range ends exactly at the tip instead of at the accumulated sum, which could miss
    // it by rounding. With 20 m and 6 ranges the step is 3.333 m and the sixth range still ends at
    // 20 m.
    const double dTo = i == nRanges - 1 ? m_dHeight : dFrom + dStep;
    // The sign is dropped before the load factor is applied, so Mu is a magnitude: -300 with a
    // factor of 1.6 gives 480.
    const double dMu = std::fabs(m_pCalcStd->GetSoilWallMax(kMomentColumn, 1, dFrom, dTo)) * m_dLoadFactor;
    const double dVu = std::fabs(m_pCalcStd->GetSoilWallMax(kShearColumn, 1, dFrom, dTo)) * m_dLoadFactor;
    // x and y hold the range's bounds and z the factored value, in project units. Both lists get
    // one entry per pass, as does m_arrConc, so index i means the same range in all three.
    m_arrMoment.Add(new CVector(dFrom, dTo, dMu));
    m_arrShear.Add(new CVector(dFrom, dTo, dVu));

    auto pConc = std::make_unique<CConcBasic>();
    pConc->m_bSI = bSI;
    pConc->m_dFy = slurry.m_dFy;
    pConc->m_dFck = slurry.m_dFck;
    pConc->m_dEs = pRoot->m_dEsRebar;
    pConc->m_dEc = dEc;
    pConc->m_dCoef[0] = m_pCalcStd->GetCoffAllowStressIncrese(1, 1);
    pConc->m_dCoef[1] = m_pCalcStd->GetCoffAllowStressIncrese(1, 2);
    pConc->m_dCoef[2] = m_pCalcStd->GetCoffAllowStressIncrese(1, 4);
    pConc->m_strTitle = "Slurry Wall";
    pConc->m_nOption = 0;
    pConc->m_dWidth = kStripWidth;
    pConc->m_dHeight = pRecord->m_dThick * kMmPerM;
    // One factor serves both force and moment because the metre is common to both units: 500 kN·m
    // becomes about 51 tonf·m. The stored vectors keep the unscaled values for the table.
    const double dScale = bSI ? kTonfPerKN : 1.0; // kN, kN·m → tonf, tonf·m for the section
    pConc->m_dMu[0] = pConc->m_dMu[1] = dMu * dScale;
    pConc->m_dVu = dVu * dScale;
    pConc->m_dCover = slurry.m_dCoverFront;
    pConc->m_dDia = slurry.m_dMainDia;
    pConc->m_nOption2[0] = pConc->m_nOption2[1] = 1;
    // The spacing is in mm like the strip width, and the quotient is not rounded: 150 mm gives
    // 6.67 bars per metre.
    pConc->m_dBarsPerM = kStripWidth / slurry.m_dMainCtc;
    pConc->m_dDia2[0] = pConc->m_dDia2[1] = slurry.m_dDistDia;
    pConc->m_dSpace2[0] = pConc->m_dSpace2[1] = slurry.m_dDistCtc;
    // Ownership passes from the unique_ptr to m_arrConc, and ClearLists releases the section.
    m_arrConc.Add(pConc.release());
    dFrom = dTo;
  }
}

BOOL CKsarCalcSlurryWall::IsOkMoment() const
{
  // The empty-list test matters: without it the loop would not run and the method would return
  // TRUE with nothing checked.
  if (!m_bResult || m_bRefused || m_arrConc.GetSize() == 0)
    return FALSE;
  for (INT_PTR i = 0; i < m_arrConc.GetSize(); ++i)
  {
    const CConcBasic section = *static_cast<const CConcBasic*>(m_arrConc[i]);
    if (!CRectBeam(&section, 1).IsOkMoment())
      return FALSE;
  }
  return TRUE;
}

std::vector<CString> CKsarCalcSlurryWall::GetVerdicts() const
{
  std::vector<CString> verdicts;
  if (!m_bResult || m_bRefused || m_arrMoment.GetSize() == 0)
    return verdicts;
  // Indexes m_arrConc by the size of m_arrMoment, relying on the equal lengths CalculateAll gives
  // them. Verdicts come out from the top range down.
  for (INT_PTR i = 0; i < m_arrMoment.GetSize(); ++i)
  {
    const CConcBasic section = *static_cast<const CConcBasic*>(m_arrConc[i]);
    verdicts.push_back(CRectBeam(&section, 1).GetVerdict());
  }
  return verdicts;
}

BOOL CKsarCalcSlurryWall::WriteNoCheck(CXLFormatText& text) const
{
  // Tested first because m_bRefused is only set once m_bResult is TRUE. Callers must stop when
  // this method returns TRUE.
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  if (m_bRefused)
  {
    text.AddFormatText("$h$r-Slurry Wall 단면제원(두께, 철근간격)이 올바르지 않아 검토할 수 없습니다.$n");
    return TRUE;
  }
  return FALSE;
}

void CKsarCalcSlurryWall::WriteCalcJewon(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 사용재료 강토 및 허용응력 $n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  text.GoPosition(-1, d + 2);
  // The heading is already written at this point, so a check without numbers still shows its
  // chapter title followed by the reason.
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  text.AddFormatText("$h(1) 콘크리트의 압축강도 (fca)$n");
  text.AddFormatText("$h$r$cfck$m+01$c=$m+01$me1$c$f0%.0f$m+02 %s$n", m_dFck, units.m_strStress.GetString());
  text.AddFormatText("$h(2) 철근의 항복강도 (fy)$n");
  text.AddFormatText("$h$r$cfy$m+01$c=$m+01$me1$c$f0%.0f$m+02 %s$n", m_dFy, units.m_strStress.GetString());
  text.AddFormatText("$h(3) 단면두께         :$m+06$c$f0%.0f$m+01 cm$n", m_dThickness);
  text.AddFormatText("$h(4) Slurry Wall 높이 :$m+06$c$f0%.0f$m+01 m$n", m_dHeight);
  text.AddFormatText("$h(5) 하중계수         :$m+06$c$me1$f2%.2f$m+02$n$n", m_dLoadFactor);
}

void CKsarCalcSlurryWall::WriteCalcRebarCheck(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 단면력 $n", static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text) || m_arrMoment.GetSize() == 0)
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const LONG n = static_cast<LONG>(m_arrMoment.GetSize());
  // One heading row plus one row per range. The eleven columns hold three groups of three merged
  // cells that start four apart: 4 + 4 + 3 = 11.
  text.AddTable(n + 1, 11, 2, 0);
  CString strMoment, strShear;
  strMoment.Format("모멘트\n(%s)", units.m_strMoment.GetString());
  strShear.Format("전단력\n(%s)", units.m_strForce.GetString());
  for (const CString& strHead : {CString("구분"), strMoment, strShear})
  {
    text.AddMergeFormatText(1, 3, "$c%s", strHead.GetString());
    text.AddFormatText("$m+%02d", 4);
  }
  text.AddFormatText("$n$n$h");
  for (LONG i = 0; i < n; ++i)
  {
    const CVector& moment = *static_cast<const CVector*>(m_arrMoment[i]);
    const CVector& shear = *static_cast<const CVector*>(m_arrShear[i]);
    CString strRange;
    // The range text is taken from the moment entry alone, since the shear entry at the same index
    // has the same bounds.
    strRange.Format("%.2f~%.2fm", moment.x, moment.y);
    text.AddFormatText("$h$c$me3%s$m+04$c$me3$f3%.3f$m+04$c$me3$f3%.3f$m+04$n", strRange.GetString(),
                       moment.z, shear.z);
  }
  text.AddFormatText("$n$h");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$s+45");
  // The second chapter takes number c + 1, so the caller must continue numbering from c + 2.
  text.AddFormatText("$h%d.%d.%d 철근량 검토 $n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c + 1));
  for (LONG i = 0; i < n; ++i)
  {
    const CVector& moment = *static_cast<const CVector*>(m_arrMoment[i]);
    text.GoPosition(-1, d + 2);
    CString strTitle;
    strTitle.Format("(%d) %.2f∼%.2fm 철근량 검토", static_cast<int>(i + 1), moment.x, moment.y);
    text.AddFormatText("$h%s$n", strTitle.GetString());
    const CConcBasic section = *static_cast<const CConcBasic*>(m_arrConc[i]);
    // Built with the same arguments as in IsOkMoment and GetVerdicts, so the printed check rests
    // on the same section data as the verdicts.
    const CRectBeam beam(&section, 1);
    beam.MakeOutputDesignExcelFile(&text, 3, 1, 0, 0);
    text.AddFormatText("$n$h");
    text.AddFormatText("$s+45");
  }
}
