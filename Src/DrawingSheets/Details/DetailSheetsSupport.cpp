// The sheets of the support-member kinds 0 to 7 and their figure routines: each sheet places, for
// every detail of its page, its figures, titles and tables at the sheet points of its layout.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Pages/BlockPlacement.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/SkedraDetailType.h"
#include "Skedra/Skedra.h"

namespace
{
// The wall and wale section of the raker panels, found by name (row ids follow the database file).
constexpr const char* kRakerPanelSection = "H-300x300x10x15";
// Where the construction-step figures start on a 1:20 sheet, mm.
constexpr double kStepFigureX = 100.0, kStepFigureY = 500.0;

// Width of a rectangle in its own units, without taking the absolute value. The sheets call it on
// m_rcSheet, which is in canvas units, for title positions passed with TRUE; figure positions such
// as x0 are paper mm, so the two must not be added without converting by run.Sk().
double SheetWidth(const CDRect& rc)
{
  return rc.right - rc.left;
}
} // namespace

// --- figures ----------------------------------------------------------------------------------------

CDRect CKsarPageDetail::DrawFigureJackConnect(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                              double y, const CString& strLabel)
{
  // PlaceMemberFigure finds the detail at nPos and its member entry, and the lambda only draws the
  // piece. The lambda captures this routine's arguments by reference, so it must run before the
  // routine returns; the other figure routines rely on this as well.
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       // The figure is drawn about the piece canvas's own origin; x and y go to
                       // PlaceMemberFigure alone, so the drawing call needs no knowledge of the
                       // sheet.
                       CDPoint centre(0.0, 0.0);
                       entry.m_pDrawDBData->DrawSangseJackConnectSingleWale(&c, d.m_nIndex, nType, centre,
                                                                            1.0, 0, 1, 0, nullptr);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureStrutMaking(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                              double y, const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       // The view number is the fourth argument here, after a fixed 0, whereas the
                       // jack figure passes it third. Both are plain integers, so take care with
                       // the order when copying one call to the other.
                       entry.m_pDrawDBData->DrawSangseStrutMaking(&c, d.m_nIndex, 0, nType, 1.0, 1);
                       return true;
                     });
}

