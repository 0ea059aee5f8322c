// The bearing-beam page: its template, the beam table of the current deck, the two recommended
// layouts with their entities, Apply's rebuild and the two placement commands.
#include "StructureLayout/Deck/InputLiningBearingBeam.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"
#include "SiteAction.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Controls/ControlExchange.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Dialog/DataExchange.h"
#include "Member/EraseTakeOut.h"
#include "Member/SmartContainers.h"
#include "MessageBox.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <memory>
#include <set>

namespace
{
// clang-format off
const CSize kPageSize{460, 220};
constexpr int kRowHeight = 20;
// Beam i of the table stands in grid row i + kHeaderRows, so the first beam is in row 2.
constexpr int kHeaderRows = 2;
constexpr int kColumns = 13;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kReadOnly = GRID_ATTR_INDEX | GRID_ATTR_READONLY;
// This text is repeated in the top header row over columns 5 to 8, and kEndGroup over columns 9 to
// 12.
constexpr const char* kStartGroup = "시점부(거리 Or 포인터)";
constexpr const char* kEndGroup = "종점부(거리 Or 포인터)";
// Header rows 0 and 1 and the width of each column (the last keeps the grid's default).
const struct { const char* pszTop; const char* pszBottom; int nWidth; } kHeaders[kColumns] = {
    {"NO.\n", "NO.\n", 50},        {"", "", 40},                {"선택\n", "선택\n", 40},
    {"받침보\n", "받침보\n", 100}, {"브라켓\n", "브라켓\n", 100}, {kStartGroup, "선택", 100},
    {kStartGroup, "부재", 60},     {kStartGroup, "시점거리(X)", 80}, {kStartGroup, "종점거리(Y)", 80},
    {kEndGroup, "선택", 100},      {kEndGroup, "부재", 60},     {kEndGroup, "시점거리(X)", 80},
    {kEndGroup, "종점거리(Y)", 0}};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningBearingBeam::IDD;
  t.strCaption = "주형 받침보 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  PlaceSiteDeckSelectors(layout, nTop, true);
  const int nEditTop = nTop + kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nEditTop,
                   {{0, DialogItemKind::StaticLeft, "굴착벽면 상단에서의 이격거리(mm)", 120},
                    {IDC_BEARING_OFFSET, DialogItemKind::Edit, "", 50},
                    {0, DialogItemKind::StaticLeft, "설치 Elevation(mm)", 70},
                    {IDC_BEARING_ELEV, DialogItemKind::Edit, "", 50}});
  // The button row is fixed to the bottom of the layout's area first; the table then takes the
  // height left between the edits and the buttons.
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nEditTop + kTemplateButtonHeight + kTemplateGap, nRight,
                     nButtonTop - kTemplateGap));
  // The row starts one button width and a gap in from the margin, which leaves the first place at
  // the left free.
  PlaceTemplateRow(layout, kTemplateMargin + kTemplateButtonWidth + kTemplateGap, nButtonTop,
                   {{IDC_BEARING_DEFAULT_ELEV, DialogItemKind::PushButton, "권고안-2", kTemplateButtonWidth},
                    {IDC_BEARING_MANUAL, DialogItemKind::PushButton, "수동설치AA", kTemplateButtonWidth},
                    {IDC_BEARING_BRACKET, DialogItemKind::PushButton, "피스브라켓BB", kTemplateButtonWidth}});
  layout.BottomBar();
  // The standard button is not placed by this function but comes with the layout, so its caption
  // can be changed only once the layout has put it into t, and before t is registered.
  SetTemplateCaption(t, IDC_BUTTON_DEFAULT, "권고안-1");
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CString Decimal3(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}

} // namespace

// The map is built once, on the first call, and is chained to the base page's map. Messages
// without an entry here, such as a change of the site combo, are left to the base.
const CMessageMap* CInputLiningBearingBeam::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningBearingBeam>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_INPUT_COMBO_BOK, &CInputLiningBearingBeam::OnSelchangeComboBok)
          .OnEnKillFocus(IDC_BEARING_OFFSET, &CInputLiningBearingBeam::OnKillfocusOffset)
          .OnEnKillFocus(IDC_BEARING_ELEV, &CInputLiningBearingBeam::OnKillfocusElev)
          .OnBnClicked(IDC_BEARING_DEFAULT_ELEV, &CInputLiningBearingBeam::OnButtonDefaultByElev)
          .OnBnClicked(IDC_BEARING_MANUAL, &CInputLiningBearingBeam::ExecuteActionAA)
          .OnBnClicked(IDC_BEARING_BRACKET, &CInputLiningBearingBeam::ExecuteActionBB)
          .OnNotify(UDN_DELTAPOS, IDC_INPUT_SPIN_BOK, &CInputLiningBearingBeam::OnDeltaposSpinDeck)
          .Build();
  return &map;
}

