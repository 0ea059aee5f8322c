// CInputLayoutWale: the wale page (menu id 12014). For one retaining wall of the current site it
// lists, per support level, the wall's wales with their offset, length, layers, gap and section;
// it recommends the wales of every wall from the levels, trims them at their connections, gives
// one section to all wales of the wall and shows or separates connected wales.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"
#include "StructureLayout/LayoutButtons.h"
#include "Support/Layout/PileFaceSupports.h"

#include <vector>

class CDBMatBeam;
class CKsarRetainingWall;
class CKsarWale;

inline constexpr UINT IDC_WALE_WALL = 14285;
inline constexpr UINT IDC_WALE_WALL_SPIN = 14898;
inline constexpr UINT IDC_WALE_SAME_TYPE = 14711;
inline constexpr UINT IDC_WALE_CUTBACK = 14712;
inline constexpr UINT IDC_WALE_SHOW_CONNECTED = 14713;
inline constexpr UINT IDC_WALE_SEPARATE = 14714;
inline constexpr UINT IDC_WALE_AA = 17504;
inline constexpr UINT IDC_WALE_RECOMMEND_WALL = 17507;

class CInputLayoutWale : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14846;
  static constexpr const char* kTreeItemText = "띠장 설정";
  static constexpr const char* kSelectTypeMessage = "띠장 강종을 선택해 주십시오";
  // The question after the section name.
  static constexpr const char* kSameTypeQuestionTail = " 모든 띠장에 동일하게 적용하시겠습니까?";
  static constexpr const char* kSelectToShow = "확인하려는 띠장 객체를 선택해 주십시오";
  static constexpr const char* kNoConnected = "연결된 띠장 객체가 없습니다.";
  static constexpr const char* kSelectToSeparate = "분리하려는 띠장 객체를 선택해 주십시오";
  static constexpr const char* kLengthMessage = "띠장 길이는 0보다 커야 합니다.";
  static constexpr COLORREF kTailColour = RGB(255, 242, 200);
  static constexpr COLORREF kEditColour = RGB(253, 250, 255);

  CInputLayoutWale();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // The listed wales of the current wall from the table; a length of 0 or less is refused.
  void SetDataSave() override;
  void SetDataDefault() override;
  void ExecuteActionAA() override;
  void ExecuteActionBB() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "띠장 합치기"; }
  void GetCommandHelpBB(CString& strHelp) override { strHelp = "측면파일 기준 생성"; }
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
  void OnButtonApply() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The wales of every wall of the current site recommended inside one frame "띠장 권고안".
  // Touches no control.
  void RecommendWale();
  // The wale entities of every wall of the current site cut back at their connections. Touches no
  // control.
  void ApplyCutbackWale();

  void OnSelchangeWall();
  void OnDeltaposSpinWall(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtonRecommendWall();
  void OnButtonSameType();
  void OnButtonCutback();
  void OnButtonShowConnected();
  void OnButtonSeparate();
  void OnButtonClickGrid(NMHDR* pNMHDR, LRESULT* pResult);

  // The current wall, as an index into the walls in name order.
  int m_nWallIndex = 0;
  CComboBox m_cbSite;
  CComboBox m_cbWall;
  CGridCtrlMng m_Grid;

  // One listed wale: its keys and its bound cells.
  struct CWaleCell
  {
    CString strStep;
    CString strWale;
    double dStart = 0.0;  // m
    double dLength = 0.0; // m
    CString strLayers;    // "1", "2" or "NONE"
    double dGap = 0.0;    // mm
    CString strType;
  };
  const std::vector<CWaleCell>& GetCells() const { return m_cells; }

private:
  CKsarRetainingWall* GetCurrentWall() const;
  void RecommendWaleOfWall(const CString& strWall);
  void CreateWaleEtt(const CString& strWall);
  void ModifyWaleEtt(const CString& strWall);
  void RefreshWaleEtt(const CString& strWall);
  // The wale takes the section; the change remembers the depth it had.
  static CWaleSectionChange SetWaleSection(CKsarWale& wale, const CDBMatBeam& section);
  // The changed wales keep their wall-side faces (on their piles' face), the members on them follow
  // and their entities are rebuilt.
  void SetWalesOnFace(const std::vector<CWaleSectionChange>& changes);
  // The entities of the wall's wales on every level.
  std::vector<CVxEntityObj*> GetWaleEtts(const CString& strWall) const;
  void Repaint();

  CStringArray m_arrKeyWall;
  std::vector<CWaleCell> m_cells;
  CString m_strButton; // the section buttons carry no text
};
