// CInputBaseComposition: the site list page (menu id 12007). It lists the project's sites (number,
// name, description) and adds, deletes, reorders and renames them; a new project gets its first
// site when the page is first opened.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Grid/GridCtrlMng.h"

#include <vector>

class CVxLtEntityItem;

inline constexpr UINT IDC_COMPOSITION_UP = 14227;
inline constexpr UINT IDC_COMPOSITION_DOWN = 14230;
inline constexpr UINT IDC_COMPOSITION_ADD = 14234;
inline constexpr UINT IDC_COMPOSITION_COPY = 14235;
inline constexpr UINT IDC_COMPOSITION_DELETE = 14236;
inline constexpr UINT IDC_COMPOSITION_ERASE = 14237;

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

  CInputBaseComposition();

  // The question before the site named strName is deleted.
  static CString DeleteQuestion(const CString& strName);
  // The question before the 3-D objects of the site named strName are erased.
  static CString EraseQuestion(const CString& strName);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  // Names and descriptions from the list; each site's tree item takes its name.
  void SetDataSave() override;
  void SetDataInit() override;
  // The first opening of the page in a project adds a site; later ones add none.
  void SetDataDefault() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CGridCtrlMng m_Grid;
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
  INT_PTR GetSiteCount() const;
};
