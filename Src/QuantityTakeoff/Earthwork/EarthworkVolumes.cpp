// Earthwork volumes and records: the sections' areas and floor widths summed by average end areas
// or by occupied width, the excavation records per depth band and soil class, the floor record, and
// the preparation of a section's areas on request.
#include "Site/KsarOutBMObj.h"

#include "Earthwork/EarthworkGroundLines.h"
#include "Earthwork/EarthworkRules.h"
#include "Site/BMRecord.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Ground/Services/SectionSurfaces.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include <algorithm>
#include <exception>

namespace
{
constexpr int kEarthwork = 22;
constexpr LONG kEarthworkCode = 105;
constexpr const char* kNoSectionText = "토공 단면 없음";
constexpr const char* kNoSectionReason =
    "토공 단면이 없어 토공량을 산출하지 않았습니다. 토공 단면을 입력하십시오.";
constexpr const char* kNoAreaText = "토공 면적 없음";
constexpr const char* kNoAreaReason = "토공 단면에서 굴착 면적을 얻지 못해 토공량을 산출하지 않았습니다. "
                                      "토공 단면이 마주 보는 두 벽체를 지나는지, 지반선과 굴착선이 있는지 "
                                      "확인하십시오.";
constexpr double kMinQuantity = 1e-5;

// The one line of an excavation whose volume could not be taken off, with the reason.
void AddNothingTakenOff(CBMDataTempList& list, const char* pszText, const char* pszReason)
{
  CBMDataTemp r = bm::NewRecord(kEarthworkCode);
  r.m_strMidClass = pszText;
  r.m_strUnit = "㎥";
  r.m_nUnitCode = 2;
  r.m_strRemark = pszReason;
  bm::AddCounted(list, r, 0);
}
} // namespace

void CKsarOutBMObj::SumSectionVolumes(CDoubleArray& values,
                                      const std::function<void(const CKsarTogongDanmyun&, CDoubleArray&)>& get,
                                      double dFactor) const
{
  values.RemoveAll();
  if (!m_pTempObj)
    return;
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  if (keys.GetSize() == 0)
    return;
  const INT_PTR nSoils = m_pTempObj->m_arrTogongSoilName.GetSize();
  for (INT_PTR i = 0; i < nSoils; ++i)
    values.Add(0.0);
  const bool bEndAreas = bm::IsAverageEndAreas(*m_pTempObj);
  for (INT_PTR n = 0; n < keys.GetSize(); ++n)
  {
    const CKsarTogongDanmyun* pSec = m_pTempObj->GetTogong(keys[n]);
    if (!pSec || pSec->GetAnalysisSoilInfoSize() == 0)
      continue;
    const double d = bEndAreas && pSec->GetIndex() == 0 ? 0.0 : pSec->GetRangeValue();
    CDoubleArray a;
    get(*pSec, a);
    CDoubleArray aPrev;
    const CKsarTogongDanmyun* pPrev = pSec->m_nLinkOrder >= 0 ? m_pTempObj->GetTogong(pSec->m_nLinkOrder) : nullptr;
    if (bEndAreas && pPrev)
      get(*pPrev, aPrev);
    const INT_PTR nCount = std::min(values.GetSize(), a.GetSize());
    for (INT_PTR i = 0; i < nCount; ++i)
    {
      const double dPrev = i < aPrev.GetSize() ? aPrev[i] : 0.0;
      values[i] += (bEndAreas ? d * (a[i] + dPrev) * 0.5 : d * a[i]) * dFactor;
    }
  }
}

void CKsarOutBMObj::GetArrIdxMeter(CLongArray& bands) const
{
  bands.RemoveAll();
  if (!m_pTempObj)
    return;
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  for (INT_PTR n = 0; n < keys.GetSize(); ++n)
  {
    const CKsarTogongDanmyun* pSec = m_pTempObj->GetTogong(keys[n]);
    for (LONG i = 0; pSec && i < static_cast<LONG>(pSec->GetEarthWorkAreaSize()); ++i)
    {
      const LONG nBand = pSec->GetEarthWorkArea(i)->GetMeterIdx();
      bool bSeen = false;
      for (INT_PTR k = 0; k < bands.GetSize() && !bSeen; ++k)
        bSeen = bands[k] == nBand;
      if (!bSeen)
        bands.Add(nBand);
    }
  }
}

void CKsarOutBMObj::GetEarthWorkAreaData(CDoubleArray& values, LONG nBand) const
{
  SumSectionVolumes(
      values, [nBand](const CKsarTogongDanmyun& sec, CDoubleArray& a) { sec.GetEarthWorkAreaData(a, nBand); }, 1.0);
}

void CKsarOutBMObj::GetEarthWorkBaseLineData(CDoubleArray& values) const
{
  values.RemoveAll();
  if (!m_pTempObj)
    return;
  SumSectionVolumes(
      values, [](const CKsarTogongDanmyun& sec, CDoubleArray& a) { sec.GetEarthWorkLowerSoilData(a); },
      bm::LevellingFactor(*m_pTempObj));
}

