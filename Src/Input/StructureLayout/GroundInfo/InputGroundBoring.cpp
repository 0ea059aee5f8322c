// The boring-location tool bar and the boring list of the ground-information page.
#include "StructureLayout/GroundInfo/InputGroundBoring.h"

#include "InputNumber.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Commands/GroundEntities.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Grid/GridNotify.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "VxEntityObj.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 80;
// These numbers must match the order of the header texts in SetGridData and its column count of 5.
constexpr int kColName = 0, kColX = 1, kColY = 2, kColZ = 3, kColLayers = 4;
// clang-format on

// The column entity of a column, or null.
CSmartBeamGeologicColSec* ColumnEntity(CCmdManage* pManage, const CKsarGeologicColSec& column)
{
  // An entity of another kind also gives null, so callers need only one test before they use the
  // result.
  return pManage ? dynamic_cast<CSmartBeamGeologicColSec*>(pManage->GetEtt(column.GetKeyEtt())) : nullptr;
}

// The entity moves by the offset, writes its position back into its column and rebuilds.
void MoveColumnEntity(CSmartBeamGeologicColSec& ett, const CVector& vOffset)
{
  // The offset is relative, so callers pass the target minus the present position: from 2 to 5 is
  // 3. The position is written back to the column before Make, so the rebuild and the stored data
  // agree. A zero offset still rebuilds the entity.
  ett.Move(vOffset);
  ett.SetDataPosition();
  ett.Make();
  ett.RecreateCallList(-1);
}

} // namespace

// ---- boring-location tool bar -------------------------------------------------------------------------

const CMessageMap* CInputGroundBarRock::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputGroundBarRock>(CInputGroundChild::GetThisMessageMap())
          .OnBnClicked(IDC_GROUND_LINE_INPUT, &CInputGroundBarRock::OnCheckLineInput)
          .OnBnClicked(IDC_GROUND_MANUAL_EL, &CInputGroundBarRock::OnCheckManualEL)
          .OnEnChange(IDC_GROUND_LINE_WIDTH, &CInputGroundBarRock::OnChangeWidth)
          .OnEnKillFocus(IDC_GROUND_LINE_WIDTH, &CInputGroundBarRock::OnKillFocusWidth)
          .OnBnClicked(IDC_GROUND_AUTO_EL, &CInputGroundBarRock::OnButtonAutoEL)
          .Build();
  return &map;
}

CInputGroundBarRock::CInputGroundBarRock() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 20),
      [](CTemplateLayout& layout)
      {
        const struct
        {
          UINT nID;
          DialogItemKind kind;
          const char* pszCaption;
          int cx;
        } row[] = {{IDC_GROUND_LINE_INPUT, DialogItemKind::AutoCheckBox, "선형에서 입력시 암면 폭원(m)", 115},
                   {IDC_GROUND_LINE_WIDTH, DialogItemKind::Edit, "", 40},
                   {IDC_GROUND_MANUAL_EL, DialogItemKind::AutoCheckBox, "Z(EL.) 수동입력", 70},
                   {IDC_GROUND_AUTO_EL, DialogItemKind::PushButton, "EL. 자동계산", 55}};
        // The controls run from left to right, each starting one gap after the one before: the
        // first spans 115 units from the margin, and the edit begins at margin + 115 + gap. A
        // wider item pushes all later ones along.
        int nLeft = kTemplateMargin;
        for (const auto& item : row)
        {
          layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption),
                       CRect(nLeft, 3, nLeft + item.cx, 3 + kTemplateButtonHeight));
          nLeft += item.cx + kTemplateGap;
        }
      });
}

