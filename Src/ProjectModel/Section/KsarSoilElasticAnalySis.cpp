// The elastic-analysis input: defaults, copy, layer count and stream.
#include "Section/KsarSoilElasticAnalySis.h"

#include "Member/ArchiveIo.h"
#include "Member/StoredItems.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr double kDefaultLoad[CKsarSoilElasticAnalySis::kLoadValues] = {
    1.0, 4.0, 2.0, 1.5, 3.5,   // first surcharge row
    36.0,                      // stored, not on the grid
    4.0, 2.0, 1.5, 3.5,        // second surcharge row
    2.0, 1.5, 3.0, 10.5, 8.0,  // building load
    20.0, 2.0, 2.1,            // soil behind the wall
    2.0, 5.0, 7.0, 0.0, 1.0, 0.0}; // ground-water pressure: three positions, three pressures
// clang-format on
// Index of each support kind in the design-value and loss-rate lists.
constexpr int kStrut = 0;
// These values index m_arrSupportValue, so they must stay below kSupportKinds.
constexpr int kAnchor = 1;
constexpr int kRaker = 2;
constexpr int kRockBolt = 3;
constexpr int kTieCable = 4;
constexpr int kSoilNail = 5;
} // namespace

CKsarSoilElasticAnalySis::CKsarSoilElasticAnalySis()
{
  // m_dLoad and m_nLoadSel have no initial value in the class; without this call they would hold
  // indeterminate values.
  SetDefaultLoadTable();
}

CKsarSoilElasticAnalySis::CKsarSoilElasticAnalySis(int nSide) : m_nSide(nSide)
{
  SetDefaultLoadTable();
}

// No default load table is needed, since the assignment fills both plain arrays.
CKsarSoilElasticAnalySis::CKsarSoilElasticAnalySis(const CKsarSoilElasticAnalySis& src) : CObject()
{
  *this = src;
  // The assignment leaves the loss rates out, so a true copy has to add them here.
  for (int k = 0; k < kSupportKinds; ++k)
    m_arrLossRate[k] = src.m_arrLossRate[k];
}

// The extra loads are not part of this table and stay as they are.
void CKsarSoilElasticAnalySis::SetDefaultLoadTable()
{
  std::copy(std::begin(kDefaultLoad), std::end(kDefaultLoad), m_dLoad);
  std::fill(std::begin(m_nLoadSel), std::end(m_nLoadSel), 0);
  m_strLoad = "73/B";
}

// The target keeps its own loss rates. A new member has to be added here by hand, and to
// ForEachStoredItem if it is to be stored.
CKsarSoilElasticAnalySis& CKsarSoilElasticAnalySis::operator=(const CKsarSoilElasticAnalySis& src)
{
  if (&src == this)
    return *this;
  m_strName = src.m_strName;
  m_nSide = src.m_nSide;
  m_nIdxAnalysis = src.m_nIdxAnalysis;
  m_nCheckEmbed = src.m_nCheckEmbed;
  m_strOK = src.m_strOK;
  m_strNG = src.m_strNG;
  m_dEmbedLength = src.m_dEmbedLength;
  m_nValue8 = src.m_nValue8;
  m_arrDepthSupport = src.m_arrDepthSupport;
  m_arrDepthDig = src.m_arrDepthDig;
  m_dDepthFinal = src.m_dDepthFinal;
  // CStringArray has no assignment operator, hence Copy here and for the layer-change texts.
  m_arrSoilName.Copy(src.m_arrSoilName);
  m_arrN = src.m_arrN;
  m_arrDepth = src.m_arrDepth;
  m_arrGammaT = src.m_arrGammaT;
  m_arrGammaSub = src.m_arrGammaSub;
  m_arrCohesion = src.m_arrCohesion;
  m_arrPhi = src.m_arrPhi;
  m_arrKs = src.m_arrKs;
  m_arrFriction = src.m_arrFriction;
  m_arrLayerChange.Copy(src.m_arrLayerChange);
  m_arrBond = src.m_arrBond;
  m_arrBearing = src.m_arrBearing;
  std::copy(std::begin(src.m_dLoad), std::end(src.m_dLoad), m_dLoad);
  std::copy(std::begin(src.m_nLoadSel), std::end(src.m_nLoadSel), m_nLoadSel);
  m_strLoad = src.m_strLoad;
  m_nCountExtraLoad = src.m_nCountExtraLoad;
  m_arrExtraLoadPos = src.m_arrExtraLoadPos;
  m_arrExtraLoadValue = src.m_arrExtraLoadValue;
  m_nValue29 = src.m_nValue29;
  std::copy(std::begin(src.m_dValue30), std::end(src.m_dValue30), m_dValue30);
  for (int k = 0; k < kSupportKinds; ++k)
    for (int j = 0; j < 2; ++j)
      m_arrSupportValue[k][j] = src.m_arrSupportValue[k][j];
  m_nWaterDown = src.m_nWaterDown;
  m_dWaterDown = src.m_dWaterDown;
  m_strText34 = src.m_strText34;
  m_dDepthRound = src.m_dDepthRound;
  m_nDepthRound = src.m_nDepthRound;
  m_dGroundWater = src.m_dGroundWater;
  m_nGroundWater = src.m_nGroundWater;
  m_nValue39 = src.m_nValue39;
  return *this;
}

