// The deck-side detail sheets: beam hangers (four quarters, each a figure, its title and its quantity
// table beside it) and girder bracing (the upper two, one type's end and centre, each table under its
// figure); and bearing beams (two types side by side, each with its views, its piece bracket, the
// girder's retaining angle and three tables).
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailEntries.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Details/DetailTable.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Site/SkedraDetailType.h"
#include "ZorazBorder.h"

#include <algorithm>

namespace
{
// The quarter points of the four slots, sheet mm.
constexpr double kQuarterX[] = {100.0, 450.0, 100.0, 450.0};
// Slots 0 and 1 form the upper row and 2 and 3 the lower, left before right. The sheets that index
// these arrays must first refuse slot numbers outside 0 to 3.
constexpr double kQuarterY[] = {500.0, 500.0, 200.0, 200.0};
// The room a piece keeps from the title block, sheet mm; a table's title stands within this height
// above the table.
constexpr double kClearance = 5.0;
constexpr double kTableTitleRise = 30.0;

// The list the piece-bracket table shows (the detail's side's) and the bracket's section name; null
// without the bracket or without the pile carrying it.
const CVolumnBMArray* PieceBracketList(CKsarPageDetail& part, LONG nPos, CString& strName)
{
  const CKsarDBDefault* pDB = part.GetSet() ? DetailCatalogue(*part.GetSet()) : nullptr;
  const CSkedraDetailType* pDetail = part.GetDetail(nPos);
  const CKsarDBPieceBracket* pEntry = pDetail && pDB ? pDB->GetPieceBracket(pDetail->m_nValue15) : nullptr;
  // The same pile test guards DrawFigurePieceBracket, so the bracket's figure and its table appear
  // or stay away together. On null, strName is left as it was.
  if (!pEntry || part.BearingPileSection(*pDetail) < 0)
    return nullptr;
  strName = pEntry->m_pBeam->m_strName;
  // Side 0, the outer one, takes the first list and any other side the second; the titles and
  // layouts split on the same test.
  return pDetail->m_nValue1 == 0 ? &pEntry->m_arrBM1 : &pEntry->m_arrBM2;
}

// The list the bearing-beam table shows (the detail's side's) and the beam's section name; null without
// the bearing-beam entry.
const CVolumnBMArray* BearingBeamList(CKsarPageDetail& part, LONG nPos, CString& strName)
{
  // The entry comes from the catalogue by the index in the record, and no pile is asked for, so
  // this table can appear where the bracket's cannot.
  const CKsarDBDefault* pDB = part.GetSet() ? DetailCatalogue(*part.GetSet()) : nullptr;
  const CSkedraDetailType* pDetail = part.GetDetail(nPos);
  const CKsarDBBearingBeam* pEntry = pDetail && pDB ? pDB->GetBearing(pDetail->m_nIndex) : nullptr;
  if (!pEntry)
    return nullptr;
  strName = pEntry->m_pBeam->m_strName;
  return pDetail->m_nValue1 == 0 ? &pEntry->m_arrBMOut : &pEntry->m_arrBMIn;
}

// The top of a bearing-beam type's table column at x, sheet mm: 340, the bracket table with the
// bearing-beam table 40 mm under it. A column over the title block that would reach into it rises until
// it clears it, as far as the front view above (its lowest point yLimit) leaves room.
double BearingTableColumnTop(CKsarPageDetail& part, CSkedra* pF, LONG nPos, double x, double yLimit)
{
  constexpr double kTop = 340.0, kGap = 40.0;
  CString strName;
  // Both tables are measured before either is drawn, because the column's top depends on their
  // joint height. The names written to strName are not used here.
  const CDRect bracket = MeasureDetailTable(part, pF, PieceBracketList(part, nPos, strName));
  const CDRect beam = MeasureDetailTable(part, pF, BearingBeamList(part, nPos, strName));
  const double width = std::max(bracket.right - bracket.left, beam.right - beam.left);
  // With tables 80 and 60 mm high the column ends at 340 - 80 - 40 - 60 = 160 mm. Were the title
  // block's top at 170, need would be 170 + 5 - 160 = 15.
  const double bottom = kTop - (bracket.bottom - bracket.top) - kGap - (beam.bottom - beam.top);
  const double need = kZorazTitleBlockTop + kClearance - bottom;
  // A column that ends left of the title block keeps 340 whatever its height, and so does one that
  // already clears it.
  if (x + width <= kZorazTitleBlockLeft || need <= 0.0)
    return kTop;
  // The space between the view's lowest point and the table title, less the clearance: a view
  // reaching down to 400 leaves 400 - 5 - 370 = 25 mm.
  const double room = yLimit - kClearance - (kTop + kTableTitleRise);
  // A need of 15 with room for 25 lifts the top to 355. With room for 5 it stops at 345, and the
  // title block is then not fully cleared. Negative room counts as 0, so the column never drops
  // below 340.
  return kTop + std::min(need, std::max(room, 0.0));
}
} // namespace

