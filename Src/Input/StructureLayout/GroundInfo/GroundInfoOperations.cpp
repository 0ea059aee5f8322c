// The ground-information page's project-wide operations: the sorted column keys, the stratum
// merge, the division of excavation-wall faces and the rebuilding of the column entities.
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"

#include "KsarInputStd.h"
#include "ProjectSetup/InputBasePlan.h"
#include "ProjectSetup/PickedEntities.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Commands/DivideFaces.h"
#include "Commands/GroundEntities.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
// Collects the objects behind a map's keys, in the map's own order, which is not sorted. Each key
// goes through the typed getter, and keys it returns null for are dropped. The result is a
// separate list, so a caller can change the map while it walks the values, as long as the objects
// themselves live.
template <class T>
std::vector<T*> MapValues(const CKsarDataStd& data, const CMapStringToPtr& map,
                          T* (CKsarDataStd::*get)(const CString&) const)
{
  std::vector<T*> values;
  CString strKey;
  void* pValue = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    map.GetNextAssoc(pos, strKey, pValue);
    if (T* p = (data.*get)(strKey))
      values.push_back(p);
  }
  return values;
}

// Step 1 of the merge: the ground classes of the cells of the group with the most cells, in its
// order and with repeats, then those of the other groups that are not listed yet.
std::vector<LONG> GroundClassList(const CKsarDataStd& data)
{
  const std::vector<CKsarGeologicColSecGroup*> groups =
      MapValues(data, data.m_mapGeoColSecGroup, &CKsarDataStd::GetGeoColSecGroup);
  // The comparison is strict, so of several groups with the same cell count the first in map order
  // wins.
  const CKsarGeologicColSecGroup* pLargest = nullptr;
  for (const CKsarGeologicColSecGroup* pGroup : groups)
    if (!pLargest || pGroup->GetStratumCellCount() > pLargest->GetStratumCellCount())
      pLargest = pGroup;
  std::vector<LONG> classes;
  // If even the largest group has no cells, no group has, and the class list stays empty.
  if (!pLargest || pLargest->GetStratumCellCount() == 0)
    return classes;
  auto eachCell = [](const CKsarGeologicColSecGroup& group, auto&& f)
  {
    for (POSITION pos = group.GetListKeyStratumCell().GetHeadPosition(); pos;)
      if (const CKsarGroundInfoStratumCell* pCell =
              group.GetStratumCell(group.GetListKeyStratumCell().GetNext(pos)))
        f(pCell->GetStratumType());
  };
  // Repeats within the largest group are kept because each one becomes a further level of its
  // class. If it holds 0, 1, 1, 2 and another group holds 1, 3, the list is 0, 1, 1, 2, 3.
  eachCell(*pLargest, [&classes](LONG nClass) { classes.push_back(nClass); });
  for (const CKsarGeologicColSecGroup* pGroup : groups)
    if (pGroup != pLargest)
      eachCell(*pGroup,
               [&classes](LONG nClass)
               {
                 if (std::find(classes.begin(), classes.end(), nClass) == classes.end())
                   classes.push_back(nClass);
               });
  return classes;
}

} // namespace

// The list is emptied first, so a caller gets no old keys when there is no project data. A column
// without boring data stays in the list and is ordered under an empty name.
void CInputLayoutGroundInfo::GetArrKeyGeoColSecSorted(CStringArray& keys) const
{
  keys.RemoveAll();
  const CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  std::vector<std::pair<CString, CString>> entries;
  CStringArray allKeys;
  pData->GetArrKeyGeoColSec(allKeys);
  for (INT_PTR i = 0; i < allKeys.GetSize(); ++i)
    if (const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(allKeys[i]))
      entries.emplace_back(allKeys[i],
                           pColumn->GetBoringDataEx() ? pColumn->GetBoringDataEx()->m_strName : CString());
  CInputBasePlan::OrderKeysByName(std::move(entries), keys);
}

