// The earth-anchor table of a design-section sheet: one row per anchor stand of the section with its
// lengths, the forces of one anchor-check run, its spacing and type.
#include "Set/KsarOutDrawStd.h"

#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Root/UnitSlot.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Shared/SectionAnchorForces.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Units/LengthUnits.h"

namespace
{
// A stored extra length of 0 is shown, and counted in the total, as the check's constant.
double ShownExtraLength(const CKsarEarthAnchor& anchor)
{
  // Only a stored value of exactly 0 is replaced; any other value is shown as it stands.
  return anchor.GetLenExtra() == 0.0 ? kAnchorExtraLength : anchor.GetLenExtra();
}
} // namespace

// Returns the next free row, which equals the rows used with the header: four anchors give 5 and
// none gives 1. A result of 0 means that the drawing, the site or the section data was missing and
// nothing was drawn.
LONG CKsarOutDrawStd::DrawGenDanAnchorTable(CSkedra* pDom, LONG nTemp, LONG nSec, LONG, LONG, CDPoint origin,
                                            int bShade, CString strTitle, CBasicConcInfo*, LONG)
{
  CKsarObj* pSite = GetSite(nTemp);
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(nSec) : nullptr;
  if (!pDom || !pSection || !pSection->GetDanmyun())
    return 0;
  const double s = m_nTableScale;
  CString unit;
  // The unit text goes into both force headers, so they follow the project's unit setting.
  unit.Format("(%s)", m_pDataStd->GetUnitText(UnitSlot::Ton).GetString());
  const CString axialHeader = "설계축력\n" + unit;
  const CString jackHeader = "JACKING FORCE\n" + unit;

  CSheetTable table(*this, *pDom, s, origin);
  CGridSkedraEx& grid = table.Grid();
  grid.SetMargin(5.0);
  table.SetColumns({15, 20, 20, 20, 20, 20, 30, 20, 40});
  // The grid is sized from the section's anchor count, while the loop below runs over the
  // collected forces. The two need not agree, hence the row bound tested in the loop.
  grid.SetRowCount(static_cast<int>(pSite->GetDomDanAnchorSize(nSec) + 1));
  table.SetHeader({"Anchor\n No.", "자유장\n(m)", "정착장\n(m)", "여유장\n(m)", "전장\n(m)", axialHeader.GetString(),
                   jackHeader.GetString(), "설치간격\n(m)", "Anchor\n Type"});

  int row = 1;
  for (const CSectionAnchorForce& force : CollectSectionAnchorForces(*this, nTemp, nSec, m_anchorCheckRun))
  {
    // A force record carries only keys: the step key finds the support step, and the wall key
    // finds the anchor within it.
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(force.strStepKey);
    const CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(force.strWallKey) : nullptr;
    const CKsarDBAnchor* pType = pAnchor ? pAnchor->GetDBEarthAnchor() : nullptr;
    // The row advances only for anchors that are written, so the printed numbers have no gaps. If
    // the second of three cannot be resolved, the third is printed as number 2.
    if (!pType || row >= grid.GetRowCount())
      continue;
    const double dFree = pAnchor->GetLenFree();
    const double dBond = pAnchor->GetLenBond();
    // The shown extra length also enters the total, so the columns add up. Lengths are stored in
    // millimetres: 6500, 4000 and 1500 print as 6.500, 4.000 and 1.500 with a total of 12.000.
    const double dExtra = ShownExtraLength(*pAnchor);
    CString text;
    text.Format("%d", row);
    grid.SetTextMatrix(row, 0, text);
    grid.SetTextMatrix(row, 1, FormatFixed3(dFree * kMPerMm));
    grid.SetTextMatrix(row, 2, FormatFixed3(dBond * kMPerMm));
    grid.SetTextMatrix(row, 3, FormatFixed3(dExtra * kMPerMm));
    grid.SetTextMatrix(row, 4, FormatFixed3((dFree + dBond + dExtra) * kMPerMm));
    grid.SetTextMatrix(row, 5, FormatFixed3(force.dAxialForce));
    grid.SetTextMatrix(row, 6, FormatFixed3(force.dJackForce));
    grid.SetTextMatrix(row, 7, FormatFixed3(pStep->GetCtcSingleStand(1, force.strWallKey, 1)));
    // The strand count is the stored index plus two, so index 0 prints 2 EA and index 2 prints 4
    // EA.
    text.Format("%s %d EA", pType->m_pWire->m_strName.GetString(), static_cast<int>(pType->m_nStrandIdx + 2));
    grid.SetTextMatrix(row, 8, text);
    ++row;
  }
  table.SetRowHeights(6.0, 12.0);
  table.Finish(bShade, strTitle);
  return row;
}
