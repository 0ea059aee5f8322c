// CKsarInputBaseDlg: the base of every input page. It fixes the protocol the framework follows with
// a page (which virtual runs when), the four standard buttons, the site and deck selectors, the
// detail switch, Enter and Escape, the pane height and the rebuilding of 3-D entities after Apply.
#pragma once

#include "Controls/Button.h"
#include "Dialog/Resize.h"
#include "Arrays.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

#include <cstddef>
#include <optional>

class CComboBox;
class CDBMatBeam;
class CGridCtrl;
class CKsarDataStd;
class CKsarInputStd;
class CKsarObj;
class CSkedra;
class CSkedraGLView;
class CVxEntityObj;
class CVxGeoCurveArray;
class CCmdActBase;
class CVector;
struct _TREEITEM;

// Control ids the base knows.
inline constexpr UINT IDC_INPUT_GRID = 14208;
inline constexpr UINT IDC_INPUT_GRID2 = 14217;
inline constexpr UINT IDC_INPUT_GRID3 = 14697;
inline constexpr UINT IDC_INPUT_TAB = 14209;
inline constexpr UINT IDC_INPUT_SHOW_DETAIL = 14719;
inline constexpr UINT IDC_INPUT_COMBO_TEMP = 14282;
inline constexpr UINT IDC_INPUT_SPIN_TEMP = 14702;
inline constexpr UINT IDC_INPUT_COMBO_BOK = 14884;
inline constexpr UINT IDC_INPUT_SPIN_BOK = 14703;

// Height of a page whose detail is hidden, in pixels.
inline constexpr int kInputDetailHiddenHeight = 200;