// Unlike the other figures, this one needs a strut in the catalogue besides the detail's own
// entry, because the wedge is drawn according to a strut type.
CDRect CKsarPageDetail::DrawFigureHwata(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                        const CString& strLabel)
{
  const CKsarDBDefault* pDB = DetailCatalogue(*GetSet());
  // The type is taken from row 0 of the strut list, not from the detail, so all wedge figures
  // drawn with one catalogue share it. The size is tested first so that row 0 is never asked of an
  // empty list.
  const CKsarDBStrut* pFirst = pDB && pDB->GetStrutSize() > 0 ? pDB->GetStrut(0) : nullptr;
  // Without a catalogue or a strut nothing is drawn, and the caller gets a default rectangle
  // instead of a placed one.
  if (!pFirst)
    return CDRect();
  // Collapses the strut type to a flag: type 0 gives 0, while types 1 and 2 both give 1.
  const int bDouble = pFirst->m_nStrutType != 0 ? 1 : 0;
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       entry.m_pDrawDBData->DrawSangseHwataConnect(&c, d.m_nIndex, bDouble, nType, 1.0, 1);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureMidPile(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                          const CString& strLabel)
{
  // The deck's middle-pile list (kind 2).
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       // The closing 2 selects the pile list named above and is separate from
                       // nType, which picks one of the views 0 to 3 that the sheet asks for.
                       entry.m_pDrawDBData->DrawSangseMidPileWater(&c, d.m_nIndex, nType, 2.0, 1, 2);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureRakerSigong(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                              double y, const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       // The id is looked up again at each draw and never kept, since the same
                       // section may have another id in another database file. Renaming the
                       // section in the database therefore affects this figure and the raker
                       // details alike.
                       const LONG nSection = entry.DetailSectionByName(0, kRakerPanelSection).m_nID;
                       entry.m_pDrawDBData->DrawSangseRakerSigong(&c, d.m_nIndex, d.m_nValue9, nSection,
                                                                  nType, 0.4, 1);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureRakerDetail(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x,
                                              double y, const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       const LONG nSection = entry.DetailSectionByName(0, kRakerPanelSection).m_nID;
                       // Takes the same index, m_nValue9 and section as the construction steps, so
                       // details and steps describe the same raker; only the views and the factor
                       // differ, 1.0 here against 0.4 there.
                       entry.m_pDrawDBData->DrawSangseRakerDetail(&c, d.m_nIndex, d.m_nValue9, nSection,
                                                                  nType, 1.0, 1);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureTieCable(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                           const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       const CDPoint origin(0.0, 0.0);
                       // Front view and plan receive the same index, m_nValue3, m_nValue4 and
                       // 5000.0. Change these in both calls together, or the two views on the
                       // sheet no longer show the same cable.
                       if (nType == 0)
                         entry.m_pDrawDBData->DrawTieFront(&c, origin, d.m_nIndex, d.m_nValue3, d.m_nValue4,
                                                           5000.0, 0, 1, 1.0, 1, 0);
                       else if (nType == 1)
                         entry.m_pDrawDBData->DrawTiePlanSangse(&c, origin, d.m_nIndex, d.m_nValue3,
                                                                d.m_nValue4, 5000.0, 1.0, 1);
                       // Repeats the conditions of the branches above, so the result is true
                       // exactly when something was drawn. A new view has to be added in both
                       // places.
                       return nType == 0 || nType == 1;
                     });
}

CDRect CKsarPageDetail::DrawFigureAnchor(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                         const CString& strLabel)
{
  // Fetched once outside the lambda and allowed to be null here; the lambda tests it before
  // looking up the anchor.
  const CKsarDBDefault* pDB = DetailCatalogue(*GetSet());
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       const CKsarDBAnchor* pAnchor = pDB ? pDB->GetAnchor(d.m_nIndex) : nullptr;
                       // The entry is required for every view, although only the plate view reads
                       // a field of it. A detail whose anchor is missing from the catalogue thus
                       // gets none of the four views, rather than a sheet with some of them.
                       if (!pAnchor)
                         return false;
                       CKsarDrawDBData& fig = *entry.m_pDrawDBData;
                       switch (nType)
                       {
                       case 0:
                         fig.DrawAnchorSide(&c, CDPoint(0.0, 0.0), d.m_nIndex, 3400.0, 1260.0, 1000.0, 1, 1,
                                            800.0, 1, 300.0, 0, 0, 0, 1, nullptr);
                         return true;
                       case 1:
                         // This view and the section below take no anchor index, so what is passed
                         // to them is the same for every anchor type; only the side view and the
                         // plate depend on the detail.
                         fig.DrawSangseAnchorNaeha(&c);
                         return true;
                       case 2:
                         fig.DrawSangseAnchorSection(&c, 12.0, 0, 1);
                         return true;
                       case 3:
                         // The wale type comes from the catalogue entry, not from the detail, so
                         // the plate follows a change made to the anchor in the catalogue.
                         fig.DrawSangseAnchorPlate(&c, pAnchor->m_nWaleType, d.m_nIndex, 2.0, 1);
                         return true;
                       default:
                         return false;
                       }
                     });
}

CDRect CKsarPageDetail::DrawFigureRockBolt(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                           const CString& strLabel)
{
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       // All three bolt views come from this one routine and differ by nType
                       // alone; the detail supplies the index and m_nValue5.
                       entry.m_pDrawDBData->DrawSangseRockBolt(&c, d.m_nIndex, d.m_nValue5, nType, 1.0, 1);
                       return true;
                     });
}

