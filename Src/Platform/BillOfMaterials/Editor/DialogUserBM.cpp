// The user-quantity editor: its template, the record grid, the formula check and the write-back.
#include "Editor/DialogUserBM.h"

#include "Record/BMFormula.h"

#include "Dialog/DataExchange.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "Arrays.h"

namespace
{
// Edits copies of a record list in a grid and replaces the list's contents only on OK. SetBM
// clones the records, FillGrid shows them, and ReadRows pulls the cells back into the copies
// before a row is added or deleted and before OK writes the list. m_copies and m_origin run in
// parallel: grid row r belongs to index r - 1, and the origin is an index into m_originals, or -1
// for an added row. m_originals and m_changed tell OnOK which computed records were replaced.
const char* const kTitles[CDialogUserBM::kCols] = {"공종",  "중분류", "규격1", "규격2", "규격3",
                                                   "규격4", "산출식", "수량",  "단위",  "비고"};
const int kWidths[CDialogUserBM::kCols] = {120, 100, 90, 90, 90, 90, 200, 80, 50, 100};

CString Quantity(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}

const CDialogTemplate& EditorTemplate()
{
  static const CDialogTemplate t = []
  {
    CDialogTemplate d;
    d.nIDD = CDialogUserBM::IDD;
    d.strCaption = "사용자 수량 입력";
    d.size = CSize(560, 300);
    d.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    auto add = [&d](UINT nID, DialogItemKind kind, const char* caption, CRect rect)
    {
      CDialogItem item;
      item.nID = nID;
      item.kind = kind;
      item.strCaption = caption;
      item.rect = rect;
      d.items.push_back(item);
    };
    add(CDialogUserBM::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 7, 553, 268));
    add(CDialogUserBM::IDC_BUTTON_ADD, DialogItemKind::PushButton, "추가", CRect(7, 276, 57, 290));
    add(CDialogUserBM::IDC_BUTTON_DELETE, DialogItemKind::PushButton, "삭제", CRect(61, 276, 111, 290));
    add(IDOK, DialogItemKind::DefPushButton, "확인", CRect(449, 276, 499, 290));
    add(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(503, 276, 553, 290));
    return d;
  }();
  return t;
}
} // namespace

const CMessageMap* CDialogUserBM::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDialogUserBM>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_BUTTON_ADD, &CDialogUserBM::OnButtonAdd)
                                     .OnBnClicked(IDC_BUTTON_DELETE, &CDialogUserBM::OnButtonDelete)
                                     .Build();
  return &map;
}

CDialogUserBM::CDialogUserBM(CWnd* pParent) : CDialog(IDD, pParent)
{
  CResourceTable::Get().RegisterDialogTemplate(EditorTemplate());
  // An empty result accepts the text. Only formula cells below the title row are evaluated; the
  // message carries the grid row.
  m_Grid.check = [](int nRow, int nCol, const CString& text)
  {
    if (nRow < 1 || nCol != kColFormula)
      return CString();
    double dValue = 0;
    CString strError;
    if (CBMFormula::Evaluate(text, dValue, strError))
      return CString();
    CString msg;
    msg.Format("산출식을 계산할 수 없습니다: %s (%d행)", strError, nRow);
    return msg;
  };
  // A formula that evaluates refreshes the quantity shown at once, for instance 12.3456 as
  // "12.346"; the record itself changes only in ReadRow. The write goes to the quantity column,
  // which this handler ignores.
  m_Grid.changed = [this](int nRow, int nCol)
  {
    if (nRow < 1 || nCol != kColFormula)
      return;
    double dValue = 0;
    CString strError;
    if (CBMFormula::Evaluate(m_Grid.GetTextMatrix(nRow, nCol), dValue, strError))
      m_Grid.SetTextMatrix(nRow, kColQuantity, Quantity(dValue));
  };
}

CString CDialogUserBM::CRecordGrid::CheckCellText(int nRow, int nCol, const CString& text) const
{
  const CString msg = check ? check(nRow, nCol, text) : CString();
  return msg.IsEmpty() ? CGridCtrlMng::CheckCellText(nRow, nCol, text) : msg;
}

