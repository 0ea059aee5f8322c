// CTypeListPage: the frame of a member-type page with one type list: the tree, the name box and
// the rename, add, delete and copy buttons wired to its CTypeListController, the input-tree
// entries, the entities for Apply and the recommended-values reset. A page derives from it and
// adds its grids (handed to the controller), its cell rules, popups and preview.
//
// Control ids of the frame (14492 labels the name box on the pages of this frame).
#pragma once

#include "KsarInputBaseDlg.h"
#include "MemberType/Frame/TypeListController.h"

#include "Resources/DialogTemplate.h"
#include "Tree/TreeCtrl.h"

#include <vector>

inline constexpr UINT IDC_TYPE_TREE = 14296;
inline constexpr UINT IDC_TYPE_NAME_LABEL = 14492;
inline constexpr UINT IDC_TYPE_NAME_LABEL_ALT = 14718;
inline constexpr UINT IDC_TYPE_NAME = 14272;
inline constexpr UINT IDC_TYPE_RENAME = 14275;
inline constexpr UINT IDC_TYPE_ADD = 14299;
inline constexpr UINT IDC_TYPE_DELETE = 14302;
inline constexpr UINT IDC_TYPE_COPY = 14306;

// The layout of a type page's template: the tree column on the left (tree, name label and box,
// the four buttons), the grids stacked on the right with their heights in dialog units (the last
// grid takes the rest), the standard bottom bar.
struct CTypePageLayout
{
  UINT nIDD;
  const char* pszCaption;
  CSize size;                   // dialog units
  std::vector<UINT> grids;      // grid ids from the top
  std::vector<int> gridHeights; // heights of all grids but the last
  UINT nLabelId = IDC_TYPE_NAME_LABEL;
  // Further controls in a strip below the grids, nExtraHeight high, their rects relative to the
  // strip's top-left corner.
  std::vector<CDialogItem> extras = {};
  int nExtraHeight = 0;
};

// Registers the template of the layout (the page's constructor calls it).
void RegisterTypePageTemplate(const CTypePageLayout& layout);

// The record of the list's current type through the catalogue's getter of its list; null without a
// catalogue or for an empty list.
template <class T, class DB> T* CurrentRecord(const CTypeListController& list, T* (DB::*pGet)(LONG) const)
{
  DB* pDB = list.Catalogue();
  const LONG n = list.GetCurrent();
  return pDB && n >= 0 ? (pDB->*pGet)(n) : nullptr;
}

class CTypeListPage : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  CTypeListPage(UINT nIDD, const CTypeListDef& def);

  CTypeListController& List() { return m_list; }
  const CTypeListController& List() const { return m_list; }

  void DoDataExchange(CDataExchange* pDX) override;
  // Resize rules of the frame's controls, the tree, then the page loaded.
  void OnPreInitDialog() override;
  // Replaces the list by its built-in types while the recommended-values button is handled
  // (through the guard); nothing otherwise or on a page whose row keeps its list.
  void SetDataDefault() override;
  // The catalogue's store step of the current type, the joint links rebuilt, then the base save
  // (document modified).
  void SetDataSave() override;
  void SetTreeChildItem(_TREEITEM* pItem) override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void GetSmartEtt(CMapStringToPtr& map) override;

  CTreeCtrl m_Tree;
  CString m_strName;

protected:
  // The page's own resize rules (grids stretch); called by OnPreInitDialog.
  virtual void SetPageResize() {}

private:
  void OnSelchangedTreeMain(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtName() { m_list.Rename(); }
  void OnButtTreeadd() { m_list.Add(); }
  void OnButtTreecopy() { m_list.Copy(); }
  void OnButtTreeremove() { m_list.Delete(); }

  CTypeListController m_list;
};
