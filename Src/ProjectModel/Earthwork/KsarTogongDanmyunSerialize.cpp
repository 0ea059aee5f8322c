// The earthwork cross-section's stream: its own fields first, the member base after them (v > 1),
// then the base point and the take-off results of the later versions.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarSoilCell.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Support/MemberStream.h"

#include "ObjectContainers.h"

#include <utility>

namespace
{
constexpr LONG kTogongDanmyunVersion = 4;
// Smallest stored records of the lists: a soil cell, a side record and an earthwork area.
constexpr std::size_t kSoilCellBytes = 4 + 4 + 1 + 4;
constexpr std::size_t kEarthWorkAreaBytes = 4 + 4 + 8 + 4 + 8 + 4;


void IoPoint(CArchive& ar, CDPoint& p)
{
  IoAll(ar, p.x, p.y);
}
} // namespace

void CKsarTogongDanmyun::Serialize(CArchive& ar)
{
  int nVersion = kTogongDanmyunVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kTogongDanmyunVersion, "CKsarTogongDanmyun");
  auto pLoaded = ar.IsStoring() ? nullptr : std::make_unique<CKsarTogongDanmyun>();
  CKsarTogongDanmyun& t = pLoaded ? *pLoaded : *this;
  Io(ar, t.m_strName);
  for (int s = 0; s < kSides; ++s)
  {
    IoAll(ar, t.m_nSideIndex[s], t.m_dSideValue[s]);
    Io(ar, t.m_vTop[s]);
    Io(ar, t.m_vBottom[s]);
  }
  // Entry j of side s: one value from each of the six tables, in table order.
  for (int s = 0; s < kSides; ++s)
    for (int j = 0; j < kMaxLevels; ++j)
      for (auto& table : t.m_nIdxStand)
        Io(ar, table[s][j]);
  IoAll(ar, t.m_nCountLinning, t.m_nGeoValue);
  IoPoint(ar, t.m_ptGeo[0]);
  IoPoint(ar, t.m_ptGeo[1]);
  t.m_dArrPoint.Serialize(ar);
  t.m_dArrDigHor.Serialize(ar);
  t.m_dArrDigVer.Serialize(ar);
  IoAll(ar, t.m_nDigStep, t.m_dElevBottom[0], t.m_dElevBottom[1], t.m_strGeo, t.m_nGeoFlag, t.m_dGeoValue, t.m_strOK,
        t.m_strNG, t.m_dReserved3, t.m_nGeoOption[0], t.m_nGeoOption[1]);
  t.m_dArrLowerSoil.Serialize(ar);
  t.m_strArrSoilCell[0].Serialize(ar);
  t.m_strArrSoilCell[1].Serialize(ar);
  SerializeObArray<CKsarSoilCell>(ar, t.m_pArrSoilCell[0], kSoilCellBytes);
  SerializeObArray<CKsarSoilCell>(ar, t.m_pArrSoilCell[1], kSoilCellBytes);
  IoPoint(ar, t.m_ptReserved[0]);
  IoPoint(ar, t.m_ptReserved[1]);
  IoAll(ar, t.m_dReserved[0], t.m_dReserved[1], t.m_bUseInterval, t.m_nReserved);
  IoPoint(ar, t.m_ptSliceDirection);
  IoAll(ar, t.m_strKeyEttEarthWork, t.m_strKeyDataEarthWork, t.m_dStation, t.m_dInterval, t.m_nLinkOrder);
  SerializeObArray<CKsarAnalysisSoilInfo>(ar, t.m_pArrSoilInfo, CKsarAnalysisSoilInfo::kMinStoredBytes);
  t.m_dArrDesignedSurface.Serialize(ar);
  for (int k = 0; k < kGroundLines - 1; ++k)
    t.m_tvArrGroundInfo[k].Serialize(ar);
  if (nVersion > 0)
    t.m_tvArrGroundInfo[kGroundLines - 1].Serialize(ar);
  if (nVersion > 1)
    t.CKsarSmartData::Serialize(ar);
  if (nVersion > 2)
    Io(ar, t.m_vBasePoint);
  if (nVersion > 3)
  {
    SerializeObArray<CKsarEarthWorkArea>(ar, t.m_pArrEarthWorkArea, kEarthWorkAreaBytes);
    t.m_dArrLowerSoilData.Serialize(ar);
  }
  if (pLoaded)
    TakeStored(*pLoaded, nVersion);
}

