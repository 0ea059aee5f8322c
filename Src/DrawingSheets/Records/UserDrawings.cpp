// The user-added detail drawings: their folder, the per-site lists of file names (plain names only:
// they come from project files and are always joined to the user folder) and their move on a site
// rename.
#include "Set/KsarOutDrawStd.h"

#include "Cp949.h"
#include "ProgramFolders.h"
#include "Root/KsarDataStd.h"
#include "Set/UserDrawingName.h"
#include "Site/KsarObj.h"

#include <algorithm>

namespace
{
// The longest stored file name, in CP949 bytes.
constexpr std::size_t kMaxNameBytes = 255;
} // namespace

BOOL IsPlainDrawingFileName(const CString& strName)
{
  if (strName.IsEmpty() || strName == "." || strName.Find("..") >= 0)
    return FALSE;
  for (const char ch : strName.str())
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
      return FALSE;
  return Cp949ByteCount(strName.str()) <= kMaxNameBytes;
}

CString CKsarOutDrawStd::GetUserAddingDxfPath() const
{
  const CString strFolder = GetUserDetailFolder();
  if (!strFolder.IsEmpty())
    CreateDirectoryTree(strFolder);
  return strFolder;
}

BOOL CKsarOutDrawStd::AddUserAddingDrawing(const CString& strName, const CString& strKey)
{
  if (!IsPlainDrawingFileName(strName))
    return FALSE;
  auto it = std::find_if(m_mapUserDrawing.begin(), m_mapUserDrawing.end(),
                         [&](const auto& entry) { return entry.first == strKey; });
  if (it == m_mapUserDrawing.end())
  {
    m_mapUserDrawing.emplace_back(strKey, std::make_unique<CStringList>());
    it = std::prev(m_mapUserDrawing.end());
  }
  if (!it->second->Find(strName))
    it->second->AddTail(strName);
  return TRUE;
}

const CStringList* CKsarOutDrawStd::GetUserDrawings(const CString& strKey) const
{
  for (const auto& entry : m_mapUserDrawing)
    if (entry.first == strKey)
      return entry.second.get();
  return nullptr;
}

void CKsarOutDrawStd::OnSiteRenamed(const CString& strOld, const CString& strNew)
{
  if (strOld == strNew || !m_pDataStd)
    return;
  // The new name may already belong to another site: its lists and offsets would then mix.
  int nBearers = 0;
  for (LONG i = 0; const CKsarObj* pSite = GetSite(i); ++i)
    if (pSite->GetName() == strNew)
      ++nBearers;
  if (nBearers > 1)
    return;
  for (auto& entry : m_mapUserDrawing)
    if (entry.first == strOld)
      entry.first = strNew;

  const CString strOldPart = "|" + strOld + "|";
  const CString strNewPart = "|" + strNew + "|";
  CMovePointStore& store = GetMovePointStore();
  CMovePointStore moved;
  for (const auto& [key, offset] : store.GetAll())
  {
    CString strKey(key.first.c_str());
    const int nAt = strKey.Find(strOldPart);
    if (nAt >= 0 && strKey.Find("|") == nAt)
      strKey = strKey.Left(nAt) + strNewPart + strKey.Mid(nAt + strOldPart.GetLength());
    moved.Set(strKey, key.second, offset.offsetMm, offset.strName);
  }
  store = std::move(moved);
  RebuildPageKeys();
  SetModifiedAll(TRUE);
}
