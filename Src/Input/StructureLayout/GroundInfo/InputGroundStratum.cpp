// The stratum and ground-water tool bars, the rock-line grid and the ground-water depth grid of the
// ground-information page, and the ground-water cell of a column group.
#include "StructureLayout/GroundInfo/InputGroundStratum.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"
#include "StructureLayout/GroundInfo/StratumWalk.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Commands/GroundEntities.h"
#include "Commands/InputCommands.h"
#include "Dialog/DataExchange.h"
#include "Ground/AutoStratumCell.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "VxLtEntityItem.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <memory>

namespace
{
// Generates stratum and ground-water cells for the column groups and edits the water depth of the
// columns in a grid. Both generators take the same path: a data cell is added to the project root,
// a drawing entity is keyed to it, and the entity goes to a layer item and is queued for a commit
// action. The depth grid edits m_depths, whose elements are bound to its cells, and converts
// between depth and the stored water elevation on load and save. Constructors register the dialog
// templates, so these exist before the host creates the windows.
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 80;

// The root's column groups in map order.
std::vector<CString> GroupKeys(const CKsarDataStd& data)
{
  // The keys are copied out first, so callers can add cells and run actions without holding a map
  // position meanwhile. An empty map gives an empty vector.
  std::vector<CString> keys;
  CString strKey;
  void* pValue = nullptr;
  for (POSITION pos = data.m_mapGeoColSecGroup.GetStartPosition(); pos;)
  {
    data.m_mapGeoColSecGroup.GetNextAssoc(pos, strKey, pValue);
    keys.push_back(strKey);
  }
  return keys;
}

// A line of the command-line log.
void StatusText(const CString& strText)
{
  // Windows returns the same message ID for the same string throughout the session, so one lookup
  // is enough. Without a main window the text is dropped.
  static const UINT nStatusText = RegisterWindowMessage(kRegMsgStatsToolTip);
  if (HWND hMain = GetMainWindow())
    ::SendMessage(hMain, nStatusText, 0, 0, strText);
}

// The group's stratum-cell entities selected alone and erased in one step.
void EraseGroupCells(CCmdManage& manage, const CKsarGeologicColSecGroup& group)
{
  // The erase action works on the selection, so earlier picks are cleared first; otherwise they
  // would be erased together with the cells.
  ClearPickedEntities(manage);
  BOOL bAny = FALSE;
  for (POSITION pos = group.GetListKeyStratumCell().GetHeadPosition(); pos;)
    if (const CKsarGroundInfoStratumCell* pCell =
            group.GetStratumCell(group.GetListKeyStratumCell().GetNext(pos)))
      if (CVxEntityObj* pEtt = manage.GetEtt(pCell->GetKeyEtt()))
      {
        pEtt->SetSelection(TRUE);
        bAny = TRUE;
      }
  // Cells whose entity is not found are passed over; when none is found, no erase step is started.
  if (bAny)
    manage.StartAction(kCmdActionErase, "토층삭제", 0);
}

} // namespace

// ---- stratum tool bar --------------------------------------------------------------------------------

const CMessageMap* CInputGroundBarStratum::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputGroundBarStratum>(CInputGroundChild::GetThisMessageMap())
          .OnBnClicked(IDC_GROUND_STRATUM_DETAIL, &CInputGroundBarStratum::OnCheckDetail)
          .OnBnClicked(IDC_GROUND_MAKE_STRATUM, &CInputGroundBarStratum::OnButtonMakeStratum)
          .Build();
  return &map;
}

CInputGroundBarStratum::CInputGroundBarStratum() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 20),
      [](CTemplateLayout& layout)
      {
        // The check box is 70 units wide; the button starts at 74 and ends at 129, which leaves a
        // gap of 4 and a width of 55.
        layout.Place(TemplateItem(IDC_GROUND_STRATUM_DETAIL, DialogItemKind::AutoCheckBox, "토층표현 세분화"),
                     CRect(kTemplateMargin, 3, kTemplateMargin + 70, 3 + kTemplateButtonHeight));
        layout.Place(TemplateItem(IDC_GROUND_MAKE_STRATUM, DialogItemKind::PushButton, "토층면 생성"),
                     CRect(kTemplateMargin + 74, 3, kTemplateMargin + 129, 3 + kTemplateButtonHeight));
      });
}

