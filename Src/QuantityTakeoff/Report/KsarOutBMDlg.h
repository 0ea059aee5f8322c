// CKsarOutBMDlg: the quantity report: the node lists of the seven report kinds that the quantity
// pane shows as check-box trees, the one or two preview grids that show a node, the project's
// computation with its refusals, and the buttons of the user quantities, the options and the
// figure viewer. A child dialog laid over the 2-D view in quantity-output mode.
#pragma once

#include "Report/BMTreeInfo.h"
#include "Workbook/BMWorkbookJob.h"

#include "Dialog/Resize.h"
#include "Grid/GridCtrlMng.h"
#include "Tree/TreeTypes.h"
#include "Worker/ThreadWork.h"

#include "String.h"
#include "Types.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CBusTarget;
struct CBusMessage;
struct CBMWorkbookOutcome;

class CKsarOutBMStd;
class CQnBaseBMStd;
class CTreeCtrl;
class CStringArray;

class CKsarOutBMDlg : public CXTResizeDialog, public CThreadWork
{
  DECLARE_MESSAGE_MAP()

public:
  // clang-format off
  static constexpr UINT IDD = 30068;
  static constexpr UINT IDC_LABEL_PREVIEW    = 30063; // the labels have ids of their own so they
  static constexpr UINT IDC_LABEL_ARRANGE    = 30064; // follow the bottom band
  static constexpr UINT IDC_GRID_LEFT        = 30065;
  static constexpr UINT IDC_GRID_RIGHT       = 30066;
  static constexpr UINT IDC_FRAME_BOTTOM     = 30067;
  static constexpr UINT IDC_FRAME_PREVIEW    = 30069;
  static constexpr UINT IDC_COMBO_PREVIEW    = 30071;
  static constexpr UINT IDC_RADIO_VERTICAL   = 30073;
  static constexpr UINT IDC_RADIO_HORIZONTAL = 30074;
  static constexpr UINT IDC_BUTTON_USERBM    = 30075;
  static constexpr UINT IDC_BUTTON_SELECT    = 30076;
  static constexpr UINT IDC_BUTTON_OPTION    = 30077;
  static constexpr UINT IDC_BUTTON_WMF       = 30078;
  static constexpr UINT IDC_BUTTON_PRINT     = 30079;
  static constexpr UINT IDC_PROGRESS         = 30080;
  static constexpr UINT IDC_STATIC_STATUS    = 30081;
  static constexpr UINT IDC_BUTTON_CANCEL    = 30082;
  static constexpr UINT IDC_CHECK_ALL        = 30086;
  // clang-format on
  static constexpr int kKinds = 7;

  // No window yet; kind 0, one preview, "수직".
  explicit CKsarOutBMDlg(CWnd* pParent = nullptr);
  ~CKsarOutBMDlg() override;

  // Creates the window from its template over the parent (the view), hidden.
  BOOL CreateReport(CWnd* pParent);

  void SetOutBMStd(CKsarOutBMStd* pStd) { m_pOutBMStd = pStd; }
  CKsarOutBMStd* GetOutBMStd() const { return m_pOutBMStd; }
  void SetQnBaseBM(CQnBaseBMStd* pBase) { m_pQnBaseBM = pBase; }
  CQnBaseBMStd* GetQnBaseBM() const { return m_pQnBaseBM; }
  void SetKindBM(LONG nKind) { m_nKindBM = nKind; }
  LONG GetKindBM() const { return m_nKindBM; }