BOOL CInputGroundBarRock::OnInitDialog()
{
  CInputGroundChild::OnInitDialog();
  const CKsarDataStd* pData = GetDataStd();
  // Without project data the box is unchecked, the width shows 0.000 and its edit is disabled.
  const BOOL bLine = pData && pData->IsInputLineMode();
  CheckDlgButton(IDC_GROUND_LINE_INPUT, bLine ? BST_CHECKED : BST_UNCHECKED);
  CString strWidth;
  strWidth.Format("%.03f", pData ? pData->GetWidthStratum() : 0.0);
  SetDlgItemText(IDC_GROUND_LINE_WIDTH, strWidth);
  if (CWnd* pEdit = GetDlgItem(IDC_GROUND_LINE_WIDTH))
    pEdit->EnableWindow(bLine);
  // The manual-elevation flag belongs to the host page, not to the project data, so it is read
  // from there.
  CheckDlgButton(IDC_GROUND_MANUAL_EL, m_pHost && m_pHost->m_nManualEL ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CInputGroundBarRock::OnCheckLineInput()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  const BOOL bLine = IsDlgButtonChecked(IDC_GROUND_LINE_INPUT) == BST_CHECKED;
  if (CWnd* pEdit = GetDlgItem(IDC_GROUND_LINE_WIDTH))
    pEdit->EnableWindow(bLine);
  // The mode is stored before the host is refreshed, because the boring list picks its headers and
  // its X and Y values by it.
  pData->SetInputLineMode(bLine ? 1 : 0);
  RefreshHost();
}

void CInputGroundBarRock::OnCheckManualEL()
{
  if (!m_pHost)
    return;
  // SetGridData reads this flag to decide whether the Z column can be edited, so the host is
  // refreshed after it changes.
  m_pHost->m_nManualEL = IsDlgButtonChecked(IDC_GROUND_MANUAL_EL) == BST_CHECKED ? 1 : 0;
  RefreshHost();
}

// Runs while the user types, so text that does not parse is passed over silently and the last good
// width stays stored. The message waits until the edit loses the focus.
void CInputGroundBarRock::OnChangeWidth()
{
  CKsarDataStd* pData = GetDataStd();
  CString strText;
  GetDlgItemText(IDC_GROUND_LINE_WIDTH, strText);
  double dWidth = 0.0;
  if (pData && ParseInputNumber(strText, dWidth))
    pData->SetWidthStratum(dWidth);
}

// Only reports a bad entry; the width itself was already stored by OnChangeWidth when the text
// parsed.
void CInputGroundBarRock::OnKillFocusWidth()
{
  CString strText;
  GetDlgItemText(IDC_GROUND_LINE_WIDTH, strText);
  double dWidth = 0.0;
  if (!ParseInputNumber(strText, dWidth))
    AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
}

// Drops or lifts each column onto the selected surfaces: a vertical line through the column's top
// is tested against the selected entities, and the column moves to the first crossing found.
// Columns without a crossing stay where they are.
void CInputGroundBarRock::OnButtonAutoEL()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pData || !pManage)
    return;
  std::vector<CVxEntityObj*> selected;
  CString strKey;
  void* pValue = nullptr;
  for (POSITION pos = pManage->m_mapSelected.GetStartPosition(); pos;)
  {
    pManage->m_mapSelected.GetNextAssoc(pos, strKey, pValue);
    // Selected columns are left out, as they are the things to be moved and not surfaces to land
    // on.
    if (auto* pEtt = static_cast<CVxEntityObj*>(pValue);
        pEtt && !dynamic_cast<CSmartBeamGeologicColSec*>(pEtt))
      selected.push_back(pEtt);
  }
  CStringArray keys;
  pData->GetArrKeyGeoColSec(keys);
  // With nothing selected besides columns the loop ends at once, and only the redraw and the
  // refresh follow.
  for (INT_PTR i = 0; i < keys.GetSize() && !selected.empty(); ++i)
  {
    const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]);
    CSmartBeamGeologicColSec* pEtt = pColumn ? ColumnEntity(pManage, *pColumn) : nullptr;
    if (!pEtt)
      continue;
    const CVector vTop = pColumn->GetPosition(0);
    CVector vHit;
    for (const CVxEntityObj* pTarget : selected)
      if (pTarget->GetCrossPointWithLine(vTop, CVector(0.0, 0.0, 1.0), vHit))
      {
        // The line runs along Z, so a crossing on it changes the elevation only: a top at 10 and a
        // hit at 7.5 give an offset of (0, 0, -2.5). The first hit in selection-map order counts,
        // not the nearest or the highest.
        MoveColumnEntity(*pEtt, vHit - vTop);
        break;
      }
  }
  RedrawAll();
  RefreshHost();
}

// ---- boring list ---------------------------------------------------------------------------------

CInputGroundBoringList::CInputGroundBoringList() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 150),
      [](CTemplateLayout& layout)
      {
        layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid), CRect(0, 0, 210, 150));
        layout.Place(TemplateItem(IDC_INPUT_GRID2, DialogItemKind::Grid), CRect(210, 0, 420, 150));
      });
}

void CInputGroundBoringList::DoDataExchange(CDataExchange* pDX)
{
  CInputGroundChild::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_INPUT_GRID2, m_GridNetwork);
}

void CInputGroundBoringList::OnPreInitDialog()
{
  // The left grid grows to half the width and the right one starts at the centre, which keeps the
  // 210 to 210 split of the template when the page is resized.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, CXTResizePoint{0.5, 1});
  SetResize(IDC_INPUT_GRID2, SZ_TOP_CENTER, SZ_BOTTOM_RIGHT);
}

