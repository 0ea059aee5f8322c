// The beam-hanger sheet: four hanger types a page, one a quarter, each with its figure, its title
// and its quantity table under the figure.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailEntries.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Sections/DBMatBeam.h"
#include "Site/SkedraDetailType.h"

namespace
{
// The quarter points of the four slots, sheet mm.
constexpr double kQuarterX[] = {100.0, 450.0, 100.0, 450.0};
constexpr double kQuarterY[] = {500.0, 500.0, 200.0, 200.0};
} // namespace

CDRect CKsarPageDetail::DrawFigureBogeoli(CSkedra* pF, LONG nPos, LONG nKey, double x, double y,
                                          const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             entry.m_pDrawDBData->DrawSanseBogeoli(&c, d.m_nIndex, 3.0, 1);
                             return true;
                           });
}

CDRect CKsarPageDetail::DrawTableBogeoli(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  CKsarOutDrawStd* pSet = GetSet();
  const CKsarDBDefault* pDB = pSet ? DetailCatalogue(*pSet) : nullptr;
  const CSkedraDetailType* pDetail = GetDetail(nPos);
  const CKsarDBBogeoli* pEntry = pDetail && pDB ? pDB->GetBogeoli(pDetail->m_nIndex) : nullptr;
  if (!pF || !pEntry)
    return CDRect();
  const double S = pF->GetScaleDim();
  CSkedra table(pF);
  pSet->DrawBogeoliTable(&table, m_nTemp, nPos, 0, CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  pSet->DomMoveOrg(&table, 0);
  const CDRect rc = PlaceMovedPiece(*pSet, *pF, table, CDPoint(x * S, y * S), BlockKey(1210, nSlot),
                                    DetailSlotLabel("보걸이 재료표_%d", nSlot));
  CSkedra title(pF);
  PlaceSheetTitle(*pSet, *pF, title, pEntry->m_nMaterial == 0 ? "철근 보걸이 재료표" : "앵글 보걸이 재료표", -1.0, 1,
                  CDPoint(x + 60.0, y + 20.0), S, BlockKey(1211, nSlot), DetailSlotLabel("보걸이 재료표 제목_%d", nSlot));
  return rc;
}

void CKsarPageDetail::DrawSheetBogeoli(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailBogeoli);
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    const CKsarDBBogeoli* pEntry = pDetail && pDB ? pDB->GetBogeoli(pDetail->m_nIndex) : nullptr;
    if (!pEntry || slot.nSlot < 0 || slot.nSlot > 3)
      continue;
    const double x = kQuarterX[slot.nSlot], y = kQuarterY[slot.nSlot];
    run.Progress("측면도 출력중....", 20);
    const double h = run.Height(
        run.Figure(DrawFigureBogeoli(run.F(), slot.nPos, run.Key(1200), x, y, run.Label("보걸이 상세1_%d"))));
    CString strTitle;
    if (pEntry->m_nMaterial != 0)
      strTitle.Format("보걸이-(%s : %s)", pEntry->GetType().GetString(), pEntry->m_pBeam->m_strName.GetString());
    else
      strTitle.Format("보걸이-(%s : 철근 D%.0f)", pEntry->GetType().GetString(), pEntry->m_dRebarDia);
    run.Title(strTitle, x + 80.0, y + 20.0, 1201, "보걸이 상세1 제목_%d", 1);
    run.Progress("수량 테이블 출력중....", 80);
    run.Table(DrawTableBogeoli(run.F(), slot.nPos, slot.nSlot, x, y - h - 40.0));
  }
}
