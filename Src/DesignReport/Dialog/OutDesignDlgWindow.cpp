// The output dialog's window: its template, the site and side lists, the modes, the buttons and
// the look of a run.
#include "Dialog/OutDesignDlg.h"

#include "Dialog/ReportTemplateItem.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"
#include "Root/OutDesignItemList.h"

#include "Controls/ComboBox.h"
#include "Controls/ProgressCtrl.h"
#include "Dialog/DataExchange.h"
#include "Dialog/FileDialog.h"
#include "Resources/ResourceTable.h"
#include "Viewer/WmfViewerDlg.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "Control/XLControl.h"
#include "InputDocument.h"
#include "Root/KsarDataStd.h"
#include "ShellService.h"
#include "Site/KsarObj.h"

#include <filesystem>

namespace
{
using K = DialogItemKind;
using D = COutDesignDlg;

constexpr const char* kPrintText = "출력(&P)";
// ShowRunning swaps the two captions on the same button; OnButtonPrint decides by m_bRunning, not
// by the caption.
constexpr const char* kCancelText = "출력 취소";
// The one entry of the other options, off, given when the dialog first finds the list empty.
constexpr const char* kEtcEntry = "단면가정 삽도에 지질주상도 포함";

// Null when the control is missing or is not a CComboBox, so callers test the result before using
// it.
CComboBox* Combo(const CWnd& dlg, UINT nID)
{
  return dynamic_cast<CComboBox*>(dlg.GetDlgItem(static_cast<int>(nID)));
}

void Enable(const CWnd& dlg, UINT nID, BOOL bEnable)
{
  if (CWnd* pWnd = dlg.GetDlgItem(static_cast<int>(nID)))
    pWnd->EnableWindow(bEnable);
}

void Show(const CWnd& dlg, UINT nID, BOOL bShow)
{
  if (CWnd* pWnd = dlg.GetDlgItem(static_cast<int>(nID)))
    pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
} // namespace

void COutDesignDlg::RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.strCaption = "구조계산서 출력";
  t.size = CSize(282, 148);
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  // The progress bar and the status text have WS_VISIBLE taken away, so they stay hidden until
  // ShowRunning shows them. A combo box's height includes its dropped list: the side combo spans
  // 54 to 150 although the check combo starts at 72.
  t.items = {
      ReportItem(IDC_COMBO_SITE, K::ComboBox, "", CRect(8, 8, 274, 100), CBS_DROPDOWNLIST),
      ReportItem(static_cast<UINT>(-1), K::GroupBox, "출력 방식", CRect(8, 26, 274, 92)),
      ReportItem(IDC_RADIO_ONE, K::AutoRadioButton, "개별 타입 출력", CRect(16, 38, 96, 50), WS_GROUP),
      ReportItem(IDC_RADIO_CHECKED, K::AutoRadioButton, "선택 타입 출력", CRect(100, 38, 180, 50)),
      ReportItem(IDC_RADIO_ALL, K::AutoRadioButton, "모든 타입 출력", CRect(184, 38, 266, 50)),
      ReportItem(IDC_COMBO_SIDE, K::ComboBox, "", CRect(16, 54, 266, 150), CBS_DROPDOWNLIST | WS_VSCROLL),
      ReportItem(IDC_COMBO_CHECK, K::ComboBox, "", CRect(16, 72, 266, 168),
           CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS),
      ReportItem(IDC_STATIC_STATUS, K::StaticLeft, "진행상태", CRect(8, 98, 274, 106), 0, WS_VISIBLE),
      ReportItem(IDC_PROGRESS, K::Progress, "", CRect(8, 108, 274, 118), 0, WS_VISIBLE),
      ReportItem(IDC_BUTTON_VIEWER, K::PushButton, "삽입도면 보기", CRect(8, 126, 60, 140)),
      ReportItem(IDC_BUTTON_OPTION, K::PushButton, "옵션(&O)", CRect(64, 126, 116, 140)),
      ReportItem(IDC_BUTTON_PRINT, K::DefPushButton, kPrintText, CRect(120, 126, 170, 140)),
      ReportItem(IDC_BUTTON_OPEN, K::PushButton, "출력파일 열기", CRect(174, 126, 226, 140), 0, WS_TABSTOP),
      ReportItem(IDOK, K::PushButton, "닫기(&C)", CRect(230, 126, 274, 140)),
  };
  CResourceTable::Get().RegisterDialogTemplate(t);
}

