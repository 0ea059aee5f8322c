// The site's ground records: copies, record list and streams.
#include "Ground/KsarGroundInfo.h"

#include "Member/ArchiveIo.h"

#include "ObjectContainers.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
// Keeps soil layer records and the sections that own them, and moves both through an archive. A
// section holds its layers as raw pointers in a CObArray, so adding, removing, copying, loading
// and destroying must each leave one owner per record. Both Serialize methods run one sequence of
// calls for storing and loading: t is the object itself when storing and a local one when loading.
// The order of those calls is therefore the stored layout.
constexpr LONG kGroundInfoVersion = 0;
constexpr LONG kGroundInfoExVersion = 0;
// Smallest stored layer record: version, empty name, two ints, two doubles, empty line, eight doubles, int.
constexpr std::size_t kGroundInfoBytes = 4 + 1 + 8 + 16 + 4 + 64 + 4;
} // namespace

// The friction angle comes from the default N of 10: sqrt(15 * 10) is about 12.25, plus 15 gives
// 27.25, rounded to 27. This repeats the header's initial value, so a change to the default N has
// to be carried into both.
CKsarGroundInfo::CKsarGroundInfo() : m_dPhi(RoundHalfUp(std::sqrt(15.0 * 10.0) + 15.0, 0)) {}

CKsarGroundInfo::CKsarGroundInfo(const CKsarGroundInfo& src) : CObject()
{
  *this = src;
}

// Loading also ends in this assignment, so a field left out here would be lost on copying and on
// reading a file alike.
CKsarGroundInfo& CKsarGroundInfo::operator=(const CKsarGroundInfo& src)
{
  if (&src == this)
    return *this;
  m_nType = src.m_nType;
  m_nIndex = src.m_nIndex;
  m_sName = src.m_sName;
  m_dN = src.m_dN;
  m_dDepth = src.m_dDepth;
  m_ptArrLine = src.m_ptArrLine;
  m_dPhi = src.m_dPhi;
  m_dCohesion = src.m_dCohesion;
  m_dSoilConst1 = src.m_dSoilConst1;
  m_dSoilConst2 = src.m_dSoilConst2;
  m_dGammaT = src.m_dGammaT;
  m_dSoilConst3 = src.m_dSoilConst3;
  m_dKs = src.m_dKs;
  m_dSoilConst4 = src.m_dSoilConst4;
  m_nOption = src.m_nOption;
  return *this;
}

void CKsarGroundInfo::Serialize(CArchive& ar)
{
  int nVersion = kGroundInfoVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kGroundInfoVersion, "CKsarGroundInfo");
  CKsarGroundInfo loaded;
  CKsarGroundInfo& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_sName, t.m_nType, t.m_nIndex, t.m_dN, t.m_dDepth);
  t.m_ptArrLine.Serialize(ar);
  IoAll(ar, t.m_dPhi, t.m_dCohesion, t.m_dSoilConst1, t.m_dSoilConst2, t.m_dGammaT, t.m_dSoilConst3, t.m_dKs,
        t.m_dSoilConst4, t.m_nOption);
  // Reached only after the last field was read; if a read throws earlier, this record keeps its
  // old values.
  if (ar.IsLoading())
    *this = loaded;
}

CKsarGroundInfoEx::CKsarGroundInfoEx() = default;

CKsarGroundInfoEx::CKsarGroundInfoEx(const CKsarGroundInfoEx& src) : CObject()
{
  *this = src;
}

CKsarGroundInfoEx::~CKsarGroundInfoEx()
{
  DeleteObArrayEntries<CKsarGroundInfo>(m_arrGroundInfo);
}

CKsarGroundInfoEx& CKsarGroundInfoEx::operator=(const CKsarGroundInfoEx& src)
{
  if (&src == this)
    return *this;
  m_sName = src.m_sName;
  m_dValue1 = src.m_dValue1;
  m_nValue = src.m_nValue;
  m_dValue2 = src.m_dValue2;
  m_ptArrGround = src.m_ptArrGround;
  m_ptArrWater = src.m_ptArrWater;
  // The records are owned pointers, so they go through the helper; copying the array itself would
  // leave two sections deleting the same records.
  CopyObArray<CKsarGroundInfo>(m_arrGroundInfo, src.m_arrGroundInfo);
  return *this;
}

void CKsarGroundInfoEx::MakeGroundInfo(LONG n)
{
  if (n >= 0)
    ResizeObArray<CKsarGroundInfo>(m_arrGroundInfo, n);
}

CKsarGroundInfo* CKsarGroundInfoEx::GetGroundInfo(INT_PTR nIndex) const
{
  if (nIndex < 0 || nIndex >= m_arrGroundInfo.GetSize())
    return nullptr;
  return static_cast<CKsarGroundInfo*>(m_arrGroundInfo[nIndex]);
}

CKsarGroundInfo* CKsarGroundInfoEx::AddGroundInfo(INT_PTR nPos)
{
  // The unique_ptr owns the record until the array has taken its pointer, so an exception while
  // the array grows does not leak it.
  auto p = std::make_unique<CKsarGroundInfo>();
  // With 3 records, positions 0 to 3 insert and 3 lands at the end; -1 or 4 takes the append
  // branch.
  if (nPos < 0 || nPos > m_arrGroundInfo.GetSize())
    m_arrGroundInfo.Add(p.get());
  else
    m_arrGroundInfo.InsertAt(nPos, p.get());
  return p.release();
}

void CKsarGroundInfoEx::RemoveGroundInfo(INT_PTR nIndex)
{
  // An index out of range yields null here, which makes the removal a no-op.
  CKsarGroundInfo* p = GetGroundInfo(nIndex);
  if (!p)
    return;
  m_arrGroundInfo.RemoveAt(nIndex);
  delete p;
}

INT_PTR CKsarGroundInfoEx::GetMaxGroundInfoLine() const
{
  INT_PTR nMax = 0;
  for (INT_PTR i = 0; i < m_arrGroundInfo.GetSize(); ++i)
    nMax = std::max(nMax, GetGroundInfo(i)->m_ptArrLine.GetSize());
  return nMax;
}

void CKsarGroundInfoEx::Serialize(CArchive& ar)
{
  int nVersion = kGroundInfoExVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kGroundInfoExVersion, "CKsarGroundInfoEx");
  CKsarGroundInfoEx loaded;
  CKsarGroundInfoEx& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_sName, t.m_dValue1, t.m_nValue, t.m_dValue2);
  t.m_ptArrGround.Serialize(ar);
  t.m_ptArrWater.Serialize(ar);
  SerializeObArray<CKsarGroundInfo>(ar, t.m_arrGroundInfo, kGroundInfoBytes);
  if (ar.IsStoring())
    return;
  m_sName = std::move(loaded.m_sName);
  m_dValue1 = loaded.m_dValue1;
  m_nValue = loaded.m_nValue;
  m_dValue2 = loaded.m_dValue2;
  m_ptArrGround = std::move(loaded.m_ptArrGround);
  m_ptArrWater = std::move(loaded.m_ptArrWater);
  // The old records are freed only now, when the new section has been read completely.
  DeleteObArrayEntries<CKsarGroundInfo>(m_arrGroundInfo);
  m_arrGroundInfo.Append(loaded.m_arrGroundInfo);
  // Append copied just the pointers, so both arrays now name the same records. Emptying the local
  // array keeps its destructor from deleting records this section has taken over.
  loaded.m_arrGroundInfo.RemoveAll();
}
