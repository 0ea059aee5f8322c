// The walls tab of the analysis result summary and the diaphragm-wall table.
#include "AnalysisResult/AnalysisResultRows.h"

#include "Concrete/ConcBasic.h"
#include "Concrete/Factor.h"
#include "Concrete/RectBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Summary/KsarCalcSummary.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Root/KsarDataStd.h"
#include "Text/NumberText.h"
#include "Units/CentimetreUnits.h"
#include "Units/UnitText.h"
#include "Values/Vector.h"

#include <cmath>

namespace
{
// Turns the finished wall checks into display rows. BuildWallRows yields acting, allowable and
// factor rows for the summary grid, and BuildSlurryRows yields rows of ten texts for the parts of
// diaphragm walls. Both return an empty result unless HasAnalysedSide finds a side, then walk the
// driver's soil-wall array and let each bit's wall type choose the calculator to read. Nothing is
// calculated back into the driver, so its checks must have run first. Conversion to the shown
// units happens here, as a row is made.
constexpr LONG kNoDisplacementCheck = 2;   // the options' "검토안함"
constexpr double kHighStrengthFy = 3000.0; // kgf/cm²: above it the bars are high-strength ("H")

// A rebar or thickness row: required "(필요)" against provided "(사용)", factor provided / required.
CResultRow NeedRow(const char* szItem, const char* szUnit, double dRequired, double dProvided,
                   int nRequiredDecimals, int nProvidedDecimals, BOOL bAbs)
{
  const CString strActing = GetStringDouble(dRequired, nRequiredDecimals) + "(필요)";
  const CString strAllow = GetStringDouble(dProvided, nProvidedDecimals) + "(사용)";
  // A requirement of 0 gives NaN in place of a division by zero. Required 4 against provided 6
  // gives 1.5.
  const double dFactor = dRequired != 0 ? dProvided / dRequired : std::nan("");
  // With bAbs the sign is dropped, so -4 required against 6 provided gives 1.5; without it
  // FactorRow receives -1.5. NaN stays NaN either way.
  return FactorRow(szItem, szUnit, strActing, strAllow, bAbs ? std::fabs(dFactor) : dFactor);
}

// Guards both builders. The order matters: && stops at a null m_pDataStd before GetSide is asked
// for its section.
BOOL HasAnalysedSide(const CKsarCalcStd& calc)
{
  return calc.m_pDataStd && calc.GetSide().pSection ? TRUE : FALSE;
}
} // namespace

CResultTable BuildWallRows(const CKsarCalcStd& calc)
{
  CResultTable table;
  if (!HasAnalysedSide(calc))
    return table;
  const CKsarDataStd& root = *calc.m_pDataStd;
  const CCalcUnitTexts unit(root);
  const CString& strStress = unit.m_strStress;

  // The driver must hold a side pile calculator and a summary whenever it has an analysed side, as
  // both are dereferenced from here on.
  const CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
  // The type of the top bit decides whether there is a side pile block; when there is, it comes
  // first in the table.
  if (CKsarCalcSummary::HasSidePileBlock(calc.m_pCalcSummary->GetTopBitType()))
  {
    std::vector<CResultRow> rows = {ResultRow("휨응력", strStress, pile.m_dfb, pile.m_dfba),
                                    ResultRow("압축응력", strStress, pile.m_dfc, pile.m_dfca),
                                    ResultRow("전단응력", strStress, pile.m_dTau, pile.m_dTaua)};
    const CString strRatio = GetStringDouble(pile.m_dCombined, 3);
    // The combined ratio has the fixed limit 1.00, so its factor is the reciprocal: 0.8 gives
    // 1.25. A ratio of 0 gives NaN.
    rows.push_back(FactorRow("조합응력", CString(), strRatio, "1.00",
                             pile.m_dCombined != 0 ? std::fabs(1.0 / pile.m_dCombined) : std::nan("")));
    if (root.m_nDisplacementLimitMode != kNoDisplacementCheck)
      rows.push_back(ResultRow("수평변위", "mm", pile.m_dDisplace, pile.m_dDisplaceAllow, 3, 3));
    table.AddBlock("측면파일", rows);
  }

  // In SI the two calculators hold steel areas in different units, the earth wall in m² and the
  // C.I.P in mm², so each needs its own factor to the ㎠ shown: 0.0005 m² and 500 mm² both show as
  // 5. Outside SI the values pass unchanged.
  const double dEarthArea = root.IsSI() ? kCm2PerM2 : 1.0;
  const double dCipArea = root.IsSI() ? kCm2PerMm2 : 1.0;
  for (INT_PTR i = 0; i < calc.m_arrCalcSoilWall.GetSize(); ++i)
  {
    // The cast is not checked at run time, so the array may hold nothing but CKsarCalcSoilWall
    // elements.
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[i]);
    switch (bit.GetWallType())
    {
    case CKsarCalcSoilWall::kTimberLagging:
    {
      const CKsarCalcToryoPan& c = *bit.m_pCalcToryoPan;
      // A bit without a result adds no block, here and in the cases below.
      if (c.HasResult())
        table.AddBlock("토류판", {ResultRow("휨응력", strStress, c.m_dBendStress, c.m_dAllowBend),
                                  ResultRow("전단응력", strStress, c.m_dShearStress, c.m_dAllowShear),
                                  NeedRow("두께", "cm", c.m_dThickReq, c.m_dThickUsed, 1, 3, TRUE)});
      break;
    }
    case CKsarCalcSoilWall::kEarthWall:
    {
      const CKsarCalcEarthWall& c = *bit.m_pCalcEarthWall;
      // Both steel rows pass bAbs FALSE, so a negative requirement shows as a negative factor.
      if (c.HasResult())
        table.AddBlock(
            "토류벽",
            {ResultRow("(fc)", strStress, c.m_dfc, c.m_dfca), ResultRow("(fs)", strStress, c.m_dfs, c.m_dfsa),
             NeedRow("주철근량", "㎠", c.m_dAsReq * dEarthArea, c.m_dAs * dEarthArea, 3, 2, FALSE),
             NeedRow("배력철근량", "㎠", c.m_dAsMin * dEarthArea, c.m_dAsDist * dEarthArea, 3, 2, FALSE)});
      break;
    }
    case CKsarCalcSoilWall::kCIP:
    {
      const CKsarCalcCIP& c = *bit.m_pCalcCIP;
      // Only the shear steel row takes the absolute factor; the main bar row keeps its sign.
      if (c.HasResult())
        table.AddBlock("C.I.P",
                       {ResultRow("휨응력", strStress, c.m_dfc, c.m_dfca),
                        ResultRow("인장응력", strStress, c.m_dfs, c.m_dfsa),
                        NeedRow("주철근량", "㎠", c.m_dAsReq * dCipArea, c.m_dAs * dCipArea, 2, 2, FALSE),
                        NeedRow("전단철근량", "㎠", c.m_dAvReq * dCipArea, c.m_dAv * dCipArea, 2, 2, TRUE)});
      break;
    }
    case CKsarCalcSoilWall::kSheetPile:
    {
      const CKsarCalcSheetPile& c = *bit.m_pCalcSheetPile;
      // Both stresses are held against the corrected allowables.
      if (c.HasResult())
        table.AddBlock("SheetPile", {ResultRow("휨응력", strStress, c.m_dfb, c.m_dfbaCorrected, 3, 3),
                                     ResultRow("전단응력", strStress, c.m_dTau, c.m_dTauaCorrected)});
      break;
    }
    default:
      break; // soil-cement, shotcrete and diaphragm bits have no rows here
    }
  }
  return table;
}

