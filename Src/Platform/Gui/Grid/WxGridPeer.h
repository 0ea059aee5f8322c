// CWxGridPeer: the realised grid control, a wxGrid over the table that reads the model. The user's
// clicks, edits, keys and focus moves go to the model's user entry points; the grid then shows
// what the model holds (a refused text or a vetoed move snaps back). Changes the program makes
// arrive as Content pushes and are brought in once, batched, when the event loop is next idle.
#pragma once

#include "FrontEnd/PeerRegistry.h"
#include "Grid/WxDeferredSync.h"

#include <memory>
#include <vector>

class CGridCtrl;
class CWxGridTable;
class wxGrid;
class wxGridEvent;
class wxKeyEvent;
class wxSizeEvent;

class CWxGridPeer : public CWxPeer
{
public:
  CWxGridPeer(CGridCtrl& grid, wxWindow* pParent);

  void OnModelChanged(CWnd& wnd, WndAspect aspect) override;

protected:
  void OnContentChanged() override;

private:
  wxGrid* Grid() const;
  CGridCtrl& Model() const;
  void Sync();
  void SyncSizes();
  void SyncCursorAndEditor();

  void OnCellClick(wxGridEvent& event);
  void OnCellDoubleClick(wxGridEvent& event);
  void OnSelectCell(wxGridEvent& event);
  void OnEditorShown(wxGridEvent& event);
  void OnEditorHidden(wxGridEvent& event);
  void OnCellChanging(wxGridEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnSize(wxSizeEvent& event);
  // Enter, Tab or Escape in the toolkit's open editor.
  void OnEditorKey(wxKeyEvent& event);

  CWxGridTable* m_pTable; // owned by the wxGrid
  CWxDeferredSync m_sync{[this] { Sync(); }};
  std::vector<int> m_rowHeights;
  std::vector<int> m_colWidths;
  int m_nFrozenRows = -1;
  int m_nFrozenCols = -1;
};