CDRect CKsarPageDetail::DrawFigureBogeoli(CSkedra* pF, LONG nPos, LONG nKey, double x, double y,
                                          const CString& strLabel)
{
  // PlaceMemberFigure supplies the entry, a canvas and the detail, and takes care of position, key
  // and label; the lambda just picks the drawing routine. The other figure methods here follow the
  // same pattern.
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             entry.m_pDrawDBData->DrawSanseBogeoli(&c, d.m_nIndex, 3.0, 1);
                             return true;
                           });
}

// Draws the hanger's table and its title as two pieces with their own keys. Unlike the other
// tables of these sheets it does not go through PlaceDetailTable: the set draws it whole. Without
// a canvas or a hanger entry it returns an empty extent, which the sheet then measures as zero
// width and height.
CDRect CKsarPageDetail::DrawTableBogeoli(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  CKsarOutDrawStd* pSet = GetSet();
  const CKsarDBDefault* pDB = pSet ? DetailCatalogue(*pSet) : nullptr;
  const CSkedraDetailType* pDetail = GetDetail(nPos);
  const CKsarDBBogeoli* pEntry = pDetail && pDB ? pDB->GetBogeoli(pDetail->m_nIndex) : nullptr;
  if (!pF || !pEntry)
    return CDRect();
  const double S = pF->GetScaleDim();
  // The table is drawn at the origin of its own canvas, its origin is moved, and it is then placed
  // as one piece, so the drawing routine needn't know where it will stand.
  CSkedra table(pF);
  pSet->DrawBogeoliTable(&table, m_nTemp, nPos, 0, CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  pSet->DomMoveOrg(&table, 0);
  // The target is turned from sheet mm into canvas units here: x = 200 at scale 20 becomes 4000.
  // The title below takes its point in sheet mm instead.
  const CDRect rc = PlaceMovedPiece(*pSet, *pF, table, CDPoint(x * S, y * S), BlockKey(1210, nSlot),
                                    DetailSlotLabel("보걸이 재료표_%d", nSlot));
  CSkedra title(pF);
  PlaceSheetTitle(*pSet, *pF, title, pEntry->m_nMaterial == 0 ? "철근 보걸이 재료표" : "앵글 보걸이 재료표", -1.0, 1,
                  CDPoint(x + 60.0, y + 20.0), S, BlockKey(1211, nSlot), DetailSlotLabel("보걸이 재료표 제목_%d", nSlot));
  return rc;
}

// Places up to four hangers, two to a row. The lower row's height depends on what the upper row
// drew, so the slots of the upper row must come before those of the lower one in the list.
void CKsarPageDetail::DrawSheetBogeoli(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailBogeoli);
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  // A hanger with its table under it is taller than half the frame: each table stands beside its
  // figure, and the lower row starts 40 mm under the lowest piece of the upper one.
  double yUpperBottom = kQuarterY[0];
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    const CKsarDBBogeoli* pEntry = pDetail && pDB ? pDB->GetBogeoli(pDetail->m_nIndex) : nullptr;
    // Slots without a hanger entry draw nothing and don't affect the lower row; the range test
    // protects the two quarter arrays.
    if (!pEntry || slot.nSlot < 0 || slot.nSlot > 3)
      continue;
    const bool bUpper = slot.nSlot < 2;
    const double x = kQuarterX[slot.nSlot];
    // The lower row ignores its value in kQuarterY and hangs from the lowest upper piece.
    const double y = bUpper ? kQuarterY[slot.nSlot] : yUpperBottom - 40.0;
    run.Progress("측면도 출력중....", 20);
    const CDRect figure =
        run.Figure(DrawFigureBogeoli(run.F(), slot.nPos, run.Key(1200), x, y, run.Label("보걸이 상세1_%d")));
    CString strTitle;
    // Material 0 is reinforcing bar, titled by its diameter without decimals, so 22.0 reads D22.
    // Any other material is titled by its section name, and m_pBeam is read in that branch alone.
    if (pEntry->m_nMaterial != 0)
      strTitle.Format("보걸이-(%s : %s)", pEntry->GetType().GetString(), pEntry->m_pBeam->m_strName.GetString());
    else
      strTitle.Format("보걸이-(%s : 철근 D%.0f)", pEntry->GetType().GetString(), pEntry->m_dRebarDia);
    run.Title(strTitle, x + 80.0, y + 20.0, 1201, "보걸이 상세1 제목_%d", 1);
    run.Progress("수량 테이블 출력중....", 80);
    // The figure's extent is in canvas units, hence run.Width before it is added to x in sheet mm.
    const CDRect table =
        run.Table(DrawTableBogeoli(run.F(), slot.nPos, slot.nSlot, x + run.Width(figure) + 20.0, y - 30.0));
    // A figure 150 high and a table 140 high at y = 500 end at 350 and 330. The lower one counts,
    // and the next row starts at 330 - 40 = 290.
    if (bUpper)
      yUpperBottom = std::min({yUpperBottom, y - run.Height(figure), y - 30.0 - run.Height(table)});
  }
}

