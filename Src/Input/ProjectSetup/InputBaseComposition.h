// CInputBaseComposition: the site list page (menu id 12007). It lists the project's sites (number,
// name, description) and adds, copies, deletes, reorders and renames them; a new project gets its
// first site when the page is first opened. With the quick-input wizard on, three grids beside the list
// edit the current site's quick-input record (site and wall type, sizes, ground water; the support
// levels or the pier footing; the soil layers), checked on Apply, Next and Previous.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Grid/GridCtrlMng.h"
#include "ProjectSetup/EasyInputGround.h"

#include <memory>
#include <vector>

class CDlgBoringPattern;
class CDlgGroundConstRef;
class CKsarEasyBaseTempConst;

class CVxLtEntityItem;

inline constexpr UINT IDC_COMPOSITION_UP = 14227;
inline constexpr UINT IDC_COMPOSITION_DOWN = 14230;
inline constexpr UINT IDC_COMPOSITION_ADD = 14234;
inline constexpr UINT IDC_COMPOSITION_COPY = 14235;
inline constexpr UINT IDC_COMPOSITION_DELETE = 14236;
inline constexpr UINT IDC_COMPOSITION_ERASE = 14237;
inline constexpr UINT IDC_COMPOSITION_WIZARD = 14696;
inline constexpr UINT IDC_COMPOSITION_LAYERS = 14698;
inline constexpr UINT IDC_COMPOSITION_GROUND_REF = 14394;

class CInputBaseComposition : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13004;
  static constexpr const char* kSelectToCopy = "복사할 가시설 항목을 선택하세요";
  static constexpr const char* kCopySuffix = " - 복사";
  static constexpr const char* kSelectToDelete = "삭제할 가시설 항목을 선택하세요";
  static constexpr const char* kSelectToMove = "이동할 항목을 선택하세요";
  static constexpr const char* kDeleteCaption = "가시설삭제";
  static constexpr const char* kWallEraseCaption = "흙막이벽 삭제";
  static constexpr const char* kWizardCaption = "간편입력";
  // The entity kinds whose objects stand in the way of a quick-input generation, in the order asked.
  static constexpr LONG kGeneratedKinds[] = {129, 130, 131, 169, 137, 140, 168, 133, 141, 144,
                                             142, 143, 174, 175, 145, 136, 170, 132, 177, 134};

  CInputBaseComposition();
  ~CInputBaseComposition() override;

  // The question before the site named strName is deleted.
  static CString DeleteQuestion(const CString& strName);
  // The question before the 3-D objects of the site named strName are erased.
  static CString EraseQuestion(const CString& strName);
  // The question before a quick-input generation over the named objects.
  static CString ObjectsQuestion(const std::vector<CString>& names);
  // The question before a repeated quick-input Apply replaces the named things, one per line.
  static CString ReapplyQuestion(const std::vector<CString>& replaced);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // Names and descriptions from the list; each site's tree item takes its name.
  void SetDataSave() override;
  void SetDataInit() override;
  // The first opening of the page in a project adds a site; later ones add none.
  void SetDataDefault() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // With the wizard on: the object question, the record check, the grids into the record, the
  // generation, the used pages and the tree refresh; then the base Apply.
  void OnButtonApply() override;
  // With the wizard on, the page is left only when the record passes its check.
  void OnButtonNext() override;
  void OnButtonPrev() override;
  // TRUE when the current site stands on excavation-wall faces of its own (the wizard built it or
  // the pages did): Apply then applies the record again instead of generating a second set.
  BOOL HasExcavationFaces() const;
  // The record applied again to the current site: the excavation bottom moves to the record's
  // depth with the faces, walls and sections on it; a level whose support kind changed gets the
  // record's kind in place of its supports (named first); the record's extra levels are added with
  // their wales and supports; the wizard's columns take the record's layer values and water level
  // in place (values entered by hand in them named first). Walls, piles, embedment and the
  // sections' walls stay. A change of the outline, top, wall type, of the levels' positions or
  // number, of the layer count or of whether there is ground water needs the site built anew: that
  // is named with everything it replaces and done only on Yes. FALSE when the user declined.
  BOOL ReapplyEasyInput();
  // The quick-input generation of the current site from its record (nothing with the wizard off):
  // ground surfaces, faces, columns, strata and water, walls, levels, wales and the supports of
  // every level, the supports placed on the levels this run made.
  void GenerateEasyInput();
  // The supports of the record's levels on the site's levels named by levelKeys (key i for record
  // level i; an empty key leaves that level alone); the record's levels beyond the keys are made
  // first, with their wales.
  void PlaceEasyInputSupports(const std::vector<CString>& levelKeys);
  BOOL IsWizard() const { return m_nWizard != 0; }
  // Nothing without a view or a current site; the view cleared and, with the wizard on, the picture
  // of the site's type drawn at (0, 0); then the base drawing.
  void DrawInputSkedraView(BOOL bZoom) override;
  // With the wizard on, a press or double click in a wizard grid first fills the drop-down entries
  // of that grid's focus cell.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The ground-constant reference popup once opened, else null.
  const CDlgGroundConstRef* GetGroundConstRef() const { return m_pRefPopup.get(); }

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridType;
  CGridCtrlMng m_GridLevel;
  CGridCtrlMng m_GridLayer;
  CButton m_btnUp;
  CButton m_btnDown;
  CButton m_btnAdd;
  CButton m_btnCopy;
  CButton m_btnDelete;
  CButton m_btnErase;

