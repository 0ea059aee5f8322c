// The page tables of the input menus 2000-2006: each menu's root text with its pages' menu ids and
// captions, and the page names ("root - item") in tree order. The input tree (menus 2000-2004), the
// detail input tree (2005, 2006) and the titles of the input pane all read these tables.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

struct CInputMenuPage
{
  UINT nMenuId;
  const char* pszCaption;
};

struct CInputMenu
{
  UINT nMenuResource;
  const char* pszRoot;
  std::vector<CInputMenuPage> pages;
};

// One tree's pages in tree order: the name of each ("root - item") and its menu id.
struct CInputPageNames
{
  std::vector<CString> names;
  std::vector<UINT> ids;

  // The name at the first id equal to nMenuId; FALSE (strName untouched) when the tree has none.
  BOOL FindName(UINT nMenuId, CString& strName) const;
};

// Menus 2000-2004 of the input tree and 2005-2006 of the detail input tree, in their order.
const std::vector<CInputMenu>& GetInputTreeMenus();
const std::vector<CInputMenu>& GetDetailTreeMenus();
// The page names of the two trees, built once from the menus.
const CInputPageNames& GetInputTreePageNames();
const CInputPageNames& GetDetailTreePageNames();
