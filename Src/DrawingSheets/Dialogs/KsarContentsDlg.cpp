// The drawing-list dialog: its template, the site combo, the list grid and its three buttons.
#include "Dialogs/KsarContentsDlg.h"

#include "Cover/ContentsScale.h"
#include "Dialogs/DialogItem.h"
#include "Set/KsarOutDrawStd.h"

#include "Dialog/DataExchange.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Numbers.h"
#include "ObjectContainers.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/RootRecords.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// Edits the drawing list of one site at a time in a grid that holds only a text copy of the
// records. FillGrid copies the records into the grid and WriteBack copies the editable columns
// back. Grid row r shows record r - 1 below the header row, so WriteBack has to run before the
// shown site changes or a record is inserted or removed, and FillGrid after it. The site's array
// holds plain pointers, which OnAdd allocates and OnDelete frees.
void RegisterTemplate()
{
  using D = CKsarContentsDlg;
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.size = {370, 300};
  t.strCaption = "목차 출력";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(DialogItem(D::IDC_SITE, DialogItemKind::ComboBox), CRect(7, 7, 230, 100));
  layout.Place(DialogItem(D::IDC_GRID, DialogItemKind::Grid), CRect(7, 26, 363, 270));
  layout.Place(DialogItem(D::IDC_RECOMMEND, DialogItemKind::PushButton, "권고안"), CRect(7, 278, 57, 292));
  layout.Place(DialogItem(D::IDC_ADD, DialogItemKind::PushButton, "추가"), CRect(62, 278, 112, 292));
  layout.Place(DialogItem(D::IDC_DELETE, DialogItemKind::PushButton, "삭제"), CRect(117, 278, 167, 292));
  layout.Place(DialogItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(313, 278, 363, 292));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A whole number of at least 1, or 0 for any other text.
int SheetCount(const CString& text)
{
  // The whole text must be the number, apart from blanks around it: " 12 " gives 12, while "3a"
  // and "10000" give 0. For text of blanks only, the loop below moves end off p, and it is n >= 1
  // that rejects it. An overflowing number comes back from the conversion as a limit of LONG and
  // fails the range test.
  const char* p = text.GetString();
  char* end = nullptr;
  const LONG n = _tcstol(p, &end, 10);
  while (end && (*end == ' ' || *end == '\t'))
    ++end;
  return end != p && end && *end == '\0' && n >= 1 && n <= 9999 ? static_cast<int>(n) : 0;
}
} // namespace

CString CContentsGrid::CheckCellText(int nRow, int nCol, const CString& text) const
{
  // Row 0 holds the column captions and is exempt. The test is the one WriteBack uses, so a count
  // accepted here is also stored there.
  if (nRow > 0 && nCol == CKsarContentsDlg::ColSheets && SheetCount(text) == 0)
    return "매수는 1 이상의 정수로 입력하세요.";
  return CGridCtrl::CheckCellText(nRow, nCol, text);
}

const CMessageMap* CKsarContentsDlg::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    return CMessageMapBuilder<CKsarContentsDlg>(CUserDialog::GetThisMessageMap())
        .OnControl(CBN_SETFOCUS, IDC_SITE, &CKsarContentsDlg::OnSetfocusSite)
        .OnCbnSelChange(IDC_SITE, &CKsarContentsDlg::OnSelchangeSite)
        .OnBnClicked(IDC_RECOMMEND, &CKsarContentsDlg::OnRecommend)
        .OnBnClicked(IDC_ADD, &CKsarContentsDlg::OnAdd)
        .OnBnClicked(IDC_DELETE, &CKsarContentsDlg::OnDelete)
        .Build();
  }();
  return &map;
}

CKsarContentsDlg::CKsarContentsDlg(CKsarOutDrawStd& set) : CUserDialog(IDD), m_set(set)
{
  RegisterTemplate();
}

void CKsarContentsDlg::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SITE, m_combo);
  DDX_GridControl(pDX, IDC_GRID, m_grid);
}

