// The user-added detail drawings: their pages, one per DXF file the user attached to the site, and
// their sheet, the drawing read from the file and fitted into the frame.
#include "Details/PageDetail.h"

#include "DxfCanvasReader.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "OutMovePoint.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

namespace
{
// The margin of the fitted drawing inside the frame, paper mm.
constexpr double kUserDetailMargin = 40.0;

bool HasSize(const CDRect& r)
{
  const double w = r.right - r.left, h = r.bottom - r.top;
  return std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0;
}
} // namespace

void CKsarPageDetail::MakePageUserDetail(LONG nTemp, LONG nCategory)
{
  SetTemp(nTemp);
  CKsarOutDrawStd* pSet = GetSet();
  CKsarObj* pSite = GetSiteObj();
  if (!pSet || !pSite || !pSet->m_pOptionStd || !pSet->m_pOptionStd->GetDrawingOption(nTemp))
    return;
  const CStringList* pNames = pSet->GetUserDrawings(pSite->GetName());
  if (!pNames || pNames->IsEmpty())
    return;
  const CString strFolder = pSet->GetUserAddingDxfPath();
  LONG c = GetCountTempDetailPage();
  for (POSITION pos = pNames->GetHeadPosition(); pos;)
  {
    const CString& strName = pNames->GetNext(pos);
    const LONG nPos = static_cast<LONG>(pSite->GetDetailSize());
    CSkedraDetailType* pDetail = pSite->AddDetail(nPos);
    if (!pDetail)
      return;
    pDetail->m_nType = static_cast<int>(kDetailUserDetail);
    pDetail->m_nCount = 1;
    pDetail->m_strName = strFolder + strName;
    CKsarPageInfo* pPage = pSet->AddPageInfo(m_nTemp, nCategory, c++, strName, 1);
    pPage->m_nKind = kDetailUserDetail;
    pPage->AddDetailPos(nPos);
  }
}

void CKsarPageDetail::DrawSheetUserDetail(CSkedra* pDom)
{
  CKsarOutDrawStd* pSet = GetSet();
  const CKsarPageInfo* pInfo = GetDrawRecord();
  const CSkedraDetailType* pDetail = pInfo ? GetDetail(pInfo->GetDetailPos(0)) : nullptr;
  if (!pSet || !pDom || !pDetail || !pSet->GetMovePoint(pSet->m_nCurPage))
    return;
  const double b = GetScaleByKind(-1);
  pSet->GetPageMng().SetProgressData("사용자 추가 상세도 출력중....", 50);
  CSkedra drawing = NewPieceCanvas(*pDom, b);
  CString strError;
  if (!DxfIn(drawing, pDetail->m_strName, nullptr, &strError))
  {
    CString strText;
    strText.Format("상세도 DXF를 읽을 수 없습니다: %s", pDetail->m_strName.GetString());
    SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, strText);
    return;
  }
  drawing.SetCalcExtRect();
  const CDRect r = drawing.GetExtRect();
  const CDRect& F = m_rcSheet;
  // Fitted into the frame less the margin; a drawing without size keeps its size.
  if (HasSize(r) && HasSize(F))
  {
    const double m = kUserDetailMargin * b;
    const double k = std::min((F.right - F.left - m) / (r.right - r.left), (F.bottom - F.top - m) / (r.bottom - r.top));
    if (std::isfinite(k) && k > 0.0)
      drawing.RedrawByScale(k, 1);
  }
  drawing.SetCalcExtRect();
  const CDRect fitted = drawing.GetExtRect();
  // Its centre to the frame's centre; the user's stored offset applies on every draw.
  const CDPoint offset((F.left + F.right) / 2.0 - (fitted.left + fitted.right) / 2.0,
                       (F.top + F.bottom) / 2.0 - (fitted.top + fitted.bottom) / 2.0);
  PlaceMovedPiece(*pSet, *pDom, drawing, offset, 1800, "사용자정의 상세도");
}
