// The material table of a wale-bracket (beam hanger) detail: the angle or the bent bar with its
// fabrication items.
#include "Set/KsarOutDrawStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Skedra/Skedra.h"

#include <vector>

namespace
{
// One table line. Fabrication items such as welding or drilling have bWeights false, which leaves
// their three weight columns blank.
struct SBracketRow
{
  const char* szWork;
  CString strSpec;
  CString strLength;
  const char* szCount;
  bool bWeights;
};
} // namespace

// Returns the number of grid rows including the header, 3 for a bent bar and 6 for an angle. It
// returns 0, with nothing drawn, when the detail or its catalogue bracket cannot be found.
LONG CKsarOutDrawStd::DrawBogeoliTable(CSkedra* pDom, LONG nTemp, LONG nDetail, LONG, CDPoint origin,
                                       int bShade, CString strTitle, CBasicConcInfo*, LONG)
{
  if (!pDom || !m_pDataStd)
    return 0;
  // An nTemp of -1 takes the detail from the project list, any other value from that site's own
  // list. nDetail is a position in whichever list was chosen.
  const CSkedraDetailType* pDetail = nullptr;
  if (nTemp == -1)
    pDetail = m_pDataStd->GetDetail(nDetail);
  else if (const CKsarObj* pSite = GetSite(nTemp))
    pDetail = pSite->GetDetail(nDetail);
  const CKsarDBDefault* pCatalogue = m_pDBDataStd ? m_pDBDataStd->m_pDBDefault.get() : nullptr;
  const CKsarDBBogeoli* pBracket =
      pDetail && pCatalogue ? pCatalogue->GetBogeoli(pDetail->m_nIndex) : nullptr;
  if (!pBracket)
    return 0;

  const double dLength = pBracket->m_dMemberLength;
  const bool bRebar = pBracket->m_nMaterial == 0;
  // The weight of the single main piece, unit weight times length. As its count is fixed at 1, the
  // same figure fills both the unit and the total column. Outside SI, an angle of 10 per metre and
  // 0.3 m long shows 3.000 in both and 3.300 in the +10% column.
  double w = 0.0;
  std::vector<SBracketRow> rows;
  if (bRebar)
  {
    w = m_pDataStd->GetUnitWeightRebar(pBracket->m_dRebarDia) * dLength;
    CString strDia;
    // The diameter is rounded to a whole number for display only, so 15.9 reads φ16 while the
    // weight lookup above uses the stored value.
    strDia.Format("φ%.0f", pBracket->m_dRebarDia);
    rows = {{"철근", strDia, FormatFixed3(dLength), "1", true}, {"용접", "6V", "0.500", "", false}};
  }
  else
  {
    w = pBracket->m_pBeam->m_dWeight * dLength * (m_pDataStd->IsSI() ? 10.0 : 1.0);
    rows = {{"L-형강", pBracket->m_pBeam->m_strName, FormatFixed3(dLength), "1", true},
            {"구멍뚫기", "φ25, T=15", "", "2", false},
            {"구멍뚫기", "φ25, T=15", "", "2", false},
            {"용접", "6V", "0.540", "", false},
            {"절단", "T=10", "0.510", "", false}};
  }

  const double s = m_nTableScale;
  // The table is created only after all lookups have succeeded, so a failed call leaves the
  // drawing untouched.
  CSheetTable table(*this, *pDom, s, origin);
  CGridSkedraEx& grid = table.Grid();
  grid.TextOut(origin.x + 110.0 * s, origin.y + 3.0 * s, "(개소당)");
  table.SetColumns({20, 25, 10, 10, 15, 15, 15});
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  grid.SetMargin(5.0);
  table.SetHeader(
      {"공 종", "규 격\n(mm)", "길 이\n(M)", "개 수", "개당중량\n(Kgf/ea)", "총중량\n(Kgf)", "비 고\n(+10%)"},
      {9, 17, 17, 9, 17, 17, 17});
  int r = 1;
  for (const SBracketRow& row : rows)
  {
    grid.SetTextMatrix(r, 0, row.szWork);
    grid.SetTextMatrix(r, 1, row.strSpec);
    grid.SetTextMatrix(r, 2, row.strLength);
    grid.SetTextMatrix(r, 3, row.szCount);
    grid.SetTextMatrix(r, 4, row.bWeights ? FormatFixed3(w) : CString());
    grid.SetTextMatrix(r, 5, row.bWeights ? FormatFixed3(w) : CString());
    grid.SetTextMatrix(r, 6, row.bWeights ? FormatFixed3(w * 1.1) : CString());
    ++r;
  }
  table.SetRowHeights(6.0, 12.0);
  table.Finish(bShade, strTitle);
  return grid.GetRowCount();
}
