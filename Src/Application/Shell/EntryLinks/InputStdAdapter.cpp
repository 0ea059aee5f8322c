// The forwarding links of the input manager and its pages.
#include "EntryLinks/InputStdAdapter.h"

#include "AnalysisSection/InputFemSection01.h"

#include "Input/MenuTables.h"

#include "ProjectSetup/DlgSetupSheet.h"
#include "ProjectSetup/InputBaseGround.h"
#include "ProjectSetup/InputBaseLineInfo.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"
#include "SkedraGLView.h"
#include "StructureLayout/Deck/InputLiningUtility.h"

namespace
{
constexpr UINT kAlignmentPage = 12003;
constexpr UINT kNaturalGroundPage = 12005;
constexpr UINT kExcavationGroundPage = 12006;
} // namespace

UINT CInputPageAdapter::GetMenuID() const
{
  return m_page.GetMenuID();
}

UINT CInputPageAdapter::GetTemplateID() const
{
  return m_page.GetIDD();
}

BOOL CInputPageAdapter::GetUseFlag() const
{
  return m_page.IsUsedFlag();
}

CDialog& CInputPageAdapter::GetDialog()
{
  return m_page;
}

void CInputPageAdapter::SetDrawingView(CWnd* pView)
{
  m_page.SetView(dynamic_cast<CSkedraGLView*>(pView));
}

void CInputPageAdapter::RemoveCaptionBar()
{
  m_page.RemoveCaptionBar();
}

void CInputPageAdapter::SetDataInit()
{
  m_page.LoadPage();
}

void CInputPageAdapter::CheckBMData(int nFlag)
{
  if (auto* pPage = dynamic_cast<CInputLiningUtility*>(&m_page))
    pPage->CheckBMData(nFlag);
}

void CInputPageAdapter::CheckCreateData(int nFlag)
{
  if (auto* pSection = dynamic_cast<CInputFemSection01*>(&m_page))
    pSection->CheckCreateData(nFlag);
}

void CInputPageAdapter::SetGridData()
{
  m_page.SetGridData();
}

void CInputPageAdapter::OnGridUpdate()
{
  m_page.OnGridUpdate();
}

BOOL CInputPageAdapter::IsGroundInfoUpdate() const
{
  return m_page.IsGroundInfoUpdate();
}

BOOL CInputPageAdapter::IsValidCommand(int nIndex) const
{
  switch (nIndex)
  {
  case 0:
    return m_page.IsValidCommandAA();
  case 1:
    return m_page.IsValidCommandBB();
  case 2:
    return m_page.IsValidCommandCC();
  default:
    return FALSE;
  }
}

void CInputPageAdapter::ExecuteAction(int nIndex)
{
  switch (nIndex)
  {
  case 0:
    m_page.ExecuteActionAA();
    break;
  case 1:
    m_page.ExecuteActionBB();
    break;
  case 2:
    m_page.ExecuteActionCC();
    break;
  default:
    break;
  }
}

CString CInputPageAdapter::GetCommandHelp(int nIndex)
{
  CString strHelp;
  switch (nIndex)
  {
  case 0:
    m_page.GetCommandHelpAA(strHelp);
    break;
  case 1:
    m_page.GetCommandHelpBB(strHelp);
    break;
  case 2:
    m_page.GetCommandHelpCC(strHelp);
    break;
  default:
    break;
  }
  return strHelp;
}

BOOL CInputPageAdapter::IsLinningBlockUpdate() const
{
  return m_page.IsLinningBlockUpdate();
}

BOOL CInputPageAdapter::IsStandUpdate() const
{
  return m_page.IsStandUpdate();
}

void CInputPageAdapter::DrawInputSkedraView(BOOL bZoom)
{
  m_page.DrawInputSkedraView(bZoom);
}

BOOL CInputPageAdapter::GetPickFlag() const
{
  return m_page.GetPickFlag();
}

BOOL CInputPageAdapter::OnViewCursor()
{
  return m_page.OnViewCursor();
}

BOOL CInputPageAdapter::IsTextPickTarget(const CString& strText)
{
  return m_page.IsTextPickTarget(strText);
}

void CInputPageAdapter::ApplyTextPick(const CString& strText)
{
  m_page.ApplyTextPick(strText);
}

CInputStdAdapter::CInputStdAdapter(CKsarInputStd& input) : m_input(input) {}

CInputStdAdapter::~CInputStdAdapter() = default;

CInputPageLink* CInputStdAdapter::LinkOf(CKsarInputBaseDlg* pPage)
{
  if (!pPage)
    return nullptr;
  std::unique_ptr<CInputPageAdapter>& pLink = m_pageLinks[pPage];
  if (!pLink)
    pLink = std::make_unique<CInputPageAdapter>(*pPage);
  return pLink.get();
}

CKsarInputBaseDlg* CInputStdAdapter::PageOf(CInputPageLink* pLink)
{
  auto* pAdapter = dynamic_cast<CInputPageAdapter*>(pLink);
  return pAdapter ? &pAdapter->GetPage() : nullptr;
}

CInputPageLink* CInputStdAdapter::GetCurrentDialog()
{
  return LinkOf(m_input.GetCurrentDialog());
}

UINT CInputStdAdapter::GetCurrentInputMenuID() const
{
  return m_input.GetCurrentInputMenuID();
}

UINT CInputStdAdapter::GetCurrentSetUpMenuID() const
{
  return m_input.GetCurrentSetUpMenuID();
}

UINT CInputStdAdapter::GetSaveMenuID() const
{
  return m_input.GetSaveMenuID();
}

BOOL CInputStdAdapter::GetDisplayFlag() const
{
  return m_input.m_bDisplayFlag;
}

