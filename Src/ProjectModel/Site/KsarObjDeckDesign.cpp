// CKsarObj: default deck design data of the design sections (truck load, main-girder records,
// deck middle piles) and the spacings and lengths the deck checks ask for.
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/MidPileBearing.h"
#include "Site/DeckPileBracing.h"
#include "Site/DesignSectionDecks.h"
#include "Sections/DBMatBeam.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Support/MemberCatalogue.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// SetDefaultBokgongCalc runs phases 0 to kPhases - 1, so a new phase needs both a branch there and
// a higher count here.
constexpr int kPhases = 4;
// A girder's other dead load is first a tenth of the girder's and the deck plate's own weight.
constexpr double kOtherDeadLoadShare = 0.1;

// Height is left out, so piles whose tops lie at different levels still get their spacing in plan.
double PlanDist(const CVector& a, const CVector& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Phase 0: the truck load of a DB-24 vehicle.
void SetDefaultTruckLoad(CKsarLinning& deck)
{
  deck.SetLoadVehicle(43.2);
  deck.SetWeightRatio(0.222);
  deck.SetImpact(0.4);
  deck.SetVehicleClass(0);
}
} // namespace

// The spacing is the distance to the nearest other pile of the deck that stands on the given
// bearing beam. With piles at 0, 2 and 5 m, the middle one gets 2 and the last one 3. The result
// is 0.0 when the deck, the pile or a neighbour is missing.
double CKsarObj::GetCtcLinningMidPile(const CString& strDeckKey, const CString& strBearingKey,
                                      const CString& strPileKey) const
{
  const CKsarLinning* pDeck = GetLining(strDeckKey);
  const CKsarLMidPile* pPile = pDeck ? pDeck->GetMidPile(strPileKey) : nullptr;
  if (!pPile)
    return 0.0;
  double dBest = std::numeric_limits<double>::infinity();
  for (CKsarLMidPile& other : SmartItems<CKsarLMidPile>(pDeck->GetMapMidPile()))
  {
    // The pile is told from its neighbours by address; without that test it would find itself at
    // distance 0.
    if (&other != pPile && other.GetKeyDataBearing() == strBearingKey)
      dBest = std::min(dBest, PlanDist(other.GetPositionStt(), pPile->GetPositionStt()));
  }
  return std::isinf(dBest) ? 0.0 : dBest;
}

// Works like GetCtcLinningMidPile for the piles that share a stand, but a pile without a neighbour
// falls back to the spacing in its own record, and to 0.0 without a record.
double CKsarObj::GetCtcMidPile(const CString& strPileKey, const CString& strStandKey) const
{
  const CKsarTMidPile* pPile = GetDataMidPile(strPileKey);
  if (!pPile)
    return 0.0;
  double dBest = std::numeric_limits<double>::infinity();
  for (CKsarTMidPile& other : SmartItems<CKsarTMidPile>(m_mapTMidPile))
  {
    if (&other != pPile && other.GetKeyDataIdxStand() == strStandKey)
      dBest = std::min(dBest, PlanDist(other.GetPositionStt(), pPile->GetPositionStt()));
  }
  if (!std::isinf(dBest))
    return dBest;
  const CKsarDBMidPile* pDB = pPile->GetDBMidPile();
  return pDB ? pDB->m_dSpace : 0.0;
}

// Hands back the length that GetDeckPileBracing finds for this pile; SetDefaultBokgongCalc stores
// it in the pile's check inputs.
double CKsarObj::GetLengthMidPileBokgong(LONG nSec, const CString& strDeckKey, const CString& strPileKey,
                                         int /*bStrong*/) const
{
  return GetDeckPileBracing(*this, nSec, strDeckKey, strPileKey).dLength;
}

