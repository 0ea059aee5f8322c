// The deck plate search popup: template, the table's rows and the copy into the type.
#include "MemberType/Deck/DlgBokgongDBSearch.h"

#include "InputNumber.h"
#include "KsarInputStd.h"
#include "MemberType/Deck/BokgongTable.h"
#include "MemberType/Frame/PageItems.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "MessageBox.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgBokgongDBSearch::IDD;
  t.strCaption = "복공판 DB 검색";
  t.size = {518, 401};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(BokgongPicture());
  t.items.push_back(
      PageItem(CDlgBokgongDBSearch::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 133, 511, 375)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(406, 380, 456, 394)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(461, 380, 511, 394)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgBokgongDBSearch::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgBokgongDBSearch>(CUserDialog::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgBokgongDBSearch::OnGridCellChanged)
          .Build();
  return &map;
}

CDlgBokgongDBSearch::CDlgBokgongDBSearch() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgBokgongDBSearch::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDlgBokgongDBSearch::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  CDBControl* pDB = BokgongDatabase(m_pStd);
  m_ticks.Fill(BokgongColumns(FALSE), CString(), pDB && pDB->IsOpenDB() ? pDB : nullptr, kBokgongTable, {},
               FALSE);
  m_ticks.ResetTick();
  return TRUE;
}

void CDlgBokgongDBSearch::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

void CDlgBokgongDBSearch::CopyRow(const CString& strIndex, CKsarDBBokgong& type)
{
  CDBControl* pDB = BokgongDatabase(m_pStd);
  if (!pDB)
    return;
  LONG nIndex = 0;
  if (ParseInputInteger(strIndex, nIndex))
    type.m_nValue = nIndex;
  CDBReadSession session(pDB);
  for (int n = kBokgongFirstValue; n <= kBokgongFields; ++n)
  {
    CString strField;
    strField.Format("Field%d", n);
    const CString strValue = pDB->GetDataOnFindDB(kBokgongTable, "Field1", strIndex, strField, 0, CString());
    // An empty field keeps what the type holds.
    if (strValue.IsEmpty())
      continue;
    if (n == 2)
      type.m_strType = strValue;
    else if (n == 3)
      type.m_strNote = strValue;
    else
      ParseInputNumber(strValue, type.m_dDim[n - 4]);
  }
}

void CDlgBokgongDBSearch::OnOK()
{
  if (m_ticks.GetTickedRow() < kTickFirstRow)
  {
    CUserDialog::OnOK();
    return;
  }
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pCatalogue = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  // The catalogue's getter answers type 0 for an index past the end: such an index writes nothing.
  if (!pCatalogue || m_nTypeIndex < 0 || m_nTypeIndex >= pCatalogue->GetBokgongSize())
  {
    AfxMessageBox(kBokgongNoType, MB_OK | MB_ICONWARNING);
    CUserDialog::OnCancel();
    return;
  }
  if (AfxMessageBox(kBokgongApplyQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
    CopyRow(m_ticks.GetTickedText(1), *pCatalogue->GetBokgong(m_nTypeIndex));
  CUserDialog::OnOK();
}
