// The render-settings pane's rows and their apply rules.
#include "View3D/RenderSettingPane.h"

#include "PropertyGrid/PropertyGrid.h"
#include "PropertyGrid/PropertyGridItem.h"
#include "View/CmdRenderWnd.h"
#include "Units/AngleUnits.h"
#include "VxEttManage.h"

#include <algorithm>
#include <cmath>

namespace
{

// OnGridNotify acts on this code alone.
constexpr UINT kValueChanged = 3;
// The light positions show four decimals.
constexpr double kShownDecimals = 1e4;

// Truncation of a shown value that forgives the rounding of the product (0.29 × 100 is 29).
LONG Trunc(double d)
{
  // The addend is far smaller than a shown step: 28.999999999999996 becomes 29, while 28.9 still
  // becomes 28.
  return static_cast<LONG>(std::floor(d + 1e-9));
}

double Clamp100(LONG n)
{
  // Returns a double so the callers' factors work in floating point. Input of -5 gives 0 and 250
  // gives 100.
  return static_cast<double>(std::clamp<LONG>(n, 0, 100));
}

// The light's angle from +z in degrees.
double AngleFromZ(const CVector& p)
{
  // A zero length would divide by zero, so it counts as angle 0. The clamp is needed because
  // rounding can push the quotient just past 1, where acos returns NaN.
  const double r = p.GetLength();
  return r > 0.0 ? ToDegreePiLast(std::acos(std::clamp(p.z / r, -1.0, 1.0))) : 0.0;
}

CVector Centre(const CCmdRenderWnd& wnd)
{
  // Falls back to a default vector when the window has no entity manager. Rebuild adds this centre
  // and Apply subtracts it, so both must take it from here.
  return wnd.GetVxManage() ? wnd.GetVxManage()->GetcbCenterVector(-1) : CVector();
}

// One row serves both directions: Rebuild shows value × 100 / dScale and Apply stores number ×
// 0.01 × dScale. With a scale of 128 a stored 64 is shown as 50, and an entered 50 stores 64
// again.
struct CLevelRow
{
  UINT nId;
  const char* pszCaption;
  // A pointer to member, so the row found by id in Apply names the field to write and a new level
  // needs only a table row.
  double CVxRenderSettings::*pValue;
  double dScale; // shown = value × 100 / scale
};

// clang-format off
const CLevelRow kLevels[] = {
    {2001, "Ambient (1-100)",            &CVxRenderSettings::m_dLightAmbient,  1.0},
    {2002, "Diffuse (1-100)",            &CVxRenderSettings::m_dLightDiffuse,  1.0},
    {2003, "Specular (1-100)",           &CVxRenderSettings::m_dLightSpecular, 1.0},
    {2027, "Ambient of Matrial(1-100)",  &CVxRenderSettings::m_dMatAmbient,    1.0},
    {2028, "Diffuse of Matrial(1-100)",  &CVxRenderSettings::m_dMatDiffuse,    1.0},
    {2029, "Specular of Matrial(1-100)", &CVxRenderSettings::m_dMatSpecular,   1.0},
    {2030, "Shininess(1-100)",           &CVxRenderSettings::m_dShininess,     128.0},
};
// clang-format on

void AddSlider(CXTPPropertyGridItem& cat, UINT nId, const char* pszCaption, LONG nValue)
{
  CXTPPropertyGridItem* p = cat.AddChildNumber(nId, pszCaption, nValue);
  p->AddSliderControl();
  p->AddSpinButton();
}

} // namespace

