// The driver's objects, its run in the fixed order of the checks, and the reset of every check.
#include "Driver/KsarCalcStd.h"

#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Fem/KsarSectionFem.h"
#include "Records/Wall/WallKinds.h"
#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcMidPile.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Ground/KsarCalcSettle.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"

#include "ObjectContainers.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Space/LinesAndSegments.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

namespace
{
// Growth step of the wale-load list.
constexpr INT_PTR kWaleLoadGrowBy = 16;
} // namespace

CKsarCalcStd::CKsarCalcStd()
    : m_pCalcDanmyeon(std::make_unique<CKsarCalcDanmyeon>()), m_pSectionFem(std::make_unique<CKsarSectionFem>())
{
  m_pCalcDanmyeon->m_pCalcStd = this;
  m_pSectionFem->m_pCalcStd = this;
  m_pCalcSidePile = std::make_unique<CKsarCalcSidePile>();
  m_pCalcSidePile->m_pCalcStd = this;
  m_pCalcSummary = std::make_unique<CKsarCalcSummary>();
  m_pCalcSummary->m_pCalcStd = this;
  m_pCalcSettle = std::make_unique<CKsarCalcSettle>(this);
  m_pCalcBoiling = std::make_unique<CKsarCalcBoiling>(this);
  m_pCalcHeaving = std::make_unique<CKsarCalcHeaving>(this);
  MakeSpareDeckChecks();
  m_arrWaleLoad.SetSize(0, kWaleLoadGrowBy);
}

CKsarCalcStd::CKsarCalcStd(CKsarDataStd* pDataStd, CKsarObj* pTempObj, CPelmoOptionStd* pOptionStd,
                           LONG nSection, int nSide)
    : CKsarCalcStd()
{
  m_pOptionStd = pOptionStd;
  // The site's own index, so that the checks (by index) and the bridge (by the site) read one site.
  LONG nSite = 0;
  for (INT_PTR i = 0; pDataStd && pTempObj && i < pDataStd->GetTempObjSize(); ++i)
    if (pDataStd->GetTempObj(i) == pTempObj)
      nSite = static_cast<LONG>(i);
  PointAt(pDataStd, nSite, nSection);
  m_pointing.pTempObj = pTempObj;
  m_pointing.nSide = nSide;
}

BOOL CKsarCalcStd::PointAt(LONG nSite, LONG nAnalysis)
{
  return PointAt(m_pointing.pDataStd, nSite, nAnalysis);
}

BOOL CKsarCalcStd::PointAt(CKsarDataStd* pDataStd, LONG nSite, LONG nAnalysis)
{
  m_pointing.pDataStd = pDataStd;
  m_pointing.nSite = nSite;
  m_pointing.nSection = nAnalysis;
  const BOOL bFound = RefreshSide();
  m_pointing.pTempObj = m_side.pSite;
  m_pointing.nSide = m_side.pInput ? m_side.pInput->m_nSide : 1;
  return bFound;
}

void CKsarCalcStd::Restore(const CPointing& pointing)
{
  m_pointing = pointing;
  RefreshSide();
}

BOOL CKsarCalcStd::RefreshSide()
{
  return FindAnalysisTarget(m_pointing.pDataStd, m_pointing.nSite, m_pointing.nSection, m_bConstruction,
                            m_side, m_strSideMissing, EModelLookup::Existing);
}

CKsarCalcStd::~CKsarCalcStd()
{
  DeleteObArrayEntries(m_arrCalcWale);
  DeleteObArrayEntries(m_arrCalcWaleSimple);
  DeleteObArrayEntries(m_arrCalcSoilWall);
  DeleteObArrayEntries(m_arrCalcBearingBeam);
  DeleteObArrayEntries(m_arrCalcBokgongMid);
  DeleteObArrayEntries(m_arrCalcBokgong);
  DeleteObArrayEntries(m_arrCalcJuHyeung);
  DeleteObArrayEntries(m_arrCalcMidPile);
  m_pCalcSettle->ResetResults();
  m_pCalcBoiling->ResetResults();
  m_pCalcHeaving->ResetResults();
  ClearWaleLoad();
}

