// The cover and the drawing-list sheet.
#include "Cover/KsarPageContents.h"

#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

namespace
{
// clang-format off
constexpr LONG kEnvCoverText   = 2;
constexpr LONG kBlockContents  = 10;
// clang-format on
} // namespace

CString CKsarPageContents::GetFrameTitle(const CKsarPageInfo& info) const
{
  return info.m_strTitle == "표 지" ? CString() : info.m_strTitle;
}

void CKsarPageContents::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  CKsarOutDrawStd* pSet = GetSet();
  CKsarObj* pSite = pSet && pSet->m_pDataStd ? pSet->m_pDataStd->GetTempObj(info.m_nTemp) : nullptr;
  if (!pSite)
    return;
  if (pSite->m_arrDrawingNote.GetSize() == 0)
    pSite->SetDrawingNote();
  // Made once; later page or scale changes reach the list only through the dialog's "권고안".
  if (pSite->m_arrContents.GetSize() == 0)
    pSet->SetDomContentsDefault(info.m_nTemp);

  const CDRect border = page.GetExtRect();
  const double s = page.GetScaleDim();
  CSkedra child = NewPieceCanvas(page, s);
  if (info.m_nSubPage % 2 == 0)
  {
    if (pSet->m_pPelmoOptionStd)
      pSet->m_pPelmoOptionStd->SetEnvType(&child, kEnvCoverText, 0, -1);
    child.SetTextAlignHorz(1);
    const double x = (border.right - border.left) / 2.0;
    const double h = border.bottom - border.top;
    CString text;
    child.SetTextHeight(50.0);
    text.Format("◈ %s ◈", pSet->m_pDataStd->m_strProject[0].GetString());
    child.TextOut(x, h - 200.0 * s, text);
    child.SetTextHeight(30.0);
    text.Format("- %s - ", pSite->GetName().GetString());
    child.TextOut(x, h - 300.0 * s, text);
    page << child;
    return;
  }
  // The list shows every site, so every site's records exist before it is drawn: the sheet then
  // does not depend on which covers were drawn first.
  for (LONG i = 0; const CKsarObj* pOther = pSet->m_pDataStd->GetTempObj(i); ++i)
    if (pOther->m_arrContents.GetSize() == 0)
      pSet->SetDomContentsDefault(i);
  pSet->DrawContentsTable(&child, 0);
  PlaceStandardBlock(*pSet, page, child, s, CDPoint(200.0, 500.0), kBlockContents, "도면목차0");
}
