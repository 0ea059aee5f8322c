// CKsarOutBMObj::AddMiddlePileBM and AddBokgongMidPileBM: the work items of the middle piles of the
// support system and of the decks in use (boring per ground class, driving after boring, casing,
// refilling, head trimming, pulling and joints), one builder over the two pile sources, and each
// work item on its own.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Site/GroundColumn.h"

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

// One pile as both sources describe it.
struct CKsarOutBMObj::CMidPileEntry
{
  CString strKey;
  CString strDeckKey; // empty for a pile of the support system
  // Stays empty when the pile has no beam section; AddMidPileBM and the counted items skip such a
  // pile.
  CString strSection;
  CString strKeyGeo;
  // 0.0 stands for no level of its own; GetMidPileBoring then passes none on.
  double dGroundEL = 0.0;
  // Tells whether S and E were reported; they are not to be used otherwise.
  bool bPositions = false;
  CVector S; // the positions the site or the deck reports
  CVector E;
  // True when both beam ends were found; BS and BE count only then.
  bool bBeam = false;
  CVector BS; // the ends of the pile's 3-D beam
  CVector BE;
};

namespace
{

// Equals the length of the array GetMidPileBoring fills; class 0 is the soil that the casing
// length is summed from.
constexpr int kClasses = 4;
constexpr double kJointLength = 15.0;      // m
constexpr double kDiameterTolerance = 0.1; // mm

// A counted record of one pile (driving 47, head trimming 50, pulling 51, joints 52).
CBMDataTemp NewMidPileCountRecord(LONG nCode, const CString& strSection)
{
  // Indexed by code minus 47, so code 50 takes entry 3. The entries of 48 and 49 are blank because
  // NewMidPileLengthRecord builds those records.
  static constexpr const char* kRemarks[] = {"천공 중간파일 본수", "", "", "총 파일 본수", "천공 파일 본수",
                                             "L = 15m 마다"};
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_strSize[0] = strSection;
  r.m_nUnitCode = 3;
  r.m_strUnit = nCode == 52 ? "개소" : "본";
  if (nCode >= 47 && nCode <= 52)
    r.m_strRemark = kRemarks[nCode - 47];
  return r;
}

// The casing (48, soil boring) or refilling (49, all boring) record of the summed length.
CBMDataTemp NewMidPileLengthRecord(LONG nCode)
{
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  r.m_strRemark = nCode == 48 ? "토사 천공 길이" : "총 천공 길이";
  return r;
}

// The entry's fields that both kinds of pile give alike.
template <class Pile, class Entry> void FillEntry(const Pile& pile, Entry& e)
{
  e.strKey = pile.GetKey();
  if (const CDBMatBeam* pBeam = pile.GetDBMatBeam())
    e.strSection = bm::GetSectionText(*pBeam);
  e.strKeyGeo = pile.GetKeyGeo();
  e.dGroundEL = pile.GetGroundTopEL();
  // The second call is skipped when the first fails, which leaves BE unset.
  e.bBeam = pile.GetBeamPosStt(e.BS) && pile.GetBeamPosEnd(e.BE);
}

// Keeps the order of first appearance, so the first list entry is the section of the first pile
// that has one. Callers put that entry into the summed records.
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
  std::vector<CMidPileEntry> piles;
  bool bDeck = false;
  // Index into m_arrBMData of the list that receives the records.
  int nGroup = kGeneral;
};

