// The preview step the section-figure type pages share: the view's canvas cleared (its dimension
// scale set to the page scale when asked), the base's catalogue section figure drawn into a child
// canvas and merged, then the base's zoom.
#pragma once

#include "Types.h"

class CGridCtrl;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarInputBaseDlg;
class CKsarInputStd;
class CPelmoOptionStd;
class CSkedra;

// The page's view canvas when its window is visible; null otherwise.
CSkedra* GetVisiblePreviewCanvas(const CKsarInputBaseDlg& page);
// Draws the section figure of the page's GetBeamSelectTree into the visible preview canvas; FALSE
// (nothing drawn) without a visible view.
BOOL DrawSectionPreview(CKsarInputBaseDlg& page, BOOL bSetDimScale);

// The preview's canvas and drawing arguments of a page; null canvas when the view is hidden.
struct CPreview
{
  CSkedra* pCanvas;
  const CPelmoOptionStd* pOption;
  CKsarDataStd* pData;
  CKsarDBDataStd* pDB;
};
// The visible canvas cleared with its dimension scale set to the page scale, and the drawing
// arguments of the input manager (null without one).
CPreview StartPreview(CKsarInputBaseDlg& page, CKsarInputStd* pStd, CKsarDataStd* pData);
// The visible canvas cleared and the program's picture "dxf\<name>" read into it; a missing or
// unreadable picture leaves it empty, without a message. FALSE without a visible view.
BOOL DrawDxfPreview(CKsarInputBaseDlg& page, const char* pszName);
// The grid cell's text as the cursor label of the visible preview canvas (a page's OnCursorChange).
void ShowCellAsCursor(const CKsarInputBaseDlg& page, const CGridCtrl& grid, LONG nRow, LONG nCol);
