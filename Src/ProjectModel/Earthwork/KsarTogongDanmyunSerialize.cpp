// The earthwork cross-section's stream: its own fields first, the member base after them (v > 1),
// then the base point and the take-off results of the later versions, as one list that storing,
// loading and the take-over walk.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarSoilCell.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Member/StoredItems.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Support/MemberStream.h"

#include "ObjectContainers.h"

#include <cstddef>
#include <memory>

namespace
{
constexpr LONG kTogongDanmyunVersion = 4;
// Smallest stored records of the lists: a soil cell, a side record and an earthwork area.
constexpr std::size_t kSoilCellBytes = 4 + 4 + 1 + 4;
constexpr std::size_t kEarthWorkAreaBytes = 4 + 4 + 8 + 4 + 8 + 4;

// The member base at its place in the stream; the take-over of the base depends on the stored
// version and follows the walk.
struct MemberBaseItem
{
  CKsarTogongDanmyun& section;
  void Stream(CArchive& ar) { section.CKsarSmartData::Serialize(ar); }
  static void TakeOver(MemberBaseItem&, MemberBaseItem&) {}
};
} // namespace

// Version ledger:
// 0  name, sides, level tables, geology, dig lists, soil cells, keys, side records, ground lines 1-6
// 1  ground line 7
// 2  the member base
// 3  m_vBasePoint
// 4  m_pArrEarthWorkArea, m_dArrLowerSoilData
template <class Visit, class... Section>
void CKsarTogongDanmyun::ForEachStoredItem(LONG nVersion, Visit&& visit, Section&... t)
{
  const auto fields = StoredFields(visit, t...);
  const auto point = [&](CDPoint& p, auto&... q)
  {
    visit(p.x, q.x...);
    visit(p.y, q.y...);
  };
  using C = CKsarTogongDanmyun;
  fields(&C::m_strName);
  for (int s = 0; s < kSides; ++s)
  {
    visit(t.m_nSideIndex[s]...);
    visit(t.m_dSideValue[s]...);
    visit(t.m_vTop[s]...);
    visit(t.m_vBottom[s]...);
  }
  // Entry j of side s: one value from each of the six tables, in table order.
  for (int s = 0; s < kSides; ++s)
    for (int j = 0; j < kMaxLevels; ++j)
      for (int table = 0; table < kLevelTables; ++table)
        visit(t.m_nIdxStand[table][s][j]...);
  fields(&C::m_nCountLinning, &C::m_nGeoValue);
  point(t.m_ptGeo[0]...);
  point(t.m_ptGeo[1]...);
  fields(&C::m_dArrPoint, &C::m_dArrDigHor, &C::m_dArrDigVer, &C::m_nDigStep);
  visit(t.m_dElevBottom[0]...);
  visit(t.m_dElevBottom[1]...);
  fields(&C::m_strGeo, &C::m_nGeoFlag, &C::m_dGeoValue, &C::m_strOK, &C::m_strNG, &C::m_dReserved3);
  visit(t.m_nGeoOption[0]...);
  visit(t.m_nGeoOption[1]...);
  fields(&C::m_dArrLowerSoil, &C::m_strArrSoilCell);
  visit(OwnedArrayItem<CKsarSoilCell>{t.m_pArrSoilCell[0], kSoilCellBytes}...);
  visit(OwnedArrayItem<CKsarSoilCell>{t.m_pArrSoilCell[1], kSoilCellBytes}...);
  point(t.m_ptReserved[0]...);
  point(t.m_ptReserved[1]...);
  visit(t.m_dReserved[0]...);
  visit(t.m_dReserved[1]...);
  fields(&C::m_bUseInterval, &C::m_nReserved);
  point(t.m_ptSliceDirection...);
  fields(&C::m_strKeyEttEarthWork, &C::m_strKeyDataEarthWork, &C::m_dStation, &C::m_dInterval,
         &C::m_nLinkOrder);
  visit(OwnedArrayItem<CKsarAnalysisSoilInfo>{t.m_pArrSoilInfo, CKsarAnalysisSoilInfo::kMinStoredBytes}...);
  fields(&C::m_dArrDesignedSurface);
  for (int k = 0; k < kGroundLines - 1; ++k)
    visit(t.m_tvArrGroundInfo[k]...);
  if (nVersion > 0)
    visit(t.m_tvArrGroundInfo[kGroundLines - 1]...);
  if (nVersion > 1)
    visit(MemberBaseItem{t}...);
  if (nVersion > 2)
    fields(&C::m_vBasePoint);
  if (nVersion > 3)
  {
    visit(OwnedArrayItem<CKsarEarthWorkArea>{t.m_pArrEarthWorkArea, kEarthWorkAreaBytes}...);
    fields(&C::m_dArrLowerSoilData);
  }
}

void CKsarTogongDanmyun::Serialize(CArchive& ar)
{
  int nVersion = kTogongDanmyunVersion;
  Io(ar, nVersion);
  if (ar.IsStoring())
  {
    ForEachStoredItem(nVersion, StreamStoredItems{ar}, *this);
    return;
  }
  CheckStoredVersion(ar, nVersion, kTogongDanmyunVersion, "CKsarTogongDanmyun");
  auto pLoaded = std::make_unique<CKsarTogongDanmyun>();
  ForEachStoredItem(nVersion, StreamStoredItems{ar}, *pLoaded);
  ForEachStoredItem(kTogongDanmyunVersion, TakeOverStoredItems{}, *this, *pLoaded);
  // Older records have no member base: this section keeps its own.
  if (nVersion > 1)
    TakeStoredBase(*pLoaded);
  else if (!m_strKeyDataEarthWork.IsEmpty())
    SetKey(m_strKeyDataEarthWork); // the section is filed under its data key
}
