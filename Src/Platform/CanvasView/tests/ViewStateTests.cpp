// The view's state around the drawing: the display freeze and its held repaints, the zoom history,
// the recorded display and GL flags, and binding a view to a dialog's custom control.
#include "ViewTestSupport.h"

#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "Resources/ResourceTable.h"

using canvas_view_test::CreateCountedView;
using canvas_view_test::ExpectRectNear;

TEST(CanvasViewFreeze, RepaintsAreHeldUntilTheOutermostUnfreeze)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  CSkedra& canvas = *view.GetSkedra();

  view.Freeze();
  EXPECT_TRUE(canvas.IsFixEtt());
  view.Freeze();
  canvas.LineTo(0, 0, 100, 100);
  view.ZoomAll();
  view.RedrawAll();
  view.UserWheel({10, 10}, 1);
  EXPECT_EQ(repaints, 0);
  EXPECT_TRUE(view.IsFrozen());

  view.UnFreeze(); // inner: still frozen, nothing painted
  EXPECT_TRUE(canvas.IsFixEtt());
  EXPECT_EQ(repaints, 0);

  view.UnFreeze(); // outermost: thawed, the held repaints become one
  EXPECT_FALSE(canvas.IsFixEtt());
  EXPECT_FALSE(view.IsFrozen());
  EXPECT_EQ(repaints, 1);

  view.UnFreeze(); // without a Freeze: nothing
  EXPECT_FALSE(canvas.IsFixEtt());
  EXPECT_EQ(repaints, 1);

  // A freeze with nothing asked for meanwhile repaints nothing at its end.
  view.Freeze();
  view.UnFreeze();
  EXPECT_EQ(repaints, 1);
  view.RedrawAll();
  EXPECT_EQ(repaints, 2);
}

TEST(CanvasViewFreeze, TheCanvasFrozenDirectlyHoldsRepaintsToo)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  CSkedra& canvas = *view.GetSkedra();

  canvas.FixEtt(1);
  view.RedrawAll();
  view.ZoomAll();
  EXPECT_TRUE(view.IsFrozen());
  EXPECT_EQ(repaints, 0);
  canvas.FixEtt(0);
  view.RedrawAll();
  EXPECT_EQ(repaints, 1);

  // The view's outermost unfreeze thaws a canvas that its page froze in between.
  view.Freeze();
  canvas.FixEtt(0);
  canvas.FixEtt(1);
  view.RedrawAll();
  view.UnFreeze();
  EXPECT_FALSE(canvas.IsFixEtt());
  EXPECT_EQ(repaints, 2);
}

TEST(CanvasViewHistory, ZoomPreviousWalksBackTheLastTwentyWindows)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  auto windowNumber = [](int i) { return CDRect(i, i, i + 100.0, i + 100.0); };
  view.SetViewRect(windowNumber(0));
  for (int i = 1; i <= 25; ++i)
    view.SetViewRect(windowNumber(i));
  for (int i = 24; i >= 5; --i)
  {
    SCOPED_TRACE(i);
    ASSERT_TRUE(view.ZoomPrevious());
    ExpectRectNear(view.GetViewRect(), windowNumber(i), 0.0);
  }
  EXPECT_FALSE(view.ZoomPrevious());
  ExpectRectNear(view.GetViewRect(), windowNumber(5), 0.0);
}

TEST(CanvasViewHistory, EveryKindOfChangeIsOneStepAndAUserRunIsOne)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  view.GetSkedra()->LineTo(0, 0, 400, 300);
  view.SetViewRect({0, 0, 10, 10});
  const CDRect set = view.GetViewRect();
  view.ZoomAll();
  const CDRect all = view.GetViewRect();
  view.ZoomPlusNegaExt(TRUE, 0.3);
  const CDRect in = view.GetViewRect();
  // A run of wheel steps and pan moves: one step of the history.
  view.UserWheel({50, 50}, 1);
  view.UserWheel({50, 50}, 1);
  view.UserPan(5, 5);
  view.UserPan(5, 5);
  view.ZoomPlusNegaExt(FALSE, 0.1);
  const CDRect out = view.GetViewRect();
  view.UserPan(3, 0); // a new run after a programmed zoom
  // Resizing is no step.
  view.UserSized(500, 300);

  ASSERT_TRUE(view.ZoomPrevious());
  ExpectRectNear(view.GetViewRect(), out, 1e-9);
  ASSERT_TRUE(view.ZoomPrevious()); // before "out": the end of the user run
  ASSERT_TRUE(view.ZoomPrevious()); // before the user run
  ExpectRectNear(view.GetViewRect(), in, 1e-9);
  ASSERT_TRUE(view.ZoomPrevious());
  ExpectRectNear(view.GetViewRect(), all, 1e-9);
  ASSERT_TRUE(view.ZoomPrevious());
  ExpectRectNear(view.GetViewRect(), set, 1e-9);
}