// Rebuilds the strata in a fixed order: make the numbered strata, hand the cells over to them,
// erase stratum entities left childless, then remove strata without cells. The strata must exist
// before cells are offered, and emptiness can be judged only after the last cell has moved.
void CInputLayoutGroundInfo::ArrangeStratum()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  COrbentStd* pOrbent = pData ? pData->m_pOrbentStd : nullptr;
  if (!pData || !pManage || !pOrbent)
    return;
  // Strata by ground class, numbered per class in the order of the list, with their group entities.
  std::array<LONG, 4> counters{};
  for (const LONG nClass : GroundClassList(*pData))
  {
    // The class indexes a four-element counter, so values outside 0 to 3 have to be skipped before
    // the cast.
    if (nClass < 0 || nClass > 3)
      continue;
    // Levels start at 1 in each class: the list 0, 1, 1, 2 gives level 1 of class 0, levels 1 and
    // 2 of class 1, and level 1 of class 2.
    const LONG nLevel = ++counters[static_cast<std::size_t>(nClass)];
    BOOL bMade = FALSE;
    StratumEntity(*pOrbent, *pManage, *pData, *NumberedStratum(*pData, nClass, nLevel), bMade);
  }
  // The cells go to the first stratum that accepts them, in the manager's order of the cells.
  std::vector<std::pair<CKsarGroundInfoStratumCell*, CVxEntityObj*>> cells;
  CPtrArray cellEtts;
  pManage->GetEttsOfKind(kEttKindStratumCell, cellEtts);
  for (INT_PTR i = 0; i < cellEtts.GetSize(); ++i)
    if (auto* pEtt = dynamic_cast<CSmartPieceStratumCell*>(static_cast<CVxEntityObj*>(cellEtts[i])))
      if (CKsarGroundInfoStratumCell* pCell = pEtt->GetStratumCell())
        cells.emplace_back(pCell, pEtt);
  // The total is taken before the list shrinks, so the percentage keeps one base. The division
  // below runs only for a listed cell, so the total is at least 1 there.
  const int nTotal = static_cast<int>(cells.size());
  int nCount = 0;
  CVxHostProgressBar progress;
  progress.Start("토층통합...");
  for (CKsarStratum* pStratum : MapValues(*pData, pData->m_mapStratum, &CKsarDataStd::GetStratum))
  {
    CVxLtEntityItem* pStratumEtt = pManage->GetEtt(pStratum->GetKeyEtt());
    for (auto it = cells.begin(); it != cells.end();)
    {
      if (!pStratum->IsSharedCell(it->first))
      {
        ++it;
        continue;
      }
      ++nCount;
      CString strText;
      strText.Format("토층통합 [%d/%d]", nCount, nTotal);
      progress.SetPos(static_cast<LONG>(nCount * 100 / nTotal), strText);
      if (pStratumEtt)
        pStratumEtt->TakeLtEtt(it->second);
      // The old stratum lets go of the key before the new one takes it. Both can be the same
      // stratum, and in the reverse order the key just added would be removed again.
      if (CKsarStratum* pOld = it->first->GetStratum())
        pOld->RemoveCellKey(it->first->GetKey());
      pStratum->AddCellKey(it->first->GetKey());
      // A placed cell leaves the list, so no later stratum can claim it. The scan then starts
      // over, which offers the cells refused earlier to the stratum again now that it has grown:
      // with A, B, C and B accepted, A is asked again before C.
      cells.erase(it);
      it = cells.begin();
    }
  }
  progress.Stop();
  // Stratum entities left without cells, one erase step per ground-class item. A stratum entity
  // still holding a cell is kept, so no cell is erased with it.
  for (LONG nClass = 0; nClass < 4; ++nClass)
  {
    CVxLtEntityItem* pLayer = GetStratumLayerItem(*pOrbent, nClass);
    if (!pLayer)
      continue;
    // Earlier picks are dropped so that only the childless strata marked below are selected when
    // the erase action starts.
    ClearPickedEntities(*pManage);
    BOOL bAny = FALSE;
    for (CVxLtEntityItem* pChild = pLayer->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
      if (auto* pEtt = dynamic_cast<CSmartPieceStratum*>(pChild); pEtt && pEtt->GetChildCount() == 0)
      {
        pEtt->SetSelection(TRUE);
        bAny = TRUE;
      }
    // The action starts after the sibling walk has ended, so the chain is not altered while it is
    // being followed.
    if (bAny)
      pManage->StartAction(kCmdActionErase, "토층삭제", 0);
  }
  // The strata without cells.
  CStringArray empty;
  // The strata are listed afresh after the erase steps. New strata that accepted no cell are
  // caught here as well as old ones that lost theirs.
  for (CKsarStratum* pStratum : MapValues(*pData, pData->m_mapStratum, &CKsarDataStd::GetStratum))
    if (pStratum->GetCellCount() == 0)
      empty.Add(pStratum->GetKey());
  if (empty.GetSize() > 0)
    pData->RemoveStratum(empty);
}

void CInputLayoutGroundInfo::OnButtonArrangeStratum()
{
  // Entries on the page are saved before the merge, which works on the project data and not on the
  // controls.
  SetDataSave();
  ArrangeStratum();
  RedrawAll();
}

