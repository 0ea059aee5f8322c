// The shared steps of the catalogue figures.
#include "Catalogue/CatalogueFrame.h"

#include "Entry/DrawFrame.h"

#include "Text/NumberText.h"

#include <cmath>

namespace KsarDraw
{

// Holds the steps that the section figures share once their outline is drawn. BeginCatalogueDims
// must run after the outline and before any chain, because its diagonal is that of what is already
// on the child; the caller turns it into a scale for SetCatalogueDimScale, which the chains and
// leaders then rely on.
double BeginCatalogueDims(const CKsarDBDrawStd* pStd, CSkedra& child)
{
  SelectEnv(pStd, &child, 40);
  child.SetCalcExtRect(nullptr, nullptr);
  const CDRect ext = child.GetExtRect();
  // An outline 300 wide and 400 high gives 500.
  return std::sqrt((ext.right - ext.left) * (ext.right - ext.left) +
                   (ext.bottom - ext.top) * (ext.bottom - ext.top));
}

void SetCatalogueDimScale(CSkedra& child, double dScale)
{
  child.SetScaleDim(dScale);
  child.SetDimVLen(5);
  child.SetDimExo(0);
}

CString NumberText(double value)
{
  return GetStringOneDecimal(value);
}

void CatalogueChain(CSkedra& child, const char* side, double x, double y, double length, const CString& upper,
                    const CString& lower, int row)
{
  child.SetDirection(side);
  child.DimMoveTo(x, y, row, "", 0, 1, 0);
  child.DimLineToExtend(length, row, upper, lower, 1, 0, 0);
}

void CatalogueOverChain(CSkedra& child, const char* side, double x, double y, double length,
                        const CString& upper, const CString& lower, int code)
{
  child.SetDirection(side);
  child.DimMoveTo(x, y, 0, "", 0, 1, 0);
  child.DimLineToOverExtend(length, upper, lower, code);
}

void CatalogueLeader(CSkedra& child, double x, double y, int code, const CString& upper, const CString& lower)
{
  // Reads the scale at call time, so it must be set first: scale 8 gives both lengths 56.
  const double len = 7.0 * child.GetScaleDim();
  child.GiSiArrowExtend(x, y, len, len, code, upper, lower, 0);
}

} // namespace KsarDraw
