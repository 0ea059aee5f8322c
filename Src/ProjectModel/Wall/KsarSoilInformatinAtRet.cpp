// The wall's soil and water region record: copy and stream.
#include "Wall/KsarSoilInformatinAtRet.h"

#include "Member/ArchiveIo.h"

#include "Archive.h"

#include <utility>

namespace
{
// Copies one region record and streams it. Loading fills locals first and moves them into the
// members at the end, so a throw on the way leaves the record untouched. The two working values
// are copied by assignment but do not enter the stream.
constexpr int kVersion = 0;
} // namespace

CKsarSoilInformatinAtRet& CKsarSoilInformatinAtRet::operator=(const CKsarSoilInformatinAtRet& src)
{
  if (&src == this)
    return *this;
  m_nKind = src.m_nKind;
  m_arrOutline = src.m_arrOutline;
  m_strKey = src.m_strKey;
  m_strKey2 = src.m_strKey2;
  m_dValue1 = src.m_dValue1;
  m_dValue2 = src.m_dValue2;
  return *this;
}

void CKsarSoilInformatinAtRet::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    int v = kVersion;
    // The LONG member passes through an int on storing and loading, which keeps both sides the
    // same type.
    int nKind = m_nKind;
    Io(ar, v);
    m_arrOutline.Serialize(ar);
    IoAll(ar, m_strKey, m_strKey2, nKind);
    return;
  }
  int v = 0;
  Io(ar, v);
  CheckStoredVersion(ar, v, kVersion, "CKsarSoilInformatinAtRet");
  CVectorArray arrOutline;
  CString strKey, strKey2;
  int nKind = 0;
  arrOutline.Serialize(ar);
  IoAll(ar, strKey, strKey2, nKind);
  m_arrOutline = std::move(arrOutline);
  m_strKey = std::move(strKey);
  m_strKey2 = std::move(strKey2);
  m_nKind = nKind;
}
