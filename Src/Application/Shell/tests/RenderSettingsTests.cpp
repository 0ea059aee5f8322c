// The render-settings pane on a render window without a display: every numeric row shows a stored
// value that applies back unchanged, the level conversions, clamping, the gesture rule, the light
// radius and the horizontal and vertical turns of light 0.
#include "View3D/RenderSettingPane.h"

#include "PropertyGrid/PropertyGrid.h"
#include "PropertyGrid/PropertyGridItem.h"
#include "View/CmdRenderWnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

struct RenderSettings : ::testing::Test
{
  // Fills the grid from the window's settings as they start. A test that changes the settings
  // directly has to rebuild before it reads a row.
  RenderSettings() { pane.Rebuild(grid, &wnd); }
  CXTPPropertyGridItem& Item(UINT nId)
  {
    CXTPPropertyGridItem* p = grid.FindItem(nId);
    EXPECT_NE(p, nullptr) << nId;
    return *p;
  }
  // Sets the number the user entered and applies it.
  BOOL Enter(UINT nId, LONG nValue)
  {
    // The number goes into the grid item first because Apply takes the item, not a value, and
    // reads the entry from there.
    Item(nId).SetNumber(nValue);
    return pane.Apply(Item(nId), &wnd);
  }
  CCmdRenderWnd wnd;
  CXTPPropertyGrid grid;
  CRenderSettingPane pane;
};

TEST_F(RenderSettings, EveryNumericRowShownAndAppliedUnchangedKeepsItsValue)
{
  // A reference, so the checks below see what Apply writes into the window; the later copy in
  // before stays fixed.
  CVxRenderSettings& s = wnd.m_settings;
  s.m_dLightAmbient = 0.29;
  s.m_dMatSpecular = 0.57;
  s.m_dShininess = 64.0;
  s.m_dPerspMove = 0.00123;
  s.m_dPerspRotate = 0.5;
  s.m_dPerspWheel = 0.15;
  s.m_dHoverTrans = 0.35;
  // A light on the rows' steps: 90 degrees round (25 × 3.6), 36 degrees from +z (20 × 1.8).
  const double dPolar = 36.0 * std::numbers::pi / 180.0;
  // The point lies 1000 from the origin at about (0, 587.8, 809.0). With x at 0 and y positive it
  // is a quarter turn round from +x.
  wnd.SetLightPos(0, CVector(0.0, 1000.0 * std::sin(dPolar), 1000.0 * std::cos(dPolar)));
  pane.Rebuild(grid, &wnd);
  const CVxRenderSettings before = s;
  const CVector light = wnd.GetLightPos(0);
  // All the listed values are checked after each row, not just the row's own, so a row that writes
  // into a neighbour's setting is caught. Nothing is restored between rows, so small rounding
  // errors would also add up.
  for (UINT nId :
       {2001u, 2002u, 2003u, 2027u, 2028u, 2029u, 2030u, 2004u, 2005u, 2006u, 2047u, 2034u, 2035u, 2033u})
  {
    SCOPED_TRACE(nId);
    pane.Apply(Item(nId), &wnd);
    EXPECT_NEAR(s.m_dLightAmbient, before.m_dLightAmbient, 1e-12);
    EXPECT_NEAR(s.m_dMatSpecular, before.m_dMatSpecular, 1e-12);
    EXPECT_NEAR(s.m_dShininess, before.m_dShininess, 1e-12);
    EXPECT_NEAR(s.m_dPerspMove, before.m_dPerspMove, 1e-12);
    EXPECT_NEAR(s.m_dPerspRotate, before.m_dPerspRotate, 1e-12);
    EXPECT_NEAR(s.m_dPerspWheel, before.m_dPerspWheel, 1e-12);
    EXPECT_NEAR(s.m_dHoverTrans, before.m_dHoverTrans, 1e-12);
    // The tolerance is wider than for the settings: 0.01 on a distance of 1000, since the position
    // is a vector that the rows hold as whole steps.
    EXPECT_NEAR((wnd.GetLightPos(0) - light).GetLength(), 0.0, 0.01) << "light 0 stays where it was";
  }
  EXPECT_EQ(Item(2005).GetNumber(), 10);
  EXPECT_EQ(Item(2035).GetNumber(), 20);
  EXPECT_EQ(Item(2034).GetNumber(), 25);
}

