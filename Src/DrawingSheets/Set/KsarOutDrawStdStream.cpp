// The drawing set's part of the project file. Storing and loading walk the same items in the same
// order; a load reads everything aside and takes it over only when the whole part was read.
#include "Set/KsarOutDrawStd.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Set/UserDrawingName.h"

namespace
{
// clang-format off
// Version ledger of the drawing set's part:
// 0  the page library's part, the user-drawing map {site name, file names}, the extraction records
// clang-format on
constexpr LONG kDrawSetVersion = 0;

// Smallest stored sizes, so that a count cannot promise more than the bytes left.
constexpr std::size_t kMinUserEntryBytes = 1 + 2; // an empty key and an empty list
constexpr std::size_t kMinExtractionBytes = 4 * 2 + 8 * 4 + 1 + 4 * 3 + 1;
} // namespace

void CKsarOutDrawStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDrawSetVersion;
    CDrawStd::Serialize(ar);
    ar << static_cast<LONG>(m_mapUserDrawing.size());
    for (const auto& [strKey, pList] : m_mapUserDrawing)
    {
      ar << strKey;
      pList->Serialize(ar);
    }
    ar << static_cast<LONG>(m_listExtraction.size());
    for (const auto& pRecord : m_listExtraction)
      pRecord->Serialize(ar);
    return;
  }

  LONG version = 0;
  ar >> version;
  if (version != kDrawSetVersion)
    ar.ThrowError(CArchiveException::badSchema, "drawing set part: unknown version");
  // The page library's part goes into a fresh set first.
  CDrawStd base;
  base.Serialize(ar);

  const LONG nUsers = ar.ReadObjectCount(kMinUserEntryBytes);
  std::vector<std::pair<CString, std::unique_ptr<CStringList>>> users;
  for (LONG i = 0; i < nUsers; ++i)
  {
    CString strKey;
    ar >> strKey;
    auto pList = std::make_unique<CStringList>();
    pList->Serialize(ar);
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
      const CString& strName = pList->GetNext(pos);
      if (!IsPlainDrawingFileName(strName))
        ar.ThrowError(CArchiveException::badIndex,
                      "drawing set part: user drawing name is not a plain file name: \"" + strName + "\"");
    }
    users.emplace_back(strKey, std::move(pList));
  }

  const LONG nRecords = ar.ReadObjectCount(kMinExtractionBytes);
  std::vector<std::unique_ptr<CKsarExtraction>> records;
  for (LONG i = 0; i < nRecords; ++i)
  {
    auto pRecord = std::make_unique<CKsarExtraction>();
    pRecord->Serialize(ar);
    records.push_back(std::move(pRecord));
  }

  // Everything was read: take it over. The base's part is handed on through its own stream.
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    base.Serialize(out);
    out.Close();
  }
  file.Seek(0, CFile::begin);
  CArchive in(&file, CArchive::load);
  CDrawStd::Serialize(in);

  for (const auto& pPage : m_arrPageInfo)
    pPage->m_arrExtraction.RemoveAll();
  m_mapUserDrawing = std::move(users);
  m_listExtraction = std::move(records);
}