void CRenderSettingPane::Rebuild(CXTPPropertyGrid& grid, CCmdRenderWnd* pWnd)
{
  // Emptied before the test for a window, so losing the window leaves an empty grid and no stale
  // rows.
  grid.ResetContent();
  if (!pWnd)
    return;
  const CVxRenderSettings& s = pWnd->m_settings;
  CXTPPropertyGridItem& cat = *grid.AddCategory("Setting Lights");
  for (const CLevelRow& row : kLevels)
    AddSlider(cat, row.nId, row.pszCaption, Trunc(s.*row.pValue * 100.0 / row.dScale));
  // The factor starts at 0.001 and grows by 0.00001 a step: 0.0015 is shown as 50, and Apply turns
  // 50 back into 0.0015.
  AddSlider(cat, 2004, "perspective Move (1-100)", Trunc((s.m_dPerspMove - 0.001) * 100000.0));
  // Shown as the inverse of the change, so an unchanged value keeps the factor.
  AddSlider(cat, 2005, "perspective Roate (1-100)", std::lround(s.m_dPerspRotate / 0.05));
  AddSlider(cat, 2006, "perspective Wheel (1-100)", Trunc(s.m_dPerspWheel * 100.0));
  cat.AddChildBool(2007, "Use Light0", pWnd->GetUseLight(0));
  cat.AddChildBool(2008, "Use Light1", pWnd->GetUseLight(1));
  const CVector centre = Centre(*pWnd);
  const char* const axes[] = {"X", "Y", "Z"};
  for (int nLight = 0; nLight < 2; ++nLight)
  {
    // Light positions are stored relative to the model's centre and shown as absolute coordinates:
    // a centre x of 10 and a stored x of 2 show 12.
    const CVector p = centre + pWnd->GetLightPos(nLight);
    const double xyz[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
    {
      CString strCaption;
      strCaption.Format("Light%d pos %s", nLight + 1, axes[i]);
      // The id encodes light and axis, and Apply decodes it: light 1 with axis 2 gives 2021 + 3 +
      // 2 = 2026. The value is rounded to the decimals that the row displays.
      cat.AddChildDouble(static_cast<UINT>(2021 + 3 * nLight + i), strCaption,
                         std::floor(xyz[i] * kShownDecimals + 0.5) / kShownDecimals, 4);
    }
  }
  const CVector p0 = pWnd->GetLightPos(0);
  const double dScale = pWnd->GetScaleFactor();
  // 100 stands for a distance of 1.5 after scaling. With a scale factor of 2, a length of 0.75
  // gives 0.75 × 2 × 100 / 1.5 = 100.
  AddSlider(cat, 2033, "LIGHT1_RADIUS", std::lround(p0.GetLength() * dScale * 100.0 / 1.5));
  // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder makes it 0 to 360, so -90
  // becomes 270 and is shown as 75. A light on the z axis has no plan direction and shows 0.
  const double dHori =
      (p0.x == 0.0 && p0.y == 0.0) ? 0.0 : std::fmod(ToDegreePiLast(std::atan2(p0.y, p0.x)) + 360.0, 360.0);
  AddSlider(cat, 2034, "LIGHT1_HORI", Trunc(dHori / 3.6));
  AddSlider(cat, 2035, "LIGHT1_VERT", std::lround(AngleFromZ(p0) / 1.8));
  cat.AddChildColor(2031, "Top BkColor", s.m_clrTop);
  cat.AddChildColor(2032, "Bottom BkColor", s.m_clrBottom);
  cat.AddChildBool(2036, "Use Sphere", s.m_bSphere);
  cat.AddChildBool(2037, "Use Reference Line", s.m_bReferenceLine);
  cat.AddChildNumber(2038, "Number of Sphere Slices", s.m_nSphereSlices);
  cat.AddChildNumber(2039, "Number of Sphere Stacks", s.m_nSphereStacks);
  cat.AddChildNumber(2041, "Osnap Size", s.m_nOsnapSize);
  cat.AddChildNumber(2042, "Osnap LineWidth", s.m_nOsnapLineWidth);
  cat.AddChildColor(2043, "Osnap Color", s.m_clrOsnap);
  cat.AddChildBool(2044, "Show Number of Index", s.m_bIndexNumber);
  cat.AddChildNumber(2045, "Size of TextPoint", s.m_nIndexSize);
  cat.AddChildText(2046, "Font of TextIndex", s.m_strIndexFont);
  AddSlider(cat, 2047, "Transparency(0-100) On MouseOver", Trunc(s.m_dHoverTrans * 100.0));
  cat.AddChildBool(2048, "Assistance Line", s.m_bAssistanceLine);
  cat.AddChildBool(2049, "Use DblClick of Wheel Button", s.m_bWheelDblClk);
  cat.AddChildBool(2051, "Use FastRendering", s.m_bFastRendering);
  CString strFast;
  strFast.Format("FastRendering Factor(1 - %d)", CVxRenderSettings::kMaxFastFactor);
  cat.AddChildNumber(2050, strFast, s.m_nFastFactor);
  // A stored text that is neither gesture is shown as the Shift drag, so the list has a valid
  // choice selected.
  cat.AddChildList(2052, "화면이동",
                   s.m_strPanGesture == kGestureWheelDrag ? kGestureWheelDrag : kGestureShiftWheelDrag,
                   {kGestureShiftWheelDrag, kGestureWheelDrag}, XTP_PGI_DROPDOWN_LIST);
  cat.AddChildList(2053, "관점회전",
                   s.m_strRotateGesture == kGestureCtrlWheelDrag ? kGestureCtrlWheelDrag : kGestureWheelDrag,
                   {kGestureWheelDrag, kGestureCtrlWheelDrag}, XTP_PGI_DROPDOWN_LIST);
  cat.Expand();
}

// Returns TRUE only when the edit also changed another row's value, which the caller must then
// show by rebuilding the grid.
BOOL CRenderSettingPane::Apply(const CXTPPropertyGridItem& item, CCmdRenderWnd* pWnd)
{
  if (!pWnd)
    return FALSE;
  CVxRenderSettings& s = pWnd->m_settings;
  const UINT nId = item.GetID();
  BOOL bRebuild = FALSE;
  // The light setters and ApplySettings run between this call and OpenGLRenderEnd. The branches
  // all fall through to the end of the method; a return added among them would leave the pair
  // open.
  pWnd->OpenGLRenderStart();
  const auto level = std::find_if(std::begin(kLevels), std::end(kLevels),
                                  [nId](const CLevelRow& r) { return r.nId == nId; });
  CVector p0 = pWnd->GetLightPos(0);
  // The radius and angle branches need a positive length, because a light at the centre has no
  // direction to keep.
  const double r0 = p0.GetLength();
  if (level != std::end(kLevels))
    s.*level->pValue = Clamp100(item.GetNumber()) * 0.01 * level->dScale;
  else if (nId == 2004)
    s.m_dPerspMove = Clamp100(item.GetNumber()) / 100000.0 + 0.001;
  else if (nId == 2005)
    s.m_dPerspRotate = Clamp100(item.GetNumber()) * 0.05;
  else if (nId == 2006)
    s.m_dPerspWheel = Clamp100(item.GetNumber()) * 0.01;
  else if (nId == 2007 || nId == 2008)
    pWnd->SetUseLight(nId == 2007 ? 0 : 1, item.GetBool());
  else if (nId >= 2021 && nId <= 2026)
  {
    // Id 2025 gives light 1 and, from 4 % 3, axis 1, which is y.
    const int nLight = nId <= 2023 ? 0 : 1;
    const int nAxis = static_cast<int>((nId - 2021) % 3);
    CVector p = pWnd->GetLightPos(nLight);
    const CVector centre = Centre(*pWnd);
    const double v = item.GetDouble();
    // An infinite or NaN entry leaves the light where it was.
    if (std::isfinite(v))
    {
      if (nAxis == 0)
        p.x = v - centre.x;
      else if (nAxis == 1)
        p.y = v - centre.y;
      else
        p.z = v - centre.z;
      pWnd->SetLightPos(nLight, p);
    }
  }
  else if (nId == 2033)
  {
    // Negative input counts as 0, and 0 changes nothing: a zero length would lose the direction
    // that later radius and angle edits start from. There is no upper limit, so 200 puts the light
    // at 3.0 divided by the scale factor.
    const LONG n = std::max<LONG>(0, item.GetNumber());
    if (n != 0 && r0 > 0.0)
      pWnd->SetLightPos(0, p0 * (n * 1.5 / pWnd->GetScaleFactor() * 0.01 / r0));
  }
  else if (nId == 2034 && r0 > 0.0)
  {
    // The distance and the elevation stay; the plan direction turns to the new angle.
    const double dAngle = ToRadianPiFirst(Clamp100(item.GetNumber()) * 3.6);
    // The length in the xy plane is kept while the direction is replaced: a light at (2, 0, 1)
    // with value 25, which is 90 degrees, moves to (0, 2, 1).
    const double dPlan = std::hypot(p0.x, p0.y);
    pWnd->SetLightPos(0, CVector(dPlan * std::cos(dAngle), dPlan * std::sin(dAngle), p0.z));
  }
  else if (nId == 2035 && r0 > 0.0)
  {
    // The angle from +z becomes value × 1.8 degrees at the same distance and plan direction.
    const double dAngle = ToRadianPiFirst(Clamp100(item.GetNumber()) * 1.8);
    // Value 0 puts the light on the z axis, where the plan direction is lost; the next edit then
    // starts from azimuth 0. Value 50 is 90 degrees and lays the light in the plane of the centre.
    const double dAzimuth = (p0.x == 0.0 && p0.y == 0.0) ? 0.0 : std::atan2(p0.y, p0.x);
    pWnd->SetLightPos(0, CVector(r0 * std::sin(dAngle) * std::cos(dAzimuth),
                                 r0 * std::sin(dAngle) * std::sin(dAzimuth), r0 * std::cos(dAngle)));
  }
  else if (nId == 2031)
    s.m_clrTop = item.GetColor();
  else if (nId == 2032)
    s.m_clrBottom = item.GetColor();
  else if (nId == 2036)
    s.m_bSphere = item.GetBool();
  else if (nId == 2037)
    s.m_bReferenceLine = item.GetBool();
  else if (nId == 2038)
    s.m_nSphereSlices = static_cast<int>(item.GetNumber());
  else if (nId == 2039)
    s.m_nSphereStacks = static_cast<int>(item.GetNumber());
  else if (nId == 2041)
    s.m_nOsnapSize = static_cast<int>(item.GetNumber());
  else if (nId == 2042)
    s.m_nOsnapLineWidth = static_cast<int>(item.GetNumber());
  else if (nId == 2043)
    s.m_clrOsnap = item.GetColor();
  else if (nId == 2044)
    s.m_bIndexNumber = item.GetBool();
  else if (nId == 2045)
    s.m_nIndexSize = static_cast<int>(item.GetNumber());
  else if (nId == 2046)
    s.m_strIndexFont = item.GetValue();
  else if (nId == 2047)
    s.m_dHoverTrans = Clamp100(item.GetNumber()) * 0.01;
  else if (nId == 2048)
    s.m_bAssistanceLine = item.GetBool();
  else if (nId == 2049)
    s.m_bWheelDblClk = item.GetBool();
  else if (nId == 2051)
    s.m_bFastRendering = item.GetBool();
  else if (nId == 2050)
    s.m_nFastFactor = static_cast<int>(item.GetNumber());
  else if (nId == 2052 || nId == 2053)
  {
    // The two gestures never share the plain wheel drag.
    (nId == 2052 ? s.m_strPanGesture : s.m_strRotateGesture) = item.GetValue();
    // Tested after the new value is stored. The gesture just edited wins and the other gives way:
    // choosing the wheel drag for panning while rotation has it moves rotation to the Ctrl drag.
    if (s.m_strPanGesture == kGestureWheelDrag && s.m_strRotateGesture == kGestureWheelDrag)
    {
      if (nId == 2052)
        s.m_strRotateGesture = kGestureCtrlWheelDrag;
      else
        s.m_strPanGesture = kGestureShiftWheelDrag;
      // The grid still shows the old text of the gesture that gave way.
      bRebuild = TRUE;
    }
  }
  // The branches above mostly write plain fields of the settings; this call hands them to the
  // window before the redraw is requested.
  pWnd->ApplySettings();
  pWnd->OpenGLRenderEnd();
  pWnd->InvalidateWnd();
  return bRebuild;
}

void CRenderSettingPane::OnGridNotify(UINT nCode, const CXTPPropertyGridItem& item, CXTPPropertyGrid& grid,
                                      CCmdRenderWnd* pWnd)
{
  // Apply runs only for a changed value. Nothing may read item after Rebuild, which empties the
  // grid first.
  if (nCode == kValueChanged && Apply(item, pWnd))
    Rebuild(grid, pWnd);
}
