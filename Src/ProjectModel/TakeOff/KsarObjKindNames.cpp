// The group and division texts of a take-off record (the first two columns of the take-off grid),
// from the entity names of the record's owner and member.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffKinds.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/EntityLink.h"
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

#include "VxEntityObj.h"
#include "VxEttManage.h"

namespace
{

// The name of the member's entity; FALSE when there is no member or no entity.
BOOL GetEttName(const CKsarObj& site, const CKsarSmartData* pData, CString& strName)
{
  // A null member ends the lookup before its key is read, so callers can pass the result of a
  // failed search straight in.
  const CVxEntityObj* pEtt = pData ? GetEttOfTemp(&site, pData->GetKeyEtt()) : nullptr;
  if (!pEtt)
    return FALSE;
  // The text is written only when an entity was found. On FALSE it stays as the caller left it,
  // which is why the callers with a fallback test the result and not the string.
  strName = pEtt->GetLtName();
  return TRUE;
}

// For kinds without a fallback text: no member, no entity and an entity with an empty name all
// give an empty string.
CString EttName(const CKsarObj& site, const CKsarSmartData* pData)
{
  CString str;
  GetEttName(site, pData, str);
  return str;
}

} // namespace

// Key 0 of the record names the owner, and the kind decides in which collection it is looked up.
// Too few keys, an unknown kind or a key that finds nothing gives an empty text.
CString CKsarObj::GetStringKindMain(const CTempJewon* pRec) const
{
  using K = TakeOffKind;
  // Without an entity manager even the texts that need no entity name, such as the wall name, come
  // back empty.
  if (!pRec || !GetEttManageOfTemp(this))
    return CString();
  const INT_PTR nKeys = pRec->m_arrKey.GetSize();
  const auto kind = static_cast<K>(pRec->m_nClassBig);
  switch (kind)
  {
  case K::SidePile:
  case K::SheetPile: {
    const CKsarRetainingWall* pWall = nKeys >= 1 ? GetRetainingWall(pRec->m_arrKey[0]) : nullptr;
    if (!pWall)
      return CString();
    CString str;
    // The wall's own name stands in only when the wall has no entity; an entity with an empty name
    // still gives an empty text.
    return GetEttName(*this, pWall, str) ? str : pWall->GetWallName();
  }
  case K::Wale: {
    const CKsarSppStep* pStep = nKeys >= 2 ? GetDataSppStepKey(pRec->m_arrKey[0]) : nullptr;
    CString str;
    // The entity is only tested for existence here. The text comes from the zero-based level
    // number, so GetStep() 0 reads "1단" and 2 reads "3단".
    if (pStep && GetEttOfTemp(this, pStep->GetKeyEtt()))
      str.Format("%d단", pStep->GetStep() + 1);
    return str;
  }
  case K::Raker:
  case K::RakerBaseWale:
  case K::RakerBasePile:
  case K::Strut:
  case K::HStiffner:
  case K::VStiffner:
  case K::HBracing:
  case K::StrutBracket:
    // Two keys are required although only the owner's is read: a record that names a level but no
    // member gets no group text.
    return nKeys >= 2 ? EttName(*this, GetDataSppStepKey(pRec->m_arrKey[0])) : CString();
  case K::MiddlePile:
    // A middle pile has no owner in its record. Key 0 is the pile itself, so GetStringKindSub
    // returns the same name.
    return nKeys >= 1 ? EttName(*this, GetDataMidPile(pRec->m_arrKey[0])) : CString();
  case K::DeckPlate:
    return nKeys >= 1 ? EttName(*this, GetLining(pRec->m_arrKey[0])) : CString();
  case K::MainGirder:
  case K::BearingBeam:
  case K::MainGirderAngle:
  case K::DeckMiddlePile:
  case K::GirderBracing:
    return nKeys >= 2 ? EttName(*this, GetLining(pRec->m_arrKey[0])) : CString();
  default:
    return CString();
  }
}

