// The render settings: the table of stored entries with their ranges, loading, saving and clamping.
#include "RenderSettings.h"

#include "Numbers.h"
#include "WinApp.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

// Loads, saves and clamps from one table that ties each entry name to a member pointer, a kind and
// a range, so a new scalar setting needs one more row. The switches and positions of the two
// lights are arrays and run through loops of their own, with entry names built per light. Load
// overwrites only what the profile holds in readable form and ends with Clamp, which also settles
// the pair of gestures. Save writes the values as they stand, without clamping.
const char* const CVxRenderSettings::kSection = "Render Settings";

namespace
{

using S = CVxRenderSettings;

// What a stored value is: flags are BOOL fields, stored as 0 or 1.
enum class Kind : int
{
  Number,
  Whole,
  Flag,
  Colour,
  Text,
};

// One stored value: its entry name, its kind, where it lives and its range.
struct Entry
{
  const char* name;
  Kind kind;
  // The alternative held picks the branch in Clamp, Load and Save. BOOL fields and whole numbers
  // are both int S::*, so only kind tells them apart. get_if returns a pointer to the member
  // pointer, hence this->**p, which reads as this->*(*p).
  std::variant<double S::*, int S::*, COLORREF S::*, CString S::*> field;
  // Both bounds are inclusive and are read for Number and Whole only; other kinds leave them at 0.
  double lo = 0.0;
  double hi = 0.0;
};

// clang-format off
const std::vector<Entry>& Entries()
{
  // Built once, on the first call. A Number or Whole row needs lo not above hi, as std::clamp
  // demands, and a Number's default must lie in its range, because Clamp falls back to it
  // unchecked.
  static const std::vector<Entry> entries = {
    {"LightAmbient", Kind::Number, &S::m_dLightAmbient, 0.0, 1.0},
    {"LightDiffuse", Kind::Number, &S::m_dLightDiffuse, 0.0, 1.0},
    {"LightSpecular", Kind::Number, &S::m_dLightSpecular, 0.0, 1.0},
    {"MaterialAmbient", Kind::Number, &S::m_dMatAmbient, 0.0, 1.0},
    {"MaterialDiffuse", Kind::Number, &S::m_dMatDiffuse, 0.0, 1.0},
    {"MaterialSpecular", Kind::Number, &S::m_dMatSpecular, 0.0, 1.0},
    {"Shininess", Kind::Number, &S::m_dShininess, 0.0, 128.0},
    {"PerspectiveMove", Kind::Number, &S::m_dPerspMove, 0.001, 0.002},
    {"PerspectiveRotate", Kind::Number, &S::m_dPerspRotate, 0.05, 5.0},
    {"PerspectiveWheel", Kind::Number, &S::m_dPerspWheel, 0.01, 1.0},
    {"TopBackColor", Kind::Colour, &S::m_clrTop},
    {"BottomBackColor", Kind::Colour, &S::m_clrBottom},
    {"UseSphere", Kind::Flag, &S::m_bSphere},
    {"SphereSlices", Kind::Whole, &S::m_nSphereSlices, 3, 128},
    {"SphereStacks", Kind::Whole, &S::m_nSphereStacks, 2, 128},
    {"UseReferenceLine", Kind::Flag, &S::m_bReferenceLine},
    {"OsnapSize", Kind::Whole, &S::m_nOsnapSize, 2, 100},
    {"OsnapLineWidth", Kind::Whole, &S::m_nOsnapLineWidth, 1, 10},
    {"OsnapColor", Kind::Colour, &S::m_clrOsnap},
    {"ShowIndexNumber", Kind::Flag, &S::m_bIndexNumber},
    {"IndexTextSize", Kind::Whole, &S::m_nIndexSize, 6, 72},
    {"IndexTextFont", Kind::Text, &S::m_strIndexFont},
    {"HoverTransparency", Kind::Number, &S::m_dHoverTrans, 0.0, 1.0},
    {"AssistanceLine", Kind::Flag, &S::m_bAssistanceLine},
    {"WheelDoubleClick", Kind::Flag, &S::m_bWheelDblClk},
    {"FastRendering", Kind::Flag, &S::m_bFastRendering},
    {"FastRenderingFactor", Kind::Whole, &S::m_nFastFactor, 1, S::kMaxFastFactor},
    {"PanGesture", Kind::Text, &S::m_strPanGesture},
    {"RotateGesture", Kind::Text, &S::m_strRotateGesture},
    {"RotateAboutSelection", Kind::Flag, &S::m_bRotateSelected},
  };
  return entries;
}
// clang-format on

// The light entries, per light and per field.
CString LightEntry(int n, const char* what)
{
  // Light 1 with "PosX" gives "Light1PosX".
  CString s;
  s.Format("Light%d%s", n, what);
  return s;
}

// Returns FALSE and leaves out untouched when the entry is absent, empty or not wholly a number:
// "0.5x" stops the parse at the x. The texts "nan" and "inf" do parse, so callers have to expect
// non-finite values.
BOOL ReadNumber(CWinApp& app, const char* entry, double& out)
{
  if (!app.GetProfileStore().HasEntry(S::kSection, entry))
    return FALSE;
  const CString text = app.GetProfileString(S::kSection, entry);
  char* end = nullptr;
  const double d = _tcstod(text, &end);
  if (text.IsEmpty() || !end || *end != '\0')
    return FALSE;
  out = d;
  return TRUE;
}

BOOL WriteNumber(CWinApp& app, const char* entry, double d)
{
  CString text;
  // 17 significant digits bring a double back unchanged: 0.1 is stored as 0.10000000000000001,
  // while a whole 24 is still written as 24.
  text.Format("%.17g", d);
  return app.WriteProfileString(S::kSection, entry, text);
}

double ClampOr(double d, double lo, double hi, double fallback)
{
  // The finite test comes first because NaN compares false with both bounds and would pass through
  // std::clamp. An infinity also takes the fallback, not the nearer bound.
  return std::isfinite(d) ? std::clamp(d, lo, hi) : fallback;
}

} // namespace

