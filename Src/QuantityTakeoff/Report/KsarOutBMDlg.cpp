// The quantity report dialog: its template, the preview layout, showing a node in a grid, the
// computation of the project and the buttons of the bottom band.
#include "Report/KsarOutBMDlg.h"

#include "Options/KsarBMOptDlg.h"
#include "Root/KsarOutBMStd.h"

#include "Base/QnBaseBMStd.h"
#include "Editor/DialogUserBM.h"

#include "Controls/ComboBox.h"
#include "Dialog/DataExchange.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "Control/XLControl.h"
#include "Viewer/WmfViewerDlg.h"

#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"

#include <algorithm>

namespace
{
constexpr const char* kNoData = "출력 할 데이터가 없습니다.";
constexpr int kMessageWidth = 600;
constexpr int kMessageHeight = 50;

// The template in dialog units: the previews over a bottom band with the preview choice, the
// buttons, the output status and its progress.
const CDialogTemplate& ReportTemplate()
{
  static const CDialogTemplate t = []
  {
    CDialogTemplate d;
    d.nIDD = CKsarOutBMDlg::IDD;
    d.size = CSize(520, 300);
    d.dwStyle = WS_CHILD;
    // dwStyleOff takes away styles a control would otherwise have. The right grid and the select
    // button pass WS_VISIBLE there and so start hidden.
    auto add = [&d](UINT nID, DialogItemKind kind, const char* caption, CRect rect, DWORD dwStyle = 0,
                    DWORD dwStyleOff = 0)
    {
      CDialogItem item;
      item.nID = nID;
      item.kind = kind;
      item.strCaption = caption;
      item.rect = rect;
      item.dwStyle = dwStyle;
      item.dwStyleOff = dwStyleOff;
      d.items.push_back(item);
    };
    add(CKsarOutBMDlg::IDC_GRID_LEFT, DialogItemKind::Grid, "", CRect(0, 0, 520, 254));
    add(CKsarOutBMDlg::IDC_GRID_RIGHT, DialogItemKind::Grid, "", CRect(260, 0, 520, 254), 0, WS_VISIBLE);
    add(CKsarOutBMDlg::IDC_FRAME_BOTTOM, DialogItemKind::GroupBox, "", CRect(0, 254, 520, 300));
    add(CKsarOutBMDlg::IDC_FRAME_PREVIEW, DialogItemKind::GroupBox, "", CRect(4, 257, 218, 280));
    add(CKsarOutBMDlg::IDC_LABEL_PREVIEW, DialogItemKind::StaticLeft,
        "미리보기 화면 개수 :", CRect(8, 265, 78, 275));
    // The height of 60 units includes the opened list, not just the closed box.
    add(CKsarOutBMDlg::IDC_COMBO_PREVIEW, DialogItemKind::ComboBox, "", CRect(80, 263, 122, 323),
        CBS_DROPDOWNLIST);
    add(CKsarOutBMDlg::IDC_LABEL_ARRANGE, DialogItemKind::StaticLeft,
        "화면정렬 : ", CRect(128, 265, 162, 275));
    // WS_GROUP opens the radio group, so checking one arrangement button clears the other.
    add(CKsarOutBMDlg::IDC_RADIO_VERTICAL, DialogItemKind::AutoRadioButton, "수직", CRect(162, 264, 189, 276),
        WS_GROUP);
    add(CKsarOutBMDlg::IDC_RADIO_HORIZONTAL, DialogItemKind::AutoRadioButton, "수평",
        CRect(189, 264, 216, 276));
    add(CKsarOutBMDlg::IDC_BUTTON_USERBM, DialogItemKind::PushButton, "사용자 수량 입력",
        CRect(222, 261, 284, 277));
    // Has the same rectangle as the option button added next; being hidden, it does not cover it.
    add(CKsarOutBMDlg::IDC_BUTTON_SELECT, DialogItemKind::PushButton, "수량산출 공종 선택",
        CRect(286, 261, 342, 277), 0, WS_VISIBLE);
    add(CKsarOutBMDlg::IDC_BUTTON_OPTION, DialogItemKind::PushButton, "수량 산출 옵션",
        CRect(286, 261, 342, 277));
    add(CKsarOutBMDlg::IDC_BUTTON_WMF, DialogItemKind::PushButton, "출력된 삽도 보기",
        CRect(344, 261, 404, 277));
    add(CKsarOutBMDlg::IDC_CHECK_ALL, DialogItemKind::AutoCheckBox, "전체분 출력", CRect(406, 263, 452, 275));
    add(CKsarOutBMDlg::IDC_BUTTON_PRINT, DialogItemKind::PushButton, "수량산출서 출력",
        CRect(454, 261, 516, 277));
    add(CKsarOutBMDlg::IDC_STATIC_STATUS, DialogItemKind::StaticLeft, "수량산출서 출력 대기......",
        CRect(6, 284, 200, 296));
    add(CKsarOutBMDlg::IDC_PROGRESS, DialogItemKind::Progress, "", CRect(202, 284, 440, 296));
    add(CKsarOutBMDlg::IDC_BUTTON_CANCEL, DialogItemKind::PushButton, "출력취소", CRect(442, 282, 516, 298));
    return d;
  }();
  return t;
}
} // namespace

