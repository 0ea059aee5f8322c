// The write-back of edited buried lengths from the take-off list into the members, and the soil
// areas of an earthwork section per earthwork soil class.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffKinds.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/TempJewon.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <algorithm>
#include <vector>

namespace
{

// Writes the buried length into the member when it is found.
template <class T> void WriteBurying(T* pMember, double dBuried)
{
  // Callers pass the result of a lookup straight in, so a key that no longer resolves to a member
  // leaves its record without effect.
  if (pMember)
    pMember->SetTakeOffValue(dBuried);
}

} // namespace

// Each record is routed by m_nClassBig to one kind of member, which is then found through the
// record's keys. A record of another class, with the wrong number of keys or without a matching
// member is passed over, and the loop goes on with the next one.
void CKsarObj::SetSaveBurying()
{
  for (INT_PTR i = 0; i < m_arrJewon.GetSize(); ++i)
  {
    const auto* pRec = dynamic_cast<const CTempJewon*>(m_arrJewon[i]);
    if (!pRec)
      continue;
    const CStringArray& keys = pRec->m_arrKey;
    const double d = pRec->m_dLengthBurying;
    const auto eKind = static_cast<TakeOffKind>(pRec->m_nClassBig);
    if (eKind == TakeOffKind::MiddlePile)
    {
      // A middle pile is addressed by a single key. It has to be handled before the two-key test
      // below, which would drop it.
      if (keys.GetSize() == 1)
        WriteBurying(GetDataMidPile(keys[0]), d);
      continue;
    }
    if (keys.GetSize() != 2)
      continue;
    const CKsarRetainingWall* pWall = eKind == TakeOffKind::SidePile ? GetRetainingWall(keys[0]) : nullptr;
    // keys[0] names the parent (wall, support level or deck) and keys[1] the member inside it. The
    // level and the deck are looked up for every two-key kind, but each case tests only the parent
    // it needs, so a null in the other one does not matter.
    const CKsarSppStep* pStep = GetDataSppStepKey(keys[0]);
    const CKsarLinning* pDeck = GetLining(keys[0]);
    switch (eKind)
    {
    case TakeOffKind::SidePile:
      WriteBurying(pWall ? pWall->GetSidePile(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::Wale:
      WriteBurying(pStep ? pStep->GetWale(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::Raker:
      WriteBurying(pStep ? pStep->GetDataRaker(keys[1]) : nullptr, d);
      break;
    // The base pile is found through its raker's keys and has a separate setter, so it does not
    // overwrite the length written by the Raker case.
    case TakeOffKind::RakerBasePile:
      if (CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(keys[1]) : nullptr)
        pRaker->SetTakeOffBaseValue(d);
      break;
    case TakeOffKind::Strut:
      WriteBurying(pStep ? pStep->GetDataStrut(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::HStiffner:
      WriteBurying(pStep ? pStep->GetDataHStiffner(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::VStiffner:
      WriteBurying(pStep ? pStep->GetDataVStiffner(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::HBracing:
      // The record's one extra value is the bracing's side selector.
      if (CKsarStrutBracing* pBracing =
              pStep && pRec->m_arrValue.GetSize() == 1 ? pStep->GetDataHBracing(keys[1]) : nullptr)
      {
        // The selector is cut to an integer before the test: 0.9 becomes 0 and writes value 1,
        // while 1.0 writes value 2.
        if (static_cast<int>(pRec->m_arrValue[0]) != 0)
          pBracing->SetTakeOffValue2(d);
        else
          pBracing->SetTakeOffValue1(d);
      }
      break;
    case TakeOffKind::MainGirder:
      WriteBurying(pDeck ? pDeck->GetMainGirder(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::BearingBeam:
      WriteBurying(pDeck ? pDeck->GetBearing(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::DeckMiddlePile:
      WriteBurying(pDeck ? pDeck->GetMidPile(keys[1]) : nullptr, d);
      break;
    case TakeOffKind::GirderBracing:
      WriteBurying(pDeck ? pDeck->GetGirderBracing(keys[1]) : nullptr, d);
      break;
    // The cast to TakeOffKind accepts any number, so kinds without a case end here and write
    // nothing.
    default:
      break;
    }
  }
}

namespace
{

// The bounding box of every point of the cell (top the highest elevation); FALSE for a cell
// without points. Cells of any number of points are placed by their true extent.
BOOL GetCellExtent(const CKsarSoilCell& cell, double& dTop, double& dBottom)
{
  const CDPointArray& pts = cell.GetPoints();
  if (pts.GetSize() == 0)
    return FALSE;
  // Starting from the first point rather than from zero keeps cells below elevation 0 right:
  // points at -3 and -8 give top -3 and bottom -8, where a start at 0 would give top 0.
  dTop = dBottom = pts[0].y;
  for (INT_PTR i = 1; i < pts.GetSize(); ++i)
  {
    dTop = std::max(dTop, pts[i].y);
    dBottom = std::min(dBottom, pts[i].y);
  }
  return TRUE;
}

} // namespace

// Fills areas with one sum per entry of m_arrTogongSoilName, in that order. An unknown section
// leaves the array empty, whereas a known section without matching cells gives zeros.
void CKsarObj::GetSoilCellData(const CString& strKey, double dUpper, double dLower, CDoubleArray& areas) const
{
  // Cell areas are m²; the table shows them in mm².
  areas.RemoveAll();
  const CKsarTogongDanmyun* pSection = GetTogongDanmyun(strKey);
  if (!pSection)
    return;
  const INT_PTR nNames = m_arrTogongSoilName.GetSize();
  std::vector<double> sums(static_cast<size_t>(nNames), 0.0);
  for (int nSide = 0; nSide < 2; ++nSide)
    for (INT_PTR i = 0; i < pSection->GetSoilCellSize(nSide); ++i)
    {
      const CKsarSoilCell* pCell = pSection->GetSoilCell(nSide, static_cast<LONG>(i));
      double dTop = 0, dBottom = 0;
      // Cells are taken whole or not at all, limits included. For a band from 10 down to 5, a cell
      // from 9 to 6 counts in full, and one from 11 to 6 adds nothing.
      if (!pCell || !GetCellExtent(*pCell, dTop, dBottom) || !(dTop <= dUpper && dBottom >= dLower))
        continue;
      // Both sides add to the same sums. A cell whose soil name is not in the list is left out.
      for (INT_PTR n = 0; n < nNames; ++n)
        if (pCell->GetSoilName() == m_arrTogongSoilName[n])
          sums[static_cast<size_t>(n)] += kMm2PerM2 * pCell->GetArea(0);
    }
  for (const double d : sums)
    areas.Add(d);
}

void CKsarObj::SetTogongSoilName(const CStringArray& names)
{
  // An empty list is ignored, so the names already set stay in force.
  if (names.GetSize() == 0)
    return;
  m_arrTogongSoilName.Copy(names);
}

void CKsarObj::SetDataDefaultSoilName()
{
  // The order of these names is also the order of the sums that GetSoilCellData returns.
  CStringArray names;
  for (const char* p : {"토사", "풍화암", "연암", "경암"})
    names.Add(p);
  SetTogongSoilName(names);
}

double CKsarObj::GetSidePileLen(LONG n) const
{
  if (n < 0)
    return 0.0;
  CDoubleArray distances;
  GetSidePileDist(n, &distances, TRUE);
  // The length is the last distance minus the first, so it relies on the distances being in order:
  // 0, 1.8 and 3.6 give 3.6. One pile or none gives 0.
  return distances.GetSize() > 0 ? distances[distances.GetSize() - 1] - distances[0] : 0.0;
}
