// Stiffeners and bracing between two picked struts.
#include "Commands/Actions/StiffenerActions.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportPlacement.h"

#include "Command/CmdManage.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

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

void RegisterStiffenerActions()
{
  RegisterCmdAction(kCmdActionStiffHorz, [] { return std::make_unique<CCmdActStiffHorz>(); });
  RegisterCmdAction(kCmdActionStrutBracing, [] { return std::make_unique<CCmdActStrutBracing>(); });
}
