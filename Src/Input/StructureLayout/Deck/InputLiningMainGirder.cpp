// The main-girder page: its template, the deck and girder tables, the protrusions, the lining-board
// entities of Apply and the two girder placement commands.
#include "StructureLayout/Deck/InputLiningMainGirder.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "SiteAction.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Controls/ControlExchange.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Dialog/DataExchange.h"
#include "Member/SmartContainers.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <memory>

namespace
{
// clang-format off
const CSize kPageSize{460, 220};
constexpr int kRowHeight = 20;
// Number, selection, then X, Y, Z of the start and X, Y, Z of the end.
constexpr int kGirderColumns = 8;
// Girder i is shown in table row i + 2.
constexpr int kGirderHeaderRows = 2;
constexpr int kDecimals = 3;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr const char* kBoardGroup = "복공판";
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningMainGirder::IDD;
  t.strCaption = "주형보 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  const int nLeft = PlaceSiteDeckSelectors(layout, nTop, true);
  PlaceTemplateRow(layout, nLeft, nTop,
                   {{0, DialogItemKind::StaticLeft, "시점 돌출길이(mm)", 65},
                    {IDC_GIRDER_PROTRUSION_STT, DialogItemKind::Edit, "", 40},
                    {0, DialogItemKind::StaticLeft, "종점 돌출길이(mm)", 65},
                    {IDC_GIRDER_PROTRUSION_END, DialogItemKind::Edit, "", 40}});
  // Both tables share the height between the selector row and the bottom buttons and split the
  // width at 230, half of the 460 page, with half a gap on either side.
  const int nGridTop = nTop + kTemplateButtonHeight + kTemplateGap;
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  const int nMiddle = kPageSize.cx / 2;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, nMiddle - kTemplateGap / 2, nButtonTop - kTemplateGap));
  layout.Place(TemplateItem(IDC_INPUT_GRID2, DialogItemKind::Grid),
               CRect(nMiddle + kTemplateGap / 2, nGridTop, nRight, nButtonTop - kTemplateGap));
  PlaceTemplateRow(layout, kTemplateMargin + kTemplateButtonWidth + kTemplateGap, nButtonTop,
                   {{IDC_GIRDER_ACTION_BB, DialogItemKind::PushButton, "권고안(BB)", kTemplateButtonWidth}});
  layout.BottomBar();
  // The default button gets the AA caption because OnButtonDefault runs ExecuteActionAA on this
  // page; BB has its own button.
  SetTemplateCaption(t, IDC_BUTTON_DEFAULT, "권고안(AA)");
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

const CMessageMap* CInputLiningMainGirder::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningMainGirder>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_GIRDER_ACTION_BB, &CInputLiningMainGirder::ExecuteActionBB)
          .OnEnKillFocus(IDC_GIRDER_PROTRUSION_STT, &CInputLiningMainGirder::OnKillfocusProtrusionStt)
          .OnEnKillFocus(IDC_GIRDER_PROTRUSION_END, &CInputLiningMainGirder::OnKillfocusProtrusionEnd)
          .OnCbnSelChange(IDC_INPUT_COMBO_BOK, &CInputLiningMainGirder::OnSelchangeComboBok)
          .Build();
  return &map;
}

CInputLiningMainGirder::CInputLiningMainGirder() : CKsarInputBaseDlg(IDD)
{
  // The page has no detail switch: its two tables are always shown.
  m_bShowDetail = TRUE;
  RegisterTemplate();
}

void CInputLiningMainGirder::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_BOK, m_cbDeck);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_INPUT_GRID2, m_GridGirder);
  // Both lengths are exchanged by every UpdateData, so unreadable text in one edit also holds back
  // storing the other.
  DDX_Text(pDX, IDC_GIRDER_PROTRUSION_STT, m_dProtrusionStt);
  DDX_Text(pDX, IDC_GIRDER_PROTRUSION_END, m_dProtrusionEnd);
}