CInputLiningBearingBeam::CInputLiningBearingBeam() : CKsarInputBaseDlg(IDD)
{
  // The page has no detail switch: its table is always shown.
  m_bShowDetail = TRUE;
  RegisterTemplate();
}

void CInputLiningBearingBeam::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_BOK, m_cbDeck);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_BEARING_OFFSET, m_dOffset);
  DDX_Text(pDX, IDC_BEARING_ELEV, m_dElev);
}

// The combos are handed to m_pStd before the deck is looked up through it, and the deck's offset
// and elevation are loaded before LoadPage(), so an exchange run there shows the current deck's
// values.
void CInputLiningBearingBeam::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_BEARING_DEFAULT_ELEV, IDC_BEARING_MANUAL, IDC_BEARING_BRACKET})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  if (m_pStd)
  {
    m_pStd->SetTempCombo(&m_cbSite);
    m_pStd->SetLinningCombo(&m_cbDeck);
  }
  LoadDeckValues();
  LoadPage();
}

// Null without a site, without m_pStd or when the site has no deck of the current key; the callers
// test for it before they use the deck.
CKsarLinning* CInputLiningBearingBeam::GetCurrentLinning() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite && m_pStd ? pSite->GetLining(m_pStd->GetLinningKey()) : nullptr;
}

// With no current deck, m_dOffset and m_dElev keep the values they had.
void CInputLiningBearingBeam::LoadDeckValues()
{
  if (const CKsarLinning* pDeck = GetCurrentLinning())
  {
    m_dOffset = pDeck->GetBearingOffsetFrTop();
    m_dElev = pDeck->GetBearingElev();
  }
}

// ---- the beam table ----------------------------------------------------------------------------------

