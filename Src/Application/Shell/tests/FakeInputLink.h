// A recording input manager and page for the shell's tests: pages by menu id, a current page, the
// annotation switch and the calls the pages received.
#pragma once

#include "EntryLinks/InputStdLink.h"

#include "Dialog/Dialog.h"

#include <map>
#include <memory>
#include <vector>

class CFakeInputPage : public CInputPageLink
{
public:
  CFakeInputPage(UINT nMenuId, BOOL bUsed) : m_nMenuId(nMenuId), m_bUsed(bUsed) {}
  UINT GetMenuID() const override { return m_nMenuId; }
  UINT GetTemplateID() const override { return m_nMenuId + 1000; }
  BOOL GetUseFlag() const override { return m_bUsed; }
  CDialog& GetDialog() override { return m_dialog; }
  void SetDrawingView(CWnd*) override {}
  void RemoveCaptionBar() override {}
  void SetDataInit() override { m_calls.push_back("SetDataInit"); }
  void SetGridData() override { m_calls.push_back("SetGridData"); }
  void OnGridUpdate() override { m_calls.push_back("OnGridUpdate"); }
  BOOL IsGroundInfoUpdate() const override { return FALSE; }
  BOOL IsLinningBlockUpdate() const override { return FALSE; }
  BOOL IsStandUpdate() const override { return FALSE; }
  void CheckBMData(int) override {}
  void CheckCreateData(int) override {}

  UINT m_nMenuId;
  BOOL m_bUsed;
  CDialog m_dialog;
  std::vector<CString> m_calls;
};

class CFakeInputStd : public CNullInputStdLink
{
public:
  BOOL Exists() const override { return TRUE; }
  CFakeInputPage& AddPage(UINT nMenuId, BOOL bUsed)
  {
    return *(m_pages[nMenuId] = std::make_unique<CFakeInputPage>(nMenuId, bUsed));
  }
  CInputPageLink* GetCurrentDialog() override { return m_pCurrent; }
  BOOL GetAnnotationSwitch() const override { return m_bAnnotation; }
  CInputPageLink* GetDialogByMenuID(UINT nMenuId) override
  {
    const auto it = m_pages.find(nMenuId);
    return it == m_pages.end() ? nullptr : it->second.get();
  }
  BOOL IsEnableDialog(UINT nMenuId) override
  {
    const CInputPageLink* pPage = GetDialogByMenuID(nMenuId);
    return pPage ? pPage->GetUseFlag() : FALSE;
  }

  std::map<UINT, std::unique_ptr<CFakeInputPage>> m_pages;
  CInputPageLink* m_pCurrent = nullptr;
  BOOL m_bAnnotation = FALSE;
};
