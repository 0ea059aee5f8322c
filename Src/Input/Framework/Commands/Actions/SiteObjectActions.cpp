// Instruments placed at picked points.
#include "Commands/Actions/SiteObjectActions.h"

#include "Commands/InstrumentEntity.h"
#include "Commands/SupportLevelEntities.h"

#include "Command/CmdManage.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "VxLtEntityItem.h"

namespace
{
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

void RegisterSiteObjectActions()
{
  RegisterCmdAction(kCmdActionInstrument, [] { return std::make_unique<CCmdActInstrument>(); });
}
