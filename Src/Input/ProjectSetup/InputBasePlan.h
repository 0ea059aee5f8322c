// CInputBasePlan: the plan page (menu id 12008). It turns picked lines and vertical faces of the
// 3-D view into excavation-wall faces with one retaining wall each, lists the site's walls by name
// for renaming and grouping, deletes walls with their faces and marks faces that are not flat. It
// also gives other pages the site's wall keys in name order.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <utility>
#include <vector>

class CKsarObj;
class CPtrArray;

inline constexpr UINT IDC_PLAN_CREATE_BY_LINE = 14877;
inline constexpr UINT IDC_PLAN_CREATE_BY_FACE = 14878;
inline constexpr UINT IDC_PLAN_CHECK_FACES = 14879;
inline constexpr UINT IDC_PLAN_SPLIT_ON_CREATE = 14572;
inline constexpr UINT IDC_PLAN_DELETE_WALL = 14205;

class CInputBasePlan : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13005;
  static constexpr const char* kNoLineMessage = "선택된 라인이 존재하지 않습니다.";
  static constexpr const char* kNoSurfaceMessage =
      "선택된 라인에 해당하는 원지반면이나 바닥지반면이 존재하는 않는 구간이 있습니다.";
  static constexpr const char* kNoSurfaceCaption = "원지반/바닥지반면";
  static constexpr const char* kNoFaceMessage = "선택된 면(유효한 면)이 존재하지 않습니다.";
  static constexpr const char* kSameNameMessage =
      "같은이름을 가진 흙막이벽이 존재합니다.\n흙막이벽명을 수정해 주십시오\n\n중복된 흙막이벽명 : %s";
  static constexpr const char* kSelectToDelete = "삭제하실 데이터를 선택해 주십시오";
  static constexpr const char* kDeleteQuestion = "선택하신 데이터를 삭제하시겠습니까";
  static constexpr const char* kNote = "흙막이벽을 삭제하는 경우 해당 굴착벽면도 함께 삭제됩니다.";

  CInputBasePlan();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  // The page changes no data on Default.
  void SetDataDefault() override {}
  void SetGridData() override;
  // Saves, then every listed wall's entity rebuilds itself (its name shows in the 3-D view).
  void OnButtonApply() override;

  // The keys of the site's walls ordered by name (SortStringArray), each key once; walls of equal
  // names keep the site's map order. Empty without a site. The window is not used.
  static void GetArrKeyRetainingWallByName(const CKsarObj* pSite, CWnd* pParent, CStringArray& keys);
  // Sorts the texts stably by the collation of the sorted combo boxes, the same on every machine;
  // no window is needed (the argument is not used).
  static void SortStringArray(CStringArray& strings, CWnd* pParent);
  // The keys of the (key, name) entries ordered by name as SortStringArray orders them, each key
  // once; entries of equal names keep their order.
  static void OrderKeysByName(std::vector<std::pair<CString, CString>> entries, CStringArray& keys);

  // The creation run on the picked lines and polylines (CVxEntityObj*): one excavation-wall face and
  // one wall per plan segment, from the original ground down to the excavation bottom. The caller
  // starts the creation frame (10091) before and closes it after.
  void CreateExcavationWallByLines(const CPtrArray& picked);

  void OnButtonCreateByLine();
  void OnButtonCreateByFace();
  void OnButtonCheckExcvWall();
  void OnButtonDeleteRetWall();

  const CStringArray& GetWallKeys() const { return m_arrKeyWall; }

  CComboBox m_cbSite;
  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridNote;
  int m_nSplitOnCreate = 0;

private:
  void SetGridNote();
  // Erases the site's excavation-wall faces linked to the wall entity as one step.
  void EraseFacesOfWall(const CString& strKeyEttWall);

  CStringArray m_arrKeyWall;
};
