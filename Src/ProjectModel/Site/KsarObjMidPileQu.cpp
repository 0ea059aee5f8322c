// CKsarObj: ultimate bearing capacity of deck middle piles from the ground at the pile and the soil
// layers of a design section's analysis input.
#include "Site/KsarObj.h"

#include "BoringData.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/MidPileBearing.h"
#include "Sections/DBMatBeam.h"

namespace
{
constexpr LONG kDeckMidPiles = 2; // member kind of the ground-key assignment
} // namespace

// Combines two sources: the N value comes from the ground column at the pile, the layer depths and
// friction from the section's analysis input. Both output lists are emptied first, so an early
// return leaves them empty. A missing section, input, pile, boring layer or beam gives 0.0.
double CKsarObj::GetMidPileQu(LONG nSec, const CString& strDeckKey, const CString& strPileKey, CDoubleArray& values,
                              CDPointArray& layers)
{
  values.RemoveAll();
  layers.RemoveAll();
  const CKsarMapSoilAnalysis* pSection = GetDesingSec(nSec);
  // The section index names the section's first analysed side.
  const CKsarSoilElasticAnalySis* pElastic = GetSoilElasticAnalySis(GetAnalysisIndexOfDesignSec(nSec));
  const CKsarLinning* pDeck = strDeckKey.IsEmpty() ? nullptr : GetLining(strDeckKey);
  CKsarLMidPile* pPile = pDeck ? pDeck->GetMidPile(strPileKey) : nullptr;
  if (!pSection || !pElastic || !pPile || !m_pDataStd)
    return 0.0;
  CVector vTop = pPile->GetPositionStt();
  // An elevation of exactly 0 counts as not set, and the whole default position replaces the
  // point, not just its z.
  if (vTop.z == 0.0)
    vTop = pPile->GetPositionSttDef();
  CVector vEnd = pPile->GetPositionEnd();
  if (vEnd.z == 0.0)
    vEnd = pPile->GetPositionEndDef();
  // The user's own capacity is returned as it stands, with both lists empty. The test follows the
  // lookups, so a missing pile still gives 0.0.
  if (m_bUserUltimateBearing)
    return pPile->GetCheck().m_dUltimate;
  // This assignment comes before the ground column is requested, and it means the call can change
  // the model as well as read it.
  if (pPile->GetKeyGeo().IsEmpty())
    m_pDataStd->SetGeoEttAtStand(this, kDeckMidPiles, strDeckKey, strPileKey);
  const std::unique_ptr<CKsarGeologicColSec> pColumn = m_pDataStd->GetGeoColSecInfo(vTop, 1, pPile->GetGroundTopEL());
  // The layer is looked up at the top of the friction length, not at the pile end: with the end at
  // -12 and a friction length of 2 m, the elevation used is -10.
  const double dTipTop = vEnd.z + GetFrictionLengthM(pPile->GetUnderDepth());
  const CBoringData* pBoring = pColumn ? pColumn->GetBoringByElevation(dTipTop) : nullptr;
  const CDBMatBeam* pBeam = pPile->GetDBMatBeam();
  if (!pBoring || !pBeam)
    return 0.0;

  SMidPileQuInput in;
  // Layer depths count down from the ground at the pile.
  in.dRefEL = pPile->GetGroundTopEL();
  in.dEndZ = vEnd.z;
  in.dFrictionLength = pPile->GetUnderDepth();
  in.bSkinFriction = pPile->GetCheck().m_bSkinFriction;
  in.nTipFormula = pPile->GetCheck().m_nGroundKind;
  in.dQu = pPile->GetCheck().m_dRockStrength;
  in.dH = pBeam->m_dH;
  in.dB = pBeam->m_dB;
  in.dA = pBeam->m_dArea;
  in.dN = pBoring->m_nNValue;
  in.dQdFactor = m_dBearingQdFactor;
  // Both pointers borrow arrays of the analysis input, so the input struct must not be kept beyond
  // this call.
  in.pLayerDepth = &pElastic->m_arrDepth;
  in.pFriction = &pElastic->m_arrFriction;
  in.nLayers = pElastic->GetSizeSoilLayer();
  return ComputeMidPileQu(in, values, layers);
}

// Runs through the middle piles listed in each design section's deck records and stores their
// capacity. A pile listed in several sections ends up with the value of the last one, as each
// result overwrites the one before, and a failed calculation stores 0.0.
void CKsarObj::SetCalcMidPileBokgong_Qu()
{
  if (m_bUserUltimateBearing)
    return;
  // Scratch lists that GetMidPileQu needs and empties on each call; only its return value is kept
  // here.
  CDoubleArray values;
  CDPointArray layers;
  for (LONG i = 0; i < GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (INT_PTR r = 0; pDanmyun && r < pDanmyun->GetRegularLinningSize(); ++r)
    {
      const CKsarDanmyunRegularLinning* pRec = pDanmyun->GetRegularLinning(static_cast<LONG>(r));
      const CKsarLinning* pDeck = GetLining(pRec->m_strLinningKey);
      for (INT_PTR k = 0; pDeck && k < pRec->m_arrMidPileKey.GetSize(); ++k)
      {
        const CString strKey = pRec->m_arrMidPileKey[k];
        if (CKsarLMidPile* pPile = pDeck->GetMidPile(strKey))
          pPile->GetCheck().m_dUltimate = GetMidPileQu(i, pRec->m_strLinningKey, strKey, values, layers);
      }
    }
  }
}
