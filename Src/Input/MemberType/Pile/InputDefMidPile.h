// CInputDefMidPile / CInputDefLMidPile: the middle-pile type pages of the supports (menu id 12077)
// and of the deck (12085): one page over two catalogue lists of the same record, told apart
// by a CMidPilePageRow. The grid shows the pile section, the installation method beside the struts,
// the spacing and, on the deck page, the installation method under the deck; the preview draws the
// pile through a waterproofed base slab in four views.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBDefault;
class CKsarDBMidPile;

// What differs between the two pages.
struct CMidPilePageRow
{
  UINT nIDD;
  const CTypeListDef& (*pfnList)();
  UINT nLabelId;
  CKsarDBMidPile* (*pfnRecord)(const CKsarDBDefault& db, LONG n);
  // The catalogue's section list the grid offers.
  const CStringArray& (*pfnChoices)(const CKsarDBDefault& db);
  BOOL bDeckColumn; // the column "복공용 설치방법"
  int nSelectKind;  // selection kind of the section popup
  int nDrawKind;    // drawing kind of the waterproofing detail
};

class CInputDefMidPile : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 17000;
  CInputDefMidPile();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The focused cell's text becomes the preview canvas's cursor label.
  void OnCursorChange(LONG nRow, LONG nCol) override;
  const CMidPilePageRow& Row() const { return m_row; }

  CGridCtrlMng m_Grid;
  // The H-steel popup of the section button: adds a section to the page's section list.
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  explicit CInputDefMidPile(const CMidPilePageRow& row);
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBMidPile* GetCurrentRecord() const;
  // The four views of the pile through the waterproofed slab, their titles merged into the canvas.
  void DrawWaterproofing(const CPreview& view, const CKsarDBMidPile& rec);

  const CMidPilePageRow& m_row;
  int m_nButton = 0; // bound to the button cell
};

class CInputDefLMidPile : public CInputDefMidPile
{
public:
  static constexpr UINT IDD = 14817;
  CInputDefLMidPile();
};

// Texts of the page.
inline constexpr const char* kMidPilePopupCaption = "중간파일  데이터 추가";
inline constexpr const char* kMidPilePreviewTitle = "중간파일 방수처리 (%s)";
