// CInputLayoutRetainingWall: the retaining-wall page (menu id 12011). It holds the site's wall
// placement settings, divides the site's excavation-wall faces vertically at entered points, and
// starts the wall-material layout (by face or between two alignment stations) and the side-pile
// re-placement; Apply rebuilds the wall-segment entities.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <optional>
#include <vector>

class CSmartPieceExcavationWall;

inline constexpr UINT IDC_RETWALL_BY_FACE = 30013;
inline constexpr UINT IDC_RETWALL_BY_LINE = 30014;
inline constexpr UINT IDC_RETWALL_KEEP_DIST = 14906;
inline constexpr UINT IDC_RETWALL_STA_STT = 14920;
inline constexpr UINT IDC_RETWALL_STA_END = 14921;
inline constexpr UINT IDC_RETWALL_SPACE_LINE = 30015;
inline constexpr UINT IDC_RETWALL_SPACE_FACE = 14274;
inline constexpr UINT IDC_RETWALL_BB_SPACE = 14922;
inline constexpr UINT IDC_RETWALL_PLACEMENT = 14917;
inline constexpr UINT IDC_RETWALL_ADD_STT = 14518;
inline constexpr UINT IDC_RETWALL_ADD_END = 14520;
inline constexpr UINT IDC_RETWALL_PROTRUSION = 14895;
inline constexpr UINT IDC_RETWALL_UNDER_DEPTH = 30016;
inline constexpr UINT IDC_RETWALL_DIVIDE = 14927;
inline constexpr UINT IDC_RETWALL_AA = 30021;
inline constexpr UINT IDC_RETWALL_BB = 30022;

class CInputLayoutRetainingWall : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13019;
  static constexpr const char* kTreeItemText = "흙막이벽 설정";
  static constexpr const char* kPlacements[] = {"시점배치", "종점배치", "중앙배치(중앙에 파일 무)",
                                                "중앙배치(중앙에 파일 유))"};

  CInputLayoutRetainingWall();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void OnSelchangeComboTemp() override;
  // Saves, then every segment entity of the site's walls rebuilds itself.
  void OnButtonApply() override;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "흙막이벽, 측면파일 생성"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "흙막이벽 생성"; }
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  // Lays the wall type of the catalogue index on the picked faces (face placement) or on the faces
  // between the two stations, one group per side of the line between them.
  void SetCreateUserObj(LONG nIndex) override;

  void OnClickBasis();
  void OnClickSpacingBasis();
  void OnClickKeepDist();
  void OnSelchangePlacement();
  void OnKillFocusSiteValue();
  void OnButtonDivide();
  void OnButtonAA() { ExecuteActionAA(); }
  void OnButtonBB() { ExecuteActionBB(); }

  // The number of placement items offered by the current settings (2 or 4).
  int GetPlacementCount() const;
  // The excavation-wall faces of the site, in tree order.
  std::vector<CSmartPieceExcavationWall*> GetSiteFaces() const;
  // The division point of each offset of each face: start node s and direction node d (both 1..the
  // face's node count) give s + offset along (d - s) in plan; faces out of range give none.
  static std::vector<CVector> GetDivisionPoints(const std::vector<CSmartPieceExcavationWall*>& faces);
  // The plan point (m, z 0) of a station (m) on the first line of the first alignment; none
  // without an alignment.
  std::optional<CVector> GetStationPoint(double dStation) const;
  // The faces of the two sides of the line from the first point to the second (left, then right),
  // each side ordered along the line: a face the line through either point, along the face's normal,
  // crosses, and every face with a boundary point between the last two crossings found; none for
  // equal points.
  static std::vector<std::vector<CSmartPieceExcavationWall*>>
  GroupFacesBySide(const std::vector<CSmartPieceExcavationWall*>& faces, const CVector& vStt,
                   const CVector& vEnd);

  int m_nBasis = 0;        // 0 by face, 1 by alignment station
  int m_nSpacingBasis = 0; // 0 alignment spacing, 1 face spacing
  BOOL m_bKeepDist = FALSE;
  int m_nPlacement = 0;
  CString m_strStaStt;
  CString m_strStaEnd;
  CString m_strBBSpace = "2.000";
  CComboBox m_cbSite;
  CComboBox m_cbPlacement;
  CGridCtrlMng m_Grid;

  struct CRow
  {
    int nStart = 0;
    int nDir = 0;
    double dOffset = 0.0; // m
  };

private:
  void ReadSite();
  void FillPlacementCombo();
  void SetEnableControls();
  // The text of an edit as a number; FALSE (message shown, nothing stored) when it is none.
  BOOL ReadNumber(UINT nID, double& value);
  BOOL GetStationPoints(CVector& vStt, CVector& vEnd);

  std::vector<CSmartPieceExcavationWall*> m_faces;
  std::vector<CRow> m_rows;
};
