// The utility, middle-zone and middle-pile records of a cross-section: streams.
#include "Section/KsarDanmyunRecords.h"

#include "Member/ArchiveIo.h"

#include <utility>

namespace
{
// Raise this with each new field and read the field under its own version test, as m_bDraw is, so
// that older streams still load.
constexpr LONG kUtilityVersion = 1;
} // namespace

void CKsarDanmyunUtility::Serialize(CArchive& ar)
{
  int nVersion = kUtilityVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kUtilityVersion, "CKsarDanmyunUtility");
  CKsarDanmyunUtility loaded;
  // One field list serves both directions: t is this record when storing and the local one when
  // loading, so writing and reading cannot drift apart in order.
  CKsarDanmyunUtility& t = ar.IsStoring() ? *this : loaded;
  Io(ar, t.m_strKey);
  t.m_arrPolyline.Serialize(ar);
  // A version 0 stream ends after the polyline; m_bDraw then keeps the fresh record's 1 and the
  // utility is drawn.
  if (nVersion > 0)
    Io(ar, t.m_bDraw);
  if (ar.IsStoring())
    return;
  // Taken over field by field because copy assignment is deleted; m_pTempObj and m_nBound keep
  // their current values.
  m_strKey = std::move(loaded.m_strKey);
  m_arrPolyline = std::move(loaded.m_arrPolyline);
  m_bDraw = loaded.m_bDraw;
}

void CKsarDanmyunMiddleZone::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarDanmyunMiddleZone loaded;
  CKsarDanmyunMiddleZone& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nType, t.m_ptXyPos.x, t.m_ptXyPos.y, t.m_strKey, t.m_strStepKey, t.m_strStandKey);
  IoAll(ar, t.m_ptXyStt.x, t.m_ptXyStt.y, t.m_ptXyEnd.x, t.m_ptXyEnd.y, t.m_bFront);
  if (ar.IsStoring())
    return;
  // The site pointer is left out here, so a loaded zone stays tied to its current site.
  m_nType = loaded.m_nType;
  m_strKey = std::move(loaded.m_strKey);
  m_strStepKey = std::move(loaded.m_strStepKey);
  m_strStandKey = std::move(loaded.m_strStandKey);
  m_ptXyPos = loaded.m_ptXyPos;
  m_ptXyStt = loaded.m_ptXyStt;
  m_ptXyEnd = loaded.m_ptXyEnd;
  m_bFront = loaded.m_bFront;
}

void CKsarDanmyunMidPile::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarDanmyunMidPile loaded;
  CKsarDanmyunMidPile& t = ar.IsStoring() ? *this : loaded;
  // The order of this list is the stream order, so reordering it would load values into the wrong
  // lists.
  for (CDoubleArray* p : {&t.m_arrIndex, &t.m_arrSpacing, &t.m_arrValue3, &t.m_arrValue4, &t.m_arrValue5})
    p->Serialize(ar);
  if (ar.IsLoading())
    *this = std::move(loaded);
}

void CKsarDanmyunMidPile::RemoveData()
{
  for (CDoubleArray* p : {&m_arrIndex, &m_arrSpacing, &m_arrValue3, &m_arrValue4, &m_arrValue5})
    p->RemoveAll();
}
