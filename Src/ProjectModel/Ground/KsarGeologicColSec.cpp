// The geological column: copy, stream and layer count.
#include "Ground/KsarGeologicColSec.h"

#include "Archive.h"
#include "BoringData.h"
#include "ObjectContainers.h"

#include <utility>

namespace
{
// Moves a column's data as one unit: the layer records in the boring log, the layer count and the
// four per-layer lists, which run in parallel by layer index. MakeBoring brings all of them to one
// length, and GetPosition relies on the count and the log agreeing. Copying duplicates the log but
// shares the root pointer, while loading fills a temporary column and takes over its contents at
// the end.
constexpr LONG kGeologicColSecVersion = 1;
// Must equal the number of entries in PerLayer; MakeBoring and both directions of Serialize loop
// up to it.
constexpr int kPerLayerLists = 4;
} // namespace

CKsarGeologicColSec::CKsarGeologicColSec() : m_pBoringDataEx(std::make_unique<CBoringDataEx>()) {}

CKsarGeologicColSec::~CKsarGeologicColSec() = default;

CDoubleArray* CKsarGeologicColSec::PerLayer(int i)
{
  // The order here is also the order of the lists in the stream, so rearranging it would load
  // stored values into the wrong lists. The index is not checked; callers stay within 0..3.
  CDoubleArray* lists[kPerLayerLists] = {&m_dArrGammaSub, &m_dArrFrictionResist, &m_dArrBondStress, &m_dArrBearing};
  return lists[i];
}

CKsarGeologicColSec& CKsarGeologicColSec::operator=(const CKsarGeologicColSec& src)
{
  if (&src == this)
    return *this;
  // The log is then assigned through the pointers, object to object, so that each column keeps a
  // log of its own.
  CKsarSmartData::operator=(src);
  *m_pBoringDataEx = *src.m_pBoringDataEx;
  m_pDataStd = src.m_pDataStd;
  m_nSizeBoring = src.m_nSizeBoring;
  m_nPhiFormula = src.m_nPhiFormula;
  m_dDistLine = src.m_dDistLine;
  m_dX = src.m_dX;
  m_dY = src.m_dY;
  m_dArrGammaSub = src.m_dArrGammaSub;
  m_dArrFrictionResist = src.m_dArrFrictionResist;
  m_dArrBondStress = src.m_dArrBondStress;
  m_dArrBearing = src.m_dArrBearing;
  return *this;
}

