// CInputBaseGround and CInputBaseDesigned: the twin ground-surface pages (menu ids 12005, 12006).
// They make the natural and the excavation ground surfaces as mesh layers (a band along an
// alignment line, a flat base square, the contour lines of a DXF drawing or a mesh file) and hand
// each to ApplyMeshData, which renders it as pieces under the page's ground item. The pages keep no surface
// data: the surfaces are entities of the command generator.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Command/OrbentStd.h"
#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"
#include "VxEttKind.h"

class CLineInfo;
class CMeshLayer;

inline constexpr UINT IDC_GROUND_LINE = 14720;
inline constexpr UINT IDC_GROUND_PROFILE = 14721;
inline constexpr UINT IDC_GROUND_STA_START = 14729;
inline constexpr UINT IDC_GROUND_STA_END = 14730;
inline constexpr UINT IDC_GROUND_BAND = 14731;
inline constexpr UINT IDC_GROUND_BAND_MIN = 14732;
inline constexpr UINT IDC_GROUND_BASE_EL = 14734;
inline constexpr UINT IDC_GROUND_CENTER_X = 14737;
inline constexpr UINT IDC_GROUND_CENTER_Y = 14738;
inline constexpr UINT IDC_GROUND_BASE_WIDTH = 14740;
inline constexpr UINT IDC_GROUND_BASE_MIN = 14742;
inline constexpr UINT IDC_GROUND_BASE = 14786;
inline constexpr UINT IDC_GROUND_BAND_WIDTH = 14797;
inline constexpr UINT IDC_GROUND_STA_TEXT = 14799;

// What tells the two pages apart.
struct CGroundPageKind
{
  UINT nIDD;
  const char* pszCaption;
  const char* pszBaseElevation; // default of the base mesh elevation
  UINT nMeshHeightId;
  UINT nContourDistId;
  UINT nContourButtonId;
  UINT nMeshFileButtonId;
  const char* pszMeshFileCaption;
  OrbentFixedLt groundItem;
  VxEttKind kind;
  const char* pszCreatePrefix; // "Create " + layer name, or "Create" + layer name
  LONG nFitCode;
  const char* pszActionAA;
  const char* pszHelpAA;
  const char* pszTabs[2]; // the node and the cell tab
  BOOL bNatural; // profile combo, transaction count, zoom after a base mesh, own Default, command BB
};

class CInputBaseGround : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14802;
  // The child of the ground item that holds its pieces.
  static constexpr const char* kPieceItemName = "Exterior";
  static constexpr const char* kMeshFileFilter = "KoMesh 파일 (*.msh)|*.msh||";
  static constexpr const char* kMeshErrorCaption = "메시 생성";
  static constexpr const char* kNoLineMessage = "선형기준 생성 : 입력된 선형이 없습니다.";
  static constexpr UINT kActionCreateMesh = 10068;
  static constexpr UINT kActionGroundMesh = 10034;

  CInputBaseGround();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetEnableWindow() override;
  // The node and cell tabs; both leave the grid empty.
  void InitTabCtrl() override;
  void SetGridData() override;
  // (10034, "TopoGroud" / "DesignedGroud", 0); the running action then gets the ground item as its
  // parent item and the page's kind.
  void ExecuteActionAA() override;
  // Natural ground: the band mesh (with a message when no line is chosen).
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return m_kind.bNatural; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = m_kind.pszHelpAA; }
  void GetCommandHelpBB(CString& strHelp) override;
  // Natural ground: the base mesh at once; excavation ground: the base page's Default.
  void OnButtonDefault() override;

  // Renders the layer as pieces of the page's kind under the ground item's "Exterior" child and
  // records the creation (action 10068 with the pieces as operands); then the view is fitted and
  // redrawn. Nothing without the command generator or for a layer without cells.
  void ApplyMeshData(const CString& strName, CMeshLayer* pLayer);
  // The chosen alignment line, or null.
  CLineInfo* GetLineInfo() const;
  void OnMeshFileImport();
  // The ground item of the page (the natural or the excavation ground item), or null.
  CVxLtEntityItem* GetGroundItem() const;
  const CGroundPageKind& GetKind() const { return m_kind; }

  // The contours of a DXF drawing (unit distance from the contour edit) as a base surface.
  void OnButtonContour();
  int GetTabIndex() const { return m_nTab; }

  CComboBox m_cbLine;
  CComboBox m_cbProfile;
  CXTTabCtrl m_ctlTab;
  CGridCtrlMng m_Grid;

protected:
  explicit CInputBaseGround(const CGroundPageKind& kind);

private:
  void OnButtonBand();
  void OnButtonBase();
  void OnSelchangeLine();
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  // Fills the band edits and the station text from the chosen line.
  void SetControl();
  void FillLineCombo();
  // The command manager of the project's command generator, or null.
  CCmdManage* GetManage() const;
  // The edit texts as numbers; FALSE (message shown) on a text that is no number.
  BOOL ReadNumbers(std::initializer_list<std::pair<const CString*, double*>> fields);
  // The text in the command log of the 3-D view.
  static void ShowCommandText(const CString& strText);

  CGroundPageKind m_kind;
  int m_nLine = 0;
  int m_nTab = 0;
  int m_nProfile = 1;
  CString m_strStaStart;
  CString m_strStaEnd;
  CString m_strBandWidth;
  CString m_strBandMin;
  CString m_strBaseEl;
  CString m_strCenterX = "0.0";
  CString m_strCenterY = "0.0";
  CString m_strBaseWidth = "30";
  CString m_strBaseMin = "2.5";
  CString m_strMeshHeight = "0.0";
  CString m_strContourDist = "20";
};

class CInputBaseDesigned : public CInputBaseGround
{
public:
  static constexpr UINT IDD = 14849;

  CInputBaseDesigned();
};