const CMessageMap* CKsarOutBMDlg::GetThisMessageMap()
{
  // The map is chained to that of CXTResizeDialog, so messages not listed here still reach the
  // base class. Both radio buttons share a handler, which reads the checked button itself.
  static const CMessageMap map =
      CMessageMapBuilder<CKsarOutBMDlg>(CXTResizeDialog::GetThisMessageMap())
          .OnSize(&CKsarOutBMDlg::OnSizeReport)
          .OnCbnSelChange(IDC_COMBO_PREVIEW, &CKsarOutBMDlg::OnSelchangeComboPreview)
          .OnBnClicked(IDC_RADIO_VERTICAL, &CKsarOutBMDlg::OnRadioArrange)
          .OnBnClicked(IDC_RADIO_HORIZONTAL, &CKsarOutBMDlg::OnRadioArrange)
          .OnBnClicked(IDC_BUTTON_OPTION, &CKsarOutBMDlg::OnButtonOption)
          .OnBnClicked(IDC_BUTTON_USERBM, &CKsarOutBMDlg::OnButtonUserBm)
          .OnBnClicked(IDC_BUTTON_WMF, &CKsarOutBMDlg::OnButtonWmf)
          .OnBnClicked(IDC_BUTTON_PRINT, &CKsarOutBMDlg::OnButtonPrintSelect)
          .OnBnClicked(IDC_BUTTON_CANCEL, &CKsarOutBMDlg::OnButtonPrintCancel)
          .OnMouseMove(&CKsarOutBMDlg::OnMouseMoveReport)
          .OnKillFocus(&CKsarOutBMDlg::OnKillFocusReport)
          .Build();
  return &map;
}

CKsarOutBMDlg::CKsarOutBMDlg(CWnd* pParent) : CXTResizeDialog(IDD, pParent) {}

CKsarOutBMDlg::~CKsarOutBMDlg()
{
  // The worker never waits for this thread, so joining it cannot block for long.
  m_bCancelPrint = 1;
  // The worker's messages arrive through this target; dropping it before the join keeps a late one
  // from reaching a dialog that is being torn down.
  m_pOutputTarget.reset();
  // The worker runs DoWork on this object and reads its members, so it must have ended before the
  // window, the nodes and the members go.
  WaitForEnd();
  if (GetSafeHwnd())
    DestroyWindow();
  ClearBMTreeInfo();
}

BOOL CKsarOutBMDlg::CreateReport(CWnd* pParent)
{
  CResourceTable::Get().RegisterDialogTemplate(ReportTemplate());
  return Create(IDD, pParent);
}

void CKsarOutBMDlg::DoDataExchange(CDataExchange* pDX)
{
  CXTResizeDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_GRID_LEFT, m_Grid[0]);
  DDX_GridControl(pDX, IDC_GRID_RIGHT, m_Grid[1]);
}

