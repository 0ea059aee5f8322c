// CKsarOutBMObj::MakeBMBearingBeamAngle and MakeBMJuhyeungAngle: the supporting angles along the
// bearing beams and the earth-retaining angles of the main girders of the decks in use.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"

#include "Arrays/NumberArrays.h"
#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <algorithm>

namespace
{

// Adds angle lengths to the deck list of the quantity takeoff, one method for bearing beams and
// one for main girders. Both look up the member's type in the catalogue, skip members without an
// angle or a usable length, and hand a prepared record to AddMeasured together with the text of
// its measure. Without a site object or its catalogue they add nothing.
constexpr double kQuantityTolerance = 0.00001;
constexpr double kMinHeight = 0.1; // m

// The %g format drops trailing zeros, so sides of 90.0 and a thickness of 10.0 end the text as
// 90x90x10.
CString AngleText(const CDBMatBeam& angle)
{
  CString s;
  s.Format("%s-%gx%gx%g", angle.GetStringBeamType().GetString(), angle.m_dH, angle.m_dB, angle.m_dT1);
  return s;
}

} // namespace

void CKsarOutBMObj::MakeBMBearingBeamAngle()
{
  const CKsarDBDefault* pDB = m_pTempObj ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB)
    return;
  CBMDataTempList& list = m_arrBMData[kDeck];
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse())
      continue;
    for (const CKsarBearingBeam& beam : SmartItems<const CKsarBearingBeam>(deck.GetMapBearing()))
    {
      const CKsarDBBearingBeam* pType = beam.IsSelected() ? pDB->GetBearing(beam.GetDBIndex()) : nullptr;
      if (!pType || !pType->m_pAngle)
        continue;
      // The angle runs between the stored end points of the beam's line.
      const double dLength = RoundHalfUp((beam.GetLine1End() - beam.GetLine1Stt()).GetLength(), 3);
      // The length is already rounded to millimetres, so a line of 0.0004 m has become 0 and is
      // dropped here.
      if (!CompareValue(dLength, 0.0, ">", kQuantityTolerance))
        continue;
      CBMDataTemp r = bm::NewRecord(62);
      r.m_strSize[0] = AngleText(*pType->m_pAngle);
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      bm::AddMeasured(list, r, bm::LengthText(dLength), dLength);
    }
  }
}

// Girders come from the site's list of lengths if it has entries, otherwise from a walk over the
// decks. Both ways end in addAngles, which holds the checks on the girder and its type.
void CKsarOutBMObj::MakeBMJuhyeungAngle()
{
  const CKsarDBDefault* pDB = m_pTempObj ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB)
    return;
  const auto addAngles = [&](const CKsarLinning& deck, const CKsarMainGirder& girder)
  {
    const CKsarDBMainGirder* pType = bm::MainGirderType(*pDB, deck.GetIdxMainGirder());
    const CDBMatBeam* pGirder = girder.GetBeam();
    if (!pType || !pType->m_pAngle || !pGirder || !girder.IsTakeOff() || !girder.IsStiffner())
      return;
    // Angles down both faces of the web between the flanges, two on each side.
    const double dHeight = RoundHalfUp((pGirder->m_dH - 2.0 * pGirder->m_dT2) * kMPerMm, 3);
    // A 700 mm girder with 24 mm flanges leaves (700 - 48) / 1000 = 0.652 m; each stiffener then
    // adds 4 x 0.652 = 2.608 m.
    if (!CompareValue(dHeight, 0.0, ">", kMinHeight))
      return;
    CBMDataTemp r = bm::NewRecord(64);
    r.m_strSize[0] = AngleText(*pType->m_pAngle);
    r.m_strSection = pType->m_pAngle->m_strName;
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    CString strShown;
    strShown.Format("%.3f x 2Ea x 2Ea", dHeight);
    for (LONG i = 0; i < girder.GetStiffnerCount(); ++i)
      bm::AddMeasured(m_arrBMData[kDeck], r, strShown, 4.0 * dHeight);
  };

  CDoubleArray lengths;
  CStringArray deckKeys;
  CStringArray girderKeys;
  m_pTempObj->GetLengthMinJuhyeung(lengths, deckKeys, girderKeys, nullptr);
  // The three arrays are read in parallel, so the shortest one sets the limit and no index runs
  // past an end.
  const INT_PTR n = std::min({lengths.GetSize(), deckKeys.GetSize(), girderKeys.GetSize()});
  if (n > 0)
  {
    for (INT_PTR i = 0; i < n; ++i)
    {
      const CKsarLinning* pDeck = m_pTempObj->GetLining(deckKeys[i]);
      const CKsarMainGirder* pGirder = pDeck ? pDeck->GetMainGirder(girderKeys[i]) : nullptr;
      // A girder is looked up only through a deck that was found, so testing pGirder first also
      // covers a null pDeck.
      if (pGirder && pDeck->IsUse() && pDeck->GetMainGirderSize() > 0 &&
          CompareValue(lengths[i], 0.0, ">", kQuantityTolerance))
        addAngles(*pDeck, *pGirder);
    }
    // Entries in the list rule out the walk below even if none passed the checks; running both
    // could count a girder twice.
    return;
  }
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse() || deck.GetMainGirderSize() == 0)
      continue;
    for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(deck.GetMapMainGirder()))
    {
      CVector s;
      CVector e;
      // The end points are not used further; the call only filters out girders for which no ends
      // can be had.
      if (ksar::support::GetBeamEnds(&girder, s, e))
        addAngles(deck, girder);
    }
  }
}
