// CKsarInputStd: the input manager. It owns every input page, keeps their registration order for
// Next and Previous, knows the current page, asks the main window to show pages, keeps the pages'
// drawing scales, feeds the input and setup trees and stores the small input state of the project
// file. It never shows a page itself: it sends 1026 or 1042 to the main window.
#pragma once

#include "Arrays.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CCmdManage;
class CComboBox;
class CDlgOptionSheet;
class CGridCtrl;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarInputBaseDlg;
class CKsarObj;
class CKsarOutBMStd;
class CPelmoOptionStd;
class CVxRenderWnd;
class CXTTabCtrl;
class CXTTreeCtrl;
class IInputDocument;
struct _TREEITEM;

// Menu ids of the two page ranges and the "no page" id.
inline constexpr UINT kInputMenuFirst = 12001;
inline constexpr UINT kInputMenuLast = 12053;
inline constexpr UINT kSetupMenuFirst = 12060;
inline constexpr UINT kSetupMenuLast = 12087;
inline constexpr UINT kInputMenuNone = 88888;

// The per-page default states a site keeps (the pages' IDDs 13001..13031).
inline constexpr LONG kDefaultedStateFirst = 13001;
inline constexpr LONG kDefaultedStateLast = 13031;

class CKsarInputStd
{
public:
  // Constructs every page and registers them in the table's order.
  CKsarInputStd();
  virtual ~CKsarInputStd();
  CKsarInputStd(const CKsarInputStd&) = delete;
  CKsarInputStd& operator=(const CKsarInputStd&) = delete;

