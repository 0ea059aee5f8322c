// What the frame's message handlers and page host call on the frame's two views. The basic views
// of the frame offer little yet: the wx frame answers for them, and calls they do not offer do
// nothing. The surface hands out null while a view does not exist.
#pragma once

#include "String.h"
#include "Types.h"

class CVxLtEntityItem;
class CXTPPropertyGridItem;
class CVxRenderWnd;
class CWnd;

// The program settings the 2-D view takes after the settings sheet.
struct CProgramViewSettings
{
  BOOL bCanvasDisplay = TRUE; // setting 1
  double dCanvasReal = 1.0;   // setting 2
  BOOL bToolTips = TRUE;      // setting 4
  BOOL bAutoSave = FALSE;     // setting 15
  BOOL bStatusMessage = TRUE; // setting 6: the page library's status messages
  int nCrossSize = 30;        // from setting 3, pixels
};

class CView2DLink
{
public:
  virtual ~CView2DLink() = default;
  // Draws the drawing set's current sheet; TRUE when a sheet was drawn.
  virtual BOOL DrawCurrentPage() = 0;
  // Exports the alignment of the index to the outside alignment program.
  virtual void ExportAlignment(int nIndex) = 0;
  // The Dialog-layer window input pages draw into (their drawing view), or null.
  virtual CWnd* GetDrawingView() = 0;
  // The quantity item is current (the quantity dialog is laid over the view) or not (it hides).
  virtual void ShowQuantityDialog(BOOL bQuantityItem) = 0;
  virtual void TakeFocus() = 0;
  // Takes the program settings and redraws everything.
  virtual void ApplyProgramSettings(const CProgramViewSettings& settings) = 0;
};

class CView3DLink
{
public:
  virtual ~CView3DLink() = default;
  // The view's own render window, or null while it has none.
  virtual CVxRenderWnd* GetRenderWnd() = 0;
  // The command manager shows the entities in view again (flag 1: activated).
  virtual void SetEttsInEyes(int nFlag) = 0;
  // The selection changed: the view rebuilds its object information (message 1134, posted).
  virtual void PostSelectionChanged() = 0;
  // Cuts the model at the plane of the layer item.
  virtual void SetCullingPlane(CVxLtEntityItem* pItem) = 0;
  // Opens the extra render window of the index with the caption.
  virtual void OpenRenderWnd(int nIndex, const CString& strCaption) = 0;
  // The object-information grid's notification (code 3: the item's value changed); may throw.
  virtual void OnRenderInfoChanged(UINT nCode, CXTPPropertyGridItem* pItem) = 0;
};
