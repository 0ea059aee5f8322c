// CInputDefGrouting: the grouting type page (menu id 12070): one grid row with the current type's
// values for its current wall type, the choices of its combo cells by method and wall kind, the
// read-only rules and the save that checks the number cells before anything is stored.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Grouting/DlgGroutingMethod.h"
#include "MemberType/Grouting/GroutingRow.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBGrouting;

// The colour of a read-only value cell.
inline constexpr COLORREF kGroutingReadOnlyColour = 0xC8F2FF; // RGB(255, 242, 200)

class CInputDefGrouting : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13017;

  CInputDefGrouting();

  void DoDataExchange(CDataExchange* pDX) override;
  // Stores the row once its spacing, diameter and offsets are numbers of 0 or more; otherwise the
  // refusal is shown, its cell focused and the row reloaded from the type.
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The current type; null without one.
  CKsarDBGrouting* Current() const;
  // The choices of the combo cell in the column (empty for another column).
  CStringArray ChoicesOf(int nCol) const;

  CGridCtrlMng m_Grid;
  // The method popup of the method button.
  CDlgGroutingMethod m_dlgMethod;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  // The wall kind of the current type's wall type; -1 when it names none.
  LONG WallKind() const;
  CGroutingRow m_row; // the grid's row 1, bound cell by cell
  int m_nButton = 0;
};
