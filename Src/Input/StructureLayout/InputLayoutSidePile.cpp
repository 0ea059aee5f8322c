// The side-pile page: its template, the per-wall, per-pile and corner-pile tables with their saves, the pile
// edits, the rebuild of the side-pile entities and the side-pile bracing command.
#include "StructureLayout/InputLayoutSidePile.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/InputBasePlan.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Commands/RetWallLayout.h"
#include "Commands/WallEntities.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "KsarMessages.h"
#include "Member/KsarSmartData.h"
#include "MessageBus.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Support/Layout/PileFaceSupports.h"
#include "Tree/XTTreeCtrl.h"
#include "VxHostProgressBar.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/SidePileTypeSync.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CSize kPageSize{420, 200};
// Heights and widths of the grid's cells, shared by the three tables this page can show.
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 100;
constexpr int kWallSectionWidth = 150;
constexpr int kPileColumnWidth = 120;
constexpr int kWallKindSidePiles = 5; // catalogue wall kind whose segments carry the side piles
// The order is the meaning: the combo index is used directly as m_nInputMode and compared with
// kPerPile, so a reordered or inserted text would switch the page to the wrong table.
constexpr const char* kInputModes[] = {"흙막이벽 별 측면파일 설정", "측면파일 개별 설정"};
// The texts are indexed by the kRow constants below and must stay in their order.
// OnCellChangedData recognises an edited row by comparing its header cell with these texts, so two
// rows must not share one text.
constexpr const char* kPileHeaders[] = {"구분", "위치(mm)", "간격(mm)", "돌출높이(mm)", "근입깊이(mm)", "유무", "종류"};
// Rows of the pile table, from the top.
constexpr int kRowName = 0, kRowDist = 1, kRowSpace = 2, kRowProtrusion = 3, kRowEmbed = 4, kRowUse = 5, kRowSection = 6;
// Must equal the number of kPileHeaders entries, because SetGridPiles loops up to it to read them
// and sizes the grid with it.
constexpr int kPileRows = 7;
// These are stored values as well as labels: the chosen text goes unchanged from the combo cell
// through CCornerRow to SetCornerPileType.
constexpr const char* kCornerTypes[] = {"A type", "B type"};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutSidePile::IDD;
  t.strCaption = "측면파일 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  // The controls of the top row from left to right, with their widths. The label has id 0 because
  // no code addresses it.
  const struct
  {
    UINT nID;
    DialogItemKind kind;
    const char* pszCaption;
    int cx;
  } row[] = {{IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", 65},
             {0, DialogItemKind::StaticLeft, "흙막이벽", 30},
             {IDC_SIDEPILE_WALL, DialogItemKind::ComboBox, "", 60},
             {IDC_SIDEPILE_KIND_PILES, DialogItemKind::AutoRadioButton, "", 10},
             {IDC_SIDEPILE_MODE, DialogItemKind::ComboBox, "", 100},
             {IDC_SIDEPILE_KIND_CORNERS, DialogItemKind::AutoRadioButton, "코너파일 설정", 58}};
  int nLeft = kTemplateMargin;
  for (const auto& item : row)
  {
    // The drop-down list style keeps the user from typing free text, so a combo can only yield one
    // of its listed items.
    DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
    // WS_GROUP on the first radio button opens the group, and the second one carries no such
    // style, so the two exclude each other when clicked.
    if (item.nID == IDC_SIDEPILE_KIND_PILES)
      dwStyle = WS_GROUP;
    layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
                 CRect(nLeft, nTop, nLeft + item.cx, nTop + kTemplateButtonHeight));
    // Each control starts where the one before it ended plus the gap. The site combo is 65 wide,
    // so the label begins at kTemplateMargin + 65 + kTemplateGap; changing one width shifts
    // everything to its right.
    nLeft += item.cx + kTemplateGap;
  }
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  // The grid takes what remains between the control row and the bottom of the layout area, so a
  // taller page enlarges the grid alone.
  const int nGridTop = nTop + kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, nRight, layout.GetAreaBottom()));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Exact linear search, used to keep a wall key from entering the relay and edited lists twice; a
// duplicate would make RelayPiles run twice for one wall.
BOOL Contains(const CStringArray& arr, const CString& str)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (arr[i] == str)
      return TRUE;
  return FALSE;
}

