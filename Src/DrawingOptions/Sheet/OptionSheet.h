// COptionSheet: the modal sheet "Norvik 도면 환경 설정" of the drawing-output options: the seven option
// pages, the structure combo whose choice the page in front shows, and "저장", "불러오기" and
// "기본값" under the pages. RunOptionSheet is the drawing-environment command's entry point.
#pragma once

#include "Pages/DrawingOptionCommon.h"
#include "Pages/DrawingOptionGeneral.h"
#include "Pages/DrawingOptionPages.h"
#include "Pages/DrawingOptionPyojun.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Dialog/PropertySheet.h"
#include "Resources/Font.h"

struct COptionSheetContext;

inline constexpr LPCTSTR kOptionSheetCaption = "Norvik 도면 환경 설정";

class COptionSheet : public CPropertySheet
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr int kPageCount = 7;

  // The seven pages in their order, without Apply and Help, opening on firstPage.
  COptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
  // The same members without pages, already initialised.
  COptionSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);

  // What the sheet and its pages reach outside the options (not owned); set before the run.
  void SetContext(COptionSheetContext* pContext);

  // The base (the first page made), the combo and the three buttons in the button row, the combo
  // filled; the document's structure index reset to 0 when no entry has it.
  BOOL OnInitDialog() override;
  // Enter and Escape go to the focused control and never close the sheet: they are neither
  // pre-translated nor taken as the sheet's dialog keys.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL IsDialogMessage(LPMSG lpMsg) override;
  // The base OK (every page shown writes its values back), then the refresh of the options'
  // users once.
  void OnOK() override;
  // The combo: "가시설%2d : %s" per structure (its index as item data); shown unless the page to
  // open on is the drawing-general page.
  void InitComboCtrl();

  CDrawingOptionCommon m_pageCommon;
  CDrawingOptionGeneral m_pageGeneral;
  CDrawingOptingDanmyeon m_pageDanmyeon;
  CDrawingOptionDetail m_pageDetail;
  CDrawingOptionDetailTotal m_pageDetailTotal;
  CDrawingOptionSteel m_pageSteel;
  CDrawingOptionPyojun m_pagePyojun;
  CButton m_btnLoad;
  CButton m_btnSave;
  CButton m_btnDefault;
  CXTFlatComboBox m_comboStructure;
  COptionSheetContext* m_pContext = nullptr;
  int m_bInitialized = 0;

private:
  // "저장": the root into the chosen ".kso" file; a failure is shown and leaves the file as it was.
  void OnOptionSave();
  // "불러오기": the chosen ".kso" file into the root; on success the border is read again, the
  // options' users are refreshed and the sheet ends with 0; a failure is shown and changes nothing.
  void OnOptionLoad();
  COptionBase* GetOptionPage(int nPage);

  CFont m_font;
};

// The drawing-environment command's sheet: brings the records to the sites, runs the sheet on the
// root's last page, and returns TRUE when the user pressed OK. After OK, and after a loaded option
// file, every drawing page and the set were marked modified, the document was marked modified and
// the main window was sent 1032 (-1, 0) and 1037 (0, 0); nothing is left for the caller to do.
BOOL RunOptionSheet(COptionSheetContext& context, CWnd* pParentWnd);