BOOL CInputGroundBarStratum::OnInitDialog()
{
  CInputGroundChild::OnInitDialog();
  const CKsarDataStd* pData = GetDataStd();
  // The state comes from the project root, not from this window; without a root the box starts
  // cleared.
  CheckDlgButton(IDC_GROUND_STRATUM_DETAIL,
                 pData && pData->IsViewStratumDetail() ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CInputGroundBarStratum::OnCheckDetail()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  // The mode is stored first, so the rebuild of the column entities and the repaint that follow
  // already run with the new value.
  pData->SetViewRockMode(IsDlgButtonChecked(IDC_GROUND_STRATUM_DETAIL) == BST_CHECKED ? 1 : 0);
  if (m_pHost)
    m_pHost->RecreateGeoColSecEtt();
  RedrawAll();
}

void CInputGroundBarStratum::OnButtonMakeStratum()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pData || !pManage)
    return;
  for (const CString& strKeyGroup : GroupKeys(*pData))
  {
    CKsarGeologicColSecGroup* pGroup = pData->GetGeoColSecGroup(strKeyGroup);
    if (!pGroup)
      continue;
    // A second run would lay a copy over every cell: the user chooses to replace or keep them.
    if (pGroup->GetStratumCellCount() > 0)
    {
      // An answer other than Yes skips this group alone; the loop goes on and asks again for the
      // next group that has cells.
      if (AfxMessageBox(kReplaceQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        continue;
      EraseGroupCells(*pManage, *pGroup);
    }
    // The automatic cells are temporaries that live as long as this loop. What is needed from
    // them, the column keys, node numbers and stratum type, is copied into project cells.
    for (const std::unique_ptr<CAutoStratumCell>& pAuto : MakeAutoStratumCells(*pData, *pGroup))
    {
      CKsarGroundInfoStratumCell* pCell = pData->AddStratumCell(strKeyGroup);
      // The group holds just the key; the cell itself is obtained from the root, so both have to
      // be told about it.
      pGroup->AddStratumCellKey(pCell->GetKey());
      for (INT_PTR i = 0; i < pAuto->GetCountGeoColSecInfo(); ++i)
      {
        const GeoColSec_Info* pInfo = pAuto->GetGeoColSecInfo(i);
        CString strNode;
        // Nodes are stored as text: node index 3 becomes "3".
        strNode.Format("%d", static_cast<int>(pInfo->nIndexNode));
        pCell->AddGeoColSecNode(pInfo->strKeyGeoColSec, strNode);
      }
      // The stratum type is taken from the cell's first column. Layers are looked up one below the
      // node index, so node 3 reads the layer with index 2. If the column or layer is not found,
      // the type the new cell started with stays.
      if (const GeoColSec_Info* pFirst = pAuto->GetGeoColSecInfo(0))
        if (const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(pFirst->strKeyGeoColSec))
          if (const CBoringData* pLayer =
                  pColumn->GetBoringDataEx()->GetBoringByIndex(pFirst->nIndexNode - 1))
            pCell->SetTypeStratum(pLayer->m_nType);
      auto pEtt = std::make_unique<CSmartPieceStratumCell>();
      // The root, cell key and group key are set before Create, which has no other arguments to
      // work from.
      pEtt->SetDataStd(pData);
      pEtt->SetKeyData(pCell->GetKey());
      pEtt->SetKeyGroup(strKeyGroup);
      // The layer item is chosen by stratum type, so this lookup must stay after SetTypeStratum;
      // earlier, it would file the entity under the type the cell started with.
      CVxLtEntityItem* pLayerItem =
          pData->m_pOrbentStd ? GetStratumLayerItem(*pData->m_pOrbentStd, pCell->GetStratumType()) : nullptr;
      if (!pEtt->Create() || !pLayerItem)
      {
        // On this path the unique_ptr still owns the entity and frees it; the log line names the
        // cell, and the loop goes on with the next one.
        StatusText("토층면을 만들 수 없습니다: " + pCell->GetKey());
        continue;
      }
      pEtt->RecreateCallList(-1);
      // EraseGroupCells finds the entity through this key when the group is generated again.
      pCell->SetKeyEtt(pEtt->GetKey());
      // A plain pointer is kept because release() empties the unique_ptr, and the entity is still
      // needed for the action queue.
      CVxEntityObj* pMade = pEtt.get();
      pLayerItem->TakeLtEtt(pEtt.release());
      pManage->AddObjForNextAction(pMade);
    }
    // The commit sits inside the group loop, so two generated groups give two separate steps.
    pManage->StartAction(kCmdActionCommit, "토층 생성", 0);
  }
  RedrawAll();
}

// ---- rock-line grid ------------------------------------------------------------------------------

CInputGroundRockLine::CInputGroundRockLine() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 150),
      [](CTemplateLayout& layout)
      { layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid), CRect(0, 0, 420, 150)); });
}