// Every index below the result is valid in all ten layer lists. With 5 names, 5 layer-change texts
// and 4 N values the answer is at most 4; one empty list makes it 0. Bond stresses and bearing
// capacities are not counted.
INT_PTR CKsarSoilElasticAnalySis::GetSizeSoilLayer() const
{
  INT_PTR n = std::min(m_arrSoilName.GetSize(), m_arrLayerChange.GetSize());
  for (const CDoubleArray* p :
       {&m_arrN, &m_arrDepth, &m_arrGammaT, &m_arrGammaSub, &m_arrCohesion, &m_arrPhi, &m_arrKs, &m_arrFriction})
    n = std::min(n, p->GetSize());
  return n;
}

// One version only: the word is written 0 and read and not used.
template <class Visit, class... Input>
void CKsarSoilElasticAnalySis::ForEachStoredItem(Visit&& visit, Input&... in)
{
  const auto fields = StoredFields(visit, in...);
  // Stores the pair of one support kind: computed values first, then initial stresses.
  const auto supportValues = [&](int k)
  {
    visit(in.m_arrSupportValue[k][0]...);
    visit(in.m_arrSupportValue[k][1]...);
  };
  using C = CKsarSoilElasticAnalySis;
  visit(RetiredItem<int>{});
  fields(&C::m_strName, &C::m_nCheckEmbed, &C::m_strOK, &C::m_strNG);
  fields(&C::m_nSide, &C::m_nIdxAnalysis, &C::m_dEmbedLength, &C::m_nValue8);
  fields(&C::m_arrDepthSupport, &C::m_arrDepthDig, &C::m_dDepthFinal, &C::m_arrSoilName);
  fields(&C::m_arrN, &C::m_arrDepth, &C::m_arrGammaT, &C::m_arrGammaSub, &C::m_arrCohesion, &C::m_arrPhi,
         &C::m_arrKs, &C::m_arrFriction, &C::m_arrLayerChange);
  fields(&C::m_dLoad, &C::m_nLoadSel, &C::m_strLoad, &C::m_nCountExtraLoad, &C::m_arrExtraLoadPos,
         &C::m_arrExtraLoadValue, &C::m_nValue29, &C::m_dValue30);
  // The support kinds cannot be folded into one loop: the bond stresses follow the anchor pair and
  // the bearing capacities follow the raker pair in the stream.
  supportValues(kStrut);
  supportValues(kAnchor);
  fields(&C::m_arrBond);
  supportValues(kRaker);
  fields(&C::m_arrBearing);
  for (int k : {kRockBolt, kTieCable, kSoilNail})
    supportValues(k);
  // The loss rates are part of the stored list although assignment skips them, so they survive
  // storing and loading.
  fields(&C::m_nWaterDown, &C::m_dWaterDown, &C::m_strText34, &C::m_dDepthRound, &C::m_nDepthRound,
         &C::m_dGroundWater, &C::m_nGroundWater, &C::m_nValue39, &C::m_arrLossRate);
}

void CKsarSoilElasticAnalySis::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ForEachStoredItem(StreamStoredItems{ar}, *this);
    return;
  }
  // Reading goes into a temporary, so an exception halfway leaves this input unchanged.
  CKsarSoilElasticAnalySis loaded;
  ForEachStoredItem(StreamStoredItems{ar}, loaded);
  // Taking over walks the same list as reading, so an item added there is both read and moved.
  // Plain assignment would not do here, as it would drop the loaded loss rates.
  ForEachStoredItem(TakeOverStoredItems{}, *this, loaded);
}
