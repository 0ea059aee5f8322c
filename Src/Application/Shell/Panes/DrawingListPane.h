// CDrawingListPane: the content of the navigation pane "도면": one root per site, under it the drawing
// categories, under each its sheets ("%03d : %s", the item data the page number), and the rules that
// keep the tree and the 2-D view on the same sheet. Written on the Dialog layer's tree, which the
// frame realises in the pane.
#pragma once

#include "Resources/ImageList.h"
#include "Types.h"

class CKsarDoc;
class CTreeCtrl;

class CDrawingListPane
{
public:
  // The tree is not owned and outlives the pane.
  explicit CDrawingListPane(CTreeCtrl& tree) : m_tree(tree) {}

  // Rebuilds the tree for the document (nothing without one): the option records and the page
  // records first; the sheets get their sequence numbers and tree items; the current page becomes 1
  // and every page is marked for drawing again.
  void Fill(CKsarDoc* pDoc);
  // Selects the item of the page number and expands its category; FALSE when no item has it.
  BOOL SelectPage(int nPage);
  // The tree's selection changed: a sheet item makes its page current and the 2-D view draws it
  // (message 1203). Nothing while the frame prints, without a document, or for a root or category.
  // TRUE when a page was made current.
  BOOL OnSelectionChanged(CKsarDoc* pDoc, BOOL bPrinting);

  // The texts of the roots of a project without sites and of the project-wide details.
  static constexpr const char* kNoSiteRoot = "테스트";
  static constexpr const char* kAllDetailsRoot = "전체상세도";
  static constexpr const char* kDetailCategory = "상세도";

private:
  CTreeCtrl& m_tree;
  CImageList m_icons;
};