void CInputLiningBearingBeam::SetGridData()
{
  m_rows.clear();
  m_arrBearingNames.RemoveAll();
  m_arrBracketNames.RemoveAll();
  CKsarLinning* pDeck = GetCurrentLinning();
  const CKsarDBDataStd* pCatalogue = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  // The names are added in catalogue order because the rows' nDB and nBracket are indices into
  // these two lists. Without a catalogue both lists stay empty.
  if (const CKsarDBDefault* pDB = pCatalogue ? pCatalogue->m_pDBDefault.get() : nullptr)
  {
    for (LONG i = 0; i < pDB->GetBearingSize(); ++i)
      m_arrBearingNames.Add(pDB->GetBearing(i)->m_strName);
    for (LONG i = 0; i < pDB->GetPieceBracketSize(); ++i)
      m_arrBracketNames.Add(pDB->GetPieceBracket(i)->m_strName);
  }
  // The cells added below are bound to addresses inside m_rows (&row.nCheck, &row.nDB,
  // &row.nBracket). All rows must therefore be in the vector before the first of those cells is
  // added; growing it later could move the rows and leave the cells with stale addresses.
  if (pDeck)
    for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
      m_rows.push_back({beam.GetKey(), beam.IsSelected(), beam.GetDBIndex(), beam.GetIdxPieceBracket()});
  const int nBeams = static_cast<int>(m_rows.size());
  m_Grid.SetGridDefault(nBeams + kHeaderRows, kColumns, kHeaderRows, 1, 1, 1);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, kHeaders[c].pszTop, kCentred);
    m_Grid.AddCell(1, c, kHeaders[c].pszBottom, kCentred);
    if (kHeaders[c].nWidth > 0)
      m_Grid.SetColumnWidth(c, kHeaders[c].nWidth);
  }
  for (int r = 0; r < nBeams + kHeaderRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int i = 0; i < nBeams; ++i)
  {
    CBeamRow& row = m_rows[i];
    // m_rows has entries only when pDeck is set, and their keys were read from the same deck just
    // above, so both pointers hold here.
    CKsarBearingBeam& beam = *pDeck->GetBearing(row.strKey);
    const int r = i + kHeaderRows;
    CString strNo;
    strNo.Format("P%d", i + 1);
    m_Grid.AddCell(r, 0, strNo, kCentred);
    // A wall beam shows its own text, read-only, where the other beams have a check box bound to
    // the row.
    if (beam.IsWallBeam())
      m_Grid.AddCell(r, 1, beam.m_strSelect, kCentred, kReadOnly);
    else
      m_Grid.AddCell(r, 1, &row.nCheck, kCentred, 0, CString(), GRID_KIND_CHECK);
    // Every row's radio cell is bound to the one m_nSelectRow; the range set after the loop makes
    // the column a single group.
    m_Grid.AddCell(r, 2, &m_nSelectRow, kCentred, 0, CString(), GRID_KIND_RADIO);
    m_Grid.AddCell(r, 3, &row.nDB, kCentred, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO, &m_arrBearingNames);
    m_Grid.AddCell(r, 4, &row.nBracket, kCentred, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                   &m_arrBracketNames);
    // Only wall beams with part flag 0 have values for columns 5 to 12; for all others these eight
    // cells are blank.
    const bool bEnds = beam.IsWallBeam() && beam.GetPartFlag() == 0;
    // Filling the table also writes to the beam: the wall's label is stored in its m_strSttMember.
    // Wall numbers count from 0 and labels from 1, so wall 0 becomes "W1".
    if (bEnds && beam.IsOnWall())
      beam.m_strSttMember.Format("W%d", static_cast<int>(beam.GetWallNo()) + 1);
    const CString texts[] = {bEnds ? beam.m_strSttKind : CString(),
                             bEnds ? beam.m_strSttMember : CString(),
                             bEnds ? Decimal3(beam.GetDistSttPart().x) : CString(),
                             bEnds ? Decimal3(beam.GetDistSttPart().y) : CString(),
                             bEnds ? beam.m_strSttKind : CString(),
                             bEnds ? beam.m_strSttMember : CString(),
                             bEnds ? Decimal3(beam.GetDistEndPart().x) : CString(),
                             bEnds ? Decimal3(beam.GetDistEndPart().y) : CString()};
    for (int c = 5; c < kColumns; ++c)
      m_Grid.AddCell(r, c, texts[c - 5], kCentred, kReadOnly);
  }
  if (nBeams > 0)
    m_Grid.SetLastCellRangeOfRadio(kHeaderRows, 2, nBeams + kHeaderRows - 1, 2);
}

// SetGridData() binds the cells first, and the grid's own UpdateData(FALSE) then brings the bound
// values into them. Each call rebuilds the table from the beams, so table edits not yet saved are
// lost.
void CInputLiningBearingBeam::SetDataInit()
{
  SetGridData();
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetRowCount() >= 2 && m_Grid.GetColumnCount() >= 2)
  {
    // The lower header cell above the check column becomes a check box itself. It starts ticked on
    // each refill, whatever the beams' own checks are.
    m_Grid.SetCellType(1, 1, GRID_TYPE_CHECK);
    m_Grid.SetCheck(1, 1, TRUE);
  }
  m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
  m_Grid.SetRedraw(TRUE);
}

// Both exchanges must succeed before any beam is written, so a refused input changes none of them.
// RefuseSave() leaves the mark that OnButtonApply() tests through IsSaveRefused(). The offset and
// the elevation are not written here; their kill-focus handlers store them.
void CInputLiningBearingBeam::SetDataSave()
{
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  if (CKsarLinning* pDeck = GetCurrentLinning())
    for (const CBeamRow& row : m_rows)
      if (CKsarBearingBeam* pBeam = pDeck->GetBearing(row.strKey))
      {
        pBeam->SetSelected(row.nCheck);
        pBeam->SetDBIndex(row.nDB);
        pBeam->SetIdxPieceBracket(row.nBracket);
      }
  CKsarInputBaseDlg::SetDataSave();
}

// ---- recommendations -------------------------------------------------------------------------------

void CInputLiningBearingBeam::SetDataDefault()
{
  // Layout by offset, the first recommendation. It replaces only the beams; their entities are
  // made afterwards by CreateMissingEntities(), which OnButtonDefault() calls.
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !m_pStd || !IsClickDefaultButton(m_pStd->m_nCurTempObj))
    return;
  pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  LayoutBeams(true);
}

