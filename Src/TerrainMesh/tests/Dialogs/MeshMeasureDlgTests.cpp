// Tests of the measure dialog and its preview: the cut plane along the alignment (stations, width,
// grade, its face made once), the walking eye, and the section drawn in the plane's coordinates.
#include "MeshDialogFixture.h"

#include "Dialogs/MeshMeasureDlg.h"
#include "Dialogs/MeshPreviewDlg.h"
#include "Layer/MeshLayer.h"
#include "Resources/TesselaResources.h"

#include "Script/DialogDriver.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "Window/Messages.h"

#include <cmath>

using namespace mesh_dialog_test;

namespace
{

// Drives the measure dialog through a scripted driver and compares its fields, the plane face held
// by the entity manager and the calls recorded by the render window. The fixture gives the layer
// an alignment before it creates the dialog, so a slider move has a line to follow. The slider
// position sets the station; the plane's centre and direction follow from it and feed the face,
// the walking eye and, with the preview shown, the section canvas. Plane centres are in
// millimetres while the scene is in metres, hence the factor 0.001 in the tests.
constexpr double kTol = 1e-9;

class MeshMeasureDlgTest : public MeshDialogFixture
{
protected:
  MeshMeasureDlgTest()
  {
    MakeLine(*data.GetLineInfoApp()->AddLineInfo());
    // The dialog finds its alignment through the layer, which holds it by pointer. The last test
    // sets this pointer to null after the dialog exists and expects the slider to stop working, so
    // the line has to be looked up at the time of the move.
    data.GetMeshLayer("")->SetLineInfo(data.GetLineInfoApp()->GetLine(0));
    data.CreateMeshMeasureDlg(nullptr, &wnd);
  }