void CInputGroundBoringList::SetGridData()
{
  const CKsarDataStd* pData = GetDataStd();
  m_rows.clear();
  CStringArray keys;
  if (m_pHost)
    m_pHost->GetArrKeyGeoColSecSorted(keys);
  const BOOL bLine = pData && pData->IsInputLineMode();
  for (INT_PTR i = 0; pData && i < keys.GetSize(); ++i)
  {
    const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]);
    const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    // Columns without boring data get no row, so a row number is not an index into the sorted
    // keys. The key is therefore kept in the row, and saving finds the column through it.
    if (!pBoring)
      continue;
    CRow row;
    row.strKey = keys[i];
    row.strName = pBoring->m_strName;
    // In line mode the two coordinate columns show the station and the distance from the line
    // instead of x and y. SetDataSave makes the same choice in reverse, so both places have to
    // change together.
    row.dX = bLine ? pBoring->m_dStation : pColumn->m_dX;
    row.dY = bLine ? pColumn->m_dDistLine : pColumn->m_dY;
    row.dZ = pBoring->m_dELTop;
    row.strLayers.Format("%d", static_cast<int>(pColumn->GetSizeBoring()));
    m_rows.push_back(row);
  }
  const int nRows = static_cast<int>(m_rows.size());
  m_Grid.SetGridDefault(nRows + 1, 5, 1, 0);
  const char* headers[] = {"보링공 명칭", bLine ? "STA.(m)" : "x", bLine ? "이격거리(m)" : "y", "Z(EL.)",
                           "토층수"};
  for (int c = 0; c < 5; ++c)
  {
    m_Grid.AddCell(0, c, headers[c]);
    m_Grid.SetColumnWidth(c, kColumnWidth);
  }
  const UINT nZAttr = m_pHost && m_pHost->m_nManualEL ? 0 : GRID_ATTR_READONLY;
  for (int r = 0; r < nRows; ++r)
  {
    // The grid is handed the addresses of the row's members, so m_rows must be complete before
    // this loop. Adding a row afterwards could move the vector's storage and leave the cells
    // pointing at freed memory.
    CRow& row = m_rows[static_cast<std::size_t>(r)];
    m_Grid.AddCell(r + 1, kColName, &row.strName);
    m_Grid.AddCell(r + 1, kColX, &row.dX);
    // This call names no cell, so it has to follow directly after the AddCell whose decimals it
    // sets.
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r + 1, kColY, &row.dY);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r + 1, kColZ, &row.dZ, GRID_FORMAT_DEFAULT, nZAttr);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r + 1, kColLayers, &row.strLayers);
  }
  for (int r = 0; r <= nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  SetGridNetwork();
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  // Z follows the picked surfaces unless it is entered by hand.
  for (int r = 1; nZAttr && r <= nRows; ++r)
  {
    m_Grid.SetItemState(r, kColZ, GVIS_READONLY);
    m_Grid.SetItemBkColour(r, kColZ, GRID_CLR_READONLY);
  }
}

