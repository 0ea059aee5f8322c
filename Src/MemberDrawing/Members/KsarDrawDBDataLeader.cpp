// CKsarDrawDBData: the two-text leader.
#include "Members/KsarDrawDBData.h"

#include "Skedra/Skedra.h"

// Draws a leader through pDom, its shelf as long as the wider of the two texts.
void CKsarDrawDBData::GiSiArrowExtend(CSkedra* pDom, double x, double y, double dLength, CString strUpper,
                                      CString strLower, LONG nCode, int nSide)
{
  if (!pDom)
    return;
  const double upper = pDom->GetTextWidth(strUpper, 0);
  const double lower = pDom->GetTextWidth(strLower, 0);
  double shelf = upper > lower ? upper : lower;
  const bool backCodes = nCode >= 3 && nCode <= 6;
  // Codes 3 to 6 reverse the side's sense: for widths 30 and 20, side 0 gives -30 with code 4 but
  // 30 with code 1.
  if (backCodes ? nSide == 0 : nSide != 0)
    shelf = -shelf;
  pDom->GiSiArrowExtend(x, y, dLength, shelf, static_cast<int>(nCode), strUpper, strLower, 0);
}
