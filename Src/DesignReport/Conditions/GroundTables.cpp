// The section assumptions' ground information: the two tables of the analysed side's soil layers
// and the basis of every layer's skin friction; and the section-force diagrams of every stage.
#include "Conditions/OutDesignCondWriter.h"

#include "Root/KsarOutDesignStd.h"

#include "BoringData.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Ground/KsarGeologicColSec.h"
#include "Markup/XLFormatText.h"
#include "Model/TDM_Manager.h"
#include "Results/ResultStep.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include "Values/DRect.h"

#include <algorithm>
#include <cmath>

// The ground tables print each value with the decimals its cell holds at the chapter's size (the
// subgrade modulus whole, unit weights and cohesion with two, angles and the skin-friction values
// with one), so that every number fits its column.
namespace
{
// A user's value differs from the computed one by more than this (tonf/m²).
constexpr double kFrictionTolerance = 1e-6;

double At(const CDoubleArray& arr, INT_PTR i)
{
  return i < arr.GetSize() ? arr[i] : 0.0;
}

// A value a layer may not have (skin friction, bond stress, bearing capacity): "-" where it is not
// given (0), else the number with one decimal.
CString GivenValueCell(double dValue)
{
  CString s;
  if (dValue == 0)
    s = "-";
  else
    s.Format("$f1%.1f", dValue);
  return s;
}
} // namespace

void COutDesignCondWriter::SetExcelGroundInfo(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly,
                                              LONG nChapter, LONG nSub, LONG nCol) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarSoilElasticAnalySis* pSoil = pSite ? pSite->GetSoilElasticAnalySis(nAnaly) : nullptr;
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  const INT_PTR n = pSoil ? pSoil->m_arrSoilName.GetSize() : 0;
  const CString strWeight = root.GetStringUnitType("tonf/m³");
  const CString strPressure = root.GetStringUnitType("tonf/m²");
  const CString strForce = root.GetStringUnitType("tonf");

  pText->GoPosition(-1, nCol);
  pText->AddText("$n$h");
  pText->GoPosition(-1, 2);
  pText->AddTable(static_cast<LONG>(n) + 2, 17, 3, 3);
  const auto header = [&](const CString& text, LONG width)
  {
    pText->AddMergeFormatText(2, width - 1, "$c%s", text);
    pText->AddFormatText("$m+%02d", static_cast<int>(width));
  };
  CString s;
  header("지반명칭", 3);
  header("N값", 2);
  header("깊이\n(m)", 2);
  s.Format("rt\n(%s)", strWeight.str());
  header(s, 3);
  s.Format("r'\n(%s)", strWeight.str());
  header(s, 3);
  s.Format("c\n(%s)", strPressure.str());
  header(s, 3);
  header("φ\n(도)", 2);
  pText->AddText("$n$n$n$h");
  for (INT_PTR i = 0; i < n; ++i)
    pText->AddFormatText(
        "$h$me2$c%s$m+03$me1$c$f0%.0f$m+02$me1$c$f2%.2f$m+02$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+03$me2$c$"
        "f2%.2f$m+03$me1$c$f1%.1f$m+02$n",
        MarkupLiteral(pSoil->m_arrSoilName[i]), At(pSoil->m_arrN, i), At(pSoil->m_arrDepth, i),
        root.GetValueUnitTon_M3(At(pSoil->m_arrGammaT, i)),
        root.GetValueUnitTon_M3(At(pSoil->m_arrGammaSub, i)),
        root.GetValueUnitTon_M3(At(pSoil->m_arrCohesion, i)), At(pSoil->m_arrPhi, i));
  pText->AddText("$n$h");
  pText->GoPosition(-1, 2);

  pText->AddTable(static_cast<LONG>(n) + 2, 14, 3, 3);
  header("지반명칭", 3);
  s.Format("Ks\n(%s)", strWeight.str());
  header(s, 3);
  s.Format("마찰\n저항값\n(%s)", strPressure.str());
  header(s, 3);
  s.Format("허용\n부착응력\n(%s)", strPressure.str());
  header(s, 3);
  s.Format("극한\n지지력\n(%s)", strForce.str());
  header(s, 3);
  pText->AddText("$n$n$n$h");
  for (INT_PTR i = 0; i < n; ++i)
    pText->AddFormatText("$h$me2$c%s$m+03$me2$c$f0%.0f$m+03$me2$c%s$m+03$me2$c%s$m+03$me2$c%s$m+03$n",
                         MarkupLiteral(pSoil->m_arrSoilName[i]),
                         root.GetValueUnitTon_M3(At(pSoil->m_arrKs, i)),
                         GivenValueCell(root.GetValueUnitTon_M2(At(pSoil->m_arrFriction, i))),
                         GivenValueCell(root.GetValueUnitTon_M2(At(pSoil->m_arrBond, i))),
                         GivenValueCell(root.GetValueUnitTon(At(pSoil->m_arrBearing, i))));
  if (n > 0)
  {
    pText->AddText("$s+45");
    SetExcelFrictionBasis(pText, nDesignSec, nAnaly, nChapter, nSub, nCol);
  }
}

