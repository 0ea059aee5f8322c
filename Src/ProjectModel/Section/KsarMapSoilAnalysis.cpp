// The keyed design section: copy, keys and stream.
#include "Section/KsarMapSoilAnalysis.h"

#include "Member/ArchiveIo.h"

#include "StoredText.h"

#include <utility>

namespace
{
constexpr LONG kMapSoilAnalysisVersion = 0;
} // namespace

CKsarMapSoilAnalysis& CKsarMapSoilAnalysis::operator=(const CKsarMapSoilAnalysis& src)
{
  CopyBody(src);
  return *this;
}

void CKsarMapSoilAnalysis::SetTempObj(CKsarObj* pTempObj)
{
  CKsarSmartData::SetTempObj(pTempObj);
  CKsarSoilAnalysisBody::SetTempObj(pTempObj);
}

void CKsarMapSoilAnalysis::SetKeyEttEarthWork(const CString& strKey)
{
  m_strKeyEttEarthWork = StorableText(strKey);
  SetKeyEtt(strKey);
}

void CKsarMapSoilAnalysis::SetKeyDataEarthWork(const CString& strKey)
{
  m_strKeyDataEarthWork = StorableText(strKey);
  SetKey(strKey);
}

void CKsarMapSoilAnalysis::Serialize(CArchive& ar)
{
  int nVersion = kMapSoilAnalysisVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kMapSoilAnalysisVersion, "CKsarMapSoilAnalysis");
  CString strKeyEtt = m_strKeyEttEarthWork;
  CString strKeyData = m_strKeyDataEarthWork;
  SerializeBody(ar, TRUE, [&](CArchive& a) { IoAll(a, strKeyEtt, strKeyData); });
  if (ar.IsStoring())
    return;
  // The record holds no base part: the base keys come back from the stored keys, so the section
  // is found under the key it is filed by.
  SetKeyEttEarthWork(strKeyEtt);
  SetKeyDataEarthWork(strKeyData);
}
