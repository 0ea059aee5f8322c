// CKsarOutBMObj::MakeBMStrut: ordinary struts (fabrication, installation in H-beam pieces, joints),
// corner braces (the same under their own codes, connections and wedges) and strut jacks.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Site/HBeamPieces.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

#include <utility>
#include <vector>

namespace
{

constexpr double kLengthTolerance = 0.1; // m: a member counts when longer than this
// Lower bound for the joint spacing, which is used as a divisor in AddStrutNoHwata.
constexpr double kQuantityTolerance = 0.00001;
// Applies when the option m_bStrutJoint is off; when it is on, the length from the options is used
// instead.
constexpr double kDefaultJointSpacing = 15.0; // m

using StrutLevels = std::vector<std::pair<CString, CString>>; // strut key -> level key

// The strut qualifies for a builder: in use, with a type whose reinforcement test gives bReinforce,
// both beam ends and a section.
bool Qualifies(const CKsarStrut& strut, bool bReinforce)
{
  if (!strut.GetUse())
    return false;
  const CKsarDBStrut* pDB = strut.GetDBStrut();
  // The type's flag is turned into a bool and must equal bReinforce. A strut can therefore pass
  // for only one of the two builders and is not taken off twice.
  if (!pDB || (pDB->IsReinForce() != FALSE) != bReinforce)
    return false;
  CVector s;
  CVector e;
  // The positions themselves are not used; only whether both ends can be found matters here.
  return strut.GetBeamPosStt(s) && strut.GetBeamPosEnd(e) && strut.GetDBMatBeam();
}

// The strut gets a jack: its type has one and the span (m) less the jack exceeds the type's jack
// threshold.
bool HasJack(const CKsarStrut& strut, double dSpan)
{
  const CKsarDBStrut* pDB = strut.GetDBStrut();
  if (!pDB || !pDB->IsCreateJack())
    return false;
  // Both tests use the length left after the jack. With a jack of 1.0 m and a threshold of 3.0 m,
  // a span of 5.0 m leaves 4.0 m and gets a jack, while 3.5 m leaves 2.5 m and gets none.
  const double L = dSpan - pDB->m_dJackLength;
  return CompareValue(L, 0.0, ">", kLengthTolerance) && L > pDB->m_dJackMinLength;
}

// The steel length of a strut (m): its span between the beam ends, less the jack where it gets
// one; a strut too short for its jack is steel over its whole span.
double SteelLength(const CKsarSppStep& step, const CKsarStrut& strut)
{
  const double dSpan = step.GetLenStrut(strut.GetKey(), 0, 0);
  // With the same jack, a 5.0 m span gives 4.0 m of steel and a 3.5 m span stays 3.5 m. GetDBStrut
  // needs no null test here because HasJack returns true only for a strut that has a type.
  return HasJack(strut, dSpan) ? dSpan - strut.GetDBStrut()->m_dJackLength : dSpan;
}

// The strut of a working-map pair when its level and its tests still hold.
CKsarStrut* Lookup(const CKsarObj& site, const std::pair<CString, CString>& pair, bool bReinforce,
                   CKsarSppStep** ppStep)
{
  // The level is found by its key first, then the strut within it. ppStep is written only on
  // success, so callers must test the returned strut before they use the level.
  CKsarSppStep* pStep = site.GetDataSppStepKey(pair.second);
  CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pair.first) : nullptr;
  if (!pStrut || !Qualifies(*pStrut, bReinforce))
    return nullptr;
  *ppStep = pStep;
  return pStrut;
}

} // namespace

// Fixes the order in which strut items are taken off: struts without reinforcement, those with it,
// then the jacks of both kinds.
void CKsarOutBMObj::MakeBMStrut()
{
  AddStrutNoHwata();
  ProgressStep();
  AddStrutUseHwata();
  AddStrutJackUp();
}

