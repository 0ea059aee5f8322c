// The second standard sheet: the design-method box, the material table with its title, the anchor
// length tally with its title and the anchor material table. The drilling tables of anchors and piles
// are still to come.
#include "Standard/KsarPagePyojun.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

namespace
{
// clang-format off
constexpr DWORD kStandardDesign      = 0x1;
constexpr DWORD kStandardMaterial    = 0x20;
constexpr DWORD kStandardAnchorTally = 0x100;
constexpr DWORD kStandardAnchorBM    = 0x200;
// clang-format on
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
  CKsarOutDrawStd& set = *GetSet();
  if (pOpt->m_dwStandard & kStandardMaterial)
  {
    CSkedra tables = NewPieceCanvas(*pDom, S);
    DrawMaterialTable(&tables);
    tables.SetCalcExtRect();
    const CDRect E = tables.GetExtRect();
    *pDom << tables;
    CSkedra title = NewPieceCanvas(*pDom, S);
    PlaceSheetTitle(set, *pDom, title, "재 료 표", -1.0, 0,
                    CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 20.0), S, 22010, "재료표 제목");
  }
  const BOOL bAnchors = GetSite()->IsAnchor(-1);
  if ((pOpt->m_dwStandard & kStandardAnchorTally) && bAnchors)
  {
    CSkedra tally = NewPieceCanvas(*pDom, S);
    DrawAnchorLengthTally(&tally);
    const CDRect E = PlaceMovedPiece(set, *pDom, tally, CDPoint(530.0 * S, 250.0 * S), 22200, "Anchor 소요장 집계");
    CSkedra title = NewPieceCanvas(*pDom, S);
    PlaceSheetTitle(set, *pDom, title, "Anchor 소요장 집계", -1.0, 0,
                    CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 20.0), S, 22210, "Anchor 소요장 제목");
  }
  if ((pOpt->m_dwStandard & kStandardAnchorBM) && bAnchors)
  {
    CSkedra table = NewPieceCanvas(*pDom, S);
    DrawAnchorMaterialTable(&table);
    PlaceStandardBlock(set, *pDom, table, S, CDPoint(530.0, 150.0), 22300, "앵커재료표");
  }
}
