// CDialog: a window made from a registered template, modeless (Create) or modal (DoModal), with
// its data exchange, the dialog keys and the default button.
#pragma once

#include "Window/Wnd.h"

struct CDialogTemplate;

class CDialog : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // A dialog that still exists is destroyed first.
  ~CDialog() override;

  using CWnd::Create;
  // Modeless: the dialog window (WM_CREATE), one control per template item in template order,
  // WM_INITDIALOG (OnInitDialog), realisation by the front end, then shown when the template says
  // visible. FALSE and no window for an id without a registered template.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Creates the dialog, runs it through the front end until EndDialog, destroys it and returns
  // the EndDialog result; -1 for an id without a registered template.
  virtual INT_PTR DoModal();
  // Ends a modal run with nResult; a modeless dialog is hidden.
  virtual void EndDialog(int nResult);

  // Base: UpdateData(FALSE); TRUE gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), then EndDialog(IDOK) only when it succeeded.
  virtual void OnOK();
  // EndDialog(IDCANCEL).
  virtual void OnCancel();

  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void SetDefID(UINT nID);
  // MAKELONG(id, DC_HASDEFID): the id set with SetDefID, else the first BS_DEFPUSHBUTTON child;
  // 0 when there is none.
  DWORD GetDefID() const;
  // Dialog units to pixels with the front end's base units.
  void MapDialogRect(LPRECT lpRect) const;

  BOOL IsDialogMessage(LPMSG lpMsg) override;

  UINT GetTemplateID() const { return m_nIDTemplate; }
  BOOL IsModal() const { return m_bModal; }
  // TRUE once EndDialog ran in the current run.
  BOOL IsEnded() const { return m_bEnded; }
  int GetModalResult() const { return m_nModalResult; }

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  int m_nModalResult = -1;

private:
  BOOL CreateFromTemplate(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void PressButton(UINT nID);

  UINT m_nDefID = 0;
  bool m_bModal = false;
  bool m_bEnded = false;
};

// The front end's dialog base units: MAKELONG(x, y) (headless 6, 12).
LONG GetDialogBaseUnits();