BOOL CKsarOutBMDlg::OnInitDialog()
{
  CXTResizeDialog::OnInitDialog();
  // The root has to be set with SetOutBMStd before CreateReport. Without it the set-up stops here,
  // m_bInitialized stays FALSE and SettingGrid does nothing.
  if (!m_pOutBMStd)
    return FALSE;
  // The two corners in each call are the dialog corners that the control's top-left and
  // bottom-right follow. Different corners make a control stretch; the same corner twice, as in
  // the loop below, keeps its size.
  SetResize(IDC_GRID_LEFT, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_GRID_RIGHT, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_FRAME_BOTTOM, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_STATIC_STATUS, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_PROGRESS, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_BUTTON_CANCEL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_FRAME_PREVIEW, IDC_LABEL_PREVIEW, IDC_LABEL_ARRANGE, IDC_COMBO_PREVIEW,
                   IDC_RADIO_VERTICAL, IDC_RADIO_HORIZONTAL, IDC_BUTTON_USERBM, IDC_BUTTON_SELECT,
                   IDC_BUTTON_OPTION, IDC_BUTTON_WMF, IDC_BUTTON_PRINT, IDC_CHECK_ALL})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMBO_PREVIEW)))
  {
    pCombo->ResetContent();
    pCombo->AddString("1개");
    pCombo->AddString("2개");
    pCombo->SetCurSel(0);
  }
  m_nPreviews = 1;
  m_nArrange = 0;
  CheckRadioButton(IDC_RADIO_VERTICAL, IDC_RADIO_HORIZONTAL, IDC_RADIO_VERTICAL);
  // The arrangement only matters with two previews, so the radio buttons are disabled for one.
  GetDlgItem(IDC_RADIO_VERTICAL)->EnableWindow(m_nPreviews == 2);
  GetDlgItem(IDC_RADIO_HORIZONTAL)->EnableWindow(m_nPreviews == 2);
  // Size messages can arrive while the window is still being created. SettingGrid ignores them
  // until this flag is set, which makes the call below the first real layout.
  m_bInitialized = TRUE;
  SettingGrid();
  return TRUE;
}

BOOL CKsarOutBMDlg::PreTranslateMessage(MSG* pMsg)
{
  // Escape would end the child dialog that the view shows.
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    return TRUE;
  return CXTResizeDialog::PreTranslateMessage(pMsg);
}

void CKsarOutBMDlg::OnSizeReport(UINT nType, int cx, int cy)
{
  // The base class moves the anchored controls first. SettingGrid then has to place the grids
  // again, because the anchors know nothing of the split into two halves.
  CXTResizeDialog::OnSize(nType, cx, cy);
  SettingGrid();
}

void CKsarOutBMDlg::SettingGrid()
{
  if (!m_bInitialized || !GetSafeHwnd())
    return;
  CRect area;
  GetClientRect(&area);
  if (CWnd* pFrame = GetDlgItem(IDC_FRAME_BOTTOM))
  {
    // The rectangle is in screen coordinates, but only its height is used, so it needs no
    // conversion to client coordinates.
    CRect frame;
    pFrame->GetWindowRect(&frame);
    area.bottom -= frame.Height();
  }
  CWnd* pLeft = GetDlgItem(IDC_GRID_LEFT);
  CWnd* pRight = GetDlgItem(IDC_GRID_RIGHT);
  if (!pLeft || !pRight)
    return;
  // Every count other than 2 is laid out as a single preview, including the 0 that a combo box
  // without a selection gives (-1 + 1).
  if (m_nPreviews != 2)
  {
    pLeft->MoveWindow(&area);
    pRight->ShowWindow(SW_HIDE);
    return;
  }
  CRect first = area;
  CRect second = area;
  // The second half starts where the first ends, so an odd size loses no pixel: a height of 501
  // gives 250 above and 251 below.
  if (m_nArrange == 0)
  {
    first.bottom = area.top + area.Height() / 2;
    second.top = first.bottom;
  }
  else
  {
    first.right = area.left + area.Width() / 2;
    second.left = first.right;
  }
  pLeft->MoveWindow(&first);
  pRight->MoveWindow(&second);
  pRight->ShowWindow(SW_SHOW);
}

void CKsarOutBMDlg::OnSelchangeComboPreview()
{
  auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMBO_PREVIEW));
  if (!pCombo)
    return;
  m_nPreviews = pCombo->GetCurSel() + 1;
  GetDlgItem(IDC_RADIO_VERTICAL)->EnableWindow(m_nPreviews == 2);
  GetDlgItem(IDC_RADIO_HORIZONTAL)->EnableWindow(m_nPreviews == 2);
  SettingGrid();
}

void CKsarOutBMDlg::OnRadioArrange()
{
  // With neither button checked the result is 0, the stacked layout.
  m_nArrange =
      GetCheckedRadioButton(IDC_RADIO_VERTICAL, IDC_RADIO_HORIZONTAL) == IDC_RADIO_HORIZONTAL ? 1 : 0;
  SettingGrid();
}

void CKsarOutBMDlg::OnMouseMoveReport(UINT, CPoint)
{
  // Only the first move after a focus loss takes the focus; OnKillFocusReport clears the flag to
  // allow the next. Without the flag every mouse move would call SetFocus.
  if (!m_bFocus)
  {
    m_bFocus = TRUE;
    SetFocus();
  }
}

void CKsarOutBMDlg::OnKillFocusReport(CWnd*)
{
  m_bFocus = FALSE;
}