void CInputStdAdapter::SetDisplayFlag(BOOL bOn)
{
  m_input.m_bDisplayFlag = bOn;
}

BOOL CInputStdAdapter::IsScaleInputDialog() const
{
  return m_input.IsScaleInputDialog();
}

void CInputStdAdapter::IncreaseScaleInputDialog(int nFlag)
{
  m_input.IncreaseScaleInputDialog(nFlag);
}

void CInputStdAdapter::DecreaseScaleInputDialog(int nFlag)
{
  m_input.DecreaseScaleInputDialog(nFlag);
}

BOOL CInputStdAdapter::GetNoticeSwitch() const
{
  return m_input.IsWarningMsgSetup();
}

void CInputStdAdapter::SetNoticeSwitch(BOOL bOn)
{
  m_input.SetWarningMsgSetup(bOn);
}

BOOL CInputStdAdapter::GetAnnotationSwitch() const
{
  return m_input.m_bCommentBar;
}

int CInputStdAdapter::GetDetailTreeMode() const
{
  return m_input.m_nDetailTreeMode;
}

void CInputStdAdapter::SetExpandedFlag(int nFlag)
{
  m_input.m_bSupportDetailExpanded = nFlag;
}

void CInputStdAdapter::SetPickRecord(double dX, double dY, int nState)
{
  SetPickPoint(dX, dY);
  m_input.m_nPickState = nState;
}

void CInputStdAdapter::SetPickPoint(double dX, double dY)
{
  m_input.m_dPickX = dX;
  m_input.m_dPickY = dY;
}

CInputPageLink* CInputStdAdapter::GetDialogByMenuID(UINT nMenuId)
{
  return LinkOf(m_input.GetDialogByMenuID(nMenuId));
}

void CInputStdAdapter::SetCurrentDialog(CInputPageLink* pPage)
{
  m_input.SetCurrentDialog(PageOf(pPage));
}

void CInputStdAdapter::SetCurrentInputMenuID(UINT nMenuId)
{
  m_input.SetCurrentInputMenuID(nMenuId);
}

void CInputStdAdapter::SetCurrentSetUpMenuID(UINT nMenuId)
{
  m_input.SetCurrentSetUpMenuID(nMenuId);
}

void CInputStdAdapter::SetSaveMenuID(UINT nMenuId)
{
  m_input.SetSaveMenuID(nMenuId);
}

void CInputStdAdapter::HideDialog()
{
  m_input.HideDialog();
}

void CInputStdAdapter::InvalidateDialog(UINT nMenuId)
{
  m_input.InvalidateDialog(nMenuId);
}

int CInputStdAdapter::ShowDialogNextPrev(CInputPageLink* pPage, int nDirection)
{
  return m_input.ShowDialogNextPrev(PageOf(pPage), nDirection);
}

void CInputStdAdapter::SetDataInit(UINT nMenuId)
{
  m_input.SetDataInit(nMenuId);
}

BOOL CInputStdAdapter::IsEnableDialog(UINT nMenuId)
{
  return m_input.IsEnableDialog(nMenuId);
}

void CInputStdAdapter::SetUseFlagRange(UINT nFirst, UINT nLast)
{
  m_input.SetUseFlagRange(nFirst, nLast);
}

void CInputStdAdapter::UpdateTree()
{
  m_input.UpdateTree();
}

void CInputStdAdapter::CallInputOptionDlg()
{
  m_input.CallInputOptionDlg();
}

void CInputStdAdapter::SetTreeCtrls(CXTTreeCtrl* pInputTree, CXTTreeCtrl* pSetupTree)
{
  m_input.SetInputTreeCtrl(pInputTree);
  m_input.SetSetupTreeCtrl(pSetupTree);
}

void CInputStdAdapter::SetTreeItemNames(const CInputPageNames& input, const CInputPageNames& setup)
{
  CDWordArray ids;
  for (UINT nId : input.ids)
    ids.Add(nId);
  m_input.SetArrInputTreeItemID(ids);
  const auto texts = [](const CInputPageNames& names)
  {
    CStringArray array;
    for (const CString& strName : names.names)
      array.Add(strName);
    return array;
  };
  m_input.SetArrInputTreeItemStr(texts(input));
  m_input.SetArrSetupTreeItemStr(texts(setup));
}

void CInputStdAdapter::SetCreateUserObj(_TREEITEM* pItem, LONG nValue)
{
  m_input.SetCreateUserObj(pItem, nValue);
}

void CInputStdAdapter::MakeLineObject(const CLineInfoApp* pFile, const CString& strName)
{
  if (auto* pPage = m_input.GetDialogAs<CInputBaseLineInfo>(kAlignmentPage))
    pPage->MakeLineObject(pFile, strName);
}

void CInputStdAdapter::ApplyMeshData(BOOL bNatural, const CString& strName, CMeshLayer* pLayer)
{
  if (auto* pPage =
          m_input.GetDialogAs<CInputBaseGround>(bNatural ? kNaturalGroundPage : kExcavationGroundPage))
    pPage->ApplyMeshData(strName, pLayer);
}

BOOL CInputStdAdapter::ShowSetupSheet(CAccelAliasTable& aliases)
{
  CDlgSetupSheet sheet("설정");
  sheet.m_pageAccelerator.m_pAliasTable = &aliases;
  return sheet.DoModal() == IDOK ? TRUE : FALSE;
}

void CInputStdAdapter::OnChangeRender(CVxRenderWnd* pRenderWnd)
{
  m_input.OnChangeRender(pRenderWnd);
}

CVxRenderWnd* CInputStdAdapter::GetRenderWnd() const
{
  return m_input.GetRenderWnd();
}
