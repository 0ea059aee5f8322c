// The earthwork area: copies, the quantity text and the stream.
#include "Earthwork/KsarEarthWorkArea.h"

#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"

#include "ObjectContainers.h"
#include "TwinVectorAreaShape.h"

#include <utility>

namespace
{
// Holds one area as owned shapes, an outline and a few plain values, and copies, prints and
// streams them. The destructor clears through InitMember, and the setters empty their list before
// filling it from the argument. Serialize walks one sequence of items for both directions; loading
// fills a local area first, then moves its contents into this one.
constexpr LONG kEarthWorkAreaVersion = 1;
// Smallest stored area shape: version, number, kind, empty segment list.
constexpr std::size_t kAreaShapeBytes = 4 + 4 + 4 + 8;

void CopyShapes(CObArray& dst, const CObArray& src)
{
  CopyObArray<CTwinVectorAreaShape>(dst, src);
}
} // namespace

CKsarEarthWorkArea::~CKsarEarthWorkArea()
{
  InitMember();
}

CKsarEarthWorkArea& CKsarEarthWorkArea::operator=(const CKsarEarthWorkArea& src)
{
  if (&src == this)
    return *this;
  CopyShapes(m_pArrAreaShape, src.m_pArrAreaShape);
  m_tvArrEarthWork = src.m_tvArrEarthWork;
  m_nStratumTypeLt = src.m_nStratumTypeLt;
  m_dAreaBM = src.m_dAreaBM;
  m_bInnerGroundWater = src.m_bInnerGroundWater;
  // The band index is stored: a copy that dropped it would move the area into band 0.
  m_nMeterIdx = src.m_nMeterIdx;
  return *this;
}

void CKsarEarthWorkArea::InitMember()
{
  // Only the two lists are emptied; soil class, area, water flag and band index keep their values.
  DeleteObArrayEntries<CTwinVectorAreaShape>(m_pArrAreaShape);
  m_tvArrEarthWork.RemoveAll();
}

void CKsarEarthWorkArea::SetPtrArrAreaShape(const CTypedPtrArray<CObArray, CTwinVectorAreaShape*>* p)
{
  // p must not be this area's own list, because the shapes are deleted before p is read.
  DeleteObArrayEntries<CTwinVectorAreaShape>(m_pArrAreaShape);
  if (p)
    CopyShapes(m_pArrAreaShape, *p);
}

void CKsarEarthWorkArea::SetTvArrEarthWork(const CTwinVectorArray* p)
{
  m_tvArrEarthWork.RemoveAll();
  if (p)
    m_tvArrEarthWork.AddFromTvArray(*p);
}

CTwinVectorAreaShape* CKsarEarthWorkArea::GetAreaShape(INT_PTR i) const
{
  if (i < 0 || i >= m_pArrAreaShape.GetSize())
    return nullptr;
  // The area still owns the returned shape, so the pointer ends with the next SetPtrArrAreaShape,
  // InitMember or load.
  return dynamic_cast<CTwinVectorAreaShape*>(m_pArrAreaShape[i]);
}

CString CKsarEarthWorkArea::GetBMAreaForEarthWork(const CKsarDataStd* pStd) const
{
  CString str = m_bInnerGroundWater ? "수중" : "육상";
  if (pStd)
    str += CKsarDataStd::GetStrDigType(m_nStratumTypeLt, 0);
  CString strArea;
  // Without a root, flag 0 and area 12.3456 give "육상 A = 12.346 ㎡".
  strArea.Format(" A = %.3f ㎡", m_dAreaBM);
  return str + strArea;
}

void CKsarEarthWorkArea::Serialize(CArchive& ar)
{
  int nVersion = kEarthWorkAreaVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kEarthWorkAreaVersion, "CKsarEarthWorkArea");
  CKsarEarthWorkArea loaded;
  // When loading, t is the local area, so an exception during a read leaves this one unchanged.
  CKsarEarthWorkArea& t = ar.IsStoring() ? *this : loaded;
  if (ar.IsLoading())
    loaded.m_nMeterIdx = m_nMeterIdx; // a version-0 record keeps the current band index
  SerializeObArray<CTwinVectorAreaShape>(ar, t.m_pArrAreaShape, kAreaShapeBytes);
  t.m_tvArrEarthWork.Serialize(ar);
  IoAll(ar, t.m_nStratumTypeLt, t.m_dAreaBM, t.m_bInnerGroundWater);
  if (nVersion > 0)
    Io(ar, t.m_nMeterIdx);
  if (ar.IsStoring())
    return;
  m_nStratumTypeLt = loaded.m_nStratumTypeLt;
  m_dAreaBM = loaded.m_dAreaBM;
  m_bInnerGroundWater = loaded.m_bInnerGroundWater;
  m_nMeterIdx = loaded.m_nMeterIdx;
  m_tvArrEarthWork = std::move(loaded.m_tvArrEarthWork);
  // The previous shapes pass to loaded, whose destructor deletes them on return.
  SwapOwnedPointers(m_pArrAreaShape, loaded.m_pArrAreaShape);
}