CDRect CKsarPageDetail::DrawFigureSoilNail(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                           const CString& strLabel)
{
  const CKsarDBDefault* pDB = DetailCatalogue(*GetSet());
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                     [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                     {
                       const CKsarDBSoilNail* pNail = pDB ? pDB->GetSoilNail(d.m_nIndex) : nullptr;
                       // The front view needs the nail entry for its angle, the socket does not.
                       // With a missing entry, type 0 passes both branches undrawn and returns
                       // false, while type 1 still draws the socket.
                       if (nType == 0 && pNail)
                         entry.m_pDrawDBData->DrawSoilNailFront(&c, d.m_nIndex, CDPoint(0.0, 0.0),
                                                                pNail->m_dAngle, 4000, 0, 1, 1, 0, 1);
                       else if (nType == 1)
                         entry.m_pDrawDBData->DrawSangseSocket(&c, 1.0, 1);
                       return (nType == 0 && pNail) || nType == 1;
                     });
}

// --- sheets -----------------------------------------------------------------------------------------

void CKsarPageDetail::DrawSheetStrut(CSkedra* pDom)
{
  // The run is built for one detail kind, and its Slots() gives the details of the page: nSlot is
  // the place on the sheet, nPos the detail's position, which the figure and table routines use to
  // find it. All sheets below follow this pattern.
  CDetailSheetRun run(*this, *pDom, kDetailStrut);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    // Begin also supplies the name used in the titles, so it has to come before any drawing. When
    // it yields no detail the whole slot is left empty and the loop goes on with the next one.
    if (!run.Begin(slot, strName))
      continue;
    // The left edge of the detail's column: 50 mm for slot 0 and 460 mm for any other. The layout
    // holds two details, as a third would land on the second. Everything in the column is placed
    // relative to x0, so the jack table stands at 170 or 580.
    const double x0 = slot.nSlot == 0 ? 50.0 : 460.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("JACK1 출력중....", 10);
    // The figure has key base 100 and its title 101; the next figure starts at 110. Base keys go
    // up by ten per figure, and a title takes its figure's base plus one, which keeps the elements
    // of a sheet apart.
    run.Figure(DrawFigureJackConnect(run.F(), 0, p, run.Key(100), x0, 490.0, run.Label("JACK 연결_%d")));
    strText.Format("JACK 연결 (%s)", strName.GetString());
    run.Title(strText, x0 + 120.0, 520.0, 101, "JACK 연결 제목_%d", 0);
    run.Progress("JACK2 출력중....", 20);
    run.Figure(DrawFigureJackConnect(run.F(), 1, p, run.Key(110), x0, 370.0, run.Label("JACK 연결2_%d")));
    run.Progress("수량 테이블 출력중....", 40);
    run.Table(DrawTableJackConnect(run.F(), p, slot.nSlot, x0 + 120.0, 250.0));
    run.Progress("Marking1 출력중....", 60);
    run.Figure(DrawFigureStrutMaking(run.F(), 0, p, run.Key(120), x0, 100.0, run.Label("버팀보 제작1_%d")));
    strText.Format("버팀보 제작 (%s)", strName.GetString());
    run.Title(strText, x0 + 80.0, 150.0, 121, "버팀보 제작 제목_%d", 1);
    run.Progress("Marking3 출력중....", 80);
    run.Figure(DrawFigureStrutMaking(run.F(), 1, p, run.Key(130), x0, 60.0, run.Label("버팀보 제작2_%d")));
    run.Progress("제작 수량 테이블 출력중....", 90);
    // The cutting table stands to the right of the two strut views, at x0 + 170, which is 220 mm
    // in the left column and 630 mm in the right one.
    run.Table(DrawTableStrutMaking(run.F(), p, slot.nSlot, x0 + 170.0, 150.0));
  }
}

