// The grouting page: its template, the four site settings, the rebuild of the selected zones and
// the two grouting commands.
#include "StructureLayout/Deck/InputLiningGrouting.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"
#include "SiteAction.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/GroutingEntity.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Earthwork/KsarGrouting.h"
#include "Member/SmartContainers.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <cmath>
#include <vector>

namespace
{
const CSize kPageSize{420, 200};

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningGrouting::IDD;
  t.strCaption = "그라우팅";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nTop = layout.GetNextTop();
  PlaceSiteDeckSelectors(layout, nTop, false);
  nTop += kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nTop,
                   {{14513, DialogItemKind::StaticLeft, "※상단 여유깊이(m)", 65},
                    {IDC_GROUTING_UPPER, DialogItemKind::Edit, "", 35},
                    {14515, DialogItemKind::StaticLeft, "※하단 여유깊이(m)", 65},
                    {IDC_GROUTING_LOWER, DialogItemKind::Edit, "", 35}});
  nTop += kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nTop,
                   {{14514, DialogItemKind::StaticLeft, "※좌측 추가열수", 65},
                    {IDC_GROUTING_LEFT, DialogItemKind::Edit, "", 35},
                    {14516, DialogItemKind::StaticLeft, "※우측 추가열수", 65},
                    {IDC_GROUTING_RIGHT, DialogItemKind::Edit, "", 35}});
  nTop += kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nRight, layout.GetAreaBottom()));
  layout.BottomBar();
  for (UINT nID : {IDC_GROUTING_UPPER, IDC_GROUTING_LOWER, IDC_GROUTING_LEFT, IDC_GROUTING_RIGHT})
    for (CDialogItem& item : t.items)
      if (item.nID == nID)
        item.dwStyle |= ES_CENTER;
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

const CMessageMap* CInputLiningGrouting::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningGrouting>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnEnKillFocus(IDC_GROUTING_UPPER, &CInputLiningGrouting::OnKillfocusUpper)
          .OnEnKillFocus(IDC_GROUTING_LOWER, &CInputLiningGrouting::OnKillfocusLower)
          .OnEnKillFocus(IDC_GROUTING_LEFT, &CInputLiningGrouting::OnKillfocusLeft)
          .OnEnKillFocus(IDC_GROUTING_RIGHT, &CInputLiningGrouting::OnKillfocusRight)
          .Build();
  return &map;
}

CInputLiningGrouting::CInputLiningGrouting() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLiningGrouting::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_GROUTING_UPPER, m_dUpper);
  DDX_Text(pDX, IDC_GROUTING_LOWER, m_dLower);
  DDX_Text(pDX, IDC_GROUTING_RIGHT, m_dRight);
  DDX_Text(pDX, IDC_GROUTING_LEFT, m_dLeft);
}

void CInputLiningGrouting::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  LoadSettings();
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  UpdateData(FALSE);
}

void CInputLiningGrouting::LoadSettings()
{
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_dUpper = pSite->GetGroutingProtrusionWater();
    m_dLower = pSite->GetGroutingUnderDepthStone();
    m_dLeft = static_cast<double>(pSite->GetGroutingAddLeft());
    m_dRight = static_cast<double>(pSite->GetGroutingAddRight());
  }
}

// ---- the settings ------------------------------------------------------------------------------------

void CInputLiningGrouting::RecalcZones() const
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  std::vector<CString> keys;
  for (const CMapStringToPtr::CPair* p = pSite->m_mapGrouting.PGetFirstAssoc(); p;
       p = pSite->m_mapGrouting.PGetNextAssoc(p))
    keys.push_back(p->key);
  for (const CString& strKey : keys)
    pSite->SetGroutingELCalcAtPos(strKey, 0);
}

BOOL CInputLiningGrouting::AcceptCount(double& dValue, LONG nStored, LONG& nCount)
{
  if (dValue < 0.0)
  {
    AfxMessageBox(kNegativeCount, MB_OK | MB_ICONWARNING);
    dValue = static_cast<double>(nStored);
    UpdateData(FALSE);
    return FALSE;
  }
  nCount = static_cast<LONG>(std::trunc(dValue));
  return TRUE;
}

