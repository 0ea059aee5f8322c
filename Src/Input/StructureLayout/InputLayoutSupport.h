// CInputLayoutSupport: the support placement page (menu id 12015). For the support kind chosen in
// the input tree (strut, raker, tie cable, earth anchor, rock bolt, soil nail) it starts the placing
// command, places the kind along an alignment, keeps the site's placement settings and, for earth
// anchors, edits the lengths, types and geological columns of the listed anchors.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "StructureLayout/LayoutButtons.h"

#include "Values/Vector.h"

#include <utility>
#include <vector>

class CKsarEarthAnchor;
class CKsarSppStep;
class CLineInfo;

inline constexpr UINT IDC_SUPPORT_SORT = 14745;
inline constexpr UINT IDC_SUPPORT_BASE = 14746;
inline constexpr UINT IDC_SUPPORT_SPAN = 14907;
inline constexpr UINT IDC_SUPPORT_STA_STT = 14908;
inline constexpr UINT IDC_SUPPORT_STA_END = 14909;
inline constexpr UINT IDC_SUPPORT_LINE = 14910;
inline constexpr UINT IDC_SUPPORT_LEVEL = 14911;
inline constexpr UINT IDC_SUPPORT_WALL = 17009;
inline constexpr UINT IDC_SUPPORT_WALL_LABEL = 17010;
inline constexpr UINT IDC_SUPPORT_PHI = 17011;
inline constexpr UINT IDC_SUPPORT_PHI_LABEL = 17012;
inline constexpr UINT IDC_SUPPORT_GEOCOL = 17013;
inline constexpr UINT IDC_SUPPORT_GEOCOL_LABEL = 17014;
inline constexpr UINT IDC_SUPPORT_ANCHOR_PICTURE = 14930;
inline constexpr UINT IDC_SUPPORT_CC = 17502;

