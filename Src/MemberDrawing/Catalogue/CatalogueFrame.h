// The shared steps of the catalogue figures: the dimension set-up from the outline's extent and the
// dimension calls with their fixed flags and number texts.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// Environment 40, then the diagonal of the child's extent as drawn so far (the outline).
double BeginCatalogueDims(const CKsarDBDrawStd* pStd, CSkedra& child);
// Dimension scale, vertical length 5 and extension gap 0.
void SetCatalogueDimScale(CSkedra& child, double dScale);
// The number text of a catalogue value: one decimal when one remains, empty for 0.
CString NumberText(double value);
// A new chain on the side from the point on the row, one step with the two texts.
void CatalogueChain(CSkedra& child, const char* side, double x, double y, double length, const CString& upper,
                    const CString& lower, int row = 0);
// A new chain on the side from the point, one step with the texts outside.
void CatalogueOverChain(CSkedra& child, const char* side, double x, double y, double length,
                        const CString& upper, const CString& lower, int code);
// A radius leader from the point with both lengths 7 × the dimension scale.
void CatalogueLeader(CSkedra& child, double x, double y, int code, const CString& upper,
                     const CString& lower);

} // namespace KsarDraw
