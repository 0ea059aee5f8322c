// The strut middle-pile check: the pile's section, its own weight and the struts it carries, the
// axial stress against the allowables about both axes, the combined ratio and the bearing at its
// tip.
#include "Support/KsarCalcMidPile.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Catalogue/DrawKsarDBGeneral.h"
#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/SteelCorrection.h"

#include "Control/XLControl.h"
#include "Entry/KsarDBDrawStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/MidPileBearing.h"
#include "Sections/DBMatBeam.h"
#include "Sections/SectionUnits.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarTMidPile.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr LONG kStrutStand = 0;
constexpr double kStrutLineLoad = 0.5; // tonf/m: the strut check's own weight plus working load
constexpr double kBearingSafety = 2.0; // Qa = Qu / 2
constexpr LONG kMidPileChain = 2;
} // namespace

CKsarCalcMidPile::CKsarCalcMidPile() : m_pSection(std::make_unique<CDBMatBeam>()) {}

CKsarCalcMidPile::~CKsarCalcMidPile() = default;

const CCalcJudge& CKsarCalcMidPile::StressJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcMidPile::LimitJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

BOOL CKsarCalcMidPile::IsBendingOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dFb, m_dFba);
}

BOOL CKsarCalcMidPile::IsCompressionOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dFc, m_dFcaStrong) && StressJudge().IsPass(m_dFc, m_dFcaWeak);
}

BOOL CKsarCalcMidPile::IsCombinedOk() const
{
  return IsChecked() && std::isfinite(m_dCombined) && LimitJudge().IsPass(m_dCombined, 1.0);
}

BOOL CKsarCalcMidPile::IsBearingOk() const
{
  // Without the test on Qa, a pile with no load and no bearing capacity would pass as 0 ≤ 0.
  return IsChecked() && m_dQa > 0 && LimitJudge().IsPass(m_dSumPs, m_dQa);
}

void CKsarCalcMidPile::ResetResults()
{
  // A result member added to the class belongs in this list too, or a rerun that stops early would
  // keep its old value.
  for (double* p : {&m_dUnitWeight,  &m_dArea,       &m_dInertia,    &m_dZx,          &m_dRx,
                    &m_dRy,          &m_dPileLength, &m_dPileWeight, &m_dStrutWeight, &m_dChannelWeight,
                    &m_dOtherLoad,   &m_dSumPs,      &m_dFc,         &m_dFcComb,      &m_dFb,
                    &m_dFcaStrong,   &m_dFcaWeak,    &m_dFba,        &m_dFea,         &m_dLenStrong,
                    &m_dLenWeak,     &m_dQu,         &m_dQa,         &m_dStrutShare,  &m_dStrutLineLoad,
                    &m_dC,           &m_dCombined,   &m_dTipN,       &m_dTipArea,     &m_dQdPerN,
                    &m_dSkinFriction})
    *p = 0;
  *m_pSection = CDBMatBeam();
  m_nStrutLevels = 0;
  // An empty reason with m_bResult 0 means not run; m_bResult 1 with a reason means run but not
  // checked; 1 with an empty reason means that results are present.
  m_strReason.Empty();
  m_bResult = 0;
  m_pRoot = nullptr;
}

