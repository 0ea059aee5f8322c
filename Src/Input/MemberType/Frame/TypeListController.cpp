// The shared list behaviour of the member-type pages: tree, selection, the four list operations
// through the catalogue and the reference guard, the recommended-values reset and the input tree.
#include "MemberType/Frame/TypeListController.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/CatalogueRefs.h"
#include "Root/KsarDataStd.h"

#include "Grid/GridCtrl.h"
#include "InputDocument.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Tree/TreeCtrl.h"
#include "Tree/TreeTypes.h"
#include "Tree/XTTreeCtrl.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxRenderWnd.h"
#include "Window/Notifications.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>

// Runs one type list of a member page by reading and changing the catalogue through the function
// pointers of the CTypeListDef row, so the class itself knows no member type. Every operation
// first asks Catalogue() for the project's data and stops without it. Rename, Add, Copy, Delete
// and the reset all end in AfterListChange, which stores the selection, rebuilds the tree and
// reloads the page. The current type lives in the catalogue, not here, so it is shared by whatever
// reads that index. References held by placed members are checked before a type goes and adjusted
// once the list has changed.
CTypeListController::CTypeListController(const CTypeListDef& def, CKsarInputBaseDlg& page, CTreeCtrl& tree,
                                         CString& strName)
    : m_def(def), m_page(page), m_tree(tree), m_strName(strName)
{
}

// Looked up afresh on each call and never cached, so a page without a parent or a project gets
// null here and its callers do nothing.
CKsarDBDefault* CTypeListController::Catalogue() const
{
  CKsarInputStd* pStd = m_page.GetParentStd();
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}

LONG CTypeListController::GetCount() const
{
  const CKsarDBDefault* pDB = Catalogue();
  return pDB ? m_def.pfnSize(*pDB) : 0;
}

// Reading has a side effect: the clamped index goes back into the catalogue. With 4 types and a
// stored 5, both the result and the stored selection become 3, so an index left over from a longer
// list mends itself.
LONG CTypeListController::GetCurrent() const
{
  CKsarDBDefault* pDB = Catalogue();
  const LONG n = GetCount();
  if (!pDB || n == 0)
    return -1;
  LONG& nSel = m_def.pfnSel(*pDB);
  nSel = std::clamp<LONG>(nSel, 0, n - 1);
  return nSel;
}

CString CTypeListController::GetName(LONG n) const
{
  CKsarDBDefault* pDB = Catalogue();
  const CString* pName = pDB ? m_def.pfnName(*pDB, n) : nullptr;
  return pName ? *pName : CString();
}

void CTypeListController::EnsureFilled() const
{
  if (CKsarDBDefault* pDB = Catalogue(); pDB && m_def.pfnSize(*pDB) == 0)
    m_def.pfnMakeDefault(*pDB);
}

void CTypeListController::InitTree()
{
  // Set while items are deleted, inserted and selected, because each step can raise a selection
  // notification that OnSelChanged would otherwise take for a change of type.
  m_bBuilding = TRUE;
  EnsureFilled();
  // The icons are made once and kept; later rebuilds reuse them, since the tree control only
  // refers to the image list and does not own it.
  if (!m_images.IsCreated())
  {
    CString strFile;
    strFile.Format("res\\bitmap\\%u.png", IDB_TYPE_TREE);
    CResourceTable::Get().RegisterBitmap(IDB_TYPE_TREE, strFile);
    m_images.Create(IDB_TYPE_TREE, kTypeTreeImageSize, 1, kTypeTreeImageMask);
  }
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  m_tree.DeleteAllItems();
  const LONG nCurrent = GetCurrent();
  const HTREEITEM hRoot = m_tree.InsertItem(m_def.texts.pszRoot, kTypeTreeImageRoot, kTypeTreeImageRoot);
  HTREEITEM hCurrent = nullptr;
  for (LONG i = 0; i < GetCount(); ++i)
  {
    const HTREEITEM hItem = m_tree.InsertItem(GetName(i), kTypeTreeImageType, kTypeTreeImageType, hRoot);
    m_tree.SetItemData(hItem, static_cast<DWORD_PTR>(i));
    if (i == nCurrent)
      hCurrent = hItem;
  }
  m_tree.Expand(hRoot, TVE_EXPAND);
  if (hCurrent)
    m_tree.SelectItem(hCurrent);
  // The name box is bound to this string, so it has to be set before UpdateData(FALSE) carries it
  // to the screen. For an empty list the index is -1 and the name is empty.
  m_strName = GetName(nCurrent);
  m_bBuilding = FALSE;
  m_page.UpdateData(FALSE);
}