void CKsarOutBMDlg::SetGridMessage(int nGrid, const CString& strText)
{
  // An empty text leaves the grid's present contents and size untouched.
  if (strText.IsEmpty())
    return;
  CGridCtrlMng& grid = GetGrid(nGrid);
  grid.SetGridDefault(1, 1, 0, 0);
  grid.SetTextMatrix(0, 0, strText);
  grid.SetColumnWidth(0, kMessageWidth);
  grid.SetRowHeight(0, kMessageHeight);
}

// Records the node and the grid before anything is drawn, because OnButtonUserBm later edits the
// node recorded here. A null node clears the record for that grid but does not touch what the grid
// displays. pNode must really point to a BMTREE_INFO, since the cast checks nothing.
void CKsarOutBMDlg::SetDataInit(void* pNode, int nGrid)
{
  // Any number other than 1 means the left grid, the same rule as in GetGrid.
  const int g = nGrid == 1 ? 1 : 0;
  auto* pInfo = static_cast<BMTREE_INFO*>(pNode);
  m_pShown[g] = pInfo;
  m_nLastGrid = g;
  if (!pInfo)
    return;
  CGridCtrlMng& grid = m_Grid[g];
  switch (pInfo->nType)
  {
  case BMTREE_INFO::kHeading:
    SetGridMessage(g, kNoData);
    break;
  case BMTREE_INFO::kSummary:
    ShowSummary(grid, *pInfo);
    break;
  case BMTREE_INFO::kBasis:
    if (m_pQnBaseBM)
      m_pQnBaseBM->PrintBMListToGrid(&grid, pInfo->pArrBMString);
    // The first column is widened to 200 only when a second one stands beside it.
    if (!CheckEmptyTreeInfoSum(pInfo) && grid.GetColumnCount() > 1)
      grid.SetColumnWidth(0, 200);
    break;
  case BMTREE_INFO::kAccount:
    if (pInfo->pOutBMObj && !CheckEmptyTreeInfoSum(pInfo))
    {
      pInfo->pOutBMObj->SetGridDataEarthWorkAccount(&grid);
      pInfo->pOutBMObj->SetDataInitEarthWorkAccount(&grid);
    }
    break;
  default:
    break;
  }
}

void CKsarOutBMDlg::ShowSummary(CGridCtrlMng& grid, const BMTREE_INFO& info)
{
  if (!info.pArrBMSumString)
    return;
  if (m_pQnBaseBM)
    m_pQnBaseBM->PrintBMSumListToGrid(&grid, info.pArrBMSumString, 1);
  // The titles go into row 0 after the list has been printed, so they replace whatever it put
  // there. With two sites there are 4 + 2 + 1 = 7 titles; the loop stops at the smaller of the
  // title and column counts. The merge covers columns 0 and 1, which are both titled "공종".
  if (info.pArrBMSumString->GetSize() > 0)
  {
    CStringArray titles;
    GetStringSumTitle(titles, &info);
    for (int c = 0; c < grid.GetColumnCount() && c < titles.GetSize(); ++c)
      grid.SetTextMatrix(0, c, titles[c]);
    grid.MergeGrid(0, 0, 0, 1);
  }
  // Tested after printing, so the message cell replaces the blank table and the width pass below
  // is skipped.
  if (CheckEmptyTreeInfoSum(&info))
  {
    // The subtraction turns the reference back into the index 0 or 1, so grid must be an element
    // of m_Grid.
    SetGridMessage(static_cast<int>(&grid - m_Grid), kNoData);
    return;
  }
  // Each column at least its usual width and wide enough for its longest text (work and size names
  // run long), so no cell is cut off.
  constexpr int kCellPadding = 12;
  for (int c = 0; c < grid.GetColumnCount(); ++c)
  {
    // The usual width is only the starting value. A longest text of 95 needs 95 + 12 = 107, which
    // widens column 0 from 100 to 107 but leaves column 1 at 110.
    int nWidth = c == 1 ? 110 : c == 2 ? 130 : 100;
    for (int r = 0; r < grid.GetRowCount(); ++r)
      nWidth =
          std::max(nWidth, static_cast<int>(grid.GetTextExtent(grid.GetTextMatrix(r, c)).cx) + kCellPadding);
    grid.SetColumnWidth(c, nWidth);
  }
  grid.MergeGrid(0, grid.GetRowCount() - 1, 0, 1);
}