void CKsarCalcMidPile::CalculateAll()
{
  ResetResults();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  // The driver's side (its indices are the ones copied into m_nSite and m_nSection).
  const CAnalysisTarget* pTarget = pRoot ? &m_pCalcStd->GetSide() : nullptr;
  CKsarObj* pSite = pTarget ? pTarget->pSite : nullptr;
  CKsarDanmyun* pDanmyun = pTarget ? pTarget->pDanmyun : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pTarget ? pTarget->pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pTarget ? pTarget->pInput : nullptr;
  // Null here also covers a missing owner, root or target, and leaves the pile as not run. The
  // site, section and side are used below without tests, so a target with an input must have them
  // too.
  if (!pInput)
    return;
  const CKsarTMidPile* pPile = pSite->GetDataMidPile(m_strMemberKey);
  CMidPileInput in;
  in.pSection = pPile ? pPile->GetDBMatBeam() : nullptr;
  if (!pPile || !in.pSection)
  {
    // Calculate is still called, so that the run counts as made and the chapter has a reason to
    // show instead of the not-run state.
    in.strMissing = "중간말뚝 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
    Calculate(*pRoot, in);
    return;
  }
  const CVector vTop = pPile->GetPositionStt();
  const CVector vTip = pPile->GetPositionEnd();
  in.dLength = std::fabs(vTop.z - vTip.z);

  // The struts the pile carries: every strut level of the analysed wall.
  CDPointArray arrDigging;
  CStringArray arrKey;
  pDanmyun->GetDiggingDataAtRtWall(pSide->GetGUID(), arrDigging, pInput->m_dEmbedLength, arrKey);
  const double dGroundZ = pSide->m_dGroundLevel * kMPerMm;
  // Restraints are depths below ground in metres: the pile top, taken as 0 when it stands above
  // ground, and the excavation bottom; the strut levels join them below. With 0, 9.5 and struts at
  // 1.5, 4.5 and 7.0 the gaps are 1.5, 3.0, 2.5 and 2.5, so the buckling length is 3.0 m.
  std::vector<double> arrRestraint = {std::max(0.0, dGroundZ - std::max(vTop.z, vTip.z)),
                                      pInput->m_dDepthFinal * kMPerMm};
  for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
  {
    const LONG nStand = static_cast<LONG>(std::lround(arrDigging[i].x));
    const CKsarDanmyunStand* pStand = nStand >= 0 ? pDanmyun->GetDanmyunStand(nStand) : nullptr;
    if (!pStand || pStand->GetType() != kStrutStand)
      continue;
    ++in.nStrutLevels;
    arrRestraint.push_back(arrDigging[i].y * kMPerMm);
  }
  // Top and bottom were entered before the struts, so the depths must be sorted before neighbours
  // are subtracted.
  std::sort(arrRestraint.begin(), arrRestraint.end());
  for (size_t i = 1; i < arrRestraint.size(); ++i)
    in.dBucklingLength = std::max(in.dBucklingLength, arrRestraint[i] - arrRestraint[i - 1]);

  // Half the strut spans on each side of the pile along the chain of middle piles between the
  // walls.
  const CKsarDanmyunStand* pOwn = nullptr;
  for (LONG i = 0; i < static_cast<LONG>(pDanmyun->GetDanmyunStandSize()) && !pOwn; ++i)
    if (pDanmyun->GetDanmyunStand(i)->GetKey() == m_strMemberKey)
      pOwn = pDanmyun->GetDanmyunStand(i);
  CDoubleArray arrChain;
  pDanmyun->GetDimTopArray(arrChain, kMidPileChain);
  // Three chain entries are the least that give the pile a neighbour on each side. A missing chain
  // stops the check only when struts are carried; without struts the pile is checked for its own
  // weight.
  if (pOwn && arrChain.GetSize() >= 3)
  {
    const CVector v = pOwn->GetVPosStt();
    const double dPos = std::hypot(v.x - pDanmyun->m_vOrigin.x, v.y - pDanmyun->m_vOrigin.y) / kMPerMm;
    // Only inner entries are candidates, so k - 1 and k + 1 always exist. For a chain of 0, 5000,
    // 11000, 16000 and a pile at 5020, k is 1 and the share is (11000 - 0) / 2 = 5.5 m.
    INT_PTR k = 1;
    for (INT_PTR j = 1; j + 1 < arrChain.GetSize(); ++j)
      if (std::fabs(arrChain[j] - dPos) < std::fabs(arrChain[k] - dPos))
        k = j;
    in.dStrutShare = (arrChain[k + 1] - arrChain[k - 1]) * 0.5 * kMPerMm;
  }
  else if (in.nStrutLevels > 0)
    in.strMissing = "중간말뚝 양쪽의 버팀보 지간을 알 수 없어 검토하지 않았습니다.";

  // The ultimate bearing at the tip by the middle-pile rule, the layers of the analysis input.
  SMidPileQuInput qu;
  qu.dRefEL = dGroundZ;
  qu.dEndZ = std::min(vTop.z, vTip.z);
  // The skin friction acts only below the excavation bottom: the friction length stops there.
  const double dBelowBottom = std::max(0.0, qu.dRefEL - qu.dEndZ - pInput->m_dDepthFinal * kMPerMm);
  // The unit switch below depends on the reader's limit of 10: 12 m passed as 12 would count as 12
  // mm, so it goes on as 12000, while 0.005 m stays in metres because 5 would count as 5 m.
  const double dFriction = std::min(GetFrictionLengthM(pPile->GetUnderDepth()), dBelowBottom);
  // Handed on as the entry is read: a value of 10 or more counts as millimetres.
  qu.dFrictionLength = dFriction >= 10.0 * kMPerMm ? dFriction * kMmPerM : dFriction;
  qu.dH = in.pSection->m_dH;
  qu.dB = in.pSection->m_dB;
  qu.dA = in.pSection->m_dArea;
  qu.dQdFactor = pSite->m_dBearingQdFactor;
  qu.pLayerDepth = &pInput->m_arrDepth;
  qu.pFriction = &pInput->m_arrFriction;
  qu.nLayers = pInput->GetSizeSoilLayer();
  const double dTipDepth = qu.dRefEL - qu.dEndZ;
  INT_PTR nLayer = 0;
  // Stops at the first layer whose depth reaches the tip, or at the last one when the tip is
  // deeper. With depths 3, 8 and 15, a tip at 8 gives the second layer, and tips at 10 and 20 the
  // third.
  while (nLayer + 1 < pInput->m_arrDepth.GetSize() && pInput->m_arrDepth[nLayer] < dTipDepth)
    ++nLayer;
  qu.dN = nLayer < pInput->m_arrN.GetSize() ? pInput->m_arrN[nLayer] : 0;
  CDoubleArray arrValue;
  CDPointArray arrLayer;
  in.dQu = pRoot->GetValueUnitTon(ComputeMidPileQu(qu, arrValue, arrLayer));
  // Without the four values the terms stay 0, and the zero tip area makes the chapter print Qu
  // alone.
  if (arrValue.GetSize() == 4)
  {
    in.dTipN = arrValue[0];
    in.dTipArea = arrValue[1];
    in.dQdPerN = pRoot->GetValueUnitTon_M2(qu.dQdFactor);
    in.dSkinFriction = pRoot->GetValueUnitTon(arrValue[3]);
  }
  Calculate(*pRoot, in);
}