// The root is recognised by having no parent, because its item data of 0 would otherwise read as
// the first type. The range check covers an item whose index no longer fits the list.
LONG CTypeListController::GetSelectedIndex() const
{
  const HTREEITEM hItem = m_tree.GetSelectedItem();
  if (!hItem || !m_tree.GetParentItem(hItem))
    return -1;
  const auto n = static_cast<LONG>(m_tree.GetItemData(hItem));
  return n >= 0 && n < GetCount() ? n : -1;
}

void CTypeListController::OnSelChanged(NMHDR* pNMHDR)
{
  const auto* pTv = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
  if (m_bBuilding || !pTv || (pTv->action != TVC_BYMOUSE && pTv->action != TVC_BYKEYBOARD))
    return;
  CKsarDBDefault* pDB = Catalogue();
  const LONG n = GetSelectedIndex();
  if (!pDB || n < 0)
    return;
  // The selection is stored before SetDataInit, so that the page loads the new type and not the
  // one just left.
  m_def.pfnSel(*pDB) = n;
  m_page.SetDataInit();
  m_strName = GetName(n);
  m_page.UpdateData(FALSE);
  m_page.DrawInputSkedraView(TRUE);
}

// Compares the names exactly, including case and blanks. Passing -1 for nExcept leaves no entry
// out.
BOOL CTypeListController::IsNameTaken(const CString& strName, LONG nExcept) const
{
  for (LONG i = 0; i < GetCount(); ++i)
    if (i != nExcept && GetName(i) == strName)
      return TRUE;
  return FALSE;
}

CString CTypeListController::UniqueName(const CString& strName, LONG nExcept) const
{
  if (!IsNameTaken(strName, nExcept))
    return strName;
  // Split the trailing digits off; a name without them counts as number 1.
  const std::string text = strName.GetString();
  // The cast matters for Korean names: their bytes are negative as plain char, which isdigit does
  // not accept.
  std::size_t nDigits = text.size();
  while (nDigits > 0 && std::isdigit(static_cast<unsigned char>(text[nDigits - 1])))
    --nDigits;
  const CString strBase = text.substr(0, nDigits).c_str();
  // Up to nine digits are counted on, so the number stays within a LONG.
  LONG nNumber = 1;
  if (nDigits < text.size())
    std::from_chars(text.data() + nDigits, text.data() + std::min(text.size(), nDigits + 9), nNumber);
  // Counts up until a name is free. With 버팀보1 to 버팀보4 in the list, a copy of 버팀보2 tries 3 and 4
  // and gets 버팀보5. Leading zeros are not kept: a taken "A007" continues as "A8".
  CString strCandidate;
  do
  {
    ++nNumber;
    strCandidate.Format("%s%d", strBase.GetString(), static_cast<int>(nNumber));
  } while (IsNameTaken(strCandidate, nExcept));
  return strCandidate;
}

BOOL CTypeListController::Ask(const char* pszQuestion, unsigned nIcon) const
{
  return AfxMessageBox(pszQuestion, MB_YESNO | nIcon) == IDYES ? TRUE : FALSE;
}

void CTypeListController::QueueTreeRefresh() const
{
  if (m_def.nTreeRefreshMenu && m_page.GetParentStd())
    m_page.GetParentStd()->AddUpdateTreeDlg(m_def.nTreeRefreshMenu);
}

void CTypeListController::MarkModified() const
{
  if (CKsarInputStd* pStd = m_page.GetParentStd(); pStd && pStd->GetDocument())
    pStd->GetDocument()->SetModifiedFlag(TRUE);
}

