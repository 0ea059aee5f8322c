// The support placement page's earth-anchor table: the anchors it lists, their rows with the
// types, walls, levels, lengths and geological columns, and the save of the rows into the anchors.
#include "StructureLayout/InputLayoutSupport.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/SmartMemberEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "MessageBox.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
// clang-format off
constexpr int kColName = 0, kColType = 1, kColWall = 2, kColLevel = 3, kColFailure = 4, kColSafe = 5,
              kColFree = 6, kColBond = 7, kColGeoCol = 8, kColumns = 9;
// Widths, headers and sub-headers are indexed by the kCol constants above, so a new column needs
// an entry in all three arrays as well as a larger kColumns.
constexpr int kColumnWidths[kColumns] = {100, 130, 90, 90, 90, 90, 90, 90, 90};
constexpr const char* kHeaders[kColumns] = {"Name.", "Type", "흙막이벽번호", "지보단수", "길이(mm)", "길이(mm)",
                                            "길이(mm)", "길이(mm)", "주상도명칭"};
// Grid row 1. Where its text equals the one in row 0, SetAnchorGrid merges the two rows; the four
// length columns differ, and there the cells of row 0 are merged sideways instead.
constexpr const char* kSubHeaders[kColumns] = {"Name.", "Type", "흙막이벽번호", "지보단수", "파괴면거리", "안전거리",
                                               "자유장", "정착장", "주상도명칭"};
// Read-only texts for an anchor that does not name its own column: entry 1 for a GetCalcTypePhi()
// of 1, entry 0 for the other values except kPhiUserColumn.
constexpr const char* kPhiModeTexts[] = {"거리별 가중치", "최근접 주상도"};
constexpr LONG kPhiUserColumn = 2;
constexpr const char* kMissing = "-";
constexpr int kRowHeight = 20;
// clang-format on

// The level of the anchor on the site: the level whose map holds it.
CKsarSppStep* LevelOf(const CKsarObj& site, const CKsarEarthAnchor& anchor)
{
  // The lookup goes by key but the result is compared by address, so a different anchor stored
  // under the same key on another level is not mistaken for this one.
  for (CKsarSppStep* pStep : GetLevelsInOrder(site))
    if (pStep->GetDataEarthAnchor(anchor.GetKey()) == &anchor)
      return pStep;
  return nullptr;
}

// Appends to out without clearing it, so GetListedAnchors can gather several levels in one list.
// Within a level the anchors come in the map's own iteration order, not sorted by name.
void AnchorsOfLevel(const CKsarSppStep& step, const CString& strWall, std::vector<CKsarEarthAnchor*>& out)
{
  for (POSITION pos = step.m_mapEarthAnchor.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    step.m_mapEarthAnchor.GetNextAssoc(pos, strKey, pValue);
    auto* pAnchor = dynamic_cast<CKsarEarthAnchor*>(static_cast<CKsarSmartData*>(pValue));
    if (pAnchor && pAnchor->GetKeyDataRWall() == strWall)
      out.push_back(pAnchor);
  }
}

CKsarDBDefault* CatalogueOf(CKsarInputStd* pStd)
{
  CKsarDBDataStd* pDBStd = pStd ? pStd->GetDBDataStd() : nullptr;
  return pDBStd ? pDBStd->m_pDBDefault.get() : nullptr;
}
} // namespace

std::vector<CKsarEarthAnchor*> CInputLayoutSupport::GetListedAnchors() const
{
  std::vector<CKsarEarthAnchor*> list;
  const CKsarObj* pSite = GetCurrentSite();
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite)
    return list;
  const std::vector<CVxEntityObj*> picked =
      pManage ? GetPickedEntities(*pManage) : std::vector<CVxEntityObj*>();
  // Picked entities take precedence over the wall and level choices, so the table can then mix
  // anchors of several walls and levels.
  if (!picked.empty())
  {
    for (CVxEntityObj* pEtt : picked)
    {
      if (pEtt->GetEttKind() != kEttKindEarthAnchor)
        continue;
      // The entity's synced object is tried first; when it is no earth anchor, the anchor is
      // looked up by the entity's level key and member key. An entity that yields an anchor in
      // neither way gets no row.
      auto* pAnchor = dynamic_cast<CKsarEarthAnchor*>(pEtt->GetSyncData());
      if (const auto* pMember = dynamic_cast<const CSmartMemberEntity*>(pEtt); !pAnchor && pMember)
        if (const CKsarSppStep* pStep = pSite->GetDataSppStepKey(pEtt->GetRfKeySppStep()))
          pAnchor = pStep->GetDataEarthAnchor(pMember->GetKeyData());
      if (pAnchor)
        list.push_back(pAnchor);
    }
    return list;
  }
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(*pSite);
  const int nLevel = GetCurrentLevelIndex();
  // A position of -1 appends the levels one after another in site order. A position of 2 lists the
  // third level alone, and one past the last level lists nothing.
  if (nLevel < 0)
    for (const CKsarSppStep* pStep : levels)
      AnchorsOfLevel(*pStep, m_strKeyWall, list);
  else if (nLevel < static_cast<int>(levels.size()))
    AnchorsOfLevel(*levels[static_cast<size_t>(nLevel)], m_strKeyWall, list);
  return list;
}

