// The section-figure preview of the type pages.
#include "MemberType/Frame/TypePagePreview.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

CSkedra* GetVisiblePreviewCanvas(const CKsarInputBaseDlg& page)
{
  CSkedraGLView* pView = page.GetView();
  if (!pView || !pView->GetSafeHwnd() || !pView->IsWindowVisible())
    return nullptr;
  return pView->GetSkedra();
}

BOOL DrawSectionPreview(CKsarInputBaseDlg& page, BOOL bSetDimScale)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(page);
  if (!pCanvas)
    return FALSE;
  pCanvas->ClearEtt(1, 0);
  if (bSetDimScale && page.GetParentStd())
    pCanvas->SetScaleDim(page.GetParentStd()->GetScaleInputDialog());
  CSkedra child(pCanvas);
  page.DrawDataBase(&child);
  *pCanvas << child;
  return TRUE;
}