void CKsarCalcStd::CalculateAll(int bDeckOnly)
{
  // Steps 1-6: the side, its digging data, the wale loads, the results to use and the wall. The
  // deck mode needs none of the wall results: the deck design page runs it before any analysis.
  m_bConstruction = 0;
  // The checks look sections up by the hundred: one read transaction serves them all.
  CKsarDBDefault* pCatalogue = GetDBDefault();
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  RefreshSide();
  if (!m_side.pSide || (!m_side.pInput && !bDeckOnly))
  {
    ResetResults();
    return;
  }
  ClearWaleLoad();
  if (m_side.pInput)
  {
    CStringArray arrKey;
    CDPointArray arrDigging;
    m_side.pDanmyun->GetDiggingDataAtRtWall(m_side.pSide->GetGUID(), arrDigging,
                                            m_side.pInput->m_dEmbedLength, arrKey);
    m_bConstruction = UseConstruction(*m_pDataStd, *m_side.pSite, m_nSection);
    m_side.pModel = m_side.pSite->GetSoilTDMManager(m_nSection, m_bConstruction);
  }
  else
    m_side.pModel = nullptr;
  if (!m_side.pModel && !bDeckOnly)
  {
    ResetResults();
    return;
  }

  if (m_side.pModel)
  {
    RunSupportChecks();
    RunWallBitChecks(bDeckOnly);
  }
  else
  {
    // Deck mode without wall results: no support or wall check keeps an earlier run's numbers.
    ResetResults();
  }
  if (!bDeckOnly)
  {
    RunWaleChecks();
    RunSidePileAndSettlement();
  }
  RunDeckChecks();
  RunMidPileChecks();
  if (!bDeckOnly)
    RunGroundChecksAndSummary();
}

LONG CKsarCalcStd::UseConstruction(const CKsarDataStd& root, const CKsarObj& site, LONG nSection)
{
  // The option is 0 when applied. The side's own model is asked (its number within its design
  // section, not the site-wide side number), and it must hold results: a model made on demand and
  // never analysed would give every force as 0.
  if (root.m_bBackAnalysis != 0)
    return 0;
  const CKsarMapSoilAnalysis* pSection = site.GetAnalysisByElas(nSection);
  const LONG nIndex = site.GetAnalysisSoilInfoIndex(nSection);
  if (!pSection || nIndex < 0 || nIndex >= pSection->GetConTDMSize())
    return 0;
  const CTDM_Manager* pModel = pSection->GetConTDM(nIndex);
  return pModel && pModel->m_bResult ? 1 : 0;
}

CTDM_Manager* CKsarCalcStd::GetResultManager() const
{
  CKsarObj* pSite = m_pDataStd ? m_pDataStd->GetTempObj(m_nSite) : nullptr;
  return pSite && m_nSection >= 0 ? pSite->GetSoilTDMManager(m_nSection, m_bConstruction) : nullptr;
}

CKsarDBDefault* CKsarCalcStd::GetDBDefault() const
{
  const CKsarDBDataStd* pDB = m_pDBDataStd ? m_pDBDataStd : (m_pDataStd ? m_pDataStd->m_pDBDataStd : nullptr);
  return pDB ? pDB->m_pDBDefault.get() : nullptr;
}

void CKsarCalcStd::ResetResults()
{
  // The lists rebuilt by every run are emptied; each single check adds its own reset here.
  DeleteObArrayEntries(m_arrCalcSoilWall);
  DeleteObArrayEntries(m_arrCalcWale);
  DeleteObArrayEntries(m_arrCalcWaleSimple);
  DeleteObArrayEntries(m_arrCalcBokgong);
  DeleteObArrayEntries(m_arrCalcJuHyeung);
  DeleteObArrayEntries(m_arrCalcBearingBeam);
  DeleteObArrayEntries(m_arrCalcBokgongMid);
  DeleteObArrayEntries(m_arrCalcMidPile);
  m_pCalcDanmyeon->ResetResults();
  m_pCalcSidePile->ResetResults();
  m_pCalcSummary->m_bAllOk = 1;
  m_pCalcSettle->ResetResults();
  m_pCalcBoiling->ResetResults();
  m_pCalcHeaving->ResetResults();
  ClearWaleLoad();
}

void CKsarCalcStd::AddWaleLoad(double dOrdinal, double dWeight)
{
  m_arrWaleLoad.Add(new CKsarCalcWaleLoad{dOrdinal, dWeight});
}

void CKsarCalcStd::ClearWaleLoad()
{
  for (INT_PTR i = 0; i < m_arrWaleLoad.GetSize(); ++i)
    delete static_cast<CKsarCalcWaleLoad*>(m_arrWaleLoad[i]);
  m_arrWaleLoad.RemoveAll();
}

