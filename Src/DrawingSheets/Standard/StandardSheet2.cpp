// The second standard sheet: the design-method box. The material, anchor and pile tables of this
// sheet are still to come.
#include "Standard/KsarPagePyojun.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

namespace
{
constexpr DWORD kStandardDesign = 0x1;
} // namespace

void CKsarPagePyojun::DrawStandardSheet2(CSkedra* pDom)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !GetSite() || !pOpt)
    return;
  const double S = GetScalePyojun(-1);
  if (pOpt->m_dwStandard & kStandardDesign)
  {
    CSkedra box = NewPieceCanvas(*pDom, S);
    DrawDesignMethod(&box);
    PlaceStandardBlock(*GetSet(), *pDom, box, S, CDPoint(770.0, 570.0), 20000, "설계법");
  }
}
