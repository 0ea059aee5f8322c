// CInputLiningUtility: the earthwork page (menu id 12042). It makes the site's earthwork cross-
// sections along an alignment line or starts the hand command, lists the sections with their
// quantity method, lists the two kinds of vibration zones and starts their commands, makes sure
// every section has its quantity data and previews the selected section.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <utility>
#include <vector>

class CCmdActEarthWorkSec;
class CCmdManage;
class CKsarTogongDanmyun;
class CVector;

inline constexpr UINT IDC_EARTHWORK_STA_START = 14899;
inline constexpr UINT IDC_EARTHWORK_STA_END = 14900;
inline constexpr UINT IDC_EARTHWORK_SPACING = 14901;
inline constexpr UINT IDC_EARTHWORK_METHOD = 14902;
inline constexpr UINT IDC_EARTHWORK_LINE = 14903;
inline constexpr UINT IDC_EARTHWORK_WIDTH = 14904;
inline constexpr UINT IDC_EARTHWORK_CREATE = 14905;

// The stations (m) of the sections from start to end at the spacing: floor((end - start) / spacing
// + 1e-9) + 1 of them; none for a spacing that is not positive, start after end or a value that is
// not finite.
std::vector<double> GetEarthWorkStations(double dStart, double dEnd, double dSpacing);

class CInputLiningUtility : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14851;
  static constexpr LONG kActionEarthVibration = 10106;
  static constexpr LONG kActionDrillVibration = 10105;
  static constexpr const char* kCreateQuestion = "선형기준으로 토공 단면을 생성 하시겠습니까?";
  static constexpr const char* kCreateCaption = "토공단면생성";

  CInputLiningUtility();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // The three grids again.
  void SetDataInit() override;
  void SetDataDefault() override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  void ExecuteActionCC() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override;
  BOOL IsValidCommandCC() const override;
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "토공단면 설정"; }
  // The earthwork-section command started and finished at once, then the base Apply.
  void OnButtonApply() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // Completes the sections of the current site that lack quantity data through its quantity
  // object, with a progress bar; with bShowMessage and some sections done, says how many. Nothing
  // without a site or its quantity object.
  void CheckBMData(int bShowMessage);

  void OnSelchangeMethod();
  void OnSelchangeLine();
  // Sections along the line, after the question.
  void OnButtonCreate();
  void OnSectionSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSectionRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEarthZoneChangedData(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEarthZoneRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDrillZoneChangedData(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDrillZoneRowChanged(NMHDR* pNMHDR, LRESULT* pResult);

  // The key of the section of the focus row of the section grid (row 1's without a focus row).
  CString GetSelectedSectionKey() const;

  CComboBox m_cbSite;
  CComboBox m_cbLine;
  CComboBox m_cbMethod;
  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridEarth;
  CGridCtrlMng m_GridDrill;
  double m_dStaStart = 0.0; // m
  double m_dStaEnd = 0.0;   // m
  double m_dSpacing = 10.0; // m
  double m_dWidth = 30.0;   // m, half the section's width
  int m_nLine = 0;

private:
  // The command started on the current site with the render window and the limits; null when it
  // did not become the current action.
  CCmdActEarthWorkSec* StartEarthWorkSec();
  // Start and end station from the selected line.
  void SetControlLineInfo();
  void SetSectionGrid();
  void SetZoneGrid(CGridCtrlMng& grid, const char* pszItem, const char* pszHeader);
  CKsarTogongDanmyun* GetSelectedSection() const;
  // The zone entity of the focus row of a zone grid; null without.
  CVxEntityObj* GetFocusZone(const CGridCtrlMng& grid, const char* pszItem) const;
  void OnZoneChangedData(CGridCtrlMng& grid, const char* pszItem);
  void OnZoneRowChanged(CGridCtrlMng& grid, const char* pszItem);
  // Selects the entity and redraws the render window.
  void SelectAndRedraw(CVxEntityObj* pEtt);

  CStringArray m_arrSectionNames;
};
