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

#include <functional>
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
  // A tab strip over the grids (0 for none); the grids start below it.
  UINT nTabId = 0;
};

// Registers the template of the layout (the page's constructor calls it).
void RegisterTypePageTemplate(const CTypePageLayout& layout);

// The record of the list's current type: get(catalogue, index) for a callable, or the catalogue's
// getter (&CKsarDBDefault::GetAnchor); null without a catalogue or a type.
template <class Get>
auto CurrentRecord(const CTypeListController& list, Get get)
    -> decltype(std::invoke(get, *list.Catalogue(), LONG{}))
{
  CKsarDBDefault* pDB = list.Catalogue();
  const LONG n = list.GetCurrent();
  return pDB && n >= 0 ? std::invoke(get, *pDB, n) : nullptr;
}

class CTypeListPage : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  CTypeListPage(UINT nIDD, const CTypeListDef& def);

  // The list the tree, the name box and the buttons work on (the first list, or the one a page
  // with two lists made active).
  CTypeListController& List() { return *m_pActive; }
  const CTypeListController& List() const { return *m_pActive; }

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
  // Drag creation from the input tree: an empty entity of the dragged kind's class is handed to the
  // command manager's drag-drop creation with the value, then every render window is redrawn.
  // Nothing without a command manager or render window, or while no one registered the class.
  void SetCreateUserObj(LONG nValue) override;

  CTreeCtrl m_Tree;
  CString m_strName;

protected:
  // The page's own resize rules (grids stretch); called by OnPreInitDialog.
  virtual void SetPageResize() {}
  // The list the page was made with.
  CTypeListController& FirstList() { return m_list; }
  const CTypeListController& FirstList() const { return m_list; }
  // The list the frame's controls work on from now on (a list of the page; not owned).
  void SetActiveList(CTypeListController& list) { m_pActive = &list; }
  // TRUE while add, copy and delete only queue the row's tree refresh (a tab that shows a list it
  // does not edit).
  virtual BOOL IsListButtonsIdle() const { return FALSE; }
  // The class of the entity a drag from the input tree makes, and the value handed on with it;
  // null for none.
  virtual const char* GetDragPrototype(LONG& /*nValue*/) const { return List().Def().pszPrototype; }

private:
  void OnSelchangedTreeMain(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtName() { List().Rename(); }
  void OnButtTreeadd();
  void OnButtTreecopy();
  void OnButtTreeremove();

  CTypeListController m_list;
  CTypeListController* m_pActive = &m_list;
};

