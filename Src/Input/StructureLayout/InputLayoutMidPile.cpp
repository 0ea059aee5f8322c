// The middle-pile page: its template, the four site settings, the crossing popup and the two
// placement commands.
#include "StructureLayout/InputLayoutMidPile.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Controls/ControlExchange.h"
#include "Deck/KsarLinning.h"
#include "Dialog/DataExchange.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
const CSize kPageSize{260, 160};
constexpr LONG kActionAtCrossings = 10059;
constexpr LONG kActionAutomatic = 10077;

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutMidPile::IDD;
  t.strCaption = "중간파일 배치(비복공)";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  layout.SetLabelWidth(90);
  layout.Line(TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
              80);
  layout.Row("돌출높이(mm)", TemplateItem(IDC_MIDPILE_PROTRUSION, DialogItemKind::Edit), 80);
  layout.Row("근잎깊이(mm)", TemplateItem(IDC_MIDPILE_EMBED, DialogItemKind::Edit), 80);
  layout.Row("자동 배치기준간격(mm)", TemplateItem(IDC_MIDPILE_SPACING, DialogItemKind::Edit), 80);
  // The crossing button and its edit share one line below the rows, and the grid starts under
  // them, so this is read after the last Row() call.
  const int y = layout.GetNextTop();
  layout.Place(TemplateItem(IDC_MIDPILE_CROSS_BUTTON, DialogItemKind::PushButton, "교차점 배치 옵션"),
               CRect(kTemplateMargin, y, kTemplateMargin + 90, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_MIDPILE_CROSS, DialogItemKind::Edit),
               CRect(kTemplateMargin + 94, y + 1, kTemplateMargin + 124, y + 1 + kTemplateRowHeight));
  const int nBottom = layout.GetAreaBottom();
  const int nGridTop = y + kTemplateButtonHeight + kTemplateGap;
  // The grid fills the space down to the BB button. The max() keeps its rectangle at least one
  // unit high if the rows above ever use up the page.
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid, "", 0, WS_VISIBLE),
               CRect(kTemplateMargin, nGridTop, kPageSize.cx - kTemplateMargin,
                     std::max(nGridTop + 1, nBottom - kTemplateButtonHeight - kTemplateGap)));
  layout.Place(TemplateItem(IDC_INPUT_BUTTON_BB, DialogItemKind::PushButton, "권고안(BB)"),
               CRect(kTemplateMargin, nBottom - kTemplateButtonHeight, kTemplateMargin + kTemplateButtonWidth,
                     nBottom));
  layout.BottomBar();
  // The Default button runs ExecuteActionAA on this page, hence its caption. It is looked up in
  // t.items, so the loop belongs after BottomBar() and before the registration.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.strCaption = "권고안(AA)";
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CInputLayoutMidPile::GetThisMessageMap()
{
  // The four edits share one handler, which stores all settings together. The BB button goes
  // straight to its command, while AA arrives through OnButtonDefault.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutMidPile>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_MIDPILE_CROSS_BUTTON, &CInputLayoutMidPile::OnButtonCross)
          .OnEnKillFocus(IDC_MIDPILE_PROTRUSION, &CInputLayoutMidPile::OnKillFocusSetting)
          .OnEnKillFocus(IDC_MIDPILE_EMBED, &CInputLayoutMidPile::OnKillFocusSetting)
          .OnEnKillFocus(IDC_MIDPILE_SPACING, &CInputLayoutMidPile::OnKillFocusSetting)
          .OnEnKillFocus(IDC_MIDPILE_CROSS, &CInputLayoutMidPile::OnKillFocusSetting)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutMidPile::ExecuteActionBB)
          .Build();
  return &map;
}

CInputLayoutMidPile::CInputLayoutMidPile() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLayoutMidPile::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_MIDPILE_SPACING, m_dSpacing);
  DDX_Text(pDX, IDC_MIDPILE_PROTRUSION, m_dProtrusion);
  DDX_Text(pDX, IDC_MIDPILE_EMBED, m_dEmbed);
  DDX_Text(pDX, IDC_MIDPILE_CROSS, m_nCrossPosition);
}