BOOL CInputLayoutSupport::IsAnchorComplete(const CKsarEarthAnchor& anchor) const
{
  // For rows that pass here SetAnchorGrid dereferences the catalogue type, the wall and the level
  // without checking them again, so a condition dropped from this test would let a null pointer
  // through there.
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  return pSite && pDB && pDB->GetAnchor(anchor.GetIdxDB()) &&
         pSite->GetRetainingWall(anchor.GetKeyDataRWall()) && LevelOf(*pSite, anchor);
}

void CInputLayoutSupport::SetAnchorGrid()
{
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  m_arrNameAnchorType.RemoveAll();
  for (LONG i = 0; pDB && i < pDB->GetAnchorSize(); ++i)
    m_arrNameAnchorType.Add(pDB->GetAnchor(i)->m_strName);
  m_rows.clear();
  const std::vector<CKsarEarthAnchor*> anchors = GetListedAnchors();
  // The cells are bound to the addresses of fields inside the rows. Reserving the full count keeps
  // emplace_back from reallocating, which would leave the cells of earlier rows pointing at freed
  // memory.
  m_rows.reserve(anchors.size());
  // Three anchors give 2 + 3 = 5 grid rows, with anchor i in row i + 2.
  const int nRows = kFirstAnchorRow + static_cast<int>(anchors.size());
  m_Grid.SetGridDefault(nRows, kColumns, kFirstAnchorRow, 1, 1, 0);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, kHeaders[c]);
    m_Grid.AddCell(1, c, kSubHeaders[c]);
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (size_t i = 0; i < anchors.size(); ++i)
  {
    const int r = kFirstAnchorRow + static_cast<int>(i);
    CKsarEarthAnchor& anchor = *anchors[i];
    m_rows.emplace_back();
    CAnchorRow& row = m_rows.back();
    row.pAnchor = &anchor;
    row.bEditable = IsAnchorComplete(anchor);
    row.strName = anchor.GetName();
    if (!row.bEditable)
    {
      // An anchor that cannot be shown whole keeps its row, so the rows stay aligned with the
      // anchors; the row is read-only and never stored.
      m_Grid.AddCell(r, kColName, row.strName.IsEmpty() ? CString(kMissing) : row.strName);
      for (int c = 1; c < kColumns; ++c)
      {
        m_Grid.AddCell(r, c, kMissing);
        m_Grid.SetItemState(r, c, GVIS_READONLY);
        m_Grid.SetItemBkColour(r, c, kReadOnlyColour);
      }
      continue;
    }
    const CKsarSppStep* pStep = LevelOf(*pSite, anchor);
    row.strType = pDB->GetAnchor(anchor.GetIdxDB())->m_strName;
    row.strWall = pSite->GetRetainingWall(anchor.GetKeyDataRWall())->GetWallName();
    // Steps count from 0 and are shown from 1, so step 0 reads "1단".
    row.strLevel.Format("%d단", static_cast<int>(pStep->GetStep() + 1));
    row.dDistFailure = anchor.GetDistFailure();
    row.dDistSafe = anchor.GetDistSafe();
    row.dLenFree = anchor.GetLenFree();
    row.dLenBond = anchor.GetLenBond();
    m_Grid.AddCell(r, kColName, row.strName);
    m_Grid.AddCell(r, kColType, &row.strType, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                   &m_arrNameAnchorType);
    m_Grid.AddCell(r, kColWall, row.strWall);
    m_Grid.AddCell(r, kColLevel, row.strLevel);
    m_Grid.AddCell(r, kColFailure, &row.dDistFailure);
    // SetCellDec names no cell, so each call has to stay directly behind the AddCell of the number
    // it formats.
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, kColSafe, &row.dDistSafe);
    m_Grid.SetCellDec(3);
    for (int c : {kColWall, kColLevel, kColFailure, kColSafe})
    {
      m_Grid.SetItemState(r, c, GVIS_READONLY);
      m_Grid.SetItemBkColour(r, c, kReadOnlyColour);
    }
    m_Grid.AddCell(r, kColFree, &row.dLenFree);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, kColBond, &row.dLenBond);
    m_Grid.SetCellDec(3);
    const LONG nMode = anchor.GetCalcTypePhi();
    // In this mode the anchor names its geological column itself, so the cell is a combo. A key
    // that is not among the page's columns leaves the text empty.
    if (nMode == kPhiUserColumn)
    {
      for (INT_PTR k = 0; k < m_arrKeyGeoCol.GetSize(); ++k)
        if (m_arrKeyGeoCol[k] == anchor.GetKeyGeoColSec())
          row.strGeoCol = m_arrNameGeoCol[k];
      m_Grid.AddCell(r, kColGeoCol, &row.strGeoCol, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                     &m_arrNameGeoCol);
    }
    else
    {
      m_Grid.AddCell(r, kColGeoCol, nMode == 1 ? kPhiModeTexts[1] : kPhiModeTexts[0]);
      m_Grid.SetItemState(r, kColGeoCol, GVIS_READONLY);
      m_Grid.SetItemBkColour(r, kColGeoCol, kReadOnlyColour);
    }
  }
  for (int c = 0; c < kColumns; ++c)
    if (c < kColFailure || c > kColBond)
      m_Grid.SetMergeRow(0, 1, c);
  m_Grid.SetMergeCol(0, kColFailure, kColBond);
  m_Grid.UpdateData(FALSE);
  m_Grid.SetRedraw(TRUE);
}