CString CKsarObj::GetStringKindSub(const CTempJewon* pRec) const
{
  using K = TakeOffKind;
  if (!pRec || !GetEttManageOfTemp(this))
    return CString();
  const INT_PTR nKeys = pRec->m_arrKey.GetSize();
  const auto kind = static_cast<K>(pRec->m_nClassBig);
  const CString strKey0 = nKeys >= 1 ? pRec->m_arrKey[0] : CString();
  const CString strKey1 = nKeys >= 2 ? pRec->m_arrKey[1] : CString();
  // Key 0 is looked up both as a level and as a deck before the kind is known; each case below
  // uses only the pointer that fits its kind. Both stay null with fewer than two keys, so the
  // cases for MiddlePile and DeckPlate, which need one key, do not use them.
  const CKsarSppStep* pStep = nKeys >= 2 ? GetDataSppStepKey(strKey0) : nullptr;
  const CKsarLinning* pDeck = nKeys >= 2 ? GetLining(strKey0) : nullptr;
  switch (kind)
  {
  case K::SidePile: {
    const CKsarRetainingWall* pWall = nKeys >= 2 ? GetRetainingWall(strKey0) : nullptr;
    CKsarSidePile* pPile = pWall ? pWall->GetSidePile(strKey1) : nullptr;
    if (!pPile)
      return CString();
    CString str;
    // A pile without an entity is named by its distance in metres with three decimals: 1800 mm
    // reads "1.800".
    if (!GetEttName(*this, pPile, str))
      str.Format("%.3f", pPile->GetDistance() * kMPerMm);
    return str;
  }
  case K::SheetPile: {
    const CKsarRetainingWall* pWall = nKeys >= 1 ? GetRetainingWall(strKey0) : nullptr;
    // The division of a sheet pile is the wall's own name and never its entity name, which
    // GetStringKindMain prefers for the group.
    return pWall ? pWall->GetWallName() : CString();
  }
  case K::Wale:
    return pStep ? EttName(*this, pStep->GetWale(strKey1)) : CString();
  case K::Raker:
  case K::RakerBaseWale:
  case K::RakerBasePile:
    return pStep ? EttName(*this, pStep->GetDataRaker(strKey1)) : CString();
  case K::Strut:
    return pStep ? EttName(*this, pStep->GetDataStrut(strKey1)) : CString();
  case K::MiddlePile:
    return nKeys >= 1 ? EttName(*this, GetDataMidPile(strKey0)) : CString();
  case K::HStiffner:
    return pStep ? EttName(*this, pStep->GetDataHStiffner(strKey1)) : CString();
  case K::VStiffner:
    return pStep ? EttName(*this, pStep->GetDataVStiffner(strKey1)) : CString();
  case K::HBracing:
    return pStep ? EttName(*this, pStep->GetDataHBracing(strKey1)) : CString();
  case K::DeckPlate:
    return nKeys >= 1 ? EttName(*this, GetLining(strKey0)) : CString();
  case K::MainGirder:
  case K::MainGirderAngle:
    return pDeck ? EttName(*this, pDeck->GetMainGirder(strKey1)) : CString();
  case K::BearingBeam:
    return pDeck ? EttName(*this, pDeck->GetBearing(strKey1)) : CString();
  case K::StrutBracket: {
    CString strName;
    // Without a strut name the whole text stays empty, so no bare piece suffix is shown.
    if (!pStep || !GetEttName(*this, pStep->GetDataStrut(strKey1), strName))
      return CString();
    CString str;
    // The piece index counts from 0 and the text from 1: piece 2 of strut "S1" reads "S1_까치발3".
    str.Format("%s_까치발%d", strName, pRec->m_nPieceIndex + 1);
    return str;
  }
  case K::DeckMiddlePile:
    return pDeck ? EttName(*this, pDeck->GetMidPile(strKey1)) : CString();
  case K::GirderBracing:
    return pDeck ? EttName(*this, pDeck->GetGirderBracing(strKey1)) : CString();
  default:
    return CString();
  }
}