// Rebuilds one member entity and then its call list, in that order so that what is drawn comes
// from the new shape. A key without an entity, or with an entity of another class, fails the cast
// and is skipped silently.
void RecreateEntity(CCmdManage& manage, const CString& strKeyEtt)
{
  if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(manage.GetEtt(strKeyEtt)))
  {
    pEtt->Make();
    pEtt->RecreateCallList(-1);
  }
}

} // namespace

const CMessageMap* CInputLayoutSidePile::GetThisMessageMap()
{
  // Built once on the first call and chained to the base map, so messages not listed here still
  // reach the base page. Both radio buttons share one handler, which reads the button state
  // itself.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutSidePile>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_SIDEPILE_WALL, &CInputLayoutSidePile::OnSelchangeWall)
          .OnCbnSelChange(IDC_SIDEPILE_MODE, &CInputLayoutSidePile::OnSelchangeMode)
          .OnBnClicked(IDC_SIDEPILE_KIND_PILES, &CInputLayoutSidePile::OnClickEditKind)
          .OnBnClicked(IDC_SIDEPILE_KIND_CORNERS, &CInputLayoutSidePile::OnClickEditKind)
          .Build();
  return &map;
}

CInputLayoutSidePile::CInputLayoutSidePile() : CKsarInputBaseDlg(IDD)
{
  // The template has to be registered before the dialog window is created from IDD, which is why
  // the constructor does it.
  RegisterTemplate();
}

void CInputLayoutSidePile::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_SIDEPILE_WALL, m_cbWall);
  DDX_Control(pDX, IDC_SIDEPILE_MODE, m_cbMode);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

void CInputLayoutSidePile::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  // Emptied first so that a repeated initialisation does not list the modes twice.
  m_cbMode.ResetContent();
  for (const char* psz : kInputModes)
    m_cbMode.AddString(psz);
  m_cbMode.SetCurSel(m_nInputMode);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  ResizeDlg();
  LoadPage();
}

CKsarRetainingWall* CInputLayoutSidePile::GetCurrentWall() const
{
  // Gives null for no site, an empty wall list and an index of -1, which the combo returns when
  // nothing is selected. Callers rely on this instead of checking the index themselves.
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || m_nWallIndex < 0 || m_nWallIndex >= m_arrKeyWall.GetSize())
    return nullptr;
  return pSite->GetRetainingWall(m_arrKeyWall[m_nWallIndex]);
}

// ---- tables ----------------------------------------------------------------------------------------

void CInputLayoutSidePile::SetGridData()
{
  // The wall keys are read again on each fill, and the combo is filled in the same order, so a
  // combo index is also an index into m_arrKeyWall.
  CInputBasePlan::GetArrKeyRetainingWallByName(GetCurrentSite(), this, m_arrKeyWall);
  const CKsarObj* pSite = GetCurrentSite();
  m_cbWall.ResetContent();
  for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
    m_cbWall.AddString(pSite->GetRetainingWall(m_arrKeyWall[i])->GetWallName());
  // The list may have become shorter since the last fill. With 2 walls left and index 4, the page
  // falls back to the first wall; with no walls the index is 0 and GetCurrentWall gives null.
  if (m_nWallIndex >= m_arrKeyWall.GetSize())
    m_nWallIndex = 0;
  m_cbWall.SetCurSel(m_nWallIndex);
  // All three row lists are emptied and just one is filled again. SetDataSave runs through all
  // three, so this is what limits a save to the table on show.
  m_wallRows.clear();
  m_pileRows.clear();
  m_cornerRows.clear();
  if (m_nEditKind == kEditCornerPiles)
    SetGridCorners();
  else if (m_nInputMode == kPerPile)
    SetGridPiles();
  else
    SetGridWalls();
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  m_Grid.SetRedraw(TRUE);
}