// Collects the piles into plain entries, so the builders below need not know the two pile classes.
// Without a site object the source has the right group but no piles.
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
      CMidPileEntry e;
      FillEntry(pile, e);
      e.bPositions = m_pTempObj->GetVPosMiddlePile(e.strKey, e.S, e.E);
      src.piles.push_back(e);
    }
    return src;
  }
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    // A deck that is not in use contributes no piles, and so no quantities.
    if (!deck.IsUse())
      continue;
    for (const CKsarLMidPile& pile : SmartItems<const CKsarLMidPile>(deck.GetMapMidPile()))
    {
      CMidPileEntry e;
      FillEntry(pile, e);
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
  for (const CMidPileEntry& e : src.piles)
    AddDistinct(list, e.strSection);
  // The result is a yes or no, not a count: two sections fill the list with two texts and still
  // return 1.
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

// Fills l with the bored length per ground class between S and E, and returns false when no ground
// column is found. The site object and its data are used unchecked, so both callers test them
// first.
bool CKsarOutBMObj::GetMidPileBoring(const CMidPileSource& src, const CMidPileEntry& e, const CVector& S,
                                     const CVector& E, double (&l)[4])
{
  std::fill(std::begin(l), std::end(l), 0.0);
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  // The column is looked up at the middle of the beam in plan and at the higher of its two ends,
  // whichever way the beam was drawn.
  const CVector top((e.BS.x + e.BE.x) / 2.0, (e.BS.y + e.BE.y) / 2.0, std::max(e.BS.z, e.BE.z));
  // A pile without a ground key is announced to the data object before the column is asked for; a
  // deck pile is identified by its deck's key as well.
  if (e.strKeyGeo.IsEmpty())
  {
    if (src.bDeck)
      data.SetGeoEttAtStand(m_pTempObj, 2, e.strDeckKey, e.strKey);
    else
      data.SetGeoEttAtStand(m_pTempObj, 1, CString(), e.strKey);
  }
  const std::optional<double> dTop = e.dGroundEL != 0.0 ? std::optional<double>(e.dGroundEL) : std::nullopt;
  const auto pCol = bm::GroundColumnAt(data, top, 1, dTop);
  if (!pCol)
    return false;
  // A pile wholly above the column's top is not bored (the line service would count the stretch
  // between the top and the pile's foot).
  CDoubleArray lengths;
  // With the column's top at 10 and the pile's lower end at 12 the call is skipped. The lengths
  // stay 0, yet the result is true because a column exists.
  if (std::min(S.z, E.z) < pCol->GetBoringDataEx()->m_dELTop)
    data.GetHeightSecDig(pCol.get(), CDPoint(0, S.z), CDPoint(0, E.z), &lengths);
  for (INT_PTR j = 0; j < lengths.GetSize() && j < kClasses; ++j)
    l[j] = lengths[j];
  return true;
}

// Makes one pass over the piles, writing per-pile records on the way and gathering sums for the
// records written after the loop. With bBoringOnly just the boring records (46) are made.
void CKsarOutBMObj::AddMidPileBM(const CMidPileSource& src, bool bBoringOnly)
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CStringArray classes;
  GetStringSmallClassOf(src, classes);
  const CString strFirst = classes.GetSize() > 0 ? classes[0] : CString();
  // Chooses one boring record per class over one per pile and class. Two piles with 3.0 m and 4.5
  // m in a class give a single record of 7.5 m instead of two.
  const bool bSummed = options.m_nTypeMidPileBoring == 1;
  CBMDataTempList& list = m_arrBMData[src.nGroup];

  double classTotal[kClasses] = {};
  double dSoilSum = 0.0;
  double dTotalSum = 0.0;
  for (const CMidPileEntry& e : src.piles)
  {
    // A pile lacking its positions, section or beam is left out of the sums and the counts alike.
    if (!e.bPositions || e.strSection.IsEmpty() || !e.bBeam)
      continue;
    double l[kClasses];
    // A pile without a ground column leaves no records here, not even the counted ones.
    if (!GetMidPileBoring(src, e, e.S, e.E, l))
      continue;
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
    if (bBoringOnly)
      continue;
    dSoilSum += l[0];
    for (double d : l)
      dTotalSum += d;
    // One driving, one head trimming and one pulling per pile.
    for (LONG nCode : {47, 50, 51})
      bm::AddCounted(list, NewMidPileCountRecord(nCode, e.strSection), 1);
    // Deck piles are measured along their beam, the others between their reported positions.
    const double dLength = src.bDeck ? (e.BE - e.BS).GetLength() : (e.E - e.S).GetLength();
    // The cast cuts off the fraction: 32 m gives 2 joints, 14 m gives 0 and therefore no record.
    const int nJoints = static_cast<int>(dLength * (1.0 / kJointLength));
    if (nJoints >= 1)
      bm::AddCounted(list, NewMidPileCountRecord(52, e.strSection), nJoints);
  }

  // Summed records cover piles of several sections, so unlike the per-pile records they carry no
  // section.
  if (bSummed)
    for (int j = 0; j < kClasses; ++j)
      if (src.bDeck ? classTotal[j] != 0.0 : classTotal[j] > 0.0)
        bm::AddMeasured(list, NewMidPileBoringRecord(j), bm::LengthText(classTotal[j]), classTotal[j]);
  if (bBoringOnly)
    return;

  if (dSoilSum > 0.0)
  {
    CBMDataTemp r = NewMidPileLengthRecord(48);
    if (src.bDeck)
      r.m_strSize[0] = strFirst;
    else
    {
      // Without the option the diameter is 400, written as "D400.00㎜". A diameter within the
      // tolerance of zero leaves the text blank.
      const double D = options.m_bCasingDiaMidPile ? options.m_dCasingDiaMidPile : 400.0;
      if (std::fabs(D) > kDiameterTolerance)
        r.m_strSize[0].Format("D%.2f㎜", D);
      // The first size text is kept for the diameter here, so the section moves to the fourth; the
      // deck record has no diameter and puts the section first.
      r.m_strSize[3] = strFirst;
    }
    bm::AddMeasured(list, r, bm::LengthText(dSoilSum), dSoilSum);
  }
  if (dTotalSum > 0.0)
  {
    CBMDataTemp r = NewMidPileLengthRecord(49);
    r.m_strSize[0] = strFirst;
    bm::AddMeasured(list, r, bm::LengthText(dTotalSum), dTotalSum);
  }
}

