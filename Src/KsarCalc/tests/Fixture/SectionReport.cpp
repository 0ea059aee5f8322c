// The chapters of one analysed section side, for the end-to-end test and the calculation benchmark.
#include "Fixture/SectionReport.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcAnchor.h"
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcMidPile.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcSoilNail.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Markup/XLFormatText.h"
#include "Model/TDM_Manager.h"
#include "Skedra/Skedra.h"

namespace ksar::test
{

// Writes the results of a finished calculation into one text sheet, check by check, and ends with
// a drawing for each result step. It calculates nothing itself: the driver must have run first,
// since the check objects it holds are used here without a null test. Supports come from the
// section check object, while middle piles, wales, wall bits, side pile, ground checks and summary
// hang directly on the driver. The numbers passed to the writers are the chapter and section
// numbers, and the calls do not follow chapter order: supports (5 to 10) come first, then 13, 11,
// 3, 2, 4 and 12.
void WriteSectionReport(CKsarCalcStd& calc, CXLFormatText* t)
{
  const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
  // Struts are counted, so a section without any writes nothing for chapter 5. Each strut repeats
  // the same section numbers.
  for (LONG i = 0; i < d.GetStrutCalcSize(); ++i)
  {
    const CKsarCalcStrut& c = *d.GetStrutCalc(i);
    // In the report's order: a pipe strut has its own allowable-stress chapter.
    c.WriteCalcBuckling(*t, 5, 1, 0);
    c.WriteCalcSectionForce(*t, 5, 2, 0);
    c.WriteCalcStress(*t, 5, 3, 0);
    // A pipe strut ends its stress part at section 4, any other strut at section 5. The bracket
    // keeps number 6 in both cases, so a pipe strut with a bracket goes from 4 straight to 6.
    if (c.IsPipe())
      c.WriteCalcAllowStressCheck(*t, 5, 4, 0);
    else
    {
      c.WriteCalcAllowStree(*t, 5, 4, 0);
      c.WriteCalcExamineStree(*t, 5, 5, 0);
    }
    if (c.m_bBracket)
      c.WriteCalcBracket(*t, 5, 6, 0);
  }
  // Unlike the struts, the anchors have a single check object with no count to loop over, so its
  // writers are called whatever the section holds. The tie cable and rock bolt below work the same
  // way.
  const CKsarCalcAnchor& a = *d.m_pCalcAnchor;
  a.WriteCalcJewonAnchor(t, 6, 1, 1, 0);
  a.WriteCalcAllowTension(t, 6, 1, 2, 0);
  a.WriteCalcGroundInfo(t, 6, 1, 3, 0);
  a.WriteCalcSetJewon(t, 6, 1, 4, 0);
  a.WriteCalcFreeLength(t, 6, 2, 1, 0);
  a.WriteCalcJackingForce(t, 6, 3, 1, 0);
  a.WriteCalcJackingForce_Prestree(t, 6, 3, 2, 0);
  a.WriteCalcJackingForce_Elongation(t, 6, 3, 3, 0);
  a.WriteCalcAnchorSettle(t, 6, 4, 1, 0);
  a.WriteCalcAnchorLengthSummary(t, 6, 5, 1, 0);
  a.WriteCalcAnchorSummary(t, 6, 6, 1, 0);
  a.WriteCalcAnchorAllowCheck(t, 6, 7, 1, 0);
  a.WriteCalcAnchorWireSu(t, 6, 8, 1, 0);
  const CKsarCalcTieCable& tie = *d.m_pCalcTieCable;
  tie.WriteCalcJewonTie(t, 7, 1, 1, 0);
  tie.WriteCalcAllowTie(t, 7, 2, 1, 0);
  tie.WriteCalcJackingForce(t, 7, 3, 1, 0);
  tie.WriteCalcJackingForce_Prestree(t, 7, 3, 2, 0);
  tie.WriteCalcJackingForce_Elongation(t, 7, 3, 3, 0);
  for (LONG i = 0; i < d.GetRakerCalcSize(); ++i)
  {
    const CKsarCalcRaker& r = *d.GetRakerCalc(i);
    r.WriteCalcJewonRaker(t, 8, 1, 1, 0);
    r.WriteCalcSectionLoadRaker(t, 8, 2, 1, 0);
    r.WriteCalcStressRaker(t, 8, 3, 1, 0);
    r.WriteCalcAllowStressRaker(t, 8, 4, 1, 0);
    r.WriteCalcAllowStressExamineRaker(t, 8, 5, 1, 0);
  }
  // The raker blocks have a list of their own, separate from the rakers, and it is walked by its
  // own count; nothing here pairs block i with raker i.
  for (LONG i = 0; i < d.GetRakerBlockCalcSize(); ++i)
  {
    const CKsarCalcRakerBlock& b = *d.GetRakerBlockCalc(i);
    b.WriteCalcJewonRakerPile(t, 9, 1, 1, 0);
    b.WriteCalcConditionSol_RakerPile(t, 9, 2, 1, 0);
    b.WriteCalcSafeFactor_RakerPile(t, 9, 3, 1, 0);
    b.WriteCalcRakerJewon_RakerPile(t, 9, 4, 1, 0);
    b.WriteCalcConW_RakerPile(t, 9, 5, 1, 0);
    b.WriteCalcPp_RakerPile(t, 9, 6, 1, 0);
    b.WriteCalcPa_RakerPile(t, 9, 7, 1, 0);
    b.WriteCalcPhmax_RakerPile(t, 9, 8, 1, 0);
    b.WriteCalcPvmax_RakerPile(t, 9, 9, 1, 0);
    b.WriteCalcPmax_RakerPile(t, 9, 10, 1, 0);
    b.WriteCalcHwaldong_RakerPile(t, 9, 11, 1, 0);
    b.WriteCalcJewondo_RakerPile(t, 9, 12, 1, 0);
    b.WriteCalcGigi_RakerPile(t, 9, 13, 1, 0);
  }
  const CKsarCalcRockBolt& rock = *d.m_pCalcRockBolt;
  rock.WriteCalcJewonRock(t, 10, 1, 1, 0);
  rock.WriteCalcLengthRock(t, 10, 2, 1, 0);
  rock.WriteCalcCheckLengthRock(t, 10, 3, 1, 0);
  rock.WriteCalcCheckStressRock(t, 10, 4, 1, 0);
  // Soil nails share chapter 10 with the rock bolts and continue it at section 5, after the bolts'
  // sections 1 to 4.
  for (LONG i = 0; i < d.GetSoilNailCalcSize(); ++i)
  {
    const CKsarCalcSoilNail& n = *d.GetSoilNailCalc(i);
    n.WriteCalcJewonNail(t, 10, 5, 1, 0);
    n.WriteCalcCheckAllowStress(t, 10, 5, 2, 0);
    n.WriteCalcCheckLength(t, 10, 5, 3, 0);
  }
  for (INT_PTR i = 0; i < calc.m_arrCalcMidPile.GetSize(); ++i)
  {
    // The array hands back plain object pointers and static_cast makes no check at run time, so
    // the list may hold only middle-pile checks. The same holds for the wale and wall-bit lists
    // below.
    const auto& m = *static_cast<const CKsarCalcMidPile*>(calc.m_arrCalcMidPile[i]);
    m.WriteCalcJewonMid(t, 13, 1, 1, 0);
    m.WriteCalcLoadMid(t, 13, 1, 2, 0);
    m.WriteCalcStressMid(t, 13, 1, 3, 0);
    m.WriteCalcAllowStressMid(t, 13, 1, 4, 0);
    m.WriteCalcQuMid(t, 13, 1, 5, 0);
  }
  // Both wale lists hold the same check type and get the same five sections. The second list
  // starts again at 11.1.1 instead of continuing the numbers of the first.
  for (const CObArray* pList : {&calc.m_arrCalcWale, &calc.m_arrCalcWaleSimple})
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
      const auto& w = *static_cast<const CKsarCalcWale*>((*pList)[i]);
      w.WriteCalcJewonWale(t, 11, 1, 1, 0);
      w.WriteCalcLoadWale(t, 11, 1, 2, 0);
      w.WriteCalcStressWale(t, 11, 1, 3, 0);
      w.WriteCalcAllowStressWale(t, 11, 1, 4, 0);
      w.WriteCalcCheckStressWale(t, 11, 1, 5, 0);
    }
  const CKsarCalcSidePile& p = *calc.m_pCalcSidePile;
  p.WriteCalcJewonSidePile(t, 3, 1, 1, 0);
  p.WriteCalcLoadSidePile(t, 3, 1, 2, 0);
  p.WriteCalcStressSidePile(t, 3, 1, 3, 0);
  p.WriteCalcAllowStressSidePile(t, 3, 1, 4, 0);
  p.WriteCalcCheckStressSidePile(t, 3, 1, 5, 0);
  p.WriteCalcCheckDisSidePile(t, 3, 1, 6, 0);
  // Each wall bit's chapter of its kind: the CIP piles, or the timber lagging.
  for (INT_PTR i = 0; i < calc.m_arrCalcSoilWall.GetSize(); ++i)
  {
    const auto& bit = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[i]);
    // The pointer is tested before the result is asked for, so a bit with no CIP check, or with
    // one that has no result, falls through to the lagging.
    if (bit.m_pCalcCIP && bit.m_pCalcCIP->HasResult())
    {
      const CKsarCalcCIP& cip = *bit.m_pCalcCIP;
      cip.WriteCalcJewonCIP(t, 2, 1, 1, 0);
      cip.WriteCalcLoadCIP(t, 2, 1, 2, 0);
      cip.WriteCalcAllowStressCIP(t, 2, 1, 3, 0);
      cip.WriteCalcRebarCheckCIP(t, 2, 1, 4, 0);
      cip.WriteCalcStressCheckCIP(t, 2, 1, 5, 0);
      // Keeps the two kinds apart: both use the numbers from 2.1.1 on, so without this a CIP bit
      // would get a lagging chapter under the same numbers.
      continue;
    }
    // A bit that gets this far must have a lagging check, as the pointer is used untested.
    const CKsarCalcToryoPan& lag = *bit.m_pCalcToryoPan;
    lag.WriteCalcAllowStress(t, 2, 1, 1, 0);
    lag.WriteCalcDesignL(t, 2, 1, 2, 0);
    lag.WriteCalcLoad(t, 2, 1, 3, 0);
    lag.WriteCalcThick(t, 2, 1, 4, 0);
    lag.WriteCalcStress(t, 2, 1, 5, 0);
    lag.WriteCalcTable(t, 2, 1, 6, 0);
  }
  // Heaving and boiling share chapter 4 as sections 1 and 2; these writers take one section number
  // less than most of the others.
  calc.m_pCalcHeaving->WriteCalcHeaving(t, 4, 1, 0);
  calc.m_pCalcBoiling->WriteCalcBoiling(t, 4, 2, 0);
  calc.m_pCalcSummary->WriteSummarySoilWall(t, 12, 1, 1, 1);
  calc.m_pCalcSummary->WriteSummaryStand(t, 12, 1, 2, 1);
  const CTDM_Manager* pModel = calc.GetResultManager();
  // The model may be null, and testing it in the loop condition means that the drawings are then
  // left out while the chapters above stay written.
  for (LONG s = 0; pModel && s < pModel->m_arrResultStep.GetSize(); ++s)
  {
    // A new drawing for each step keeps the shapes of one step out of the next. It is destroyed at
    // the end of the pass, so it has to be inserted into the text within the same pass.
    CSkedra dom;
    calc.m_pSectionFem->DrawResultTotal(&dom, calc.m_nSite, s, TRUE, FALSE);
    t->InsertSkedra(&dom, nullptr, 30, 0);
  }
}

} // namespace ksar::test