class CKsarInputBaseDlg : public CXTResizeDialog
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CKsarInputBaseDlg(UINT nIDD, CWnd* pParent = nullptr);
  ~CKsarInputBaseDlg() override;

  // ---- accessors --------------------------------------------------------------------------------
  UINT GetIDD() const { return m_nIDD; }
  UINT GetMenuID() const { return m_nMenuID; }
  void SetMenuID(UINT nMenuId) { m_nMenuID = nMenuId; }
  void SetParentStd(CKsarInputStd* pStd) { m_pStd = pStd; }
  CKsarInputStd* GetParentStd() const { return m_pStd; }
  void SetUsedFlag(BOOL bUsed) { m_bUsedFlag = bUsed; }
  BOOL IsUsedFlag() const { return m_bUsedFlag; }
  BOOL IsGL() const { return m_nGL; }
  // The main window's 2-D view, given before the window is created (not owned).
  void SetView(CSkedraGLView* pView) { m_pView = pView; }
  CSkedraGLView* GetView() const { return m_pView; }
  double GetDefaultScale() const { return m_dDefaultScale; }
  double GetScaleStep() const { return m_dScaleStep; }
  BOOL IsShowDetail() const { return m_bShowDetail; }
  // The "상세입력 보기" state, kept with the project; a window made afterwards opens with it.
  void SetShowDetail(BOOL bShow) { m_bShowDetail = bShow ? TRUE : FALSE; }
  BOOL IsDefaultClicked() const { return m_bDefaultClicked; }
  // TRUE once LoadPage ran since the window was created.
  BOOL IsLoaded() const { return m_bLoaded; }
  // TRUE after a SetDataSave refused an entry; Apply, Next and Previous then stop.
  BOOL IsSaveRefused() const { return m_bSaveRefused; }
  int GetCurrentItemIndex() const { return m_nCurrentItemIndex; }

  // Loads the page (SetDataInit) and notes that it was loaded. Every framework call site loads
  // through here, so Next never stores controls that were never filled.
  void LoadPage();
  // Ends an open cell edit of the page's grids through the grid's own end-edit path.
  void EndOpenCellEdits();

  // ---- virtual protocol -------------------------------------------------------------------------
  virtual void DrawInputSkedraView(BOOL bZoom = TRUE);
  virtual void OnPreInitDialog() {}
  // Marks the document modified when the project's data or catalogue differ from what the page
  // last loaded or saved: looking at a page and leaving it with Next changes nothing.
  virtual void SetDataSave();
  virtual void SetDataInit() {}
  virtual void SetDataDefault() {}
  virtual void SetGridData() {}
  virtual void SetEnableWindow() {}
  virtual BOOL IsValid() const { return TRUE; }
  virtual void SetFocusItem(const CString& strName);
  virtual BOOL IsFocusItem(const CString& strName);
  virtual void OnCursorChange(LONG /*nRow*/, LONG /*nCol*/) {}
  virtual void SetDlgDestoryData() {}
  virtual void InitOptLayer() {}
  virtual void InitTabCtrl() {}
  virtual void OnSelchangeComboTemp();
  virtual void OnSelchangeComboBok();
  virtual void ResizeDlg();
  virtual void ExecuteActionAA() {}
  virtual void ExecuteActionBB() {}
  virtual void ExecuteActionCC() {}
  virtual void OnGridUpdate();
  virtual void SetTreeChildItem(_TREEITEM* /*pItem*/) {}
  virtual void SetTreeChildItem() {}
  virtual void SetCreateUserObj(LONG /*nIndex*/) {}
  virtual void GetSelectItem(LONG& nParentIndex, LONG& nIndex) const;
  virtual LONG GetParentIdxSelectItem(_TREEITEM*& /*pItem*/) const { return -1; }
  virtual LONG GetIdxSelectItem(_TREEITEM*& pItem) const;
  virtual void SetRecreateSmartEtt();
  virtual void GetSmartEtt(CMapStringToPtr& /*map*/) {}
  virtual BOOL IsValidCommandAA() const { return FALSE; }
  virtual BOOL IsValidCommandBB() const { return FALSE; }
  virtual BOOL IsValidCommandCC() const { return FALSE; }
  virtual void GetCommandHelpAA(CString& strHelp) { strHelp = kNoCommandHelp; }
  virtual void GetCommandHelpBB(CString& strHelp) { strHelp = kNoCommandHelp; }
  virtual void GetCommandHelpCC(CString& strHelp) { strHelp = kNoCommandHelp; }
  // The cursor the 2-D view shows over the page's drawing; FALSE keeps the view's own.
  virtual BOOL OnViewCursor() { return FALSE; }
  // The page wants the 2-D view's picks (its pick flag is set).
  BOOL GetPickFlag() const { return m_nPickFlag != 0 ? TRUE : FALSE; }
  // A text of the page's drawing clicked in the 2-D view: does the page take it, and taking it.
  virtual BOOL IsTextPickTarget(const CString& /*strText*/) { return FALSE; }
  virtual void ApplyTextPick(const CString& /*strText*/) {}
  // Does nothing; kept for the pages that pass their help topic.
  void SetHyperHelp(const CString&) {}

  virtual void OnButtonApply();
  virtual void OnButtonNext();
  virtual void OnButtonPrev();
  virtual void OnButtonDefault();
  virtual void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnCellChanged(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnCheckShowDetail();

  // ---- services for pages -----------------------------------------------------------------------
  // Removes the caption and keeps the window's rectangle.
  void RemoveCaptionBar();
  // TRUE while the page's data of the site has never been defaulted (FALSE for a missing site and
  // while Default runs for the current site).
  BOOL IsFirst(LONG nSite) const;
  BOOL IsClickDefaultButton(LONG nSite) const;
  // One message cell: 1 x 1, the text in (0, 0), width 300, height 50.
  static void ErrorMessageInGrid(CGridCtrl& grid, const CString& strText);
  // TRUE when x, y and z each satisfy the relation ("=", ">", "<" or a combination) within dTol.
  static BOOL CompareVec(const CVector& a, const CVector& b, const CString& strRelation, double dTol);
  // The highest elevation (m) over the entities under the command generator's natural ground item
  // and the lowest under its excavation ground item (their sub-items included); 0.0 when there is
  // none, or no command generator.
  double GetMaxElevationOnToporaphic() const;
  double GetMinElevationOnDesigned() const;
  // Plan segments of the entities (CVxEntityObj*): a line (111) gives one segment from its start to
  // its end, a polyline (112) goes to arrPolyline and gives one segment per pair of consecutive
  // vertices, with the closing segment only when it is closed. The segments are appended.
  static void GetArrayOfCreatedAtEttLines(CVxGeoCurveArray& arrSegment, CPtrArray& arrPolyline,
                                          const CPtrArray& arrEtt);
  // Struts (141) and rakers (142) get their cut-backs optimised after a catalogue change.
  static BOOL IsAutoCutbackAfterChangeDB(const CVxEntityObj* pEtt);
  // Runs "OPTIMIZE CUTBACK" twice (end 0, end 1) for every strut or raker with related entities.
  void ApplyCutbackEtts(CCmdActBase* pAction, const CPtrArray& arrEtts);
  // The catalogue section selected on the page (member-type pages); null without one.
  virtual CDBMatBeam* GetBeamSelectTree() const { return nullptr; }
  // The selected section's figure into the canvas, found by its name in its kind's table; nothing
  // without a section, canvas, catalogue or open section database, or for a name not in the table.
  void DrawDataBase(CSkedra* pCanvas);
  BOOL IsGroundInfoUpdate() const;
  BOOL IsStandUpdate() const;
  BOOL IsLinningBlockUpdate() const;
  // The ground-information page reports an edit in progress (its own page overrides this).
  virtual BOOL IsGroundInfoEditing() const { return FALSE; }

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  using CXTResizeDialog::Create;
  void DoDataExchange(CDataExchange* pDX) override;

  static constexpr const char* kNoCommandHelp = "관련 명령이 없습니다.";
  static constexpr const char* kDefaultQuestion =
      "현재 입력 상자의 데이터가 모두 기본값으로 바뀝니다. 계속 하시겠습니까?  ";

protected:
  CKsarDataStd* GetDataStd() const;
  CKsarObj* GetCurrentSite() const;
  // A page's SetDataSave calls this on the first bad entry: the save stops and Apply, Next and
  // Previous do nothing more.
  void RefuseSave() { m_bSaveRefused = TRUE; }
  // A refused cell: its message, the focus on the cell, and the save refused.
  void RefuseCellEntry(CGridCtrl& grid, int nRow, int nCol, const CString& strMessage);
  // Stores through SetDataSave only when the page was loaded; FALSE when the save was refused.
  BOOL SaveIfLoaded();
  void OnDeltaposSpinTempNo(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposSpinLinningNo(NMHDR* pNMHDR, LRESULT* pResult);
  // The spin beside a combo: its selection one item down (negative delta) or up (positive delta).
  // FALSE when the selection is already at that end or the combo is empty.
  static BOOL StepComboBySpin(CComboBox& combo, const NMHDR* pNMHDR);
  void ReloadAfterSelection();

  UINT m_nIDD;
  UINT m_nMenuID = 0xFFFFFFFF;
  BOOL m_bUsedFlag = FALSE;
  CKsarInputStd* m_pStd = nullptr;
  CSkedraGLView* m_pView = nullptr;
  int m_nGL = 0;
  BOOL m_bShowDetail = FALSE;
  BOOL m_bEnterToTab = TRUE;
  BOOL m_bDefaultClicked = FALSE;
  BOOL m_bRedrawOnCellChange = TRUE;
  CRect m_rcInitClient;
  double m_dDefaultScale = 100.0;
  double m_dScaleStep = 10.0;
  int m_nCurrentItemIndex = -1;
  int m_nPickFlag = 0;
  CButton m_btnPrev;
  CButton m_btnNext;
  CButton m_btnApply;
  CButton m_btnDefault;

private:
  // A digest of the project's data and catalogue as stored; 0 without a manager.
  std::size_t ProjectDigest() const;

  BOOL m_bLoaded = FALSE;
  BOOL m_bSaveRefused = FALSE;
  std::optional<std::size_t> m_nStoredDigest; // the project as the page last found or left it
};
