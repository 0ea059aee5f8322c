// The material tables of the detail sheets: the fabrication list registration filled into the
// detail's catalogue entry (struts, corner braces, middle piles, anchors, rock bolts, splices), drawn
// as one table with its title above it.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailEntries.h"
#include "Details/DetailSheetRun.h"
#include "Details/DetailTable.h"
#include "Pages/BlockPlacement.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/SkedraDetailType.h"
#include "Skedra/Skedra.h"

namespace
{
// The list's table on the canvas, its top-left corner at the origin.
void DrawListTable(CKsarOutDrawStd& set, CSkedra& table, const CVolumnBMArray& list)
{
  // The count passed is the list size plus 2: five entries give 7 and an empty list still gives 2.
  set.DrawBMTable(&table, 0, static_cast<LONG>(list.GetSize()) + 2, CDPoint(0.0, 0.0), list, 1, CString(),
                  nullptr, 1);
  // The move comes after the drawing because it shifts what the canvas already holds. Both callers
  // rely on the corner being at the origin.
  set.DomMoveOrg(&table, 0);
}
} // namespace

// Uses the same DrawListTable as PlaceDetailTable, so the size measured matches the table placed
// later. The scratch canvas is local and is not handed to any placing call.
CDRect MeasureDetailTable(CKsarPageDetail& part, CSkedra* pF, const CVolumnBMArray* pList)
{
  CKsarOutDrawStd* pSet = part.GetSet();
  if (!pSet || !pF || !pList)
    return CDRect();
  CSkedra table(pF);
  DrawListTable(*pSet, table, *pList);
  const CDRect rc = table.GetExtRect();
  const double S = pF->GetScaleDim();
  // Canvas units become sheet mm: at scale 20 a table 3000 wide measures 150. The scale of F is a
  // divisor, so it must be set and not 0.
  return CDRect(rc.left / S, rc.top / S, rc.right / S, rc.bottom / S);
}

// The title has no part in the returned extent. Unlike MeasureDetailTable, this returns the extent
// as the placing call gives it, without dividing by the scale.
CDRect PlaceDetailTable(CKsarPageDetail& part, CSkedra* pF, const CVolumnBMArray* pList, LONG nSlot, double x,
                        double y, const CDetailTableLayout& layout, const CString& strName)
{
  CKsarOutDrawStd* pSet = part.GetSet();
  if (!pSet || !pF || !pList)
    return CDRect();
  const double S = pF->GetScaleDim();
  CSkedra table(pF);
  DrawListTable(*pSet, table, *pList);
  // The table's corner is at the origin, so moving it by the scaled point puts that corner on the
  // sheet point: x 100 at scale 20 is 2000 on the canvas.
  const CDRect rc =
      PlaceMovedPiece(*pSet, *pF, table, CDPoint(x * S, y * S), part.BlockKey(layout.nKey, nSlot),
                      DetailSlotLabel(layout.szLabel, nSlot));
  // A null title leaves the table alone on the sheet, and the key nKey + 1 goes unused.
  if (!layout.szTitle)
    return rc;
  CString strTitle = layout.szTitle;
  // The name goes in by plain replacement, not by formatting, so a percent sign within it does no
  // harm. A title without %s is left as it stands.
  strTitle.Replace("%s", strName.GetString());
  CSkedra title(pF);
  // The title point stays in sheet mm, unlike the table's point above, because S is passed along
  // with it. A scale of -1.0 stands for a title without scale text.
  PlaceSheetTitle(*pSet, *pF, title, strTitle, layout.bKindScale ? S : -1.0, 1,
                  CDPoint(x + layout.dx, y + layout.dy), S, part.BlockKey(layout.nKey + 1, nSlot),
                  DetailSlotLabel(layout.szTitleLabel, nSlot));
  return rc;
}

namespace
{
using CTableLayout = CDetailTableLayout;

// The table of the entry's list with the entry's name in its title; empty without the detail or its
// entry.
CDRect PlaceTable(CKsarPageDetail& part, CSkedra* pF, LONG nPos, LONG nSlot, double x, double y,
                  const CTableLayout& layout, const CVolumnBMArray* (*list)(const CKsarDBDefault&, LONG))
{
  CKsarOutDrawStd* pSet = part.GetSet();
  const CKsarDBDefault* pDB = pSet ? DetailCatalogue(*pSet) : nullptr;
  const CSkedraDetailType* pDetail = part.GetDetail(nPos);
  CString strName;
  // DetailEntryName both fills the name for the title and proves that the entry exists, so the
  // list is asked for only after it succeeds.
  if (!pDB || !pDetail || !DetailEntryName(*pDB, *pDetail, strName))
    return CDRect();
  // The list function may still return null; PlaceDetailTable answers that with an empty extent.
  return PlaceDetailTable(part, pF, list(*pDB, pDetail->m_nIndex), nSlot, x, y, layout, strName);
}
} // namespace

