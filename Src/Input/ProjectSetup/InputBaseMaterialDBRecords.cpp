// The material catalogue page's records: a steel shape or tie cable added through its popup, and
// the record of the focus row deleted after a question.
#include "ProjectSetup/InputBaseMaterialDB.h"

#include "ProjectSetup/DlgAddSection.h"
#include "ProjectSetup/DlgAddTieCable.h"
#include "ProjectSetup/MaterialDbLayouts.h"
#include "ProjectSetup/MaterialDbRecords.h"

#include "DBControl.h"
#include "MessageBox.h"

namespace
{
constexpr int kSteelShapes = 0;
constexpr int kTieCables = 4;
} // namespace

CString CInputBaseMaterialDB::DeleteQuestion(const CString& strName)
{
  CString s;
  s.Format("선택한 자료(%s)를 삭제하시겠습니까?", strName.GetString());
  return s;
}

CString CInputBaseMaterialDB::NextRecordIndex() const
{
  std::vector<CString> indexTexts;
  for (int r = m_Grid.GetFixedRowCount(); r < m_Grid.GetRowCount(); ++r)
    indexTexts.push_back(m_Grid.GetTextMatrix(r, 0));
  return NextMaterialDbIndex(indexTexts);
}

void CInputBaseMaterialDB::InsertRecord(const CString& strTable, const CStringArray& fields)
{
  CDBControl* pDB = GetDBControl();
  if (!pDB)
    return;
  if (!pDB->InsertDBData(strTable, fields))
    AfxMessageBox(pDB->GetErrorText(), MB_OK | MB_ICONWARNING);
}

void CInputBaseMaterialDB::OnButtonAdd()
{
  if (m_nCategory == kSteelShapes)
  {
    CDlgAddSection dlg(this);
    dlg.SetInputStd(m_pStd);
    dlg.SetKind(0, m_nSubKind);
    if (dlg.DoModal() == IDOK)
      InsertRecord(GetSteelShapeTable(m_nSubKind),
                   MakeSectionRecord(m_nSubKind, NextRecordIndex(), dlg.m_values));
  }
  else if (m_nCategory == kTieCables)
  {
    CDlgAddTieCable dlg(this);
    dlg.SetInputStd(m_pStd);
    if (dlg.DoModal() == IDOK)
      InsertRecord("TieRod", MakeTieCableRecord(NextRecordIndex(), dlg.m_values));
  }
  LoadPage();
}

void CInputBaseMaterialDB::OnButtonDelete()
{
  const MaterialDbLayout* pLayout = GetLayout();
  if (!pLayout || (m_nCategory != kSteelShapes && m_nCategory != kTieCables))
    return;
  const int nRow = m_Grid.GetFocusCell().row;
  if (nRow < pLayout->nHeaderRows || nRow >= m_Grid.GetRowCount())
  {
    AfxMessageBox(kSelectToDelete, MB_OK);
    return;
  }
  // The record of the focus row goes, by its index, and only after the user agreed.
  if (AfxMessageBox(DeleteQuestion(m_Grid.GetTextMatrix(nRow, 1)), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CDBControl* pDB = GetDBControl();
  if (pDB && !pDB->DeleteDBData(pLayout->pszTable, "Field1", m_Grid.GetTextMatrix(nRow, 0)))
    AfxMessageBox(pDB->GetErrorText(), MB_OK | MB_ICONWARNING);
  LoadPage();
}
