// The legacy vertical bracing record: its stream and partial copy.
#include "Support/KsarVBracing.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracing.h"

namespace
{
constexpr int kVBracingVersion = 0;
} // namespace

void CKsarVBracing::Serialize(CArchive& ar)
{
  int nVersion = kVBracingVersion;
  // The version leads the record in both directions; on load the stored number replaces the
  // constant before it is checked, and no field is read until then.
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kVBracingVersion, "CKsarVBracing");
  // Loading fills a copy, so an archive exception halfway leaves the record's own values whole;
  // m_d is replaced only after the last read.
  CData d = m_d;
  IoAll(ar, d.m_nValue2, d.m_nIdxDB, d.m_nValue4);
  // Each int is followed by its double, pair by pair; reading the four ints first and then the
  // four doubles would misread the stream.
  for (int k = 0; k < 4; ++k)
    IoAll(ar, d.m_nValue5[k], d.m_dValue6[k]);
  IoAll(ar, d.m_dValue7, d.m_dValue8);
  if (ar.IsLoading())
    m_d = d;
}

CKsarVBracing& CKsarVBracing::operator=(const CKsarVBracing& src)
{
  if (&src == this)
    return *this;
  m_d.m_nValue2 = src.m_d.m_nValue2;
  m_d.m_nIdxDB = src.m_d.m_nIdxDB;
  m_d.m_nValue4 = src.m_d.m_nValue4;
  m_d.m_dValue7 = src.m_d.m_dValue7;
  m_d.m_dValue8 = src.m_d.m_dValue8;
  return *this;
}

void CKsarVBracing::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarVBracing::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarVBracing>(pSrc);
}

CDBMatBeam* CKsarVBracing::GetDBMatBeam() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(m_pOwnTempObj);
  // A missing catalogue or bracing type passes on as null instead of being dereferenced.
  const CKsarDBBracing* p = pDB ? pDB->GetStrutBracing(m_d.m_nIdxDB) : nullptr;
  return p ? p->m_pSection1.get() : nullptr;
}
