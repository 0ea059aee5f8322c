// CKsarOutBMObj::MakeBMJuhyeung and MakeBMBearingBeam: the main girders and their bearing beams of
// every deck in use, in H-beam pieces of the site's length class.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Site/HBeamPieces.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"

namespace
{

// Turns the main girders and bearing beams of the decks in use into records of the deck list. Both
// builders look up the catalogue type, measure the member between its two ends and skip what has
// no type, no section or too little length. They then share one helper that splits the length into
// pieces by length class. A bearing beam also gets a record in metres before its piece records, a
// girder gets pieces only.
constexpr double kMinLength = 0.1; // m

} // namespace

// Expects the caller to have checked m_pTempObj, which is dereferenced here untested. The template
// brings the code and section; class, size text and unit are filled in here, so whatever a caller
// puts in m_strSize[0] is overwritten.
void CKsarOutBMObj::AddHBeamPieceRecords(const CBMDataTemp& tmpl, double dLength, bool bDoubled)
{
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CBMDataTempList& list = m_arrBMData[kDeck];
  const CHBeamPieces pieces = SplitHBeamPieces(dLength, options);
  CBMDataTemp r = tmpl;
  r.m_nIdxSmallClass = static_cast<int>(pieces.nClass);
  r.m_strSize[0] = options.GetTypeMaxLenHBeam(pieces.nClass);
  r.m_nUnitCode = 3;
  r.m_strUnit = "본";
  bm::AddCounted(list, r, pieces.nCount, bDoubled);
  // The remainder is one further piece with a class of its own, looked up from its length. It
  // reuses r, so only the class index and the size text change while unit and section carry over.
  if (HasRemainder(pieces))
  {
    const LONG nClass = options.GetTypeMaxLenHBeam(pieces.dRemainder);
    r.m_nIdxSmallClass = static_cast<int>(nClass);
    r.m_strSize[0] = options.GetTypeMaxLenHBeam(nClass);
    bm::AddCounted(list, r, 1, bDoubled);
  }
}

void CKsarOutBMObj::MakeBMJuhyeung()
{
  const CKsarDBDefault* pDB = m_pTempObj ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB)
    return;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse())
      continue;
    for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(deck.GetMapMainGirder()))
    {
      // A girder not marked for take-off and one whose type is not found both end as a null type,
      // so the single test below drops either.
      const CKsarDBMainGirder* pType =
          girder.IsTakeOff() ? bm::MainGirderType(*pDB, girder.GetDBIndex()) : nullptr;
      CVector s;
      CVector e;
      if (!pType || !pType->m_pBeam || !ksar::support::GetBeamEnds(&girder, s, e))
        continue;
      const double dLength = (e - s).GetLength();
      if (!(dLength > kMinLength))
        continue;
      CBMDataTemp r = bm::NewRecord(56);
      r.m_strMidClass = pType->m_pBeam->m_strName;
      r.m_strSection = pType->m_pBeam->m_strName;
      r.m_nLevelTotal = 2;
      AddHBeamPieceRecords(r, dLength, false);
    }
  }
}

void CKsarOutBMObj::MakeBMBearingBeam()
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
      CVector s;
      CVector e;
      if (!pType || !pType->m_pBeam || !ksar::support::GetBeamEnds(&beam, s, e))
        continue;
      // Rounded before the threshold test, so the metre record and the piece split work from the
      // same length.
      const double dLength = RoundHalfUp((e - s).GetLength(), 3);
      if (!(dLength > kMinLength))
        continue;
      // One wall nearby is enough to choose the code, hence the early break.
      bool bAtWall = false;
      for (const CKsarRetainingWall& wall :
           SmartItems<const CKsarRetainingWall>(m_pTempObj->m_mapRetainingWall))
      {
        if (beam.IsAroundRetWall(wall.GetKey()))
        {
          bAtWall = true;
          break;
        }
      }
      const bool bDoubled = beam.IsDouble() != 0;
      const CString strSection = bm::GetSectionText(*pType->m_pBeam);
      // A beam along a wall is the outer support of the girders (57 "외측 주형보 받침"), any other
      // an inner one (58 "중앙 주형보 받침"); each is one beam of its length, as its pieces and its
      // withdrawn steel count it.
      CBMDataTemp r = bm::NewRecord(bAtWall ? 57 : 58);
      r.m_strSize[0] = strSection;
      r.m_nLevelTotal = 2;
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      CString strShown;
      strShown.Format("1.000 x %.3f", dLength);
      bm::AddMeasured(list, r, strShown, dLength, bDoubled);

      // Starts from a fresh record under the same code: the section moves to m_strSection here
      // because the helper needs m_strSize[0] for the length class.
      CBMDataTemp p = bm::NewRecord(r.m_nCode);
      p.m_strSection = strSection;
      p.m_nLevelTotal = 2;
      AddHBeamPieceRecords(p, dLength, bDoubled);
    }
  }
}