  // ---- links set by the owner (not owned) --------------------------------------------------------
  void SetDocument(IInputDocument* pDoc) { m_pDoc = pDoc; }
  IInputDocument* GetDocument() const { return m_pDoc; }
  void SetDataStd(CKsarDataStd* pData) { m_pDataStd = pData; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDBDataStd(CKsarDBDataStd* pDB) { m_pDBDataStd = pDB; }
  CKsarDBDataStd* GetDBDataStd() const { return m_pDBDataStd; }
  void SetOptionStd(CPelmoOptionStd* pOption) { m_pOptionStd = pOption; }
  CPelmoOptionStd* GetOptionStd() const { return m_pOptionStd; }
  // The document's quantity take-off; null in tests that run without one.
  void SetOutBMStd(CKsarOutBMStd* pOutBM) { m_pOutBMStd = pOutBM; }
  CKsarOutBMStd* GetOutBMStd() const { return m_pOutBMStd; }
  // The 3-D render window the 3-D view makes current (may be null).
  void OnChangeRender(CVxRenderWnd* pRenderWnd) { m_pRenderWnd = pRenderWnd; }
  CVxRenderWnd* GetRenderWnd() const { return m_pRenderWnd; }
  // The command manager of the project's command generator; null without data or generator.
  CCmdManage* GetManage() const;
  // The current site of the project data, null when the index is out of range.
  CKsarObj* GetCurrentSite() const;

  // ---- registration and lookup ------------------------------------------------------------------
  INT_PTR GetDialogSize() const { return static_cast<INT_PTR>(m_arrDlg.size()); }
  // Menu id at an index of the page list; 0 out of range.
  UINT GetDialogID(INT_PTR nIndex) const;
  // The page at an index of the page list; null out of range.
  CKsarInputBaseDlg* GetDialogAt(INT_PTR nIndex) const;
  // The first registered page with that menu id or IDD; null when none.
  CKsarInputBaseDlg* GetDialogByMenuID(UINT nMenuId) const;
  CKsarInputBaseDlg* GetDialogByIDD(UINT nIDD) const;
  // The page of a menu id as a T; null when there is none or the page is of another class (a page
  // that is not built yet).
  template <class T> T* GetDialogAs(UINT nMenuId) const
  {
    return dynamic_cast<T*>(GetDialogByMenuID(nMenuId));
  }
  // The two constructed pages that are never registered (bracing placement, the old girder page).
  CKsarInputBaseDlg* GetLayoutBracingDlg() const { return m_pLayoutBracing.get(); }
  CKsarInputBaseDlg* GetDefJuhyeungOldDlg() const { return m_pDefJuhyeungOld.get(); }
  // The menu text under which menus and trees offer a page; empty for an unknown id.
  CString GetMenuText(UINT nMenuId) const;
  // The used flag of the page; 0 when there is no page.
  BOOL IsEnableDialog(UINT nMenuId) const;
  // The page after (1) or before (0) the current page; null without a current page or past an end.
  CKsarInputBaseDlg* GetDialogByOrder(int nDirection) const;
  // From pPage walking in the direction, the first valid page (pPage itself included); null when
  // pPage is null or not registered.
  CKsarInputBaseDlg* FindValidDlg(CKsarInputBaseDlg* pPage, int nDirection) const;

  // ---- showing and navigation -------------------------------------------------------------------
  CKsarInputBaseDlg* GetCurrentDialog() const { return m_pCurrentDlg; }
  UINT GetCurrentMenuID() const;
  // Makes the registered page of pPage's IDD current and selects the command manager's line and
  // face groups for it (the obstacle group on the obstacle wizard page).
  void SetCurrentDialog(CKsarInputBaseDlg* pPage);
  // The current page's SetDlgDestoryData, an open cell edit of its grids ended, the view out of GL
  // mode, the window destroyed; no page is current afterwards. The page object keeps its data.
  void HideDialog();
  // Sends 1026 (workflow pages) or 1042 (setup pages) with (menu id, 1) to the main window; any
  // other id sends nothing.
  void InvalidateDialog(UINT nMenuId);
  // Hides the current page, then shows the first valid page from pPage on, or none. Returns 0.
  int ShowDialogNextPrev(CKsarInputBaseDlg* pPage, int nDirection);
  void MoveNextDialog();
  // Only when a page is current.
  void MovePrevDialog();
  // Shows the page of the menu id when it is not current, then loads it (LoadPage).
  void SetDataInit(UINT nMenuId);

  void SetCurrentInputMenuID(UINT nMenuId) { m_nCurrentInputMenuID = nMenuId; }
  UINT GetCurrentInputMenuID() const { return m_nCurrentInputMenuID; }
  void SetCurrentSetUpMenuID(UINT nMenuId) { m_nCurrentSetUpMenuID = nMenuId; }
  UINT GetCurrentSetUpMenuID() const { return m_nCurrentSetUpMenuID; }
  void SetSaveMenuID(UINT nMenuId) { m_nSaveMenuID = nMenuId; }
  UINT GetSaveMenuID() const { return m_nSaveMenuID; }
  BOOL IsWarningMsgSetup() const { return m_bWarningMsgSetup; }
  void SetWarningMsgSetup(BOOL bOn) { m_bWarningMsgSetup = bOn; }

  // ---- drawing scale of the current page (10..500) -----------------------------------------------
  BOOL IsScaleInputDialog() const;
  // 100 without a current page; stores the page's default scale on the first request.
  double GetScaleInputDialog();
  // Clamped to 10..500 (NaN gives 10); nothing without a current page.
  void SetScaleInputDialog(double dScale);
  // The current scale plus (minus) the page's step, three steps when nFlag is non-zero; stored
  // clamped, returned unclamped; 100 without a current page.
  double IncreaseScaleInputDialog(int nFlag);
  double DecreaseScaleInputDialog(int nFlag);

  // ---- trees ------------------------------------------------------------------------------------
  void SetInputTreeCtrl(CXTTreeCtrl* pTree) { m_pInputTree = pTree; }
  CXTTreeCtrl* GetInputTreeCtrl() const { return m_pInputTree; }
  void SetSetupTreeCtrl(CXTTreeCtrl* pTree) { m_pSetupTree = pTree; }
  CXTTreeCtrl* GetSetupTreeCtrl() const { return m_pSetupTree; }
  void SetArrInputTreeItemID(const CDWordArray& ids);
  const CDWordArray& GetArrInputTreeItemID() const { return m_arrInputTreeItemID; }
  void SetArrInputTreeItemStr(const CStringArray& texts);
  const CStringArray& GetArrInputTreeItemStr() const { return m_arrInputTreeItemStr; }
  void SetArrSetupTreeItemStr(const CStringArray& texts);
  const CStringArray& GetArrSetupTreeItemStr() const { return m_arrSetupTreeItemStr; }
  // The first child of a root item of the input tree with that text; null when none.
  _TREEITEM* GetTreeItemInput(const CString& strText) const;
  // Deletes every child of the item from the input tree; returns null.
  _TREEITEM* SetDeleteChildItem(_TREEITEM* pItem);
  // Every setup page hangs its member types under the item.
  void SetTreeChildItem(_TREEITEM* pItem);
  // Queues a page's tree refresh once.
  void AddUpdateTreeDlg(UINT nMenuId);
  const std::vector<UINT>& GetUpdateTreeQueue() const { return m_arrUpdateTree; }
  // Refreshes the queued pages' tree items and empties the queue.
  void UpdateTree();
  // A tree item dropped into a view: the page whose setup (then input) tree text names the item or
  // one of its parents creates its object for nValue.
  void SetCreateUserObj(_TREEITEM* pItem, LONG nValue);
  // The index in the page list of the page that creates the object of a dropped item: the first
  // setup-tree text naming the item or a parent (walking up), else the first input-tree text,
  // counted after the setup texts; -1 when none names it.
  INT_PTR FindCreateUserObjPage(_TREEITEM* pItem) const;

  // ---- shared operations for pages --------------------------------------------------------------
  // Marks every registered page with nFirst <= menu id <= nLast used, and every site's states
  // 13001..13031 defaulted.
  void SetUseFlagRange(UINT nFirst, UINT nLast);
  // In a project whose layout steps are done (a site holds retaining walls), every later step can
  // act or says what it lacks: every workflow page is marked used, nothing else changes. Called
  // after a load and after the quick input made a site.
  void OpenWorkflowPages();
  // Fills a site combo with "가시설%2d : name" and selects the current site (reset to 0 when out of
  // range). Nothing for null.
  void SetTempCombo(CComboBox* pCombo);
  // Fills the deck combo with the current site's deck names and selects the current deck.
  void SetLinningCombo(CComboBox* pCombo);
  // The key of the deck the current page's deck combo shows at the current deck index; empty when
  // there is none. Decks of equal names keep their own keys.
  CString GetLinningKey() const;
  // The look shared by every page's tab strip (padding 6 x 6). Nothing for null.
  void SetTabCtrl(CXTTabCtrl* pTab) const;
  // Every cell editable, background 0xFFFAFD.
  void SetGridEdit(CGridCtrl* pGrid) const;
  // Analysis file names "<path without extension>_<site name>_단면<s+1>-<d+1>[_시공단계].dat".
  CString GetFemFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bConstruction) const;
  // ".out"/".tot" of the same name, or the picked result file when bUsePicked is set, the site does
  // not run the analysis itself and a file was picked.
  CString GetFemOutFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                            BOOL bConstruction) const;
  CString GetFemTotFileName(const CKsarObj* pSite, LONG nSection, LONG nSide, BOOL bUsePicked,
                            BOOL bConstruction) const;
  void SetDavorOutFile(const CString& strPath) { m_strDavorOutFile = strPath; }
  const CString& GetDavorOutFile() const { return m_strDavorOutFile; }
  // Section kind of a catalogue name: 0 H-section, 2 equal and 3 unequal angle, 4 channel.
  static int ImportType(const CString& strName);

  // ---- plan overlay option sheet (KsarInputStdOptionSheet.cpp) -----------------------------------
  // Shows the one modeless option sheet on the page that was active last, its window made on the
  // first call as a child of the current page.
  void CallInputOptionDlg();
  // The sheet, made on the first call of CallInputOptionDlg; null before.
  CDlgOptionSheet* GetOptionSheet() const { return m_pOptionSheet.get(); }

  // ---- project file -----------------------------------------------------------------------------
  // The input state. Loading reads into locals through bounded readers and applies only after the
  // whole record was read; a damaged or newer record throws CArchiveException and changes nothing.
  // 1  setup-notice flag
  // 0  saved menu id, comment-bar and support-detail flags, (IDD, used flag) pairs, input-tree texts
  void Serialize(CArchive& ar);

  // ---- plain members the shell reads and writes -------------------------------------------------
  LONG m_nCurTempObj = 0;                // the site every page edits
  LONG m_nCurLinning = 0;                // the deck of the deck pages
  BOOL m_bCommentBar = TRUE;             // stored
  BOOL m_bSupportDetailExpanded = FALSE; // stored: the input-tree branch "지보공 세부설정" is open
  BOOL m_bScaleEnabled = TRUE;
  int m_nOptionSheetPage = 0;  // the option sheet reopens on this page (0, 1, 2)
  int m_nDetailTreeMode = 0;   // not stored
  BOOL m_bDisplayFlag = FALSE; // command 4843; not stored
  // The last pick of the 2-D view (state 1..4); not stored.
  double m_dPickX = 0;
  double m_dPickY = 0;
  int m_nPickState = 0;

