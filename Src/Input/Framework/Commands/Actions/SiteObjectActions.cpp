// Instruments placed at picked points and vibration zones drawn by their corners.
#include "Commands/Actions/SiteObjectActions.h"

#include "Commands/InstrumentEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/VibrationZoneEntity.h"

#include "Command/CmdManage.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "TakeOff/SiteLtItems.h"
#include "VxLtEntityItem.h"

namespace
{
// Turns picks into site objects in two ways. The instrument action stores a record and its entity
// at once for each point and asks again, while the zone action gets the whole outline in one call
// and makes a single entity from it. Both put the object under its tree item before reporting it
// to the action's step. The registration binds one zone class to two layer items, so the drilling
// and earthwork actions differ only in the item index they carry.
constexpr const char* kInstrumentPrompt = "계측기 위치를 선택하십시오 (끝: Enter):";
} // namespace

void CCmdActInstrument::Begin()
{
  Prompt(kInstrumentPrompt);
}

void CCmdActInstrument::TakePoint(const CVector& pt)
{
  CKsarObj& site = Site();
  const int nType = static_cast<int>(site.m_nInstrumentMarkType);
  // Counted before the new record is added, so the name can use the count plus one: with two
  // instruments of the type present, the new one ends in -3.
  const LONG nOfType = site.GetInstrumentationCount(CString(), nType);
  CKsarInstrumentation* pItem = site.AddInstrumentation();
  pItem->SetType(nType);
  pItem->SetMarkSize(site.m_dInstrumentMarkSize);
  pItem->SetPosition(pt);
  // Named after its type and its number among the instruments of the type.
  const CString strType = pItem->GetTypeName().IsEmpty() ? CString("계측기") : pItem->GetTypeName();
  CString strName;
  strName.Format("%s-%d", static_cast<const char*>(strType), static_cast<int>(nOfType + 1));
  pItem->SetName(strName);
  auto* pEtt = new CSmartPieceInstrument;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pItem->GetKey());
  GetSupportItem(Manage(), site)->TakeLtEtt(pEtt, strName);
  pItem->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  FileInStep(*pEtt);
  Prompt(kInstrumentPrompt);
}

// ---- vibration zones --------------------------------------------------------------------------------

void CCmdActVibrationZone::Begin()
{
  if (!Site().GetLtItemAt(m_nItem))
  {
    ShowStatusText("진동 구간 항목이 없습니다.");
    Finish();
    return;
  }
  Prompt(CornerPrompt());
}

BOOL CCmdActVibrationZone::MakeFromOutline(const CVectorArray& corners)
{
  // Looked up again by index, since picks have passed since Begin; without the item nothing is
  // made.
  CVxLtEntityItem* pItem = Site().GetLtItemAt(m_nItem);
  if (!pItem)
    return FALSE;
  // Only vibration zones among the item's children count towards the number, so two zones beside
  // other children give the new one number 3.
  int nZones = 0;
  for (CVxLtEntityItem* p = pItem->GetChildItem(); p; p = p->GetNextSiblingItem())
    nZones += dynamic_cast<CSmartPieceVibration*>(p) ? 1 : 0;
  CString strName;
  strName.Format("진동구간%d", nZones + 1);
  auto* pZone = new CSmartPieceVibration;
  pZone->SetBoundaryArray(corners);
  pItem->TakeLtEtt(pZone, strName);
  GetStep().AddAddedKey(pZone->GetKey());
  pZone->RecreateCallList(-1);
  return TRUE;
}

void RegisterSiteObjectActions()
{
  RegisterCmdAction(kCmdActionInstrument, [] { return std::make_unique<CCmdActInstrument>(); });
  RegisterCmdAction(kCmdActionDrillVibration,
                    [] { return std::make_unique<CCmdActVibrationZone>(kLtItemDrillZone); });
  RegisterCmdAction(kCmdActionEarthVibration,
                    [] { return std::make_unique<CCmdActVibrationZone>(kLtItemEarthZone); });
}