void CKsarCalcStd::Note(const CString& strText) const
{
  m_arrDiagnostic.Add(strText);
}

// Step 7: the support dispatcher, which also fills the wale-load list.
void CKsarCalcStd::RunSupportChecks()
{
  m_pCalcDanmyeon->m_nSection = m_nSection;
  m_pCalcDanmyeon->m_nSideFlag = m_nSide == 0 ? 1 : 0;
  m_pCalcDanmyeon->m_nSite = m_nSite;
  m_pCalcDanmyeon->CalculateAll();
}

// Steps 8-9: one wall-bit dispatcher per governing bit, run unless in deck mode.
void CKsarCalcStd::RunWallBitChecks(int bDeckOnly)
{
  CStringArray arrKey;
  GetSortBitKeyArrayByOutput(arrKey);
  DeleteObArrayEntries(m_arrCalcSoilWall);
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
    m_arrCalcSoilWall.Add(new CKsarCalcSoilWall);
  if (bDeckOnly)
    return;
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
  {
    auto* pSoilWall = static_cast<CKsarCalcSoilWall*>(m_arrCalcSoilWall[i]);
    pSoilWall->m_pCalcStd = this;
    pSoilWall->m_nSection = m_nSection;
    pSoilWall->m_nSideValue = m_nSideValue;
    pSoilWall->m_nSide = m_nSide ? 0 : 1;
    pSoilWall->m_nBitOrder = static_cast<LONG>(i);
    pSoilWall->m_nSite = m_nSite;
    pSoilWall->m_strBitKey = arrKey[i];
    pSoilWall->CalculateAll();
  }
}

// Step 10: the wales of every strut, anchor, raker and tie-cable check, continuous and simple.
void CKsarCalcStd::RunWaleChecks()
{
  DeleteObArrayEntries(m_arrCalcWale);
  DeleteObArrayEntries(m_arrCalcWaleSimple);
  struct CSupported
  {
    CString strWallKey, strStepKey, strSupportKey, strWaleKey;
    LONG nKind;
    LONG nIndex;
  };
  std::vector<CSupported> arrSupported;
  const CKsarCalcDanmyeon& dispatch = *m_pCalcDanmyeon;
  // The wale on the checked wall's side of a member between two walls.
  const auto pairWale = [](const CString& strWall1, const CString& strWall, const CString& strWale1,
                           const CString& strWale2) { return strWall1 != strWall ? strWale2 : strWale1; };
  for (LONG i = 0; i < dispatch.GetStrutCalcSize(); ++i)
  {
    const CKsarCalcStrut& strut = *dispatch.GetStrutCalc(i);
    const CKsarSppStep* pStep = m_side.pSite->GetDataSppStepKey(strut.m_strStepKey);
    const CKsarStrut* pMember = pStep ? pStep->GetDataStrut(strut.m_strStrutKey) : nullptr;
    const CString strWale = pMember ? pairWale(pMember->GetKeyDataRWall1(), strut.m_strWallKey,
                                               pMember->GetKeyDataWale1(), pMember->GetKeyDataWale2())
                                    : CString();
    arrSupported.push_back({strut.m_strWallKey, strut.m_strStepKey, strut.m_strStrutKey, strWale, 0, i});
  }
  const CKsarCalcAnchor& anchor = *dispatch.m_pCalcAnchor;
  for (INT_PTR i = 0; i < anchor.m_arrStepKey.GetSize(); ++i)
  {
    const CKsarSppStep* pStep = m_side.pSite->GetDataSppStepKey(anchor.m_arrStepKey[i]);
    const CKsarEarthAnchor* pMember = pStep ? pStep->GetDataEarthAnchor(anchor.m_arrAnchorKey[i]) : nullptr;
    arrSupported.push_back({anchor.m_arrSoilInfoGuid[i], anchor.m_arrStepKey[i], anchor.m_arrAnchorKey[i],
                            pMember ? pMember->GetKeyDataWale() : CString(), 1, static_cast<LONG>(i)});
  }
  for (LONG j = 0; j < dispatch.GetRakerCalcSize(); ++j)
  {
    const CKsarCalcRaker* pRaker = dispatch.GetRakerCalc(j);
    if (!pRaker || pRaker->m_strRakerKey.IsEmpty())
      continue;
    const CKsarSppStep* pStep = m_side.pSite->GetDataSppStepKey(pRaker->m_strStepKey);
    const CKsarRaker* pMember = pStep ? pStep->GetDataRaker(pRaker->m_strRakerKey) : nullptr;
    arrSupported.push_back({pRaker->m_strSoilInfoKey, pRaker->m_strStepKey, pRaker->m_strRakerKey,
                            pMember ? pMember->GetKeyDataWale() : CString(), 2, j});
  }
  const CKsarCalcTieCable& tie = *dispatch.m_pCalcTieCable;
  for (INT_PTR j = 0; j < tie.m_arrStepKey.GetSize(); ++j)
  {
    const CKsarSppStep* pStep = m_side.pSite->GetDataSppStepKey(tie.m_arrStepKey[j]);
    const CKsarTieCable* pMember = pStep ? pStep->GetDataTieCable(tie.m_arrCableKey[j]) : nullptr;
    const CString strWale = pMember ? pairWale(pMember->GetKeyDataRWall1(), tie.m_arrSoilInfoKey[j],
                                               pMember->GetKeyDataWale1(), pMember->GetKeyDataWale2())
                                    : CString();
    arrSupported.push_back({tie.m_arrSoilInfoKey[j], tie.m_arrStepKey[j], tie.m_arrCableKey[j], strWale, 3,
                            static_cast<LONG>(j)});
  }
  // The continuous list first, then the simple one, each in the order above.
  for (CObArray* pList : {&m_arrCalcWale, &m_arrCalcWaleSimple})
    for (const CSupported& s : arrSupported)
    {
      auto* pWale = new CKsarCalcWale;
      pList->Add(pWale);
      pWale->m_pCalcStd = this;
      pWale->m_strWallKey = s.strWallKey;
      pWale->m_strStepKey = s.strStepKey;
      pWale->m_strSupportKey = s.strSupportKey;
      pWale->m_strWaleKey = s.strWaleKey;
      pWale->m_nKind = s.nKind;
      pWale->m_nIndex = s.nIndex;
      pWale->m_bContinuous = pList == &m_arrCalcWale ? 1 : 0;
      pWale->CalculateAll();
    }
}