private:
  void AddDialog(UINT nMenuId, CKsarInputBaseDlg* pPage, BOOL bUsed, const CString& strMenuText);
  void SetLtCurrentLineOfImpediment(UINT nMenuId);
  // Index of the page in the list, -1 when not registered.
  INT_PTR IndexOf(const CKsarInputBaseDlg* pPage) const;

  IInputDocument* m_pDoc = nullptr;
  CKsarDataStd* m_pDataStd = nullptr;
  CKsarDBDataStd* m_pDBDataStd = nullptr;
  CPelmoOptionStd* m_pOptionStd = nullptr;
  CKsarOutBMStd* m_pOutBMStd = nullptr;
  CVxRenderWnd* m_pRenderWnd = nullptr;
  CXTTreeCtrl* m_pInputTree = nullptr;
  CXTTreeCtrl* m_pSetupTree = nullptr;

  std::vector<std::unique_ptr<CKsarInputBaseDlg>> m_pages; // owned, registration order
  std::vector<CKsarInputBaseDlg*> m_arrDlg;                // the page list
  std::vector<CString> m_arrMenuText;                      // beside the page list
  std::unique_ptr<CKsarInputBaseDlg> m_pLayoutBracing;
  std::unique_ptr<CKsarInputBaseDlg> m_pDefJuhyeungOld;
  std::unique_ptr<CDlgOptionSheet> m_pOptionSheet;

  CKsarInputBaseDlg* m_pCurrentDlg = nullptr;
  UINT m_nCurrentInputMenuID = 0;
  UINT m_nCurrentSetUpMenuID = 0;
  UINT m_nSaveMenuID = 0;
  BOOL m_bWarningMsgSetup = TRUE;
  std::vector<std::pair<UINT, double>> m_arrScale; // (menu id, scale)
  std::vector<CString> m_arrLinningKey;            // deck key by combo index
  CString m_strDavorOutFile;
  CDWordArray m_arrInputTreeItemID;
  CStringArray m_arrInputTreeItemStr;
  CStringArray m_arrSetupTreeItemStr;
  std::vector<UINT> m_arrUpdateTree;
};
