// The section-figure preview of the type pages.
#include "MemberType/Frame/TypePagePreview.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "DxfCanvasReader.h"
#include "Grid/GridCtrl.h"
#include "ProgramFolders.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

// GetSafeHwnd covers a view object whose window does not exist yet or is already gone.
// IsWindowVisible is also false when a parent window is hidden.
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
  // The figure is drawn into the child and reaches the visible canvas only through the merge
  // below; the dimension scale is set before the child is made from that canvas.
  CSkedra child(pCanvas);
  page.DrawDataBase(&child);
  *pCanvas << child;
  return TRUE;
}

// The other fields are filled even when the canvas is null, so a caller has to test pCanvas before
// drawing.
CPreview StartPreview(CKsarInputBaseDlg& page, CKsarInputStd* pStd, CKsarDataStd* pData)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(page);
  if (pCanvas)
  {
    pCanvas->ClearEtt(1, 0);
    if (pStd)
      pCanvas->SetScaleDim(pStd->GetScaleInputDialog());
  }
  return {pCanvas, pStd ? pStd->GetOptionStd() : nullptr, pData, pStd ? pStd->GetDBDataStd() : nullptr};
}

BOOL DrawDxfPreview(CKsarInputBaseDlg& page, const char* pszName)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(page);
  if (!pCanvas)
    return FALSE;
  // Clearing comes before the file lookup, so a missing picture does not leave the previous one on
  // show. TRUE therefore means that a canvas was visible, not that a picture was read.
  pCanvas->ClearEtt(1, 0);
  const CString strPath = FindProgramFile(CString("dxf\\") + pszName);
  if (!strPath.IsEmpty())
    DxfIn(*pCanvas, strPath, nullptr);
  return TRUE;
}

void ShowCellAsCursor(const CKsarInputBaseDlg& page, const CGridCtrl& grid, LONG nRow, LONG nCol)
{
  if (CSkedra* pCanvas = GetVisiblePreviewCanvas(page))
    pCanvas->STMakeCursor(grid.GetTextMatrix(nRow, nCol));
}
