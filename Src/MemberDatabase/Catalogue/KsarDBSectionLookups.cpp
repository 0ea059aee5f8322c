// CKsarDBSectionLookups: opening and closing the section database and reading single texts of it.
#include "Catalogue/KsarDBSectionLookups.h"

#include "MessageBox.h"
#include "MessageBus.h"
#include "Numbers.h"
#include "ProgramFolders.h"

namespace {

constexpr const char* kSectionDatabase = "TempDBData.qndb";

} // namespace

CKsarDBSectionLookups::CKsarDBSectionLookups(CKsarDBDefault* pCatalogue, BOOL bOpen)
    : CKsarDBLists(pCatalogue)
{
  if (!bOpen || m_DBControl.OpenDBFile(FindProgramFile(kSectionDatabase)))
    return;
  // Without the database every section of a new type is empty; say so once instead of leaving
  // the user with sections of zero size. Boxes are shown from the UI thread only, which is where
  // the document makes its catalogue.
  if (IsUiThread())
    AfxMessageBox("단면 데이터베이스 \"TempDBData.qndb\"를 열 수 없습니다.\n"
                  "프로그램 폴더를 확인하십시오. 강재 단면의 제원값이 비어 있는 채로 계속합니다.",
                  MB_OK | MB_ICONWARNING);
}

CKsarDBSectionLookups::~CKsarDBSectionLookups()
{
  if (m_DBControl.IsOpenDB())
    m_DBControl.CloseDBFile();
}

CString CKsarDBSectionLookups::ReadDB(const char* table, const char* keyField, const CString& key,
                                      const char* field)
{
  return m_DBControl.GetDataOnFindDB(table, keyField, key, field, 0, CString());
}

LONG CKsarDBSectionLookups::ReadRowID(const char* table, const char* nameField, const CString& strName)
{
  return _ttoi(ReadDB(table, nameField, strName, "Field1"));
}

CString CKsarDBSectionLookups::ReadNameOfID(const char* table, LONG nID, const char* nameField)
{
  CString id;
  id.Format("%d", nID);
  return ReadDB(table, "Field1", id, nameField);
}