void CTypeListController::ClearGrids()
{
  for (CGridCtrl* pGrid : m_grids)
    if (pGrid)
      pGrid->SetGridDefault(0, 0, 0, 0);
}

// The order matters: the row's follow-up step sees the new selection, InitTree then clamps that
// selection and fills the name box, and only after that does the page load its data and draw.
void CTypeListController::AfterListChange(LONG nCurrent)
{
  if (CKsarDBDefault* pDB = Catalogue())
  {
    m_def.pfnSel(*pDB) = nCurrent;
    if (m_def.pfnAfterChange)
      m_def.pfnAfterChange(*pDB);
  }
  InitTree();
  m_page.SetDataInit();
  m_page.DrawInputSkedraView(TRUE);
  MarkModified();
}

void CTypeListController::Rename()
{
  const LONG n = GetSelectedIndex();
  CKsarDBDefault* pDB = Catalogue();
  if (!pDB || n < 0)
    return;
  m_page.EndOpenCellEdits();
  m_page.UpdateData(TRUE);
  // Kept apart from m_strName, which the refusal below overwrites with the stored name to restore
  // the box. Trimming serves only the test for emptiness; the name is stored with its blanks.
  const CString strNew = m_strName;
  CString strTrimmed = strNew;
  strTrimmed.Trim();
  const char* pszRefusal = nullptr;
  if (strTrimmed.IsEmpty())
    pszRefusal = kTypeNameEmpty;
  else if (!IsStorableText(strNew))
    pszRefusal = kTypeNameUnstorable;
  else if (IsNameTaken(strNew, -1))
    pszRefusal = m_def.texts.pszDuplicate;
  if (pszRefusal)
  {
    AfxMessageBox(pszRefusal, MB_OK | MB_ICONWARNING);
    m_strName = GetName(n);
    m_page.UpdateData(FALSE);
    return;
  }
  // Copied before the entry is overwritten, since MoveNameRefs needs the old name as well as the
  // new one to carry over references held by name.
  const CString strOld = GetName(n);
  *m_def.pfnName(*pDB, n) = strNew;
  if (CKsarDataStd* pData = m_page.GetParentStd()->GetDataStd())
    CCatalogueRefs(*pData).MoveNameRefs(m_def.list, strOld, strNew);
  AfterListChange(n);
}

void CTypeListController::Add()
{
  CKsarDBDefault* pDB = Catalogue();
  if (!pDB || (GetSelectedIndex() < 0 && !m_def.bAddWithoutSelection))
    return;
  m_page.EndOpenCellEdits();
  const BOOL bYes = Ask(m_def.texts.pszAddQuestion, MB_ICONINFORMATION);
  // Queued before the answer is looked at, so the refresh is requested even when the user says no.
  // Copy and Delete do the same.
  QueueTreeRefresh();
  if (!bYes)
    return;
  const LONG nCount = GetCount();
  // The tree build fills an empty list and a delete never empties it, so the catalogue's
  // "index 0 rebuilds the list" is never reached.
  assert(nCount >= 1);
  // Grid cells are bound to records of this list, so they are released before the append touches
  // those records.
  ClearGrids();
  m_def.pfnAdd(*pDB, nCount);
  // The new type is taken to be the last entry. A row with a name pattern numbers it by position:
  // with 4 types before, nNew is 4 and the name starts as number 5, then UniqueName moves on if
  // that is taken.
  const LONG nNew = GetCount() - 1;
  if (CString* pName = m_def.pfnName(*pDB, nNew))
  {
    CString strName = *pName;
    if (m_def.pszAddName)
      strName.Format(CString(m_def.pszAddName), static_cast<int>(nNew + 1));
    *pName = UniqueName(strName, nNew);
  }
  ShiftAfterAppend(nNew);
  AfterListChange(nNew);
}

