// The shell's link to the input manager and its pages: the operations and fields the frame uses,
// under their names, so the toolkit-free shell and its tests need not link the input library. The
// document hands out the forwarding adapter of its own manager (InputStdAdapter.h); tests use the
// null link or a fake built on it.
#pragma once

#include "String.h"
#include "Types.h"

class CAccelAliasTable;
class CDialog;
class CLineInfoApp;
class CMeshLayer;
class CVxRenderWnd;
class CWnd;
class CXTTreeCtrl;
struct CInputPageNames;
struct _TREEITEM;

// One input page as the frame reaches it. The frame keeps menu ids, never page pointers across a
// hide: hiding destroys the page's window, and the page is looked up again each time.
class CInputPageLink
{
public:
  virtual ~CInputPageLink() = default;
  virtual UINT GetMenuID() const = 0;
  virtual UINT GetTemplateID() const = 0;
  virtual BOOL GetUseFlag() const = 0;
  // The page's window object (a Dialog-layer dialog); its window may not exist yet.
  virtual CDialog& GetDialog() = 0;
  // Sets the drawing view the page draws into before its window is created.
  virtual void SetDrawingView(CWnd* pView) = 0;
  virtual void RemoveCaptionBar() = 0;
  virtual void SetDataInit() = 0;
  virtual void SetGridData() = 0;
  virtual void OnGridUpdate() = 0;
  virtual BOOL IsGroundInfoUpdate() const = 0;
  virtual BOOL IsLinningBlockUpdate() const = 0;
  virtual BOOL IsStandUpdate() const = 0;
  // The re-checks of the support-member page (template 14851) and the creation page (13029).
  virtual void CheckBMData(int nFlag) = 0;
  virtual void CheckCreateData(int nFlag) = 0;
  // The page's drawing in the 2-D view made again (zoomed to its extent with bZoom).
  virtual void DrawInputSkedraView(BOOL bZoom) = 0;
  // What the 2-D view asks while the pointer is over the page's drawing: the page wants picks (its
  // pick flag), the pick cursor, a clicked text as a target, and the clicked text itself.
  virtual BOOL GetPickFlag() const = 0;
  virtual BOOL OnViewCursor() = 0;
  virtual BOOL IsTextPickTarget(const CString& strText) = 0;
  virtual void ApplyTextPick(const CString& strText) = 0;
  // The page's commands AA, BB and CC (index 0, 1, 2): whether the page takes it now, running it,
  // and its help text. A page without them takes none.
  virtual BOOL IsValidCommand(int nIndex) const
  {
    (void)nIndex;
    return FALSE;
  }
  virtual void ExecuteAction(int nIndex) { (void)nIndex; }
  virtual CString GetCommandHelp(int nIndex)
  {
    (void)nIndex;
    return CString();
  }
};

class CInputStdLink
{
public:
  virtual ~CInputStdLink() = default;
  // FALSE for the null link: the input manager does not exist.
  virtual BOOL Exists() const = 0;
  virtual CInputPageLink* GetCurrentDialog() = 0;
  virtual UINT GetCurrentInputMenuID() const = 0;
  virtual UINT GetCurrentSetUpMenuID() const = 0;
  virtual UINT GetSaveMenuID() const = 0;
  virtual BOOL GetDisplayFlag() const = 0;
  virtual void SetDisplayFlag(BOOL bOn) = 0;
  // TRUE while the current page has a drawing scale that Page Up and Page Down step.
  virtual BOOL IsScaleInputDialog() const = 0;
  // The current page's scale one step up or down, three steps with nFlag.
  virtual void IncreaseScaleInputDialog(int nFlag) = 0;
  virtual void DecreaseScaleInputDialog(int nFlag) = 0;
  virtual BOOL GetNoticeSwitch() const = 0;
  virtual void SetNoticeSwitch(BOOL bOn) = 0;
  virtual BOOL GetAnnotationSwitch() const = 0;
  virtual int GetDetailTreeMode() const = 0;
  virtual void SetExpandedFlag(int nFlag) = 0;
  // The pick record the 2-D view writes before it hands a pointer event to the current page: the
  // model point and the state (1 move, 2 left down, 3 left up, 4 right down); the point alone while
  // the cursor is chosen.
  virtual void SetPickRecord(double dX, double dY, int nState) = 0;
  virtual void SetPickPoint(double dX, double dY) = 0;

