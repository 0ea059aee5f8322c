// The figure viewer's model: its copies of the figures (or the canvases shared with it), and the window
// request forwarded to an installed service or only recorded.
#include "Control/XLControl.h"
#include "Viewer/WmfViewerDlg.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(WmfViewer, KeepsItsOwnCopiesAndForwardsTheWindowRequest)
{
  CWmfViewerDlg* viewer = CXLControl::GetWmfViewer();
  ASSERT_EQ(viewer, CXLControl::GetWmfViewer());
  viewer->ClearAll();
  CSkedra figure;
  figure.Rectangle(0, 0, 10, 10);
  viewer->InsertSkedra(&figure, "단면");
  viewer->InsertSkedra(nullptr, "없음");
  figure.ClearEtt();
  ASSERT_EQ(viewer->GetFigures().size(), 1u);
  EXPECT_EQ(viewer->GetFigures()[0].first, "단면");
  EXPECT_EQ(viewer->GetFigures()[0].second->GetObjCount(), 1);
  // A canvas no one changes any more is shared, not copied.
  auto shared = std::make_shared<const CSkedra>(CSkedra());
  viewer->InsertSharedSkedra(shared, "공유");
  viewer->InsertSharedSkedra(nullptr, "없음");
  ASSERT_EQ(viewer->GetFigures().size(), 2u);
  EXPECT_EQ(viewer->GetFigures()[1].second.get(), shared.get());

  const int before = viewer->GetRequestCount();
  viewer->CreateOrShowWindow(nullptr, TRUE);
  EXPECT_EQ(viewer->GetRequestCount(), before + 1);
  EXPECT_EQ(viewer->GetLastShow(), TRUE);

  std::size_t shown = 0;
  viewer->InstallWindowService([&](CWnd*, BOOL show, const std::vector<CWmfViewerDlg::Figure>& figures)
                               { shown = show ? figures.size() : 0; });
  viewer->CreateOrShowWindow(nullptr, TRUE);
  EXPECT_EQ(shown, 2u);
  EXPECT_EQ(viewer->GetRequestCount(), before + 1);
  viewer->InstallWindowService({});
  viewer->ClearAll();
  EXPECT_TRUE(viewer->GetFigures().empty());
}

TEST(WmfViewer, FiguresAddedFromTwoThreadsAreAllKept)
{
  CWmfViewerDlg& viewer = *CXLControl::GetWmfViewer();
  viewer.ClearAll();
  CSkedra figure;
  figure.Rectangle(0, 0, 10, 10);
  const auto add = [&]
  {
    for (int i = 0; i < 200; ++i)
      viewer.InsertSkedra(&figure, "그림");
  };
  std::thread a(add);
  std::thread b(add);
  a.join();
  b.join();
  EXPECT_EQ(viewer.GetFigures().size(), 400u);
  viewer.ClearAll();
}

} // namespace
