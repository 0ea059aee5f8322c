// CKsarObj: the side-pile and anchor length tables per ground class and the list of the site's
// middle-pile keys.
#include "Site/KsarObj.h"

#include "Ground/KsarGeologicColSec.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarPile.h"
#include "Support/KsarAnchor.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// A row's m_dLength needs one slot more than this: slots 0 to 3 hold the classes and slot 4 holds
// their sum.
constexpr int kGroundClasses = 4;

// The four ground-class values and their sum into a row's lengths.
template <class Row> void SetGroundLengths(Row& row, const CDoubleArray& values)
{
  double dTotal = 0.0;
  // A short list leaves the remaining class slots of the row as they were, and values past the
  // fourth are ignored, so the sum covers only what was stored. Values 2.0, 3.5, 1.0 and 0.5 fill
  // slots 0 to 3 and give 7.0 in slot 4.
  for (int k = 0; k < kGroundClasses && k < values.GetSize(); ++k)
  {
    row.m_dLength[k] = values[k];
    dTotal += values[k];
  }
  row.m_dLength[kGroundClasses] = dTotal;
}
} // namespace

// Appends to m_arrPile without emptying it and returns the size of the whole array, not the number
// of rows added, so a second call adds the same piles again.
LONG CKsarObj::ComputePile(LONG nProfile)
{
  CStringArray keys;
  if (!m_pDataStd || !GetSoilGroup_Profile(nProfile, &keys, 1))
    return static_cast<LONG>(m_arrPile.GetSize());
  // Station at which the current wall starts. With walls 10 m and 8 m long, a pile 3 m along the
  // second wall gets station 13. A wall skipped by either continue below adds nothing, so the next
  // wall starts where the skipped one would have.
  double s0 = 0.0;
  for (INT_PTR w = 0; w < keys.GetSize(); ++w)
  {
    CKsarRetainingWall* pWall = GetRetainingWall(keys[w]);
    CDoubleArray distances;
    CStringArray pileKeys;
    if (!pWall || !pWall->GetSidePileSort(keys[w], distances, pileKeys))
      continue;
    // Sheet-pile walls have no drilled side piles and take no station length.
    if (pWall->GetSidePileBeamType() == kSidePileSheet)
      continue;
    const CVector vStt = pWall->GetIPUpper(1);
    const CVector vEnd = pWall->GetIPUpper(0);
    // Plan length only; a level difference between the two upper points does not stretch the
    // stations.
    const double dWallLength = std::hypot(vEnd.x - vStt.x, vEnd.y - vStt.y);
    for (INT_PTR t = 0; t < pileKeys.GetSize(); ++t)
    {
      CKsarSidePile* pPile = pileKeys[t].IsEmpty() ? nullptr : pWall->GetSidePile(pileKeys[t]);
      CVector a, b;
      if (!pPile || !pPile->GetBeamPosStt(a) || !pPile->GetBeamPosEnd(b))
        continue;
      // Done before the column lookup below, and only for a pile that has no ground key yet, so an
      // existing assignment is kept.
      if (pPile->GetKeyGeo().IsEmpty())
        m_pDataStd->SetGeoEttAtStand(this, 0, keys[w], pileKeys[t]);
      const std::unique_ptr<CKsarGeologicColSec> pCol =
          m_pDataStd->GetGeoColSecInfo(a, 1, pPile->GetGroundEL());
      auto pRow = std::make_unique<CKsarPile>();
      pRow->m_dStation = distances[t] + s0;
      // The wall's own levels at the pile, measured along this wall.
      pRow->m_dElevGround = pWall->GetDistVectorByType(1, distances[t], 1.0).z;
      pRow->m_dElevDig = pWall->GetDistVectorByType(2, distances[t], 0.0).z;
      pRow->m_vPosition = a;
      pRow->SetKeyDataRWall(keys[w]);
      // Without a ground column the row is still added, but only with its station, levels,
      // position and wall key; the lengths and the pile key are not filled in.
      if (pCol)
      {
        CDoubleArray values;
        m_pDataStd->GetHeightSecDig(pCol.get(), CDPoint(0.0, a.z), CDPoint(0.0, b.z), &values);
        SetGroundLengths(*pRow, values);
        // The single length is rounded to three decimals while the total keeps full precision:
        // 12.34567 is stored as 12.346 here and as 12.34567 in the total.
        pRow->m_dPileLength = RoundHalfUp((a - b).GetLength(), 3);
        pRow->m_dCount = 1.0;
        pRow->m_dPileLengthTotal = (a - b).GetLength();
        pRow->m_dBuried = 0.0;
        pRow->SetKeyDataPile(pileKeys[t]);
      }
      m_arrPile.Add(pRow.release());
    }
    s0 += dWallLength;
  }
  return static_cast<LONG>(m_arrPile.GetSize());
}

