// The U-bolt sheet: two U-bolt types a page, one a row, each row its plan, front view and section
// and the quantity table, every element placed after the extent of the one before.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Details/DetailTable.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Site/SkedraDetailType.h"

namespace
{
// The plan's title: the strut's main section and the stiffener's section of the detail's size; the
// part that exists when the other entry is missing, "U-볼트" without both.
CString UBoltTitle(const CKsarDBDefault& db, const CSkedraDetailType& detail)
{
  const CKsarDBStrut* pStrut = db.GetStrut(detail.m_nValue8);
  const CDBMatBeam* pStrutBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  const CKsarDBStiffener* pStiff = db.GetMidPileStiffner(detail.m_nValue14);
  const CDBMatBeam* pStiffBeam = !pStiff                 ? nullptr
                                 : detail.m_nValue1 == 0 ? pStiff->m_pHorBig.get()
                                                         : pStiff->m_pHorSmall.get();
  CString strTitle = "U-볼트";
  if (pStrutBeam && pStiffBeam)
    strTitle.Format("U-볼트 (%s + %s)", pStrutBeam->m_strName.GetString(), pStiffBeam->m_strName.GetString());
  else if (pStrutBeam || pStiffBeam)
    strTitle.Format("U-볼트 (%s)", (pStrutBeam ? pStrutBeam : pStiffBeam)->m_strName.GetString());
  return strTitle;
}
} // namespace

CDRect CKsarPageDetail::DrawFigureUBolt(CSkedra* pF, LONG nView, LONG nPos, LONG nKey, double x, double y,
                                        const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType&)
                           {
                             entry.m_pDrawDBData->DrawSangseUBolt(&c, m_nTemp, nView, nPos, 3.0, 1);
                             return true;
                           });
}

CDRect CKsarPageDetail::DrawTableUBolt(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CDetailTableLayout layout{1530,  "U-볼트 재료표_%d",     "U-볼트 재료표", 100.0, 20.0,
                                         FALSE, "U-볼트 재료표 제목_&d"};
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  const CSkedraDetailType* pDetail = GetDetail(nPos);
  const CKsarDBUBolt* pEntry = pDetail && pDB ? pDB->GetUBolt(pDetail->m_nIndex) : nullptr;
  if (!pEntry)
    return CDRect();
  return PlaceDetailTable(*this, pF, pDetail->m_nValue1 == 0 ? &pEntry->m_arrBM1 : &pEntry->m_arrBM2, nSlot,
                          x, y, layout, CString());
}

void CKsarPageDetail::DrawSheetUBolt(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailUBolt);
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    if (!pDetail || !pDB)
      continue;
    const double y0 = slot.nSlot == 0 ? 500.0 : 200.0;
    const LONG p = slot.nPos;
    run.Progress("평면도 출력중....", 20);
    const double wP =
        run.Width(run.Figure(DrawFigureUBolt(run.F(), 0, p, run.Key(1500), 50.0, y0, "평면도_d")));
    // The title stands at half the frame's width in canvas units, detail number 0.
    run.Title(UBoltTitle(*pDB, *pDetail), (m_rcSheet.right - m_rcSheet.left) / 2.0, y0 + 30.0, 1501,
              "평면도 제목_%d", 0, TRUE);
    run.Progress("정면도 출력중....", 40);
    const double xF = wP + 90.0;
    const double wF =
        run.Width(run.Figure(DrawFigureUBolt(run.F(), 1, p, run.Key(1510), xF, y0, "정면도_d")));
    run.Progress("측면도 출력중....", 60);
    const double xS = xF + wF + 40.0;
    const double wS =
        run.Width(run.Figure(DrawFigureUBolt(run.F(), 2, p, run.Key(1520), xS, y0, run.Label("Section_%d"))));
    run.Progress("수량 테이블  출력중....", 90);
    run.Figure(DrawTableUBolt(run.F(), p, slot.nSlot, xS + wS + 40.0, y0));
  }
}
