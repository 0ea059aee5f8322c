// Unit texts and conversions. A conversion factor is kept as a numerator and a denominator, so
// that factors such as 1/10 or 1/1000 divide exactly instead of multiplying by a rounded reciprocal.
#include "Units/UnitText.h"

#include "Units/AngleUnits.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

CString WithoutBlanks(const CString& text)
{
  CString result = text;
  result.Remove(' ');
  return result;
}

struct UnitFactor
{
  double numerator = 1.0;
  double denominator = 1.0;
};

double Apply(double value, const UnitFactor& f)
{
  if (f.numerator != 1.0)
    value *= f.numerator;
  if (f.denominator != 1.0)
    value /= f.denominator;
  return value;
}

// One conversion rule: left -> right multiplies by g^gPower x multiplier / divisor.
struct UnitRule
{
  const char* left;
  const char* right;
  int gPower;
  double multiplier;
  double divisor;
};

// clang-format off
constexpr UnitRule kUnitRules[] = {
  {"kgf.m",   "N.m",   1, 1.0, 1.0},
  {"tonf.m",  "kN.m",  1, 1.0, 1.0},
  {"kgf/cm²", "N/mm²", -1, 1.0, 1.0},
  {"kgf/cm²", "kN/m²", 2, 1.0, 1.0},
  {"kgf/cm²", "MPa",   -1, 1.0, 1.0},
  {"kgf/cm³", "kN/m³", 4, 1.0, 1.0},
  {"kgf/m",   "N/m",   1, 1.0, 1.0},
  {"kgf/m²",  "N/m²",  1, 1.0, 1.0},
  {"kgf/m³",  "kN/m³", -2, 1.0, 1.0},
  {"tonf/m³", "kN/m³", 1, 1.0, 1.0},
  {"tonf/m²", "kN/m²", 1, 1.0, 1.0},
  {"tonf/m",  "kN/m",  1, 1.0, 1.0},
  {"tonf",    "kN",    1, 1.0, 1.0},
  {"kgf",     "N",     1, 1.0, 1.0},
  {"cm",      "mm",    0, 10.0, 1.0},
  {"cm²",     "mm²",   0, 1e2, 1.0},
  {"cm³",     "mm³",   0, 1e3, 1.0},
  {"cm⁴",     "mm⁴",   0, 1e4, 1.0},
  {"도",      "rad",   0, kRadiansPerDegree, 1.0},
  {"mm",      "m",     0, 1.0, 1e3},
  {"mm²",     "m²",    0, 1.0, 1e6},
  {"mm³",     "m³",    0, 1.0, 1e9},
  {"mm⁴",     "m⁴",    0, 1.0, 1e12},
  {"N",       "kN",    0, 1.0, 1e3},
  {"N/mm",    "kN/m",  0, 1.0, 1.0},
  {"N/mm²",   "kN/m²", 0, 1e3, 1.0},
  {"N/mm³",   "kN/m³", 0, 1e6, 1.0},
  {"N.mm",    "kN.m",  0, 1.0, 1e6},
  {"mm",      "cm",    0, 1.0, 10.0},
  {"mm²",     "cm²",   0, 1.0, 1e2},
  {"mm³",     "cm³",   0, 1.0, 1e3},
  {"mm⁴",     "cm⁴",   0, 1.0, 1e4},
  {"kgf",     "tonf",  0, 1.0, 1e3},
  {"kgf/mm",  "tonf/m", 0, 1.0, 1.0},
  {"kgf/mm",  "kgf/m", 0, 1e3, 1.0},
  {"kgf/mm²", "tonf/m²", 0, 1e3, 1.0},
  {"kgf/mm²", "kgf/m²", 0, 1e6, 1.0},
  {"kgf/mm²", "kgf/cm²", 0, 1e2, 1.0},
  {"kgf/mm³", "tonf/m³", 0, 1e6, 1.0},
  {"kgf/mm³", "kgf/m³", 0, 1e9, 1.0},
  // kgf to N by g, cm to m by 1/100.
  {"kgf.cm",  "N.m",   1, 1.0, 1e2},
};
// clang-format on