// Step 11: the side pile (not under a diaphragm or sheet-pile top bit) and the settlement.
void CKsarCalcStd::RunSidePileAndSettlement()
{
  // A wall whose top bit is a diaphragm wall or a sheet pile has no side piles to check; the
  // check then keeps no numbers of an earlier side.
  const CKsarDBRetainingWall* pTopBit =
      m_side.pWall ? m_side.pWall->GetDBDataBit(m_side.pWall->GetBitKeyOfTopElev()) : nullptr;
  const LONG nTopType = pTopBit ? pTopBit->m_nWallKind : -1;
  if (nTopType != kWallKindSlurry && nTopType != kWallKindSheetPile)
  {
    m_pCalcSidePile->m_nSection = m_nSection;
    m_pCalcSidePile->m_strSoilInfoGUID = m_side.pSide->GetGUID();
    m_pCalcSidePile->m_strSidePileKey = m_side.pSide->GetSidePileKey();
    m_pCalcSidePile->m_nSideFlag = m_nSide ? 0 : 1;
    m_pCalcSidePile->m_nStructure = m_nSite;
    m_pCalcSidePile->CalculateAll();
  }
  else
    m_pCalcSidePile->ResetResults();
  m_pCalcSettle->CalculateAll();
}

// Step 12: the deck checks. The lists are rebuilt by every run. The user's deck design data are
// used as they stand: recommended values are applied only by the deck design page, on request.
void CKsarCalcStd::RunDeckChecks()
{
  DeleteObArrayEntries(m_arrCalcBokgong);
  DeleteObArrayEntries(m_arrCalcJuHyeung);
  DeleteObArrayEntries(m_arrCalcBearingBeam);
  DeleteObArrayEntries(m_arrCalcBokgongMid);
  CDoubleArray arrTop;
  m_side.pDanmyun->GetDimTopArray(arrTop, 1);
  // Per regular deck of the cross-section, in deck order: the plate, the flagged girders, the
  // flagged bearing beams (which read their girders), the middle piles of the deck.
  for (LONG i = 0; i < static_cast<LONG>(m_side.pDanmyun->GetRegularLinningSize()); ++i)
  {
    const CKsarDanmyunRegularLinning& regular = *m_side.pDanmyun->GetRegularLinning(i);
    auto pPlate = std::make_unique<CKsarCalcBokgong>();
    pPlate->m_pCalcStd = this;
    pPlate->m_nSection = m_nSection;
    pPlate->m_nSide = m_nSideValue;
    pPlate->m_nTempObj = m_nSite;
    pPlate->m_strLinning = regular.m_strLinningKey;
    pPlate->CalculateAll();
    m_arrCalcBokgong.Add(pPlate.release());

    for (LONG k = 0; k < static_cast<LONG>(regular.GetMainGirderSize()); ++k)
    {
      const CKsarMainGirderDesign& record = *regular.GetMainGirder(k);
      if (!record.m_bDesign)
        continue;
      auto pGirder = std::make_unique<CKsarCalcJuHyeung>();
      pGirder->m_pCalcStd = this;
      pGirder->m_nSection = m_nSection;
      pGirder->m_nSide = m_nSideValue;
      pGirder->m_nTempObj = m_nSite;
      pGirder->m_strLinning = regular.m_strLinningKey;
      pGirder->m_strMainGirder = record.m_strKey;
      pGirder->m_nGirder = k;
      pGirder->m_nRegularLinning = i;
      pGirder->CalculateAll();
      m_arrCalcJuHyeung.Add(pGirder.release());
    }

    // A bearing beam between two designed spans is checked once, by the later span's check.
    CKsarCalcBearingBeam* pEarlier = nullptr;
    for (LONG j = 0; j < static_cast<LONG>(regular.GetBearingBeamSize()); ++j)
    {
      const CKsarBearingBeamDesign& record = *regular.GetBearingBeam(j);
      if (!record.m_bDesign)
      {
        pEarlier = nullptr;
        continue;
      }
      auto pBearing = std::make_unique<CKsarCalcBearingBeam>();
      pBearing->m_pCalcStd = this;
      pBearing->m_nSection = m_nSection;
      pBearing->m_nSide = m_nSideValue;
      pBearing->m_nTempObj = m_nSite;
      pBearing->m_strLinning = regular.m_strLinningKey;
      pBearing->m_nBearing = j;
      pBearing->m_nRegularLinning = i;
      pBearing->m_nBearingNo = record.m_nId;
      pBearing->m_strBearingLeft = record.m_beam1.m_strKey;
      pBearing->m_strBearingRight = record.m_beam2.m_strKey;
      if (pEarlier)
        CKsarCalcBearingBeam::LinkSpans(*pEarlier, *pBearing);
      pBearing->CalculateAll();
      pEarlier = pBearing.get();
      m_arrCalcBearingBeam.Add(pBearing.release());
    }

    const CKsarLinning* pDeck = m_side.pSite->GetLining(regular.m_strLinningKey);
    for (LONG k = 0; pDeck && k < static_cast<LONG>(regular.m_arrMidPileKey.GetSize()); ++k)
    {
      const CKsarLMidPile* pPile = pDeck->GetMidPile(regular.m_arrMidPileKey[k]);
      if (!pPile)
        continue;
      // The spans from the dimension chain of the deck middle piles, or the pile's own.
      const auto chain = [&](LONG n)
      { return n + 1 < arrTop.GetSize() ? (arrTop[n + 1] - arrTop[n]) * kMPerMm : 0.0; };
      const CKsarLMidPile::CheckInputs& check = pPile->GetCheck();
      double dLeft = chain(k);
      double dRight = chain(k + 1);
      if (!check.m_bRecommendSpan)
      {
        dLeft = check.m_dSpanLeft != 0 ? check.m_dSpanLeft : dLeft;
        dRight = check.m_dSpanRight != 0 ? check.m_dSpanRight : dRight;
      }
      auto pMid = std::make_unique<CKsarCalcBokgongMid>();
      pMid->m_pCalcStd = this;
      pMid->m_nSection = m_nSection;
      pMid->m_nSide = m_nSideValue;
      pMid->m_nTempObj = m_nSite;
      pMid->m_dSpanLeft = dLeft;
      pMid->m_dSpanRight = dRight;
      pMid->m_strMidPile = regular.m_arrMidPileKey[k];
      pMid->m_strLinning = regular.m_strLinningKey;
      pMid->m_strBearing = k < regular.m_arrMidPileKey2.GetSize() ? regular.m_arrMidPileKey2[k] : CString();
      pMid->m_nRegularLinning = i;
      pMid->m_nMidPile = k;
      pMid->CalculateAll();
      m_arrCalcBokgongMid.Add(pMid.release());
    }
  }
}

