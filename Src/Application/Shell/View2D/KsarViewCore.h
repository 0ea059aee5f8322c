// CKsarViewCore: the toolkit-free logic of the 2-D view: the sheets of the drawing set and the moves
// between them, the ribbon's page controls, the zoom and snap tools, the update rules, the letter
// keys and keys, the autosave timer, printing and the hosted functions. The wx view grows around it:
// it realises the canvas view, forwards the commands and the ribbon's notifications and paints.
#pragma once

#include "View2D/KsarCanvasView.h"
#include "View2D/PrintJob.h"

#include "EntryLinks/ViewLinks.h"
#include "Frame/CommandRouter.h"
#include "Frame/FrameSurface.h"
#include "ProjectFile/AutoSave.h"

#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>

class CDrawingSetLink;
class CInputPageLink;
class CKsarDoc;
class CMenu;
class IFrameSurface;

class CKsarViewCore : public ICommandView
{
public:
  // The document and the surface are not owned and outlive the view.
  CKsarViewCore(CKsarDoc& doc, IFrameSurface& surface);
  ~CKsarViewCore() override;
  CKsarViewCore(const CKsarViewCore&) = delete;
  CKsarViewCore& operator=(const CKsarViewCore&) = delete;

  CKsarCanvasView& GetCanvasView() { return *m_pCanvas; }
  CKsarDoc& GetDocument() { return m_doc; }

  // The initial update: the crosshair, the program settings (the settings sheet first while they were
  // never set up), the drawing set's canvas, the refresh messages, the unit box, the modified flag.
  void OnInitialUpdate(int nClientWidth);
  // Runs the program-settings sheet (1254 and the first initial update); replaced by tests.
  std::function<void()> runProgramSettingsSheet;
  // FALSE: the first initial update never opens the settings sheet (a run that waits for nobody).
  BOOL m_bAskSettingsFirst = TRUE;

  // --- ICommandView --------------------------------------------------------------------------------
  BOOL OnCommand(UINT nId) override;
  BOOL OnUpdateCommand(UINT nId, CCommandUpdate& update) override;

  // --- sheets --------------------------------------------------------------------------------------
  // Draws the current sheet (only while a project is ready); TRUE when a sheet was drawn.
  BOOL DrawCurrentPage();
  // The ribbon's page controls: the text of a page edit (50022, 50152) or the selection of a site or
  // category combo (50023, 50024, 50153, 50154); the controls shown are then written back.
  void OnPageControl(UINT nControl, const CString& strText, int nSelection);
  // What the page controls show now.
  const CDrawingPageControls& GetPageControls() const { return m_controls; }

  // --- settings, timer ----------------------------------------------------------------------------
  void ApplyProgramSettings(const CProgramViewSettings& settings);
  // Starts (TRUE) or stops timer 300 of 300000 ms; each tick writes the autosave copy.
  void SetAutoSave(BOOL bOn);
  BOOL IsAutoSaveOn() const;
  void OnTimer(UINT_PTR nIDEvent);
  BOOL IsMoveMode() const { return m_bMoveMode; }
  BOOL GetToolTips() const { return m_bToolTips; }
  // The page library's status messages (setting 6).
  BOOL IsStatsMessage() const { return m_bStatsMessage; }

  // --- printing -----------------------------------------------------------------------------------
  // The sheets in sequence order (without a drawing set, the view's canvas as one page) on the print
  // plan of the option object's print settings.
  CPrintJob MakePrintJob();
  // The paper the current sheet prints on (its print plan entry; without a drawing set, the view's
  // canvas); paper sizes 0 when there is nothing to print.
  CPrintPlanPage GetCurrentSheetPaper();
  // Writes the sheets in sequence order (without a drawing set, the view's canvas as one page) as one
  // PDF at the print plan's paper sizes; FALSE with the reason in strError. pStrScale, when given,
  // gets the scale the sheets were printed at (DescribePrintFits).
  BOOL WritePrintPdf(const CString& strPath, CString& strError, CString* pStrScale = nullptr);
  // Print direct: the PDF handed to the default printer through "lp" when there is one, else kept as
  // "<project name>.pdf" beside the project file (the work folder for an untitled project) and named
  // in the status message pane (and in the outcome, when given). TRUE when printed or written.
  BOOL PrintDirect(CString* pstrOutcome = nullptr);
  // The program that starts the print spooler's commands; replaced by tests (empty: none found).
  CString m_strSpoolerFolder = "/usr/bin";
  // Runs the toolkit's print dialog or preview (57607, 57609); installed by the wx view.
  std::function<void(BOOL bPreview)> runToolkitPrint;
  // The frame's printing flag while the toolkit prints or previews.
  void SetPrinting(BOOL bPrinting);