void COutDesignCondWriter::SetExcelFrictionBasis(CXLFormatText* pText, LONG, LONG nAnaly, LONG, LONG,
                                                 LONG nCol) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarSoilElasticAnalySis* pSoil = pSite ? pSite->GetSoilElasticAnalySis(nAnaly) : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pSite ? pSite->GetAnalysisSoilInfoByAna(nAnaly) : nullptr;
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  const CString strUnit = root.GetStringUnitType("tonf/m²");
  const auto range = [&](double a, double b)
  {
    CString r;
    r.Format("%.0f ~ %.0f", root.GetValueUnitTon_M2(a), root.GetValueUnitTon_M2(b));
    return r;
  };

  pText->GoPosition(-1, nCol + 1);
  pText->AddText("$h※ 마찰저항값 산출근거$n");
  pText->AddTable(14, 18, 1, 10);
  pText->AddMergeFormatText(0, 11, "$c%s", "지 반 의 종 류");
  pText->AddText("$m+12");
  CString s;
  s.Format("주면마찰저항(%s)", strUnit.str());
  pText->AddMergeFormatText(0, 6, "$c%s", s);
  pText->AddText("$m+07$n");

  // A ground kind's cell (and the granular kinds' "N 값") spans the kind's rows, so that no empty
  // cells are boxed in under it.
  pText->GoPosition(-1, nCol + 1);
  pText->AddMergeText(2, 3, "암 반", 9);
  pText->AddFormatText("$h$m+04$c$me7%s$m+08$c$me6%s$m+07$n", "경  암", range(150, 250));
  pText->AddFormatText("$h$m+04$c$me7%s$m+08$c$me6%s$m+07$n", "연  암", range(100, 150));
  pText->AddFormatText("$h$m+04$c$me7%s$m+08$c$me6%s$m+07$n", "풍화암", range(60, 100));
  pText->GoPosition(-1, nCol + 1);
  const struct
  {
    const char* szKind;
    double dRange[5][2];
  } kGranular[2] = {{"자 갈", {{10, 20}, {17, 25}, {25, 35}, {35, 45}, {45, 70}}},
                    {"모 래", {{10, 14}, {18, 22}, {23, 27}, {29, 35}, {30, 40}}}};
  for (const auto& g : kGranular)
  {
    pText->AddMergeText(4, 3, g.szKind, 9);
    pText->AddText("$m+04");
    pText->AddMergeText(4, 3, "N 값", 9);
    pText->GoPosition(-1, nCol + 1);
    for (int k = 0; k < 5; ++k)
      pText->AddFormatText("$h$m+04$m+04$c$me3%d$m+04$c$me6%s$m+07$n", 10 * (k + 1),
                           range(g.dRange[k][0], g.dRange[k][1]));
    pText->GoPosition(-1, nCol + 1);
  }
  s.Format("(%.1f ~ %.1f) × C(점착력)", 1.0, 1.3);
  pText->AddFormatText("$h$c$me3%s$m+04$me7$m+08$c$me6%s$m+07$n", "점  성  토", s);
  pText->GoPosition(-1, nCol + 1);
  pText->AddText("$h$n");

  if (!pSoil || !pInfo)
    return;
  const std::unique_ptr<CKsarGeologicColSec> pColumn = root.GetGeoColSecInfo(pInfo->m_vPos, 1);
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  for (INT_PTR i = 0; pBoring && i < pBoring->GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = pBoring->GetBoringByIndex(i);
    const double dComputed = root.GetSoilData(pLayer, 0);
    const double dListed = At(pSoil->m_arrFriction, i);
    const CString strName = i < pSoil->m_arrSoilName.GetSize() ? pSoil->m_arrSoilName[i] : CString();
    s.Format("(%d) %s", static_cast<int>(i) + 1, strName.str());
    pText->AddFormatText("$h%s$n", MarkupLiteral(s));
    if (std::fabs(dComputed - dListed) > kFrictionTolerance)
      pText->AddFormatText("$h$r$cR$m+01$c=$m+01$me2$f3%.3f$m+03$me1$c%s$m+01(사용자입력)$n",
                           root.GetValueUnitTon_M2(dListed), strUnit);
    else
    {
      CString strFormula;
      if (!root.GetSoilDataResist(pLayer, strFormula))
        continue;
      if (strFormula.Find("×") >= 0)
      {
        pText->AddFormatText("$h$r$cR$m+01$c=$m+01%s$n", MarkupLiteral(strFormula));
        pText->AddFormatText("$h$r$m+01$c=$m+01$me2$f3%.3f$m+03%s$n", root.GetValueUnitTon_M2(dListed),
                             strUnit);
      }
      else
        pText->AddFormatText("$h$r$cR$m+01$c=$m+01$me2$f3%.3f$m+03%s$n", root.GetValueUnitTon_M2(dListed),
                             strUnit);
    }
    pText->AddText("$h$n");
  }
}