LONG CKsarCalcStd::GetMainGirderIndexAtBearing(const CString& strDeckKey, const CString& strBearingLeft,
                                               const CString& strBearingRight) const
{
  // A girder end this far (m, in plan) from a bearing beam's axis still rests on it.
  constexpr double kOnBearing = 1.0;
  const CKsarDanmyun* pDanmyun = m_side.pDanmyun;
  const CKsarLinning* pDeck = pDanmyun ? m_side.pSite->GetLining(strDeckKey) : nullptr;
  const CKsarBearingBeam* pLeft = pDeck ? pDeck->GetBearing(strBearingLeft) : nullptr;
  const CKsarBearingBeam* pRight = pDeck ? pDeck->GetBearing(strBearingRight) : nullptr;
  if (!pLeft || !pRight)
    return -1;
  const auto dist = [](const CVector& p, const CKsarBearingBeam& beam)
  {
    const CDPoint a = beam.GetPosPlanStt();
    const CDPoint b = beam.GetPosPlanEnd();
    return GetXyzDistPointToSeg(CVector(p.x, p.y, 0.0), CVector(a.x, a.y, 0.0), CVector(b.x, b.y, 0.0));
  };
  LONG nBest = -1;
  double dBest = kOnBearing;
  for (INT_PTR i = 0; i < m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto& girder = *static_cast<const CKsarCalcJuHyeung*>(m_arrCalcJuHyeung[i]);
    const CKsarDanmyunRegularLinning* pRegular =
        girder.m_strLinning == strDeckKey ? pDanmyun->GetRegularLinning(girder.m_nRegularLinning) : nullptr;
    const CKsarMainGirderDesign* pRecord = pRegular ? pRegular->GetMainGirder(girder.m_nGirder) : nullptr;
    if (!pRecord)
      continue;
    // Either end may lie on the left bearing beam.
    const double d = std::min(std::max(dist(pRecord->m_vStt, *pLeft), dist(pRecord->m_vEnd, *pRight)),
                              std::max(dist(pRecord->m_vEnd, *pLeft), dist(pRecord->m_vStt, *pRight)));
    if (d <= dBest)
    {
      nBest = static_cast<LONG>(i);
      dBest = d;
    }
  }
  return nBest;
}

