// CKsarOutBMObj::AddMiddlePileBM and AddBokgongMidPileBM: the work items of the middle piles of the
// support system and of the decks in use (boring per ground class, driving after boring, casing,
// refilling, head trimming, pulling and joints), one builder over the two pile sources.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarTMidPile.h"

#include "BoringData.h"
#include "Sections/DBMatBeam.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{

constexpr int kClasses = 4;
constexpr double kJointLength = 15.0;      // m
constexpr double kDiameterTolerance = 0.1; // mm

// One pile as both sources describe it.
struct PileEntry
{
  CString strKey;
  CString strDeckKey; // empty for a pile of the support system
  CString strSection;
  CString strKeyGeo;
  double dGroundEL = 0.0;
  bool bPositions = false;
  CVector S; // the positions the site or the deck reports
  CVector E;
  bool bBeam = false;
  CVector BS; // the ends of the pile's 3-D beam
  CVector BE;
};

template <class Pile> PileEntry MakeEntry(const Pile& pile)
{
  PileEntry e;
  e.strKey = pile.GetKey();
  if (const CDBMatBeam* pBeam = pile.GetDBMatBeam())
    e.strSection = bm::GetSectionText(*pBeam);
  e.strKeyGeo = pile.GetKeyGeo();
  e.dGroundEL = pile.GetGroundTopEL();
  e.bBeam = pile.GetBeamPosStt(e.BS) && pile.GetBeamPosEnd(e.BE);
  return e;
}

void AddDistinct(CStringArray& list, const CString& s)
{
  if (s.IsEmpty())
    return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == s)
      return;
  list.Add(s);
}

} // namespace

// The piles of one source and the points where the deck piles differ from the support-system piles.
struct CKsarOutBMObj::CMidPileSource
{
  std::vector<PileEntry> piles;
  bool bDeck = false;
  int nGroup = kGeneral;
};

CKsarOutBMObj::CMidPileSource CKsarOutBMObj::GetMidPileSource(bool bDeck) const
{
  CMidPileSource src;
  src.bDeck = bDeck;
  src.nGroup = bDeck ? kDeck : kGeneral;
  if (!m_pTempObj)
    return src;
  if (!bDeck)
  {
    for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(m_pTempObj->m_mapTMidPile))
    {
      PileEntry e = MakeEntry(pile);
      e.bPositions = m_pTempObj->GetVPosMiddlePile(e.strKey, e.S, e.E);
      src.piles.push_back(e);
    }
    return src;
  }
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse())
      continue;
    for (const CKsarLMidPile& pile : SmartItems<const CKsarLMidPile>(deck.GetMapMidPile()))
    {
      PileEntry e = MakeEntry(pile);
      e.strDeckKey = deck.GetKey();
      e.bPositions = deck.GetVPosLMidPile(e.strKey, e.S, e.E) != 0;
      src.piles.push_back(e);
    }
  }
  return src;
}

int CKsarOutBMObj::GetStringMidPileSmallClass(CStringArray& list) const
{
  return GetStringSmallClassOf(GetMidPileSource(false), list);
}

int CKsarOutBMObj::GetStringBokgongMidPileSmallClass(CStringArray& list) const
{
  return GetStringSmallClassOf(GetMidPileSource(true), list);
}

int CKsarOutBMObj::GetStringSmallClassOf(const CMidPileSource& src, CStringArray& list) const
{
  list.RemoveAll();
  if (!m_pTempObj)
    return 0;
  for (const PileEntry& e : src.piles)
    AddDistinct(list, e.strSection);
  return list.GetSize() > 0 ? 1 : 0;
}

void CKsarOutBMObj::AddMiddlePileBM()
{
  AddMidPileBM(GetMidPileSource(false));
}

void CKsarOutBMObj::AddBokgongMidPileBM()
{
  AddMidPileBM(GetMidPileSource(true));
}

