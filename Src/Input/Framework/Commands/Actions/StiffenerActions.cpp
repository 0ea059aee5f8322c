// Stiffeners and bracing between two picked struts.
#include "Commands/Actions/StiffenerActions.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportPlacement.h"

#include "Command/CmdManage.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Space/LinesAndSegments.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include <algorithm>

void CCmdActStrutPair::Begin()
{
  Prompt("첫 번째 버팀보를 선택하십시오:");
}

void CCmdActStrutPair::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  if (!pStrut || !Site().GetDataSppStepKey(pStrut->GetRfKeySppStep()))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pStrut;
    m_vFirst = ptOnAxis;
    Prompt("두 번째 버팀보를 선택하십시오:");
    return;
  }
  if (pStrut == m_pFirst || pStrut->GetRfKeySppStep() != m_pFirst->GetRfKeySppStep())
  {
    ShowStatusText(kStrutsNotOneLevel);
    return;
  }
  if ((ptOnAxis - m_vFirst).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  MakeBetween(*m_pFirst, *pStrut, m_vFirst, ptOnAxis);
  Finish();
}

void CCmdActStiffHorz::MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector&, const CVector&)
{
  auto* pData = static_cast<CKsarDataStd*>(Manage().GetUserData());
  CKsarSppStep* pStep = Site().GetDataSppStepKey(a.GetRfKeySppStep());
  const std::vector<CSmartMemberEntity*> made =
      pData ? PlaceHStiffeners(*pData, Manage(), Site(), *pStep, a.GetKeyData(), b.GetKeyData())
            : std::vector<CSmartMemberEntity*>();
  if (made.empty())
    ShowStatusText("수평 보강재 형식이 없습니다.");
  for (CSmartMemberEntity* pEtt : made)
    FileInStep(*pEtt);
}

void CCmdActStrutBracing::MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector& pa,
                                      const CVector& pb)
{
  CKsarSppStep& step = *Site().GetDataSppStepKey(a.GetRfKeySppStep());
  const CString strGroup = step.GetGroupNameData(step.m_mapHBracing, CString("수평브레이싱 그룹"));
  CKsarStrutBracing* pBracing = step.AddDataHBracing(CString());
  pBracing->SetGroupName(strGroup);
  pBracing->SetPositionStt(pa);
  pBracing->SetPositionEnd(pb);
  auto* pEtt = new CSmartBeamStrutBracing;
  pEtt->SetEttKeyRef(a.GetKey(), b.GetKey());
  FileSupportEtt(pEtt, Site(), Manage(), step, *pBracing);
  pEtt->Make();
  FileInStep(*pEtt);
}

void CCmdActStiffVert::Begin()
{
  Prompt("버팀보를 선택하십시오:");
}

void CCmdActStiffVert::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(Site());
  const auto it =
      pStrut ? std::find(levels.begin(), levels.end(), Site().GetDataSppStepKey(pStrut->GetRfKeySppStep()))
             : levels.end();
  if (it == levels.end())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // The strut of the next level down whose axis passes nearest in plan to the picked one's middle.
  const CVector m = (pStrut->GetPositionStt() + pStrut->GetPositionEnd()) * 0.5;
  CKsarSppStep* pLower = it + 1 != levels.end() ? *(it + 1) : nullptr;
  const CSmartMemberEntity* pBelow = nullptr;
  double dBest = 0.0;
  CPtrArray struts;
  Manage().GetEttsOfKind(kEttKindStrut, struts);
  for (INT_PTR i = 0; pLower && i < struts.GetSize(); ++i)
  {
    const auto* p = dynamic_cast<const CSmartBeamStrut*>(static_cast<CVxEntityObj*>(struts[i]));
    if (!p || p->GetTempObj() != &Site() || p->GetRfKeySppStep() != pLower->GetKey())
      continue;
    const CVector a(p->GetPositionStt().x, p->GetPositionStt().y, m.z);
    const CVector b(p->GetPositionEnd().x, p->GetPositionEnd().y, m.z);
    if (const double d = GetXyzDistPointToSeg(m, a, b); !pBelow || d < dBest)
    {
      dBest = d;
      pBelow = p;
    }
  }
  if (!pBelow)
  {
    ShowStatusText("아래 단에 버팀보가 없습니다.");
    return;
  }
  auto* pData = static_cast<CKsarDataStd*>(Manage().GetUserData());
  CKsarSppStep& upper = **it;
  CString strGroup;
  if (pData)
    pData->SetDataDefaultVStiff(static_cast<LONG>(pData->GetIndexTempObj(&Site())), 0, upper.GetKey(),
                                pLower->GetKey(), pStrut->GetKeyData(), pBelow->GetKeyData(), 0, strGroup);
  CStringArray keys;
  if (!strGroup.IsEmpty())
    upper.GetGroupDataVStiffner(strGroup, &keys);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    CKsarVStiffner* pStiff = upper.GetDataVStiffner(keys[k]);
    if (!pStiff)
      continue;
    auto* pEtt = new CSmartBeamStiffnerVertical;
    pEtt->SetEttKeyRef(pStrut->GetKey(), pBelow->GetKey());
    FileSupportEtt(pEtt, Site(), Manage(), upper, *pStiff);
    pEtt->Make();
    FileInStep(*pEtt);
  }
  if (NewEntities().empty())
    ShowStatusText("버팀보와 교차하는 수평 보강재가 없습니다.");
  Finish();
}

void RegisterStiffenerActions()
{
  RegisterCmdAction(kCmdActionStiffVert, [] { return std::make_unique<CCmdActStiffVert>(); });
  RegisterCmdAction(kCmdActionStiffHorz, [] { return std::make_unique<CCmdActStiffHorz>(); });
  RegisterCmdAction(kCmdActionStrutBracing, [] { return std::make_unique<CCmdActStrutBracing>(); });
}