  // ---- Node lists (BMTreeBuilders.cpp) -----------------------------------------------------------
  // Every node deleted, the seven builders in kind order, then the nodes without data dropped.
  // The nodes point into the quantity lists: rebuild them after every CreateBM that returned 1.
  void InitBMTreeInfo();
  // The builder of one kind; nothing without a root or project data.
  void InitBMTreeInfoByKind(LONG nKind);
  // Drops basis nodes with fewer than 2 lines and summary nodes without rows; headings and accounts stay.
  static void EraseBMTreeInfoNonData(CBMTreeInfoList& list);
  void ClearBMTreeInfo();
  // The node list of kind 0-6 (owned by the dialog); null for any other kind.
  CBMTreeInfoList* GetArrBMTreeInfo(LONG nKind);
  // Whether a site has C.I.P, S.C.W or grouting-kind basis lines beyond the heading.
  BOOL CheckBMExistCIP() const;
  BOOL CheckBMExistSCW() const;
  BOOL CheckBMExistGrouting(LONG nKind) const;
  // Column titles of a summary: "공종", "공종", "규격", "단위", the site names, "계".
  void GetStringSumTitle(CStringArray& titles, const BMTREE_INFO* pInfo) const;
  // Nothing to show or print: a heading, a summary of one blank row, an account of a site left out.
  BOOL CheckEmptyTreeInfoSum(const BMTREE_INFO* pInfo) const;

  // ---- Tree and checks (BMTreeChecks.cpp) --------------------------------------------------------
  // Makes the kind current and fills the (emptied) tree with its nodes, each parent expanded.
  void InitTree(CTreeCtrl* pTree, LONG nKind);
  // One node: level 0 at the root, a deeper node under the last item (walking up from it by the
  // level difference); its check box from bCheck. bReset forgets the last item first.
  HTREEITEM AddItem(CTreeCtrl* pTree, BMTREE_INFO* pInfo, BOOL bReset);
  // Every node of the current kind: 0 checked, 1 unchecked, 2 inverted, 3 exactly the basis nodes,
  // 4 exactly the summary nodes; other codes change nothing.
  void SetCheck(LONG nCode, LONG);
  // The check of the node stored as the item's data.
  void SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue);

  // ---- Grids and computation ---------------------------------------------------------------------
  // Shows a node (a BMTREE_INFO*) in the left (0) or right (1) grid.
  void SetDataInit(void* pNode, int nGrid);
  // One 600 x 50 cell with the text; nothing for an empty text.
  void SetGridMessage(int nGrid, const CString& strText);
  // Computes the project (see the source); 1 when done, 0 when refused or impossible.
  int CreateBM(int nKeep);
  // The number of site objects, plus the sites flagged for output when only those are output.
  LONG GetSizeCalcBM() const;
  // Lays the previews out: one, or two stacked ("수직") or side by side ("수평").
  void SettingGrid();
  // The quantity option dialog on the manager (the button "수량 산출 옵션"). After "확인", at the
  // first site whose output flag changed, WM_KSAR_REAGGREGATE_QUANTITIES goes to the main window;
  // TRUE when it was sent. Other option changes take effect at the next computation.
  BOOL RunQuantityOptions();

  CGridCtrlMng& GetGrid(int nGrid) { return m_Grid[nGrid == 1 ? 1 : 0]; }
  const BMTREE_INFO* GetShownNode(int nGrid) const { return m_pShown[nGrid == 1 ? 1 : 0]; }
  int GetLastGrid() const { return m_nLastGrid; }
  int GetPreviewCount() const { return m_nPreviews; }
  int GetArrange() const { return m_nArrange; }

  // Flags shared with the workbook output (read by its thread).
  std::atomic<int> m_bPrinting{0};
  std::atomic<int> m_bCancelPrint{0};
  std::atomic<int> m_bPrintFinished{0};

  // ---- Workbook output (Workbook/KsarOutBMDlgOutput.cpp) -----------------------------------------
  // The file-name title of a report kind ("총괄수량집계" ...); empty outside 0-6.
  static CString GetFileTitleOfKind(LONG nKind);
  // The nodes to write: all seven lists with "전체분 출력", else the current kind's; selected when
  // ticked (or all) and not empty. 1 with nodes, 0 when there is no list to write from, -1 when
  // nothing is ticked (its message shown).
  int CollectOutputNodes(std::vector<const BMTREE_INFO*>& nodes);
  // The job of the nodes, frozen now: sheet names, lists, account values, names, the target.
  CBMWorkbookJob MakeWorkbookJob(const std::vector<const BMTREE_INFO*>& nodes, const CString& strPath) const;
  // The figures of a node, drawn now for the worker to place: a calculation-basis sheet whose site
  // switch is on gets its temporary-works or deck figures (and its first page left to them), an
  // earthwork account with "토공 삽도 출력" its section figures and the figure sheet's name.
  void PrepareFigures(CBMWorkbookNode& node, const BMTREE_INFO& info) const;
  // The default output path of the project (the file name of the kind or "수량산출서_전체분").
  CString GetDefaultOutputPath() const;
  // Starts the output of a job on the worker; FALSE when one is running or nothing is to be written.
  BOOL StartWorkbookOutput(CBMWorkbookJob job);
  // Progress bar 30080: bStart sets the total and the range 0..10000; else one step further.
  void SetProgress(int bStart, LONG nTotal);
  // The buttons while the output runs (1) or not (0).
  void SetControl(int bRunning);
  // The last saved workbook; empty before one.
  const CString& GetOutputPath() const { return m_strOutputPath; }
  // Runs the job set by StartWorkbookOutput (the worker thread).
  UINT DoWork() override;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnSizeReport(UINT nType, int cx, int cy);
  void OnSelchangeComboPreview();
  void OnRadioArrange();
  void OnButtonOption();
  void OnButtonUserBm();
  void OnButtonWmf();
  void OnMouseMoveReport(UINT nFlags, CPoint point);
  void OnKillFocusReport(CWnd* pNewWnd);
  void OnButtonPrintSelect();
  void OnButtonPrintCancel();

