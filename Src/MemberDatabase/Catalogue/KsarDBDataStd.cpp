// CKsarDBDataStd members.
#include "Catalogue/KsarDBDataStd.h"

#include "Catalogue/KsarDBDefault.h"

#include "Archive.h"

namespace {

constexpr LONG kDataStdVersion = 0;

} // namespace

CKsarDBDataStd::CKsarDBDataStd() : m_pDBDefault(std::make_unique<CKsarDBDefault>())
{
  m_pDBDefault->m_pOwner = this;
  // The position in this list is the kind code that GetStrSoilWall and GetTypeSoilWall use, so the
  // order must not change.
  for (const char* kind : {"토류판", "토류벽", "숏크리트", "C.I.P", "S.C.W", "Slurry_wall", "Sheet Pile"})
    m_sArrSoilWallKind.Add(kind);
}

// Defined here because the unique_ptr needs the complete CKsarDBDefault to delete it.
CKsarDBDataStd::~CKsarDBDataStd() = default;

void CKsarDBDataStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDataStdVersion;
    m_pDBDefault->Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDataStdVersion, "CKsarDBDataStd");
  m_pDBDefault->Serialize(ar);
}

CString CKsarDBDataStd::GetStrSoilWall(LONG nKind) const
{
  if (nKind < 0 || nKind >= m_sArrSoilWallKind.GetSize())
    return CString();
  return m_sArrSoilWallKind[nKind];
}

LONG CKsarDBDataStd::GetTypeSoilWall(const CString& strKind) const
{
  for (INT_PTR i = 0; i < m_sArrSoilWallKind.GetSize(); ++i)
  {
    if (m_sArrSoilWallKind[i] == strKind)
      return static_cast<LONG>(i);
  }
  // The list holds "Slurry_wall" and the comparison is case-sensitive, so the other spelling is
  // caught here. Unknown text gives 0, which is also the code of the first kind.
  return strKind == "Slurry_Wall" ? 5 : 0;
}