BOOL CInputLayoutSupport::SaveAnchorGrid()
{
  // Brings the edited cells into the bound fields of m_rows; when that fails, no anchor has been
  // touched yet.
  if (!m_Grid.UpdateData(TRUE))
    return FALSE;
  // The lengths of all rows are checked before the first anchor changes, so one bad value blocks
  // the whole save instead of leaving half the table stored. A length of 0 passes, -0.5 does not.
  for (const CAnchorRow& row : m_rows)
    if (row.bEditable && (row.dLenFree < 0.0 || row.dLenBond < 0.0))
    {
      AfxMessageBox(kAnchorLengthMessage, MB_OK | MB_ICONWARNING);
      // Puts the anchors' stored values back in the table. This rebuilds the rows the loop is
      // walking over, so the return has to follow at once.
      SetDataInit();
      return FALSE;
    }
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  for (const CAnchorRow& row : m_rows)
  {
    // A read-only row still has its default lengths of 0, and storing it would overwrite the
    // anchor's real lengths.
    if (!row.bEditable)
      continue;
    CKsarEarthAnchor& anchor = *row.pAnchor;
    // The combo yields a name, which is turned back into a catalogue index; a name without an
    // index leaves the anchor's type as it was.
    if (const LONG nType = pDB ? pDB->GetIdxAnchor(row.strType) : -1; nType >= 0)
      anchor.SetIdxDB(nType);
    anchor.SetLenFree(row.dLenFree);
    anchor.SetLenBond(row.dLenBond);
    if (anchor.GetCalcTypePhi() == kPhiUserColumn)
      for (INT_PTR k = 0; k < m_arrNameGeoCol.GetSize(); ++k)
        if (m_arrNameGeoCol[k] == row.strGeoCol)
        {
          anchor.SetKeyGeoColSec(m_arrKeyGeoCol[k]);
          break;
        }
    // The values are stored even when the anchor has no entity; only the refresh of its drawn
    // shape depends on one.
    if (auto* pEtt =
            pManage ? dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(anchor.GetKeyEtt())) : nullptr)
    {
      pEtt->Modify();
      pEtt->RecreateCallList(-1);
    }
  }
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
  return TRUE;
}
