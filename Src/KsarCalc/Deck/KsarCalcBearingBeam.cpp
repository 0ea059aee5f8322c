#include "Deck/KsarCalcBearingBeam.h"

#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/DeckGuards.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Pile spacing written into a design record whose spacing is not entered (m).
constexpr double kDefaultSpan = 3.0;
// Girder spacings beyond any deck would only make the wheel trains endless (m).
constexpr double kMaxSpacing = 1000.0;
// A wheel this close to a girder (m) stands on it: the wheel positions are sums of 1.2 and 1.8.
constexpr double kOnGirder = 1e-9;

// Transverse steps before each wheel and its class (0 class 24, 1 class 18, 2 class 13.5).
struct CStep
{
  double dStep;
  int nClass;
};
constexpr CStep kTrainA[6] = {{1.8, 0}, {1.2, 1}, {1.8, 1}, {1.2, 2}, {1.8, 2}, {1.2, 0}};
constexpr CStep kTrainB[6] = {{1.2, 1}, {1.8, 1}, {1.2, 2}, {1.8, 2}, {1.2, 0}, {1.8, 0}};
constexpr const char* kClassName[3] = {"P24r", "P18r", "P13.5r"};

} // namespace

CKsarCalcBearingBeam::CKsarCalcBearingBeam()
    : m_pArrayLeft(std::make_unique<CCalcArrayBearingBeam>()),
      m_pArrayRight(std::make_unique<CCalcArrayBearingBeam>())
{
}

CKsarCalcBearingBeam::~CKsarCalcBearingBeam() = default;

