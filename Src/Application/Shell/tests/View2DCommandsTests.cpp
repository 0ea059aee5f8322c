// The 2-D view's commands through the router: the frame's drawing-environment command reaches the
// drawing options of the view's document.
#include "ViewCoreRig.h"

#include "Document/KsarDoc.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

namespace
{

class CView2DOnlySurface : public ICommandRouteSurface
{
public:
  explicit CView2DOnlySurface(ICommandView& view) : m_view(view) {}
  ICommandView* GetActiveCommandView() override { return nullptr; }
  ICommandView* GetView2DCommands() override { return &m_view; }
  ICommandView* GetView3DCommands() override { return nullptr; }
  BOOL IsPaneOpen(UINT) override { return FALSE; }
  void ShowPane(UINT, BOOL) override {}
  void ShowView2D() override {}
  void ShowView3D() override {}
  BOOL IsActiveView3D() override { return FALSE; }

private:
  ICommandView& m_view;
};

TEST(View2DCommands, TheDrawingEnvironmentCommandPreparesEverySitesOptions)
{
  ksar::test::CViewCoreRig rig(ksar::test::TwelveSheets(), FALSE);
  CView2DOnlySurface routeSurface(rig.Core());
  CCommandRouter router(routeSurface);
  constexpr UINT kFrameCommand = 50143;

  EXPECT_FALSE(router.Update(kFrameCommand).bEnable) << "no project ready yet";
  EXPECT_TRUE(router.Route(kFrameCommand)) << "taken, and nothing happens without a project";
  EXPECT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 0);
  rig.doc.m_bProjectReady = TRUE;
  EXPECT_TRUE(router.Update(kFrameCommand).bEnable);

  ASSERT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 0);
  EXPECT_TRUE(router.Route(kFrameCommand));
  EXPECT_EQ(rig.doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 2) << "one option record per site";
  EXPECT_FALSE(rig.Core().OnCommand(50055)) << "a 2-D view command this build does not have";
}

} // namespace