TEST(CanvasViewFlags, DisplayAndGlFlagsAreRecorded)
{
  CSkedraGLView view;
  for (int flag = 0; flag < 32; ++flag)
    EXPECT_FALSE(view.IsDFEnable(flag));
  view.SetDFEnable(14, TRUE);
  view.SetDFEnable(21, TRUE);
  view.SetDFEnable(31, TRUE);
  view.SetDFEnable(0, TRUE);
  view.SetDFEnable(0, FALSE);
  view.SetDFEnable(-1, TRUE); // outside 0-31: ignored
  view.SetDFEnable(32, TRUE);
  for (int flag = -2; flag < 34; ++flag)
  {
    SCOPED_TRACE(flag);
    EXPECT_EQ(view.IsDFEnable(flag), flag == 14 || flag == 21 || flag == 31);
  }
  EXPECT_FALSE(view.IsGL());
  view.SetGL(1);
  EXPECT_TRUE(view.IsGL());
  view.SetGL(0);
  EXPECT_FALSE(view.IsGL());
}

namespace
{
constexpr UINT kPreviewTemplates[] = {31400, 31401};
constexpr int kViewItem = 3013;

// A preview dialog as the pages write them: the custom control bound to a member view, display
// flags switched on at initialisation, the view sized to the whole client area.
class CPreviewDialog : public CDialog
{
public:
  explicit CPreviewDialog(UINT nIDD) : CDialog(nIDD) {}
  CSkedraGLView m_view;

  void DoDataExchange(CDataExchange* pDX) override
  {
    CDialog::DoDataExchange(pDX);
    DDX_SkedraControl(pDX, kViewItem, m_view);
  }
  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    m_view.SetDFEnable(14, TRUE);
    m_view.SetDFEnable(21, TRUE);
    CRect rc;
    GetClientRect(&rc);
    m_view.MoveWindow(&rc);
    return TRUE;
  }
};

void RegisterPreviewTemplate(UINT nIDD, const char* className)
{
  CDialogItem item;
  item.nID = kViewItem;
  item.kind = DialogItemKind::Custom;
  item.strClassName = className;
  item.rect = CRect(0, 0, 100, 50);
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = "Preview";
  t.size = CSize(186, 101);
  t.dwStyle = WS_POPUP | WS_CAPTION;
  t.items = {item};
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

TEST(CanvasViewBinding, DdxSkedraControlTakesOverTheTemplatesCustomControl)
{
  const char* classNames[] = {"CSkedraGLView", "CSkedraView"};
  for (int i = 0; i < 2; ++i)
  {
    const char* className = classNames[i];
    SCOPED_TRACE(className);
    RegisterPreviewTemplate(kPreviewTemplates[i], className);
    CPreviewDialog dialog(kPreviewTemplates[i]);
    ASSERT_TRUE(dialog.Create(kPreviewTemplates[i]));
    CSkedraGLView& view = dialog.m_view;
    EXPECT_TRUE(view.GetSafeHwnd() != nullptr);
    EXPECT_EQ(dialog.GetDlgItem(kViewItem), &view);
    EXPECT_EQ(view.GetWndClassName(), CString(className));
    EXPECT_TRUE(view.IsDFEnable(14) && view.IsDFEnable(21));

    // The view was moved over the whole client area: that is the size it maps to.
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(view.GetViewClientSize(), CSize(client.Width(), client.Height()));

    view.GetSkedra()->ClearEtt();
    view.GetSkedra()->LineTo(0, 0, 50, 20);
    view.GetSkedra()->SetCalcExtRect();
    view.ZoomAll();
    ExpectRectNear(view.GetViewRect(), {-2.5, -1, 52.5, 21}, 1e-9);
    const CDPoint mid = view.ModelToClient(CDPoint(25, 10));
    EXPECT_NEAR(mid.x, client.Width() / 2.0, 1e-6);
    EXPECT_NEAR(mid.y, client.Height() / 2.0, 1e-6);
    dialog.DestroyWindow();
  }
}