  CMeshMeasureDlg& Dlg() { return *data.GetMeshMeasureDlg(); }
  // Each call makes a new driver, so nothing carries over between two steps of a test except the
  // dialog's own state.
  CDialogDriver Driver() { return CDialogDriver(Dlg()); }
  // Looks the key up again on every call, so a test sees a face that was deleted or replaced in
  // between. The result is null when the key names no entity, or one that is not a face.
  CVxEttFace* Plane() { return dynamic_cast<CVxEttFace*>(manage.GetEtt(Dlg().GetPlaneKey())); }
  const CSkedra& Canvas() { return *Dlg().GetPreviewDlg()->GetView().GetSkedra(); }
};

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance. The same
// default serves millimetre and metre values.
void ExpectNear(const CVector& a, const CVector& b, double tol = kTol)
{
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(MeshMeasureDlgTest, StartsWithThePlaneSettingsAndCloseHides)
{
  EXPECT_DOUBLE_EQ(Dlg().m_dPlaneWidth, 200.0);
  EXPECT_TRUE(Dlg().m_bVertical);
  EXPECT_DOUBLE_EQ(Dlg().m_dEyeDistance, -1.0);
  EXPECT_FALSE(Dlg().m_bWalking);
  EXPECT_EQ(Dlg().IsDlgButtonChecked(IDC_CHECK_VERTICAL), 1u);
  // The key is empty until a plane has been drawn, so creating the dialog must not add a face to
  // the model.
  EXPECT_TRUE(Dlg().GetPlaneKey().IsEmpty());
  // Escape does not close the dialog; Close hides it.
  ASSERT_TRUE(Driver().Key(IDC_EDIT_PLANE_WIDTH, VK_ESCAPE));
  EXPECT_TRUE(Dlg().IsWindowVisible());
  ASSERT_TRUE(Driver().Click(IDCANCEL));
  EXPECT_FALSE(Dlg().IsWindowVisible());
}

// Positions 0 to 100 cover a line of 250 m that climbs 5 %. Position 50 is therefore 125 000 mm
// along it, and the centre rises from 10 000 to 10 000 + 0.05 * 125 000 = 16 250 mm.
TEST_F(MeshMeasureDlgTest, SliderPlacesTheVerticalPlaneAlongTheLine)
{
  struct Case
  {
    const char* name;
    int pos;
    bool drawn;
    CVector centre; // mm
  };
  const Case cases[] = {
      {"start station", 0, true, CVector(0, 0, 10000)},
      {"the middle", 50, true, CVector(125000, 0, 10000 + 0.05 * 125000)},
      {"end station: no width left", 100, false, CVector()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Every case has its own manager, data and window. A face or render call left by an earlier
    // case would otherwise spoil the end station, which expects neither. The manager is declared
    // before the data that points to it, so it is destroyed after it.
    CVxManage fresh;
    CMeshDataStd other(&fresh);
    MakeLine(*other.GetLineInfoApp()->AddLineInfo());
    other.GetMeshLayer("")->SetLineInfo(other.GetLineInfoApp()->GetLine(0));
    CVxRecordingRenderWnd render;
    other.CreateMeshMeasureDlg(nullptr, &render);
    CMeshMeasureDlg& dlg = *other.GetMeshMeasureDlg();
    ASSERT_TRUE(CDialogDriver(dlg).Slide(IDC_SLIDER_STATION, c.pos));
    auto* pFace = dynamic_cast<CVxEttFace*>(fresh.GetEtt(dlg.GetPlaneKey()));
    if (!c.drawn)
    {
      EXPECT_EQ(pFace, nullptr);
      EXPECT_TRUE(render.Calls().empty());
      continue;
    }
    ASSERT_NE(pFace, nullptr);
    ExpectNear(dlg.GetPlaneCentre(), c.centre);
    ExpectNear(dlg.GetPlaneDirection(), CVector(1, 0, 0));
    // A 2 : 1 rectangle across the line, half diagonal 200 m, in metres.
    const CVector P = c.centre * 0.001;
    // a is about 178.885 and b about 89.443: a is twice b, and a * a + b * b = 32 000 + 8 000 =
    // 200 * 200, the square of the half diagonal.
    const double a = 200.0 * 2 / std::sqrt(5.0), b = 200.0 / std::sqrt(5.0);
    const CVectorArray& v = pFace->GetVertexArray();
    ASSERT_EQ(v.GetSize(), 4);
    // The corners run round the rectangle from the top one on the +y side. The grade test relies
    // on corner 0 being a top corner.
    ExpectNear(v[0], P + CVector(0, a, b));
    ExpectNear(v[1], P + CVector(0, -a, b));
    ExpectNear(v[2], P + CVector(0, -a, -b));
    ExpectNear(v[3], P + CVector(0, a, -b));
    EXPECT_EQ(pFace->GetDrawColor().x, 1.0);
    EXPECT_EQ(pFace->GetDrawColor().z, 0.0);
    EXPECT_DOUBLE_EQ(pFace->GetTrans(), 0.5);
    // Every scroll step redraws the plane, its display list between the window's render calls.
    const std::vector<CString> names = render.Names();
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(names[i], i % 2 == 0 ? "OpenGLRenderStart" : "OpenGLRenderEnd");
  }
}

TEST_F(MeshMeasureDlgTest, PlaneLeansWithTheGradeUnlessVertical)
{
  ASSERT_TRUE(Driver().Check(IDC_CHECK_VERTICAL, 0));
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 0));
  const CVector slope = CVector(1, 0, 0.05).Normalized();
  ExpectNear(Dlg().GetPlaneDirection(), slope);
  CVxEttFace* pFace = Plane();
  ASSERT_NE(pFace, nullptr);
  const CVector P = Dlg().GetPlaneCentre() * 0.001;
  // A corner lies in the plane when its offset from the centre is at right angles to the plane's
  // normal, which is the slope direction, so the dot product must vanish.
  for (INT_PTR i = 0; i < pFace->GetVertexArray().GetSize(); ++i)
    EXPECT_NEAR((pFace->GetVertexArray()[i] - P).Dot(slope), 0.0, 1e-9) << "corner " << i << " off the plane";
  // The top corners lean back by the grade's angle.
  const CVector top = pFace->GetVertexArray()[0] - P;
  // For an offset (x, y, z) in the plane, x + 0.05 * z = 0, which gives x / z = -0.05 whatever the
  // plane's size.
  EXPECT_NEAR(top.x / top.z, -0.05, 1e-12);

  // Setting the check box must redraw the face by itself; no slider move follows before the corner
  // is read again.
  ASSERT_TRUE(Driver().Check(IDC_CHECK_VERTICAL, 1));
  ExpectNear(Dlg().GetPlaneDirection(), CVector(1, 0, 0));
  EXPECT_NEAR(Plane()->GetVertexArray()[0].x, 0.0, kTol);
}

TEST_F(MeshMeasureDlgTest, PlaneFaceIsMadeOnceAndAgainAfterItWasDeleted)
{
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 10));
  const CString key = Dlg().GetPlaneKey();
  // Counted after the first move, so the number already includes the plane's face and the next
  // move must leave it unchanged.
  const INT_PTR faces = manage.GetCount(VxEttKind::Face);
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 20));
  EXPECT_EQ(Dlg().GetPlaneKey(), key);
  EXPECT_EQ(manage.GetCount(VxEttKind::Face), faces);

  // Removes the plane's face behind the dialog's back. The dialog still holds the old key, so the
  // next move has to notice that it names nothing and make a face under a new key.
  manage.GetRootItem()->DeleteChild();
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 30));
  EXPECT_NE(Dlg().GetPlaneKey(), key);
  EXPECT_NE(Plane(), nullptr);
}

