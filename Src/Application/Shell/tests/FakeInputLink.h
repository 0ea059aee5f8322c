// A recording input manager and page for the shell's tests: pages by menu id, a current page, the
// menu ids and switches the frame sets, and every call in order as one line of text (m_calls, shared
// by the manager and its pages).
#pragma once

#include "EntryLinks/InputStdLink.h"
#include "Input/MenuTables.h"

#include "Dialog/Dialog.h"
#include "Window/Messages.h"

#include <map>
#include <memory>
#include <vector>

// A page window that keeps the pointer messages it receives.
class CPointerLogDialog : public CDialog
{
public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
  {
    if (message >= WM_MOUSEMOVE && message <= WM_LBUTTONUP)
      m_pointer.push_back(message);
    return CDialog::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> m_pointer;
};

class CFakeInputPage : public CInputPageLink
{
public:
  CFakeInputPage(UINT nMenuId, BOOL bUsed, std::vector<CString>& calls)
      : m_nMenuId(nMenuId), m_bUsed(bUsed), m_nTemplateId(nMenuId + 1000), m_calls(calls)
  {
  }
  UINT GetMenuID() const override { return m_nMenuId; }
  UINT GetTemplateID() const override { return m_nTemplateId; }
  BOOL GetUseFlag() const override { return m_bUsed; }
  CDialog& GetDialog() override { return m_dialog; }
  void SetDrawingView(CWnd* pView) override
  {
    Log("SetDrawingView");
    m_pDrawingView = pView;
  }
  void RemoveCaptionBar() override { Log("RemoveCaptionBar"); }
  void SetDataInit() override { Log("SetDataInit"); }
  void SetGridData() override { Log("SetGridData"); }
  void OnGridUpdate() override { Log("OnGridUpdate"); }
  BOOL IsGroundInfoUpdate() const override { return m_bGroundInfo; }
  BOOL IsLinningBlockUpdate() const override { return FALSE; }
  BOOL IsStandUpdate() const override { return FALSE; }
  void CheckBMData(int nFlag) override { Log("CheckBMData", nFlag); }
  void CheckCreateData(int nFlag) override { Log("CheckCreateData", nFlag); }
  void DrawInputSkedraView(BOOL bZoom) override { Log("DrawInputSkedraView", bZoom); }
  BOOL GetPickFlag() const override { return m_bPickFlag; }
  BOOL OnViewCursor() override { return m_bPickCursor; }
  BOOL IsTextPickTarget(const CString& strText) override { return strText == m_strTextTarget; }
  void ApplyTextPick(const CString& strText) override { m_calls.push_back("page ApplyTextPick " + strText); }
  BOOL IsValidCommand(int nIndex) const override { return nIndex == m_nValidCommand; }
  void ExecuteAction(int nIndex) override { Log("ExecuteAction", nIndex); }
  CString GetCommandHelp(int nIndex) override { return CString("help ") + static_cast<char>('A' + nIndex); }

