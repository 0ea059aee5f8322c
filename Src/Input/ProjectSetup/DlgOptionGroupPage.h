// CDlgOptionGroupPage: a group page of the plan overlay option sheet: a site combo, a tree of the
// site's named groups, the group-name edit with add, delete and rename, and a grid with one tick
// cell per member a group can hold. Group changes act on the site at once.
// CDlgOptionLayer (IDD 13059, "지보그룹") groups support levels; CDlgOptionProfile (IDD 17008,
// "종단면도") groups retaining walls.
#pragma once

#include "Controls/ComboBox.h"
#include "Dialog/PropertyPage.h"
#include "Grid/GridCtrlMng.h"
#include "Tree/XTTreeCtrl.h"

class CKsarInputStd;
class CKsarObj;
class CKsarOptionSelection;

inline constexpr UINT IDC_OPTION_SITE = 14282;
inline constexpr UINT IDC_OPTION_TREE = 14296;
inline constexpr UINT IDC_OPTION_NAME = 14272;
inline constexpr UINT IDC_OPTION_ADD = 14299;
inline constexpr UINT IDC_OPTION_DELETE = 14302;
inline constexpr UINT IDC_OPTION_RENAME = 14275;
inline constexpr UINT IDC_OPTION_GRID = 14208;

// The texts that differ between the two group pages.
struct COptionGroupTexts
{
  const char* pszCaption;
  const char* pszRoot;
  const char* pszNewName; // followed by the number, "%2d"
  const char* pszCannotAdd;
  const char* pszAddCaption;
  const char* pszDeleteQuestion;
  const char* pszDeleteCaption;
  int nPageIndex;
};

class CDlgOptionGroupPage : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  CDlgOptionGroupPage(UINT nIDD, const COptionGroupTexts& texts);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The ticks into the current group of the combo's site; nothing without a window or a group.
  void StoreGrid();

  // The site the combo shows; null when there is none.
  CKsarObj* GetSelectedSite() const;
  // Grid rows for n members.
  virtual int GetGridRows(int n) const = 0;
  // The members a group can select, as their texts, in the order of the tick cells.
  virtual void GetMemberTexts(const CKsarObj& site, CStringArray& texts) const = 0;

  CKsarInputStd* m_pInputStd = nullptr; // not owned; set by the sheet
  CXTFlatComboBox m_cbSite;
  CXTTreeCtrl m_Tree;
  CGridCtrlMng m_Grid;
  CString m_strGroup; // the current group

protected:
  virtual LONG GetGroupSize(const CKsarObj& site) const = 0;
  virtual CKsarOptionSelection* GetGroup(const CKsarObj& site, LONG i) const = 0;
  virtual CKsarOptionSelection* FindGroup(const CKsarObj& site, const CString& strName) const = 0;
  virtual void AddGroup(CKsarObj& site, const CString& strName) const = 0;
  virtual void RemoveGroup(CKsarObj& site, const CString& strName) const = 0;
  virtual BOOL CanAddGroup(const CKsarObj& site) const = 0;
  // The data-root text naming the group last stored.
  virtual CString& GetStoredGroupName() const = 0;

private:
  void RebuildTree();
  void BuildGrid();
  void OnSelChangeSite();
  void OnTreeSelChanged(NMHDR*, LRESULT* pResult);
  void OnGridChanged(NMHDR*, LRESULT* pResult);
  void OnAdd();
  void OnDelete();
  void OnRename();
  HTREEITEM GetSelectedGroupItem() const;

  const COptionGroupTexts& m_texts;
  bool m_bBuilding = false; // the page itself changes the tree; its selection notices are ignored
};

class CDlgOptionLayer : public CDlgOptionGroupPage
{
public:
  static constexpr UINT IDD = 13059;
  CDlgOptionLayer();
  int GetGridRows(int n) const override { return n / 5 + 1; }
  void GetMemberTexts(const CKsarObj& site, CStringArray& texts) const override;

protected:
  LONG GetGroupSize(const CKsarObj& site) const override;
  CKsarOptionSelection* GetGroup(const CKsarObj& site, LONG i) const override;
  CKsarOptionSelection* FindGroup(const CKsarObj& site, const CString& strName) const override;
  void AddGroup(CKsarObj& site, const CString& strName) const override;
  void RemoveGroup(CKsarObj& site, const CString& strName) const override;
  BOOL CanAddGroup(const CKsarObj& site) const override;
  CString& GetStoredGroupName() const override;
};

class CDlgOptionProfile : public CDlgOptionGroupPage
{
public:
  static constexpr UINT IDD = 17008;
  CDlgOptionProfile();
  int GetGridRows(int n) const override { return n / 5 + (n % 5 ? 1 : 0); }
  void GetMemberTexts(const CKsarObj& site, CStringArray& texts) const override;

protected:
  LONG GetGroupSize(const CKsarObj& site) const override;
  CKsarOptionSelection* GetGroup(const CKsarObj& site, LONG i) const override;
  CKsarOptionSelection* FindGroup(const CKsarObj& site, const CString& strName) const override;
  void AddGroup(CKsarObj& site, const CString& strName) const override;
  void RemoveGroup(CKsarObj& site, const CString& strName) const override;
  BOOL CanAddGroup(const CKsarObj& site) const override;
  CString& GetStoredGroupName() const override;
};