// Expects the caller to have started the recommendation action, since the erase and the new beams
// are to belong to its step. Nothing changes when the deck has no item of its own in the tree.
void CInputLiningBearingBeam::LayoutBeams(bool bByOffset)
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarLinning* pDeck = GetCurrentLinning();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pDeck || !pManage || !GetDeckTreeItem(*pSite, *pDeck))
    return;
  // The old beams leave with their entities through the erase action, so no entity is left on a
  // deleted beam and the undo brings both back.
  ClearPickedEntities(*pManage);
  // The user's picks were cleared just above, so the erase takes exactly the entities selected
  // here. Beams without a live entity are not selected, and with none selected the erase is not
  // started.
  BOOL bAny = FALSE;
  for (const CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
    if (CVxEntityObj* pEtt = pManage->GetEtt(beam.GetKeyEtt()))
    {
      pEtt->SetSelection(TRUE);
      bAny = TRUE;
    }
  if (bAny)
    pManage->StartAction(kCmdActionErase, "Erase", 0);
  // The keys left after the erase. Comparing against them afterwards tells the new beams apart: if
  // only A was left and the layout adds B and C, just B and C are recorded for the undo.
  std::set<CString> before;
  for (const CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
    before.insert(beam.GetKey());
  // Neither call takes a value: the offset and the elevation were stored on the deck when their
  // edits lost the focus.
  if (bByOffset)
    pDeck->SetDefaultBearingBeamByOffset();
  else
    pDeck->SetDefaultBearingBeamByElev();
  // The new beams belong to the recommendation's step too: its undo takes them out again.
  if (CCmdActBase* pFrame = pManage->GetCurAction())
    for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
      if (!before.count(beam.GetKey()))
        pFrame->GetStep().AddAddedCompanion(KeepAddedForUndo(beam));
}

// Makes an entity for each beam whose stored entity key finds none, and commits them together.
// Beams that still have their entity are left alone, so a repeated call adds nothing.
void CInputLiningBearingBeam::CreateMissingEntities()
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarLinning* pDeck = GetCurrentLinning();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pDeck || !pManage)
    return;
  // May be null; the entities are then made all the same and only the filing under the group is
  // left out.
  CVxLtEntityItem* pParent = GetDeckTreeItem(*pSite, *pDeck, kTreeItemText);
  CVxHostProgressBar progress;
  progress.Start("주형받침보 생성.....");
  const INT_PTR n = pDeck->GetBearingSize();
  INT_PTR k = 0;
  std::vector<CVxEntityObj*> made;
  for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
  {
    ++k;
    CString strText;
    strText.Format("주형받침보 생성 [%d/%d]", static_cast<int>(k), static_cast<int>(n));
    // Whole percent, rounded down: the third of eight beams shows 37. The division is reached only
    // with a beam at hand, so an empty deck does not divide by zero.
    progress.SetPos(static_cast<LONG>(k * 100 / n), strText);
    if (pManage->GetEtt(beam.GetKeyEtt()))
      continue;
    // The unique_ptr owns the entity until release(), so an exception during its set-up does not
    // leak it. The site and both keys are set before Create().
    auto pEtt = std::make_unique<CSmartBeamBearing>();
    pEtt->SetTempObj(pSite);
    pEtt->SetKeyData(beam.GetKey());
    pEtt->SetKeyDataLinning(pDeck->GetKey());
    pEtt->Create();
    // Storing the entity's key on the beam is what makes the GetEtt() test above skip this beam
    // next time.
    beam.SetKeyEtt(pEtt->GetKey());
    CVxEntityObj* pAdded = pEtt.release();
    if (pParent)
      pParent->TakeLtEtt(pAdded);
    made.push_back(pAdded); // without a parent the commit puts it under the root
  }
  progress.Stop();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
  // Without this return, a deck whose beams all have entities would still start a commit with
  // nothing in it.
  if (made.empty())
    return;
  // The entities are queued first because the commit started below takes what was added for the
  // next action. One commit covers them all.
  for (CVxEntityObj* pEtt : made)
    pManage->AddObjForNextAction(pEtt);
  pManage->StartAction(kCmdActionCommit, "주형받침보 생성", 0);
}

void CInputLiningBearingBeam::OnButtonDefault()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage || !GetCurrentLinning())
    return;
  // The recommendation is started before anything is changed and closed only after the table is
  // refilled, so the erase, the new beams and the commit run while it is open.
  pManage->StartAction(kCmdActionRecommend, kRecommendName, 0);
  CKsarInputBaseDlg::OnButtonDefault();
  CreateMissingEntities();
  // The table shows the beams as they are now, also when the detail is hidden.
  SetDataInit();
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
}