void CKsarCalcStd::MakeSpareDeckChecks()
{
  m_pCalcBokgong = std::make_unique<CKsarCalcBokgong>();
  m_pCalcBokgong->m_pCalcStd = this;
  m_pCalcJuHyeung = std::make_unique<CKsarCalcJuHyeung>();
  m_pCalcJuHyeung->m_pCalcStd = this;
}

// Step 13: the strut middle piles of the section, in the order of its stands. A middle pile stands
// in the pit, not on the analysed wall, so the wall's digging data never lists it.
void CKsarCalcStd::RunMidPileChecks()
{
  DeleteObArrayEntries(m_arrCalcMidPile);
  for (INT_PTR i = 0; i < m_side.pDanmyun->GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = m_side.pDanmyun->GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != static_cast<LONG>(EDanmyunStandType::MidPile) ||
        !m_side.pSite->GetDataMidPile(pStand->GetKey()))
      continue;
    auto pPile = std::make_unique<CKsarCalcMidPile>();
    pPile->m_pCalcStd = this;
    pPile->m_nSection = m_nSection;
    pPile->m_nSideValue = m_nSideValue;
    pPile->m_nSite = m_nSite;
    pPile->m_strMemberKey = pStand->GetKey();
    pPile->m_nOrdinal = static_cast<LONG>(m_arrCalcMidPile.GetSize());
    pPile->m_strStandKey = pStand->GetStandKey();
    pPile->CalculateAll();
    m_arrCalcMidPile.Add(pPile.release());
  }
}

// Step 14: heaving, boiling and the summary's check of the data.
void CKsarCalcStd::RunGroundChecksAndSummary()
{
  m_pCalcHeaving->CalculateAll();
  m_pCalcBoiling->CalculateAll();
  m_pCalcSummary->m_nSection = m_nSection;
  m_pCalcSummary->m_nSideValue = m_nSideValue;
  m_pCalcSummary->m_nSideFlag = m_nSide ? 0 : 1;
  m_pCalcSummary->m_nSite = m_nSite;
  m_pCalcSummary->CheckData();
}