TEST_F(RenderSettings, LevelsShowAsPercentAndEntriesAreClamped)
{
  wnd.m_settings.m_dLightDiffuse = 0.5;
  pane.Rebuild(grid, &wnd);
  EXPECT_EQ(Item(2002).GetNumber(), 50);
  // The level is a fraction and the row a percentage: 0.5 shows as 50, and an entry of 35 is
  // stored as 0.35.
  Enter(2002, 35);
  EXPECT_NEAR(wnd.m_settings.m_dLightDiffuse, 0.35, 1e-12);
  // 500 percent would be 5.0; the level stops at its upper end, 1.0.
  Enter(2001, 500);
  EXPECT_NEAR(wnd.m_settings.m_dLightAmbient, 1.0, 1e-12);
  Enter(2038, -4);
  // Only the sign is checked, so the exact lower limit can change without breaking this test.
  EXPECT_GT(wnd.m_settings.m_nSphereSlices, 0) << "a negative slice count is brought into range";
}

TEST_F(RenderSettings, TheTwoGesturesNeverShareThePlainWheelDrag)
{
  wnd.m_settings.m_strRotateGesture = kGestureWheelDrag;
  wnd.m_settings.m_strPanGesture = kGestureShiftWheelDrag;
  pane.Rebuild(grid, &wnd);
  // Row 2052 is the pan gesture and 2053 the rotate gesture. Giving pan the plain wheel drag,
  // which rotate holds at this point, sets up the clash.
  Item(2052).SetValue(kGestureWheelDrag);
  pane.OnGridNotify(3, Item(2052), grid, &wnd);
  // The gesture that was not edited gives way: rotate falls back to Ctrl with the wheel drag.
  EXPECT_EQ(wnd.m_settings.m_strRotateGesture, kGestureCtrlWheelDrag);
  EXPECT_EQ(Item(2053).GetValue(), kGestureCtrlWheelDrag) << "the grid was rebuilt";
  Item(2053).SetValue(kGestureWheelDrag);
  // The clash the other way round, through Apply alone: the rule holds without the grid
  // notification. Pan falls back to Shift, not Ctrl.
  EXPECT_TRUE(pane.Apply(Item(2053), &wnd));
  EXPECT_EQ(wnd.m_settings.m_strPanGesture, kGestureShiftWheelDrag);
}

TEST_F(RenderSettings, RadiusZeroKeepsTheLightAndTheHorizontalTurnKeepsDistanceAndElevation)
{
  const double r = 1000.0, e = 30.0 * std::numbers::pi / 180.0;
  // Elevation 30 degrees at distance 1000 puts the light at about (866, 0, 500).
  wnd.SetLightPos(0, CVector(r * std::cos(e), 0.0, r * std::sin(e)));
  pane.Rebuild(grid, &wnd);
  // A radius of 0 would lose the light's direction, so the entry leaves it in place and x stays at
  // about 866.
  Enter(2033, 0);
  EXPECT_NEAR(wnd.GetLightPos(0).x, r * std::cos(e), 1e-9);
  // 25 steps of 3.6 degrees are 90 degrees: the light goes from (866, 0, 500) to (0, 866, 500),
  // with height and distance unchanged.
  Enter(2034, 25);
  const CVector p = wnd.GetLightPos(0);
  EXPECT_NEAR(p.x, 0.0, 1e-9);
  EXPECT_NEAR(p.y, r * std::cos(e), 1e-9);
  EXPECT_NEAR(p.z, r * std::sin(e), 1e-9);
  // The vertical turn measures from +z both ways: 50 lays the light on the horizon.
  Enter(2035, 50);
  // 50 steps of 1.8 degrees are 90 degrees from +z, so z becomes 0 while the distance stays 1000.
  EXPECT_NEAR(wnd.GetLightPos(0).z, 0.0, 1e-9);
  EXPECT_NEAR(wnd.GetLightPos(0).GetLength(), r, 1e-9);
  // The rebuild works the row out again from the light's position, so this checks the reading
  // direction as well as the entry.
  pane.Rebuild(grid, &wnd);
  EXPECT_EQ(Item(2035).GetNumber(), 50);
}

} // namespace