void CKsarPageDetail::DrawSheetHwata(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailHwata);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    // The second column starts at 480 mm, further right than on the strut sheet, because the top
    // row and the section row each spread well past x0 + 100.
    const double x0 = slot.nSlot == 0 ? 50.0 : 480.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("정면도 출력중....", 10);
    run.Figure(DrawFigureHwata(run.F(), 0, p, run.Key(200), x0, 480.0, run.Label("화타쐐기1_%d")));
    strText.Format("화타쐐기-%s", strName.GetString());
    run.Title(strText, x0 + 100.0, 510.0, 201, "화타쐐기 제목_%d", 1);
    run.Progress("화타쐐기 출력중....", 20);
    run.Figure(DrawFigureHwata(run.F(), 1, p, run.Key(210), x0 + 150.0, 480.0, run.Label("화타쐐기2_%d")));
    run.Progress("단면상세 A-A 출력중....", 40);
    run.Figure(DrawFigureHwata(run.F(), 2, p, run.Key(220), x0 + 10.0, 300.0, run.Label("단면 A-A_%d")));
    // The title does not follow the figure by itself: it is set 50 mm right of and 30 mm above the
    // insertion point of section A-A, and B-B below uses the same offsets. Move figure and title
    // together.
    run.Title("단면 A-A", x0 + 60.0, 330.0, 221, "단면 A-A 제목_%d", 1);
    run.Progress("단면상세 B-B  출력중....", 60);
    run.Figure(DrawFigureHwata(run.F(), 3, p, run.Key(230), x0 + 110.0, 300.0, run.Label("단면 B-B_%d")));
    run.Title("단면 B-B", x0 + 160.0, 330.0, 231, "단면 B-B 제목_%d", 1);
    run.Progress("단면상세 B-B  출력중....", 80);
    run.Figure(
        DrawFigureHwata(run.F(), 4, p, run.Key(240), x0 + 200.0, 320.0, run.Label("화타쐐기 상세_%d")));
    run.Progress("재료표 출력중....", 90);
    run.Table(DrawTableHwata(run.F(), p, slot.nSlot, x0 + 30.0, 180.0));
  }
}

void CKsarPageDetail::DrawSheetMidPile(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailMidPile);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("방수처리1 출력중....", 10);
    run.Figure(DrawFigureMidPile(run.F(), 0, p, run.Key(300), x0, 480.0, run.Label("중간파일 방수처리1_d")));
    strText.Format("중간파일 방수처리 (%s)", strName.GetString());
    run.Title(strText, x0 + 150.0, 500.0, 301, "중간파일 방수처리 제목_%d", 0);
    run.Progress("방수처리2 출력중....", 20);
    // The second view shares y = 480 with the first, so both stand on one line; its x is a fixed
    // 180 mm from x0 and does not follow the first view's width.
    run.Figure(DrawFigureMidPile(run.F(), 1, p, run.Key(310), x0 + 180.0, 480.0,
                                 run.Label("중간파일 방수처리2_%d")));
    run.Progress("단면 A-A 출력중....", 40);
    run.Figure(DrawFigureMidPile(run.F(), 2, p, run.Key(320), x0 + 10.0, 340.0, run.Label("단면 A-A_%d")));
    run.Title("단면 A-A", x0 + 60.0, 360.0, 321, "단면 A-A 제목_%d", 0);
    run.Progress("단면 B-B 출력중....", 60);
    // Placed under the second view, at the same x0 + 180, as section A-A stands under the first.
    run.Figure(DrawFigureMidPile(run.F(), 3, p, run.Key(330), x0 + 180.0, 340.0, run.Label("단면 B-B_%d")));
    run.Title("단면 B-B", x0 + 200.0, 360.0, 331, "단면 B-B 제목_%d", 0);
    run.Progress("수량 테이블 출력중....", 80);
    run.Table(DrawTableMidPile(run.F(), p, slot.nSlot, x0 + 30.0, 200.0));
  }
}

