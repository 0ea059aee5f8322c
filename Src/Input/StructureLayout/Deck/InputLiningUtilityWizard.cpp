// The obstacle wizard page: its template and the obstacle drawing command.
#include "StructureLayout/Deck/InputLiningUtilityWizard.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Window/Styles.h"

namespace
{
const CSize kPageSize{300, 80};

// Builds the page's template and files it in the resource table under IDD, the id the constructor
// hands to the base class.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningUtilityWizard::IDD;
  t.strCaption = "지장물 입력 위저드";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  layout.Line(TemplateItem(IDC_UTILITY_TREE, DialogItemKind::AutoCheckBox, "지장물 트리(생성되는 객체위치 )",
                           0, WS_VISIBLE));
  layout.BottomBar();
  // The common bottom bar brings a default button that this page does not show. Adding WS_VISIBLE
  // to the styles switched off hides it while the bar keeps its layout.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.dwStyleOff |= WS_VISIBLE;
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CInputLiningUtilityWizard::CInputLiningUtilityWizard() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLiningUtilityWizard::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_UTILITY_TREE, m_nTree);
}

void CInputLiningUtilityWizard::ExecuteActionAA()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  // The action has to be started first, because its parent item and entity kind are set on the
  // object that GetCurAction returns afterwards. If no action is current, nothing is set.
  pManage->StartAction(kActionUtility, "Utility", 0);
  CCmdActBase* pAction = pManage->GetCurAction();
  const CKsarDataStd* pData = GetDataStd();
  if (!pAction)
    return;
  // Without the project data or its m_pOrbentStd the action keeps the parent it has, and the
  // obstacle kind is still set.
  if (pData && pData->m_pOrbentStd)
    pAction->SetParentItem(pData->m_pOrbentStd->GetFixedLt(OrbentFixedLt::Obstacle));
  pAction->SetEttKind(kEttKindObstacle);
}