const CMessageMap* COutDesignDlg::GetThisMessageMap()
{
  // The three radio buttons share one handler, which works out the mode from the button that is
  // checked.
  static const CMessageMap map = CMessageMapBuilder<COutDesignDlg>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_RADIO_ONE, &COutDesignDlg::OnRadioMode)
                                     .OnBnClicked(IDC_RADIO_CHECKED, &COutDesignDlg::OnRadioMode)
                                     .OnBnClicked(IDC_RADIO_ALL, &COutDesignDlg::OnRadioMode)
                                     .OnBnClicked(IDC_BUTTON_PRINT, &COutDesignDlg::OnButtonPrint)
                                     .OnBnClicked(IDC_BUTTON_OPEN, &COutDesignDlg::OnButtonOpen)
                                     .OnBnClicked(IDC_BUTTON_OPTION, &COutDesignDlg::OnButtonOption)
                                     .OnBnClicked(IDC_BUTTON_VIEWER, &COutDesignDlg::OnButtonViewer)
                                     .Build();
  return &map;
}

INT_PTR COutDesignDlg::DoModal()
{
  RegisterTemplate();
  return CDialog::DoModal();
}

void COutDesignDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  // Ties m_comboCheck to its control; FillSideLists and ApplyMode work through this member, so the
  // tie must exist before they run.
  DDX_Control(pDX, IDC_COMBO_CHECK, m_comboCheck);
}

BOOL COutDesignDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  // The report is written for the site the program set; the list only shows it.
  if (CComboBox* pSites = Combo(*this, IDC_COMBO_SITE))
  {
    const CKsarDataStd* pData = m_pStd ? m_pStd->m_pDataStd : nullptr;
    for (INT_PTR i = 0; pData && i < pData->GetTempObjSize(); ++i)
    {
      CString s;
      const CKsarObj* pSite = pData->GetTempObj(i);
      // Numbers shown count from 1 while sites are indexed from 0: site 0 appears as "가시설 1". A
      // null site keeps its entry with an empty name, so list positions still match site indexes.
      s.Format("가시설%2d : %s", static_cast<int>(i) + 1, pSite ? pSite->GetName().str() : "");
      pSites->AddString(s);
    }
    pSites->SetCurSel(m_pStd ? static_cast<int>(m_pStd->m_nTmpObj) : -1);
    pSites->EnableWindow(FALSE);
  }
  // Every opening starts in mode 0. The member and the radio button are set together because
  // ApplyMode reads only the member.
  m_nMode = 0;
  CheckRadioButton(IDC_RADIO_ONE, IDC_RADIO_ALL, IDC_RADIO_ONE);
  FillSideLists();
  if (m_pStd && m_pStd->m_pEtcList->GetItemSize() == 0)
    m_pStd->m_pEtcList->AddItem(kEtcEntry, FALSE);
  ApplyMode();
  if (auto* pProgress = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)))
    pProgress->SetRange32(0, COutDesignWorker::kProgressRange);
  // Comes after the lists and the mode are set: it overrides the buttons FillSideLists enabled and
  // lets "출력파일 열기" be used only if a path is held.
  ShowRunning(m_bRunning);
  CXLControl::GetWmfViewer()->CreateOrShowWindow(nullptr, FALSE);
  return TRUE;
}

// Fills both lists in the same order, one entry per analysed side, so a list position is also the
// side number. OnButtonPrint relies on this when it passes positions on as sides; sorting or
// filtering one list would write the wrong sides.
void COutDesignDlg::FillSideLists()
{
  CComboBox* pSides = Combo(*this, IDC_COMBO_SIDE);
  if (!pSides)
    return;
  pSides->ResetContent();
  m_comboCheck.ResetContent();
  for (LONG n = 0; n < GetSideCount(); ++n)
  {
    pSides->AddString(GetSideItemText(n));
    m_comboCheck.AddString(GetSideItemText(n));
  }
  // On an empty list this selects nothing and GetCurSel later gives -1. Otherwise side 0 is
  // selected, and checked below, so modes 0 and 1 both begin with something to write.
  pSides->SetCurSel(0);
  if (m_comboCheck.GetCount() > 0)
    m_comboCheck.SetCheck(0, TRUE);
  for (UINT nID : {IDC_BUTTON_OPTION, IDC_RADIO_ONE, IDC_RADIO_CHECKED})
    Enable(*this, nID, TRUE);
}

// Mode 0 opens the single-side combo, mode 1 the check combo, and mode 2 neither, since it needs
// no choice. A run closes both.
void COutDesignDlg::ApplyMode()
{
  Enable(*this, IDC_COMBO_SIDE, m_nMode == 0 && !m_bRunning);
  m_comboCheck.EnableWindow(m_nMode == 1 && !m_bRunning);
}

