// CTypeListController: what every member-type page with a type list does alike, written once and
// configured by the page's CTypeListDef row: the tree of type names (its items carry their list
// index), selection, rename, add, copy and delete through the catalogue's own operations and the
// reference guard, the recommended-values reset, the input-tree entries and the entities of the
// page's kind. A page owns one (two on pages with two lists) and keeps only its grids and figures.
//
// The page hands the controller its tree, its name string (bound to the name box) and the grids to
// clear before a list changes. After every change the controller rebuilds the tree, then calls the
// page's SetDataInit and DrawInputSkedraView(TRUE) and marks the document modified.
#pragma once

#include "MemberType/Frame/TypeListDefs.h"

#include "Maps.h"
#include "Resources/ImageList.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CGridCtrl;
class CKsarDBDefault;
class CKsarInputBaseDlg;
class CTreeCtrl;
struct NMHDR;
struct _TREEITEM;

// Texts of the guard and of the name checks (the project's own).
inline constexpr const char* kTypeNameEmpty = "형식명을 입력하십시오.";
inline constexpr const char* kTypeNameUnstorable = "형식명에 저장할 수 없는 문자가 있습니다.";
inline constexpr const char* kTypeInUse =
    "선택한 형식은 다음 부재가 사용하고 있어 삭제할 수 없습니다.\n\n%s\n부재의 형식을 바꾼 뒤 삭제하십시오.";
inline constexpr const char* kTypeUserLine = "%s : %s %d개";
inline constexpr const char* kTypeUserMore = "외 %d건";
inline constexpr LONG kTypeUserLinesShown = 10;
inline constexpr const char* kDefaultsLackUsedType =
    "배치된 부재가 사용하는 형식이 권고안에 없어 권고안으로 바꿀 수 없습니다.";
inline constexpr const char* kDefaultsChangeMembers = "배치된 부재 %d개가 이 형식을 사용합니다. 권고안으로 "
                                                      "바꾸면 그 부재의 형식도 바뀝니다. 계속 하시겠습니까?";

// Images of the tree (bitmap 14041: 16-pixel images on the mask colour red).
inline constexpr UINT IDB_TYPE_TREE = 14041;
inline constexpr int kTypeTreeImageSize = 16;
inline constexpr COLORREF kTypeTreeImageMask = RGB(255, 0, 0);
inline constexpr int kTypeTreeImageType = 0;
inline constexpr int kTypeTreeImageRoot = 1;

class CTypeListController
{
public:
  CTypeListController(const CTypeListDef& def, CKsarInputBaseDlg& page, CTreeCtrl& tree, CString& strName);

  const CTypeListDef& Def() const { return m_def; }
  // The grids whose cells are bound to the list's records (cleared before the list changes).
  void SetGrids(std::vector<CGridCtrl*> grids) { m_grids = std::move(grids); }

  // The project's catalogue; null without one.
  CKsarDBDefault* Catalogue() const;
  // The current index, clamped into 0 ... count - 1 (the catalogue's selection index is written
  // back clamped); -1 without a catalogue or for an empty list.
  LONG GetCurrent() const;
  // The number of types; 0 without a catalogue.
  LONG GetCount() const;
  // The name of type n; empty outside the list.
  CString GetName(LONG n) const;
  // Fills an empty list with its built-in types.
  void EnsureFilled() const;

  // Builds the tree: defaults for an empty list, the icons, the root and one item per type (item data:
  // its index), the current type selected and its name in the name box.
  void InitTree();
  // The list index of the selected tree item; -1 for the root or nothing.
  LONG GetSelectedIndex() const;
  // Tree notification TVN_SELCHANGED: a user's selection of a type makes it current, loads the
  // page and redraws; program selections and the root change nothing.
  void OnSelChanged(NMHDR* pNMHDR);

  // The buttons. Each needs a selected type item (add not on a row that says so) and asks the
  // page's question first.
  void Rename();
  void Add();
  void Copy();
  void Delete();
  // The recommended-values reset, through the guard: refused when a member uses a type the
  // built-in list lacks, asks when members use the list. TRUE when the list was replaced.
  BOOL ResetToDefaults();
  // The catalogue's store step of the current type.
  void StoreCurrent() const;

  // The input-tree entries under the row's anchor item (nothing for another item or a row
  // without entries).
  void SetTreeChildItem(_TREEITEM* pItem) const;
  // The entities of the row's kinds, by key (nothing without a current site, when the row asks
  // for one, or without a render window).
  void GetSmartEtt(CMapStringToPtr& map) const;
  // The same for the given kinds (0 for unused slots) instead of the row's.
  void GetSmartEtt(CMapStringToPtr& map, const std::array<VxEttKind, 3>& kinds) const;
  // Inserts the kind item under hParent and one item per type name (an empty list filled first).
  void InsertInputTreeItems(_TREEITEM* hParent, const char* pszKind) const;
  // Queues the tree refresh of the row's workflow page (nothing for a row without one).
  void QueueTreeRefresh() const;

  // A name free among the other types: the name itself, else its trailing number counted up
  // ("버팀보4" gives "버팀보5", "a_copy" gives "a_copy2").
  CString UniqueName(const CString& strName, LONG nExcept) const;

private:
  BOOL IsNameTaken(const CString& strName, LONG nExcept) const;
  // TRUE when the guard lets type n go; otherwise its refusal was shown.
  BOOL GuardDelete(LONG n) const;
  // The stored indexes at or past the appended entry nNew move one place along.
  void ShiftAfterAppend(LONG nNew) const;
  void ClearGrids();
  void AfterListChange(LONG nCurrent);
  void MarkModified() const;
  BOOL Ask(const char* pszQuestion, unsigned nIcon) const;

  const CTypeListDef& m_def;
  CKsarInputBaseDlg& m_page;
  CTreeCtrl& m_tree;
  CImageList m_images; // the tree's icons, made on the first InitTree
  CString& m_strName;
  std::vector<CGridCtrl*> m_grids;
  BOOL m_bBuilding = FALSE;
};
