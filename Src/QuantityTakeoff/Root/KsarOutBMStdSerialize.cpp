// CKsarOutBMStd::Serialize: the take-off's part of the project file.
#include "Root/KsarOutBMStd.h"

#include "Archive.h"

namespace
{

constexpr LONG kOutBMStdVersion = 3;
// The one word the project file holds in place of this part when it was saved without the take-off.
constexpr LONG kAbsentMarker = -1;

void StoreFlags(CArchive& ar, const CLongArray& flags)
{
  ar << static_cast<int>(flags.GetSize());
  for (INT_PTR i = 0; i < flags.GetSize(); ++i)
    ar << static_cast<int>(flags[i]);
}

void LoadFlags(CArchive& ar, CLongArray& flags)
{
  const LONG n = ar.ReadObjectCount(4);
  flags.RemoveAll();
  for (LONG i = 0; i < n; ++i)
  {
    int v = 0;
    ar >> v;
    flags.Add(v);
  }
}

} // namespace

// clang-format off
// 3  the all-sites flag (older parts load it as 1, every site)
// 2  the user's quantities: an int32 count of sites, then each site's records (CUserBMRecords)
// 1  geometry flags
// 0  computation flags, stored real, formwork text, sites per summary table
// -1 (the whole part, one word) a project saved without the take-off: the root keeps its state
// clang-format on
void CKsarOutBMStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kOutBMStdVersion);
    StoreFlags(ar, m_nArrCalcBM);
    ar << m_dCasingAddWeatheredRock << m_strRakerFormwork << m_nSitesPerSumTable;
    StoreFlags(ar, m_nArrCalcGeoBM);
    ar << static_cast<int>(m_arrUserBM.size());
    for (CUserBMRecords& user : m_arrUserBM)
      user.Serialize(ar);
    ar << m_bAllCalc;
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  if (nVersion == kAbsentMarker)
    return;
  CheckStoredVersion(ar, nVersion, kOutBMStdVersion, "CKsarOutBMStd");
  CLongArray calc;
  double dReal = 0.0;
  CString strFormwork;
  int nSitesPerTable = 0;
  CLongArray geo = m_nArrCalcGeoBM;
  LoadFlags(ar, calc);
  ar >> dReal >> strFormwork >> nSitesPerTable;
  if (nVersion > 0)
    LoadFlags(ar, geo);
  std::vector<CUserBMRecords> user;
  if (nVersion > 1)
  {
    // Each site's part holds at least its version and two counts.
    const LONG nSites = ar.ReadObjectCount(12);
    user.resize(static_cast<std::size_t>(nSites));
    for (CUserBMRecords& u : user)
      u.Serialize(ar);
  }
  int bAllCalc = 1;
  if (nVersion > 2)
    ar >> bAllCalc;
  m_nArrCalcBM = std::move(calc);
  m_dCasingAddWeatheredRock = dReal;
  m_strRakerFormwork = strFormwork;
  m_nSitesPerSumTable = nSitesPerTable;
  m_nArrCalcGeoBM = std::move(geo);
  m_arrUserBM = std::move(user);
  m_bAllCalc = bAllCalc ? 1 : 0;
}