void CInputLiningMainGirder::OnPreInitDialog()
{
  // The tables meet at the bottom and top centre, so a wider page is shared between them.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_CENTER);
  SetResize(IDC_INPUT_GRID2, SZ_TOP_CENTER, SZ_BOTTOM_RIGHT);
  SetResize(IDC_GIRDER_ACTION_BB, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (m_pStd)
  {
    m_pStd->SetTempCombo(&m_cbSite);
    m_pStd->SetLinningCombo(&m_cbDeck);
  }
  ResizeDlg();
  // Fills the two members from the deck before an UpdateData(FALSE) can write them to the edits.
  LoadProtrusions();
  LoadPage();
}

CKsarLinning* CInputLiningMainGirder::GetComboLinning() const
{
  const CKsarObj* pSite = GetCurrentSite();
  // Follows the deck key kept by m_pStd, so it can name a different deck from the radio row of
  // GetRadioLinning.
  return pSite && m_pStd ? pSite->GetLining(m_pStd->GetLinningKey()) : nullptr;
}

CKsarLinning* CInputLiningMainGirder::GetRadioLinning() const
{
  const CKsarObj* pSite = GetCurrentSite();
  // The radio index outlives a refill of the list. With index 4 and only three decks listed the
  // result is null, and the girder table is then emptied.
  if (!pSite || m_nSelectDeck < 0 || m_nSelectDeck >= static_cast<int>(m_deckRows.size()))
    return nullptr;
  return pSite->GetLining(m_deckRows[m_nSelectDeck].strKey);
}

void CInputLiningMainGirder::LoadProtrusions()
{
  // Without a deck the members keep their previous values.
  if (const CKsarLinning* pDeck = GetComboLinning())
  {
    m_dProtrusionStt = pDeck->GetMGirderProtrusionStt();
    m_dProtrusionEnd = pDeck->GetMGirderProtrusionEnd();
  }
}

// ---- the deck table ------------------------------------------------------------------------------

void CInputLiningMainGirder::SetGridData()
{
  m_deckRows.clear();
  m_arrGirderNames.RemoveAll();
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarDBDataStd* pCatalogue = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  const CKsarDBDefault* pDB = pCatalogue ? pCatalogue->m_pDBDefault.get() : nullptr;
  // Names are added in catalogue order, so the position chosen in the section list is the index
  // stored in the deck.
  if (pDB)
    for (LONG i = 0; i < pDB->GetJuhyeungSize(); ++i)
      m_arrGirderNames.Add(pDB->GetJuhyeung(i)->m_strName);
  // Only the decks whose deck-plate index finds a record are listed; the radio row counts them.
  if (pSite && pDB)
    for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(pSite->m_mapLinning))
      if (deck.GetIdxBokgong() >= 0 && deck.GetIdxBokgong() < pDB->GetBokgongSize())
        m_deckRows.push_back({deck.GetKey(), deck.GetIdxMainGirder()});
  // From here the list must not grow: the cells below hold addresses inside m_deckRows, and a
  // reallocation would leave them dangling. Rows count listed decks only, so if the second of
  // three decks has no record, radio index 1 means the third.
  const int nDecks = static_cast<int>(m_deckRows.size());
  m_Grid.SetGridDefault(nDecks + 1, 4, 1, 1, 1, 1);
  const char* headers[] = {"NO.\n", "복공 명칭", "복공 명칭", "주형종류"};
  const int widths[] = {50, 30, 100, 80};
  for (int c = 0; c < 4; ++c)
  {
    m_Grid.AddCell(0, c, headers[c], kCentred);
    m_Grid.SetColumnWidth(c, widths[c]);
  }
  for (int r = 0; r <= nDecks; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int i = 0; i < nDecks; ++i)
  {
    CString strNo;
    strNo.Format("%d", i + 1);
    m_Grid.AddCell(i + 1, 0, strNo, kCentred);
    // Every row binds the same m_nSelectDeck; the range set after the loop makes these cells one
    // radio group.
    m_Grid.AddCell(i + 1, 1, &m_nSelectDeck, kCentred, 0, CString(), GRID_KIND_RADIO);
    // The keys were taken from this site's map just above, so each lookup finds its deck, and a
    // row can exist only when pSite is set.
    m_Grid.AddCell(i + 1, 2, pSite->GetLining(m_deckRows[i].strKey)->GetLinningName(), kCentred,
                   GRID_ATTR_READONLY);
    m_Grid.AddCell(i + 1, 3, &m_deckRows[i].nGirderType, kCentred, GRID_ATTR_INDEX, CString(),
                   GRID_KIND_COMBO, &m_arrGirderNames);
  }
  // An empty list would give a range from row 1 to row 0, so no group is set then.
  if (nDecks > 0)
    m_Grid.SetLastCellRangeOfRadio(1, 1, nDecks, 1);
}