void CInputLayoutSidePile::SetGridWalls()
{
  const CKsarObj* pSite = GetCurrentSite();
  // The row list is completed before the first cell is added. The cells get the addresses of row
  // members, and a later push_back could move the rows and leave those addresses dangling.
  for (INT_PTR i = 0; pSite && i < m_arrKeyWall.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]);
    m_wallRows.push_back({m_arrKeyWall[i], pWall->GetSidePileSection(), pWall->GetSidePileSpace(),
                          pWall->GetTopExtension(), pWall->GetBottomExtension(), pWall->GetApply3D()});
  }
  const int nRows = static_cast<int>(m_wallRows.size());
  // Two header rows stand above the walls, so wall r is on grid row r + 2. Without a site there
  // are no rows, and the loop below that uses pSite does not run.
  m_Grid.SetGridDefault(nRows + 2, 6, 2, 1, 1, 0);
  const char* headers[] = {"흙막이벽명",   "측면파일 종류", "설치간격(mm)",
                           "돌출높이(mm)", "근입깊이(mm)",  "3D 적용"};
  for (int c = 0; c < 6; ++c)
  {
    m_Grid.AddCell(0, c, c == 0 ? "흙막이벽명" : "측면파일");
    m_Grid.AddCell(1, c, headers[c]);
    m_Grid.SetColumnWidth(c, c == 1 ? kWallSectionWidth : kColumnWidth);
  }
  for (int r = 0; r < nRows + 2; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int r = 0; r < nRows; ++r)
  {
    CWallRow& row = m_wallRows[r];
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(row.strKey);
    CStringArray types;
    pWall->GetSidePileSectionType(types);
    m_Grid.AddCell(r + 2, 0, pWall->GetWallName());
    m_Grid.AddCell(r + 2, 1, &row.strSection, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &types);
    m_Grid.AddCell(r + 2, 2, &row.dSpace);
    m_Grid.AddCell(r + 2, 3, &row.dProtrusion);
    m_Grid.AddCell(r + 2, 4, &row.dEmbed);
    m_Grid.AddCell(r + 2, 5, &row.nApply3D, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  }
  // The name header spans both header rows, and the group title in row 0 spans the value columns 1
  // to 5. The last index has to follow the number of columns.
  m_Grid.SetMergeRow(0, 1, 0);
  m_Grid.SetMergeCol(0, 1, 5);
}

void CInputLayoutSidePile::SetGridCorners()
{
  const CKsarObj* pSite = GetCurrentSite();
  for (INT_PTR i = 0; pSite && i < m_arrKeyWall.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]);
    // Protrusion and embedment are the same two wall values that the per-wall table shows, so an
    // edit in either table appears in the other after a reload.
    m_cornerRows.push_back({m_arrKeyWall[i], pWall->GetCornerPileType(), pWall->GetCornerPileAngle(),
                            pWall->GetTopExtension(), pWall->GetBottomExtension()});
  }
  const int nRows = static_cast<int>(m_cornerRows.size());
  m_Grid.SetGridDefault(nRows + 2, 5, 2, 1, 1, 0);
  const char* headers[] = {"흙막이벽명", "코너파일 종류", "설치각도", "돌출높이(mm)", "근입깊이(mm)"};
  for (int c = 0; c < 5; ++c)
  {
    m_Grid.AddCell(0, c, c == 0 ? "흙막이벽명" : "측면파일");
    m_Grid.AddCell(1, c, headers[c]);
    m_Grid.SetColumnWidth(c, kColumnWidth);
  }
  for (int r = 0; r < nRows + 2; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  // One list serves all rows because the corner types do not depend on the wall, unlike the
  // section types, which SetGridWalls asks of each wall.
  CStringArray types;
  for (const char* psz : kCornerTypes)
    types.Add(psz);
  for (int r = 0; r < nRows; ++r)
  {
    CCornerRow& row = m_cornerRows[r];
    m_Grid.AddCell(r + 2, 0, pSite->GetRetainingWall(row.strKey)->GetWallName());
    m_Grid.AddCell(r + 2, 1, &row.strType, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &types);
    m_Grid.AddCell(r + 2, 2, &row.dAngle);
    m_Grid.AddCell(r + 2, 3, &row.dProtrusion);
    m_Grid.AddCell(r + 2, 4, &row.dEmbed);
  }
  m_Grid.SetMergeRow(0, 1, 0);
  m_Grid.SetMergeCol(0, 1, 4);
}