void CVxRenderSettings::Clamp()
{
  const CVxRenderSettings defaults;
  // Text entries match no branch here and are checked after the loop. A colour keeps its low 24
  // bits, so 0xFF102030 becomes 0x102030.
  for (const Entry& e : Entries())
  {
    if (auto p = std::get_if<double S::*>(&e.field))
      this->**p = ClampOr(this->**p, e.lo, e.hi, defaults.**p);
    else if (auto q = std::get_if<int S::*>(&e.field); q && e.kind == Kind::Flag)
      this->**q = this->**q ? TRUE : FALSE;
    else if (q)
      this->**q = std::clamp(this->**q, static_cast<int>(e.lo), static_cast<int>(e.hi));
    else if (auto c = std::get_if<COLORREF S::*>(&e.field))
      this->**c &= 0xFFFFFFu;
  }
  for (int n = 0; n < 2; ++n)
  {
    m_bUseLight[n] = m_bUseLight[n] ? TRUE : FALSE;
    // One bad coordinate resets the whole position, so a light never ends up at a mix of stored
    // and default coordinates through this repair.
    if (!std::isfinite(m_vLightPos[n].x) || !std::isfinite(m_vLightPos[n].y) || !std::isfinite(m_vLightPos[n].z))
      m_vLightPos[n] = defaults.m_vLightPos[n];
  }
  // An unknown pan text becomes the plain wheel drag here, which can newly clash with the rotation
  // text. The clash is therefore tested only after both texts are valid, and the rotation gives
  // way.
  if (m_strPanGesture != kGestureWheelDrag && m_strPanGesture != kGestureShiftWheelDrag)
    m_strPanGesture = defaults.m_strPanGesture;
  if (m_strRotateGesture != kGestureWheelDrag && m_strRotateGesture != kGestureCtrlWheelDrag)
    m_strRotateGesture = defaults.m_strRotateGesture;
  // The plain wheel drag serves one gesture only.
  if (m_strPanGesture == kGestureWheelDrag && m_strRotateGesture == kGestureWheelDrag)
    m_strRotateGesture = kGestureCtrlWheelDrag;
  if (m_strIndexFont.IsEmpty())
    m_strIndexFont = defaults.m_strIndexFont;
}

