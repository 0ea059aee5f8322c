// CKsarObj: the bearing-beam design records of the design sections' deck records, one per pair of
// consecutive bearing beams along the section, with the pile spacing and bolt count of each beam.
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Site/DesignSectionDecks.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
// Pile spacing (m) under one bearing beam of the record: the side-pile spacing of the wall it rests
// on (1.0 on a slurry or sheet-pile wall), else the spacing of the deck middle pile that the
// section's cut set on the beam to the next pile under the beam, or that pile's catalogue spacing;
// dCreated when neither the wall nor the pile exists.
double GetSpaceBearingBeamPile(CKsarObj& site, const CKsarDanmyunRegularLinning& rec,
                               const CKsarBearingBeam& beam, const CString& strBearingKey, double dCreated)
{
  if (beam.IsOnWall())
    if (const CKsarRetainingWall* pWall = site.GetRetainingWall(beam.GetKeyRetWall()))
    {
      const CKsarDBRetainingWall* pDB = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());
      // A slurry wall or sheet-pile wall carries the beam along its whole length.
      if (pDB && (pDB->m_nWallKind == kWallKindSlurry || pDB->m_nWallKind == kWallKindSheetPile))
        return 1.0;
      return pWall->GetCtcSidePile(pWall->GetSidePileFirstKey());
    }
  const CKsarLinning* pDeck = site.GetLining(rec.m_strLinningKey);
  CKsarLMidPile* pPile = pDeck ? pDeck->GetMidPile(beam.GetKeyLMidPile()) : nullptr;
  if (!pPile)
    return dCreated;
  pPile->SetTempObj(&site);
  const double dSpace = site.GetCtcLinningMidPile(rec.m_strLinningKey, strBearingKey, pPile->GetKey());
  if (dSpace != 0.0)
    return dSpace;
  const CKsarDBMidPile* pDB = pPile->GetDBData();
  return pDB ? pDB->m_dSpace : dCreated;
}
} // namespace

void CKsarObj::SetDesignBearignBeam(LONG nSec, LONG nDeck)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  LONG nCounter = 1;
  ForEachDesignSecDeckRecord(
      *this, nSec,
      [&](LONG /*nSection*/, LONG r, CKsarDanmyunRegularLinning& rec)
      {
        const CKsarLinning* pDeck = GetLining(rec.m_strLinningKey);
        if ((nDeck != -1 && nDeck != r) || !pDeck)
          return;
        while (rec.GetBearingBeamSize() > 0)
          rec.RemoveBearingBeam(static_cast<LONG>(rec.GetBearingBeamSize() - 1));
        const auto fill =
            [&](CKsarBearingBeamDesign::Beam& out, const CKsarBearingBeam& beam, const CString& strKey)
        {
          out.m_strKey = strKey;
          out.m_nIdxDB = beam.GetDBIndex();
          out.m_nIdxBracket = beam.GetIdxPieceBracket();
          out.m_dValue = GetSpaceBearingBeamPile(*this, rec, beam, strKey, out.m_dValue);
          if (const CKsarDBPieceBracket* pBracket = pDB ? pDB->GetPieceBracket(out.m_nIdxBracket) : nullptr)
            out.m_dBracket = 2.0 * pBracket->m_nBoltRows;
        };
        const CStringArray& keys = rec.m_arrText2;
        for (INT_PTR k = 1; k < keys.GetSize(); ++k)
        {
          const CKsarBearingBeam* pLeft = pDeck->GetBearing(keys[k - 1]);
          const CKsarBearingBeam* pRight = pDeck->GetBearing(keys[k]);
          if (!pLeft || !pRight)
            continue;
          CKsarBearingBeamDesign* pDesign = rec.AddBearingBeam(-1);
          pDesign->m_nId = nCounter;
          pDesign->m_strName.Format("주형받침보%d - 주형받침보%d", static_cast<int>(nCounter),
                                    static_cast<int>(nCounter + 1));
          ++nCounter;
          fill(pDesign->m_beam1, *pLeft, keys[k - 1]);
          fill(pDesign->m_beam2, *pRight, keys[k]);
        }
      });
}