void CInputLayoutSidePile::SetGridPiles()
{
  CKsarRetainingWall* pWall = GetCurrentWall();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // Without a wall, its catalogue data or the command manager, the row list stays empty and just
  // the header column is drawn.
  if (pWall && pWall->GetDBDataLast() && pManage)
  {
    CStringArray keys;
    pWall->GetSortedSidePileKeyArray(keys);
    double dPrevious = 0.0;
    BOOL bFirst = TRUE;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      CKsarSidePile* pPile = pWall->GetSidePile(keys[i]);
      // A pile without an entity gets no column, since the name row is read from the entity. It
      // also leaves dPrevious alone, so the next spacing is measured from the last pile shown.
      if (!pPile || !pManage->GetEtt(pPile->GetKeyEtt()))
        continue;
      // Spacing is derived from the positions and written back to the pile, so filling the table
      // changes the members. Positions 0, 2000 and 3800 give spacings 0, 2000 and 1800; the first
      // shown pile gets 0 wherever it stands.
      pPile->SetSpacing(bFirst ? 0.0 : pPile->GetDistance() - dPrevious);
      dPrevious = pPile->GetDistance();
      bFirst = FALSE;
      m_pileRows.push_back({keys[i], pPile->GetDistance(), pPile->GetSpacing(), pPile->GetProtrusion(),
                            pPile->GetEmbedment(), pPile->IsUse(), pWall->GetSidePileBeamSection(keys[i])});
    }
  }
  const int nCols = static_cast<int>(m_pileRows.size());
  // This table lies on its side: each pile is a column and each property a row. Column 0 holds the
  // headers, so pile c is in column c + 1.
  m_Grid.SetGridDefault(kPileRows, nCols + 1, 0, 1, 1, 0);
  for (int r = 0; r < kPileRows; ++r)
  {
    m_Grid.AddCell(r, 0, kPileHeaders[r]);
    m_Grid.SetRowHeight(r, kRowHeight);
  }
  m_Grid.SetColumnWidth(0, kColumnWidth);
  // Besides ending an empty table, this guards the code below: pWall and pManage are used there
  // unchecked, and a row exists only if both were found.
  if (nCols == 0)
    return;
  CStringArray types;
  pWall->GetSidePileSectionType(types);
  for (int c = 0; c < nCols; ++c)
  {
    CPileRow& pile = m_pileRows[c];
    const int col = c + 1;
    const CVxEntityObj* pEtt = pManage->GetEtt(pWall->GetSidePile(pile.strKey)->GetKeyEtt());
    m_Grid.AddCell(kRowName, col, pEtt->GetLtName());
    m_Grid.AddCell(kRowDist, col, &pile.dDist);
    m_Grid.AddCell(kRowSpace, col, &pile.dSpace);
    m_Grid.AddCell(kRowProtrusion, col, &pile.dProtrusion);
    m_Grid.AddCell(kRowEmbed, col, &pile.dEmbed);
    m_Grid.AddCell(kRowUse, col, &pile.nUse, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    m_Grid.AddCell(kRowSection, col, &pile.strSection, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                   &types);
    m_Grid.SetColumnWidth(col, kPileColumnWidth);
  }
}

void CInputLayoutSidePile::SetDataInit()
{
  // The radio buttons are set from m_nEditKind first, so they agree with the table that
  // SetGridData chooses by the same member. The last two calls then bring the page's and the
  // grid's values to the screen.
  CheckRadioButton(static_cast<int>(IDC_SIDEPILE_KIND_PILES), static_cast<int>(IDC_SIDEPILE_KIND_CORNERS),
                   static_cast<int>(m_nEditKind == kEditCornerPiles ? IDC_SIDEPILE_KIND_CORNERS
                                                                    : IDC_SIDEPILE_KIND_PILES));
  SetGridData();
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
}

// ---- saving --------------------------------------------------------------------------------------------

void CInputLayoutSidePile::InitPiles(CKsarRetainingWall& wall)
{
  // Gives every pile of the wall the wall's own values again, which overwrites edits made to
  // single piles. Callers must therefore set the wall's values first.
  CStringArray keys;
  wall.GetSortedSidePileKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    wall.InitSidePileDefaultData(keys[i]);
}

// Remembers for each wall the pile half depth its supports were last placed for. emplace does not
// replace an existing entry, so several saves before one Apply keep the first value: with 150 laid
// and sections of 175 and then 200 chosen, 150 stays. OnButtonApply compares against it and then
// clears the map.
void CInputLayoutSidePile::KeepLaidHalfDepths()
{
  const CKsarObj* pSite = GetCurrentSite();
  for (INT_PTR i = 0; pSite && i < m_arrKeyWall.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]))
      m_mapLaidHalfDepth.emplace(m_arrKeyWall[i], pWall->GetWidthSidePile(1));
}