// Adds a single work item. Boring (46) goes through AddMidPileBM, casing and refilling (48, 49)
// are summed here, and the remaining codes are counted per pile.
void CKsarOutBMObj::AddMidPileItem(const CMidPileSource& src, LONG nCode)
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  if (nCode == 46)
  {
    AddMidPileBM(src, true);
    return;
  }
  CBMDataTempList& list = m_arrBMData[src.nGroup];
  if (nCode == 48 || nCode == 49)
  {
    // Every pile with a beam and a column, bored between its beam's ends; no diameter text.
    CStringArray classes;
    // Leaving when there are no sections also guarantees that classes[0] exists further down.
    if (!GetStringSmallClassOf(src, classes))
      return;
    double dSum = 0.0;
    for (const CMidPileEntry& e : src.piles)
    {
      double l[kClasses];
      if (!e.bBeam || !GetMidPileBoring(src, e, e.BS, e.BE, l))
        continue;
      // Casing takes the soil class alone, refilling the four classes together: lengths 3, 2, 1, 0
      // add 3 for code 48 and 6 for code 49.
      dSum += nCode == 48 ? l[0] : l[0] + l[1] + l[2] + l[3];
    }
    if (!(dSum > 0.0))
      return;
    CBMDataTemp r = NewMidPileLengthRecord(nCode);
    r.m_strSize[0] = classes[0];
    bm::AddMeasured(list, r, bm::LengthText(dSum), dSum);
    return;
  }
  for (const CMidPileEntry& e : src.piles)
  {
    // Counting needs just a section. Positions and a ground column are not asked for, so this can
    // count piles that AddMidPileBM passes over.
    if (e.strSection.IsEmpty())
      continue;
    int nCount = 1;
    if (nCode == 52)
    {
      // A deck pile without a beam has length 0, which gives no joints and no record.
      const double dLength =
          src.bDeck ? (e.bBeam ? (e.BE - e.BS).GetLength() : 0.0) : m_pTempObj->GetLenMidPile(e.strKey);
      nCount = static_cast<int>(dLength * (1.0 / kJointLength));
      if (nCount < 1)
        continue;
    }
    bm::AddCounted(list, NewMidPileCountRecord(nCode, e.strSection), nCount);
  }
}

// clang-format off
void CKsarOutBMObj::AddMidPilePunching()               { AddMidPileItem(GetMidPileSource(false), 46); }
void CKsarOutBMObj::AddMidPilePunchingGround()         { AddMidPileItem(GetMidPileSource(false), 47); }
void CKsarOutBMObj::AddMidPileCasingTube()             { AddMidPileItem(GetMidPileSource(false), 48); }
void CKsarOutBMObj::AddMidPileRefill()                 { AddMidPileItem(GetMidPileSource(false), 49); }
void CKsarOutBMObj::AddMidPileCopping()                { AddMidPileItem(GetMidPileSource(false), 50); }
void CKsarOutBMObj::AddMidPilePicking()                { AddMidPileItem(GetMidPileSource(false), 51); }
void CKsarOutBMObj::AddMidPileJoint()                  { AddMidPileItem(GetMidPileSource(false), 52); }
// The same codes 46 to 52, now over the piles of the decks in use; the records go to the deck's
// list.
void CKsarOutBMObj::AddBokgongMidPilePunching()        { AddMidPileItem(GetMidPileSource(true), 46); }
void CKsarOutBMObj::AddBokgongMidPilePunchingGround()  { AddMidPileItem(GetMidPileSource(true), 47); }
void CKsarOutBMObj::AddBokgongMidPileCasingTube()      { AddMidPileItem(GetMidPileSource(true), 48); }
void CKsarOutBMObj::AddBokgongMidPileRefill()          { AddMidPileItem(GetMidPileSource(true), 49); }
void CKsarOutBMObj::AddBokgongMidPileCopping()         { AddMidPileItem(GetMidPileSource(true), 50); }
void CKsarOutBMObj::AddBokgongMidPilePicking()         { AddMidPileItem(GetMidPileSource(true), 51); }
void CKsarOutBMObj::AddBokgongMidPileJoint()           { AddMidPileItem(GetMidPileSource(true), 52); }
// clang-format on

CBMDataTemp CKsarOutBMObj::NewMidPileBoringRecord(int nClass)
{
  CBMDataTemp r = bm::NewRecord(46);
  // The class is stored both as an index and as text, and the two must come from the same nClass.
  r.m_nIdxSmallClass = nClass;
  r.m_strSize[0] = CKsarDataStd::GetStrDigType(nClass, 1);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  r.m_strRemark = "도면 중간파일 천공표 참조";
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(46));
  return r;
}