class CInputLayoutSupport : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14803;
  static constexpr const char* kTreeItemText = "지보재 배치";
  static constexpr const char* kSelectPlaceMenu = "지보재 배치 메뉴에서 서브메뉴를 선택해 주세요.";
  static constexpr const char* kSelectSubMenu = "입력 트리에서 서브메뉴를 선택해 주세요.";
  static constexpr const char* kAnchorLengthMessage = "앵커 길이는 0 이상이어야 합니다.";
  static constexpr const char* kNoRockBoltType = "록볼트 형식이 없습니다.";
  static constexpr const char* kAllLevels = "(전체)";
  static constexpr const char* kNoLine = "(NULL)";
  static constexpr COLORREF kReadOnlyColour = RGB(255, 242, 200);
  // The support kinds, in the order of their tree texts; -1 is no kind.
  static constexpr LONG kStrut = 0, kRaker = 1, kTieCable = 2, kEarthAnchor = 3, kRockBolt = 4, kSoilNail = 5;
  // The table's first anchor row (below the two header rows).
  static constexpr int kFirstAnchorRow = 2;

  CInputLayoutSupport();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The spacing, and for earth anchors the table into the listed anchors; a non-number or a
  // negative length stores nothing.
  void SetDataSave() override;
  // Enabling and visibility for the kind; for earth anchors the anchor table.
  void SetDataInit() override;
  void ResizeDlg() override;
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // The kind of the item or its nearest ancestor with a kind's text; -1 without.
  LONG GetParentIdxSelectItem(HTREEITEM& hItem) const override;
  // The selected entities of the kind's entity type.
  void GetSmartEtt(CMapStringToPtr& map) override;
  void ExecuteActionAA() override;
  // The placement along the chosen alignment after the question.
  void ExecuteActionBB() override;
  void ExecuteActionCC() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  BOOL IsValidCommandCC() const override { return GetKind() == kStrut; }
  void GetCommandHelpAA(CString& strHelp) override;
  void GetCommandHelpBB(CString& strHelp) override;
  void GetCommandHelpCC(CString& strHelp) override;

  // The chosen kind from the input tree (-1 without).
  LONG GetKind() const;
  // The kind's name in the placement question ("버팀보", "레이커", ...); empty for no kind.
  static const char* GetKindName(LONG nKind);
  // The placement along the chosen alignment: the question, then the supports of the kind at every
  // station of the chosen level or of all levels, all new entities as one undoable step. Nothing
  // without a site, an alignment or a Yes.
  void PlaceByAlignment(LONG nKind);
  // The stations (mm) from the start station (m) every spacing (m) before the end station (m):
  // start + i * spacing for i below the whole number of spacings between the ends; none for a
  // spacing of 0 or less or an end not beyond the start.
  static std::vector<double> GetStations(double dSttM, double dEndM, double dSpanM);
  // The chosen alignment; null for "(NULL)" or without alignments.
  CLineInfo* GetCurrentLine() const;
  // The chosen level's position among the site's levels; -1 for "(전체)" or without levels.
  int GetCurrentLevelIndex() const;
  // The anchors the table lists, in row order: the selected anchor entities' anchors when any is
  // selected, else the current wall's anchors on the chosen level or on every level.
  std::vector<CKsarEarthAnchor*> GetListedAnchors() const;
  // TRUE when the anchor's catalogue type, wall and level all exist, so its row is editable.
  BOOL IsAnchorComplete(const CKsarEarthAnchor& anchor) const;

  void OnSelchangeSort();
  void OnSelchangeBase();
  void OnSelchangePhi();
  void OnSelchangeGeoCol();
  void OnSelchangeLine();
  void OnSelchangeLevel();
  void OnSelchangeWall();
  void OnKillFocusSpan();
  void OnButtonAnchorPicture();

  CComboBox m_cbSite;
  CComboBox m_cbSort;
  CComboBox m_cbBase;
  CComboBox m_cbLine;
  CComboBox m_cbLevel;
  CComboBox m_cbWall;
  CComboBox m_cbPhi;
  CComboBox m_cbGeoCol;
  CGridCtrlMng m_Grid;
  double m_dSpan = 2.5;   // m
  double m_dStaStt = 0.0; // m
  double m_dStaEnd = 0.0; // m

  // One row of the anchor table: the anchor it shows and its bound cells.
  struct CAnchorRow
  {
    CKsarEarthAnchor* pAnchor = nullptr;
    BOOL bEditable = FALSE;
    CString strName;
    CString strType;
    CString strWall;
    CString strLevel;
    double dDistFailure = 0.0; // mm
    double dDistSafe = 0.0;    // mm
    double dLenFree = 0.0;     // mm
    double dLenBond = 0.0;     // mm
    CString strGeoCol;
  };
  const std::vector<CAnchorRow>& GetAnchorRows() const { return m_rows; }

private:
  void FillCombos();
  void FillLevelCombo();
  void FillWallCombo();
  void FillGeoColCombo();
  void SetEnableControls();
  void SetAnchorGrid();
  // Struts or tie cables (nKind) between neighbouring cuts of each station plane (point, unit
  // normal; m) with the wales of each level.
  void PlaceBetweenWales(LONG nKind, const std::vector<CKsarSppStep*>& levels,
                         const std::vector<double>& stations,
                         const std::vector<std::pair<CVector, CVector>>& planes);
  // A raker, earth anchor, rock bolt or soil nail (nKind) at every cut of the level's wales (the
  // picked wales when any are picked) with its defaults; the wales that received bolts or nails are
  // hidden in the same step.
  void PlaceOnWales(LONG nKind, const std::vector<CKsarSppStep*>& levels, const std::vector<double>& stations,
                    const std::vector<std::pair<CVector, CVector>>& planes);
  BOOL SaveAnchorGrid();

  CStringArray m_arrKeyWall;
  CStringArray m_arrKeyGeoCol;
  CStringArray m_arrNameGeoCol;
  CStringArray m_arrNameAnchorType;
  CString m_strKeyWall;
  std::vector<CAnchorRow> m_rows;
};