void CInputLayoutSidePile::SetDataSave()
{
  // If either exchange fails, nothing is stored and the base save does not run.
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
    return;
  // Must come before any section is set below, since afterwards the wall would already report the
  // new depth.
  KeepLaidHalfDepths();
  CKsarObj* pSite = GetCurrentSite();
  for (const CWallRow& row : m_wallRows)
  {
    CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(row.strKey) : nullptr;
    if (!pWall)
      continue;
    // Compared before the setters run, because afterwards row and wall would be equal. The 3D flag
    // is left out on purpose of the comparison: switching it alone must not reset the piles.
    const BOOL bPileValuesChanged =
        row.strSection != pWall->GetSidePileSection() || row.dSpace != pWall->GetSidePileSpace() ||
        row.dProtrusion != pWall->GetTopExtension() || row.dEmbed != pWall->GetBottomExtension();
    // A new spacing changes the positions and possibly the number of piles, so it cannot be passed
    // on as a pile value. The wall is only noted here; OnButtonApply lays its piles again.
    if (row.dSpace != pWall->GetSidePileSpace() && !Contains(m_arrRelayWalls, row.strKey))
      m_arrRelayWalls.Add(row.strKey);
    pWall->SetSidePileSection(row.strSection);
    pWall->SetSidePileSpace(row.dSpace);
    pWall->SetTopExtension(row.dProtrusion);
    pWall->SetBottomExtension(row.dEmbed);
    pWall->SetApply3D(row.nApply3D);
    // Only an edited wall passes its values to its piles, so the piles edited one by one on the
    // other walls keep theirs.
    if (bPileValuesChanged)
    {
      InitPiles(*pWall);
      if (!Contains(m_arrEditedWalls, row.strKey))
        m_arrEditedWalls.Add(row.strKey);
    }
  }
  for (const CCornerRow& row : m_cornerRows)
    if (CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(row.strKey) : nullptr)
    {
      pWall->SetCornerPileType(row.strType);
      pWall->SetCornerPileAngle(row.dAngle);
      pWall->SetTopExtension(row.dProtrusion);
      pWall->SetBottomExtension(row.dEmbed);
    }
  // The pile keys in m_pileRows belong to the current wall, so m_nWallIndex must not change
  // between filling the table and saving it. In the other tables m_pileRows is empty and this loop
  // does nothing.
  if (CKsarRetainingWall* pWall = m_nInputMode == kPerPile ? GetCurrentWall() : nullptr)
    for (const CPileRow& row : m_pileRows)
      if (CKsarSidePile* pPile = pWall->GetSidePile(row.strKey))
      {
        pPile->SetDistance(row.dDist);
        pPile->SetSpacing(row.dSpace);
        pPile->SetProtrusion(row.dProtrusion);
        pPile->SetEmbedment(row.dEmbed);
        pPile->SetUse(row.nUse);
        // The beam is replaced only when the chosen section differs from the one the pile has now.
        if (row.strSection != pWall->GetSidePileBeamSection(row.strKey))
          pWall->SetSidePileBeam(row.strKey, row.strSection);
      }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLayoutSidePile::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  const LONG nSite = m_pStd->m_nCurTempObj;
  // Without a click on the default button, defaults are applied only while IsFirst holds for the
  // site. The state is then marked, so that values entered later are not overwritten when the page
  // is opened again.
  if (!IsClickDefaultButton(nSite))
  {
    if (!IsFirst(nSite))
      return;
    pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  }
  // Defaults can change the section too, so the laid depths are recorded before any of the three
  // branches.
  KeepLaidHalfDepths();
  if (m_nEditKind == kEditCornerPiles)
    SetDataDefaultCorners(*pSite);
  else if (m_nInputMode == kPerPile)
  {
    if (CKsarRetainingWall* pWall = GetCurrentWall())
      InitPiles(*pWall);
  }
  else
    for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
      if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]))
      {
        pWall->SetDataDefaultSidePile();
        InitPiles(*pWall);
      }
  SetDataInit();
}

