// The root's soil classes: rock class, soil group and excavation code of a soil code (from the one
// soil-code table), group and class texts, the skin friction of a layer with its formula text, and
// the rebar unit weights and areas.
#include "Root/KsarDataStd.h"

#include "BasicConcInfo.h"
#include "BoringData.h"
#include "BoringSoilValues.h"
#include "SoilNameTable.h"
#include "Rebar/RebarWeight.h"

namespace
{

constexpr LONG kUnitSI = 1;
constexpr double kSIFactorRebar = 10.0; // kgf/m -> N/m
// Used both for the value in GetSoilData and for the printed formula, which keeps the two in step.
constexpr double kCohesionFactor = 1.3;

// One band of the N-value tables: value = nBase + (nFactor·N - nOffset) / 10 in integers, for N up
// to nUpTo; its text prints nBase, nFactor and N.
struct NBand
{
  // Inclusive: N = 20 still belongs to the band that ends at 20.
  LONG nUpTo;
  LONG nBase;
  LONG nFactor;
  // Equals nFactor times the N at which the band starts, so only the part of N above that start
  // counts: 4 × 10 = 40 for the sand band from 10 to 20.
  LONG nOffset;
  // Must take two doubles and then an int, in the order GetSoilDataResist passes them.
  const char* pszFormat;
};

// clang-format off
constexpr NBand kSandBands[] = {
  {10, 10,  4,   0, "%.3f ＋ %.3f × (%d / 10)"},
  {20, 18,  4,  40, "%.3f ＋ %.3f × (%d-10) / 10)"},
  {30, 23,  4,  80, "%.3f ＋ %.3f × (%d-20) / 10)"},
  {40, 29,  6, 180, "%.3f ＋ %.3f × (%d-30) / 10)"},
  {50, 30, 10, 400, "%.3f ＋ %.3f × (%d-40) / 10)"},
};
// Bands must stay in ascending order of nUpTo, because ByBand takes the first one that fits.
constexpr NBand kGravelBands[] = {
  {10, 10, 10,   0, "%.3f ＋ %.3f × (%d / 10)"},
  {20, 17,  8,  80, "%.3f ＋ %.3f × (%d-10) / 10)"},
  {30, 25, 10, 200, "%.3f ＋ %.3f × (%d-20) / 10)"},
  {40, 35, 10, 300, "%.3f ＋ %.3f × (%d-30) / 10)"},
  {50, 45, 10, 400, "%.3f ＋ %.3f × (%d-40) / 10)"},
};
constexpr double kSandAbove50 = 40.0;
constexpr double kGravelAbove50 = 70.0;
// Indexed directly by rock class; entry 0 is a filler, since class 0 goes through the N bands
// instead.
constexpr double kSandByRock[4] = {0.0, 70.0, 105.0, 175.0};   // rock class 1-3
constexpr double kOtherByRock[4] = {0.0, 80.0, 125.0, 200.0};  // rock class 1-3
// clang-format on

// Which rule gives a layer's skin friction (flag 0): an N band, a fixed value, or the cohesion.
struct SkinFriction
{
  // Readers test pBand first, then bCohesion; dFixed counts only when neither is set.
  const NBand* pBand = nullptr;
  bool bCohesion = false;
  double dFixed = 0.0;
};

template <std::size_t N> SkinFriction ByBand(const NBand (&bands)[N], LONG nN, double dAbove)
{
  // The returned pointer stays valid because the band tables have static storage. An N above the
  // last limit gets the fixed value dAbove.
  for (const NBand& b : bands)
    if (nN <= b.nUpTo)
      return {&b, false, 0.0};
  return {nullptr, false, dAbove};
}

SkinFriction GetSkinFriction(const CBoringData& layer)
{
  const LONG nRock = CKsarDataStd::GetBoringType(layer.m_nSoilCode);
  const CString strName = GetSoilNameOfCode(layer.m_nSoilCode);
  // Also guards the index into the two four-entry rock tables.
  const bool bRock = nRock >= 1 && nRock <= 3;
  // The order of the tests decides. The group comes from the name, not the code, so a name that
  // contains "자갈" but is not one of GetSoilType's exact gravel names is in group 1 and uses the
  // sand rule; plain "자갈" is in group 2 and reaches the gravel bands below.
  if (CKsarDataStd::GetSoilType(strName) == 1)
    return bRock ? SkinFriction{nullptr, false, kSandByRock[nRock]}
                 : ByBand(kSandBands, layer.m_nNValue, kSandAbove50);
  if (strName.Find("자갈") >= 0)
    return ByBand(kGravelBands, layer.m_nNValue, kGravelAbove50);
  if (bRock)
    return {nullptr, false, kOtherByRock[nRock]};
  return {nullptr, true, 0.0};
}

double BandValue(const NBand& b, LONG nN)
{
  // Integer division drops the fraction before the base is added: sand with N = 13 gives 18 + (52
  // - 40) / 10 = 19, not 19.2.
  return static_cast<double>(b.nBase + (b.nFactor * nN - b.nOffset) / 10);
}

} // namespace

LONG CKsarDataStd::GetBoringType(LONG nSoilCode)
{
  return GetSoilRockClassOfCode(nSoilCode);
}