void CTypeListController::Copy()
{
  CKsarDBDefault* pDB = Catalogue();
  const LONG n = GetSelectedIndex();
  if (!pDB || n < 0)
    return;
  m_page.EndOpenCellEdits();
  const BOOL bYes = Ask(m_def.texts.pszCopyQuestion, MB_ICONINFORMATION);
  QueueTreeRefresh();
  if (!bYes)
    return;
  ClearGrids();
  // Like Add, this relies on the catalogue placing the copy at the end, whichever type was
  // selected, so the copy is found at count - 1 and becomes the current type.
  m_def.pfnCopyAt(*pDB, n);
  const LONG nNew = GetCount() - 1;
  if (CString* pName = m_def.pfnName(*pDB, nNew))
    *pName = UniqueName(*pName, nNew);
  ShiftAfterAppend(nNew);
  AfterListChange(nNew);
}

void CTypeListController::ShiftAfterAppend(LONG nNew) const
{
  // An append is an insert at the end: it moves only what indexes past the list, which for the
  // wall types are the mixed types of the combined index.
  if (CKsarDataStd* pData = m_page.GetParentStd()->GetDataStd();
      pData && CCatalogueRefs::IsCovered(m_def.list))
    CCatalogueRefs(*pData).ShiftAfterInsert(m_def.list, nNew);
}

// Without project data there are no members to protect, so the type may go. Otherwise it goes only
// if the list is covered and nobody uses it; any other case shows the message and returns FALSE.
BOOL CTypeListController::GuardDelete(LONG n) const
{
  CKsarInputStd* pStd = m_page.GetParentStd();
  CKsarDataStd* pData = pStd ? pStd->GetDataStd() : nullptr;
  if (!pData)
    return TRUE;
  // A list without holder rows would renumber its users silently: refused, without user lines.
  CString strLines;
  if (CCatalogueRefs::IsCovered(m_def.list))
  {
    const CCatalogueRefs refs(*pData);
    if (refs.Count(m_def.list, n) == 0)
      return TRUE;
    for (const CCatalogueUser& user : refs.Users(m_def.list, n, kTypeUserLinesShown))
    {
      CString strLine;
      strLine.Format(CString(kTypeUserLine), user.strSite.GetString(), user.strKind.GetString(),
                     static_cast<int>(user.nCount));
      strLines += strLine + "\n";
    }
    // Users beyond the shown lines are only counted: 13 user lines give ten lines of text and "외
    // 3건".
    if (const LONG nMore = refs.CountUserLines(m_def.list, n) - kTypeUserLinesShown; nMore > 0)
    {
      CString strMore;
      strMore.Format(CString(kTypeUserMore), static_cast<int>(nMore));
      strLines += strMore + "\n";
    }
  }
  CString strMessage;
  strMessage.Format(CString(kTypeInUse), strLines.GetString());
  AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
  return FALSE;
}

void CTypeListController::Delete()
{
  CKsarDBDefault* pDB = Catalogue();
  const LONG n = GetSelectedIndex();
  if (!pDB || n < 0)
    return;
  m_page.EndOpenCellEdits();
  // Tested before the guard and the question, and it upholds the rule Add asserts: a list once
  // filled keeps at least one type.
  if (GetCount() <= 1)
  {
    AfxMessageBox(m_def.texts.pszMinOne, MB_OK | MB_ICONERROR);
    return;
  }
  if (!GuardDelete(n))
    return;
  const BOOL bYes = Ask(m_def.texts.pszDeleteQuestion, MB_ICONINFORMATION);
  QueueTreeRefresh();
  if (!bYes)
    return;
  ClearGrids();
  m_def.pfnRemove(*pDB, n);
  // The guard has shown that no member uses type n, so what remains is to follow the types behind
  // it. Removing 1 from a list of 4 turns types 2 and 3 into 1 and 2.
  if (CKsarDataStd* pData = m_page.GetParentStd()->GetDataStd())
    CCatalogueRefs(*pData).ShiftAfterRemove(m_def.list, n);
  AfterListChange(GetCount() - 1);
}