// ---- the girder table ------------------------------------------------------------------------------

void CInputLiningMainGirder::SetGridGirders()
{
  m_girderRows.clear();
  // Reads m_deckRows, so SetGridData has to have filled it first.
  const CKsarLinning* pDeck = GetRadioLinning();
  if (!pDeck)
  {
    m_GridGirder.SetGridDefault(0, 0, 0, 0, 1, 0);
    return;
  }
  // The rows are copies: edits in the table reach the girders only through SetDataSave, which
  // finds them again by key.
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(pDeck->GetMapMainGirder()))
    m_girderRows.push_back(
        {girder.GetKey(), girder.IsTakeOff(), girder.GetPositionStt(), girder.GetPositionEnd()});
  const int nGirders = static_cast<int>(m_girderRows.size());
  m_GridGirder.SetGridDefault(nGirders + kGirderHeaderRows, kGirderColumns, kGirderHeaderRows, 1, 1, 0);
  const char* top[] = {"NO.", "선택", "시점부", "시점부", "시점부", "종점부", "종점부", "종점부"};
  const char* bottom[] = {"NO.", "", "X", "Y", "Z", "X", "Y", "Z"};
  for (int c = 0; c < kGirderColumns; ++c)
  {
    m_GridGirder.AddCell(0, c, top[c], kCentred);
    m_GridGirder.AddCell(1, c, bottom[c], kCentred);
    m_GridGirder.SetColumnWidth(c, c == 0 ? 50 : c == 1 ? 40 : 70);
  }
  m_GridGirder.SetCellType(1, 1, GRID_TYPE_CHECK);
  for (int r = 0; r < nGirders + kGirderHeaderRows; ++r)
    m_GridGirder.SetRowHeight(r, kRowHeight);
  for (int i = 0; i < nGirders; ++i)
  {
    // A reference, since the cells bind to the fields of the stored row; a local copy would be
    // gone after this pass of the loop.
    CGirderRow& row = m_girderRows[i];
    const int r = i + kGirderHeaderRows;
    CString strLabel;
    // The label is the row position, not the girder's key: the first girder is Ju1 whatever its
    // key.
    strLabel.Format("Ju%d", i + 1);
    m_GridGirder.AddCell(r, 0, strLabel, kCentred);
    m_GridGirder.AddCell(r, 1, &row.nSelect, kCentred, 0, CString(), GRID_KIND_CHECK);
    // Value c goes to column c + 2, so vEnd.x, at index 3, lands in column 5.
    double* values[] = {&row.vStt.x, &row.vStt.y, &row.vStt.z, &row.vEnd.x, &row.vEnd.y, &row.vEnd.z};
    for (int c = 0; c < 6; ++c)
    {
      m_GridGirder.AddCell(r, c + 2, values[c], kCentred);
      // Takes no row or column, so it must directly follow the AddCell of its value.
      m_GridGirder.SetCellDec(kDecimals);
    }
  }
}

void CInputLiningMainGirder::SetDataInit()
{
  // The deck list comes first because the girder table looks its deck up in it. Only when both
  // tables are laid out are the bound values written to the screen.
  SetGridData();
  SetGridGirders();
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_GridGirder.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
  // With no radio deck the girder table has no rows at all, so there is no heading to merge.
  if (m_GridGirder.GetRowCount() > 0)
    m_GridGirder.MergeGrid(0, 1, 0, kGirderColumns - 1, TRUE, TRUE, 1, -1);
  m_Grid.SetRedraw(TRUE);
  m_GridGirder.SetRedraw(TRUE);
}