// Makes one row per design part of each diaphragm wall that has a result. Part numbers restart
// with each wall, so two walls of two parts give 1, 2, 1, 2.
std::vector<CSlurryRow> BuildSlurryRows(const CKsarCalcStd& calc)
{
  std::vector<CSlurryRow> rows;
  if (!HasAnalysedSide(calc))
    return rows;
  const BOOL bSI = calc.m_pDataStd->IsSI();
  // Lengths are stored in mm (cm shown in the gravitational system), moments in tonf·m.
  const double dLength = bSI ? 1.0 : kCmPerMm;
  // Takes tonf·m to kN·m in SI. The column headings in FillSlurryTable must name the same unit.
  const double dMoment = bSI ? kUnitGravity : 1.0;
  for (INT_PTR nBit = 0; nBit < calc.m_arrCalcSoilWall.GetSize(); ++nBit)
  {
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[nBit]);
    const CKsarCalcSlurryWall* pWall =
        bit.GetWallType() == CKsarCalcSoilWall::kSlurryWall ? bit.m_pCalcSlurryWall.get() : nullptr;
    if (!pWall || !pWall->HasResult())
      continue;
    // The smaller count keeps both arrays in range: 3 sections with 2 moment ranges give 2 rows.
    const INT_PTR nParts = std::min(pWall->m_arrConc.GetSize(), pWall->m_arrMoment.GetSize());
    for (INT_PTR i = 0; i < nParts; ++i)
    {
      // The copy and its check live for this row only.
      const CConcBasic section = *static_cast<const CConcBasic*>(pWall->m_arrConc[i]);
      const CRectBeam beam(&section, 1);
      const CVector& range = *static_cast<const CVector*>(pWall->m_arrMoment[i]);
      // The limit itself is not high-strength: 3000 gives 0. A wall without a factor object also
      // gives 0.
      const int bHigh = pWall->m_pFactor && pWall->m_pFactor->m_dFy > kHighStrengthFy ? 1 : 0;
      CSlurryRow row;
      row.arrText[0].Format("%d", static_cast<int>(i + 1));
      row.arrText[1].Format("%.2f~%.2f", range.x, range.y);
      row.arrText[2].Format("%.1f", section.m_dHeight * dLength);
      row.arrText[3].Format("%.1f", section.GetRebarDistTension() * dLength);
      row.arrText[4].Format("%.3f", beam.GetRebarAreaRequired());
      row.arrText[5] = calc.GetStringUseRebar(&section, bHigh);
      row.arrText[6].Format("%.3f", beam.GetMu() * dMoment);
      row.arrText[7].Format("%.3f", beam.GetPiMn() * dMoment);
      row.arrText[8].Format("%.3f", beam.GetSafeFactorMoment());
      // The flag and the text come from one check, so the colour the popup takes from bPass agrees
      // with the verdict.
      row.bPass = beam.IsOkMoment() != 0;
      row.arrText[9] = row.bPass ? "O.K" : "N.G";
      rows.push_back(row);
    }
  }
  return rows;
}
