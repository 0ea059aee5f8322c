// CDialogUserBM: the user-quantity editor: a grid of a work group's records (work item, middle
// class, four size lines, calculation formula, quantity, unit, remark) edited on copies, with
// "추가", "삭제", "확인" and "취소". Editing a formula computes the record's quantity again; a
// formula that does not evaluate is refused and the cell keeps its text.
#pragma once

#include "Dialog/Dialog.h"
#include "Grid/GridCtrlMng.h"

#include "Record/BMData.h"

#include <functional>
#include <memory>
#include <vector>

class CObArray;

class CDialogUserBM : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 19110;
  static constexpr UINT IDC_GRID = 1000;
  static constexpr UINT IDC_BUTTON_ADD = 1001;
  static constexpr UINT IDC_BUTTON_DELETE = 1002;
  // Grid columns.
  static constexpr int kColBigClass = 0;
  static constexpr int kColMidClass = 1;
  static constexpr int kColSize = 2; // four columns
  static constexpr int kColFormula = 6;
  static constexpr int kColQuantity = 7;
  static constexpr int kColUnit = 8;
  static constexpr int kColRemark = 9;
  static constexpr int kCols = 10;

  explicit CDialogUserBM(CWnd* pParent = nullptr);

  // The list to edit (CBMData elements of one class, not owned). "확인" replaces its elements in
  // place (the list object stays); a new record is a copy of the list's first record with its code
  // and texts, an empty formula and quantity 0. "추가" is disabled for an empty list. Records the
  // user adds or changes are marked as the user's (m_bUser); untouched rows keep their record as
  // it was, quantity included.
  void SetBM(CObArray* pList);
  // After "확인": copies of the records the program computed (not the user's) that the user changed
  // or deleted, in list order.
  const std::vector<std::unique_ptr<CBMData>>& GetReplacedRecords() const { return m_replaced; }
  CGridCtrlMng& GetGrid() { return m_Grid; }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnButtonAdd();
  void OnButtonDelete();

private:
  // The grid whose formula cells are checked and computed by the editor.
  class CRecordGrid : public CGridCtrlMng
  {
  public:
    std::function<CString(int, int, const CString&)> check;
    std::function<void(int, int)> changed;

  protected:
    CString CheckCellText(int nRow, int nCol, const CString& text) const override;
    void OnCellTextChanged(int nRow, int nCol) override;
  };

  void FillGrid();
  void FillRow(int nRow, const CBMData& record);
  // The grid row's texts into the copy; a changed row becomes the user's, its quantity computed
  // from the formula. TRUE when the row was changed.
  bool ReadRow(int nRow, CBMData& record) const;
  void ReadRows();

  CObArray* m_pList = nullptr;
  std::vector<std::unique_ptr<CBMData>> m_copies;
  // Per copy: the list's record it was made from (an index into m_originals), -1 for an added one.
  std::vector<int> m_origin;
  std::vector<std::unique_ptr<CBMData>> m_originals;
  std::vector<bool> m_changed; // per original: changed in a row read so far
  std::vector<std::unique_ptr<CBMData>> m_replaced;
  std::unique_ptr<CBMData> m_pPrototype;
  CRecordGrid m_Grid;
};
