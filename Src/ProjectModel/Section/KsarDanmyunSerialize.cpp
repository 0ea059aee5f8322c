// The cross-section's stream: the scalar block, both sides with their interleaved level tables,
// the lists and the owned records.
#include "Section/KsarDanmyun.h"

#include "Construction/KsarAnaysisConstruction.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Support/MemberStream.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"

#include "ObjectContainers.h"

#include <utility>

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

void CKsarDanmyun::Serialize(CArchive& ar)
{
  int nVersion = kDanmyunVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kDanmyunVersion, "CKsarDanmyun");
  CKsarDanmyun loaded;
  CKsarDanmyun& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nSideIndex[0], t.m_nSideIndex[1], t.m_dSideValue[0], t.m_dSideValue[1]);
  IoAll(ar, t.m_nDigStep, t.m_dElevBottomLeft, t.m_dElevBottomRight);
  IoAll(ar, t.m_nCountLinning, t.m_nSpare, t.m_ptB.x, t.m_ptB.y, t.m_ptA.x, t.m_ptA.y);
  IoAll(ar, t.m_nBokgongCalcOption, t.m_dValue30, t.m_nDesignBokgong1, t.m_nDesignBokgong2, t.m_dValue37,
        t.m_nIndex39, t.m_nIndex40);
  Io(ar, t.m_vOrigin);
  for (int s = 0; s < kSides; ++s)
  {
    Io(ar, t.m_vTop[s]);
    Io(ar, t.m_vBottom[s]);
    Io(ar, t.m_nCountLevel[s]);
    // Level j of side s: entry j of each of the six tables, in table order.
    for (int j = 0; j < kMaxLevels; ++j)
      for (auto& table : t.m_nLevelTable)
        Io(ar, table[s][j]);
  }
  t.m_arrDesignedSurface.Serialize(ar);
  t.m_arrName.Serialize(ar);
  t.m_arrDigHor.Serialize(ar);
  t.m_arrDigVer.Serialize(ar);
  t.m_MidPile.Serialize(ar);
  t.m_arrVecPoint.Serialize(ar);
  SerializeObArray<CKsarAnaysisConstruction>(ar, t.m_arrConstruction, kConstructionBytes);
  SerializeObArray<CTypeDanmyeonDetail>(ar, t.m_arrDetail, kDetailBytes);
  SerializeObArray<CKsarAnalysisSoilInfo>(ar, t.m_arrAnalysisSoilInfo, CKsarAnalysisSoilInfo::kMinStoredBytes);
  SerializeObArray<CKsarDanmyunStand>(ar, t.m_arrStand, kStandBytes);
  SerializeObArray<CKsarDanmyunRegularLinning>(ar, t.m_arrRegularLinning, kLinningBytes);
  if (nVersion > 0)
    Io(ar, t.m_nOption46);
  if (nVersion > 1)
    SerializeObArray<CKsarDanmyunUtility>(ar, t.m_arrUtility, kUtilityBytes);
  if (nVersion > 2)
    Io(ar, t.m_bDrawUtility);
  if (nVersion > 4)
    SerializeObArray<CKsarDanmyunMiddleZone>(ar, t.m_arrMiddleZone, kMiddleZoneBytes);
  if (ar.IsLoading())
    TakeStored(loaded);
}

void CKsarDanmyun::TakeStored(CKsarDanmyun& loaded)
{
  for (int s = 0; s < kSides; ++s)
  {
    m_nSideIndex[s] = loaded.m_nSideIndex[s];
    m_dSideValue[s] = loaded.m_dSideValue[s];
    m_nCountLevel[s] = loaded.m_nCountLevel[s];
    m_vTop[s] = loaded.m_vTop[s];
    m_vBottom[s] = loaded.m_vBottom[s];
  }
  std::copy(&loaded.m_nLevelTable[0][0][0], &loaded.m_nLevelTable[0][0][0] + kLevelTables * kSides * kMaxLevels,
            &m_nLevelTable[0][0][0]);
  m_nDigStep = loaded.m_nDigStep;
  m_dElevBottomLeft = loaded.m_dElevBottomLeft;
  m_dElevBottomRight = loaded.m_dElevBottomRight;
  m_nSpare = loaded.m_nSpare;
  m_ptA = loaded.m_ptA;
  m_ptB = loaded.m_ptB;
  m_nBokgongCalcOption = loaded.m_nBokgongCalcOption;
  m_dValue30 = loaded.m_dValue30;
  m_nDesignBokgong1 = loaded.m_nDesignBokgong1;
  m_nDesignBokgong2 = loaded.m_nDesignBokgong2;
  m_dValue37 = loaded.m_dValue37;
  m_nIndex39 = loaded.m_nIndex39;
  m_nIndex40 = loaded.m_nIndex40;
  m_vOrigin = loaded.m_vOrigin;
  m_arrDesignedSurface = std::move(loaded.m_arrDesignedSurface);
  m_arrName.Copy(loaded.m_arrName);
  m_arrDigHor = std::move(loaded.m_arrDigHor);
  m_arrDigVer = std::move(loaded.m_arrDigVer);
  m_MidPile = loaded.m_MidPile;
  m_arrVecPoint = std::move(loaded.m_arrVecPoint);
  m_nOption46 = loaded.m_nOption46;
  m_bDrawUtility = loaded.m_bDrawUtility;
  // The own records go to the fresh section, which deletes them when it goes.
  for (auto [pMine, pLoaded] :
       {std::pair{&m_arrConstruction, &loaded.m_arrConstruction}, std::pair{&m_arrDetail, &loaded.m_arrDetail},
        std::pair{&m_arrAnalysisSoilInfo, &loaded.m_arrAnalysisSoilInfo}, std::pair{&m_arrStand, &loaded.m_arrStand},
        std::pair{&m_arrRegularLinning, &loaded.m_arrRegularLinning}, std::pair{&m_arrUtility, &loaded.m_arrUtility},
        std::pair{&m_arrMiddleZone, &loaded.m_arrMiddleZone}})
    SwapOwnedPointers(*pMine, *pLoaded);
  // A stored marker that disagrees with the stored deck records (older files raised it on add and
  // never lowered it) would make deck code read a record that does not exist.
  UpdateCountLinning();
  SetRecordsTemp();
}