void CKsarPageDetail::DrawSheetRaker(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailRaker);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    // The layout is made for 1:20.
    const double k = 20.0 / run.Sk();
    // Scales only the starting point: at 1:20 k is 1 and the steps start at (100, 500), at 1:40 k
    // is 0.5 and they start at (50, 250). The slot does not enter, so the layout has room for one
    // detail.
    const double x = kStepFigureX * k, y = kStepFigureY * k;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("시공순서 STEP1 출력중....", 10);
    // The width of step 1 is the column pitch of the whole row, so this figure must be placed
    // first. With w = 150 at 1:20, the four steps start at 100, 250, 400 and 550. Later steps are
    // not measured, so one wider than step 1 would run into its neighbour.
    const double w = run.Width(run.Figure(
        DrawFigureRakerSigong(run.F(), 0, p, run.Key(400), x, y, run.Label("레이커 단계별 시공1_%d"))));
    strText.Format("레이커-%s", strName.GetString());
    run.Title(strText, x + 300.0, y + 20.0, 401, "레이커 단계별 시공 제목_%d", 0);
    run.Progress("시공순서 STEP2 출력중....", 20);
    run.Figure(
        DrawFigureRakerSigong(run.F(), 1, p, run.Key(410), x + w, y, run.Label("레이커 단계별 시공2_%d")));
    run.Progress("시공순서 STEP3 출력중....", 40);
    run.Figure(DrawFigureRakerSigong(run.F(), 2, p, run.Key(420), x + 2.0 * w, y,
                                     run.Label("레이커 단계별 시공3_%d")));
    run.Progress("시공순서 STEP4 출력중....", 60);
    run.Figure(DrawFigureRakerSigong(run.F(), 3, p, run.Key(430), x + 3.0 * w, y,
                                     run.Label("레이커 단계별 시공4_%d")));
    run.Progress("Detail A 출력중....", 80);
    // Three quarters into the first column, and xB lies three quarters into the third, so each
    // detail hangs below the step it belongs to whatever the width. With x = 100 and w = 150 they
    // start at 212.5 and 512.5.
    const double xA = x + 0.75 * w;
    run.Figure(DrawFigureRakerDetail(run.F(), 0, p, run.Key(440), xA, y - 280.0, run.Label("DETAIL 'A'_%d")));
    run.Title("DETAIL 'A'", xA + 50.0, y - 260.0, 441, "DETAIL 'A' 제목_%d", 0);
    run.Progress("Detail B 출력중....", 90);
    const double xB = x + 2.75 * w;
    run.Figure(DrawFigureRakerDetail(run.F(), 1, p, run.Key(450), xB, y - 280.0, run.Label("DETAIL 'B'_%d")));
    run.Title("DETAIL 'B'", xB + 50.0, y - 260.0, 451, "DETAIL 'B' 제목_%d", 0);
  }
}

void CKsarPageDetail::DrawSheetTieCable(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailTieCable);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    // All positions on this sheet are fixed and independent of slot.nSlot, so it is laid out for
    // one cable a page; a second would be drawn over the first.
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("정면도 출력중....", 45);
    run.Figure(DrawFigureTieCable(run.F(), 0, p, run.Key(500), 50.0, 500.0, run.Label("타이케이블1_%d")));
    strText.Format("타이케이블-%s", strName.GetString());
    // Half the frame's width in canvas units, hence the closing TRUE, whereas the figures beside
    // it are placed in paper mm.
    run.Title(strText, SheetWidth(m_rcSheet) / 2.0, 520.0, 501, "타이케이블 제목_%d", 0, TRUE);
    run.Progress("평면도 출력중....", 90);
    run.Figure(DrawFigureTieCable(run.F(), 1, p, run.Key(510), 520.0, 500.0, run.Label("타이케이블2_%d")));
  }
}

void CKsarPageDetail::DrawSheetAnchor(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailAnchor);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("측면도 출력중....", 20);
    // The side view's width decides where the next figure starts, so it has to be placed and
    // measured first. With x0 = 50 and w = 150 the next figure stands at 200 and its title at 240.
    const double w = run.Width(
        run.Figure(DrawFigureAnchor(run.F(), 0, p, run.Key(600), x0, 500.0, run.Label("Anchor 측면도_d"))));
    strText.Format("앵커-%s", strName.GetString());
    run.Title(strText, x0 + 100.0, 520.0, 601, "Anchor 측면도 제목_%d", 0);
    run.Progress("내하체 출력중....", 40);
    // The height is kept because the sections go below this figure: with h = 60 they are placed at
    // y = 420. The plate and the table further down have fixed y values and do not move with h.
    const double h = run.Height(
        run.Figure(DrawFigureAnchor(run.F(), 1, p, run.Key(610), x0 + w, 500.0, run.Label("내하체_d"))));
    run.Title("내하체", x0 + w + 40.0, 520.0, 611, "내하체 제목_%d", 0);
    run.Progress("Section 출력중....", 60);
    // The strand sections hang 20 mm below the anchor seat.
    run.Figure(DrawFigureAnchor(run.F(), 2, p, run.Key(620), x0 + 280.0, 480.0 - h, run.Label("Section_%d")));
    run.Progress("Plate 출력중....", 80);
    run.Figure(DrawFigureAnchor(run.F(), 3, p, run.Key(630), x0, 290.0, run.Label("Plate_%d")));
    run.Progress("수량 테이블  출력중....", 90);
    run.Table(DrawTableAnchor(run.F(), p, slot.nSlot, x0 + 30.0, 120.0));
  }
}

