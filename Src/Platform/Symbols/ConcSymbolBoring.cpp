// CConcSymbol: the boring column.
#include "ConcSymbol.h"

#include "BoringData.h"
#include "Skedra/SkedraBase.h"
#include "SoilNameTable.h"
#include "SymbolHatchPatterns.h"
#include "SymbolText.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// The hatch of a soil group's band.
const char* HatchOfGroup(ESoilGroup group)
{
  // Rock, and a group value with no case here, leaves the switch and takes the concrete pattern
  // below.
  switch (group)
  {
  case ESoilGroup::Clay:
    return "ANSI31";
  case ESoilGroup::Sand:
  case ESoilGroup::Gravel:
    return kHatchEarth;
  case ESoilGroup::Rock:
    break;
  }
  return kHatchConcrete;
}

constexpr double kTextGap = 1.0; // paper mm
constexpr double kHatchScale = 1000.0;

} // namespace

void CConcSymbol::DrawBoringSymbol(CSkedraBase* canvas, const CBoringDataEx* layers, double, double, double,
                                   int, double, int, const CString& name, double width, int, int, double, int,
                                   int, int) const
{
  // The declaration defaults width to 0, so a call that leaves it out draws nothing, not even the
  // column name.
  if (canvas == nullptr || layers == nullptr || !std::isfinite(width) || width <= 0.0)
    return;
  const double s = canvas->GetScaleDim();
  const double textScale = Context().dTextScale;
  const double half = width / 2.0;
  WriteSymbolText(*canvas, CDPoint(0.0, kTextGap * s), name, textScale, 1, 1);

  // Holds the bottom of the last band drawn. Depths count down from y = 0, so it only ever
  // decreases.
  double top = 0.0;
  for (INT_PTR i = 0; i < layers->GetBoringSize(); ++i)
  {
    const CBoringData* layer = layers->GetBoringByIndex(i);
    // A skipped layer leaves top as it was, so the next band starts at the last drawn bottom and
    // the column has no gap.
    if (layer == nullptr || !std::isfinite(layer->m_dDepth))
      continue;
    // Depths are measured from the column's top and are not thicknesses: layers at 2 m and 5 m
    // give bands from 0 to -2000 and from -2000 to -5000.
    const double bottom = -layer->m_dDepth * kMmPerM;
    if (!(bottom < top))
      continue; // a layer that does not reach below the previous one has no band
    canvas->HatchRect(CDPoint(-half, top), CDPoint(half, top), CDPoint(half, bottom), CDPoint(-half, bottom),
                      HatchOfGroup(GetSoilGroupOfCode(layer->m_nSoilCode)), kHatchScale);
    canvas->Rectangle(-half, top, half, bottom);
    const double middle = (top + bottom) / 2.0;
    const double x = half + kTextGap * s;
    // The name sits half a gap above the band's middle and the N text hangs half a gap below it,
    // so the two never share a line.
    WriteSymbolText(*canvas, CDPoint(x, middle + 0.5 * kTextGap * s), GetSoilName(layer->m_nSoilCode),
                    textScale, 0, 1);
    CString n;
    n.Format("N=%d", layer->m_nNValue);
    WriteSymbolText(*canvas, CDPoint(x, middle - 0.5 * kTextGap * s), n, textScale, 0, 3);
    top = bottom;
  }
}