void CDialogUserBM::CRecordGrid::OnCellTextChanged(int nRow, int nCol)
{
  CGridCtrlMng::OnCellTextChanged(nRow, nCol);
  if (changed)
    changed(nRow, nCol);
}

void CDialogUserBM::SetBM(CObArray* pList)
{
  m_pList = pList;
  m_copies.clear();
  m_origin.clear();
  m_originals.clear();
  m_replaced.clear();
  m_pPrototype.reset();
  for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
    if (const auto* p = dynamic_cast<const CBMData*>(pList->GetAt(i)))
    {
      m_origin.push_back(static_cast<int>(m_originals.size()));
      m_originals.emplace_back(p->Clone());
      m_copies.emplace_back(p->Clone());
    }
  m_changed.assign(m_originals.size(), false);
  if (!m_copies.empty())
  {
    // New rows start from the first record: its classes, sizes and unit remain, while formulas,
    // multiplier and quantity are cleared. An empty list leaves no prototype, which disables the
    // add button.
    m_pPrototype.reset(m_copies.front()->Clone());
    m_pPrototype->m_strCalcFormula.Empty();
    m_pPrototype->m_strShowFormula.Empty();
    m_pPrototype->m_dMultiplier = 0.0;
    m_pPrototype->SetResult(0.0);
    m_pPrototype->m_bUser = TRUE;
  }
}

void CDialogUserBM::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDialogUserBM::OnInitDialog()
{
  // The base call comes before FillGrid, since the data exchange it runs binds m_Grid to the
  // control.
  CDialog::OnInitDialog();
  FillGrid();
  GetDlgItem(IDC_BUTTON_ADD)->EnableWindow(m_pPrototype != nullptr);
  return TRUE;
}

// Rebuilds the grid from m_copies, so typed text not yet taken over by ReadRows is lost.
void CDialogUserBM::FillGrid()
{
  m_Grid.SetRedraw(FALSE);
  m_Grid.SetGridDefault(1 + static_cast<int>(m_copies.size()), kCols, 1, 0);
  m_Grid.SetEditable(TRUE);
  for (int c = 0; c < kCols; ++c)
  {
    m_Grid.SetTextMatrix(0, c, kTitles[c]);
    m_Grid.SetColumnWidth(c, kWidths[c]);
  }
  for (std::size_t i = 0; i < m_copies.size(); ++i)
    FillRow(1 + static_cast<int>(i), *m_copies[i]);
  m_Grid.SetRedraw(TRUE);
}

void CDialogUserBM::FillRow(int r, const CBMData& record)
{
  m_Grid.SetTextMatrix(r, kColBigClass, record.m_strBigClass, DT_LEFT | DT_VCENTER);
  m_Grid.SetTextMatrix(r, kColMidClass, record.m_strMidClass, DT_LEFT | DT_VCENTER);
  for (int k = 0; k < 4; ++k)
    m_Grid.SetTextMatrix(r, kColSize + k, record.m_strSize[k], DT_LEFT | DT_VCENTER);
  m_Grid.SetTextMatrix(r, kColFormula, record.m_strCalcFormula, DT_LEFT | DT_VCENTER);
  m_Grid.SetTextMatrix(r, kColQuantity, Quantity(record.GetResult()), DT_RIGHT | DT_VCENTER);
  // The quantity follows from the formula, and ReadRow does not read this cell back.
  m_Grid.SetItemState(r, kColQuantity, GVIS_READONLY);
  m_Grid.SetTextMatrix(r, kColUnit, record.m_strUnit);
  m_Grid.SetTextMatrix(r, kColRemark, record.m_strRemark, DT_LEFT | DT_VCENTER);
}