void CKsarGeologicColSec::CopyForModify(CKsarSmartData* pSrc)
{
  // The cast gives null for a null source or another type, and this column then stays as it is.
  if (auto* p = dynamic_cast<CKsarGeologicColSec*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarGeologicColSec::CreateSmartData(CKsarSmartData* pSrc)
{
  // The smart pointer frees the new column if the copy throws; release then hands ownership to the
  // caller.
  auto p = std::make_unique<CKsarGeologicColSec>();
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGeologicColSec::MakeBoring(LONG n)
{
  if (n < 0)
    return;
  for (int i = 0; i < kPerLayerLists; ++i)
  {
    // Each list is trimmed or filled by its own size, not by the old layer count, so lists of
    // differing lengths also end at n. With 5 values and n = 3, the values at 3 and 4 go.
    CDoubleArray& list = *PerLayer(i);
    if (list.GetSize() > n)
      list.RemoveAt(n, list.GetSize() - n);
    while (list.GetSize() < n)
      list.Add(0.0);
  }
  m_nSizeBoring = n;
  CObArray& layers = m_pBoringDataEx->m_arrBoring;
  const INT_PTR nOld = layers.GetSize();
  // Read before the resize, which may delete this last layer. Depths count from the column top:
  // after a last depth of 6.0, two new layers get 8.0 and 10.0; in an empty column they get 2.0
  // and 4.0.
  double dDepth = nOld > 0 ? static_cast<CBoringData*>(layers[nOld - 1])->m_dDepth : 0.0;
  ResizeObArray<CBoringData>(layers, n);
  // Does not run when the column shrinks, so the remaining layers keep their entered values.
  for (INT_PTR i = nOld; i < n; ++i)
  {
    auto* pLayer = static_cast<CBoringData*>(layers[i]);
    pLayer->m_nType = 0;
    pLayer->m_nSoilCode = 0;
    pLayer->m_nNValue = 10;
    pLayer->m_dFrictionAngle = 27.0;
    dDepth += 2.0;
    pLayer->m_dDepth = dDepth;
  }
}

CVector CKsarGeologicColSec::GetPosition(LONG nNode) const
{
  // There is one node more than there are layers, so nNode equal to the layer count is valid and
  // means the bottom of the last layer.
  if (nNode < 0 || nNode > m_nSizeBoring)
    return CVector();
  const double dTop = m_pBoringDataEx->m_dELTop;
  if (nNode == 0)
    return CVector(m_dX, m_dY, dTop);
  // With the top at 50.0 and depths 2.0 and 4.0, node 2 reads layer 1 and lies at 46.0.
  const CBoringData* pLayer = m_pBoringDataEx->GetBoringByIndex(nNode - 1);
  return pLayer ? CVector(m_dX, m_dY, dTop - pLayer->m_dDepth) : CVector();
}

// Versions:
//   0  boring log, base record, offset, layer count, position, the four per-layer lists
//   1  the friction-angle formula (older files take the default, √15N + 15)
void CKsarGeologicColSec::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    m_pBoringDataEx->Serialize(ar);
    // The qualified name writes the base record alone; an unqualified call would enter this method
    // again.
    CKsarSmartData::Serialize(ar);
    ar << static_cast<int>(kGeologicColSecVersion) << m_dDistLine << static_cast<int>(m_nSizeBoring) << m_dX << m_dY;
    for (int i = 0; i < kPerLayerLists; ++i)
      PerLayer(i)->Serialize(ar);
    // Kept at the end of the record, so that a version 0 record is the same up to this point.
    ar << static_cast<int>(m_nPhiFormula);
    return;
  }
  CKsarGeologicColSec loaded;
  loaded.m_pBoringDataEx->Serialize(ar);
  loaded.CKsarSmartData::Serialize(ar);
  int nVersion = 0;
  int nSize = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kGeologicColSecVersion, "CKsarGeologicColSec");
  ar >> loaded.m_dDistLine >> nSize >> loaded.m_dX >> loaded.m_dY;
  if (nSize < 0)
    ar.ThrowError(CArchiveException::badSchema, "CKsarGeologicColSec: negative layer count");
  loaded.m_nSizeBoring = nSize;
  for (int i = 0; i < kPerLayerLists; ++i)
    loaded.PerLayer(i)->Serialize(ar);
  if (nVersion >= 1)
  {
    int nFormula = 0;
    ar >> nFormula;
    if (nFormula < 0 || nFormula > kPhiUserInput)
      ar.ThrowError(CArchiveException::badSchema, "CKsarGeologicColSec: friction-angle formula out of range");
    // A version 0 record skips this block and keeps the member's initial value, formula 3.
    loaded.m_nPhiFormula = nFormula;
  }
  // The stored base record replaces key and descriptive data; site, owner map and twin stay.
  TakeStoredBase(loaded);
  // The previous log passes to the temporary and is destroyed on return, so pointers taken from
  // GetBoringDataEx before a load must not be used after it.
  std::swap(m_pBoringDataEx, loaded.m_pBoringDataEx);
  m_nSizeBoring = loaded.m_nSizeBoring;
  m_nPhiFormula = loaded.m_nPhiFormula;
  m_dDistLine = loaded.m_dDistLine;
  m_dX = loaded.m_dX;
  m_dY = loaded.m_dY;
  for (int i = 0; i < kPerLayerLists; ++i)
    *PerLayer(i) = std::move(*loaded.PerLayer(i));
}