// Shows the jack list of a strut entry; DrawTableStrutMaking shows another list of the same entry.
CDRect CKsarPageDetail::DrawTableJackConnect(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // Key 140 is the table and 141 its title. On a page of several slots, slot 1 turns these into
  // 1401 and 1411, so key bases must not collide with those of other blocks.
  static const CTableLayout layout{140,   "JACK 연결 재료표_%d",     "JACK 연결 재료표 (%s)", 100.0, 20.0,
                                   FALSE, "JACK 연결 재료표 제목_&d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBStrut* p = db.GetStrut(i);
                      // The pointer leads into the catalogue entry itself; nothing is copied, and
                      // a missing entry gives null.
                      return p ? &p->m_arrBMJack : nullptr;
                    });
}

// Uses key 150 with title 151, so it can stand beside the jack table of the same slot without
// sharing a key.
CDRect CKsarPageDetail::DrawTableStrutMaking(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CTableLayout layout{150,   "버팀보 제작 재료표_%d",     "버팀보 제작 재료표 (%s)", 100.0, 20.0,
                                   FALSE, "버팀보 제작 재료표 제목_%d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBStrut* p = db.GetStrut(i);
                      return p ? &p->m_arrBMMaking : nullptr;
                    });
}

CDRect CKsarPageDetail::DrawTableHwata(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // The only layout here whose title carries the scale text; it also sits 30 above the table's
  // point instead of 20.
  static const CTableLayout layout{250,  "화타쐐기 재료표_%d",     "화타쐐기 (%s) 재료표", 100.0, 30.0,
                                   TRUE, "화타쐐기 재료표 제목_%d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBHwata* p = db.GetHwata(i);
                      return p ? &p->m_arrBM : nullptr;
                    });
}

CDRect CKsarPageDetail::DrawTableMidPile(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // The title is shifted 110 to the right, as for the anchors, where the other tables use 100.
  static const CTableLayout layout{
      340,   "중간파일 방수처리 재료표_%d",     "중간파일 방수처리 (%s) 재료표", 110.0, 20.0,
      FALSE, "중간파일 방수처리 재료표 제목_&d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBMidPile* p = db.GetLMidPile(i);
                      return p ? &p->m_arrBM : nullptr;
                    });
}

CDRect CKsarPageDetail::DrawTableAnchor(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CTableLayout layout{640,   "앵커 재료표_%d",     "앵커 (%s) 재료표", 110.0, 20.0,
                                   FALSE, "앵커 재료표 제목_&d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBAnchor* p = db.GetAnchor(i);
                      return p ? &p->m_arrBM : nullptr;
                    });
}

// The nail sheets have no table function here; this one reads rock bolt entries only.
CDRect CKsarPageDetail::DrawTableRockBolt(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  static const CTableLayout layout{730,   "록볼트 재료표_%d",     "록볼트 (%s) 재료표", 100.0, 20.0,
                                   FALSE, "록볼트 재료표 제목_&d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout,
                    [](const CKsarDBDefault& db, LONG i)
                    {
                      const CKsarDBRockBolt* p = db.GetRockBolt(i);
                      return p ? &p->m_arrBM : nullptr;
                    });
}

CDRect CKsarPageDetail::DrawTableWeldJoint(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // The title has no %s, so the type's name is looked up but not shown. A type whose name lookup
  // fails still gets no table.
  static const CTableLayout layout{1040, "용접이음 재료표_%d", "용접이음 재료표", 100.0, 20.0, FALSE,
                                   "용접이음 재료표 제목_%d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout, [](const CKsarDBDefault& db, LONG i) {
    const CKsarDBWeldingJoint* p = db.GetWelding(i);
    return p ? &p->m_arrBM : nullptr;
  });
}

CDRect CKsarPageDetail::DrawTableBoltJoint(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  // As with the welded splices, the fixed title leaves out the name; the keys are 1130 and 1131.
  static const CTableLayout layout{1130, "볼트이음 재료표_%d", "볼트이음 재료표", 100.0, 20.0, FALSE,
                                   "볼트이음 재료표 제목_%d"};
  return PlaceTable(*this, pF, nPos, nSlot, x, y, layout, [](const CKsarDBDefault& db, LONG i) {
    const CKsarDBBoltingJoint* p = db.GetBolting(i);
    return p ? &p->m_arrBM : nullptr;
  });
}
