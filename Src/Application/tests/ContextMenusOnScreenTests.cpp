// Every context menu of the 2-D and 3-D views shown on screen with the toolkit's assertions failing
// the test: the 2-D view's zoom and snap menu, the 3-D view's view, selection and snap menus and an
// extra render window's two menus. Each is dismissed with Esc once it is up.
#include "GuiTestSession.h"
#include "ToolkitAssertions.h"

#include "ExtraRenderWindowRig.h"

#include "View2D/KsarViewCore.h"

#include "Document/KsarDoc.h"
#include "MessageBox.h"
#include "Resources/Menu.h"
#include "Wx/GLCanvas.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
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
  ksar::test::CExtraRenderWindowRig rig(doc, "menus", wxPoint(40, 40), wxSize(500, 400));
  ASSERT_TRUE(rig.IsReady());
  CKsarViewCore view2D(doc, rig.surface);
  CKsarView3DCore& view3D = rig.View3D();
  CKsarRenderWnd& extra = rig.Extra();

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
    EXPECT_EQ(ShowAndDismiss(menu, rig.host, *rig.pFrame), 0u) << "Esc chooses nothing";
    CGuiTestSession::Get().Pump(50);
    EXPECT_EQ(assertions.GetCount(), 0);
  }
}

} // namespace