void CInputLiningGrouting::OnKillfocusUpper()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !UpdateData(TRUE))
    return;
  pSite->SetGroutingProtrusionWater(m_dUpper);
  RecalcZones();
}

void CInputLiningGrouting::OnKillfocusLower()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !UpdateData(TRUE))
    return;
  pSite->SetGroutingUnderDepthStone(m_dLower);
  RecalcZones();
}

void CInputLiningGrouting::OnKillfocusLeft()
{
  CKsarObj* pSite = GetCurrentSite();
  LONG nCount = 0;
  if (!pSite || !UpdateData(TRUE) || !AcceptCount(m_dLeft, pSite->GetGroutingAddLeft(), nCount))
    return;
  pSite->SetGroutingAddLeft(nCount);
  RecalcZones();
}

void CInputLiningGrouting::OnKillfocusRight()
{
  CKsarObj* pSite = GetCurrentSite();
  LONG nCount = 0;
  if (!pSite || !UpdateData(TRUE) || !AcceptCount(m_dRight, pSite->GetGroutingAddRight(), nCount))
    return;
  pSite->SetGroutingAddRight(nCount);
  RecalcZones();
}

// ---- Apply: the selected zones ---------------------------------------------------------------------

void CInputLiningGrouting::OnButtonApply()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  CKsarInputBaseDlg::SetDataSave();
  // Zone entity key -> face entity key, each zone once, in the order of selection.
  std::vector<std::pair<CString, CString>> targets;
  auto add = [&targets](const CString& strZone, const CString& strFace)
  {
    for (const auto& t : targets)
      if (t.first == strZone)
        return;
    targets.emplace_back(strZone, strFace);
  };
  for (CVxEntityObj* pEtt : GetPickedEntities(*pManage))
  {
    if (const auto* pFace = dynamic_cast<const CSmartPieceExcavationWall*>(pEtt);
        pFace && pEtt->GetEttKind() == kEttKindExcavationWallFace)
    {
      if (!pFace->GetKeyEttGrouting().IsEmpty() && pManage->GetEtt(pFace->GetKeyEttGrouting()))
        add(pFace->GetKeyEttGrouting(), pFace->GetKey());
    }
    else if (const auto* pZone = dynamic_cast<const CSmartBeamGrouting*>(pEtt))
      add(pZone->GetKey(), pZone->GetKeyExcvWall());
  }
  if (targets.empty())
  {
    AfxMessageBox(kNoTarget, MB_OK | MB_ICONWARNING);
    return;
  }
  const LONG nLeft = static_cast<LONG>(std::trunc(std::max(m_dLeft, 0.0)));
  const LONG nRight = static_cast<LONG>(std::trunc(std::max(m_dRight, 0.0)));
  CVxHostProgressBar progress;
  progress.Start("그라우팅 재생성...");
  const std::size_t n = targets.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    auto* pEtt = dynamic_cast<CSmartBeamGrouting*>(pManage->GetEtt(targets[k].first));
    CKsarGrouting* pZone = pEtt ? pEtt->GetGrouting() : nullptr;
    if (!pZone)
      continue;
    CString strText;
    strText.Format("그라우팅 [%d/%d]", static_cast<int>(k + 1), static_cast<int>(n));
    progress.SetPos(static_cast<LONG>((k + 1) * 100 / n), strText);
    pZone->SetProtrusionWater(m_dUpper);
    pZone->SetUnderDepthStone(m_dLower);
    pZone->SetAddLeft(nLeft);
    pZone->SetAddRight(nRight);
    CStringArray waters;
    waters.Copy(pEtt->GetArrKeyEttWater());
    pEtt->Make(pZone->GetIdxDB(), targets[k].second, waters, pEtt->IsCreateDirUp());
    pEtt->RecreateCallList(-1);
  }
  progress.Stop();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- tree and commands --------------------------------------------------------------------------------

void CInputLiningGrouting::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, "그라우팅");
}

void CInputLiningGrouting::ExecuteActionAA()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionFaces, "AA 그라우팅");
}

void CInputLiningGrouting::ExecuteActionBB()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionStrata, "BB 그라우팅");
}