private:
  void OnButtonAdd();
  // The focus row's site copied to the end of the list, with its members and its entities.
  void OnButtonCopy();
  // The site row the delete and erase buttons act on (from 1), 0 when none is chosen.
  int GetChosenSiteRow() const;
  void OnButtonDelete();
  void OnButtonErase();
  void OnButtonUp() { Move(-1); }
  void OnButtonDown() { Move(+1); }
  void OnGridRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  // The focus row's site moved one place up (-1) or down (+1).
  void Move(int nStep);
  void AddSite();
  // The selection becomes exactly the entities below the items; FALSE without a command manager.
  BOOL SelectEntitiesBelow(const std::vector<CVxLtEntityItem*>& items);
  // The site's entities erased as one step, the undo history dropped.
  void EraseSiteEntities(CKsarObj& site);
  // The site's 3-D objects and those of the common layers erased (the walls with them, as one step),
  // and the site's wall-line points with its walls.
  void EraseSiteObjects(CKsarObj& site);
  INT_PTR GetSiteCount() const;
  // The quick-input run on the current site: the whole generation without level keys, else the
  // supports of the keyed levels (PlaceEasyInputSupports).
  void RunEasyInput(const std::vector<CString>* pLevelKeys);
  // Commits the manager's list of created entities under the name and cuts each back at both ends,
  // all in one step; nothing for an empty list.
  void CommitAndCutback(const char* pszName);

  // ---- the quick-input wizard (ProjectSetup/InputBaseCompositionWizard.cpp) ----
  void OnCheckWizard();
  // The ground-constant reference popup, created on the first click and kept.
  void OnButtonGroundConstRef();
  // The base resize, then the list's width rule of the wizard switch.
  void OnSize(UINT nType, int cx, int cy);
  // The two wizard grids shown with the wizard on; the list as wide as the rule of the switch.
  void ShowWizard();
  // The current site's record, or null.
  CKsarEasyBaseTempConst* GetRecord() const;
  // The record into the wizard values and both grids built and filled; empty without a record.
  void SetWizardGrids();
  // The grids into the record; FALSE when a cell was refused.
  BOOL ReadWizardGrids();
  // The record's own check, its message in a box captioned "간편입력"; TRUE without a record.
  BOOL CheckRecord();
  // FALSE when objects the generation would meet exist and the user does not answer Yes.
  BOOL ConfirmObjects();
  // The drop-down entries of a wizard grid's cell (type grid 14217, level grid 14697, layer grid
  // 14698): empty for a cell that offers none.
  CStringArray DropDownEntries(UINT nGridId, int nRow, int nCol) const;
  // The entries of the grid's focus cell, when it is a drop-down cell, filled in before a press
  // reaches the grid and again when the click is notified (1128), so every editor offers them.
  void FillDropDownEntries(UINT nGridId);
  void OnWizardGridClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTypeGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLevelGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLayerGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
  // The layer grid built and filled from the record's column (each layer's class from its soil).
  void SetLayerGrid(CKsarEasyBaseTempConst& record);
  // The layer grid into the record's column, the tonf values converted back.
  void ReadLayerGrid(CKsarEasyBaseTempConst& record);

  int m_nWizard = 0;
  // The values the wizard grids show and edit (the record is written from them).
  CString m_strTempType;
  CString m_strWallType;
  double m_dDepth = 0.0;
  double m_dLength = 0.0;
  double m_dWidth = 0.0;
  double m_dTop = 0.0;
  int m_bWater = 0;
  double m_dWaterDepth = 0.0;
  double m_dFooting = 0.0;
  CString m_strLevelCount;
  std::vector<double> m_arrSpacing;
  std::vector<CString> m_arrStandType;
  CString m_strLayerCount;
  // Per layer, as shown: cumulative depth (m), soil name, rt, r', c, phi, Ks (display units).
  std::vector<double> m_arrLayerDepth, m_arrGammaT, m_arrGammaSub, m_arrCohesion, m_arrPhi, m_arrKs;
  std::vector<CString> m_arrSoilName;
  std::unique_ptr<CDlgBoringPattern> m_pPatternPopup;
  std::unique_ptr<CDlgGroundConstRef> m_pRefPopup;
  // The ground the wizard last gave the columns of the record m_pAppliedRecord (taken when the
  // record is first shown and after each Apply): a column that differs from it was changed by hand.
  const CKsarEasyBaseTempConst* m_pAppliedRecord = nullptr;
  CEasyGround m_appliedGround;
  // Takes the record's ground as the one its columns hold.
  void RememberAppliedGround(CKsarEasyBaseTempConst& record);
};
