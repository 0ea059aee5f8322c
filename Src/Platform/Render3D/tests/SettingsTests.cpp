// The render settings: every value through the profile and back, missing and out-of-range entries,
// the gesture rule, and the light colours the mesh manager and the levels set.
#include "View/CmdRenderWnd.h"

#include "TempDir.h"
#include "WinApp.h"

#include <gtest/gtest.h>

namespace
{

// Settings with every value away from its default.
CVxRenderSettings Changed()
{
  // Begins with the defaults and changes each value, so that one which is not saved or not loaded
  // shows up as its default in the comparison.
  CVxRenderSettings s;
  // Long fractions such as this one and the 1/3 and 1/7 below show that the text of the profile
  // keeps a double to its last bit.
  s.m_dLightAmbient = 0.1234567890123;
  s.m_dLightDiffuse = 0.55;
  s.m_dLightSpecular = 0.05;
  s.m_dMatAmbient = 0.25;
  s.m_dMatDiffuse = 1.0 / 3.0;
  s.m_dMatSpecular = 0.9;
  s.m_dShininess = 100.0;
  s.m_dPerspMove = 0.00157;
  s.m_dPerspRotate = 1.05;
  s.m_dPerspWheel = 0.37;
  s.m_bUseLight[0] = FALSE;
  s.m_bUseLight[1] = FALSE;
  s.m_vLightPos[0] = CVector(1.0 / 7.0, -2, 3);
  s.m_vLightPos[1] = CVector(-4, 5.5, -6);
  s.m_clrTop = RGB(1, 2, 3);
  s.m_clrBottom = RGB(250, 251, 252);
  s.m_bSphere = FALSE;
  s.m_nSphereSlices = 7;
  s.m_nSphereStacks = 5;
  s.m_bReferenceLine = FALSE;
  s.m_nOsnapSize = 20;
  s.m_nOsnapLineWidth = 3;
  s.m_clrOsnap = RGB(9, 8, 7);
  s.m_bIndexNumber = TRUE;
  s.m_nIndexSize = 18;
  // A font name outside ASCII, to take such text through the profile file too.
  s.m_strIndexFont = "나눔고딕";
  s.m_dHoverTrans = 0.2;
  s.m_bAssistanceLine = TRUE;
  s.m_bWheelDblClk = FALSE;
  s.m_bFastRendering = TRUE;
  s.m_nFastFactor = 7;
  // Only the rotation uses the plain wheel drag here. Were both gestures set to it, loading would
  // change one of them and the comparison would fail.
  s.m_strPanGesture = kGestureShiftWheelDrag;
  s.m_strRotateGesture = kGestureWheelDrag;
  s.m_bRotateSelected = TRUE;
  return s;
}

// Compares exactly, doubles included, with no tolerance. A setting added later needs a line here
// and a changed value in Changed(), or its loss on the way through the profile goes unnoticed.
void ExpectSame(const CVxRenderSettings& a, const CVxRenderSettings& b)
{
  EXPECT_EQ(a.m_dLightAmbient, b.m_dLightAmbient);
  EXPECT_EQ(a.m_dLightDiffuse, b.m_dLightDiffuse);
  EXPECT_EQ(a.m_dLightSpecular, b.m_dLightSpecular);
  EXPECT_EQ(a.m_dMatAmbient, b.m_dMatAmbient);
  EXPECT_EQ(a.m_dMatDiffuse, b.m_dMatDiffuse);
  EXPECT_EQ(a.m_dMatSpecular, b.m_dMatSpecular);
  EXPECT_EQ(a.m_dShininess, b.m_dShininess);
  EXPECT_EQ(a.m_dPerspMove, b.m_dPerspMove);
  EXPECT_EQ(a.m_dPerspRotate, b.m_dPerspRotate);
  EXPECT_EQ(a.m_dPerspWheel, b.m_dPerspWheel);
  for (int n = 0; n < 2; ++n)
  {
    EXPECT_EQ(a.m_bUseLight[n], b.m_bUseLight[n]);
    EXPECT_EQ(a.m_vLightPos[n].x, b.m_vLightPos[n].x);
    EXPECT_EQ(a.m_vLightPos[n].y, b.m_vLightPos[n].y);
    EXPECT_EQ(a.m_vLightPos[n].z, b.m_vLightPos[n].z);
  }
  EXPECT_EQ(a.m_clrTop, b.m_clrTop);
  EXPECT_EQ(a.m_clrBottom, b.m_clrBottom);
  EXPECT_EQ(a.m_bSphere, b.m_bSphere);
  EXPECT_EQ(a.m_nSphereSlices, b.m_nSphereSlices);
  EXPECT_EQ(a.m_nSphereStacks, b.m_nSphereStacks);
  EXPECT_EQ(a.m_bReferenceLine, b.m_bReferenceLine);
  EXPECT_EQ(a.m_nOsnapSize, b.m_nOsnapSize);
  EXPECT_EQ(a.m_nOsnapLineWidth, b.m_nOsnapLineWidth);
  EXPECT_EQ(a.m_clrOsnap, b.m_clrOsnap);
  EXPECT_EQ(a.m_bIndexNumber, b.m_bIndexNumber);
  EXPECT_EQ(a.m_nIndexSize, b.m_nIndexSize);
  EXPECT_EQ(a.m_strIndexFont, b.m_strIndexFont);
  EXPECT_EQ(a.m_dHoverTrans, b.m_dHoverTrans);
  EXPECT_EQ(a.m_bAssistanceLine, b.m_bAssistanceLine);
  EXPECT_EQ(a.m_bWheelDblClk, b.m_bWheelDblClk);
  EXPECT_EQ(a.m_bFastRendering, b.m_bFastRendering);
  EXPECT_EQ(a.m_nFastFactor, b.m_nFastFactor);
  EXPECT_EQ(a.m_strPanGesture, b.m_strPanGesture);
  EXPECT_EQ(a.m_strRotateGesture, b.m_strRotateGesture);
  EXPECT_EQ(a.m_bRotateSelected, b.m_bRotateSelected);
}

TEST(RenderSettings, EveryValueSurvivesTheProfileFile)
{
  ksar::test::TempDir dir;
  const std::string ini = dir.File("ksar.ini");
  {
    // This application and window end with the block, so the second pair below can have the values
    // only from the file.
    CWinApp app("Ksar");
    app.SetProfilePath(ini.c_str());
    CCmdRenderWnd wnd;
    wnd.m_settings = Changed();
    wnd.SaveRegstry();
  }
  CWinApp app("Ksar");
  app.SetProfilePath(ini.c_str());
  CCmdRenderWnd wnd;
  wnd.LoadRegstry();
  ExpectSame(wnd.m_settings, Changed());
  float rgba[4];
  // Loading must also hand the levels on to the lights, not just fill m_settings. Lights hold
  // floats and the settings doubles, hence the cast in the comparison.
  wnd.GetLight(1, VxLightKind::Ambient, rgba);
  EXPECT_FLOAT_EQ(rgba[0], static_cast<float>(Changed().m_dLightAmbient)) << "loaded levels reach both lights";
}

TEST(RenderSettings, MissingAndOutOfRangeEntriesKeepOrClamp)
{
  ksar::test::TempDir dir;
  CWinApp app("Ksar");
  app.SetProfilePath(dir.File("ksar.ini").c_str());
  const char* section = CVxRenderSettings::kSection;
  struct Case
  {
    // The entry is written as raw text, past the saving code, so that it can hold what saving
    // would not produce.
    const char* entry;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {"SphereSlices", "-4"},             // clamped to 3
    {"SphereStacks", "100000"},         // clamped to 128
    {"FastRenderingFactor", "0"},       // clamped to 1
    {"PerspectiveWheel", "0"},          // clamped to 0.01
    {"LightAmbient", "7.5"},            // clamped to 1
    {"HoverTransparency", "nan"},       // not a number to keep: the default
    {"Shininess", "12abc"},             // unreadable: the default
    {"PanGesture", "드래그"},            // unknown text: the default
    {"Light0PosX", "inf"},              // non-finite: the default position
  };
  // clang-format on
  for (const Case& c : cases)
    app.WriteProfileString(section, c.entry, c.text);
  // Starts from the defaults, so an entry that keeps its value and one that falls back to its
  // default give the same result; d holds the defaults to compare with.
  CVxRenderSettings s;
  s.Load(app);
  const CVxRenderSettings d;
  EXPECT_EQ(s.m_nSphereSlices, 3);
  EXPECT_EQ(s.m_nSphereStacks, 128);
  EXPECT_EQ(s.m_nFastFactor, 1);
  EXPECT_DOUBLE_EQ(s.m_dPerspWheel, 0.01);
  EXPECT_DOUBLE_EQ(s.m_dLightAmbient, 1.0);
  // NaN is neither below nor above a limit, so clamping by comparison alone would let it through;
  // it has to be turned away as a value.
  EXPECT_DOUBLE_EQ(s.m_dHoverTrans, d.m_dHoverTrans);
  EXPECT_DOUBLE_EQ(s.m_dShininess, d.m_dShininess);
  EXPECT_EQ(s.m_strPanGesture, d.m_strPanGesture);
  EXPECT_DOUBLE_EQ(s.m_vLightPos[0].x, d.m_vLightPos[0].x);
  EXPECT_DOUBLE_EQ(s.m_dMatDiffuse, d.m_dMatDiffuse) << "missing entry keeps its value";

  // The plain wheel drag never serves both gestures.
  app.WriteProfileString(section, "PanGesture", kGestureWheelDrag);
  // With both entries on the plain wheel drag, the pan keeps it and the rotation falls back to
  // Ctrl + wheel drag. The same s is loaded a second time, so the new text also has to replace the
  // gestures of the first load.
  app.WriteProfileString(section, "RotateGesture", kGestureWheelDrag);
  s.Load(app);
  EXPECT_EQ(s.m_strPanGesture, CString(kGestureWheelDrag));
  EXPECT_EQ(s.m_strRotateGesture, CString(kGestureCtrlWheelDrag));
}

TEST(RenderSettings, LightColoursAreRendererState)
{
  CCmdRenderWnd wnd;
  // As the mesh manager sets a level of 57 for both lights.
  for (int n : {0, 1})
    wnd.SetLight(n, VxLightKind::Ambient, 0.57f, 0.57f, 0.57f, 1.0f);
  for (int n : {0, 1})
  {
    float rgba[4];
    wnd.GetLight(n, VxLightKind::Ambient, rgba);
    EXPECT_FLOAT_EQ(rgba[0], 0.57f);
    EXPECT_FLOAT_EQ(rgba[2], 0.57f);
    EXPECT_FLOAT_EQ(rgba[3], 1.0f);
    // Setting the ambient colour must leave the diffuse one at the level of the settings.
    wnd.GetLight(n, VxLightKind::Diffuse, rgba);
    EXPECT_FLOAT_EQ(rgba[0], static_cast<float>(wnd.m_settings.m_dLightDiffuse)) << "other components untouched";
  }
  // Takes no light number: the level goes to the lights together and to the colour components
  // alike, so light 1 and its green are looked at here.
  wnd.SetLightLevel(VxLightKind::Specular, 0.35);
  float rgba[4];
  wnd.GetLight(1, VxLightKind::Specular, rgba);
  EXPECT_FLOAT_EQ(rgba[1], 0.35f);
  wnd.SetLight(2, VxLightKind::Ambient, 1, 1, 1, 1); // no such light: ignored
  // The array still holds the specular colour read above, so the 0 shows that the call writes
  // black for a light number out of range instead of leaving the array as it was.
  wnd.GetLight(2, VxLightKind::Ambient, rgba);
  EXPECT_EQ(rgba[0], 0.0f);
  wnd.SetLightPos(0, CVector(1, 2, 3));
  EXPECT_DOUBLE_EQ(wnd.GetLightPos(0).y, 2.0);
  wnd.SetUseLight(1, FALSE);
  EXPECT_FALSE(wnd.GetUseLight(1));
}

} // namespace