CDRect CKsarPageDetail::DrawFigureJuBracing(CSkedra* pF, LONG nPos, LONG nKey, double x, double y,
                                            const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             // The part number from SetBracingPart goes along in m_nValue1, so one
                             // routine draws both the end and the centre; the deck is named by its
                             // key.
                             entry.m_pDrawDBData->DrawSangseJuhyungBracing(&c, m_nTemp, d.m_strKey,
                                                                           d.m_nIndex, d.m_nValue1, 2.0, 0);
                             return true;
                           });
}

CDRect CKsarPageDetail::DrawTableJuBracing(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // The two layouts differ just in the title text, end against centre. Being static, they are
  // built once, on the first call.
  static const CDetailTableLayout end{
      1410,  "주형브레이싱 재료표_%d",     "복공 단부 주형 브레이싱 재료표", 100.0, 20.0,
      FALSE, "주형브레이싱 재료표 제목_%d"};
  static const CDetailTableLayout centre{
      1410,  "주형브레이싱 재료표_%d",     "복공 중앙부 주형 브레이싱 재료표", 100.0, 20.0,
      FALSE, "주형브레이싱 재료표 제목_%d"};
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  const CSkedraDetailType* pDetail = GetDetail(nPos);
  // The lists belong to the main girder, not to the bracing, so the lookup goes by m_nValue14 and
  // not by m_nIndex.
  const CKsarDBMainGirder* pGirder = pDetail && pDB ? pDB->GetJuhyeung(pDetail->m_nValue14) : nullptr;
  if (!pGirder)
    return CDRect();
  const bool bEnd = pDetail->m_nValue1 == 0;
  return PlaceDetailTable(*this, pF, bEnd ? &pGirder->m_arrBM1 : &pGirder->m_arrBM2, nSlot, x, y,
                          bEnd ? end : centre, CString());
}

// Draws one bracing part per slot, with the table under the figure. Both rows stand at fixed
// heights, so unlike the hangers nothing drawn in one slot moves another.
void CKsarPageDetail::DrawSheetJuBracing(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailJuBracing);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    if (!pDetail || slot.nSlot < 0 || slot.nSlot > 3)
      continue;
    const double x = kQuarterX[slot.nSlot], y = kQuarterY[slot.nSlot];
    run.Progress("측면도 출력중....", 20);
    const CDRect rc = run.Figure(
        DrawFigureJuBracing(run.F(), slot.nPos, run.Key(1400), x, y, run.Label("주형브레이 상세1_%d")));
    // The title is placed from the middle of the figure, so the figure must be drawn first for its
    // width to be known.
    run.Title(pDetail->m_nValue1 == 0 ? "복공 단부 주형 브레이싱" : "복공 중앙부 주형 브레이싱",
              x + run.Width(rc) / 2.0, y + 20.0, 1401, "주형브레이싱 상세1 제목_%d", 1);
    run.Progress("수량 테이블 출력중....", 80);
    // A figure 100 mm high at y = 500 puts its table at 500 - (100 + 80) = 320.
    run.Table(DrawTableJuBracing(run.F(), slot.nPos, slot.nSlot, x + 30.0, y - (run.Height(rc) + 80.0)));
  }
}