// The factor from one blank-free unit text to another; false when no rule joins them.
bool FindUnitFactor(const CString& from, const CString& to, double g, UnitFactor& factor)
{
  for (const UnitRule& rule : kUnitRules)
  {
    const bool forward = from == rule.left && to == rule.right;
    if (!forward && !(from == rule.right && to == rule.left))
      continue;
    const double gPart = std::pow(g, std::abs(rule.gPower));
    UnitFactor f;
    f.numerator = rule.multiplier * (rule.gPower > 0 ? gPart : 1.0);
    f.denominator = rule.divisor * (rule.gPower < 0 ? gPart : 1.0);
    if (!forward)
      std::swap(f.numerator, f.denominator);
    factor = f;
    return true;
  }
  return false;
}

// How a base-unit value becomes a value in a unit, and how that unit reaches its SI counterpart.
struct BaseUnitRow
{
  const char* unit;
  double multiplier;
  double divisor;
  bool siByGravity; // the SI value is the value x g (kgf/mm² to N/mm²); else through the unit rules
};

// clang-format off
constexpr BaseUnitRow kBaseUnitRows[] = {
  {"kgf",     1.0, 1.0,  false},
  {"tonf",    1.0, 1e3,  false},
  {"kgf.m",   1.0, 1e3,  false},
  {"tonf.m",  1.0, 1e6,  false},
  {"kgf/cm²", 1e2, 1.0,  false},
  {"kgf/m²",  1e6, 1.0,  false},
  {"kgf/m³",  1e9, 1.0,  false},
  {"tonf/m",  1.0, 1.0,  false},
  {"tonf/m²", 1e3, 1.0,  false},
  {"tonf/m³", 1e6, 1.0,  false},
  {"cm",      1.0, 10.0, false},
  {"cm²",     1.0, 1e2,  false},
  {"cm³",     1.0, 1e3,  false},
  {"cm⁴",     1.0, 1e4,  false},
  {"도",      1.0, 1.0,  false},
  {"MPa",     1.0, 1.0,  true},
  {"kgf/mm²", 1.0, 1.0,  true},
};
// clang-format on

} // namespace

CString GetUnitStringSI(const CString& unit, BOOL si, int variant)
{
  if (!si)
    return unit;
  const CString u = WithoutBlanks(unit);
  if (u == "kgf/cm²")
  {
    switch (variant)
    {
    case 0: return "MPa";
    case 1: return "N/mm²";
    case 2: return "kN/m²";
    default: return CString();
    }
  }
  // clang-format off
  static constexpr const char* kCounterparts[][2] = {
    {"kgf", "N"}, {"tonf", "kN"}, {"kgf.m", "N.m"}, {"tonf.m", "kN.m"}, {"kgf/cm³", "kN/m³"},
    {"kgf/m", "N/m"}, {"kgf/m²", "N/m²"}, {"kgf/m³", "kN/m³"}, {"tonf/m³", "kN/m³"},
    {"tonf/m²", "kN/m²"}, {"tonf/m", "kN/m"}, {"cm", "mm"}, {"cm²", "mm²"}, {"cm³", "mm³"},
    {"cm⁴", "mm⁴"}, {"도", "rad"}, {"kgf.cm", "N.m"},
  };
  // clang-format on
  for (const auto& pair : kCounterparts)
    if (u == pair[0])
      return pair[1];
  return CString();
}

double GetValueUnitChange(double value, const CString& from, const CString& to, double g)
{
  const CString f = WithoutBlanks(from);
  const CString t = WithoutBlanks(to);
  if (f == t)
    return value;
  UnitFactor factor;
  return FindUnitFactor(f, t, g, factor) ? Apply(value, factor) : value;
}

double GetValueUnitFromBase(double value, const CString& unit, int system)
{
  if (system != 0 && system != 1)
    return value;
  const CString u = WithoutBlanks(unit);
  for (const BaseUnitRow& row : kBaseUnitRows)
  {
    if (u != row.unit)
      continue;
    UnitFactor factor{row.multiplier, row.divisor};
    if (system == 1)
    {
      // One multiplication and one division for both steps, so no step adds its own rounding.
      UnitFactor si{row.siByGravity ? kUnitGravity : 1.0, 1.0};
      if (!row.siByGravity)
        FindUnitFactor(u, GetUnitStringSI(u, TRUE, 0), kUnitGravity, si);
      factor.numerator *= si.numerator;
      factor.denominator *= si.denominator;
    }
    return Apply(value, factor);
  }
  return value;
}
