// Reading the exchange file.
#include "Import/KsxFile.h"
#include "Import/ImportLimits.h"

#include "RebarPlacing.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"

#include <new>

namespace
{

constexpr const char* kPondrelTag = "Pondrel2007";
constexpr const char* kVostrigTag = "Vostrig";
// A site record takes at least its integer, two empty texts, three array counts, a double and a
// boring's version: a count of more records than the bytes left can hold is refused at once.
constexpr std::size_t kMinSiteBytes = 4 + 2 + 3 * 4 + 8 + 4;
// An ignored entry of a pier's list: two arrays, a double and 8 bytes.
constexpr std::size_t kMinPierEntryBytes = 2 * 4 + 8 + 8;

void Skip(CArchive& ar, UINT nBytes, const char* pszWhat)
{
  BYTE buffer[8];
  if (ar.Read(buffer, nBytes) != nBytes)
    ar.ThrowError(CArchiveException::endOfFile, pszWhat);
}

void SkipArray(CArchive& ar)
{
  CTwinVectorArray ignored;
  ignored.Serialize(ar);
}

// One site record of either producer; the two differ in the middle part.
std::unique_ptr<CKsxSite> ReadSite(CArchive& ar, KsxProducer producer)
{
  auto pSite = std::make_unique<CKsxSite>();
  Skip(ar, 4, "사이트 번호");
  CString strKind, strName;
  ar >> strKind >> strName;
  pSite->ground.Serialize(ar);
  SkipArray(ar);
  if (producer == KsxProducer::Pondrel)
  {
    pSite->strKind = strKind;
    pSite->strName = strName;
    CRebarPlacing::RemoveMinLengthLine(pSite->ground, 0.0001);
    if (strKind == "ABUT")
      SkipArray(ar);
    else
    {
      const LONG nEntries = ar.ReadObjectCount(kMinPierEntryBytes);
      for (LONG i = 0; i < nEntries; ++i)
      {
        SkipArray(ar);
        SkipArray(ar);
        Skip(ar, 8, "교각 값");
        Skip(ar, 8, "교각 값");
      }
    }
  }
  else
    SkipArray(ar);
  pSite->lower.Serialize(ar);
  Skip(ar, 8, "사이트 값");
  pSite->boring.Serialize(ar);
  return pSite;
}

void ReadSites(CArchive& ar, KsxProducer producer, std::vector<std::unique_ptr<CKsxSite>>& sites)
{
  const LONG nSites = ar.ReadObjectCount(kMinSiteBytes);
  for (LONG i = 0; i < nSites; ++i)
    sites.push_back(ReadSite(ar, producer));
}

} // namespace

void ReadKsxFile(CArchive& ar, CKsxFile& file)
{
  CKsxFile read;
  CString strTag;
  ar >> strTag;
  Skip(ar, 4, "파일 머리");
  if (strTag == kPondrelTag)
  {
    read.producer = KsxProducer::Pondrel;
    CString strIgnored;
    ar >> read.strProject[0] >> strIgnored;
    for (int i = 1; i < 5; ++i)
      ar >> read.strProject[i];
    ReadSites(ar, read.producer, read.sites);
  }
  else if (strTag == kVostrigTag)
  {
    read.producer = KsxProducer::Vostrig;
    for (CString& strText : read.strProject)
      ar >> strText;
    const LONG nGroups = ar.ReadObjectCount(4);
    for (LONG g = 0; g < nGroups; ++g)
      ReadSites(ar, read.producer, read.sites);
  }
  if (read.sites.size() > static_cast<std::size_t>(kMaxImportSites))
  {
    CString strReason;
    strReason.Format(CString(kMsgTooManyImportSites), static_cast<int>(read.sites.size()), kMaxImportSites);
    ar.ThrowError(CArchiveException::badIndex, strReason);
  }
  file = std::move(read);
}

BOOL ParseKsxBytes(const std::string& bytes, CKsxFile& file, CString& strReason)
{
  try
  {
    if (bytes.size() > kKsxMaxFileSize)
      throw CArchiveException(CArchiveException::badIndex, "파일이 너무 큽니다");
    CMemFile memory(std::vector<BYTE>(bytes.begin(), bytes.end()));
    CArchive ar(&memory, CArchive::load);
    ReadKsxFile(ar, file);
    return TRUE;
  }
  catch (const CException& e)
  {
    strReason = e.GetMessageText();
  }
  catch (const std::bad_alloc&)
  {
    strReason = "메모리가 부족합니다";
  }
  return FALSE;
}
