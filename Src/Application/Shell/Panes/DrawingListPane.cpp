// The drawing list: the tree from the drawing set's records, the selection and the page lookup.
#include "Panes/DrawingListPane.h"
#include "Panes/PaneIcons.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingOptionLink.h"
#include "EntryLinks/DrawingSetLink.h"

#include "DrawStd.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Tree/TreeCtrl.h"

namespace
{
// Builds a three-level tree of roots, categories and sheets from the drawing set, and translates
// between tree items and page numbers. The item data links the two: a sheet holds its page number,
// a root 0 and a category -1, so values below 1 are never sheets. Fill must run first, as it
// creates the page records and the items; SelectPage then goes from a page number to its item, and
// OnSelectionChanged from the selected item to the drawing set's current page.
constexpr int kImageRoot = 0;
constexpr int kImageCategory = 1;
constexpr int kImagePage = 2;
constexpr SHORT kItemHeight = 18;
constexpr DWORD_PTR kCategoryData = static_cast<DWORD_PTR>(-1);

// Keeps the running sheet number across categories and roots, so one filler has to serve a whole
// Fill. If the first category has three sheets, 001 to 003, the next one starts at 004.
class CTreeFiller
{
public:
  CTreeFiller(CTreeCtrl& tree, CDrawingSetLink& drawings) : m_tree(tree), m_drawings(drawings) {}

  HTREEITEM AddRoot(const CString& strText)
  {
    HTREEITEM hRoot = m_tree.InsertItem(strText, kImageRoot, kImageRoot);
    m_tree.SetItemData(hRoot, 0);
    return hRoot;
  }
  // The category under the root with the site's sheets of it (nSite -1: every site).
  void AddCategory(HTREEITEM hRoot, int nSite, int nCategory)
  {
    const CString strTitle = m_drawings.GetTitleCategory(nCategory);
    HTREEITEM hCategory = m_tree.InsertItem(strTitle, kImageCategory, kImageCategory, hRoot);
    m_tree.SetItemData(hCategory, kCategoryData);
    // The count is asked by title but the records by category index, with positions from 1. A
    // missing record is skipped and uses up no sequence number.
    const int nCount = m_drawings.GetCountTempCategoryPage(nSite, strTitle);
    for (int k = 0; k < nCount; ++k)
      if (CKsarPageInfo* pInfo = m_drawings.GetPageInfo(nSite, nCategory, k + 1))
      {
        pInfo->m_nSeq = ++m_nSequence;
        CString strText;
        strText.Format("%03d : %s", static_cast<int>(pInfo->m_nSeq), pInfo->m_strTitle.GetString());
        HTREEITEM hPage = m_tree.InsertItem(strText, kImagePage, kImagePage, hCategory);
        m_tree.SetItemData(hPage, static_cast<DWORD_PTR>(pInfo->m_nPage));
        // The record keeps its tree item, which stays valid only until the tree is next emptied.
        pInfo->m_hItem = hPage;
      }
  }

private:
  CTreeCtrl& m_tree;
  CDrawingSetLink& m_drawings;
  int m_nSequence = 0;
};

} // namespace