BOOL CKsarContentsDlg::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  SetWindowText("목차 출력");
  // A site whose list is empty is given the default before the grid is first filled. This also
  // applies to a list the user emptied earlier, so its rows come back at the next opening.
  for (LONG i = 0; CKsarObj* pSite = m_set.GetSite(i); ++i)
  {
    CString entry;
    entry.Format("가시설%2d : %s", static_cast<int>(i + 1), pSite->GetName().GetString());
    m_combo.AddString(entry);
    if (pSite->m_arrContents.GetSize() == 0)
      m_set.SetDomContentsDefault(i);
  }
  m_nSite = 0;
  if (m_combo.GetCount() > 0)
    m_combo.SetCurSel(0);
  FillGrid();
  return TRUE;
}

CKsarObj* CKsarContentsDlg::ShownSite() const
{
  // Looked up anew at each call instead of keeping a pointer; the result is null when there is no
  // site at m_nSite, and callers have to test it.
  return m_set.GetSite(m_nSite);
}

void CKsarContentsDlg::FillGrid()
{
  m_grid.DeleteAllItems();
  const CKsarObj* pSite = ShownSite();
  const INT_PTR n = pSite ? pSite->m_arrContents.GetSize() : 0;
  m_grid.SetColumnCount(ColCount);
  // One row more than the records, for the header; without a site only the header remains.
  m_grid.SetRowCount(static_cast<int>(n) + 1);
  m_grid.SetFixedRowCount(1);
  const char* const header[ColCount] = {"순 서",    "도   면   명", "매 수", "축척(A1)",
                                        "축척(A3)", "일련번호",     "비 고"};
  const int widths[ColCount] = {50, 200, 50, 80, 80, 80, 150};
  for (int c = 0; c < ColCount; ++c)
  {
    m_grid.SetColumnWidth(c, widths[c]);
    m_grid.SetTextMatrix(0, c, header[c]);
  }
  for (int r = 0; r <= n; ++r)
    m_grid.SetRowHeight(r, 20);
  for (int i = 0; i < n; ++i)
  {
    const auto* p = static_cast<const CKsarContents*>(pSite->m_arrContents.GetAt(i));
    const int r = i + 1;
    CString number, sheets;
    number.Format("%d", r);
    // m_nFlag carries the number of sheets.
    sheets.Format("%d", p->m_nFlag);
    m_grid.SetTextMatrix(r, ColNumber, number);
    m_grid.SetTextMatrix(r, ColTitle, p->m_strTitle);
    m_grid.SetTextMatrix(r, ColSheets, sheets);
    // The A1 column reads m_dScaleHalf and the A3 column m_dScale; swapping them would exchange
    // the two printed scales.
    m_grid.SetTextMatrix(r, ColScaleA1, ContentsScaleText(p->m_dScaleHalf));
    m_grid.SetTextMatrix(r, ColScaleA3, ContentsScaleText(p->m_dScale));
    m_grid.SetTextMatrix(r, ColSerial, p->m_strDrawingNumber);
    m_grid.SetTextMatrix(r, ColRemark, p->m_strRemark);
    // These are the columns WriteBack does not read, so typing in them would be lost. The number
    // is simply the row.
    for (const int c : {ColNumber, ColScaleA1, ColScaleA3})
      m_grid.SetItemState(r, c, GVIS_READONLY);
  }
}