TEST_F(MeshMeasureDlgTest, WidthOfZeroOrNotANumberDrawsNothingNew)
{
  ASSERT_TRUE(Driver().SetText(IDC_EDIT_PLANE_WIDTH, "0"));
  ASSERT_TRUE(Driver().KillFocus(IDC_EDIT_PLANE_WIDTH));
  EXPECT_DOUBLE_EQ(Dlg().m_dPlaneWidth, 0.0);
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 10));
  EXPECT_TRUE(Dlg().GetPlaneKey().IsEmpty());

  ASSERT_TRUE(Driver().SetText(IDC_EDIT_PLANE_WIDTH, "wide"));
  ASSERT_TRUE(Driver().KillFocus(IDC_EDIT_PLANE_WIDTH));
  // The width is still 0 from the step before, so the rejected text neither replaced it nor
  // brought back the starting value of 200. The refusal shows as a message box that asks for a
  // number.
  EXPECT_DOUBLE_EQ(Dlg().m_dPlaneWidth, 0.0) << "the number check keeps the old width";
  ASSERT_FALSE(boxes->Calls().empty());
  EXPECT_EQ(boxes->Calls().back().text, "숫자를 입력하십시오.");
}

TEST_F(MeshMeasureDlgTest, WalkingStandsOnTheLineAtEyeHeight)
{
  ASSERT_TRUE(Driver().Check(IDC_CHECK_WALKING, 1));
  EXPECT_EQ(wnd.m_nViewType, 0);
  EXPECT_EQ(wnd.m_nState, 1);
  EXPECT_EQ(wnd.Names(), (std::vector<CString>{"SetViewType", "ZoomAll"}));
  EXPECT_EQ(wnd.Calls().back().values, std::vector<double>{1});

  // A scale other than 1 shows whether the eye position is multiplied by it: (10 + 1.7) * 2 =
  // 23.4. The direction behind it stays a unit vector.
  wnd.m_dScale = 2.0;
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 0));
  const std::vector<CRenderWndCall>& calls = wnd.Calls();
  ASSERT_GE(calls.size(), 2u);
  // Walking ends a slider move with the eye and then the clipping volume, so the eye is the last
  // call but one. The size check above keeps this unsigned index from wrapping round.
  const CRenderWndCall& eyes = calls[calls.size() - 2];
  EXPECT_EQ(eyes.name, "SetEyesDirect");
  // (0, 0, 10 m + 1.7 m) times the window's scale, looking along the line.
  const std::vector<double> expected{0.0, 0.0, 2 * 11.7, 1.0, 0.0, 0.0};
  ASSERT_EQ(eyes.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(eyes.values[i], expected[i], 1e-12) << i;
  EXPECT_EQ(calls.back().name, "SetClippingVolume");
  EXPECT_EQ(calls.back().values, std::vector<double>{1});

  ASSERT_TRUE(Driver().Check(IDC_CHECK_WALKING, 0));
  EXPECT_EQ(wnd.m_nViewType, 1);
  // The record still holds the eye calls made while walking, so the loop has to begin at the calls
  // added after this point.
  const std::size_t count = wnd.Calls().size();
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 10));
  for (std::size_t i = count; i < wnd.Calls().size(); ++i)
    EXPECT_NE(wnd.Calls()[i].name, "SetEyesDirect");
}