void CKsarCalcBearingBeam::CalculateAll()
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  const CKsarDanmyun* pDanmyun = at.pDanmyun;
  const CKsarLinning* pDeck = at.pDeck;
  CKsarDanmyunRegularLinning* pRegular = at.pRegular;
  CKsarBearingBeamDesign* pRecord = pRegular ? pRegular->GetBearingBeam(m_nBearing) : nullptr;
  if (!pDeck || pDeck->GetBearingSize() == 0 || !pRecord)
    return;
  m_strReason.Empty();
  m_bReactions = false;
  const LONG nGirder =
      m_pCalcStd->GetMainGirderIndexAtBearing(m_strLinning, m_strBearingLeft, m_strBearingRight);
  // The previous span's record reads this check's verdict on the shared beam.
  const auto notJudged = [&](const char* szReason)
  {
    m_strReason = szReason;
    if (m_pPrevious)
      m_pPrevious->WriteRecordVerdicts();
  };
  if (nGirder < 0)
    return notJudged("주형받침보가 받치는 주형을 찾을 수 없습니다");
  const auto* pGirderCheck = static_cast<const CKsarCalcJuHyeung*>(m_pCalcStd->m_arrCalcJuHyeung[nGirder]);
  m_dSd = pGirderCheck->m_dSd;
  m_dSl = pGirderCheck->m_dSl;
  const CKsarDBMainGirder* pGirder = deck::FindGirderRecord(m_pCalcStd->GetDBDefault(), *pRegular, *pDeck);
  if (!pGirder)
    return notJudged("주형의 단면 자료가 없습니다");
  m_dGirderSpace = pGirder->m_dGirderSpace;
  const double s = m_dGirderSpace * kMPerMm;

  for (CStringArray* p : {&m_sArrReactTerm, &m_sArrP1Name, &m_sArrP1Value, &m_sArrP2Name, &m_sArrP2Value,
                          &m_sArrP3Name, &m_sArrP3Value})
    p->RemoveAll();
  m_dP1 = m_dP2 = m_dP3 = 0;
  if (std::isfinite(s) && s > 0 && s <= kMaxSpacing && deck::AllFinite({m_dSd, m_dSl}))
  {
    if (pDanmyun->m_nBokgongCalcOption == 0)
      ReactionsParallel(s, *pGirderCheck);
    else
      ReactionsPerpendicular(s);
    m_bReactions = pGirderCheck->m_strReason.IsEmpty() && (m_dP1 != 0 || m_dP2 != 0 || m_dP3 != 0);
  }

  // Spacings not entered are stored as the default; the parts then work on the stored value.
  for (CKsarBearingBeamDesign::Beam* pBeam : {&pRecord->m_beam1, &pRecord->m_beam2})
    if (pBeam->m_dValue == 0)
      pBeam->m_dValue = kDefaultSpan;
  // A beam shared with the previous span: the longer pile spacing and the fewer bolts of its two
  // entries, the safe side where they differ.
  const CKsarBearingBeamDesign* pShared =
      IsLeftPartShared() ? pRegular->GetBearingBeam(m_pPrevious->m_nBearing) : nullptr;
  double dLeftSpan = pRecord->m_beam1.m_dValue;
  double dLeftBolts = pRecord->m_beam1.m_dBracket;
  if (pShared)
  {
    dLeftSpan = std::max(dLeftSpan, pShared->m_beam2.m_dValue);
    const double dOther = pShared->m_beam2.m_dBracket;
    if (dOther > 0 && (dLeftBolts <= 0 || dOther < dLeftBolts))
      dLeftBolts = dOther;
  }
  RunPart(*m_pArrayLeft, true, dLeftSpan, dLeftBolts);
  RunPart(*m_pArrayRight, false, pRecord->m_beam2.m_dValue, pRecord->m_beam2.m_dBracket);
  // Bolt counts not entered are stored as the bracket's.
  if (pRecord->m_beam1.m_dBracket == 0)
    pRecord->m_beam1.m_dBracket = m_pArrayLeft->m_dBoltUse;
  if (pRecord->m_beam2.m_dBracket == 0)
    pRecord->m_beam2.m_dBracket = m_pArrayRight->m_dBoltUse;
  m_pArrayLeft->m_nType = pRecord->m_beam1.m_nA;
  m_pArrayRight->m_nType = pRecord->m_beam2.m_nA;

  // An undefined spacing or shear, or a girder check that could not be computed, makes every part
  // unsafe to report as passing.
  if (!pGirderCheck->m_strReason.IsEmpty())
  {
    m_strReason = "주형 검토 결과가 없습니다: ";
    m_strReason += pGirderCheck->m_strReason;
  }
  else if (!(std::isfinite(s) && s > 0 && s <= kMaxSpacing))
    m_strReason = "주형 간격이 0 이하입니다";
  else if (!deck::AllFinite({m_dSd, m_dSl}))
    m_strReason = "주형 전단력이 수치가 아닙니다";
  else if (m_dP1 == 0 && m_dP2 == 0 && m_dP3 == 0)
    m_strReason = "주형 반력이 없습니다";
  else if (!m_pArrayLeft->m_strReason.IsEmpty() || !m_pArrayRight->m_strReason.IsEmpty())
    m_strReason =
        !m_pArrayLeft->m_strReason.IsEmpty() ? m_pArrayLeft->m_strReason : m_pArrayRight->m_strReason;
  WriteRecordVerdicts();
  if (m_pPrevious)
    m_pPrevious->WriteRecordVerdicts();
}

std::vector<CString> CKsarCalcBearingBeam::GetJudgedBeams() const
{
  if (!m_strReason.IsEmpty())
    return {};
  std::vector<CString> beams{m_strBearingLeft};
  if (IsRightPartChecked())
    beams.push_back(m_strBearingRight);
  return beams;
}

bool CKsarCalcBearingBeam::LinkSpans(CKsarCalcBearingBeam& earlier, CKsarCalcBearingBeam& later)
{
  if (&earlier == &later || earlier.m_strLinning != later.m_strLinning ||
      earlier.m_nRegularLinning != later.m_nRegularLinning || earlier.m_strBearingRight.IsEmpty() ||
      earlier.m_strBearingRight != later.m_strBearingLeft)
    return false;
  earlier.m_pNext = &later;
  later.m_pPrevious = &earlier;
  return true;
}