LONG CKsarDataStd::GetSoilType(LONG nSoilCode)
{
  return static_cast<LONG>(GetSoilGroupOfCode(nSoilCode));
}

LONG CKsarDataStd::GetSoilType(const CString& strSoilName)
{
  // Tested first, so a name with the clay word gives 0 whatever else it contains.
  if (strSoilName.Find("점토") >= 0)
    return 0;
  const bool bExactGravel = strSoilName == "자갈질 모래 콘크리트" || strSoilName == "자갈" ||
                            strSoilName == "호박돌" || strSoilName == "전석";
  // Group 1 is the default for names that match nothing. Group 2 needs the rock word "암" anywhere
  // in the name or an exact match with one of the four gravel names.
  if (strSoilName.Find("암") < 0 && !bExactGravel)
    return 1;
  return 2;
}

CString CKsarDataStd::GetStringSoilType(LONG nSoilGroup)
{
  // Group 1 has no case of its own and shares the default text with every unknown number.
  switch (nSoilGroup)
  {
  case 0:
    return "점토층";
  case 2:
    return "사력층";
  case 3:
    return "암반층";
  default:
    return "사질토";
  }
}

CString CKsarDataStd::GetStrDigType(LONG nRockClass, int bDrill)
{
  static const char* const kNames[] = {"토사", "풍화암", "연암", "경암"};
  // A class outside 0 to 3 starts from an empty text, but the drilling suffix is still added when
  // asked for.
  CString strText = nRockClass >= 0 && nRockClass <= 3 ? CString(kNames[nRockClass]) : CString();
  if (bDrill)
    strText += " 천공";
  return strText;
}

CString CKsarDataStd::GetSoilTypeName(LONG nWallType)
{
  static const char* const kNames[] = {"토류판", "토류벽",      "숏크리트", "C.I.P",
                                       "S.C.W",  "slurry Wall", "SheetPile"};
  return nWallType >= 0 && nWallType <= 6 ? CString(kNames[nWallType]) : CString();
}

LONG CKsarDataStd::GetSoilCodeExcave(LONG nSoilCode)
{
  return GetSoilExcavationCodeOfCode(nSoilCode);
}

double CKsarDataStd::GetSoilData(const CBoringData* pLayer, LONG bFlag) const
{
  if (!pLayer)
    return 0.0;
  const LONG nRock = GetBoringType(pLayer->m_nSoilCode);
  // With the flag set, only rock class 0 or not and the strand stress case matter; N value and
  // cohesion are not used.
  if (bFlag)
  {
    if (m_nStrandStressCase)
      return nRock == 0 ? 70.0 : 100.0;
    return nRock == 0 ? 40.0 : 70.0;
  }
  const SkinFriction f = GetSkinFriction(*pLayer);
  if (f.pBand)
    return BandValue(*f.pBand, pLayer->m_nNValue);
  if (f.bCohesion)
    return kCohesionFactor * BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion);
  return f.dFixed;
}

int CKsarDataStd::GetSoilDataResist(const CBoringData* pLayer, CString& strText) const
{
  // Returns 0 and leaves strText as it was.
  if (!pLayer)
    return 0;
  const SkinFriction f = GetSkinFriction(*pLayer);
  // Uses the same rule as GetSoilData with flag 0, but prints the terms of the formula. Base and
  // factor go through the unit conversion, while N is printed as it is, cast to int to suit %d.
  if (f.pBand)
    strText.Format(CString(f.pBand->pszFormat), GetValueUnitTon_M3(static_cast<double>(f.pBand->nBase)),
                   GetValueUnitTon_M3(static_cast<double>(f.pBand->nFactor)),
                   static_cast<int>(pLayer->m_nNValue));
  else if (f.bCohesion)
    strText.Format("%.3f × %.3f", kCohesionFactor,
                   GetValueUnitTon_M3(BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion)));
  else
    strText.Format("%.3f", GetValueUnitTon_M3(GetSoilData(pLayer, 0)));
  return 1;
}

double CKsarDataStd::GetUnitWeightRebar(double dDia) const
{
  const double dWeight = GetRebarUnitWeight(dDia);
  return m_nUnitType == kUnitSI ? dWeight * kSIFactorRebar : dWeight;
}

double CKsarDataStd::GetAreaRebar(double dDia) const
{
  // The concrete basics name their rows "D10" ... "D51" by the nominal bar size.
  static const int kBarSizes[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
  if (!m_pBasicConcInfo)
    return 0.0;
  for (int nSize : kBarSizes)
  {
    // The match is exact: 13 finds "D13", while 12.7 matches no size and ends with 0.
    if (dDia != static_cast<double>(nSize))
      continue;
    CString strName;
    strName.Format("D%d", nSize);
    // The first row of that name wins. A listed size without a row in the concrete basics also
    // ends with 0.
    for (INT_PTR i = 0; i < m_pBasicConcInfo->GetRebarSize(); ++i)
      if (m_pBasicConcInfo->GetRebarRow(i).m_strName == strName)
        return m_pBasicConcInfo->GetRebarRow(i).m_dArea;
  }
  return 0.0;
}