void CInputGroundRockLine::DoDataExchange(CDataExchange* pDX)
{
  CInputGroundChild::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputGroundRockLine::OnPreInitDialog()
{
  // Anchoring opposite corners makes the grid grow with the window in both directions.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

void CInputGroundRockLine::SetGridData()
{
  // The group follows the current 3-D entity, so the text shown here changes with what is picked.
  // The null test has to come before the count, which reads the group.
  const CKsarGeologicColSecGroup* pGroup = m_pHost ? m_pHost->GetCurGeoColSecGroup() : nullptr;
  if (!pGroup)
    ErrorMessageInGrid(m_Grid, kNoGroup);
  else if (pGroup->GetStratumCellCount() == 0)
    ErrorMessageInGrid(m_Grid, kNoRockLine);
  else
  {
    m_Grid.SetGridDefault(1, 1, 0, 0);
    m_Grid.SetRowHeight(0, kRowHeight);
    m_Grid.SetColumnWidth(0, kColumnWidth);
  }
}

void CInputGroundRockLine::SetDataInit()
{
  m_Grid.UpdateData(FALSE);
}

// ---- ground-water tool bar -------------------------------------------------------------------------

const CMessageMap* CInputGroundBarWater::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputGroundBarWater>(CInputGroundChild::GetThisMessageMap())
          .OnBnClicked(IDC_GROUND_MAKE_WATER, &CInputGroundBarWater::OnButtonMakeWater)
          .Build();
  return &map;
}

CInputGroundBarWater::CInputGroundBarWater() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 20),
      [](CTemplateLayout& layout)
      {
        layout.Place(TemplateItem(IDC_GROUND_MAKE_WATER, DialogItemKind::PushButton, "지하수위 생성"),
                     CRect(kTemplateMargin, 3, kTemplateMargin + 60, 3 + kTemplateButtonHeight));
      });
}

void CInputGroundBarWater::OnButtonMakeWater()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // A null root also ends up as a null item here, so the test below covers a missing root, manager
  // or water layer before anything is erased.
  CVxLtEntityItem* pWaterItem =
      pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(OrbentFixedLt::GroundWater) : nullptr;
  if (!pData || !pManage || !pWaterItem)
    return;
  ClearPickedEntities(*pManage);
  CPtrList old;
  // The old entities are found through the water layer item, not through the groups, so those of a
  // group that no longer exists are replaced too.
  pWaterItem->GetListEntitiesBelow(old);
  for (POSITION pos = old.GetHeadPosition(); pos;)
    static_cast<CVxEntityObj*>(old.GetNext(pos))->SetSelection(TRUE);
  // Erasing comes before generating; in the other order the new entities would be listed under the
  // same item and erased with the old ones.
  if (!old.IsEmpty())
    pManage->StartAction(kCmdActionErase, "지하수면 삭제", 0);
  BOOL bAny = FALSE;
  CPtrArray made;
  for (const CString& strKeyGroup : GroupKeys(*pData))
  {
    // The array is reused: the call empties it first, so the inner loop handles just the entity of
    // this group and does not hand an earlier one over twice.
    MakeGroundWaterCell(made, strKeyGroup, pData, pManage);
    for (INT_PTR i = 0; i < made.GetSize(); ++i)
    {
      auto* pEtt = static_cast<CVxEntityObj*>(made[i]);
      // The item takes over the entity that MakeGroundWaterCell released.
      pWaterItem->TakeLtEtt(pEtt);
      pManage->AddObjForNextAction(pEtt);
      bAny = TRUE;
    }
  }
  // Unlike the stratum cells, the groups share one commit: three groups give a single step with
  // three entities.
  if (bAny)
    pManage->StartAction(kCmdActionCommit, "지하수면 생성", 0);
  RedrawAll();
}