// Like ComputePile, adds to the rows already there and returns the size of the whole array.
LONG CKsarObj::ComputeAnchor()
{
  if (!m_pDataStd)
    return static_cast<LONG>(m_arrAnchor.GetSize());
  for (const CMapStringToPtr::CPair* s = m_mapSppStep.PGetFirstAssoc(); s; s = m_mapSppStep.PGetNextAssoc(s))
  {
    CKsarSppStep* pStep = GetDataSppStepKey(s->key);
    if (!pStep)
      continue;
    for (const CMapStringToPtr::CPair* a = pStep->m_mapEarthAnchor.PGetFirstAssoc(); a;
         a = pStep->m_mapEarthAnchor.PGetNextAssoc(a))
    {
      CKsarEarthAnchor* pAnchor = pStep->GetDataEarthAnchor(a->key);
      const CKsarRetainingWall* pWall = pAnchor ? GetRetainingWall(pAnchor->GetKeyDataRWall()) : nullptr;
      CVector vHead, vTip;
      if (!pWall || !pStep->GetVPosEarthAnchor(a->key, pAnchor->GetKeyDataRWall(), vHead, vTip))
        continue;
      // The ground column is taken at the anchor's head distance along the wall from upper point
      // 1, not at vHead.
      const CVector vPos = pWall->GetIPUpper(1) + pWall->GetDirStt(1, 1) * pAnchor->GetHeadDist();
      if (pAnchor->GetKeyGeoColEtt().IsEmpty())
        m_pDataStd->SetGeoEttAtStand(this, 3, s->key, a->key);
      const std::unique_ptr<CKsarGeologicColSec> pCol =
          m_pDataStd->GetGeoColSecInfo(vPos, 1, pAnchor->GetGroundTopEL());
      // An anchor without a ground column gets no row at all, unlike a pile.
      if (!pCol)
        continue;
      // The anchor's line in its vertical plane, from its head down to its tip (m).
      const double dLen = (vTip - vHead).GetLength();
      // Turns the stored angle round so that a positive one points below the horizontal. For 30
      // degrees and a length of 10 m, 330 degrees is used and the tip lies 8.66 m out and 5 m
      // below the head.
      const double dTheta = ToRadian(360.0 - pAnchor->GetAngle());
      const CDPoint ptStt(0.0, vHead.z);
      const CDPoint ptEnd(dLen * std::cos(dTheta), dLen * std::sin(dTheta) + vHead.z);
      CDoubleArray values;
      m_pDataStd->GetHeightDig(pCol->GetBoringDataEx(), ptStt, ptEnd, &values);
      auto pRow = std::make_unique<CKsarAnchor>();
      pRow->m_nIndexRWall = static_cast<int>(GetIdxRetainingWall(pWall));
      // The row counts levels from one above GetStep, so step 0 is written as 1.
      pRow->m_nSppStep = static_cast<int>(pStep->GetStep() + 1);
      SetGroundLengths(*pRow, values);
      m_arrAnchor.Add(pRow.release());
    }
  }
  return static_cast<LONG>(m_arrAnchor.GetSize());
}

// Replaces the contents of pKeys with the keys in the map's iteration order, leaving out entries
// that hold no pile.
void CKsarObj::GetMidPileGroupSort(CStringArray* pKeys) const
{
  if (!pKeys)
    return;
  pKeys->RemoveAll();
  for (const CMapStringToPtr::CPair* p = m_mapTMidPile.PGetFirstAssoc(); p;
       p = m_mapTMidPile.PGetNextAssoc(p))
    if (p->value)
      pKeys->Add(p->key);
}