void CInputLayoutSidePile::SetDataDefaultCorners(CKsarObj& site)
{
  // Resets the corner piles of every listed wall and makes their entities at once, without waiting
  // for Apply. The entities of all walls are gathered in one list and committed together at the
  // end.
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  CVxHostProgressBar progress;
  progress.Start("측면파일...");
  std::vector<std::unique_ptr<CSmartMemberEntity>> etts;
  CString strProgress;
  for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = site.GetRetainingWall(m_arrKeyWall[i]))
    {
      pWall->SetDataDefaultCornerPile(0);
      std::vector<std::unique_ptr<CSmartMemberEntity>> made = MakeSidePileEntities(site, *pWall);
      const LONG nTotal = pWall->GetSidePileSize(0);
      strProgress.Format("%s - 측면파일 [%d/%d]", static_cast<const char*>(pWall->GetWallName()),
                         static_cast<int>(made.size()), static_cast<int>(nTotal));
      // The percentage is the entities made against the wall's pile count, so 3 of 4 gives 75. A
      // wall without piles reports 100, which avoids a division by zero.
      progress.SetPos(nTotal > 0 ? static_cast<LONG>(made.size() * 100 / static_cast<std::size_t>(nTotal))
                                 : 100,
                      strProgress);
      for (std::unique_ptr<CSmartMemberEntity>& pEtt : made)
        etts.push_back(std::move(pEtt));
    }
  progress.Stop();
  // The corner piles' members existed before; only their entities are new.
  CommitNewEntities(*pManage, site, etts, kCreateCornerPiles, FALSE);
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- pile edits ------------------------------------------------------------------------------------

void CInputLayoutSidePile::SetPositionsFromSpacings(CKsarRetainingWall& wall)
{
  // The inverse of the spacing calculation in SetGridPiles. Positions are the running sum of the
  // spacings in sorted order, so 0, 2000 and 1800 give 0, 2000 and 3800, and changing one spacing
  // moves that pile and all after it.
  CStringArray keys;
  wall.GetSortedSidePileKeyArray(keys);
  double dSum = 0.0;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarSidePile* pPile = wall.GetSidePile(keys[i]))
    {
      dSum += pPile->GetSpacing();
      pPile->SetDistance(dSum);
    }
}

void CInputLayoutSidePile::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  // Saving comes first for all tables, so the branches below read the edited value from the
  // members. Only the per-pile table needs more work than that.
  SetDataSave();
  CKsarRetainingWall* pWall = GetCurrentWall();
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // Column 0 is the header and column n is row n - 1 of m_pileRows. The upper bound also ends the
  // call when that list is empty, as it is while the corner table is shown.
  if (m_nInputMode != kPerPile || !pWall || !pNotify || pNotify->iColumn < 1 ||
      pNotify->iColumn > static_cast<int>(m_pileRows.size()))
  {
    if (pResult)
      *pResult = 0;
    return;
  }
  // This refers into m_pileRows, which SetDataInit empties, so it must not be used after the
  // reload in the spacing branch.
  const CPileRow& row = m_pileRows[pNotify->iColumn - 1];
  const CString strHeader = m_Grid.GetTextMatrix(pNotify->iRow, 0);
  if (strHeader == kPileHeaders[kRowSpace])
  {
    // The save has just put the new spacing on the pile. The positions follow from it, and the
    // reload is needed because the columns to the right show old positions.
    SetPositionsFromSpacings(*pWall);
    SetDataInit();
  }
  else if (strHeader == kPileHeaders[kRowUse])
  {
    CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
    const CKsarSidePile* pPile = pWall->GetSidePile(row.strKey);
    if (CVxEntityObj* pEtt = pManage && pPile ? pManage->GetEtt(pPile->GetKeyEtt()) : nullptr)
    {
      // Using or dropping a pile takes effect on the drawing immediately, without Apply. The state
      // is set before the call list is made again so that the new list reflects it.
      pEtt->SetLtState(0, pPile->IsUse());
      pEtt->RecreateCallList(-1);
      if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
        pRender->InvalidateAllWnd();
    }
  }
  else if (strHeader == kPileHeaders[kRowSection])
    pWall->SetSidePileBeam(row.strKey, row.strSection);
  if (pResult)
    *pResult = 0;
}

// ---- rebuilding the entities -------------------------------------------------------------------------