LONG CKsarOutBMDlg::GetSizeCalcBM() const
{
  if (!m_pOutBMStd)
    return 0;
  // With three site objects and the flags 1, 0, 1 the result is 3 + 2 = 5, or just 3 when
  // m_bAllCalc is set. A flag with a value other than 1 is not counted.
  LONG nSize = static_cast<LONG>(m_pOutBMStd->GetTempOutBMSize());
  if (!m_pOutBMStd->m_bAllCalc)
    for (INT_PTR i = 0; i < m_pOutBMStd->m_nArrCalcBM.GetSize(); ++i)
      nSize += m_pOutBMStd->m_nArrCalcBM[i] == 1 ? 1 : 0;
  return nSize;
}

int CKsarOutBMDlg::CreateBM(int nKeep)
{
  if (!m_pOutBMStd)
    return 0;
  // A refusal returns 0, just like a missing root or missing project data, so a caller cannot tell
  // them apart by the result; only this case shows a message.
  if (m_bPrinting)
  {
    AfxMessageBox("엑셀 출력 중에는 수량집계가 불가능합니다.");
    return 0;
  }
  CXLControl::GetWmfViewer()->CreateOrShowWindow(this, 0);
  if (!m_pOutBMStd->m_pDataStd)
    return 0;
  // The report nodes point into the lists computed here, which is why a result of 1 obliges the
  // caller to rebuild them before showing or printing one.
  const int nDone = m_pOutBMStd->ComputeAll(nKeep);
  // Re-aggregation computes nothing: its notes were shown by the computation that made them.
  if (nDone && !nKeep)
    ShowTakeOffNotes();
  return nDone;
}

void CKsarOutBMDlg::ShowTakeOffNotes() const
{
  CString strText;
  // Each note brings its own leading line break, so the text stays empty only when no site has a
  // note, and then no box appears.
  ForEachSite(
      [&](const CKsarOutBMObj& obj, LONG)
      {
        const CStringArray& notes = obj.GetNotes();
        for (INT_PTR i = 0; i < notes.GetSize(); ++i)
          strText += "\n" + notes[i];
      });
  if (!strText.IsEmpty())
    AfxMessageBox("수량 산출 중 확인이 필요한 항목이 있습니다:" + strText, MB_OK | MB_ICONWARNING);
}

void CKsarOutBMDlg::OnButtonWmf()
{
  CXLControl::GetWmfViewer()->CreateOrShowWindow(this, 1);
}

void CKsarOutBMDlg::OnButtonOption()
{
  RunQuantityOptions();
}

BOOL CKsarOutBMDlg::RunQuantityOptions()
{
  if (!m_pOutBMStd)
    return FALSE;
  // The worker reads the options' lists while it writes.
  if (m_bPrinting)
  {
    AfxMessageBox("엑셀 출력 중에는 수량 산출 옵션을 바꿀 수 없습니다.");
    return FALSE;
  }
  // The dialog works on the same root and can change the flags there, so the old values must be
  // copied before it opens to have something to compare with.
  const CLongArray before = m_pOutBMStd->m_nArrCalcBM;
  CKsarBMOptDlg dlg(this);
  dlg.SetOutBMStd(m_pOutBMStd);
  // Closing with OK is not enough: a negative index means that no output flag changed, and then
  // nothing is sent.
  if (dlg.DoModal() != IDOK || FirstChangedCalcFlag(before, m_pOutBMStd->m_nArrCalcBM) < 0)
    return FALSE;
  ::SendMessage(GetMainWindow(), WM_KSAR_REAGGREGATE_QUANTITIES, 0, 0);
  // SendMessage returns only after the main window's handler has finished, so the caller gets TRUE
  // when the request has already been dealt with.
  return TRUE;
}

void CKsarOutBMDlg::OnButtonUserBm()
{
  // The button acts on the node shown last, in whichever grid that was. Nodes without a record
  // list, such as one where pArrBMData was never set, are passed over silently.
  const BMTREE_INFO* pInfo = m_pShown[m_nLastGrid];
  if (!pInfo || !pInfo->pArrBMData)
    return;
  // The records are frozen while the worker writes them.
  if (m_bPrinting)
  {
    AfxMessageBox("엑셀 출력 중에는 사용자 수량을 입력할 수 없습니다.");
    return;
  }
  CDialogUserBM editor(this);
  editor.SetBM(pInfo->pArrBMData);
  // The root keeps what the user entered, so recomputations and the project file keep it too.
  if (editor.DoModal() == IDOK && pInfo->pOutBMObj)
    pInfo->pOutBMObj->TakeUserEdit(pInfo->pArrBMData, editor.GetReplacedRecords());
  // Runs after a cancelled editor as well as after OK. The 1 asks for re-aggregation only, so the
  // take-off notes are not shown again.
  CreateBM(1);
}