void CInputLiningBearingBeam::OnButtonDefaultByElev()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage || !GetCurrentLinning())
    return;
  // Asked before the action starts, so a "no" leaves neither a change nor an open action behind.
  if (AfxMessageBox(kDefaultQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  pManage->StartAction(kCmdActionRecommend, kRecommendName, 0);
  LayoutBeams(false);
  CreateMissingEntities();
  SetDataInit();
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
}

// ---- Apply -------------------------------------------------------------------------------------------

void CInputLiningBearingBeam::OnButtonApply()
{
  // The table is saved first because the entities are rebuilt from the beams; after a refused save
  // nothing is rebuilt.
  SetDataSave();
  if (IsSaveRefused())
    return;
  CKsarLinning* pDeck = GetCurrentLinning();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pDeck || !pManage)
    return;
  CVxHostProgressBar progress;
  progress.Start("주형받침보 재생성.....");
  const INT_PTR n = pDeck->GetBearingSize();
  INT_PTR k = 0;
  for (const CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
  {
    ++k;
    CString strText;
    strText.Format("주형받침보 재생성 [%d/%d]", static_cast<int>(k), static_cast<int>(n));
    progress.SetPos(static_cast<LONG>(k * 100 / n), strText);
    // A beam whose entity is missing or is not a member entity gives null and is skipped: Apply
    // rebuilds existing entities and creates none.
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(beam.GetKeyEtt())))
    {
      pEtt->Modify();
      pEtt->RecreateCallList(-1);
    }
  }
  progress.Stop();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- the deck and its values -----------------------------------------------------------------------

void CInputLiningBearingBeam::OnSelchangeComboBok()
{
  // Choosing the deck already shown does nothing, which also keeps table edits not yet saved. For
  // another deck the index must be stored first, as the loads after it work on the current deck.
  if (!m_pStd || m_cbDeck.GetCurSel() == m_pStd->m_nCurLinning)
    return;
  m_pStd->m_nCurLinning = m_cbDeck.GetCurSel();
  LoadDeckValues();
  SetDataInit();
}

// The base handler moves to the other deck first; only then are that deck's offset and elevation
// loaded and written to the edits.
void CInputLiningBearingBeam::OnDeltaposSpinDeck(NMHDR* pNMHDR, LRESULT* pResult)
{
  OnDeltaposSpinLinningNo(pNMHDR, pResult);
  LoadDeckValues();
  UpdateData(FALSE);
}

// The offset goes to the deck as soon as the edit loses the focus, without waiting for Apply, so a
// recommendation clicked next already uses it. UpdateData(TRUE) reads the whole page, so a text
// refused in the elevation edit holds back the offset too.
void CInputLiningBearingBeam::OnKillfocusOffset()
{
  CKsarLinning* pDeck = GetCurrentLinning();
  if (pDeck && UpdateData(TRUE))
    pDeck->SetBearingOffsetFrTop(m_dOffset);
}

// As for the offset: stored on leaving the edit, for the layout by elevation, and only when the
// whole page's exchange succeeds.
void CInputLiningBearingBeam::OnKillfocusElev()
{
  CKsarLinning* pDeck = GetCurrentLinning();
  if (pDeck && UpdateData(TRUE))
    pDeck->SetBearingElev(m_dElev);
}

// ---- tree and commands --------------------------------------------------------------------------------

void CInputLiningBearingBeam::SetTreeChildItem()
{
  // The same item text under which CreateMissingEntities() looks for the parent of new entities.
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

void CInputLiningBearingBeam::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CKsarLinning* pDeck = GetCurrentLinning();
  if (!pSite || !pManage || !pDeck)
    return;
  // The site is set on the manager before the action is created, and the deck's key on the action
  // before it runs, so the command starts with both already known.
  pManage->SetTemp(pSite);
  CCmdActBase* pAction = pManage->CreateAction(kActionManual, 0);
  if (!pAction)
    return;
  pAction->SetKeyLinning(pDeck->GetKey());
  pManage->RunAction(pAction, "주형받침보 수동설치");
}

void CInputLiningBearingBeam::ExecuteActionBB()
{
  // Unlike the manual placement, this command is given the site only and no deck key, and the null
  // checks are left to the called function.
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionPieceBracket, "PeaceBracket");
}