// Builds the edited record in a copy and compares it with the old one; record is overwritten only
// when a cell differs, and the result says whether it was.
bool CDialogUserBM::ReadRow(int r, CBMData& record) const
{
  CBMData read = record;
  read.m_strBigClass = m_Grid.GetTextMatrix(r, kColBigClass);
  read.m_strMidClass = m_Grid.GetTextMatrix(r, kColMidClass);
  for (int k = 0; k < 4; ++k)
    read.m_strSize[k] = m_Grid.GetTextMatrix(r, kColSize + k);
  const CString strFormula = m_Grid.GetTextMatrix(r, kColFormula);
  // The shown formula is replaced only along with the calculation formula. A merged record has an
  // empty calculation formula, so editing just its remark keeps its shown formula.
  const bool bFormula = strFormula != record.m_strCalcFormula;
  if (bFormula)
  {
    read.m_strCalcFormula = strFormula;
    read.m_strShowFormula = strFormula;
  }
  read.m_strUnit = m_Grid.GetTextMatrix(r, kColUnit);
  read.m_strRemark = m_Grid.GetTextMatrix(r, kColRemark);
  bool bChanged = bFormula || read.m_strBigClass != record.m_strBigClass ||
                  read.m_strMidClass != record.m_strMidClass || read.m_strUnit != record.m_strUnit ||
                  read.m_strRemark != record.m_strRemark;
  for (int k = 0; k < 4; ++k)
    bChanged = bChanged || read.m_strSize[k] != record.m_strSize[k];
  // An untouched row keeps its record: a computed quantity is not computed again from its texts.
  if (!bChanged)
    return false;
  read.m_bUser = TRUE;
  read.CalculateResult();
  record = read;
  return true;
}

void CDialogUserBM::ReadRows()
{
  // A change is flagged here and not unflagged: ReadRow has stored the new texts by then, so the
  // next pass finds no difference. Added rows have origin -1 and no flag.
  for (std::size_t i = 0; i < m_copies.size(); ++i)
    if (ReadRow(1 + static_cast<int>(i), *m_copies[i]) && m_origin[i] >= 0)
      m_changed[static_cast<std::size_t>(m_origin[i])] = true;
}

void CDialogUserBM::OnButtonAdd()
{
  if (!m_pPrototype)
    return;
  ReadRows();
  m_copies.emplace_back(m_pPrototype->Clone());
  m_origin.push_back(-1);
  FillGrid();
  // The new size is also the new row's number: with three records before, the focus goes to row 4.
  m_Grid.SetFocusCell(static_cast<int>(m_copies.size()), kColFormula);
}

void CDialogUserBM::OnButtonDelete()
{
  const int r = m_Grid.GetFocusCell().row;
  if (r < 1 || r > static_cast<int>(m_copies.size()))
    return;
  // Rows and copies must still match here, so reading comes before the erase; both vectors lose
  // the same index.
  ReadRows();
  m_copies.erase(m_copies.begin() + (r - 1));
  m_origin.erase(m_origin.begin() + (r - 1));
  FillGrid();
}

void CDialogUserBM::OnOK()
{
  if (!m_pList)
  {
    EndDialog(IDOK);
    return;
  }
  ReadRows();
  // The computed records that no row keeps unchanged: changed or deleted by the user.
  std::vector<bool> kept(m_originals.size(), false);
  // Deleting the second of three rows leaves origins 0 and 2, so kept[1] stays false and original
  // 1 counts as replaced unless it is a user record.
  for (int o : m_origin)
    if (o >= 0)
      kept[static_cast<std::size_t>(o)] = true;
  m_replaced.clear();
  for (std::size_t o = 0; o < m_originals.size(); ++o)
    if (!m_originals[o]->m_bUser && (m_changed[o] || !kept[o]))
      m_replaced.emplace_back(m_originals[o]->Clone());
  // The old elements are freed here, so pointers to them held elsewhere become invalid.
  for (INT_PTR i = 0; i < m_pList->GetSize(); ++i)
    delete m_pList->GetAt(i);
  m_pList->RemoveAll();
  // The caller's list takes ownership in grid order; the emptied pointers are then cleared
  // together with m_origin.
  for (std::unique_ptr<CBMData>& p : m_copies)
    m_pList->Add(p.release());
  m_copies.clear();
  m_origin.clear();
  EndDialog(IDOK);
}