CDRect CKsarPageDetail::DrawFigureBearingBeam(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                              double y, const CString& strLabel)
{
  return PlaceMemberFigure(
      *this, pF, nPos, nKey, x, y, strLabel,
      [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
      {
        CKsarDrawDBData& fig = *entry.m_pDrawDBData;
        // Type 0 is the side view, 1 the front view and 2 the girder's retaining angle. Another
        // number draws nothing and reports false.
        switch (nType)
        {
        case 0:
          fig.DrawSangseBearingBeamSide(&c, m_nTemp, d.m_strKey, d.m_nIndex, d.m_nValue1, 1.0, 0);
          return true;
        case 1:
          fig.DrawSangseBearingBeamFront(&c, m_nTemp, d.m_strKey, d.m_nIndex, d.m_nValue1, 1.0, 0);
          return true;
        case 2:
          fig.DrawSangseJuhyeungAngle(&c, m_nTemp, d.m_strKey, d.m_nIndex, d.m_nValue1, 1.5, 0);
          return true;
        default:
          return false;
        }
      });
}

CDRect CKsarPageDetail::DrawFigurePieceBracket(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                               double y, const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             // The carrying pile's section: without the pile there is no bracket to show.
                             const LONG nPile = BearingPileSection(d);
                             // Just negative values mean no pile; a section ID of 0 is drawn like
                             // any other.
                             if (nPile < 0)
                               return false;
                             // nType picks the view of the bracket and is passed on unchecked; the
                             // sheet asks for 0 and 1. The bracket itself comes from m_nValue15.
                             entry.m_pDrawDBData->DrawSangsePieceBracket(&c, nPile, d.m_nValue15, nType, 1.0,
                                                                         1);
                             return true;
                           });
}

CDRect CKsarPageDetail::DrawTablePieceBracket(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CDetailTableLayout outer{
      1480,  "피스브라켓 재료표_%d",     "외측 피스-브라켓(%s) 재료표", 100.0, 20.0,
      FALSE, "피스브라켓 재료표 제목_&d"};
  static const CDetailTableLayout inner{
      1480,  "피스브라켓 재료표_%d",     "내측 피스-브라켓(%s) 재료표", 100.0, 20.0,
      FALSE, "피스브라켓 재료표 제목_&d"};
  CString strName;
  const CVolumnBMArray* pList = PieceBracketList(*this, nPos, strName);
  if (!pList)
    return CDRect();
  // GetDetail needs no null test here: PieceBracketList returns a list just when it has found the
  // detail. The section name it wrote fills the %s of the title.
  return PlaceDetailTable(*this, pF, pList, nSlot, x, y, GetDetail(nPos)->m_nValue1 == 0 ? outer : inner,
                          strName);
}

CDRect CKsarPageDetail::DrawTableBearingBeam(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CDetailTableLayout outer{1440,  "주형 수량 재료표_%d",     "A-2 (%s) 재료표", 100.0, 20.0,
                                        FALSE, "주형 수량 재료표 제목_&d"};
  static const CDetailTableLayout inner{1440,  "주형 수량 재료표_%d",     "B-2 (%s) 재료표", 100.0, 20.0,
                                        FALSE, "주형 수량 재료표 제목_&d"};
  CString strName;
  const CVolumnBMArray* pList = BearingBeamList(*this, nPos, strName);
  if (!pList)
    return CDRect();
  // As with the bracket table, a list in hand proves that the detail exists. The side chooses the
  // A-2 or B-2 title.
  return PlaceDetailTable(*this, pF, pList, nSlot, x, y, GetDetail(nPos)->m_nValue1 == 0 ? outer : inner,
                          strName);
}

CDRect CKsarPageDetail::DrawTableGirderAngle(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // This layout has no title text, so no title format or offsets are needed; the sheet titles the
  // angle's figure instead.
  static const CDetailTableLayout layout{1610, "주형보 토류용 L형강 수량 재료표_%d", nullptr, 0.0, 0.0, FALSE,
                                         ""};
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  const CSkedraDetailType* pDetail = GetDetail(nPos);
  const CKsarDBMainGirder* pGirder = pDetail && pDB ? pDB->GetJuhyeung(pDetail->m_nValue14) : nullptr;
  // The angle's list is the girder's third and does not depend on the side, unlike the bracket's
  // and the beam's lists.
  return pGirder ? PlaceDetailTable(*this, pF, &pGirder->m_arrBM3, nSlot, x, y, layout, CString()) : CDRect();
}