void CInputLayoutSidePile::RelayPiles(CKsarRetainingWall& wall)
{
  // Fits the wall's piles to the positions that follow from its spacing, reusing existing piles in
  // sorted order and removing or adding only the difference. New entities are then made for the
  // whole wall.
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CDoubleArray dist;
  wall.GetDefaultSidePileDistHBeam(dist, wall.GetSidePileSpace());
  // An empty position list ends the work before anything is removed, so the wall keeps its present
  // piles.
  if (!pSite || !pManage || dist.GetSize() == 0)
    return;
  CStringArray keys;
  wall.GetSortedSidePileKeyArray(keys);
  CStringArray surplus;
  // With 5 piles and 3 positions, keys[3] and keys[4] are removed. Those keys remain in the array,
  // but the loops below stop at the number of positions and do not reach them.
  for (INT_PTR i = dist.GetSize(); i < keys.GetSize(); ++i)
    surplus.Add(keys[i]);
  if (surplus.GetSize() > 0)
    wall.RemoveSidePile(surplus);
  // With 3 piles and 5 positions, two piles are added, after which each position has a key.
  for (INT_PTR i = keys.GetSize(); i < dist.GetSize(); ++i)
    keys.Add(wall.AddSidePile()->GetKey());
  for (INT_PTR i = 0; i < dist.GetSize(); ++i)
    if (CKsarSidePile* pPile = wall.GetSidePile(keys[i]))
    {
      // The wall's values are applied first and the position and angle last, so the latter two are
      // what the pile ends up with. Every second pile is turned by 180 degrees: a default of 90
      // gives 90, 270, 90 and so on.
      wall.InitSidePileDefaultData(keys[i]);
      pPile->SetDistance(dist[i]);
      pPile->SetAngle(wall.GetDefaultSidePileAngle() + (i % 2 ? 180.0 : 0.0));
    }
  std::vector<std::unique_ptr<CSmartMemberEntity>> etts = MakeSidePileEntities(*pSite, wall);
  // TRUE here, unlike for the corner piles, because AddSidePile may have created members along
  // with the entities.
  CommitNewEntities(*pManage, *pSite, etts, kRelaySidePiles, TRUE);
}

void CInputLayoutSidePile::RebuildWall(CKsarRetainingWall& wall, CVxProgressBar& progress)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  // The wall segments are rebuilt before the piles, and only those whose catalogue kind carries
  // side piles. Segments of other kinds, or without catalogue data, are left as they are.
  CStringArray keys;
  wall.GetSortedBitKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarRetainingWallBit* pBit = wall.GetBit(keys[i]))
      if (const CKsarDBRetainingWall* pDB = pBit->GetDBDataBit();
          pDB && pDB->m_nWallKind == kWallKindSidePiles)
        if (auto* pEtt = dynamic_cast<CSmartBeamRetWallBit*>(pManage->GetEtt(pBit->GetKeyEtt())))
          pEtt->Rebuild();
  wall.GetSortedSidePileKeyArray(keys);
  const LONG nTotal = wall.GetSidePileSize(0);
  CString strProgress;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarSidePile* pPile = wall.GetSidePile(keys[i]))
    {
      strProgress.Format("%s - 측면파일 [%d/%d]", static_cast<const char*>(wall.GetWallName()),
                         static_cast<int>(i + 1), static_cast<int>(nTotal));
      // The division is done in whole numbers after multiplying: pile 2 of 8 gives 25. A zero
      // count reports 100 instead of dividing by it.
      progress.SetPos(nTotal > 0 ? static_cast<LONG>((i + 1) * 100 / nTotal) : 100, strProgress);
      RecreateEntity(*pManage, pPile->GetKeyEtt());
    }
}

// Passes on the half depth the supports were placed for, so that their shift can be found against
// the present one. Only the members returned by SetSupportsOnSidePileFace have their entities
// rebuilt.
void CInputLayoutSidePile::SetSupportsOnPileFace(CKsarRetainingWall& wall, double dLaidHalfDepth)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  for (const CKsarSmartData* pMember : SetSupportsOnSidePileFace(*pSite, wall, dLaidHalfDepth))
    RecreateEntity(*pManage, pMember->GetKeyEtt());
}