void CKsarCalcBearingBeam::WriteRecordVerdicts() const
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  CKsarBearingBeamDesign* pRecord = at.pRegular ? at.pRegular->GetBearingBeam(m_nBearing) : nullptr;
  if (!pRecord)
    return;
  const bool bHanded = !IsRightPartChecked();
  const CCalcArrayBearingBeam& right = bHanded ? *m_pNext->m_pArrayLeft : *m_pArrayRight;
  const bool bDefined = m_strReason.IsEmpty() && (!bHanded || m_pNext->m_strReason.IsEmpty());
  pRecord->m_strResult1 = bDefined && m_pArrayLeft->IsStressOK() && right.IsStressOK() ? "OK" : "NG";
  pRecord->m_strResult2 = bDefined && m_pArrayLeft->IsBoltOK() && right.IsBoltOK() ? "OK" : "NG";
}

void CKsarCalcBearingBeam::RunPart(CCalcArrayBearingBeam& part, bool bLeft, double dSpan, double dBolts)
{
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CKsarObj& site = *root.GetTempObj(m_nTempObj);
  const CKsarLinning* pDeck = site.GetLining(m_strLinning);
  const CString& strBearing = bLeft ? m_strBearingLeft : m_strBearingRight;
  const CKsarBearingBeam* pBearing = pDeck ? pDeck->GetBearing(strBearing) : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBBearingBeam* pRecord = pBearing && pDB ? pDB->GetBearing(pBearing->GetDBIndex()) : nullptr;

  part.m_strTitle.Format("주형받침보%d - 주형받침보에 주형반력을 재하하여 최대단면력 산정",
                         static_cast<int>(m_nBearingNo + (bLeft ? 1 : 2)));
  part.m_pCalcStd = m_pCalcStd;
  part.m_nSection = m_nSection;
  part.m_nSide = m_nSide;
  part.m_nTempObj = m_nTempObj;
  part.m_nRegularLinning = m_nRegularLinning;
  part.m_strLinning = m_strLinning;
  part.m_strBearing = strBearing;
  // The left beam shared with the previous span carries its girder reactions too.
  const CKsarCalcBearingBeam* pShared = bLeft && IsLeftPartShared() ? m_pPrevious : nullptr;
  part.m_dP1 = m_dP1 + (pShared ? pShared->m_dP1 : 0.0);
  part.m_dP2 = m_dP2 + (pShared ? pShared->m_dP2 : 0.0);
  part.m_dP3 = m_dP3 + (pShared ? pShared->m_dP3 : 0.0);
  part.m_strName.Format("주형받침보%d", static_cast<int>(m_nBearingNo + (bLeft ? 0 : 1)));
  if (pRecord)
  {
    part.m_strJewon = pRecord->m_pBeam->m_strName;
    *part.m_pJewon = *pRecord->m_pBeam;
  }
  part.m_dLength = dSpan;
  part.m_dGirderSpace = m_dGirderSpace;
  part.m_dBoltUse = dBolts;
  part.CalculateAll();
}

void CKsarCalcBearingBeam::AddTerm(CTerms& terms, const CWheel& wheel, double dNumerator, double s)
{
  terms.dSum += wheel.dLoad * dNumerator / s;
  terms.arrName.Add(wheel.szName);
  CString text;
  text.Format("%.3f × %.3f / %.3f", wheel.dLoad, dNumerator, s);
  terms.arrValue.Add(text);
}

CKsarCalcBearingBeam::CTerms CKsarCalcBearingBeam::FarGirder(const CWheel* pTrain, int nCount, double s,
                                                             int nGirder)
{
  // Girder nGirder stands at nGirder·s; its lever rule covers the spacings on both sides.
  CTerms terms;
  const double dAt = nGirder * s;
  for (int k = 0; k < nCount; ++k)
  {
    const CWheel& w = pTrain[k];
    if (w.dPos > dAt + s)
      break;
    if (w.dPos < dAt - s)
      continue;
    if (std::fabs(w.dPos - dAt) <= kOnGirder)
      AddTerm(terms, w, 0.5 * s, s);
    else if (w.dPos < dAt)
      AddTerm(terms, w, w.dPos - (dAt - s), s);
    else
      AddTerm(terms, w, dAt + s - w.dPos, s);
  }
  return terms;
}