// Clear length of one girder span in metres: the distance between two stations less what the
// supports at its ends take up. With stations at 0 and 6000 mm, a wall width of 300 mm and a first
// pile 300 mm deep, span 0 gives 6.0 - 0.3 - 0.15 = 5.55.
double CKsarObj::GetLengthMainGirder(LONG nAna, LONG nDeck, LONG nSpan) const
{
  const CKsarMapSoilAnalysis* pSection = GetAnalysisByElas(nAna);
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfoByAna(nAna);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarDanmyunRegularLinning* pRec = pDanmyun ? pDanmyun->GetRegularLinning(nDeck) : nullptr;
  const CKsarLinning* pDeck = pRec ? GetLining(pRec->m_strLinningKey) : nullptr;
  if (!pInfo || !pDeck)
    return 0.0;
  const CKsarRetainingWall* pWall = GetRetainingWall(pInfo->GetGUID());
  const double w = pWall ? pWall->GetWidthSidePile(1) * kMPerMm : 0.0;
  const INT_PTR nPiles = pRec->m_arrMidPileKey.GetSize();
  // Without middle piles the girder runs from wall to wall, so one wall width goes off at both
  // ends and nSpan is not looked at.
  if (nPiles == 0)
    return pDanmyun->GetLength(1) * kMPerMm - 2.0 * w;
  CDoubleArray stations;
  pDanmyun->GetDimTopArray(stations, 1);
  // Span n lies between stations n and n + 1, so n stations make n - 1 spans.
  if (nSpan < 0 || nSpan + 1 >= stations.GetSize())
    return 0.0;
  // Rounded to the millimetre before the supports are deducted.
  const double s = RoundHalfUp((stations[nSpan + 1] - stations[nSpan]) * kMPerMm, 3);
  // Half the section depth of pile i; a missing pile deducts nothing.
  const auto half = [&](INT_PTR i) {
    const CKsarLMidPile* p = (i >= 0 && i < nPiles) ? pDeck->GetMidPile(pRec->m_arrMidPileKey[i]) : nullptr;
    const CDBMatBeam* pBeam = p ? p->GetDBMatBeam() : nullptr;
    return pBeam ? pBeam->m_dH * 0.5 * kMPerMm : 0.0;
  };
  // The last span is known from the number of girder records, which phase 1 of
  // SetDefaultBokgongCalc fills; they must be in place before the far wall can be deducted.
  const LONG nLast = static_cast<LONG>(pRec->GetMainGirderSize()) - 1;
  double dLeft = 0.0;
  double dRight = 0.0;
  if (nSpan == 0)
  {
    dLeft = w;
    dRight = half(0);
  }
  else if (nSpan == nLast)
  {
    dLeft = half(nPiles - 1);
    dRight = w;
  }
  else
  {
    // Pile i stands between spans i and i + 1, so an inner span has pile nSpan - 1 on its left and
    // pile nSpan on its right.
    dLeft = half(nSpan - 1);
    dRight = half(nSpan);
  }
  return s - dLeft - dRight;
}