void CInputLayoutSidePile::OnButtonApply()
{
  // The save fills the relay and edited lists and the depth map that the rest of this method uses
  // up, so a failed save has to stop it here.
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // Laying again comes before the rebuild because it changes which piles exist; RebuildWall then
  // reads the keys afresh.
  for (INT_PTR i = 0; m_nEditKind != kEditCornerPiles && i < m_arrRelayWalls.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrRelayWalls[i]))
      RelayPiles(*pWall);
  m_arrRelayWalls.RemoveAll();
  CVxHostProgressBar progress;
  progress.Start("측면파일...");
  std::vector<CKsarRetainingWall*> rebuilt;
  // The per-pile table touches only the current wall. Otherwise corner editing takes every listed
  // wall, and side-pile editing takes walls with 3D switched on or edited since the last Apply, so
  // an edited wall with 3D off is still brought up to date.
  if (m_nEditKind != kEditCornerPiles && m_nInputMode == kPerPile)
  {
    if (CKsarRetainingWall* pWall = GetCurrentWall())
      rebuilt.push_back(pWall);
  }
  else
    for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
      if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]);
          pWall && (m_nEditKind == kEditCornerPiles || pWall->GetApply3D() ||
                    Contains(m_arrEditedWalls, m_arrKeyWall[i])))
        rebuilt.push_back(pWall);
  // All walls are rebuilt before any support is moved, so the supports are set against finished
  // piles.
  for (CKsarRetainingWall* pWall : rebuilt)
    RebuildWall(*pWall, progress);
  m_arrEditedWalls.RemoveAll();
  progress.Stop();
  // Only a wall whose piles' depth changed moves its supports, so an offset the user gave a wale
  // stays while its piles do.
  for (CKsarRetainingWall* pWall : rebuilt)
    if (const auto laid = m_mapLaidHalfDepth.find(pWall->GetKey());
        laid != m_mapLaidHalfDepth.end() && laid->second != pWall->GetWidthSidePile(1))
      SetSupportsOnPileFace(*pWall, laid->second);
  // The supports now match the piles, so the next save has to record the depths anew.
  m_mapLaidHalfDepth.clear();
  // The wall types take what their walls' piles now have, so the type page and every reader of a
  // type agree with the piles.
  for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]))
      SyncWallTypeWithSidePiles(*pWall);
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

// ---- combos, tree and the bracing command ----------------------------------------------------------

void CInputLayoutSidePile::OnSelchangeWall()
{
  // The index is changed before the reload, since SetGridData uses it to choose the wall whose
  // piles are listed. Unsaved cells are not stored here; OnCellChangedData saves each edit as it
  // is made.
  m_nWallIndex = m_cbWall.GetCurSel();
  SetDataInit();
}

void CInputLayoutSidePile::OnSelchangeMode()
{
  // Everything other than the per-pile item, including -1 for no selection, counts as the per-wall
  // mode.
  m_nInputMode = m_cbMode.GetCurSel() == kPerPile ? kPerPile : kPerWall;
  SetDataInit();
}

void CInputLayoutSidePile::OnClickEditKind()
{
  m_nEditKind =
      IsDlgButtonChecked(static_cast<int>(IDC_SIDEPILE_KIND_CORNERS)) ? kEditCornerPiles : kEditSidePiles;
  SetDataInit();
}

void CInputLayoutSidePile::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

LONG CInputLayoutSidePile::GetParentIdxSelectItem(HTREEITEM& hItem) const
{
  const CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  if (!pTree)
    return -1;
  // Climbs from the given item to the root and gives 1 as soon as an item bears the bracing text,
  // so the bracing item and everything below it count. A null item or no match gives -1.
  for (HTREEITEM h = hItem; h; h = pTree->GetParentItem(h))
    if (pTree->GetItemText(h) == kBracingItemText)
      return 1;
  return -1;
}

void CInputLayoutSidePile::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // The site is handed to the manager before the action starts, so that the bracing command finds
  // it there.
  pManage->SetTemp(pSite);
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  if (nParent == 1)
    pManage->StartAction(kActionBracing, "Bracing", 0);
  else
  {
    // The message id is registered once and kept for later calls. With no bracing item selected,
    // nothing starts, and the main window is sent a text asking for a submenu selection instead.
    static const UINT nStatusText = RegisterWindowMessage(kRegMsgStatsToolTip);
    if (HWND hMain = GetMainWindow())
      ::SendMessage(hMain, nStatusText, 0, 0, CString(kSelectSubMenu));
  }
}

void CInputLayoutSidePile::GetCommandHelpAA(CString& strHelp)
{
  // Uses the same test as ExecuteActionAA, so the help names the bracing command only when that
  // command would start.
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  strHelp = nParent == 1 ? "브레이싱 설치" : kNoCommandHelp;
}
