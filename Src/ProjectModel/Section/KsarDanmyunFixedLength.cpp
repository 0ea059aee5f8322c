// CKsarDanmyun: the fixed length of a strut that the section crosses, from the restraint chains
// of the section, and the deck calculation set-up of its deck middle piles.
#include "Section/KsarDanmyun.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/MidPileBearing.h"
#include "Section/StandMember.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/StrutBuckling.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>

namespace
{
// The last side record of the wall key, or null.
const CKsarAnalysisSoilInfo* LastSideOf(const CKsarDanmyun& d, const CString& strKey)
{
  const CKsarAnalysisSoilInfo* pFound = nullptr;
  for (INT_PTR i = 0; i < d.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* p = d.GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (p->GetGUID() == strKey)
      pFound = p;
  }
  return pFound;
}
} // namespace

// Fixed length in mm of the strut at stand index i. The result is 0 if the stand isn't a strut, or
// if its step, strut or wale can't be found. A strut between two known sides is measured from the
// restraints along the section; the others get their length from the site object.
double CKsarDanmyun::GetLengthFixedStrut(LONG i, CString& strText, int /*nOption*/, int bFirstRule,
                                         int nCornerOption) const
{
  const CKsarDanmyunStand* pStand = GetDanmyunStand(i);
  if (!m_pTempObj || !pStand || pStand->GetType() != static_cast<LONG>(EDanmyunStandType::Strut))
    return 0.0;
  const CKsarSppStep* pStep = m_pTempObj->GetDataSppStepKey(pStand->GetStepKey());
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pStand->GetKey()) : nullptr;
  if (!pStrut)
    return 0.0;
  const CKsarWale* pWale = GetWaleOfStrut(m_pTempObj, pStep, pStrut);
  if (!pWale)
    return 0.0;
  // A wale without a section record has flange width 0.
  const double dB = pWale->GetDBMatBeam()->m_dB;

  const CKsarAnalysisSoilInfo* pS1 = LastSideOf(*this, pStand->GetRtWall1());
  const CKsarAnalysisSoilInfo* pS2 = LastSideOf(*this, pStand->GetRtWall2());
  // Corner struts, and struts with a wall that isn't a side of this section, have no usable chain
  // between two wall tops. Their length comes back in metres, hence the factor 1000. nCornerOption
  // matters on this path alone.
  if (pStand->IsCorner() || !pS1 || !pS2)
    return m_pTempObj->GetLengthConerStrut(pStand->GetStepKey(), pStand->GetKey(), strText, bFirstRule,
                                           nCornerOption) *
           1000.0;

  const CKsarRetainingWall* pWall1 = m_pTempObj->GetRetainingWall(pS1->GetGUID());
  const CKsarRetainingWall* pWall2 = m_pTempObj->GetRetainingWall(pS2->GetGUID());
  // A wall that can't be found counts with width 0 instead of stopping the calculation.
  const double dW1 = pWall1 ? pWall1->GetWidthSidePile(1) : 0.0;
  const double dW2 = pWall2 ? pWall2->GetWidthSidePile(1) : 0.0;
  const double dD = std::fabs(pS1->m_ptWallTop.x - pS2->m_ptWallTop.x);

  CDoubleArray arrF, arrE, arrH, arrA, arrB, spans;
  GetDimTopArray(arrF, 3);
  GetDimTopArray(arrE, 1);
  GetDimTopArray(arrH, 2);
  const CDoubleArray* listsB[] = {&arrF, &arrE, &arrH};
  // Starting one list further on leaves out arrF, so arrA holds the deck and strut middle piles,
  // while arrB also holds the VStiffner positions. The tolerance is tiny because each chain was
  // already thinned at 0.1; here it mainly joins the wall tops that all the chains share.
  MergeRestraints(arrA, listsB + 1, 2, 1e-10);
  MergeRestraints(arrB, listsB, 3, 1e-10);
  const CDoubleArray& arrUsed = bFirstRule ? arrA : arrB;
  // arrA is preferred when both lists have a single value. The pointer stays null when neither
  // has.
  const CDoubleArray* pSingle = arrA.GetSize() == 1 ? &arrA : (arrB.GetSize() == 1 ? &arrB : nullptr);
  if (bFirstRule && pSingle)
  {
    // One restraint leaves no pair to take a span between, so the spans run from zero to it and
    // from it to the distance between the wall tops.
    spans.Add((*pSingle)[0]);
    spans.Add(dD - (*pSingle)[0]);
  }
  else
    GetSpans(arrUsed, spans);
  return GetFixedStrutLengthFromSpans(spans, dW1, dW2, dB, dD, bFirstRule, strText);
}

// Prepares the check inputs of the deck middle piles listed in the section's deck records. It
// depends on the pile and bearing keys that GetCrossSectionMidPile stores there.
void CKsarDanmyun::SetCalcBokgong(CKsarObj* pTempObj, LONG /*nUnused*/)
{
  // The object is set before the null test, so a call with null also reaches SetTempObj.
  SetTempObj(pTempObj);
  if (!pTempObj)
    return;
  for (INT_PTR r = 0; r < GetRegularLinningSize(); ++r)
  {
    const CKsarDanmyunRegularLinning* pRec = GetRegularLinning(static_cast<LONG>(r));
    const CKsarLinning* pDeck = pTempObj->GetLining(pRec->m_strLinningKey);
    // The two key arrays are read in pairs, so the shorter one sets the count. A record whose deck
    // isn't found gives 0 and is passed over.
    const INT_PTR n = pDeck ? std::min(pRec->m_arrMidPileKey.GetSize(), pRec->m_arrMidPileKey2.GetSize()) : 0;
    for (INT_PTR i = 0; i < n; ++i)
    {
      const CString strKey = pRec->m_arrMidPileKey[i];
      CKsarLMidPile* pPile = pDeck->GetMidPile(strKey);
      const CDBMatBeam* pBeam = pPile ? pPile->GetDBMatBeam() : nullptr;
      if (!pBeam)
        continue;
      const double dSpacing = pTempObj->GetCtcLinningMidPile(pRec->m_strLinningKey, pRec->m_arrMidPileKey2[i], strKey);
      // Taken by reference, so the assignments below change the pile's own inputs.
      CKsarLMidPile::CheckInputs& check = pPile->GetCheck();
      // The page's values are the user's: a pile gets the recommended section, spacing and load
      // factor once, while it has no section of its own; a spacing left at 0 is filled in.
      if (check.m_MatBeamCheck.m_strName.IsEmpty())
      {
        // An empty section name marks inputs that were never filled. Copying the pile's section
        // brings its name along, and a non-empty name keeps later calls from overwriting the
        // spacing and load factor.
        check.m_MatBeamCheck = *pBeam;
        check.m_dSpacePile = dSpacing;
        check.m_dLoadFactor = GetMidPileLoadCoefficient(dSpacing);
      }
      else if (check.m_dSpacePile == 0.0)
        check.m_dSpacePile = dSpacing;
    }
  }
}
