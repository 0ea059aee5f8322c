// The detail sheets read from DXF files: the deck plate drawing of the resource folder, and the
// user-added detail drawings (their pages, one per DXF file the user attached to the site, and their
// sheet, the drawing read from the file and fitted into the frame).
#include "Details/PageDetail.h"

#include "DxfCanvasReader.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "OutMovePoint.h"
#include "ProgramFolders.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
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

// The deck plate drawing of the resource folder.
constexpr const char* kDeckPlateDrawing = "dxf/Bokgong.dxf";

bool HasSize(const CDRect& r)
{
  const double w = r.right - r.left, h = r.bottom - r.top;
  return std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0;
}

// The drawing at the path read into the canvas; FALSE, with one status text, when it cannot be read.
BOOL ReadDetailDrawing(CSkedra& canvas, const CString& strPath, const CString& strShown)
{
  CString strError;
  if (!strPath.IsEmpty() && DxfIn(canvas, strPath, nullptr, &strError))
    return TRUE;
  CString strText;
  strText.Format("상세도 DXF를 읽을 수 없습니다: %s", strShown.GetString());
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, strText);
  return FALSE;
}

// The canvas moved so that its extent's centre lies on the frame's centre.
void CentreOnFrame(CSkedra& canvas, const CDRect& F)
{
  canvas.SetCalcExtRect();
  const CDRect r = canvas.GetExtRect();
  canvas.Move((F.left + F.right) / 2.0 - (r.left + r.right) / 2.0,
              (F.top + F.bottom) / 2.0 - (r.top + r.bottom) / 2.0);
}
} // namespace

void CKsarPageDetail::DrawSheetLining(CSkedra* pDom)
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet || !pDom)
    return;
  // Drawn at a third of the base scale and redrawn by 3; centred by its extent's centre, so a drawing
  // whose extent does not start at the origin is centred as well. No block, the same on every site.
  const double b = GetScaleByKind(-1);
  CSkedra plate = NewPieceCanvas(*pDom, b / 3.0);
  pSet->GetPageMng().SetProgressData("복공판 출력중....", 50);
  if (!ReadDetailDrawing(plate, FindProgramFile(kDeckPlateDrawing), kDeckPlateDrawing))
    return;
  plate.RedrawByScale(3.0, 1);
  CentreOnFrame(plate, m_rcSheet);
  *pDom << plate;
}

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
  if (!ReadDetailDrawing(drawing, pDetail->m_strName, pDetail->m_strName))
    return;
  drawing.SetCalcExtRect();
  const CDRect r = drawing.GetExtRect();
  // Fitted into the frame above the title block less the margin; a drawing without size keeps its size.
  const CDRect F = FrameAboveTitleBlock(m_rcSheet, b);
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