  virtual CInputPageLink* GetDialogByMenuID(UINT nMenuId) = 0;
  virtual void SetCurrentDialog(CInputPageLink* pPage) = 0;
  virtual void SetCurrentInputMenuID(UINT nMenuId) = 0;
  virtual void SetCurrentSetUpMenuID(UINT nMenuId) = 0;
  virtual void SetSaveMenuID(UINT nMenuId) = 0;
  virtual void HideDialog() = 0;
  virtual void InvalidateDialog(UINT nMenuId) = 0;
  virtual int ShowDialogNextPrev(CInputPageLink* pPage, int nDirection) = 0;
  virtual void SetDataInit(UINT nMenuId) = 0;
  virtual BOOL IsEnableDialog(UINT nMenuId) = 0;
  virtual void SetUseFlagRange(UINT nFirst, UINT nLast) = 0;
  virtual void UpdateTree() = 0;
  virtual void CallInputOptionDlg() = 0;
  // The frame's input tree and detail (setup) tree, not owned, with their page names and menu ids.
  virtual void SetTreeCtrls(CXTTreeCtrl* pInputTree, CXTTreeCtrl* pSetupTree) = 0;
  virtual void SetTreeItemNames(const CInputPageNames& input, const CInputPageNames& setup) = 0;
  // An input-tree item was dropped: the page it names creates its object for the index.
  virtual void SetCreateUserObj(_TREEITEM* pItem, LONG nValue) = 0;
  // The alignment page's 3-D objects of an alignment, in a group named strName.
  virtual void MakeLineObject(const CLineInfoApp* pFile, const CString& strName) = 0;
  // The natural (bNatural) or excavation ground page renders the mesh layer as its surface.
  virtual void ApplyMeshData(BOOL bNatural, const CString& strName, CMeshLayer* pLayer) = 0;
  // The setup sheet ("설정") editing the command aliases in place; TRUE when it was closed with OK.
  virtual BOOL ShowSetupSheet(CAccelAliasTable& aliases) = 0;
  // The 3-D view's render window the pages draw into, select in and redraw (not owned; null: none).
  virtual void OnChangeRender(CVxRenderWnd* pRenderWnd) = 0;
  virtual CVxRenderWnd* GetRenderWnd() const = 0;
};

// The link while there is no input manager: no page, nothing enabled, every call does nothing.
class CNullInputStdLink : public CInputStdLink
{
public:
  BOOL Exists() const override { return FALSE; }
  CInputPageLink* GetCurrentDialog() override { return nullptr; }
  UINT GetCurrentInputMenuID() const override { return 0; }
  UINT GetCurrentSetUpMenuID() const override { return 0; }
  UINT GetSaveMenuID() const override { return 88888; }
  BOOL GetDisplayFlag() const override { return FALSE; }
  void SetDisplayFlag(BOOL) override {}
  BOOL IsScaleInputDialog() const override { return FALSE; }
  void IncreaseScaleInputDialog(int) override {}
  void DecreaseScaleInputDialog(int) override {}
  BOOL GetNoticeSwitch() const override { return FALSE; }
  void SetNoticeSwitch(BOOL) override {}
  BOOL GetAnnotationSwitch() const override { return FALSE; }
  int GetDetailTreeMode() const override { return 0; }
  void SetExpandedFlag(int) override {}
  void SetPickRecord(double, double, int) override {}
  void SetPickPoint(double, double) override {}
  CInputPageLink* GetDialogByMenuID(UINT) override { return nullptr; }
  void SetCurrentDialog(CInputPageLink*) override {}
  void SetCurrentInputMenuID(UINT) override {}
  void SetCurrentSetUpMenuID(UINT) override {}
  void SetSaveMenuID(UINT) override {}
  void HideDialog() override {}
  void InvalidateDialog(UINT) override {}
  int ShowDialogNextPrev(CInputPageLink*, int) override { return 0; }
  void SetDataInit(UINT) override {}
  BOOL IsEnableDialog(UINT) override { return FALSE; }
  void SetUseFlagRange(UINT, UINT) override {}
  void UpdateTree() override {}
  void CallInputOptionDlg() override {}
  void SetTreeCtrls(CXTTreeCtrl*, CXTTreeCtrl*) override {}
  void SetTreeItemNames(const CInputPageNames&, const CInputPageNames&) override {}
  void SetCreateUserObj(_TREEITEM*, LONG) override {}
  void MakeLineObject(const CLineInfoApp*, const CString&) override {}
  void ApplyMeshData(BOOL, const CString&, CMeshLayer*) override {}
  BOOL ShowSetupSheet(CAccelAliasTable&) override { return FALSE; }
  void OnChangeRender(CVxRenderWnd*) override {}
  CVxRenderWnd* GetRenderWnd() const override { return nullptr; }
};
