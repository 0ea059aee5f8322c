// CKsarDBDefault: construction, opening the section database, and the lists' accessors.
#include "Catalogue/KsarDBDefault.h"

#include "ProgramFolders.h"

CKsarDBDefault::CKsarDBDefault()
{
  m_DBControl.OpenDBFile(FindProgramFile("TempDBData.qndb"));
}

CKsarDBDefault::~CKsarDBDefault()
{
  if (m_DBControl.IsOpenDB())
    m_DBControl.CloseDBFile();
}

CString CKsarDBDefault::Read(const char* table, const char* keyField, const CString& key, const char* field)
{
  return m_DBControl.GetDataOnFindDB(table, keyField, key, field, 0, CString());
}

CKsarDBRetainingWall* CKsarDBDefault::GetRetainingWall(LONG nIndex, LONG nPart) const
{
  if (nIndex < 0)
    return nullptr;
  if (nIndex < GetSoilWallSize())
    return m_arrSoilWall.GetAt(nIndex);
  const CKsarDBMixSoilWallDB* mix = m_arrSoilWallMix.GetAtOrNull(nIndex - GetSoilWallSize());
  if (!mix || mix->GetSoilWallSize() == 0)
    return nullptr;
  CKsarDBRetainingWall* part = mix->GetRetainingWall(nPart);
  return part ? part : mix->GetRetainingWall(0);
}

CKsarDBRetainingWall* CKsarDBDefault::GetRetainingWall(const CString& strName) const
{
  for (LONG i = 0; i < GetSoilWallSize(); ++i)
  {
    if (m_arrSoilWall.GetAt(i)->m_strName == strName)
      return m_arrSoilWall.GetAt(i);
  }
  return nullptr;
}