void CKsarTogongDanmyun::TakeStored(CKsarTogongDanmyun& loaded, LONG nVersion)
{
  m_strName = std::move(loaded.m_strName);
  for (int s = 0; s < kSides; ++s)
  {
    m_nSideIndex[s] = loaded.m_nSideIndex[s];
    m_dSideValue[s] = loaded.m_dSideValue[s];
    m_vTop[s] = loaded.m_vTop[s];
    m_vBottom[s] = loaded.m_vBottom[s];
    m_ptGeo[s] = loaded.m_ptGeo[s];
    m_dElevBottom[s] = loaded.m_dElevBottom[s];
    m_nGeoOption[s] = loaded.m_nGeoOption[s];
    m_ptReserved[s] = loaded.m_ptReserved[s];
    m_dReserved[s] = loaded.m_dReserved[s];
    m_strArrSoilCell[s].Copy(loaded.m_strArrSoilCell[s]);
    SwapOwnedPointers(m_pArrSoilCell[s], loaded.m_pArrSoilCell[s]);
  }
  std::copy(&loaded.m_nIdxStand[0][0][0], &loaded.m_nIdxStand[0][0][0] + kLevelTables * kSides * kMaxLevels,
            &m_nIdxStand[0][0][0]);
  m_nCountLinning = loaded.m_nCountLinning;
  m_nGeoValue = loaded.m_nGeoValue;
  m_dArrPoint = std::move(loaded.m_dArrPoint);
  m_dArrDigHor = std::move(loaded.m_dArrDigHor);
  m_dArrDigVer = std::move(loaded.m_dArrDigVer);
  m_nDigStep = loaded.m_nDigStep;
  m_strGeo = std::move(loaded.m_strGeo);
  m_nGeoFlag = loaded.m_nGeoFlag;
  m_dGeoValue = loaded.m_dGeoValue;
  m_strOK = std::move(loaded.m_strOK);
  m_strNG = std::move(loaded.m_strNG);
  m_dReserved3 = loaded.m_dReserved3;
  m_dArrLowerSoil = std::move(loaded.m_dArrLowerSoil);
  m_bUseInterval = loaded.m_bUseInterval;
  m_nReserved = loaded.m_nReserved;
  m_ptSliceDirection = loaded.m_ptSliceDirection;
  m_strKeyEttEarthWork = std::move(loaded.m_strKeyEttEarthWork);
  m_strKeyDataEarthWork = std::move(loaded.m_strKeyDataEarthWork);
  m_dStation = loaded.m_dStation;
  m_dInterval = loaded.m_dInterval;
  m_nLinkOrder = loaded.m_nLinkOrder;
  SwapOwnedPointers(m_pArrSoilInfo, loaded.m_pArrSoilInfo);
  m_dArrDesignedSurface = std::move(loaded.m_dArrDesignedSurface);
  for (int k = 0; k < kGroundLines; ++k)
    m_tvArrGroundInfo[k] = std::move(loaded.m_tvArrGroundInfo[k]);
  // Older records have no member base: this section keeps its own.
  if (nVersion > 1)
    TakeStoredBase(loaded);
  else if (!m_strKeyDataEarthWork.IsEmpty())
    SetKey(m_strKeyDataEarthWork); // the section is filed under its data key
  m_vBasePoint = loaded.m_vBasePoint;
  SwapOwnedPointers(m_pArrEarthWorkArea, loaded.m_pArrEarthWorkArea);
  m_dArrLowerSoilData = std::move(loaded.m_dArrLowerSoilData);
}