// Fills the read-only grid of groups with the names of their columns. The names are looked up
// again on each call, so it has to run again after a column is renamed.
void CInputGroundBoringList::SetGridNetwork()
{
  const CKsarDataStd* pData = GetDataStd();
  if (!pData || pData->GetGeoColSecGroupCount() == 0)
  {
    ErrorMessageInGrid(m_GridNetwork, kNoGroups);
    return;
  }
  const BOOL bLine = pData->IsInputLineMode();
  // In line mode a group links two columns, otherwise it is a triangle of three; the number column
  // comes on top, so 3 or 4 columns. The fourth header is then simply not used in line mode.
  const int nCols = bLine ? 3 : 4;
  const int nGroups = static_cast<int>(pData->GetGeoColSecGroupCount());
  m_GridNetwork.SetGridDefault(nGroups + 1, nCols, 1, 0);
  const char* headers[] = {bLine ? "연결 번호" : "삼각망 번호", "1st", "2nd", "3rd"};
  for (int c = 0; c < nCols; ++c)
  {
    m_GridNetwork.AddCell(0, c, headers[c]);
    m_GridNetwork.SetColumnWidth(c, kColumnWidth);
  }
  int r = 1;
  CString strKey;
  void* pValue = nullptr;
  // The row advances with the map position, so a group's number is its place in map order. A key
  // without a group still takes its row, with empty names, which keeps the rows in step with
  // nGroups.
  for (POSITION pos = pData->m_mapGeoColSecGroup.GetStartPosition(); pos; ++r)
  {
    pData->m_mapGeoColSecGroup.GetNextAssoc(pos, strKey, pValue);
    const CKsarGeologicColSecGroup* pGroup = pData->GetGeoColSecGroup(strKey);
    CString strNumber;
    strNumber.Format("%d", r);
    m_GridNetwork.AddCell(r, 0, strNumber, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    CStringArray columns;
    if (pGroup)
      pGroup->GetArrKeyGeoColSec(columns);
    for (int c = 1; c < nCols; ++c)
    {
      // Grid column 0 holds the number, so column c shows key c - 1. A group with fewer keys than
      // columns leaves the remaining cells empty.
      const CKsarGeologicColSec* pColumn =
          c - 1 < columns.GetSize() ? pData->GetGeoColSec(columns[c - 1]) : nullptr;
      const CString strName =
          pColumn && pColumn->GetBoringDataEx() ? pColumn->GetBoringDataEx()->m_strName : CString();
      m_GridNetwork.AddCell(r, c, strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
      m_GridNetwork.SetItemState(r, c, GVIS_READONLY);
    }
  }
  for (int i = 0; i <= nGroups; ++i)
    m_GridNetwork.SetRowHeight(i, kRowHeight);
}

void CInputGroundBoringList::SetDataInit()
{
  m_Grid.UpdateData(FALSE);
  m_GridNetwork.SetRedraw(TRUE);
}

void CInputGroundBoringList::SetDataSave()
{
  // The grid first writes its cells back into the bound rows; if it refuses, no column is touched.
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  CKsarDataStd* pData = GetDataStd();
  const BOOL bLine = pData && pData->IsInputLineMode();
  for (std::size_t i = 0; pData && i < m_rows.size(); ++i)
  {
    const CRow& row = m_rows[i];
    CKsarGeologicColSec* pColumn = pData->GetGeoColSec(row.strKey);
    CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (!pBoring)
      continue;
    LONG nLayers = 0;
    // The count is only checked here; the layers themselves are made in OnButtonApply. The check
    // comes before this row's writes, so a refused row leaves its own column unchanged, and the
    // return also skips the base class's save.
    if (!ParseInputInteger(row.strLayers, nLayers) || nLayers < 1 || nLayers > kMaxLayers)
    {
      // Grid row 0 is the header, so row i of the list is grid row i + 1.
      RefuseCellEntry(m_Grid, static_cast<int>(i) + 1, kColLayers, kLayerCountMessage);
      return;
    }
    pBoring->m_strName = row.strName;
    if (bLine)
    {
      pBoring->m_dStation = row.dX;
      pColumn->m_dDistLine = row.dY;
    }
    else
    {
      pColumn->m_dX = row.dX;
      pColumn->m_dY = row.dY;
    }
    pBoring->m_dELTop = row.dZ;
  }
  CInputGroundChild::SetDataSave();
}

void CInputGroundBoringList::SetDataDefault()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || !IsDefaultForwarded())
    return;
  CStringArray keys;
  pData->GetArrKeyGeoColSec(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]))
    {
      // A first entry keeps the layers already entered (the ground data is the project's).
      if (!m_pHost->IsDefaultRequest() && pColumn->GetSizeBoring() > 0)
        continue;
      // The key is noted before MakeBoring, because afterwards the column has a layer and can no
      // longer be told from one that had some already.
      if (pColumn->GetSizeBoring() == 0)
        m_pHost->m_setNewlyLayered.insert(keys[i]);
      // On a requested default this runs for every column, so one with five layers goes back to
      // one.
      pColumn->MakeBoring(1);
    }
}

// Carries the list into the model: the entries are saved first, then each column gets its layer
// count and its entity moves to the saved position. If the save is refused, neither layers nor
// entities change.
void CInputGroundBoringList::OnButtonApply()
{
  if (!SaveIfLoaded())
    return;
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  for (const CRow& row : m_rows)
  {
    CKsarGeologicColSec* pColumn = pData ? pData->GetGeoColSec(row.strKey) : nullptr;
    CSmartBeamGeologicColSec* pEtt = pColumn ? ColumnEntity(pManage, *pColumn) : nullptr;
    // A column without an entity is skipped before MakeBoring, so its layer count is not applied
    // either.
    if (!pEtt)
      continue;
    LONG nLayers = 0;
    if (ParseInputInteger(row.strLayers, nLayers))
      pColumn->MakeBoring(nLayers);
    // After the save the column holds the typed position while the entity still stands at the old
    // one, so their difference is the move: a saved x of 12 against an entity at 10 gives 2.
    MoveColumnEntity(*pEtt, pColumn->GetPosition(0) - pEtt->GetPositionStt());
  }
  RedrawAll();
}

void CInputGroundBoringList::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  // Each edited cell is saved at once, before the header test, so the group grid below reads the
  // new name.
  SetDataSave();
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // The column is recognised by its header text, which must stay the same as in SetGridData. Only
  // a new name touches the group grid, since it shows nothing else of a column.
  if (pNotify && m_Grid.GetTextMatrix(0, pNotify->iColumn) == "보링공 명칭")
  {
    SetGridNetwork();
    SetDataInit();
  }
  if (pResult)
    *pResult = 0;
}