// Draws one bearing-beam type per slot from left to right: side and front views on top, the
// bracket views under them at the left with the two tables to their right, and the retaining angle
// with its table at the bottom. Positions hang on x0, and several on the size of pieces already
// drawn, so the drawing order matters.
void CKsarPageDetail::DrawSheetBearingBeam(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailBearingBeam);
  // The right edge of the pieces drawn so far, sheet mm: the second type starts at 400 or, when the
  // first type's front view or tables reach further, 10 mm past them.
  double xRight = 0.0;
  auto extend = [&](const CDRect& rc)
  {
    // An empty extent, from a piece that wasn't drawn, is left out. The right edge is turned into
    // sheet mm, since it is compared with sheet positions.
    if (rc.right > rc.left)
      xRight = std::max(xRight, rc.right / run.Sk());
    return rc;
  };
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    const CSkedraDetailType* pDetail = run.Begin(slot, strName);
    if (!pDetail)
      continue;
    // With the first type reaching to 370 the second starts at 400; reaching to 420, it starts at
    // 430. This needs slot 0 to be drawn first.
    const double x0 = slot.nSlot == 0 ? 30.0 : std::max(400.0, xRight + 10.0);
    const LONG p = slot.nPos;
    const bool bOuter = pDetail->m_nValue1 == 0;
    const char* szSide = bOuter ? "외측" : "내측";
    CString strText;
    run.Progress("측면도 출력중....", 20);
    extend(run.Figure(
        DrawFigureBearingBeam(run.F(), 0, p, run.Key(1420), x0, 500.0, run.Label("주형받침보 측면도_%d"))));
    strText.Format("복공 %s 주형 받침보 측면도", szSide);
    run.Title(strText, x0 + 110.0, 520.0, 1421, "주형받침보 측면도 제목_%d", 1);
    run.Progress("정면도 출력중....", 20);
    // The front view's extent is kept because its lowest point limits how far the table column may
    // rise.
    const CDRect front = extend(run.Figure(DrawFigureBearingBeam(run.F(), 1, p, run.Key(1430), x0 + 190.0,
                                                                 500.0, run.Label("주형받침보 정면도_%d"))));
    strText.Format("복공 %s 주형 받침보 정면도", szSide);
    run.Title(strText, x0 + 300.0, 520.0, 1431, "주형받침보 정면도 제목_%d", 1);
    run.Progress("복공피스브라켓1 출력중....", 20);
    run.Figure(DrawFigurePieceBracket(run.F(), 0, p, run.Key(1450), x0 + 70.0, 340.0,
                                      run.Label("주형받침보 복공피스브라켓1_%d")));
    run.Title(bOuter ? "외측 피스-브라켓 (A-1 TYPE)" : "내측 피스-브라켓 (B-1 TYPE)", x0 + 110.0, 360.0, 1451,
              "주형받침보 복공피스브라켓1 제목_%d", 1);
    run.Progress("복공피스브라켓2 출력중....", 20);
    // The bracket views and the retaining angle are not passed to extend, so they have no say in
    // where the next type starts.
    run.Figure(DrawFigurePieceBracket(run.F(), 1, p, run.Key(1460), x0 + 60.0, 270.0,
                                      run.Label("주형받침보 복공피스브라켓2_%d")));
    run.Progress("피스브라켓 테이블 출력중....", 90);
    // In this extent top is the smaller y and therefore the lowest point on the sheet: 8000 at s_k
    // 20 gives 400 mm. If no front view was drawn, its anchor height of 500 stands in.
    const double yT = BearingTableColumnTop(*this, run.F(), p, x0 + 190.0,
                                            front.bottom > front.top ? front.top / run.Sk() : 500.0);
    // The bracket table's height is needed for the table under it. When there is no bracket list
    // the height is 0 and the next table still keeps its 40 mm.
    const double hT =
        run.Height(extend(run.Table(DrawTablePieceBracket(run.F(), p, slot.nSlot, x0 + 190.0, yT))));
    run.Progress("주형 수량 테이블 출력중....", 90);
    // A column top of 340 and a bracket table 80 mm high put this table at 340 - (80 + 40) = 220.
    // The 40 must stay equal to kGap in BearingTableColumnTop, or the clearance worked out there
    // no longer holds.
    extend(run.Table(DrawTableBearingBeam(run.F(), p, slot.nSlot, x0 + 190.0, yT - (hT + 40.0))));
    run.Progress("주형보 토류용 L형강 출력중....", 90);
    // The angle's height sets its table's place: 60 mm gives 150 - (60 + 10) = 80.
    const double hA = run.Height(run.Figure(DrawFigureBearingBeam(
        run.F(), 2, p, run.Key(1600), x0 + 80.0, 150.0, run.Label("주형보 토류용 L형강_%d"))));
    run.Title("주형보 토류용 L형강 설치", x0 + 100.0, 170.0, 1601, "주형보 토류용 L형강 제목_%d", 1);
    run.Progress("주형보 토류용 L형강 수량 테이블 출력중....", 90);
    run.Table(DrawTableGirderAngle(run.F(), p, slot.nSlot, x0, 150.0 - (hA + 10.0)));
  }
}
