// The forces of a design section's earth anchors from one run of the anchor check.
#include "Shared/SectionAnchorForces.h"

#include "Driver/KsarCalcStd.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"

#include <algorithm>
#include <cmath>
#include <exception>

// Lists the earth-anchor stands of a design section and fills in their forces from one run of the
// anchor check on the shared calculation root. The run has to repoint that root and its section
// dispatcher, so a scope object records their state first and puts it back on leaving, by return
// or by exception. The forces are read inside that scope, while the root still points at the
// section. The stand list is built before the root is touched, so it is returned with zero forces
// when no check can run.
CCalcStateScope::CCalcStateScope(CKsarCalcStd& calc)
    : m_calc(calc), m_pointing(calc.GetPointing()), m_bConstruction(calc.m_bConstruction),
      m_nWaleLoads(calc.m_arrWaleLoad.GetSize())
{
  if (const CKsarCalcDanmyeon* pDispatch = calc.m_pCalcDanmyeon.get())
  {
    m_pDispatchOwner = pDispatch->m_pCalcStd;
    m_nDispatchSection = pDispatch->m_nSection;
    m_nDispatchSite = pDispatch->m_nSite;
    m_nDispatchSideFlag = pDispatch->m_nSideFlag;
    m_nDispatchWaleLoads = pDispatch->m_nWaleLoadCount;
  }
}

CCalcStateScope::~CCalcStateScope()
{
  m_calc.m_bConstruction = m_bConstruction;
  m_calc.Restore(m_pointing);
  // Only entries added since the constructor go, last first, so that removal does not shift those
  // still to visit: with 3 saved and 5 present, entries 4 and 3 are deleted. The cast gives delete
  // the real type to destroy.
  for (INT_PTR i = m_calc.m_arrWaleLoad.GetSize(); i-- > m_nWaleLoads;)
  {
    delete static_cast<CKsarCalcWaleLoad*>(m_calc.m_arrWaleLoad[i]);
    m_calc.m_arrWaleLoad.RemoveAt(i);
  }
  if (CKsarCalcDanmyeon* pDispatch = m_calc.m_pCalcDanmyeon.get())
  {
    pDispatch->m_pCalcStd = m_pDispatchOwner;
    pDispatch->m_nSection = m_nDispatchSection;
    pDispatch->m_nSite = m_nDispatchSite;
    pDispatch->m_nSideFlag = m_nDispatchSideFlag;
    pDispatch->m_nWaleLoadCount = m_nDispatchWaleLoads;
  }
}

namespace
{
// The dispatcher's own anchor check.
void RunDispatcherAnchorCheck(CKsarCalcStd& calc)
{
  if (CKsarCalcDanmyeon* pDispatch = calc.m_pCalcDanmyeon.get())
    pDispatch->SetAnchorCalc();
}

// The jacking force the check lists for the stand; 0 when it does not list it.
double JackForceOfStand(const CKsarCalcAnchor& check, LONG nStand)
{
  // The two lists are read in parallel, so the shorter one sets the bound.
  const INT_PTR n = std::min(check.m_arrStandIndex.GetSize(), check.m_arrJackForce.GetSize());
  // The listed index is rounded before it is compared, and the first match wins if a stand is
  // listed twice.
  for (INT_PTR i = 0; i < n; ++i)
    if (std::lround(check.m_arrStandIndex[i]) == nStand)
      return check.m_arrJackForce[i];
  return 0.0;
}

void TellStatus(const CString& text)
{
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, text);
}
} // namespace

std::vector<CSectionAnchorForce> CollectSectionAnchorForces(const CKsarOutDrawStd& set, LONG nSite, LONG nSec,
                                                            const AnchorCheckRun& run)
{
  std::vector<CSectionAnchorForce> forces;
  CKsarObj* pSite = set.m_pDataStd ? set.m_pDataStd->GetTempObj(nSite) : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(nSec) : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return forces;
  const LONG nAnchor = static_cast<LONG>(EDanmyunStandType::EarthAnchor);
  // The index kept is the place among all stands, not among the anchors: if stands 1 and 2 are the
  // anchors, the entries hold 1 and 2. The force lookups below use that same index.
  for (LONG i = 0; i < static_cast<LONG>(pDanmyun->GetDanmyunStandSize()); ++i)
  {
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(i);
    if (pStand && pStand->GetType() == nAnchor)
      forces.push_back({i, pStand->GetStepKey(), pStand->GetKey(), 0.0, 0.0});
  }
  CKsarCalcStd* pCalc = set.m_pCalcStd;
  const LONG nSide = pSite->GetAnalysisIndexOfDesignSec(nSec);
  // From here on the entries exist with zero forces, so a caller can still list the anchors when
  // nothing can be calculated. A negative side means the section has no analysed side.
  if (forces.empty() || !pCalc || !pCalc->m_pCalcDanmyeon || nSide < 0)
    return forces;

  // Must stand before the first change to the root, and outside the try block so that the state is
  // also put back after the catch has run.
  const CCalcStateScope scope(*pCalc);
  try
  {
    pCalc->m_bConstruction = 0;
    pCalc->PointAt(nSite, nSide);
    CKsarCalcDanmyeon& dispatch = *pCalc->m_pCalcDanmyeon;
    // The dispatcher and its anchor check each hold their own pointer to the root, so both are set
    // before the run.
    dispatch.m_pCalcStd = pCalc;
    dispatch.m_nSection = nSide;
    dispatch.m_nSite = nSite;
    dispatch.m_nSideFlag = 1; // the complement of side 0
    dispatch.m_pCalcAnchor->m_pCalcStd = pCalc;
    if (run)
      run(*pCalc);
    else
      RunDispatcherAnchorCheck(*pCalc);
    for (CSectionAnchorForce& force : forces)
    {
      force.dAxialForce = pCalc->GetAnchorAxialForce(force.nStand);
      force.dJackForce = JackForceOfStand(*dispatch.m_pCalcAnchor, force.nStand);
    }
  }
  catch (const std::exception& e)
  {
    // The throw may come halfway through the reading loop, so every entry is reset rather than
    // leaving some stands with forces and others without.
    for (CSectionAnchorForce& force : forces)
      force.dAxialForce = force.dJackForce = 0.0;
    CString text;
    text.Format("어스앵커 검토를 계산할 수 없습니다: %s", e.what());
    TellStatus(text);
  }
  return forces;
}