void CKsarOutBMObj::AddMidPileBM(const CMidPileSource& src)
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CStringArray classes;
  GetStringSmallClassOf(src, classes);
  const CString strFirst = classes.GetSize() > 0 ? classes[0] : CString();
  const bool bSummed = options.m_nTypeMidPileBoring == 1;
  CBMDataTempList& list = m_arrBMData[src.nGroup];

  double classTotal[kClasses] = {};
  double dSoilSum = 0.0;
  double dTotalSum = 0.0;
  for (const PileEntry& e : src.piles)
  {
    if (!e.bPositions || e.strSection.IsEmpty() || !e.bBeam)
      continue;
    const double dLength = src.bDeck ? (e.BE - e.BS).GetLength() : (e.E - e.S).GetLength();
    const int nJoints = static_cast<int>(dLength * (1.0 / kJointLength));
    const CVector top((e.BS.x + e.BE.x) / 2.0, (e.BS.y + e.BE.y) / 2.0, std::max(e.BS.z, e.BE.z));
    if (e.strKeyGeo.IsEmpty())
    {
      if (src.bDeck)
        data.SetGeoEttAtStand(m_pTempObj, 2, e.strDeckKey, e.strKey);
      else
        data.SetGeoEttAtStand(m_pTempObj, 1, CString(), e.strKey);
    }
    const std::optional<double> dTop = e.dGroundEL != 0.0 ? std::optional<double>(e.dGroundEL) : std::nullopt;
    const auto pCol = data.GetGeoColSecInfo(top, 1, dTop);
    if (!pCol)
      continue;
    // A pile wholly above the column's top is not bored (the line service would count the stretch
    // between the top and the pile's foot).
    CDoubleArray lengths;
    if (std::min(e.S.z, e.E.z) < pCol->GetBoringDataEx()->m_dELTop)
      data.GetHeightSecDig(pCol.get(), CDPoint(0, e.S.z), CDPoint(0, e.E.z), &lengths);
    double l[kClasses] = {};
    for (INT_PTR j = 0; j < lengths.GetSize() && j < kClasses; ++j)
      l[j] = lengths[j];
    for (int j = 0; j < kClasses; ++j)
    {
      // The deck piles record every class whose length is not 0, the others every positive one.
      if (src.bDeck ? l[j] == 0.0 : !(l[j] > 0.0))
        continue;
      classTotal[j] += l[j];
      if (bSummed)
        continue;
      CBMDataTemp r = NewMidPileBoringRecord(j);
      r.m_strSection = e.strSection;
      bm::AddMeasured(list, r, bm::LengthText(l[j]), l[j]);
    }

    CBMDataTemp driving = bm::NewRecord(47);
    driving.m_strSize[0] = e.strSection;
    driving.m_nUnitCode = 3;
    driving.m_strUnit = "본";
    driving.m_strRemark = "천공 중간파일 본수";
    bm::AddCounted(list, driving, 1);
    dSoilSum += l[0];
    for (double d : l)
      dTotalSum += d;
    CBMDataTemp trim = driving;
    trim.m_nCode = 50;
    trim.m_strBigClass = GetStringBigClass(50);
    trim.m_strRemark = "총 파일 본수";
    bm::AddCounted(list, trim, 1);
    CBMDataTemp pull = driving;
    pull.m_nCode = 51;
    pull.m_strBigClass = GetStringBigClass(51);
    pull.m_strRemark = "천공 파일 본수";
    bm::AddCounted(list, pull, 1);
    if (nJoints >= 1)
    {
      CBMDataTemp joint = driving;
      joint.m_nCode = 52;
      joint.m_strBigClass = GetStringBigClass(52);
      joint.m_strUnit = "개소";
      joint.m_strRemark = "L = 15m 마다";
      bm::AddCounted(list, joint, nJoints);
    }
  }

  if (bSummed)
    for (int j = 0; j < kClasses; ++j)
      if (src.bDeck ? classTotal[j] != 0.0 : classTotal[j] > 0.0)
        bm::AddMeasured(list, NewMidPileBoringRecord(j), bm::LengthText(classTotal[j]), classTotal[j]);

  if (dSoilSum > 0.0)
  {
    CBMDataTemp r = bm::NewRecord(48);
    if (src.bDeck)
      r.m_strSize[0] = strFirst;
    else
    {
      const double D = options.m_bCasingDiaMidPile ? options.m_dCasingDiaMidPile : 400.0;
      if (std::fabs(D) > kDiameterTolerance)
        r.m_strSize[0].Format("D%.2f㎜", D);
      r.m_strSize[3] = strFirst;
    }
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    r.m_strRemark = "토사 천공 길이";
    bm::AddMeasured(list, r, bm::LengthText(dSoilSum), dSoilSum);
  }
  if (dTotalSum > 0.0)
  {
    CBMDataTemp r = bm::NewRecord(49);
    r.m_strSize[0] = strFirst;
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    r.m_strRemark = "총 천공 길이";
    bm::AddMeasured(list, r, bm::LengthText(dTotalSum), dTotalSum);
  }
}

CBMDataTemp CKsarOutBMObj::NewMidPileBoringRecord(int nClass)
{
  CBMDataTemp r = bm::NewRecord(46);
  r.m_nIdxSmallClass = nClass;
  r.m_strSize[0] = CKsarDataStd::GetStrDigType(nClass, 1);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  r.m_strRemark = "도면 중간파일 천공표 참조";
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(46));
  return r;
}
