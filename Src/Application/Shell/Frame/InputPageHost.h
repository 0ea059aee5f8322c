// CInputPageHost: shows one input page at a time in the input pane (103) and keeps the navigation
// bar and the two trees in step. The host keeps menu ids, never page pointers: hiding a page
// destroys its window, so the page is looked up in the input manager every time.
#pragma once

#include "Frame/FrameSurface.h"

#include "String.h"
#include "Types.h"

class CInputStdLink;
class CKsarDoc;

class CInputPageHost
{
public:
  // The surface is not owned and outlives the host.
  explicit CInputPageHost(IFrameSurface& surface) : m_surface(surface) {}

  // Shows the workflow page (88888: the first, 12001) in pane 103: the current page is hidden, the
  // pane takes the page's name as title, the input manager takes the page as current and records
  // its id, the page's window is made inside the pane's host window without caption, the pane is
  // fitted, the navigation bar and the input tree select it. Ids outside 12001-12053 show nothing;
  // an id without a page leaves the pane empty.
  void ShowInputPage(UINT nId);
  // The same for a setup page (88888: 12060; 12060-12087), fitted only when bFit.
  void ShowSetupPage(UINT nId, BOOL bFit);
  // With an active document: the project becomes ready, the page is shown unless it is the current
  // one, and pane 103 is shown and activated. A page that cannot act says why and shows the page
  // where the missing step is made (RedirectPageThatCannotAct).
  void OpenInputPage(UINT nId);
  // As OpenInputPage for a setup page, after the 2-D view is shown and the one-time notice.
  void OpenSetupPage(UINT nId);
  // The input pane was closed by its close box: the page shown in it is closed as leaving it would
  // (its window goes, its drawing leaves the 2-D view); the current menu ids stay, so the pane opens
  // on that page again.
  void CloseShownPage();
  // Pane 103 becomes 250 wide and the current page's window height + 25 high, the height fixed;
  // nothing without a current page with a window.
  void FitInputPane();
  // A shown page that changed its own size (its detail switch): the pane fits it and the page fills
  // the pane again, also when the pane's height stays.
  void RefitInputPane();
  // Forces the pane's size through the layout, then lets the user resize it again.
  void SetPaneSize(UINT nPaneId, int nWidth, int nHeight, BOOL bFixHeight);

private:
  void ShowPage(UINT nId, BOOL bSetup, BOOL bFit);
  // The active document's input manager link, or null without an active document.
  CInputStdLink* GetInput();

  IFrameSurface& m_surface;
};

// The page to show for a request of page nId: the deck design and the two stage-analysis pages need a
// design section of the current site, so without a site they lead to the site list page (12007) and
// without a section to the analysis-section page (12050), with strWhy saying why; any other page is
// itself, with strWhy empty.
UINT RedirectPageThatCannotAct(const CKsarDoc& doc, UINT nId, CString& strWhy);

// The texts of the setup pages' one-time notice, joined.
CString GetSetupNoticeText();