void MakeGroundWaterCell(CPtrArray& arrEtt, const CString& strKeyGroup, CKsarDataStd* pData,
                         CVxEttManage* pManage)
{
  // Emptied ahead of the early returns, so a caller that reuses the array cannot mistake an
  // earlier group's entity for a new one.
  arrEtt.RemoveAll();
  CKsarGeologicColSecGroup* pGroup = pData ? pData->GetGeoColSecGroup(strKeyGroup) : nullptr;
  if (!pGroup || !pManage)
    return;
  CKsarGroundInfoWaterCell* pCell = pData->AddWaterCell(strKeyGroup);
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]))
    {
      CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
      // With the flag set, a later first-entry default in CInputGroundBoringOffset leaves this
      // column's level alone.
      pBoring->m_bWater = 1;
      const CVector vTop = pColumn->GetPosition(0);
      // The point keeps the column's plan position and takes the water elevation as its height: a
      // column at (100, 200) with water at 28.5 gives (100, 200, 28.5).
      pCell->AddGeoColSecPosition(keys[i], CVector(vTop.x, vTop.y, pBoring->m_dELWater));
    }
  pGroup->AddWaterCellKey(pCell->GetKey());
  // The cell joins the first existing level, so the cells of several groups gather in one level; a
  // new level is made when there is none.
  CKsarGroundWaterLevel* pLevel = pData->GetGroundWater(pData->GetFirstKeyGroundWater());
  if (!pLevel)
    pLevel = pData->AddGroundWater();
  pLevel->AddCellKey(pCell->GetKey());
  auto pEtt = std::make_unique<CSmartPieceGroundWaterCell>();
  pEtt->SetDataStd(pData);
  pEtt->SetKeyData(pCell->GetKey());
  pEtt->SetKeyGroup(strKeyGroup);
  if (!pEtt->Create())
  {
    // The array is still empty at this point, so the caller adds nothing for this group, and the
    // unique_ptr frees the entity.
    StatusText("지하수면을 만들 수 없습니다: " + pCell->GetKey());
    return;
  }
  pEtt->RecreateCallList(-1);
  pCell->SetKeyEtt(pEtt->GetKey());
  // Ownership passes to the caller with the raw pointer; the array does not delete its elements.
  arrEtt.Add(pEtt.release());
}

// ---- ground-water depth grid ---------------------------------------------------------------------------

CInputGroundBoringOffset::CInputGroundBoringOffset() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 150),
      [](CTemplateLayout& layout)
      { layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid), CRect(0, 0, 420, 150)); });
}