  // The last right release may open the context menu: a click without a drag while no tool runs.
  BOOL WantsContextMenu() const { return m_bRightClickMenu && m_pCanvas->IsToolFree(); }
  // The context menu (ViewContextMenu.cpp): the zoom commands, the snaps ticked as the canvas has
  // them, the distance and object-information tools.
  void BuildContextMenu(CMenu& menu);
  // Tracks the context menu at the screen point when the last right release wants one, then runs
  // the chosen command.
  void ShowContextMenu(CPoint ptScreen);
  // Tracks a menu at a screen point and returns the chosen command, 0 for none; installed by the
  // wx view.
  std::function<UINT(CMenu& menu, CPoint ptScreen)> trackMenu;

  // --- alignment export ---------------------------------------------------------------------------
  // Exports the project's alignment of the index to the outside alignment program (1206 for index 0,
  // message 1324 for the alignment page's file); the reasons of a failure go to the status pane.
  void ExportAlignment(int nIndex);

  // --- quantity report (QuantityHosting.cpp) ------------------------------------------------------
  // Hosted (the frame's current navigation item is the quantity pane): the take-off's report dialog,
  // created when missing, lies over the view's client area in place of the cleared canvas, shown and
  // focused. Not hosted: an existing report dialog is hidden and the canvas shown again.
  void ShowQuantityDialog(BOOL bHosted);
  BOOL IsQuantityHosted() const { return m_bQuantityHosted; }
  // The view's new size: zoomed to all, a hosted report dialog fitted to it again.
  void OnViewSized();
  // The view was shown (its tab came to the front) or hidden: the input pages draw into it only
  // while it is shown, so a page shown again draws its figure here.
  void OnViewShown(BOOL bShown);

  // --- keys ---------------------------------------------------------------------------------------
  // A key or character of the canvas view (kViewFlag modifiers); TRUE when taken.
  BOOL OnKey(UINT nKey, UINT nFlags, BOOL bChar);

private:
  CDrawingSetLink& Drawings();
  BOOL IsProjectReady() const;
  void StatusMessage(const CString& strText);
  void SendToFrame(UINT nMessage, WPARAM wParam = 0);

  // Sheet actions (SheetNavigation.cpp).
  void PrepareSheetAction(BOOL bDrawingOption, BOOL bSelectDrawings);
  void RunPageLibrary();
  int ClampedCurrentPage();
  void RedrawSheet();
  void MoveSheet(int nDirection);
  void MoveCategory(int nDirection);
  void SortCategories();
  void ResetLayout();
  void OnGroupPageControl(UINT nControl, const CString& strText, int nSelection);
  void OnOutputPageControl(UINT nControl, const CString& strText, int nSelection);
  void ShowPageOfNumber(int nNumber);
  void SelectInDrawingList(int nSequence);
  void FillPageControls();
  void RunDrawingSettings();
  void SetMoveMode(BOOL bOn);

  // Tools and hosted functions (ViewTools.cpp).
  BOOL OnToolCommand(UINT nId);
  // Zoom to all; in OpenGL mode then out by 0.3.
  void ZoomToAll();
  // The current input page's drawing made again, when a page is shown.
  void RefreshInputPage();
  BOOL OnToolUpdate(UINT nId, CCommandUpdate& update);
  BOOL OnHostedCommand(UINT nId);
  void ToggleSnap(DWORD dwBit);
  BOOL OnMouse(const CViewMouse& mouse);

  // Picks for the current input page (InputPicking.cpp).
  // The page that takes the view's picks now: the input pane is open, no view tool runs and a page
  // with a window is current; null otherwise.
  CInputPageLink* PickingPage();
  // The pick record gets the point and the state, then the page's window the pointer message.
  void PickForInputPage(const CViewMouse& mouse, const CDPoint& model, int nState, UINT nMessage);
  // The text under the pointer that the current page takes as a target; empty for none.
  CString TextTargetAt(CPoint client, CRect& rcFrame);
  void PressTextTarget(CPoint client);
  void ReleaseTextTarget(CPoint client);
  // The pick point of pages 13023 and 13029 and the pick cursor of page 13029.
  void ChooseInputCursor(const CDPoint& model);

  CKsarDoc& m_doc;
  IFrameSurface& m_surface;
  std::unique_ptr<CKsarCanvasView> m_pCanvas;
  CAutoSave m_autoSave;
  CDrawingPageControls m_controls;
  BOOL m_bToolTips = TRUE;
  BOOL m_bMoveMode = FALSE;
  BOOL m_bCrossBeforeMove = FALSE;
  BOOL m_bRightClickMenu = FALSE;
  BOOL m_bStatsMessage = FALSE;
  BOOL m_bTextPressed = FALSE;
  BOOL m_bInitialised = FALSE;
  BOOL m_bQuantityHosted = FALSE;
};