void CKsarContentsDlg::WriteBack()
{
  CKsarObj* pSite = ShownSite();
  if (!pSite)
    return;
  // Bounded by both sides, so neither a missing row nor a missing record is touched. With 5
  // records and 4 grid rows, header included, 3 records are written.
  const int n = static_cast<int>(std::min<INT_PTR>(pSite->m_arrContents.GetSize(), m_grid.GetRowCount() - 1));
  for (int i = 0; i < n; ++i)
  {
    auto* p = static_cast<CKsarContents*>(pSite->m_arrContents.GetAt(i));
    // Kept for the comparison below, so that merely moving the focus to the combo does not mark
    // the document modified.
    const CKsarContents before = *p;
    const int r = i + 1;
    p->m_strTitle = m_grid.GetTextMatrix(r, ColTitle);
    // Text that is not a valid count leaves the old number: "abc" over 3 keeps 3.
    if (const int nSheets = SheetCount(m_grid.GetTextMatrix(r, ColSheets)); nSheets > 0)
      p->m_nFlag = nSheets;
    p->m_strDrawingNumber = m_grid.GetTextMatrix(r, ColSerial);
    p->m_strRemark = m_grid.GetTextMatrix(r, ColRemark);
    if (p->m_strTitle != before.m_strTitle || p->m_nFlag != before.m_nFlag ||
        p->m_strDrawingNumber != before.m_strDrawingNumber || p->m_strRemark != before.m_strRemark)
      m_set.NotifyDocumentModified();
  }
}

void CKsarContentsDlg::OnSetfocusSite()
{
  // The combo gains the focus before its selection changes, so m_nSite still names the site in the
  // grid.
  WriteBack();
}

void CKsarContentsDlg::OnSelchangeSite()
{
  const int nSel = m_combo.GetCurSel();
  // No selection, or the same site chosen again, keeps the grid as it is.
  if (nSel < 0 || nSel == m_nSite)
    return;
  // The edits of the site shown so far are kept even when the combo changed without the focus.
  WriteBack();
  // Only after WriteBack, which finds its target through m_nSite; set earlier, the old site's rows
  // would be written over the new site's records.
  m_nSite = nSel;
  FillGrid();
}

void CKsarContentsDlg::OnRecommend()
{
  // There is no WriteBack here, so edits that exist only in the grid are dropped by the refill.
  m_set.SetDomContentsDefault(m_nSite);
  m_set.NotifyDocumentModified();
  FillGrid();
}

void CKsarContentsDlg::OnAdd()
{
  CKsarObj* pSite = ShownSite();
  if (!pSite)
    return;
  // Must precede the insertion, which shifts the later records against their rows.
  WriteBack();
  const int nRow = m_grid.GetFocusCell().row;
  auto* pRecord = new CKsarContents;
  // The one-based row used as a zero-based index puts the new record after the focused one: with
  // row 2 focused, record 1, it goes to index 2 and shows in row 3. With the header or no row
  // focused it is appended.
  if (nRow > 0 && nRow <= pSite->m_arrContents.GetSize())
    pSite->m_arrContents.InsertAt(nRow, pRecord);
  else
    pSite->m_arrContents.Add(pRecord);
  m_set.NotifyDocumentModified();
  FillGrid();
}

void CKsarContentsDlg::OnDelete()
{
  CKsarObj* pSite = ShownSite();
  const int nRow = m_grid.GetFocusCell().row;
  // The header and rows beyond the list have no record to delete.
  if (!pSite || nRow <= 0 || nRow > pSite->m_arrContents.GetSize())
  {
    AfxMessageBox("삭제할 목차를 선택하세요");
    return;
  }
  WriteBack();
  // RemoveAt drops only the pointer, so the record is freed first, while the array still gives
  // access to it. Row 3 is index 2.
  delete pSite->m_arrContents.GetAt(nRow - 1);
  pSite->m_arrContents.RemoveAt(nRow - 1);
  m_set.NotifyDocumentModified();
  FillGrid();
}

void CKsarContentsDlg::OnOK()
{
  // Comes before the message, which is handled before SendMessage returns, so the page update
  // already finds the last edits in the records.
  WriteBack();
  ::SendMessage(GetMainWindow(), WM_KSAR_UPDATE_DRAWING_PAGES, 0, 0);
  CUserDialog::OnOK();
}

void CKsarOutDrawStd::ShowContentsDialog()
{
  CKsarContentsDlg dlg(*this);
  dlg.DoModal();
}