void CVxRenderSettings::Load(CWinApp& app)
{
  for (const Entry& e : Entries())
  {
    if (auto p = std::get_if<CString S::*>(&e.field))
    {
      if (app.GetProfileStore().HasEntry(kSection, e.name))
        this->**p = app.GetProfileString(kSection, e.name);
      continue;
    }
    // Numeric kinds all pass through a double. A whole number is rounded and held to 1e9 either
    // way before the cast, since casting a double beyond the range of int is undefined; Clamp then
    // applies the row's range, so a SphereSlices of 1e12 ends at 128. A colour outside 0 to
    // 0xFFFFFF is dropped and the current one stays.
    double d = 0.0;
    if (!ReadNumber(app, e.name, d))
      continue;
    if (auto p = std::get_if<double S::*>(&e.field))
      this->**p = d;
    else if (auto q = std::get_if<int S::*>(&e.field); q && e.kind == Kind::Flag)
      this->**q = d != 0.0 ? TRUE : FALSE;
    else if (q && std::isfinite(d))
      this->**q = static_cast<int>(std::clamp(std::round(d), -1e9, 1e9));
    else if (auto c = std::get_if<COLORREF S::*>(&e.field); c && d >= 0.0 && d <= 0xFFFFFF)
      this->**c = static_cast<COLORREF>(d);
  }
  for (int n = 0; n < 2; ++n)
  {
    double d = 0.0;
    if (ReadNumber(app, LightEntry(n, "On"), d))
      m_bUseLight[n] = d != 0.0 ? TRUE : FALSE;
    // Each coordinate is read by itself, so a missing PosY keeps the current y beside a stored x
    // and z.
    double* coords[3] = {&m_vLightPos[n].x, &m_vLightPos[n].y, &m_vLightPos[n].z};
    const char* names[3] = {"PosX", "PosY", "PosZ"};
    for (int i = 0; i < 3; ++i)
      if (ReadNumber(app, LightEntry(n, names[i]), d))
        *coords[i] = d;
  }
  // Has to come last: the values above are stored without regard to their ranges or to each other.
  Clamp();
}

BOOL CVxRenderSettings::Save(CWinApp& app) const
{
  // The results are gathered with &=, which does not short-circuit, so the remaining entries are
  // still written after one fails.
  BOOL bOk = TRUE;
  for (const Entry& e : Entries())
  {
    if (auto p = std::get_if<double S::*>(&e.field))
      bOk &= WriteNumber(app, e.name, this->**p);
    else if (auto q = std::get_if<int S::*>(&e.field); q && e.kind == Kind::Flag)
      bOk &= WriteNumber(app, e.name, this->**q ? 1 : 0);
    else if (q)
      bOk &= WriteNumber(app, e.name, this->**q);
    else if (auto c = std::get_if<COLORREF S::*>(&e.field))
      bOk &= WriteNumber(app, e.name, this->**c);
    else if (auto s = std::get_if<CString S::*>(&e.field))
      bOk &= app.WriteProfileString(kSection, e.name, this->**s);
  }
  for (int n = 0; n < 2; ++n)
  {
    bOk &= WriteNumber(app, LightEntry(n, "On"), m_bUseLight[n] ? 1 : 0);
    bOk &= WriteNumber(app, LightEntry(n, "PosX"), m_vLightPos[n].x);
    bOk &= WriteNumber(app, LightEntry(n, "PosY"), m_vLightPos[n].y);
    bOk &= WriteNumber(app, LightEntry(n, "PosZ"), m_vLightPos[n].z);
  }
  return bOk ? TRUE : FALSE;
}