void COutDesignDlg::OnRadioMode()
{
  const int nChecked = GetCheckedRadioButton(IDC_RADIO_ONE, IDC_RADIO_ALL);
  // Relies on the three radio ids being consecutive in mode order: IDC_RADIO_CHECKED gives 5012 -
  // 5011 = 1. No checked button gives mode 0.
  m_nMode = nChecked ? nChecked - static_cast<int>(IDC_RADIO_ONE) : 0;
  ApplyMode();
}

void COutDesignDlg::ShowRunning(BOOL bRunning)
{
  // A run may go without a window; there is then nothing to change.
  if (!GetSafeHwnd())
    return;
  SetDlgItemText(IDC_BUTTON_PRINT, bRunning ? kCancelText : kPrintText);
  // The worker reads the options and the model: nothing that changes them is offered meanwhile.
  for (UINT nID : {static_cast<UINT>(IDOK), IDC_BUTTON_OPTION, IDC_RADIO_ONE, IDC_RADIO_CHECKED, IDC_RADIO_ALL})
    Enable(*this, nID, !bRunning);
  // ApplyMode reads m_bRunning, not bRunning, so the member must already hold the new state when
  // ShowRunning is called.
  ApplyMode();
  Enable(*this, IDC_BUTTON_OPEN, !bRunning && IsOpenEnabled());
  Show(*this, IDC_PROGRESS, bRunning);
  Show(*this, IDC_STATIC_STATUS, bRunning);
  // Puts the neutral text back so that a new run does not open with the last status of an earlier
  // one.
  if (bRunning)
    SetDlgItemText(IDC_STATIC_STATUS, "진행상태");
}

void COutDesignDlg::OnButtonPrint()
{
  // During a run the same button cancels. The return keeps the click from also opening the save
  // dialog.
  if (m_bRunning)
  {
    CancelRun();
    return;
  }
  if (!m_pStd)
    return;
  CComboBox* pSides = Combo(*this, IDC_COMBO_SIDE);
  const LONG nCurrent = pSides ? pSides->GetCurSel() : -1;
  std::vector<LONG> arrChecked;
  for (int i = 0; i < m_comboCheck.GetCount(); ++i)
    if (m_comboCheck.GetCheck(i))
      arrChecked.push_back(i);
  // Checked before the save dialog so that no file is asked for when there is nothing to write.
  // The result serves only this test and the proposed name; StartRun gets the mode and the raw
  // choices.
  const std::vector<LONG> arrSide = ChooseSides(m_nMode, nCurrent, arrChecked);
  if (arrSide.empty())
    return;
  // The proposal lies in the project's folder (an unsaved project: the prompt's work folder).
  const IInputDocument* pDoc = m_pStd->m_pDoc;
  const CString strProject = pDoc ? pDoc->GetPathName() : CString();
  // For a project at "C:\work\a.prj" this is "C:\work".
  const CString strFolder =
      strProject.IsEmpty() ? CString()
                           : CString(std::filesystem::path(strProject.GetString()).parent_path().string().c_str());
  // The first side gives the name because its workbook takes the chosen path. The dialog's own
  // overwrite prompt covers just that path; later targets are asked about in StartRun.
  CFileDialog dialog(FALSE, ".xlsx", ProposeReportName(m_pStd->GetAnalysisString(arrSide.front())),
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Excel 통합 문서 (*.xlsx)|*.xlsx||", this);
  // lpstrInitialDir keeps a bare pointer into strFolder, so strFolder must stay alive and
  // unchanged until DoModal returns.
  if (!strFolder.IsEmpty())
    dialog.m_ofn.lpstrInitialDir = strFolder.GetString();
  dialog.m_ofn.lpstrTitle = "엑셀 파일저장";
  if (dialog.DoModal() != IDOK)
    return;
  StartRun(m_nMode, nCurrent, arrChecked, dialog.GetPathName());
}

void COutDesignDlg::OnButtonOpen()
{
  if (!m_strOutPath.IsEmpty())
    ShellExecute(nullptr, "open", m_strOutPath, nullptr, nullptr, SW_SHOWNORMAL);
}

void COutDesignDlg::OnButtonOption()
{
  if (m_pStd && !m_bRunning)
    m_pStd->m_pOptionSheet->RunOptions(this);
}

void COutDesignDlg::OnButtonViewer()
{
  CXLControl::GetWmfViewer()->CreateOrShowWindow(nullptr, TRUE);
}

void COutDesignDlg::OnOK()
{
  if (!m_bRunning)
    EndDialog(IDOK);
}

// Escape and the caption's close box arrive here without the "닫기(&C)" button, so disabling that
// button is not enough and the run must be tested again.
void COutDesignDlg::OnCancel()
{
  if (!m_bRunning)
    EndDialog(IDCANCEL);
}
