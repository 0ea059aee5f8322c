// CKsarDrawDBData: the box-type sheet-pile wall in plan (boxes of two U piles, all or alternate) and
// one U sheet pile drawn from the project root's profile template.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DetailSection.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/SectionFields.h"

#include "ProgramSettingMng.h"
#include "Root/KsarDataStd.h"

#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

using namespace KsarDraw;

namespace
{

// The root's input option (flag 20): the sheet piles drawn as simplified outlines.
constexpr int kSheetPileDrawOption = 19;
// A rest of more than this part of a width past the whole positions gets one position more.
constexpr double kExtraPileRest = 0.2;

// The box table of a box type and the field of its name (index type − 1).
struct CBoxTable
{
  const char* table;
  const char* nameField;
};
constexpr CBoxTable kBoxTables[] = {
    {"SheetPile_AllBoxType", "Field17"},
    {"SheetPile_AlternateBoxType", "Field15"},
    {"SheetPile_AlternateDoubleBoxTyp", "Field14"},
};

// A pile of a box position: its row's height, the point and the turn, and its label.
struct CBoxPile
{
  const CDBMatSheetPile* pile;
  CDPoint point;
  double angle;
  const char* label;
};

// The U pile whose id stands in the field of the box row; an empty or non-integer answer gives an
// empty record.
CDBMatSheetPile BoxPartPile(const CKsarDBDrawStd* pStd, const char* table, LONG nBox, const char* field)
{
  const CString text = SectionField(pStd, table, nBox, field);
  const std::string_view v(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  LONG id = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), id);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size())
    return CDBMatSheetPile();
  return DetailSheetPileById(pStd->GetDBDefault(), "SheetPile", "Field3", id);
}

} // namespace

void CKsarDrawDBData::DrawSheetPileAnthorType(CSkedra* pDom, LONG nBoxType, LONG nSection, CDPoint start,
                                              CDPoint end, CDPoint dir, int bDetail, int bStraight)
{
  if (m_pDBDrawStd && m_pDBDrawStd->m_pFigureLog)
    m_pDBDrawStd->m_pFigureLog->Record({"DrawSheetPileAnthorType",
                                        {double(nBoxType), double(nSection), start.x, start.y, end.x, end.y,
                                         dir.x, dir.y, double(bDetail), double(bStraight)},
                                        {}});
  if (!pDom || !m_pDBDrawStd || nBoxType < 1 || nBoxType > 3)
    return;
  if (!AllFinite({start.x, start.y, end.x, end.y, dir.x, dir.y}))
    return;
  const CBoxTable& box = kBoxTables[nBoxType - 1];
  const CDBMatSheetPile boxRow =
      DetailSheetPileById(m_pDBDrawStd->GetDBDefault(), box.table, box.nameField, nSection);
  const CDBMatSheetPile A = BoxPartPile(m_pDBDrawStd, box.table, nSection, "Field2");
  const CDBMatSheetPile B = BoxPartPile(m_pDBDrawStd, box.table, nSection, "Field3");
  const double W = nBoxType == 1 ? boxRow.m_dB : A.m_dB;
  const double H = nBoxType == 1 ? boxRow.m_dH : A.m_dH;
  if (!AllFinite({W, H, A.m_dH, B.m_dH}) || !IsUsableDivisor(W) || W < 0.0)
    return;
  const double L = (end - start).GetLength();
  int n = CountOf(L / W, kMaxWallPlanCount);
  if (Beyond(L - n * W, kExtraPileRest * W) && n < kMaxWallPlanCount)
    ++n;
  const double s = bStraight || dir.x >= 0.0 ? 1.0 : -1.0;
  const double y0 = start.y;

  CSkedra dims = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra figure = MakeChild(m_pDBDrawStd, pDom, 20);
  const double leader = nBoxType == 1 ? 50.0 : 75.0;
  for (int i = 0; i < n; ++i)
  {
    const double x = start.x + s * (i + 0.5) * W;
    // The upper pile of a box first; a single pile alone.
    std::vector<CBoxPile> piles;
    if (nBoxType == 1)
    {
      const double g = boxRow.m_dH - A.m_dH - B.m_dH;
      const bool even = i % 2 == 0;
      const double y = even ? y0 + 10.0 : y0 - 10.0;
      piles = {{even ? &A : &B, {x, y + g / 2.0}, 0.0, even ? "A" : "B"},
               {even ? &B : &A, {x, y - g / 2.0}, 180.0, even ? "B" : "A"}};
    }
    else if (nBoxType == 2)
    {
      const double y = y0 + 10.0;
      if (i % 2 == 0)
        piles = {{&A, {x, y + 20.0}, 180.0, "A"}};
      else
        piles = {{&A, {x, y + 20.0}, 0.0, "A"}, {&B, {x, y - 20.0}, 180.0, "B"}};
    }
    else
    {
      switch (i % 4)
      {
      case 0:
        piles = {{&A, {x, y0}, 180.0, "A"}};
        break;
      case 1:
        piles = {{&A, {x, y0}, 0.0, "A"}};
        break;
      case 2:
        piles = {{&B, {x, y0 + 30.0}, 0.0, "B"}, {&A, {x, y0 - 10.0}, 180.0, "A"}};
        break;
      default:
        piles = {{&A, {x, y0 + 10.0}, 0.0, "A"}, {&B, {x, y0 - 30.0}, 180.0, "B"}};
        break;
      }
    }
    for (const CBoxPile& p : piles)
      DrawSheetPile(&figure, p.pile->m_nID, p.point, p.angle);
    if (i == 0)
    {
      figure.SetCalcExtRect();
      const CDRect r = figure.GetExtRect();
      const double diagonal = std::hypot(r.right - r.left, r.bottom - r.top);
      dims.SetScaleDim(diagonal * 0.008 * (nBoxType == 1 ? 2.0 : 3.0));
      dims.SetDimVLen(5.0);
      dims.SetDimExo(0.0);
    }
    // Labels: type 1 on positions 0 and 1, types 2 and 3 on the first two and four positions.
    const int labelled = nBoxType == 3 ? 4 : 2;
    if (bDetail && i < labelled)
    {
      const bool single = piles.size() == 1;
      for (std::size_t k = 0; k < piles.size(); ++k)
      {
        const CBoxPile& p = piles[k];
        // A single pile turned over (angle 180) is labelled below its centre; one open side up, above.
        const bool upper = single ? p.angle == 0.0 : k == 0;
        const double y = single && p.angle != 0.0 ? p.point.y - p.pile->m_dH
                         : upper                  ? p.point.y + p.pile->m_dH
                                                  : p.point.y - p.pile->m_dH;
        GiSiArrowExtend(&dims, x + 0.2 * W, y, leader, p.label, "", single || upper ? 1 : 7, 0);
      }
    }
    if (bDetail && nBoxType == 1 && i == 1)
    {
      dims.SetDirection("BOTTOM");
      dims.DimMoveTo(x - W / 2.0, y0 - H / 2.0, 0);
      dims.DimLineToExtend(W, 0, CProgramSettingMng::Comma(W), "W");
      dims.SetDirection("LEFT");
      dims.DimMoveTo(x, piles[1].point.y - A.m_dH, 0);
      dims.DimLineToExtend(H, 0, CProgramSettingMng::Comma(H), "H");
    }
  }
  if (bStraight)
  {
    figure.LineTo(start.x, y0 + H, start.x + L, y0 + H);
    figure.LineTo(start.x, y0 + 3.0 * H, start.x + L, y0 + 3.0 * H);
  }
  if (!bDetail)
    figure.Rotate(start, s < 0.0 ? CDPoint(-dir.x, -dir.y) : dir);
  figure << dims;
  Merge(pDom, figure);
}

