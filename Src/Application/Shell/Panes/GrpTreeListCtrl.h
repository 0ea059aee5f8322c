// CGrpTreeListCtrl: the group tree of the 3-D model: one row per group of the command generator
// ("Line", "Face" and the layer items under them) with its name, plane, dimension and count of
// entities; a click on a row selects the group's entities.
#pragma once

#include "Tree/TreeListCtrl.h"

#include <vector>

class COrbentStd;

struct CGroupTreeRow
{
  CString strKey;       // the group item's key
  CString strName;      // its name
  CString strPlane;     // "XY", "YZ", "ZX" or "3D" from the extent of its entities; empty without one
  CString strDimension; // "1D" for the lines' groups, "2D" for the faces'
  int nCount = 0;       // the entities directly in the group
};

// The rows of the generator's groups, depth first: "Line" and the items under it, then "Face".
std::vector<CGroupTreeRow> CollectGroupRows(const COrbentStd& orbent);

class CGrpTreeListCtrl : public CTreeListCtrl
{
  DECLARE_MESSAGE_MAP()

public:
  // Fills the rows from the generator; null empties the tree.
  void Generation(COrbentStd* pOrbent);
  // Empties the tree and forgets the generator (its document closes).
  void Clear();
  // Makes the entities of the row's group the selection and tells the main window; FALSE for an
  // item that is no row or a group deleted since.
  BOOL SelectGroup(HTREEITEM hItem);

private:
  void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);

  COrbentStd* m_pOrbent = nullptr;
  std::vector<CString> m_keys; // the rows' group keys, by item data
};