void CKsarCalcMidPile::Calculate(const CKsarDataStd& root, const CMidPileInput& in)
{
  ResetResults();
  // Kept by address, not owned: the writers read units and the design standard through it, so the
  // root must outlive their use of this result.
  m_pRoot = &root;
  m_bResult = 1;
  m_strReason = in.strMissing;
  if (in.pSection)
    *m_pSection = *in.pSection;
  const CDBMatBeam& s = *m_pSection;
  // Area, radii and B are divisors below, so a zero must stop the run here. A reason already given
  // by the caller is kept.
  if (m_strReason.IsEmpty() && (s.m_dArea <= 0 || s.m_dZx <= 0 || s.m_dRx <= 0 || s.m_dRy <= 0 || s.m_dB <= 0))
    m_strReason = "중간말뚝의 단면 제원이 0이어서 검토하지 않았습니다.";
  if (!m_strReason.IsEmpty())
    return;

  const BOOL bSI = root.IsSI();
  m_dUnitWeight = s.m_dWeight * (bSI ? kNPerKgf : 1);
  m_dArea = AreaMm2(s);
  m_dInertia = InertiaXMm4(s);
  m_dZx = ModulusXMm3(s);
  m_dRx = RadiusXMm(s);
  m_dRy = RadiusYMm(s);

  m_dPileLength = in.dLength;
  // One factor serves both systems, kgf/m to tonf/m and N/m to kN/m: 94 kgf/m over 15 m gives 1.41
  // tonf.
  m_dPileWeight = m_dUnitWeight * kTonPerKg * m_dPileLength;
  m_nStrutLevels = in.nStrutLevels;
  m_dStrutShare = in.dStrutShare;
  m_dStrutLineLoad = root.GetValueUnitTon(kStrutLineLoad);
  // For 0.5 tonf/m, a share of 5.5 m and 3 levels this is 8.25 tonf.
  m_dStrutWeight = m_dStrutLineLoad * m_dStrutShare * m_nStrutLevels;
  m_dSumPs = m_dPileWeight + m_dStrutWeight + m_dChannelWeight + m_dOtherLoad;

  // The load acts on the pile's axis: no eccentricity, no bending.
  m_dFc = m_dFcComb = m_dSumPs * ForceOverMm2(bSI) / m_dArea;
  m_dFb = 0;

  m_dLenStrong = m_dLenWeak = in.dBucklingLength * kMmPerM;
  m_dC = GetSteelCorrection(root);
  const LONG bNew = IsNewSteel(root);
  // WriteCalcStressMid builds CAllowStress again with the same arguments to print formula and
  // range; a change here has to be made there too.
  const auto sigma = [&](double dRatio, LONG nKind)
  { return CAllowStress(root.m_nDesignStandard, bNew, dRatio, nKind, bSI ? 1 : 0, 0).m_dAllowStress; };
  const double dLrStrong = m_dLenStrong / m_dRx;
  m_dFcaStrong = m_dC * sigma(dLrStrong, CAllowStress::kAxialCompression);
  m_dFcaWeak = m_dC * sigma(m_dLenWeak / m_dRy, CAllowStress::kAxialCompression);
  m_dFba = m_dC * sigma(m_dLenStrong / s.m_dB, CAllowStress::kBendingCompression);
  // At a slenderness of 60 and a correction factor of 1 this gives 500 in SI and 5000 otherwise.
  // The chapter repeats these constants as text.
  m_dFea = dLrStrong > 0 ? m_dC * (bSI ? 1200000.0 : 12000000.0) / (dLrStrong * dLrStrong) * 1.5 : 0;

  // U = fb / ((1 − fc'/fea) fba) + fc'/fcaStrong; fea 0 (no buckling length) drops its factor, a
  // zero allowable leaves U unbounded.
  const double dInf = std::numeric_limits<double>::infinity();
  const double dAmplify = m_dFea > 0 ? 1 - m_dFcComb / m_dFea : 1;
  // When fc' reaches fea the factor is no longer positive, and U becomes unbounded even though fb
  // is 0. With positive divisors the bending term is 0, and fc' 60 against an allowable of 120
  // gives U = 0.5.
  const double dBend = m_dFba > 0 && dAmplify > 0 ? m_dFb / (dAmplify * m_dFba) : dInf;
  const double dAxial = m_dFcaStrong > 0 ? m_dFcComb / m_dFcaStrong : dInf;
  m_dCombined = dBend + dAxial;

  m_dQu = in.dQu;
  m_dQa = m_dQu / kBearingSafety;
  m_dTipN = in.dTipN;
  m_dTipArea = in.dTipArea;
  m_dQdPerN = in.dQdPerN;
  m_dSkinFriction = in.dSkinFriction;
}

void CKsarCalcMidPile::DrawSectionFigure(CSkedra& canvas) const
{
  if (!m_pRoot || !IsChecked())
    return;
  CPelmoOptionStd* pOption = m_pCalcStd ? m_pCalcStd->m_pDrawOptionStd : nullptr;
  CKsarDBDrawStd std(pOption, nullptr, m_pRoot->m_pDBDataStd, -1, 1, 0, 1);
  std.m_pDrawDBGeneral->DrawDataBaseHSteel(&canvas, 0, m_pSection->m_nID, "", -1, 1);
}

BOOL CKsarCalcMidPile::InsertPic(CXLControl* pTarget, LONG nRow, LONG nCol, const CString& strSheet,
                                 const CString& strPicture) const
{
  if (!pTarget)
    return FALSE;
  // The templates are the program's own and are found by their file name.
  CXLControl base(0);
  base.OpenXL("DravoExcelBase.dll", "");
  base.SetActiveSheet(strSheet);
  // The result is held so that the template workbook is closed whether or not the copy succeeds.
  const BOOL bCopied = pTarget->CopyPicture(&base, strPicture, pTarget->GetCellStr(nRow, nCol));
  base.QuitXL();
  return bCopied;
}