TEST_F(MeshMeasureDlgTest, PreviewShowsTheSectionInThePlanesCoordinates)
{
  // A triangle across the plane at the start station (x = 0 m, centre z = 10 m) and an edge through it.
  auto* pFace = new CVxEttFace();
  // The plane x = 0 cuts the first side at (0, -2, 10) and the third at (0, 0, 11). Relative to
  // the centre at z = 10 this is a line from (-2000, 0) to (0, 1000) mm.
  pFace->SetTriangle(CVector(-1, -2, 10), CVector(1, -2, 10), CVector(1, 2, 12));
  manage.GetRootItem()->TakeLtEtt(pFace);
  manage.GetRootItem()->TakeLtEtt(new CVxEttEdge(CVector(-1, 5, 10), CVector(1, 5, 10)));
  // This edge lies wholly on one side of the plane and must give no point. The edge before it
  // crosses at (0, 5, 10), which becomes (5000, 0).
  manage.GetRootItem()->TakeLtEtt(new CVxEttEdge(CVector(1, 5, 10), CVector(2, 5, 10)));

  ASSERT_TRUE(Driver().Check(IDC_CHECK_PREVIEW, 1));
  CMeshPreviewDlg* pPreview = Dlg().GetPreviewDlg();
  ASSERT_NE(pPreview->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(pPreview->IsWindowVisible());
  EXPECT_TRUE(pPreview->GetView().IsDFEnable(14));
  EXPECT_TRUE(pPreview->GetView().IsDFEnable(21));
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 0));

  // Millimetres from the plane centre: x across the line, y up; the plane's own face adds nothing.
  int lines = 0, points = 0;
  for (const CSkedraEntity& e : Canvas().GetEntities())
  {
    if (const auto* line = e.As<CSkLine>())
    {
      ++lines;
      // The direction in which the section line is drawn is left open, so its ends are sorted by x
      // before they are compared.
      const CDPoint a = line->p1.x < line->p2.x ? line->p1 : line->p2;
      const CDPoint b = line->p1.x < line->p2.x ? line->p2 : line->p1;
      EXPECT_NEAR(a.x, -2000.0, 1e-6);
      EXPECT_NEAR(a.y, 0.0, 1e-6);
      EXPECT_NEAR(b.x, 0.0, 1e-6);
      EXPECT_NEAR(b.y, 1000.0, 1e-6);
    }
    else if (const auto* point = e.As<CSkPoint>())
    {
      ++points;
      EXPECT_NEAR(point->p.x, 5000.0, 1e-6);
      EXPECT_NEAR(point->p.y, 0.0, 1e-6);
    }
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(points, 1);

  // The client-sized view follows the window.
  CDialogDriver(*pPreview).Size(300, 200);
  CRect rc;
  pPreview->GetView().GetClientRect(&rc);
  EXPECT_EQ(rc.Width(), 300);
  EXPECT_EQ(rc.Height(), 200);

  // Preview off: hidden, and the slider moves only the plane.
  ASSERT_TRUE(Driver().Check(IDC_CHECK_PREVIEW, 0));
  EXPECT_FALSE(pPreview->IsWindowVisible());
  // The canvas keeps its last section while the preview is hidden. An unchanged count together
  // with the moved centre shows that only the section was left out.
  const int objects = Canvas().GetObjCount();
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 50));
  EXPECT_EQ(Canvas().GetObjCount(), objects);
  ExpectNear(Dlg().GetPlaneCentre(), CVector(125000, 0, 16250));
}

TEST_F(MeshMeasureDlgTest, PlaneAloneGivesAnEmptySection)
{
  ASSERT_TRUE(Driver().Check(IDC_CHECK_PREVIEW, 1));
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 40));
  // Without this check an empty canvas could also mean that no plane had been placed at all.
  ASSERT_NE(Plane(), nullptr);
  EXPECT_EQ(Canvas().GetObjCount(), 0);
}

TEST_F(MeshMeasureDlgTest, WithoutALineTheSliderDoesNothing)
{
  data.GetMeshLayer("")->SetLineInfo(nullptr);
  ASSERT_TRUE(Driver().Slide(IDC_SLIDER_STATION, 10));
  EXPECT_TRUE(Dlg().GetPlaneKey().IsEmpty());
  EXPECT_TRUE(wnd.Calls().empty());
}

} // namespace
