// CPropertyPage: one page of a property sheet, a child dialog made from its template when the
// sheet first activates it; the sheet calls its activation, OK, Cancel and Apply overridables.
#pragma once

#include "Dialog/Dialog.h"

class CPropertySheet;

// Sent to every page with a window by QuerySiblings until one answers non-zero.
inline constexpr UINT PSM_QUERYSIBLINGS = WM_USER + 108;

class CPropertyPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // The tab shows the string nIDCaption, or the template's caption when it is 0.
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  // The page has become the active one (its window exists). Base: from the second activation
  // on, the controls are shown again from the members (UpdateData(FALSE)); TRUE.
  virtual BOOL OnSetActive();
  // The page is about to be left or the sheet to be applied. Base: UpdateData(TRUE); FALSE keeps
  // the page active and the sheet open.
  virtual BOOL OnKillActive();
  // OK and Cancel of the sheet, for pages whose window was created. Base: nothing; the sheet ends.
  void OnOK() override;
  void OnCancel() override;
  // Apply of the sheet, for modified pages. Base: OnOK(); TRUE.
  virtual BOOL OnApply();
  // Cancel of the sheet. Base: OnCancel().
  virtual void OnReset();

  // Marks the page changed (enabling the sheet's Apply button while any page is) or unchanged.
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsModified() const { return m_bModified; }
  // The sheet's OK button becomes "닫기" and its Cancel button is disabled.
  void CancelToClose();
  // PSM_QUERYSIBLINGS to the pages of the sheet that have a window; the first non-zero answer.
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

  // The text of the page's tab.
  CString GetCaption() const;

private:
  friend class CPropertySheet;

  CPropertySheet* m_pSheet = nullptr;
  UINT m_nIDCaption = 0;
  BOOL m_bModified = FALSE;
  bool m_bActivatedBefore = false;
};