namespace
{

// Step 1 of both strut builders: a fabrication record per qualifying strut, remembering its level.
StrutLevels AddFabrication(const CKsarObj& site, CBMDataTempList& list, LONG nCode, bool bReinforce)
{
  // Holds keys, not pointers. The later steps find each strut again through Lookup, in the order
  // in which it was recorded here.
  StrutLevels pairs;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
  {
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
    {
      if (!Qualifies(strut, bReinforce))
        continue;
      // Remembered without a length test. A very short strut still gets its fabrication record,
      // and the steps that depend on length drop it themselves.
      pairs.emplace_back(strut.GetKey(), step.GetKey());
      CBMDataTemp r = bm::NewRecord(nCode);
      r.m_strSize[0] = bm::GetSectionText(*strut.GetDBMatBeam());
      r.m_strSize[2] = bm::LevelText(step);
      const CKsarRetainingWall* pWall1 = site.GetRetainingWall(strut.GetKeyDataRWall1());
      const CKsarRetainingWall* pWall2 = site.GetRetainingWall(strut.GetKeyDataRWall2());
      // The name comes from the first wall, but it is set only when the walls at both ends are
      // found; otherwise the part name is not set here.
      if (pWall1 && pWall2)
        r.m_strPartName = GetSoilNameBM(*pWall1);
      r.m_nLevelMerge = 2;
      r.m_nLevelTotal = 2;
      r.m_strUnit = "본";
      r.m_nUnitCode = 3;
      r.m_strMemberKey = strut.GetKey();
      // Fabrication counts the strut as one, whatever its length. The last argument tells
      // AddCounted that the strut is not a single one.
      bm::AddCounted(list, r, 1, !strut.IsSingleStrut());
    }
  }
  return pairs;
}

// Step 2 of both strut builders: installation and removal in H-beam pieces.
void AddInstallation(const CKsarObj& site, const CKsarOptBMData& options, CBMDataTempList& list,
                     const StrutLevels& pairs, LONG nCode, bool bReinforce, int nLevelTotal)
{
  for (const auto& pair : pairs)
  {
    CKsarSppStep* pStep = nullptr;
    const CKsarStrut* pStrut = Lookup(site, pair, bReinforce, &pStep);
    if (!pStrut)
      continue;
    // The pieces are split from the steel length, so the part taken up by a jack is not counted as
    // H-beam.
    double L = SteelLength(*pStep, *pStrut);
    if (!CompareValue(L, 0.0, ">", kLengthTolerance))
      continue;
    // Rounded only after the length test, so the limit applies to the exact length and the split
    // to the millimetre value.
    L = RoundHalfUp(L, 3);
    const CHBeamPieces pieces = SplitHBeamPieces(L, options);
    CBMDataTemp r = bm::NewRecord(nCode);
    r.m_nIdxSmallClass = static_cast<int>(pieces.nClass);
    r.m_strSize[0] = options.GetTypeMaxLenHBeam(pieces.nClass);
    r.m_strSection = bm::GetSectionText(*pStrut->GetDBMatBeam());
    r.m_nLevelTotal = nLevelTotal;
    r.m_strUnit = "본";
    r.m_nUnitCode = 3;
    r.m_strMemberKey = pStrut->GetKey();
    // Used for the full pieces and for the remainder alike, so both parts of one strut are counted
    // on the same basis.
    const bool bDoubled = !pStrut->IsSingleStrut();
    bm::AddCounted(list, r, pieces.nCount, bDoubled);
    if (HasRemainder(pieces))
    {
      // The remainder gets the class that fits its own length and counts as one piece; the other
      // fields of the record stay as set above.
      const LONG nClass = options.GetTypeMaxLenHBeam(pieces.dRemainder);
      r.m_nIdxSmallClass = static_cast<int>(nClass);
      r.m_strSize[0] = options.GetTypeMaxLenHBeam(nClass);
      bm::AddCounted(list, r, 1, bDoubled);
    }
  }
}

} // namespace

// Takes off the struts whose type is not reinforced: fabrication under code 32, installation under
// 33 and joints under 34.
void CKsarOutBMObj::AddStrutNoHwata()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  // Must run first, since the pairs it returns decide which struts the installation and joint
  // steps visit.
  const StrutLevels pairs = AddFabrication(*m_pTempObj, list, 32, false);
  AddInstallation(*m_pTempObj, options, list, pairs, 33, false, static_cast<int>(GetLevelTotal(33)));

  const double dSpacing = options.m_bStrutJoint ? options.m_dStrutJointLen : kDefaultJointSpacing;
  // Checked before the loop because every joint count divides by the spacing. The note is written
  // only when there are struts that would have had joints.
  if (!CompareValue(dSpacing, 0.0, ">", kQuantityTolerance))
  {
    if (!pairs.empty())
      AddNote("버팀보 연결", "연결 간격이 0 이하여서 버팀보 연결을 산출하지 않았습니다.");
    return;
  }
  for (const auto& pair : pairs)
  {
    CKsarSppStep* pStep = nullptr;
    const CKsarStrut* pStrut = Lookup(*m_pTempObj, pair, false, &pStep);
    if (!pStrut)
      continue;
    const double L = SteelLength(*pStep, *pStrut);
    if (!CompareValue(L, 0.0, ">", kLengthTolerance))
      continue;
    // Only full spacings count. At 15 m, a strut of 32.4 m gives 2.16 and so 2 joints; one of 14.9
    // m gives 0 and is skipped below.
    const int nJoints = TruncToInt(RoundHalfUp(L, 3) / dSpacing);
    if (nJoints <= 0)
      continue;
    CBMDataTemp r = bm::NewRecord(34);
    r.m_strSize[0] = bm::GetSectionText(*pStrut->GetDBMatBeam());
    r.m_strUnit = "개소";
    r.m_nUnitCode = 3;
    r.m_strRemark.Format("L = %.3fm 마다 1개소", dSpacing);
    r.m_strMemberKey = pStrut->GetKey();
    bm::AddCounted(list, r, nJoints, !pStrut->IsSingleStrut());
  }
}