// Fills the default design data in four phases; nPhase picks one of them and -1 runs them all in
// order. The phase loop is the outer one, so every deck record passes through one phase before the
// next phase starts.
void CKsarObj::SetDefaultBokgongCalc(LONG nPhase, LONG nSec)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  // The bearing-beam records of every record with a deck, designed or not, come first.
  if (nPhase == -1 || nPhase == 2)
    SetDesignBearignBeam(nSec, -1);
  for (int phase = 0; phase < kPhases; ++phase)
  {
    if (nPhase != -1 && nPhase != phase)
      continue;
    ForEachDesignSecDeckRecord(
        *this, nSec,
        [&](LONG i, LONG r, CKsarDanmyunRegularLinning& rec)
        {
          CKsarDanmyunRegularLinning* pRec = &rec;
          CKsarDanmyun* pDanmyun = GetDesingSec(i)->GetDanmyun();
          CKsarLinning* pDeck = GetLining(pRec->m_strLinningKey);
          // Records whose deck is gone or that are not marked for design keep their present data
          // in all phases.
          if (!pDeck || !pRec->m_bDesign)
            return;
          if (phase == 0)
            SetDefaultTruckLoad(*pDeck);
          else if (phase == 1)
          {
            // The girder records are rebuilt from nothing, so a second run does not double them,
            // but values set in them earlier are lost. Removing from the end keeps the remaining
            // indices valid.
            while (pRec->GetMainGirderSize() > 0)
              pRec->RemoveMainGirder(static_cast<LONG>(pRec->GetMainGirderSize() - 1));
            const INT_PTR n =
                std::min({pRec->m_arrMainGirderKey.GetSize(), pRec->m_arrMainGirderStt.GetSize(),
                          pRec->m_arrMainGirderEnd.GetSize()});
            for (INT_PTR j = 0; j < n; ++j)
            {
              CKsarMainGirderDesign* pDesign = pRec->AddMainGirder(-1);
              pDesign->m_strName.Format("주형보%d", static_cast<int>(j + 1));
              pDesign->m_strKey = pRec->m_arrMainGirderKey[j];
              pDesign->m_vStt = pRec->m_arrMainGirderStt[j];
              pDesign->m_vEnd = pRec->m_arrMainGirderEnd[j];
              pDesign->m_dLength = (pDesign->m_vEnd - pDesign->m_vStt).GetLength();
              // A span without its girder or catalogue records gets no dead load.
              const CKsarMainGirder* pGirder = pDeck->GetMainGirder(pDesign->m_strKey);
              const CKsarDBMainGirder* pG =
                  (pGirder && pDB) ? pDB->GetJuhyeung(pGirder->GetDBIndex()) : nullptr;
              const CKsarDBBokgong* pPlate = pDB ? pDB->GetBokgong(pDeck->GetIdxBokgong()) : nullptr;
              // The record has already been added with its name, key and ends; just the load is
              // left out.
              if (!pG || !pPlate)
                continue;
              const double dWidth = pPlate->m_dDim[0] * kMPerMm;
              // The plate weight is divided by the plate width before it is added to the girder
              // weight. A value of 400 kg on a 2000 mm plate gives 0.4 / 2.0 = 0.2; with a 200 kg
              // girder the load is (0.2 + 0.2) * 0.1 = 0.04. A width of 0 leaves the plate out
              // instead of dividing by zero.
              const double dPlate = dWidth > 0.0 ? pPlate->m_dDim[4] * kTonPerKg / dWidth : 0.0;
              pDesign->m_dLoad = (pG->m_pBeam->m_dWeight * kTonPerKg + dPlate) * kOtherDeadLoadShare;
            }
          }
          else if (phase == 2)
            SetDesignBearignBeam(i, static_cast<LONG>(r));
          else if (phase == 3)
          {
            // Pile lists out of step are rebuilt by cutting the deck with the section line.
            const CVectorArray& line = pDanmyun->m_arrVecPoint;
            if (pRec->m_arrMidPileKey.GetSize() != pRec->m_arrMidPileKey2.GetSize() && line.GetSize() > 0)
              pDanmyun->GetCrossSectionMidPile(pRec->m_strLinningKey, line[0], line[line.GetSize() - 1]);
            // The loop below reads both lists with the same k, so a record whose lists still
            // differ after the rebuild is left as it is.
            if (pRec->m_arrMidPileKey.GetSize() != pRec->m_arrMidPileKey2.GetSize())
              return;
            for (INT_PTR k = 0; k < pRec->m_arrMidPileKey.GetSize(); ++k)
            {
              const CString strPile = pRec->m_arrMidPileKey[k];
              CKsarLMidPile* pPile = pDeck->GetMidPile(strPile);
              if (!pPile)
                continue;
              // The second list supplies the bearing beam key that belongs to pile k.
              const double dSpacing =
                  GetCtcLinningMidPile(pRec->m_strLinningKey, pRec->m_arrMidPileKey2[k], strPile);
              CKsarLMidPile::CheckInputs& check = pPile->GetCheck();
              // A pile without a section keeps the one already in its check data.
              if (const CDBMatBeam* pBeam = pPile->GetDBMatBeam())
                check.m_MatBeamCheck = *pBeam;
              check.m_dSpacePile = dSpacing;
              // The load factor follows from the spacing just found, so the two have to be renewed
              // together.
              check.m_dLoadFactor = GetMidPileLoadCoefficient(dSpacing);
              check.m_dBucklingStrong = GetLengthMidPileBokgong(i, pRec->m_strLinningKey, strPile, 1);
              check.m_dBucklingWeak = GetLengthMidPileBokgong(i, pRec->m_strLinningKey, strPile, 0);
              check.m_dRockStrength = 0.0;
            }
          }
        });
  }
}
