// CDlgProgress: a borderless box with a text line over a progress bar, which other deliverables
// may create for a lengthy job.
#pragma once

#include "Controls/ProgressCtrl.h"
#include "Dialog/Dialog.h"

#include "String.h"
#include "Types.h"

class CDlgProgress : public CDialog
{
public:
  static constexpr UINT IDD = 30072;
  static constexpr UINT IDC_PROGRESS = 30084;
  static constexpr UINT IDC_STATIC_TEXT = 30085;

  explicit CDlgProgress(CWnd* pParent = nullptr);
  // Creates the box from its template (modeless, hidden until shown).
  BOOL CreateProgress(CWnd* pParent);

  // Range 0..100, position 0, no text.
  void InitProgressData();
  // Shows the text over the bar at the position and keeps both.
  void SetProgressPos(const CString& strText, LONG nPos);

  const CString& GetText() const { return m_strText; }
  LONG GetPos() const { return m_nPos; }
  CProgressCtrl& GetBar() { return m_ctlProgress; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  CString m_strText;
  CProgressCtrl m_ctlProgress;
  LONG m_nPos = 0;
  LONG m_nUpper = 100;
  LONG m_nLower = 0;
};
