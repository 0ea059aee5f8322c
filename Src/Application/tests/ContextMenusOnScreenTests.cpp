// Every context menu of the 2-D and 3-D views shown on screen with the toolkit's assertions failing
// the test: the 2-D view's zoom and snap menu, the 3-D view's view, selection and snap menus and an
// extra render window's two menus. Each is dismissed with Esc once it is up.
#include "GuiTestSession.h"
#include "ToolkitAssertions.h"

#include "RecordingFrameSurface.h"

#include "View2D/KsarViewCore.h"
#include "View3D/KsarRenderWnd.h"
#include "View3D/KsarView3DCore.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "Hosting/WxHostWnd.h"
#include "MessageBox.h"
#include "Resources/Menu.h"
#include "View/CmdRenderWnd.h"
#include "Wx/GLCanvas.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Shows the menu over the host at the middle of the frame and presses Esc once it is up; the command
// chosen is returned.
UINT ShowAndDismiss(CMenu& menu, CWnd& host, wxFrame& frame)
{
  const wxRect rect = frame.GetScreenRect();
  const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
  wxTimer esc;
  esc.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
  esc.Start(400);
  const UINT nChosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, &host));
  esc.Stop();
  return nChosen;
}

int CountItems(const CMenu& menu)
{
  return menu.m_hMenu ? static_cast<int>(menu.m_hMenu->entries.size()) : 0;
}

TEST(ContextMenusOnScreen, EveryMenuOfTheViewsOpensWithoutAToolkitAssertion)
{
  CGuiTestSession::Get();
  InstallRender3D();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  doc.OnNewDocument();
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "menus", wxPoint(40, 40), wxSize(500, 400));
  auto* pPanel = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(200);
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pPanel));
  CRecordingSurface surface;
  surface.m_pDoc = &doc;
  CKsarViewCore view2D(doc, surface);
  CCmdRenderWnd renderWnd;
  renderWnd.SetVxManage(doc.m_pOrbentStd->GetCmdManage());
  CKsarView3DCore view3D(doc, surface, renderWnd);
  view3D.SetExtraRenderWndParent(&host);
  view3D.OpenRenderWnd(0, "뷰 1");
  CKsarRenderWnd& extra = view3D.GetExtraRenderWnd(0);

  const struct
  {
    const char* szMenu;
    std::function<void(CMenu&)> build;
  } menus[] = {
      {"2-D view", [&](CMenu& m) { view2D.BuildContextMenu(m); }},
      {"3-D view", [&](CMenu& m) { view3D.BuildContextMenu(kView3DMenuView, m); }},
      {"3-D selection", [&](CMenu& m) { view3D.BuildContextMenu(kView3DMenuSelection, m); }},
      {"3-D snaps", [&](CMenu& m) { view3D.BuildContextMenu(kView3DMenuOsnap, m); }},
      {"render window", [&](CMenu& m) { extra.BuildContextMenu(FALSE, m); }},
      {"render window snaps", [&](CMenu& m) { extra.BuildContextMenu(TRUE, m); }},
  };
  for (const auto& m : menus)
  {
    SCOPED_TRACE(m.szMenu);
    const CFailOnToolkitAssertion assertions;
    CMenu menu;
    m.build(menu);
    EXPECT_GT(CountItems(menu), 0);
    for (const CMenuEntry& entry : menu.m_hMenu->entries)
    {
      if (!(entry.nFlags & MF_SEPARATOR))
      {
        EXPECT_FALSE(entry.strText.IsEmpty()) << "item " << entry.nID << " has no text";
      }
    }
    EXPECT_EQ(ShowAndDismiss(menu, host, *pFrame), 0u) << "Esc chooses nothing";
    CGuiTestSession::Get().Pump(50);
    EXPECT_EQ(assertions.GetCount(), 0);
  }
  extra.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
