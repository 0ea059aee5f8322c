// The retaining-wall sheet: two wall types a page side by side, each with its plan, its section
// detail and the wall figure of the calculation workbook.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Site/SkedraDetailType.h"

namespace
{
// The wall kind of the slurry wall, whose workbook figure is drawn smaller.
constexpr LONG kWallKindSlurry = 5;
} // namespace

CDRect CKsarPageDetail::DrawFigureSoilWall(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                           const CString& strLabel)
{
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             const CKsarDBRetainingWall* pWall = pDB ? pDB->GetRetainingWall(d.m_nIndex, 0) : nullptr;
                             CKsarDrawDBData& fig = *entry.m_pDrawDBData;
                             const CDPoint o(0.0, 0.0);
                             switch (nType)
                             {
                             case 0:
                               fig.DrawSoilWallPlan(&c, 0, d.m_nIndex, o, o, o, CDPointArray(), 1, 1.0, 0, 0, 0, 1, 1, 0);
                               return true;
                             case 1:
                               fig.DrawSangseSoilWallSection(&c, d.m_nIndex, 0, o, 1.0, 1);
                               return true;
                             case 2:
                               fig.DrawExcelSoilWall(&c, d.m_nIndex,
                                                     pWall && pWall->m_nWallKind == kWallKindSlurry ? 0.8 : 1.5, 0, 0, 0,
                                                     0.0);
                               return true;
                             default:
                               return false;
                             }
                           });
}

void CKsarPageDetail::DrawSheetSoilWall(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailSoilWall);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("평면도 출력중....", 30);
    run.Figure(DrawFigureSoilWall(run.F(), 0, p, run.Key(900), x0, 450.0, run.Label("흙막이벽 평면도_%d")));
    strText.Format("흙막이벽-%s", strName.GetString());
    run.Title(strText, x0 + 150.0, 470.0, 901, "흙막이벽 평면도 제목_%d", 1);
    run.Progress("단면상세 출력중....", 60);
    run.Figure(
        DrawFigureSoilWall(run.F(), 1, p, run.Key(910), x0 + 50.0, 350.0, run.Label("흙막이벽 단면상세_%d")));
    strText.Format("흙막이벽 단면상세 - %s", strName.GetString());
    run.Title(strText, x0 + 150.0, 370.0, 911, "흙막이벽 단면상세 제목_%d", 1);
    run.Progress("3D 단면 출력중....", 90);
    run.Figure(DrawFigureSoilWall(run.F(), 2, p, run.Key(920), x0 + 50.0, 200.0, run.Label("흙막이벽 3D_%d")));
  }
}