// Runs one divide action per stratum and then one per groundwater level. Each action receives all
// excavation-wall faces and the cell entities of that one owner; with bSelected only the picked
// cells count.
void CInputLayoutGroundInfo::DivideExcavationFaces(BOOL bSelected)
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pData || !pManage)
    return;
  // The picks are read once, before any action runs, so every stratum and level is matched against
  // the same selection.
  const std::vector<CVxEntityObj*> picked = GetPickedEntities(*pManage);
  // The cell entities of a stratum or level: all of its cells, or the selected ones of its kind.
  auto targetsOf = [&](const CStringArray& cellKeys, const CString& strOwner, BOOL bStratum)
  {
    std::vector<CVxEntityObj*> targets;
    if (bSelected)
    {
      // Here the key list passed in is not used; the owner is found from each pick. A stratum cell
      // knows its stratum, while a water cell is looked up by key among the cells of the level.
      // Picks of the other kind give null and are passed over.
      for (CVxEntityObj* pEtt : picked)
        if (const auto* pCell = bStratum ? dynamic_cast<CSmartPieceStratumCell*>(pEtt) : nullptr)
        {
          const CKsarStratum* pOwner =
              pCell->GetStratumCell() ? pCell->GetStratumCell()->GetStratum() : nullptr;
          if (pOwner && pOwner->GetKey() == strOwner)
            targets.push_back(pEtt);
        }
        else if (const auto* pWater = !bStratum ? dynamic_cast<CSmartPieceGroundWaterCell*>(pEtt) : nullptr)
        {
          const CKsarGroundWaterLevel* pLevel = pData->GetGroundWater(strOwner);
          CStringArray keys;
          if (pLevel)
            pLevel->GetCellKeyArray(keys);
          for (INT_PTR i = 0; i < keys.GetSize(); ++i)
            if (keys[i] == pWater->GetKeyData())
              targets.push_back(pEtt);
        }
      return targets;
    }
    for (INT_PTR i = 0; i < cellKeys.GetSize(); ++i)
    {
      // The cast gives both branches the common base type, which is all that is needed to read the
      // entity key.
      const CKsarSmartData* pCell =
          bStratum ? static_cast<const CKsarSmartData*>(pData->GetStratumCell(cellKeys[i]))
                   : pData->GetWaterCell(cellKeys[i]);
      if (CVxEntityObj* pEtt = pCell ? pManage->GetEtt(pCell->GetKeyEtt()) : nullptr)
        targets.push_back(pEtt);
    }
    return targets;
  };
  CPtrArray faces;
  pManage->GetEttsOfKind(kEttKindExcavationWallFace, faces);
  auto divide = [&](const std::vector<CVxEntityObj*>& targets)
  {
    // An owner without targets starts no action, so strata with no picked cell leave no step
    // behind.
    if (targets.empty())
      return;
    auto* pAction = dynamic_cast<CCmdActDivideFaces*>(pManage->CreateAction(kCmdActionDivideHorz, 0));
    if (!pAction)
      return;
    for (INT_PTR i = 0; i < faces.GetSize(); ++i)
      pAction->AddFace(static_cast<CVxEntityObj*>(faces[i]));
    for (CVxEntityObj* pTarget : targets)
      pAction->AddTarget(pTarget);
    pManage->RunAction(pAction, "굴착벽면 수평분할");
  };
  for (const CKsarStratum* pStratum : MapValues(*pData, pData->m_mapStratum, &CKsarDataStd::GetStratum))
  {
    CStringArray keys;
    pStratum->GetCellKeyArray(keys);
    divide(targetsOf(keys, pStratum->GetKey(), TRUE));
  }
  CString strKey;
  void* pValue = nullptr;
  // The map is walked directly here because the key itself is needed to name the owner.
  for (POSITION pos = pData->m_mapGroundWater.GetStartPosition(); pos;)
  {
    pData->m_mapGroundWater.GetNextAssoc(pos, strKey, pValue);
    if (const CKsarGroundWaterLevel* pLevel = pData->GetGroundWater(strKey))
    {
      CStringArray keys;
      pLevel->GetCellKeyArray(keys);
      divide(targetsOf(keys, strKey, FALSE));
    }
  }
}

void CInputLayoutGroundInfo::OnButtonDivideAll()
{
  SetDataSave();
  DivideExcavationFaces(FALSE);
}

void CInputLayoutGroundInfo::OnButtonDivideSelected()
{
  SetDataSave();
  DivideExcavationFaces(TRUE);
}

// Redraws the columns from their present state: only the call lists are recreated, and neither
// positions nor layers change. Columns without an entity are passed over, since the cast of a null
// pointer is null.
void CInputLayoutGroundInfo::RecreateGeoColSecEtt()
{
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pData || !pManage)
    return;
  CStringArray keys;
  pData->GetArrKeyGeoColSec(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(keys[i]))
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(pColumn->GetKeyEtt())))
        pEtt->RecreateCallList(-1);
  RedrawAll();
}
