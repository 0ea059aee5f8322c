// The cross-section's stream: the scalar block, both sides with their interleaved level tables,
// the lists and the owned records, as one list that storing, loading and the take-over walk.
#include "Section/KsarDanmyun.h"

#include "Construction/KsarAnaysisConstruction.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Member/StoredItems.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Support/MemberStream.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"

#include "ObjectContainers.h"

#include <cstddef>

namespace
{
constexpr LONG kDanmyunVersion = 5;
// Smallest stored records of the owned lists.
constexpr std::size_t kConstructionBytes = 4;
constexpr std::size_t kDetailBytes = 4 + 5 * 8 + 6 * 4 + 1;
constexpr std::size_t kStandBytes = 4 + 2 * 4 + 2 + 16 + 2 + 4 + 8 + 9 * 8 + 8 + 32 + 4 + 6 * 2;
constexpr std::size_t kLinningBytes = 4 + 4 + 1 + 4 + 1 + 3 * 4 + 5 * 8 + 2 * 4 + 6 * 2 + 6 * 4 + 2 * 4;
constexpr std::size_t kUtilityBytes = 4 + 1 + 4;
constexpr std::size_t kMiddleZoneBytes = 4 + 4 + 16 + 3 + 32 + 4;

} // namespace

// Version ledger:
// 0  the scalar block, both sides with their level tables, the lists and the owned records
// 1  m_nOption46
// 2  m_arrUtility
// 3  m_bDrawUtility
// 4  nothing new
// 5  m_arrMiddleZone
template <class Visit, class... Section>
void CKsarDanmyun::ForEachStoredItem(LONG nVersion, Visit&& visit, Section&... d)
{
  const auto fields = StoredFields(visit, d...);
  const auto point = StoredPoint(visit, d...);
  using C = CKsarDanmyun;
  visit(d.m_nSideIndex[0]...);
  visit(d.m_nSideIndex[1]...);
  visit(d.m_dSideValue[0]...);
  visit(d.m_dSideValue[1]...);
  fields(&C::m_nDigStep, &C::m_dElevBottomLeft, &C::m_dElevBottomRight, &C::m_nCountLinning, &C::m_nSpare);
  point(&C::m_ptB);
  point(&C::m_ptA);
  fields(&C::m_nBokgongCalcOption, &C::m_dValue30, &C::m_nDesignBokgong1, &C::m_nDesignBokgong2,
         &C::m_dValue37, &C::m_nIndex39, &C::m_nIndex40, &C::m_vOrigin);
  for (int s = 0; s < kSides; ++s)
  {
    visit(d.m_vTop[s]...);
    visit(d.m_vBottom[s]...);
    visit(d.m_nCountLevel[s]...);
    // Level j of side s: entry j of each of the six tables, in table order.
    for (int j = 0; j < kMaxLevels; ++j)
      for (int table = 0; table < kLevelTables; ++table)
        visit(d.m_nLevelTable[table][s][j]...);
  }
  fields(&C::m_arrDesignedSurface, &C::m_arrName, &C::m_arrDigHor, &C::m_arrDigVer, &C::m_MidPile,
         &C::m_arrVecPoint);
  visit(OwnedArrayItem<CKsarAnaysisConstruction>{d.m_arrConstruction, kConstructionBytes}...);
  visit(OwnedArrayItem<CTypeDanmyeonDetail>{d.m_arrDetail, kDetailBytes}...);
  visit(OwnedArrayItem<CKsarAnalysisSoilInfo>{d.m_arrAnalysisSoilInfo,
                                              CKsarAnalysisSoilInfo::kMinStoredBytes}...);
  visit(OwnedArrayItem<CKsarDanmyunStand>{d.m_arrStand, kStandBytes}...);
  visit(OwnedArrayItem<CKsarDanmyunRegularLinning>{d.m_arrRegularLinning, kLinningBytes}...);
  if (nVersion > 0)
    fields(&C::m_nOption46);
  if (nVersion > 1)
    visit(OwnedArrayItem<CKsarDanmyunUtility>{d.m_arrUtility, kUtilityBytes}...);
  if (nVersion > 2)
    fields(&C::m_bDrawUtility);
  if (nVersion > 4)
    visit(OwnedArrayItem<CKsarDanmyunMiddleZone>{d.m_arrMiddleZone, kMiddleZoneBytes}...);
}

void CKsarDanmyun::Serialize(CArchive& ar)
{
  CKsarDanmyun loaded;
  SerializeVersionedItems(ar, *this, loaded, kDanmyunVersion, "CKsarDanmyun",
                          [](LONG v, auto&& visit, auto&... objects) { ForEachStoredItem(v, visit, objects...); });
  if (ar.IsStoring())
    return;
  // A stored marker that disagrees with the stored deck records (older files raised it on add and
  // never lowered it) would make deck code read a record that does not exist.
  UpdateCountLinning();
  SetRecordsTemp();
}