// Takes off the reinforced struts. After fabrication (38) and installation (39), two separate
// loops add first all connections (40) and then all wedges (41), so the two kinds do not alternate
// strut by strut.
void CKsarOutBMObj::AddStrutUseHwata()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  const StrutLevels pairs = AddFabrication(*m_pTempObj, list, 38, true);
  // Passes 0 as the level total, whereas the builder for unreinforced struts asks GetLevelTotal
  // for it.
  AddInstallation(*m_pTempObj, options, list, pairs, 39, true, 0);
  for (const auto& pair : pairs)
  {
    CKsarSppStep* pStep = nullptr;
    const CKsarStrut* pStrut = Lookup(*m_pTempObj, pair, true, &pStep);
    if (!pStrut)
      continue;
    // One connection for each strut that Lookup still accepts. Length plays no part, so a strut
    // too short for the installation step is counted here too.
    CBMDataTemp r = bm::NewRecord(40);
    r.m_strSize[0] = bm::GetSectionText(*pStrut->GetDBMatBeam());
    r.m_strUnit = "개소";
    r.m_nUnitCode = 3;
    r.m_strMemberKey = pStrut->GetKey();
    bm::AddCounted(list, r, 1, !pStrut->IsSingleStrut());
  }
  for (const auto& pair : pairs)
  {
    CKsarSppStep* pStep = nullptr;
    const CKsarStrut* pStrut = Lookup(*m_pTempObj, pair, true, &pStep);
    if (!pStrut)
      continue;
    // A strut type other than 0 has two wedges at each end that IsHwata reports, type 0 has one.
    // Both ends of a non-zero type give 4, one end gives 2, and both ends of type 0 give 2. Lookup
    // has already made sure that the type exists.
    const int nPerEnd = pStrut->GetDBStrut()->m_nStrutType != 0 ? 2 : 1;
    int nWedges = 0;
    // IsHwata numbers the two ends 1 and 2, not 0 and 1.
    for (LONG nEnd : {1, 2})
      if (pStrut->IsHwata(nEnd))
        nWedges += nPerEnd;
    if (nWedges <= 0)
      continue;
    CBMDataTemp r = bm::NewRecord(41);
    r.m_strUnit = "개소";
    r.m_nUnitCode = 3;
    r.m_strMemberKey = pStrut->GetKey();
    bm::AddCounted(list, r, nWedges, !pStrut->IsSingleStrut());
  }
}

// Walks the levels itself instead of using the builders' pairs, so reinforced and unreinforced
// struts are both covered. A section is not required here, unlike in Qualifies.
void CKsarOutBMObj::AddStrutJackUp()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
    {
      if (!strut.GetUse())
        continue;
      CVector s;
      CVector e;
      const CKsarDBStrut* pDB = strut.GetDBStrut();
      if (!strut.GetBeamPosStt(s) || !strut.GetBeamPosEnd(e) || !pDB || !pDB->IsCreateJack())
        continue;
      // The same test as in SteelLength, on the same span. The two must stay alike, so that a jack
      // is recorded where its length was taken off the steel.
      if (!HasJack(strut, step.GetLenStrut(strut.GetKey(), 0, 0)))
        continue;
      // Only kinds 0 and 1 have a record code, 42 and 43. Any other kind is reported with its
      // level and strut key instead of being put under a wrong code.
      if (pDB->m_nJackType != 0 && pDB->m_nJackType != 1)
      {
        CString strReason;
        strReason.Format("잭 종류 %d은(는) 수량을 산출할 수 없는 종류입니다.",
                         static_cast<int>(pDB->m_nJackType));
        AddNote(bm::LevelText(step) + " " + strut.GetKey(), strReason);
        continue;
      }
      double dLenJack = 0.0;
      CBMDataTemp r = bm::NewRecord(pDB->m_nJackType == 0 ? 42 : 43);
      r.m_strSize[0].Format("%g ton", strut.GetJackWeight(dLenJack));
      r.m_strUnit = "개소";
      r.m_nUnitCode = 3;
      r.m_strMemberKey = strut.GetKey();
      // The doubling is in the count itself, 1 or 2, and not in the extra argument the strut
      // builders pass.
      bm::AddCounted(list, r, strut.IsSingleStrut() ? 1 : 2);
    }
  }
}
