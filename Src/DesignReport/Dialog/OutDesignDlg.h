// COutDesignDlg: the report output dialog "구조계산서 출력" (modal). The user picks the analysed
// sides of the current site (one, the checked ones or all), sets the options and starts the run.
// Before the worker starts the dialog checks the choice, asks for the file, makes the run plan,
// asks once before later targets are overwritten, and turns print into "출력 취소" and disables
// close; "출력 취소" sets the worker's cancel flag; the worker's end message enables the buttons
// again and shows the completion text with every error text of the run. The run works the same
// without a window (tests drive it through StartRun).
#pragma once

#include "Dialog/OutDesignWorker.h"
#include "Dialog/ReportRunPlan.h"

#include "Controls/CheckComboBox.h"
#include "Dialog/Dialog.h"

#include "Arrays.h"
#include "MessageBus.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CKsarOutDesignStd;

class COutDesignDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDD               = 5000;
  static constexpr UINT IDC_PROGRESS      = 5001;
  static constexpr UINT IDC_STATIC_STATUS = 5005;
  static constexpr UINT IDC_BUTTON_VIEWER = 5006;
  static constexpr UINT IDC_BUTTON_OPTION = 5008;
  static constexpr UINT IDC_BUTTON_PRINT  = 5009;
  static constexpr UINT IDC_BUTTON_OPEN   = 5010;
  static constexpr UINT IDC_RADIO_ONE     = 5011;
  static constexpr UINT IDC_RADIO_CHECKED = 5012;
  static constexpr UINT IDC_RADIO_ALL     = 5013;
  static constexpr UINT IDC_COMBO_SIDE    = 5014;
  static constexpr UINT IDC_COMBO_CHECK   = 5015;
  static constexpr UINT IDC_COMBO_SITE    = 7007;
  // clang-format on

  COutDesignDlg();
  ~COutDesignDlg() override;
  COutDesignDlg(const COutDesignDlg&) = delete;
  COutDesignDlg& operator=(const COutDesignDlg&) = delete;

  // The side-list item of analysed side n: "가시설%2d : %s->%s-%d".
  CString GetSideItemText(LONG n) const;
  // The number of analysed sides of the current site.
  LONG GetSideCount() const;

  // The sides a run of the mode writes (mode 0 the side nCurrent, 1 the checked sides, 2 every
  // side); none, with the reason shown, when there is nothing to write.
  std::vector<LONG> ChooseSides(int nMode, LONG nCurrent, const std::vector<LONG>& arrChecked) const;
  // Starts a run: mode 0 the side nCurrent, 1 the checked sides, 2 every side; strChosenPath is what
  // the save dialog gave. FALSE when the run does not start (nothing to write, the overwrite
  // question answered No, a run still going); the reason has been shown.
  BOOL StartRun(int nMode, LONG nCurrent, const std::vector<LONG>& arrChecked, const CString& strChosenPath);
  // "출력 취소": the side being written is abandoned; sides saved before stay.
  void CancelRun();
  BOOL IsRunning() const { return m_bRunning; }
  // Print and close are enabled (idle).
  BOOL IsPrintEnabled() const { return !m_bRunning; }
  BOOL IsOpenEnabled() const { return !m_strOutPath.IsEmpty(); }
  const CString& GetOutPath() const { return m_strOutPath; }
  LONG GetProgress() const { return m_nProgress; }
  const CString& GetStatus() const { return m_strStatus; }
  // The bus target the worker posts to.
  HWND GetTarget() const { return m_target.GetSafeHwnd(); }
  // The mode of the option buttons: 0 one side, 1 the checked sides, 2 every side.
  int GetMode() const { return m_nMode; }
  CCheckComboBox& GetCheckCombo() { return m_comboCheck; }

  // The modal run over the manager's current site; the template is registered first.
  INT_PTR DoModal() override;
  // Registers the dialog's template.
  static void RegisterTemplate();

  CKsarOutDesignStd* m_pStd = nullptr; // not owned

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // "닫기(&C)" and Escape: refused while a run goes.
  void OnOK() override;
  void OnCancel() override;

private:
  void FillSideLists();
  void ApplyMode();
  void OnRadioMode();
  void OnButtonPrint();
  void OnButtonOpen();
  void OnButtonOption();
  void OnButtonViewer();
  // The run's look: print becomes "출력 취소" while it goes, close is disabled, the progress
  // bar and the status text are shown only then.
  void ShowRunning(BOOL bRunning);

  LRESULT OnWorkerMessage(const CBusMessage& message);
  void OnRunEnd(const COutDesignRunEnd& end);

  CBusTarget m_target;
  std::unique_ptr<COutDesignWorker> m_pWorker;
  CCheckComboBox m_comboCheck;
  int m_nMode = 0;
  BOOL m_bRunning = FALSE;
  CString m_strOutPath;
  CString m_strStatus;
  LONG m_nProgress = 0;
  CStringArray m_arrError;
};