void CKsarCalcBearingBeam::SetP(double& dP, CStringArray& arrName, CStringArray& arrValue,
                                const CTerms& terms, bool bSpaced) const
{
  dP = m_dSd + terms.dSum;
  for (INT_PTR i = 0; i < terms.arrName.GetSize(); ++i)
  {
    CString text;
    if (bSpaced)
      text.Format(" %s × y%d ", terms.arrName[i].GetString(), static_cast<int>(i + 1));
    else
      text.Format("%s × y%d", terms.arrName[i].GetString(), static_cast<int>(i + 1));
    arrName.Add(text);
  }
  arrValue.Copy(terms.arrValue);
}

void CKsarCalcBearingBeam::ReactionsParallel(double s, const CKsarCalcJuHyeung& girder)
{
  // The girder's live shear carries the adjacent wheels by the girder's own factor.
  const double N = girder.m_dWheelFactor > 0 ? girder.m_dWheelFactor : 1.0;
  m_sArrReactTerm.Copy(girder.m_sArrWheelFactorTerm);
  m_dFactorN = N;
  m_dP24r = std::fabs(m_dSl) / N;
  m_dP18r = 0.75 * m_dP24r;
  m_dP13r = 0.75 * m_dP18r;
  const double dClass[3] = {m_dP24r, m_dP18r, m_dP13r};

  // The trains on either side of the girder, out to three spacings.
  const auto train = [&](const CStep* pSteps)
  {
    std::vector<CWheel> wheels;
    double v = 0;
    for (int k = 0; v <= 3 * s; ++k)
    {
      const CStep& step = pSteps[k % 6];
      v += step.dStep;
      wheels.push_back({v, dClass[step.nClass], kClassName[step.nClass]});
    }
    return wheels;
  };
  const std::vector<CWheel> a = train(kTrainA);
  const std::vector<CWheel> b = train(kTrainB);

  CTerms p1;
  std::vector<const CWheel*> near;
  for (const CWheel& w : a)
  {
    if (w.dPos > s)
      break;
    near.push_back(&w);
  }
  for (auto it = near.rbegin(); it != near.rend(); ++it)
    AddTerm(p1, **it, s - (*it)->dPos, s);
  AddTerm(p1, {0, m_dP24r, kClassName[0]}, s, s);
  for (const CWheel& w : b)
  {
    if (w.dPos > s)
      break;
    AddTerm(p1, w, s - w.dPos, s);
  }
  SetP(m_dP1, m_sArrP1Name, m_sArrP1Value, p1, true);
  SetP(m_dP2, m_sArrP2Name, m_sArrP2Value, FarGirder(b.data(), static_cast<int>(b.size()), s, 1), true);
  SetP(m_dP3, m_sArrP3Name, m_sArrP3Value, FarGirder(b.data(), static_cast<int>(b.size()), s, 2), false);
}

void CKsarCalcBearingBeam::ReactionsPerpendicular(double s)
{
  m_dPr = std::fabs(m_dSl);
  m_dPf = 0.25 * m_dPr;
  // The axles of trucks one after the other across the girders: front at 2.8, rear 4.2 further.
  std::vector<CWheel> train;
  double v = 0;
  for (int k = 0; v <= 3 * s; ++k)
  {
    const bool bRear = k % 2 == 1;
    v += bRear ? 4.2 : 2.8;
    train.push_back({v, bRear ? m_dPr : m_dPf, bRear ? "Pr" : "Pf"});
  }
  CTerms p1;
  std::vector<const CWheel*> near;
  for (const CWheel& w : train)
  {
    if (w.dPos > s)
      break;
    near.push_back(&w);
  }
  for (auto it = near.rbegin(); it != near.rend(); ++it)
    AddTerm(p1, **it, s - (*it)->dPos, s);
  AddTerm(p1, {0, m_dPr, "Pr"}, s, s);
  for (const CWheel* p : near)
    AddTerm(p1, *p, s - p->dPos, s);
  SetP(m_dP1, m_sArrP1Name, m_sArrP1Value, p1, false);
  const int n = static_cast<int>(train.size());
  SetP(m_dP2, m_sArrP2Name, m_sArrP2Value, FarGirder(train.data(), n, s, 1), false);
  SetP(m_dP3, m_sArrP3Name, m_sArrP3Value, FarGirder(train.data(), n, s, 2), false);
}