void CInputGroundBoringOffset::DoDataExchange(CDataExchange* pDX)
{
  CInputGroundChild::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputGroundBoringOffset::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

void CInputGroundBoringOffset::SetGridData()
{
  const CKsarDataStd* pData = GetDataStd();
  // Keys and depths are cleared together because index i in one belongs to index i in the other.
  m_arrKey.RemoveAll();
  m_depths.clear();
  if (m_pHost)
    m_pHost->GetArrKeyGeoColSecSorted(m_arrKey);
  if (!pData || m_arrKey.GetSize() == 0)
  {
    // Without columns or a root the grid is emptied, which also drops cells bound to the depths
    // just cleared.
    m_Grid.SetGridDefault(0, 0, 0, 0);
    return;
  }
  const int nCols = static_cast<int>(m_arrKey.GetSize());
  // The vector gets its full size before the loop below hands out addresses of its elements;
  // growing it afterwards could move them and leave the grid with stale pointers.
  m_depths.resize(static_cast<std::size_t>(nCols));
  // The extra column holds the row captions, so three borings give 2 rows by 4 columns and boring
  // c sits in grid column c + 1.
  m_Grid.SetGridDefault(2, nCols + 1, 1, 1);
  m_Grid.AddCell(0, 0, "주상도");
  m_Grid.AddCell(1, 0, "이격거리(m)");
  m_Grid.SetColumnWidth(0, 120);
  for (int c = 0; c < nCols; ++c)
  {
    const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(m_arrKey[c]);
    const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    // A key without a column gets an empty name but keeps its place, so the later columns stay in
    // step with m_arrKey.
    m_Grid.AddCell(0, c + 1, pBoring ? pBoring->m_strName : CString());
    m_Grid.AddCell(1, c + 1, &m_depths[static_cast<std::size_t>(c)]);
    m_Grid.SetCellDec(3);
    m_Grid.SetColumnWidth(c + 1, kColumnWidth);
  }
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
}

void CInputGroundBoringOffset::SetDataInit()
{
  // Rebuilding first picks up added, removed or re-sorted columns and binds the cells to a fresh
  // m_depths before it is filled.
  SetGridData();
  const CKsarDataStd* pData = GetDataStd();
  for (INT_PTR i = 0; pData && i < m_arrKey.GetSize(); ++i)
    if (const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(m_arrKey[i]))
    {
      const CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
      // The grid shows depth below the top, while the boring stores an elevation: a top of 35.2
      // and water at 31.7 show 3.5.
      m_depths[static_cast<std::size_t>(i)] = pBoring->m_dELTop - pBoring->m_dELWater;
    }
  // FALSE copies the bound depths into the cells, so it has to follow the loop that computes them.
  m_Grid.UpdateData(FALSE);
}

void CInputGroundBoringOffset::SetDataSave()
{
  const CKsarDataStd* pData = GetDataStd();
  // The loop below uses one index for both arrays, so nothing is saved unless their sizes agree.
  if (!pData || static_cast<INT_PTR>(m_depths.size()) != m_arrKey.GetSize())
    return;
  // TRUE reads the cells back into m_depths. When that fails, the save is refused before a boring
  // has been changed.
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  for (INT_PTR i = 0; i < m_arrKey.GetSize(); ++i)
    if (CKsarGeologicColSec* pColumn = pData->GetGeoColSec(m_arrKey[i]))
    {
      CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
      // The reverse of the load: a top of 35.2 with a depth of 3.5 stores 31.7.
      pBoring->m_dELWater = pBoring->m_dELTop - m_depths[static_cast<std::size_t>(i)];
      pBoring->m_bWater = 1;
    }
  CInputGroundChild::SetDataSave();
}

void CInputGroundBoringOffset::SetDataDefault()
{
  CKsarDataStd* pData = GetDataStd();
  // This test also guarantees a host, which the loop below uses without a further check.
  if (!pData || !IsDefaultForwarded())
    return;
  CStringArray keys;
  // The keys come from the root rather than from m_arrKey, so the default does not depend on what
  // the grid shows.
  pData->GetArrKeyGeoColSec(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]))
    {
      CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
      // A first entry keeps every water level already set (the ground data is the project's).
      if (m_pHost->IsDefaultRequest() || !pBoring->m_bWater)
        pBoring->m_dELWater = pBoring->m_dELTop;
    }
}

void CInputGroundBoringOffset::OnButtonApply()
{
  // Edited cells are stored by OnCellChangedData, so applying has only the column entities left to
  // rebuild.
  if (m_pHost)
    m_pHost->RecreateGeoColSecEtt();
}

void CInputGroundBoringOffset::OnButtonDefault()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (AfxMessageBox(kDefaultQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES || !m_pHost || !pData)
    return;
  CStringArray keys;
  pData->GetArrKeyGeoColSec(keys);
  // The column entities are queued and the modify action is started before the default below
  // changes any level. Columns without an entity are skipped here but still get their default.
  for (INT_PTR i = 0; pManage && i < keys.GetSize(); ++i)
    if (const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]))
      if (CVxEntityObj* pEtt = pManage->GetEtt(pColumn->GetKeyEtt()))
        pManage->AddObjForNextAction(pEtt);
  if (pManage && pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionModify, "주상도 수정", 0);
  // The host sets the levels and reloads the grid; the column entities are rebuilt after that,
  // from the new levels.
  m_pHost->RunDefaultRequest();
  m_pHost->RecreateGeoColSecEtt();
}

void CInputGroundBoringOffset::OnCellChangedData(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
  // Saving comes first because the reload recomputes the depths from the borings. An accepted
  // entry comes back unchanged, while a refused one gives way to the stored depth.
  SetDataSave();
  SetDataInit();
  if (m_pHost)
    m_pHost->RecreateGeoColSecEtt();
  if (pResult)
    *pResult = 0;
}