BOOL CTypeListController::ResetToDefaults()
{
  CKsarDBDefault* pDB = Catalogue();
  if (!pDB || !m_page.IsDefaultClicked())
    return FALSE;
  if (CKsarDataStd* pData = m_page.GetParentStd()->GetDataStd())
  {
    const CCatalogueRefs refs(*pData);
    const LONG nMax = refs.MaxIndexUsed(m_def.list);
    // Indexes start at 0, so with 4 built-in types a highest used index of 3 passes and 4 is
    // refused. This comes before any question, and the list is still untouched on both refusals.
    if (nMax >= m_def.nBuiltIn)
    {
      AfxMessageBox(kDefaultsLackUsedType, MB_OK | MB_ICONWARNING);
      return FALSE;
    }
    LONG nUsers = 0;
    for (LONG i = 0; i <= nMax; ++i)
      nUsers += refs.Count(m_def.list, i);
    if (nUsers > 0)
    {
      CString strQuestion;
      strQuestion.Format(CString(kDefaultsChangeMembers), static_cast<int>(nUsers));
      if (!Ask(strQuestion, MB_ICONQUESTION))
        return FALSE;
    }
  }
  m_page.EndOpenCellEdits();
  ClearGrids();
  // Read before the list is replaced, then handed back through AfterListChange. If the old index
  // was 5 and 4 types remain, the clamp in GetCurrent makes it 3.
  const LONG nOld = m_def.pfnSel(*pDB);
  m_def.pfnMakeDefault(*pDB);
  AfterListChange(nOld);
  return TRUE;
}

void CTypeListController::StoreCurrent() const
{
  CKsarDBDefault* pDB = Catalogue();
  const LONG n = GetCurrent();
  if (pDB && n >= 0 && m_def.pfnStore)
    m_def.pfnStore(*pDB, n);
}

// May be called for any item of the input tree; only the one registered under the row's anchor
// text gets entries. A null anchor ends the test before the lookup.
void CTypeListController::SetTreeChildItem(_TREEITEM* pItem) const
{
  CKsarInputStd* pStd = m_page.GetParentStd();
  if (!m_def.pszInputAnchor || !pStd || !pItem || !pStd->GetInputTreeCtrl() ||
      pItem != pStd->GetTreeItemInput(m_def.pszInputAnchor))
    return;
  InsertInputTreeItems(pItem, m_def.pszInputKind);
}

// Only adds items and removes none, so the caller has to start from a parent without these
// entries. Names go in list order and carry no item data, unlike those of the page's own tree.
void CTypeListController::InsertInputTreeItems(_TREEITEM* hParent, const char* pszKind) const
{
  CKsarInputStd* pStd = m_page.GetParentStd();
  if (!pStd || !pStd->GetInputTreeCtrl())
    return;
  EnsureFilled();
  CTreeCtrl& tree = *pStd->GetInputTreeCtrl();
  // A null kind puts the names directly under the parent item.
  const HTREEITEM hKind =
      pszKind ? tree.InsertItem(pszKind, kTypeTreeImageRoot, kTypeTreeImageRoot, hParent) : hParent;
  for (LONG i = 0; i < GetCount(); ++i)
    tree.InsertItem(GetName(i), kTypeTreeImageRoot, kTypeTreeImageRoot, hKind);
}

void CTypeListController::GetSmartEtt(CMapStringToPtr& map) const
{
  GetSmartEtt(map, m_def.kinds);
}

// Adds to the map without clearing it, so results of several calls can be gathered; an entity
// whose key is already there replaces the earlier entry.
void CTypeListController::GetSmartEtt(CMapStringToPtr& map, const std::array<VxEttKind, 3>& kinds) const
{
  CKsarInputStd* pStd = m_page.GetParentStd();
  if (!pStd || (m_def.bCurrentSiteOnly && !pStd->GetCurrentSite()))
    return;
  CVxRenderWnd* pRender = pStd->GetRenderWnd();
  CVxEttManage* pManage = pRender ? pRender->GetVxManage() : nullptr;
  if (!pManage)
    return;
  for (const VxEttKind kind : kinds)
  {
    if (kind == VxEttKind{})
      continue;
    CPtrArray arr;
    pManage->GetEttsOfKind(kind, arr);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    {
      auto* pEtt = static_cast<CVxEntityObj*>(arr[i]);
      // Converted to CObject* before it becomes an untyped pointer, so readers of the map must
      // cast back to CObject* first and not straight to the entity class.
      map.SetAt(pEtt->GetKey(), static_cast<CObject*>(pEtt));
    }
  }
}