void CInputLiningMainGirder::SetDataSave()
{
  // The girder rows belong to the deck they were filled from, whatever the radio row says now.
  const CKsarLinning* pGirderDeck = GetRadioLinning();
  // All three exchanges must succeed before a girder or deck is written, so a refused save changes
  // neither.
  if (!m_GridGirder.UpdateData(TRUE) || !UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  if (pGirderDeck)
    for (const CGirderRow& row : m_girderRows)
      if (CKsarMainGirder* pGirder = pGirderDeck->GetMainGirder(row.strKey))
      {
        pGirder->SetTakeOff(row.nSelect);
        pGirder->SetPositionStt(row.vStt);
        pGirder->SetPositionEnd(row.vEnd);
        // The plan points repeat X and Y of the same ends: a start of (10, 5, -2) gives the plan
        // point (10, 5). They are set here so that the two stay in step.
        pGirder->SetPosPlanStt(CDPoint(row.vStt.x, row.vStt.y));
        pGirder->SetPosPlanEnd(CDPoint(row.vEnd.x, row.vEnd.y));
      }
  if (const CKsarObj* pSite = GetCurrentSite())
    for (const CDeckRow& row : m_deckRows)
      if (CKsarLinning* pDeck = pSite->GetLining(row.strKey))
        pDeck->SetIdxMainGirder(row.nGirderType);
  CKsarInputBaseDlg::SetDataSave();
}

// ---- Apply: the lining boards --------------------------------------------------------------------

void CInputLiningMainGirder::OnButtonApply()
{
  SetDataSave();
  // Boards are not built from values that could not be saved.
  if (IsSaveRefused())
    return;
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  int nMade = 0;
  // Goes through all decks of the site, including those the table leaves out.
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
  {
    CVxLtEntityItem* pGroup = GetDeckTreeItem(*pSite, deck, kBoardGroup);
    // The boards' display lists are rebuilt one by one; the repaint below shows the group.
    for (CKsarLinningBoard& board : SmartItems<CKsarLinningBoard>(deck.GetMapLinningBoard()))
    {
      // A board that already has an entity is refreshed in place and not counted, so it adds
      // nothing to the creation step.
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(board.GetKeyEtt())))
      {
        pEtt->SetKeyData(board.GetKey());
        pEtt->Modify();
        pEtt->RecreateCallList(-1);
        continue;
      }
      auto pEtt = std::make_unique<CSmartBeamLinningBoard>();
      // The site and both keys are set before Make, which takes no arguments and has only the
      // entity's own state to work from.
      pEtt->SetTempObj(pSite);
      pEtt->SetKeyData(board.GetKey());
      pEtt->SetKeyLinning(deck.GetKey());
      pEtt->Make();
      // Remembers the entity in the board, so the next Apply finds it and takes the rebuild branch
      // instead of making a second one.
      board.SetKeyEtt(pEtt->GetKey());
      // The smart pointer gives up ownership here, so the entity survives the end of this pass;
      // from now on the raw pointer is handed on.
      CVxEntityObj* pAdded = pEtt.release();
      if (pGroup)
        pGroup->TakeLtEtt(pAdded);
      pManage->AddObjForNextAction(pAdded); // without the group the commit puts it under the root
      ++nMade;
    }
  }
  // The new board entities are one undoable step.
  if (nMade > 0)
  {
    CString strName;
    strName.Format("Create %d Object(s)", nMade);
    pManage->RunAction(pManage->CreateAction(kCmdActionCommit, 0), strName);
  }
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- the deck combo and its values -------------------------------------------------------------------

void CInputLiningMainGirder::OnSelchangeComboBok()
{
  if (!m_pStd)
    return;
  // The index must be stored first, because LoadProtrusions finds the deck through m_pStd; the
  // other way round the edits would show the previous deck's lengths. The girder table stays as it
  // is, as it follows the radio row.
  m_pStd->m_nCurLinning = m_cbDeck.GetCurSel();
  LoadProtrusions();
  UpdateData(FALSE);
}

void CInputLiningMainGirder::OnKillfocusProtrusionStt()
{
  CKsarLinning* pDeck = GetComboLinning();
  // Written straight to the combo's deck when the edit loses focus; SetDataSave doesn't store the
  // protrusions.
  if (pDeck && UpdateData(TRUE))
    pDeck->SetMGirderProtrusionStt(m_dProtrusionStt);
}

void CInputLiningMainGirder::OnKillfocusProtrusionEnd()
{
  CKsarLinning* pDeck = GetComboLinning();
  // The exchange reads both edits, but only the end length is stored here; the start length has
  // its own handler.
  if (pDeck && UpdateData(TRUE))
    pDeck->SetMGirderProtrusionEnd(m_dProtrusionEnd);
}

// ---- tree and commands --------------------------------------------------------------------------------

void CInputLiningMainGirder::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

void CInputLiningMainGirder::ExecuteActionAA()
{
  // Reached from the default button too; it differs from BB only in the action id and name, and
  // both start on the current site.
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionSingle, "MainGirder_AA");
}

void CInputLiningMainGirder::ExecuteActionBB()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionMultiple, "MainGirder_BB");
}