namespace
{
// The rows (of the chapter's row height) a figure needs when it takes nColumns report columns at
// its own shape, at most a page less its title row.
LONG FigureRowsAtWidth(const CSkedra& canvas, LONG nColumns, LONG nPageRows)
{
  constexpr double kRowPoints = 15.0;
  constexpr LONG kFewestRows = 4;
  const CDRect r = canvas.GetExtRect();
  const double dWidth = std::fabs(r.right - r.left);
  const double dHeight = std::fabs(r.top - r.bottom);
  if (!(dWidth > 0) || !(dHeight > 0))
    return kFewestRows;
  const double dRows = std::ceil(nColumns * kReportColumnPoints * dHeight / dWidth / kRowPoints);
  return std::clamp<LONG>(static_cast<LONG>(dRows), kFewestRows, std::max<LONG>(nPageRows - 2, kFewestRows));
}
} // namespace

void COutDesignCondWriter::SetExcelSectionForce(CXLFormatText* pText, LONG, LONG nAnaly, LONG, LONG,
                                                LONG nCol) const
{
  CKsarObj* pSite = m_pStd->GetTempObj();
  if (!pSite || !m_pCalcStd || !m_pCalcStd->m_pSectionFem)
    return;
  if (m_pCalcStd->m_nSite != m_pStd->m_nTmpObj)
    m_pCalcStd->PointAt(m_pStd->m_nTmpObj, m_pCalcStd->m_nSection);
  pText->GoPosition(-1, nCol);
  const CTDM_Manager* pResult = pSite->GetSoilTDMManager(nAnaly, m_pCalcStd->m_bConstruction);
  if (!pResult)
    return;
  double dDepth = 0;
  for (INT_PTR i = 0; i < pResult->m_arrResultStep.GetSize(); ++i)
  {
    const CTDM_ResultStep* pStep = pResult->m_arrResultStep[i];
    // A stage without its own depth keeps the one before it.
    if (pStep && (pStep->m_dExcavation != 0 || i == 0))
      dDepth = pStep->m_dExcavation;
    CSkedra canvas;
    CString strTitle;
    strTitle.Format("(%2d) 시공 %d단계 - 굴착깊이 : %.3f m", static_cast<int>(i) + 1, static_cast<int>(i) + 1,
                    dDepth);
    m_pCalcStd->m_pSectionFem->DrawResultTotal(&canvas, m_pStd->m_nTmpObj, static_cast<LONG>(i), 1,
                                               m_pCalcStd->m_bConstruction);
    // The diagrams over the printed width, as many rows as their shape needs; the stage's title and
    // its diagrams on one page.
    const LONG nRows = FigureRowsAtWidth(canvas, kReportLastColumn + 1, pText->GetRowHeight());
    pText->AddFormatText("$s+%02d", static_cast<int>(nRows + 1));
    pText->AddFormatText("$h%s$n", strTitle);
    pText->InsertSkedra(&canvas, nullptr, nRows, kReportLastColumn + 1);
    pText->AddText("$h$n$n");
  }
}
