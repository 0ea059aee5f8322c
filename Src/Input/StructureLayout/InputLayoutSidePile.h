// CInputLayoutSidePile: the side-pile page (menu id 12012). It edits the side piles of the current
// site's walls, either per wall (section, spacing, protrusion, embedment, "3D 적용") or pile by
// pile for the current wall, and their corner piles (type and angle); it rebuilds their 3-D
// entities and starts the side-pile bracing command.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <map>
#include <vector>

class CKsarObj;
class CKsarRetainingWall;
class CVxProgressBar;

inline constexpr UINT IDC_SIDEPILE_WALL = 14285;
inline constexpr UINT IDC_SIDEPILE_MODE = 14286;
inline constexpr UINT IDC_SIDEPILE_KIND_PILES = 14791;
inline constexpr UINT IDC_SIDEPILE_KIND_CORNERS = 14792;

class CInputLayoutSidePile : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14844;
  static constexpr const char* kTreeItemText = "측면파일 설정";
  static constexpr const char* kBracingItemText = "측면파일 브레이싱";
  static constexpr const char* kSelectSubMenu = "측면파일설정 메뉴에서 서브메뉴를 선택해 주세요.";
  static constexpr LONG kActionBracing = 10103;
  // Input modes of the combo 14286.
  static constexpr int kPerWall = 0;
  static constexpr int kPerPile = 1;
  // Edit kinds of the radios 14791 / 14792.
  static constexpr int kEditSidePiles = 0;
  static constexpr int kEditCornerPiles = 1;
  static constexpr const char* kCreateCornerPiles = "코너파일 생성";
  static constexpr const char* kRelaySidePiles = "측면파일 재배치";

  CInputLayoutSidePile();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // Grid back to the model. In the per-wall table only the walls whose row changed pass their
  // values on to their piles; the piles of the other walls keep their own values.
  void SetDataSave() override;
  // Corner piles: each wall's default corner piles, then the entities of its piles that have
  // none, committed as one 10068 "코너파일 생성" step. Side piles: the wall defaults per wall, or
  // the current wall's piles.
  void SetDataDefault() override;
  // Saves, then rebuilds the entities of every wall (corner piles), the ticked walls (per wall)
  // or the current wall; the wales of a rebuilt wall whose piles' depth changed since the last
  // Apply move onto the piles' face with what bears on them (a wale offset the user set on a wall
  // whose piles did not change stays); each wall type then takes its walls' pile section and spacing
  // (SyncWallTypeWithSidePiles).
  void OnButtonApply() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // 1 when the item or one of its ancestors is "측면파일 브레이싱", else -1.
  LONG GetParentIdxSelectItem(HTREEITEM& hItem) const override;
  void ExecuteActionAA() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override;

  void OnSelchangeWall();
  void OnSelchangeMode();
  void OnClickEditKind();

  // The edit kind, the input mode and the current wall (index into the walls in name order).
  int m_nEditKind = kEditSidePiles;
  int m_nInputMode = kPerWall;
  int m_nWallIndex = 0;
  CComboBox m_cbSite;
  CComboBox m_cbWall;
  CComboBox m_cbMode;
  CGridCtrlMng m_Grid;

  // Working rows of the two tables, bound to the grid cells.
  struct CWallRow
  {
    CString strKey;
    CString strSection;
    double dSpace = 0.0;      // mm
    double dProtrusion = 0.0; // mm
    double dEmbed = 0.0;      // mm
    int nApply3D = 0;
  };
  struct CPileRow
  {
    CString strKey;
    double dDist = 0.0;       // mm
    double dSpace = 0.0;      // mm
    double dProtrusion = 0.0; // mm
    double dEmbed = 0.0;      // mm
    int nUse = 0;
    CString strSection;
  };
  struct CCornerRow
  {
    CString strKey;
    CString strType;
    double dAngle = 0.0;      // degrees
    double dProtrusion = 0.0; // mm
    double dEmbed = 0.0;      // mm
  };
  const std::vector<CWallRow>& GetWallRows() const { return m_wallRows; }
  const std::vector<CCornerRow>& GetCornerRows() const { return m_cornerRows; }
  const std::vector<CPileRow>& GetPileRows() const { return m_pileRows; }

private:
  CKsarRetainingWall* GetCurrentWall() const;
  void SetGridWalls();
  void SetGridPiles();
  void SetGridCorners();
  void SetDataDefaultCorners(CKsarObj& site);
  // Every pile of the wall takes the wall's protrusion, embedment, spacing and section.
  static void InitPiles(CKsarRetainingWall& wall);
  // The positions of the wall's piles in sorted order become the running sums of their spacings.
  void SetPositionsFromSpacings(CKsarRetainingWall& wall);
  // Its side-pile-carrying segments, then its side piles, each with an entity.
  void RebuildWall(CKsarRetainingWall& wall, CVxProgressBar& progress);
  // The wall's wales set back on its rebuilt piles' face with what bears on them, from the face of
  // piles dLaidHalfDepth (mm) deep (SetSupportsOnSidePileFace), and their entities made again.
  void SetSupportsOnPileFace(CKsarRetainingWall& wall, double dLaidHalfDepth);
  // Keeps the present half pile depth of every listed wall not kept since the last Apply.
  void KeepLaidHalfDepths();
  // The wall's piles laid again at its spacing from its start: the first ones move to the new
  // positions, the missing ones are made with their entities in one undoable step, the surplus
  // ones are removed with theirs. Every pile takes the wall's values and the alternating angle.
  void RelayPiles(CKsarRetainingWall& wall);

  CStringArray m_arrKeyWall;
  CStringArray m_arrSectionTypes;
  // Walls whose piles took new values from the per-wall table since the last Apply: their 3-D
  // piles follow them on Apply, ticked "3D 적용" or not, so the model and the 3-D piles agree.
  CStringArray m_arrEditedWalls;
  // Walls whose spacing changed in the per-wall table since the last Apply: Apply lays their piles
  // again at it.
  CStringArray m_arrRelayWalls;
  // Half the pile depth (mm) each wall's supports were laid against, as it was before the first
  // edit since the last Apply: Apply moves the supports of the walls whose piles now differ.
  std::map<CString, double> m_mapLaidHalfDepth;
  std::vector<CWallRow> m_wallRows;
  std::vector<CPileRow> m_pileRows;
  std::vector<CCornerRow> m_cornerRows;
};
