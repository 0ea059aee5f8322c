// The detail sheets' catalogue entry names and block labels.
#include "Details/DetailEntries.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/PageDetail.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Site/SkedraDetailType.h"

namespace
{
// Serves the kinds whose title is the entry's own name. A null entry gives FALSE and leaves
// strName untouched, which DetailEntryName has already emptied. T needs only an m_strName that can
// be assigned to a CString.
template <class T> BOOL NameOf(const T* pEntry, CString& strName)
{
  if (!pEntry)
    return FALSE;
  strName = pEntry->m_strName;
  return TRUE;
}
} // namespace

BOOL DetailEntryName(const CKsarDBDefault& db, const CSkedraDetailType& detail, CString& strName)
{
  // Emptied before the switch, so a missing entry or an unhandled type returns FALSE with an empty
  // name rather than the caller's old text.
  strName.Empty();
  const LONG i = detail.m_nIndex;
  switch (detail.m_nType)
  {
  case kDetailStrut:
  {
    const CKsarDBStrut* pStrut = db.GetStrut(i);
    if (pStrut && pStrut->GetBeam(0))
      strName = pStrut->GetBeam(0)->m_strName;
    // The result depends on the strut entry alone: an entry without a main section still gives
    // TRUE, with an empty name. The middle pile follows the same rule.
    return pStrut != nullptr;
  }
  case kDetailHwata:
    return NameOf(db.GetHwata(i), strName);
  case kDetailMidPile:
  {
    const CKsarDBMidPile* pPile = db.GetLMidPile(i);
    if (pPile && pPile->m_pBeam)
      strName = pPile->m_pBeam->m_strName;
    return pPile != nullptr;
  }
  case kDetailRaker:
    return NameOf(db.GetRaker(i), strName);
  case kDetailTieCable:
    return NameOf(db.GetTieRod(i), strName);
  case kDetailAnchor:
    return NameOf(db.GetAnchor(i), strName);
  case kDetailRockBolt:
    return NameOf(db.GetRockBolt(i), strName);
  case kDetailSoilNail:
    return NameOf(db.GetSoilNail(i), strName);
  // Both wall kinds look in the same catalogue table, so the type makes no difference to the
  // lookup.
  case kDetailSoilWall:
  case kDetailCIP:
    return NameOf(db.GetRetainingWall(i, 0), strName);
  case kDetailWeldJoint:
    return NameOf(db.GetWelding(i), strName);
  case kDetailBoltJoint:
    return NameOf(db.GetBolting(i), strName);
  case kDetailBogeoli:
    return NameOf(db.GetBogeoli(i), strName);
  case kDetailJuBracing:
    return NameOf(db.GetBokBracing(i), strName);
  case kDetailBearingBeam:
    return NameOf(db.GetBearing(i), strName);
  case kDetailUBolt:
    return NameOf(db.GetUBolt(i), strName);
  case kDetailLining:
    return NameOf(db.GetBokgong(i), strName);
  default:
    return FALSE;
  }
}

CString DetailSlotLabel(const char* szLabel, LONG nSlot)
{
  CString strLabel = szLabel;
  CString strNumber;
  strNumber.Format("%d", static_cast<int>(nSlot + 1));
  // Slots count from 0 and labels from 1: "A%d" on slot 2 becomes "A3". The label is searched as
  // plain text, not used as a format string, so other percent signs in it pass through.
  strLabel.Replace("%d", strNumber);
  return strLabel;
}