private:
  void InitBMTreeInfoByKindSum();
  void InitBMTreeInfoByKindData();
  void InitBMTreeInfoByKindGangje();
  void InitBMTreeInfoByKindGronting();
  void InitBMTreeInfoByKindERT();
  void InitBMTreeInfoByKindEarthWork();
  void InitBMTreeInfoByKindInstrumentation();
  // The site objects that the builders walk: present and with a site.
  void ForEachSite(const std::function<void(CKsarOutBMObj&, LONG)>& visit) const;
  void ShowSummary(CGridCtrlMng& grid, const BMTREE_INFO& info);
  // The take-off notes of the last computation in one message box.
  void ShowTakeOffNotes() const;

  CKsarOutBMStd* m_pOutBMStd = nullptr;
  CQnBaseBMStd* m_pQnBaseBM = nullptr;
  LONG m_nKindBM = 0;
  CBMTreeInfoList m_arrTreeInfo[kKinds];
  CGridCtrlMng m_Grid[2];
  const BMTREE_INFO* m_pShown[2] = {nullptr, nullptr};
  int m_nLastGrid = 0;
  int m_nPreviews = 1;
  int m_nArrange = 0;
  BOOL m_bInitialized = FALSE;
  BOOL m_bFocus = FALSE;
  // The worker's messages (progress, status, end) arrive through this target on the UI thread.
  LRESULT OnOutputMessage(const CBusMessage& message);
  // The end of an output on the UI thread: the progress reset, the status, the buttons, the flags;
  // a failure's message.
  void CloseExcel(const CBMWorkbookOutcome& outcome);
  std::unique_ptr<CBusTarget> m_pOutputTarget;
  HWND m_hOutputTarget = nullptr; // read by the worker; set before it starts
  CBMWorkbookJob m_job;
  CString m_strOutputPath;
  LONG m_nProgressCount = 0;
  LONG m_nProgressTotal = 0;
  // AddItem's insertion state.
  HTREEITEM m_hLastItem = nullptr;
  int m_nLastLevel = 0;
};
