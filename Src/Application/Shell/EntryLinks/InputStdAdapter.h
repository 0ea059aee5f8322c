// The shell's links to the input library: the input manager and its pages forwarded under the
// names the frame uses. The page links are made on first use and live as long as the manager link.
#pragma once

#include "EntryLinks/InputStdLink.h"

#include <map>
#include <memory>

class CKsarInputBaseDlg;
class CKsarInputStd;

class CInputPageAdapter : public CInputPageLink
{
public:
  explicit CInputPageAdapter(CKsarInputBaseDlg& page) : m_page(page) {}

  CKsarInputBaseDlg& GetPage() const { return m_page; }

  UINT GetMenuID() const override;
  UINT GetTemplateID() const override;
  BOOL GetUseFlag() const override;
  CDialog& GetDialog() override;
  // The page draws into the view when it is the 2-D canvas view; any other window gives it none.
  void SetDrawingView(CWnd* pView) override;
  void RemoveCaptionBar() override;
  // Loads the page through the base's loading path, so a later Next stores what was loaded.
  void SetDataInit() override;
  void SetGridData() override;
  void OnGridUpdate() override;
  BOOL IsGroundInfoUpdate() const override;
  BOOL IsLinningBlockUpdate() const override;
  BOOL IsStandUpdate() const override;
  // The earthwork page completes its sections' quantity data; the analysis-section page shows the
  // sections the 3-D command added; other pages do nothing.
  void CheckBMData(int nFlag) override;
  void CheckCreateData(int nFlag) override;
  void DrawInputSkedraView(BOOL bZoom) override;
  BOOL GetPickFlag() const override;
  BOOL OnViewCursor() override;
  BOOL IsTextPickTarget(const CString& strText) override;
  void ApplyTextPick(const CString& strText) override;
  BOOL IsValidCommand(int nIndex) const override;
  void ExecuteAction(int nIndex) override;
  CString GetCommandHelp(int nIndex) override;

private:
  CKsarInputBaseDlg& m_page;
};

class CInputStdAdapter : public CInputStdLink
{
public:
  // The manager is not owned and outlives the link.
  explicit CInputStdAdapter(CKsarInputStd& input);
  ~CInputStdAdapter() override;

  BOOL Exists() const override { return TRUE; }
  CInputPageLink* GetCurrentDialog() override;
  UINT GetCurrentInputMenuID() const override;
  UINT GetCurrentSetUpMenuID() const override;
  UINT GetSaveMenuID() const override;
  BOOL GetDisplayFlag() const override;
  void SetDisplayFlag(BOOL bOn) override;
  BOOL IsScaleInputDialog() const override;
  void IncreaseScaleInputDialog(int nFlag) override;
  void DecreaseScaleInputDialog(int nFlag) override;
  BOOL GetNoticeSwitch() const override;
  void SetNoticeSwitch(BOOL bOn) override;
  BOOL GetAnnotationSwitch() const override;
  int GetDetailTreeMode() const override;
  void SetExpandedFlag(int nFlag) override;
  void SetPickRecord(double dX, double dY, int nState) override;
  void SetPickPoint(double dX, double dY) override;

  CInputPageLink* GetDialogByMenuID(UINT nMenuId) override;
  // A link this adapter did not hand out, or null, makes no page current.
  void SetCurrentDialog(CInputPageLink* pPage) override;
  void SetCurrentInputMenuID(UINT nMenuId) override;
  void SetCurrentSetUpMenuID(UINT nMenuId) override;
  void SetSaveMenuID(UINT nMenuId) override;
  void HideDialog() override;
  void InvalidateDialog(UINT nMenuId) override;
  int ShowDialogNextPrev(CInputPageLink* pPage, int nDirection) override;
  void SetDataInit(UINT nMenuId) override;
  BOOL IsEnableDialog(UINT nMenuId) override;
  void SetUseFlagRange(UINT nFirst, UINT nLast) override;
  void UpdateTree() override;
  void CallInputOptionDlg() override;
  void SetTreeCtrls(CXTTreeCtrl* pInputTree, CXTTreeCtrl* pSetupTree) override;
  void SetTreeItemNames(const CInputPageNames& input, const CInputPageNames& setup) override;
  void SetCreateUserObj(_TREEITEM* pItem, LONG nValue) override;
  void MakeLineObject(const CLineInfoApp* pFile, const CString& strName) override;
  void ApplyMeshData(BOOL bNatural, const CString& strName, CMeshLayer* pLayer) override;
  BOOL ShowSetupSheet(CAccelAliasTable& aliases) override;
  void OnChangeRender(CVxRenderWnd* pRenderWnd) override;
  CVxRenderWnd* GetRenderWnd() const override;

private:
  // The link of a page; null for null.
  CInputPageLink* LinkOf(CKsarInputBaseDlg* pPage);
  static CKsarInputBaseDlg* PageOf(CInputPageLink* pLink);

  CKsarInputStd& m_input;
  std::map<const CKsarInputBaseDlg*, std::unique_ptr<CInputPageAdapter>> m_pageLinks;
};