void CDrawingListPane::Fill(CKsarDoc* pDoc)
{
  // The icons are set even without a document; the items already in the tree then stay as they
  // are.
  m_tree.SetImageList(&LoadPaneIcons(m_icons, kDrawingListIconsBitmap), TVSIL_NORMAL);
  if (!pDoc)
    return;
  CDrawingSetLink& drawings = pDoc->GetDrawingSetLink();
  // The records are made before the loops below ask for categories, counts and pages.
  pDoc->GetDrawingOptionLink().MakeDrawingOption(-1);
  drawings.MakePageInfo();
  m_tree.DeleteAllItems();
  const CKsarDataStd* pData = pDoc->m_pDataStd;
  const INT_PTR nSites = pData ? pData->GetTempObjSize() : 0;
  // Without an option object the details go under each site.
  const BOOL bDetailPerSite =
      !pDoc->m_pOutDrawingOptionStd || pDoc->m_pOutDrawingOptionStd->m_bDetailPerStructure != 0;
  CTreeFiller filler(m_tree, drawings);
  // A project without sites still gets one pass, with i = 0 and no site object, and so one root
  // with the substitute name.
  for (INT_PTR i = 0; i < std::max<INT_PTR>(nSites, 1); ++i)
  {
    const CKsarObj* pSite = nSites > 0 ? pData->GetTempObj(i) : nullptr;
    // A null entry in a non-empty site list is skipped, while the remaining sites keep their own
    // index i for the page lookup.
    if (nSites > 0 && !pSite)
      continue;
    HTREEITEM hRoot = filler.AddRoot(pSite ? pSite->GetName() : CString(kNoSiteRoot));
    for (int e = 0; e < drawings.GetCountCategory(); ++e)
      if (bDetailPerSite || drawings.GetTitleCategory(e) != kDetailCategory)
        filler.AddCategory(hRoot, static_cast<int>(i), e);
    m_tree.Expand(hRoot, TVE_EXPAND);
  }
  // Project-wide details were left out under the sites and get a root of their own here, so their
  // sheets take the last sequence numbers.
  if (!bDetailPerSite)
  {
    HTREEITEM hRoot = filler.AddRoot(kAllDetailsRoot);
    // The project-wide details stand in the category titled so, wherever the part order puts it.
    if (const int nDetail = drawings.GetIndexCategory(kDetailCategory); nDetail >= 0)
      filler.AddCategory(hRoot, -1, nDetail);
    m_tree.Expand(hRoot, TVE_EXPAND);
  }
  m_tree.SetItemHeight(kItemHeight);
  if (HTREEITEM hFirst = m_tree.GetRootItem())
    m_tree.SelectSetFirstVisible(hFirst);
  drawings.SetCurPage(1);
  // The draw object may be absent; the tree is complete by then all the same.
  if (CDrawStd* pDraw = drawings.GetDrawStd())
  {
    pDraw->SetModifiedAll(FALSE);
    pDraw->GetPageMng().SetPageModifyAll();
  }
}

BOOL CDrawingListPane::SelectPage(int nPage)
{
  // Only third-level items are compared, so the 0 of a root or the -1 of a category cannot match a
  // page number. The first match ends the search.
  for (HTREEITEM hRoot = m_tree.GetRootItem(); hRoot; hRoot = m_tree.GetNextSiblingItem(hRoot))
    for (HTREEITEM hCategory = m_tree.GetChildItem(hRoot); hCategory;
         hCategory = m_tree.GetNextSiblingItem(hCategory))
      for (HTREEITEM hPage = m_tree.GetChildItem(hCategory); hPage; hPage = m_tree.GetNextSiblingItem(hPage))
        if (static_cast<int>(m_tree.GetItemData(hPage)) == nPage)
        {
          m_tree.Expand(hCategory, TVE_EXPAND);
          m_tree.SelectItem(hPage);
          return TRUE;
        }
  return FALSE;
}

BOOL CDrawingListPane::OnSelectionChanged(CKsarDoc* pDoc, BOOL bPrinting)
{
  if (bPrinting || !pDoc)
    return FALSE;
  HTREEITEM hItem = m_tree.GetSelectedItem();
  // Sheets are the third level: a root or a category (even one without sheets) changes nothing.
  HTREEITEM hParent = hItem ? m_tree.GetParentItem(hItem) : nullptr;
  if (!hParent || !m_tree.GetParentItem(hParent) || m_tree.ItemHasChildren(hItem))
    return FALSE;
  const int nPage = static_cast<int>(m_tree.GetItemData(hItem));
  if (nPage < 1)
    return FALSE;
  CDrawingSetLink& drawings = pDoc->GetDrawingSetLink();
  // The page is made current and marked modified before the message, because SendMessage returns
  // only after the main window has handled it.
  drawings.SetCurPage(nPage);
  if (CDrawStd* pDraw = drawings.GetDrawStd())
    pDraw->SetModified(nPage, TRUE);
  SendMessage(GetMainWindow(), WM_KSAR_DRAW_CURRENT_PAGE);
  return TRUE;
}