void CKsarPageDetail::DrawSheetRockBolt(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailRockBolt);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    const double x0 = slot.nSlot == 0 ? 50.0 : 900.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("상세1 출력중....", 20);
    // The three views form a row in which each starts 30 mm after the measured end of the one
    // before. With x0 = 50, w1 = 100 and w2 = 80, the second starts at 180 and the third at 290,
    // so the views must be placed in this order.
    const double w1 = run.Width(
        run.Figure(DrawFigureRockBolt(run.F(), 0, p, run.Key(700), x0, 500.0, run.Label("록볼트 상세1_%d"))));
    // Each bolt's title stands over its own column: moved by the column's x difference.
    strText.Format("록볼트-%s", strName.GetString());
    // In slot 0 the second term is zero and the title stands at a quarter of the sheet. In the
    // other column it moves by 850 mm times run.Sk(), for example 17000 canvas units at a scale of
    // 20; the factor is needed because SheetWidth is already in canvas units.
    run.Title(strText, SheetWidth(m_rcSheet) / 4.0 + (x0 - 50.0) * run.Sk(), 1060.0, 701,
              "록볼트 상세1 제목_%d", 1, TRUE);
    run.Progress("상세2 출력중....", 40);
    const double w2 = run.Width(run.Figure(DrawFigureRockBolt(run.F(), 1, p, run.Key(710), x0 + w1 + 30.0,
                                                              500.0, run.Label("록볼트 상세2_%d"))));
    run.Progress("상세3 출력중....", 60);
    run.Figure(DrawFigureRockBolt(run.F(), 2, p, run.Key(720), x0 + w1 + w2 + 60.0, 500.0,
                                  run.Label("록볼트 상세3_%d")));
    run.Progress("수량 테이블  출력중....", 80);
    run.Table(DrawTableRockBolt(run.F(), p, slot.nSlot, x0, 500.0));
  }
}

void CKsarPageDetail::DrawSheetSoilNail(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailSoilNail);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    // Here the two details stand one above the other, so the slot changes y and not x: 500 for the
    // upper row, 100 for the lower.
    const double y0 = slot.nSlot == 0 ? 500.0 : 100.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("정면도 출력중....", 20);
    run.Figure(DrawFigureSoilNail(run.F(), 0, p, run.Key(800), 50.0, y0, run.Label("소일네일 정면도_%d")));
    strText.Format("소일네일-%s", strName.GetString());
    // The y value comes to 1040 for the upper row and 240 for the lower. The socket title below is
    // given the same expression, so change both together to keep the two titles of a row matched.
    run.Title(strText, SheetWidth(m_rcSheet) / 4.0, 2.0 * (y0 + 20.0), 801, "소일네일 정면도 제목_%d", 1,
              TRUE);
    run.Progress("제거식 SOIL NAIL용 소켓상세 출력중....", 40);
    // The socket is drawn even if the nail's catalogue entry is missing, so this half of the row
    // can appear without the front view.
    run.Figure(DrawFigureSoilNail(run.F(), 1, p, run.Key(810), 400.0, y0,
                                  run.Label("제거식 SOIL NAIL용 소켓상세_%d")));
    run.Title("제거식 SOIL NAIL용 소켓상세", 880.0, 2.0 * (y0 + 20.0), 811,
              "제거식 SOIL NAIL용 소켓상세 제목_%d", 1);
  }
}