void CKsarOutBMObj::GetTogongExcaveData(CDoubleArray& volumes, CDoubleArray& floors) const
{
  GetEarthWorkAreaData(volumes, -1);
  GetEarthWorkBaseLineData(floors);
}

void CKsarOutBMObj::MakeBMEarthWork()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  CBMDataTempList& list = m_arrBMData[kEarthwork];
  // An excavation without an earthwork section has no volume to take off: the basis, the summary
  // and the workbook say so in a line of its own rather than show nothing.
  if (m_pTempObj->GetTogongSize() == 0)
  {
    if (m_pTempObj->GetRetainingWallSize() > 0)
      AddNothingTakenOff(list, kNoSectionText, kNoSectionReason);
    return;
  }
  // Sections that give no excavation area (one wall only, no ground or excavation line) say so too.
  CLongArray bands;
  GetArrIdxMeter(bands);
  if (bands.GetSize() == 0)
  {
    AddNothingTakenOff(list, kNoAreaText, kNoAreaReason);
    return;
  }
  const CStringArray& soils = m_pTempObj->m_arrTogongSoilName;
  const CString strMethod = bm::IsAverageEndAreas(*m_pTempObj) ? "양단평균법" : "단면당 점유폭 방식";
  for (INT_PTR b = 0; b < bands.GetSize(); ++b)
  {
    CDoubleArray volumes;
    GetEarthWorkAreaData(volumes, static_cast<LONG>(b));
    for (INT_PTR j = 0; j < volumes.GetSize(); ++j)
    {
      const double V = volumes[j];
      if (!(V > kMinQuantity))
        continue;
      CBMDataTemp r = bm::NewRecord(kEarthworkCode);
      r.m_nLevelTotal = static_cast<int>(GetLevelTotal(kEarthworkCode));
      r.m_nIdxMidClass = static_cast<int>(j);
      r.m_strMidClass = j < soils.GetSize() ? soils[j] : CString();
      r.m_nIdxItem = static_cast<int>(b);
      r.m_strSize[2] = GetMeterText(static_cast<LONG>(b));
      r.m_strUnit = "㎥";
      r.m_nUnitCode = 2;
      r.m_strRemark = strMethod;
      CString shown;
      shown.Format("%.3f", V);
      bm::AddMeasured(list, r, shown, V);
    }
  }

  CDoubleArray floors;
  GetEarthWorkBaseLineData(floors);
  double F = 0.0;
  for (INT_PTR j = 0; j < floors.GetSize(); ++j)
    F += floors[j];
  if (!(F > kMinQuantity))
    return;
  CBMDataTemp r = bm::NewRecord(kEarthworkCode);
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(kEarthworkCode));
  r.m_nIdxMidClass = 3;
  r.m_strMidClass = "바닥정리";
  // With levelling the quantity is the floor area times the thickness: a volume.
  const bool bVolume = bm::IsLevelling(*m_pTempObj);
  r.m_strUnit = bVolume ? "㎥" : "㎡";
  r.m_nUnitCode = bVolume ? 0 : 1;
  CString shown;
  shown.Format("%3.3f", F);
  bm::AddMeasured(list, r, shown, F);
}

void CKsarOutBMObj::CheckBMData(CKsarTogongDanmyun* pSection)
{
  if (!pSection)
    return;
  try
  {
    // The widths are kept per soil name: a site without names gets the defaults first, as the
    // take-off gives them, or its sections would store no width at all.
    SetTogongSoilName();
    if (pSection->GetEarthWorkAreaSize() == 0)
      CalcEarthWorkAreaData(pSection->GetKeyDataEarthWork());
    if (pSection->m_dArrLowerSoilData.GetSize() == 0)
      pSection->CalcEarthWorkLowerSoilData();
  }
  catch (const std::exception&)
  {
    AddNote(pSection->m_strName, "토공 수량 자료를 준비하지 못했습니다");
  }
}

void CKsarOutBMObj::RecalcEarthWorkAreas()
{
  if (!m_pTempObj)
    return;
  // The ground lines are cut again from the ground as it is now (an edit of the borings, the strata
  // or the water since the sections were made reaches the classes and the dry and wet parts); a
  // project without a ground surface keeps the lines it has.
  const CKsarDataStd* pData = m_pTempObj->GetDataStd();
  const bool bGround = pData && CSectionSurfaces(pData, TRUE).GetCount() > 0;
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  for (INT_PTR n = 0; n < keys.GetSize(); ++n)
  {
    CKsarTogongDanmyun* pSection = m_pTempObj->GetTogong(keys[n]);
    if (!pSection)
      continue;
    try
    {
      if (bGround)
        MakeEarthWorkGroundLines(*pSection, *pData);
      CalcEarthWorkAreaData(keys[n]);
      pSection->CalcEarthWorkLowerSoilData();
    }
    catch (const std::exception&)
    {
      AddNote(pSection->m_strName, "토공 수량 자료를 준비하지 못했습니다");
    }
  }
}