void CKsarDrawDBData::DrawSheetPileDom(CSkedra* pDom, double dWidth, double dHeight, double dThick,
                                       CDPoint centre, double dAngle)
{
  if (m_pDBDrawStd && m_pDBDrawStd->m_pFigureLog)
    m_pDBDrawStd->m_pFigureLog->Record(
        {"DrawSheetPileDom", {dWidth, dHeight, dThick, centre.x, centre.y, dAngle}, {}});
  const CKsarDataStd* pData = m_pDBDrawStd ? m_pDBDrawStd->m_pDataStd : nullptr;
  if (!pDom || !pData || !AllFinite({dWidth, dHeight, dThick, centre.x, centre.y, dAngle}))
    return;
  const CDPointArray& dirs = pData->m_xyArrSheetPileDir;
  const CDoubleArray& lengths = pData->m_dArrSheetPileLen;
  const INT_PTR n = std::min(dirs.GetSize(), lengths.GetSize());
  if (n == 0)
    return;
  const bool simplified = pData->m_nInputOption[kSheetPileDrawOption] != 0;
  const CDPoint down(0.0, dThick);

  CSkedra half = MakeChild(m_pDBDrawStd, pDom, 20);
  CDPoint P(centre.x - dWidth / 2.0, centre.y);
  for (INT_PTR k = 0; k < n; ++k)
  {
    const CDPoint Q = P + dirs[k] * lengths[k];
    half.LineTo(P, Q);
    if (!simplified)
      half.LineTo(P - down, Q - down);
    P = Q;
  }
  // The web rises to the flange level leaning 0.1·width towards the axis, so the pan stays inside
  // the pile's width.
  const CDPoint E(P.x + 0.1 * dWidth, centre.y + dHeight);
  half.LineTo(P, E);
  if (!simplified)
    half.LineTo(P - down, E - down);

  CSkedra mirror = half;
  mirror.Mirror(centre.x, 1);
  half << mirror;

  CSkedra flange = MakeChild(m_pDBDrawStd, pDom, 20);
  const CDPoint F(2.0 * centre.x - E.x, E.y);
  flange.LineTo(E, F);
  if (!simplified)
    flange.LineTo(E - down, F - down);
  half << flange;
  if (dAngle != 0.0)
  {
    const double a = dAngle * kRadiansPerDegree;
    half.Rotate(centre, CDPoint(std::cos(a), std::sin(a)));
  }
  Merge(pDom, half);
}