void CInputLayoutMidPile::ReadSite()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // Zero stands for "not set yet". The girder spacing is written into the site, so a later change
  // of the girder type does not alter it, and a spacing set back to 0 is filled again on the next
  // read.
  if (pSite->m_dMidPileAutoSpacing == 0.0)
  {
    const CKsarLinning* pDeck = pSite->GetLining(pSite->GetLiningFirstKey());
    CKsarDBDataStd* pDBStd = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    // The deck, the catalogue root and its default catalogue may each be absent; the tests run
    // before GetJuhyeung is reached, and a null girder leaves the spacing at 0.
    const CKsarDBMainGirder* pGirder = pDeck && pDBStd && pDBStd->m_pDBDefault
                                           ? pDBStd->m_pDBDefault->GetJuhyeung(pDeck->GetIdxMainGirder())
                                           : nullptr;
    if (pGirder)
      pSite->m_dMidPileAutoSpacing = pGirder->m_dGirderSpace;
  }
  m_dProtrusion = pSite->m_dMidPileProtrusion;
  m_dEmbed = pSite->m_dMidPileEmbedDepth;
  m_dSpacing = pSite->m_dMidPileAutoSpacing;
  m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
  // Writes the members to the controls, so it has to follow the four assignments above.
  UpdateData(FALSE);
}

void CInputLayoutMidPile::OnPreInitDialog()
{
  // The anchors are registered before ResizeDlg() so that the first layout already uses them.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_MIDPILE_CROSS_BUTTON, IDC_MIDPILE_CROSS, IDC_INPUT_BUTTON_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  // SetDataInit shows the members without reading the site, so they are filled before the page is
  // loaded.
  ReadSite();
  LoadPage();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLayoutMidPile::SetDataInit()
{
  UpdateData(FALSE);
  m_Grid.SetGridDefault(1, 1, 0, 0, 1, 0);
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, 1, 1, 1, -1);
}

void CInputLayoutMidPile::SetDataSave()
{
  // The grid is not read when the edits already fail, and a refused save does not reach the base
  // class. The four settings are not stored here; OnKillFocusSetting does that.
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLayoutMidPile::OnKillFocusSetting()
{
  CKsarObj* pSite = GetCurrentSite();
  // A failed read leaves the site as it was, because nothing is stored before the exchange has
  // succeeded.
  if (!pSite || !UpdateData(TRUE))
    return;
  pSite->m_dMidPileProtrusion = m_dProtrusion;
  pSite->m_dMidPileEmbedDepth = m_dEmbed;
  pSite->m_dMidPileAutoSpacing = m_dSpacing;
  // A refused position, such as 12, puts the site's own value back into the edit. The three
  // lengths stored above stay stored.
  if (!CDlgCrossOption::StorePosition(*pSite, m_nCrossPosition))
  {
    m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
    UpdateData(FALSE);
  }
}

void CInputLayoutMidPile::OnButtonCross()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // The dialog edits this site, so it must be set before DoModal().
  m_dlgCross.SetSite(pSite);
  m_dlgCross.DoModal();
  // The result of DoModal() is not looked at; the edit shows whatever position the site holds
  // afterwards.
  m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
  UpdateData(FALSE);
}

void CInputLayoutMidPile::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

void CInputLayoutMidPile::ExecuteActionAA()
{
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
  {
    // StartAction takes no site argument, so the current site is handed to the manager first.
    pManage->SetTemp(GetCurrentSite());
    pManage->StartAction(kActionAtCrossings, "MidPile", 0);
  }
}

void CInputLayoutMidPile::ExecuteActionBB()
{
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
  {
    pManage->SetTemp(GetCurrentSite());
    // Same hand-over as in ExecuteActionAA; the action number is what selects the automatic
    // placement.
    pManage->StartAction(kActionAutomatic, "MidPile", 0);
  }
}
