// The realisers of the grid, the trees and the property grid, by window class.
#include "Grid/GridAndTreeRealisers.h"

#include "Grid/GridCtrl.h"
#include "Grid/WxGridPeer.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Tree/TreeListCtrl.h"
#include "Tree/WxPropertyGridPeer.h"
#include "Tree/WxTreeListPeer.h"
#include "Tree/WxTreePeer.h"

#include <wx/panel.h>

#include <iostream>

namespace
{
// The peer of the model object's kind. A window of one of these classes that is not such a
// control (a bare stand-in) shows as an empty framed panel.
std::unique_ptr<CWxPeer> MakeGridOrTreePeer(CWnd& wnd, wxWindow* pParent)
{
  if (auto* grid = dynamic_cast<CGridCtrl*>(&wnd))
    return std::make_unique<CWxGridPeer>(*grid, pParent);
  if (auto* treeList = dynamic_cast<CTreeListCtrl*>(&wnd))
    return std::make_unique<CWxTreeListPeer>(*treeList, pParent);
  if (auto* tree = dynamic_cast<CTreeCtrl*>(&wnd))
    return std::make_unique<CWxTreePeer>(*tree, pParent);
  if (auto* propertyGrid = dynamic_cast<CXTPPropertyGrid*>(&wnd))
    return std::make_unique<CWxPropertyGridPeer>(*propertyGrid, pParent);
  std::cerr << "window of class \"" << wnd.GetWndClassName().GetString()
            << "\" is not a grid or tree control; shown as an empty panel\n";
  return std::make_unique<CWxPeer>(wnd, new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                    wxBORDER_SIMPLE));
}
} // namespace

void RegisterGridAndTreePeers()
{
  for (const char* className : {"MFCGridCtrl", "SysTreeView32", "TreeList", "XTPPropertyGrid"})
    RegisterCustomControlRealiser(className, MakeGridOrTreePeer);
}
