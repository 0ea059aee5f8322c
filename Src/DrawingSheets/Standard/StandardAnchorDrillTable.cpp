// The anchor drilling tables of the second standard sheet: the general sheets' listing of a soil
// group's anchors, split into tables of the option's rows and placed side by side.
#include "General/AnchorDrillTables.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"
#include "Standard/KsarPagePyojun.h"

#include <algorithm>
#include <vector>

namespace
{
// clang-format off
constexpr LONG   kEnvTable     = 40;
constexpr LONG   kMaxTables    = 100;   // ids 23100 + k stay below the next range
constexpr LONG   kFirstTableId = 23100;
constexpr double kTableTop     = 500.0; // paper mm
constexpr double kTableGap     = 10.0;  // paper mm
// clang-format on
} // namespace

void CKsarPagePyojun::DrawAnchorDrillTable(CSkedra* pDom, LONG g, double dFirstX)
{
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const SAnchorDrillRows rows = CollectAnchorDrillRows(*pSite, g);
  if (rows.walls.empty())
    return;
  const std::vector<LONG> tables = SplitAnchorTables(rows, pOpt->m_nAnchorTableRows);
  const double S = pDom->GetScaleDim();
  double x = dFirstX;
  LONG nFrom = 0;
  for (std::size_t t = 0; t < tables.size() && static_cast<LONG>(t) < kMaxTables; ++t)
  {
    CSkedra table = NewPieceCanvas(*pDom, S);
    const CDPoint body = DrawAnchorDrillHeader(*set.m_pPelmoOptionStd, table, CDPoint(0.0, 0.0), kEnvTable);
    DrawAnchorDrillBody(*set.m_pPelmoOptionStd, table, rows, nFrom, tables[t], body, kEnvTable);
    nFrom += tables[t];
    // Each table right of the one before, 10 mm apart, rather than all on one spot.
    const CDRect e = PlaceMovedPiece(set, *pDom, table, CDPoint(x * S, kTableTop * S),
                                     kFirstTableId + static_cast<LONG>(t), "앵커천공표");
    x += (e.right - e.left) / S + kTableGap;
  }
}