  UINT m_nMenuId;
  BOOL m_bUsed;
  UINT m_nTemplateId;
  CPointerLogDialog m_dialog;
  CWnd* m_pDrawingView = nullptr;
  BOOL m_bPickFlag = FALSE;
  BOOL m_bPickCursor = FALSE;
  CString m_strTextTarget; // the one canvas text the page takes
  BOOL m_bGroundInfo = FALSE;
  int m_nValidCommand = -1; // the one command (0 AA, 1 BB, 2 CC) the page takes

private:
  void Log(const char* pszCall, int nValue = -1)
  {
    CString s;
    if (nValue < 0)
      s.Format("page %u %s", m_nMenuId, pszCall);
    else
      s.Format("page %u %s %d", m_nMenuId, pszCall, nValue);
    m_calls.push_back(s);
  }
  std::vector<CString>& m_calls;
};

class CFakeInputStd : public CNullInputStdLink
{
public:
  // The calls go into pSharedLog when given (so they interleave with another recorder's), else into
  // the manager's own list.
  explicit CFakeInputStd(std::vector<CString>* pSharedLog = nullptr)
      : m_calls(pSharedLog ? *pSharedLog : m_ownCalls)
  {
  }
  BOOL Exists() const override { return TRUE; }
  CFakeInputPage& AddPage(UINT nMenuId, BOOL bUsed)
  {
    return *(m_pages[nMenuId] = std::make_unique<CFakeInputPage>(nMenuId, bUsed, m_calls));
  }
  CInputPageLink* GetCurrentDialog() override { return m_pCurrent; }
  UINT GetCurrentInputMenuID() const override { return m_nInputMenuId; }
  UINT GetCurrentSetUpMenuID() const override { return m_nSetupMenuId; }
  UINT GetSaveMenuID() const override { return m_nSaveMenuId; }
  BOOL GetNoticeSwitch() const override { return m_bNotice; }
  void SetNoticeSwitch(BOOL bOn) override { m_bNotice = bOn; }
  BOOL GetAnnotationSwitch() const override { return m_bAnnotation; }
  BOOL GetDisplayFlag() const override { return m_bDisplay; }
  void SetDisplayFlag(BOOL bOn) override { m_bDisplay = bOn; }
  BOOL IsScaleInputDialog() const override { return m_bScale; }
  void IncreaseScaleInputDialog(int nFlag) override { Logf("IncreaseScaleInputDialog %u", static_cast<UINT>(nFlag)); }
  void DecreaseScaleInputDialog(int nFlag) override { Logf("DecreaseScaleInputDialog %u", static_cast<UINT>(nFlag)); }
  void CallInputOptionDlg() override { m_calls.push_back("CallInputOptionDlg"); }
  CInputPageLink* GetDialogByMenuID(UINT nMenuId) override
  {
    const auto it = m_pages.find(nMenuId);
    return it == m_pages.end() ? nullptr : it->second.get();
  }
  void SetCurrentDialog(CInputPageLink* pPage) override
  {
    Logf("SetCurrentDialog %u", pPage ? pPage->GetMenuID() : 0);
    m_pCurrent = pPage;
  }
  void SetCurrentInputMenuID(UINT nMenuId) override
  {
    Logf("SetCurrentInputMenuID %u", nMenuId);
    m_nInputMenuId = nMenuId;
  }
  void SetCurrentSetUpMenuID(UINT nMenuId) override
  {
    Logf("SetCurrentSetUpMenuID %u", nMenuId);
    m_nSetupMenuId = nMenuId;
  }
  void SetSaveMenuID(UINT nMenuId) override
  {
    Logf("SetSaveMenuID %u", nMenuId);
    m_nSaveMenuId = nMenuId;
  }
  // Hiding destroys the current page's window, as the input manager does.
  void HideDialog() override
  {
    Logf("HideDialog %u", m_pCurrent ? m_pCurrent->GetMenuID() : 0);
    if (m_pCurrent)
      m_pCurrent->GetDialog().DestroyWindow();
  }
  BOOL IsEnableDialog(UINT nMenuId) override
  {
    const CInputPageLink* pPage = GetDialogByMenuID(nMenuId);
    return pPage ? pPage->GetUseFlag() : FALSE;
  }
  void UpdateTree() override { m_calls.push_back("UpdateTree"); }
  void SetTreeCtrls(CXTTreeCtrl* pInputTree, CXTTreeCtrl* pSetupTree) override
  {
    m_pInputTree = pInputTree;
    m_pSetupTree = pSetupTree;
  }
  void SetTreeItemNames(const CInputPageNames& input, const CInputPageNames& setup) override
  {
    m_nInputNames = input.names.size();
    m_nSetupNames = setup.names.size();
  }
  void SetCreateUserObj(_TREEITEM* pItem, LONG nValue) override
  {
    m_pDropped = pItem;
    Logf("SetCreateUserObj %u", static_cast<UINT>(nValue));
  }
  void SetDataInit(UINT nMenuId) override { Logf("SetDataInit %u", nMenuId); }
  void SetExpandedFlag(int nFlag) override { m_nExpandedFlag = nFlag; }
  void SetPickRecord(double dX, double dY, int nState) override
  {
    SetPickPoint(dX, dY);
    m_nPickState = nState;
  }
  void SetPickPoint(double dX, double dY) override
  {
    m_dPickX = dX;
    m_dPickY = dY;
  }

  std::map<UINT, std::unique_ptr<CFakeInputPage>> m_pages;
  CInputPageLink* m_pCurrent = nullptr;
  CXTTreeCtrl* m_pInputTree = nullptr;
  CXTTreeCtrl* m_pSetupTree = nullptr;
  std::size_t m_nInputNames = 0;
  std::size_t m_nSetupNames = 0;
  _TREEITEM* m_pDropped = nullptr;
  int m_nExpandedFlag = -1;
  double m_dPickX = 0;
  double m_dPickY = 0;
  int m_nPickState = 0;
  UINT m_nInputMenuId = 0;
  UINT m_nSetupMenuId = 0;
  UINT m_nSaveMenuId = 88888;
  BOOL m_bNotice = FALSE;
  BOOL m_bAnnotation = FALSE;
  BOOL m_bDisplay = FALSE;
  BOOL m_bScale = FALSE;

private:
  std::vector<CString> m_ownCalls;

public:
  std::vector<CString>& m_calls;

private:
  void Logf(ksar::fmt::FormatString<UINT> format, UINT nValue)
  {
    CString s;
    s.Format(format, nValue);
    m_calls.push_back(s);
  }
};
