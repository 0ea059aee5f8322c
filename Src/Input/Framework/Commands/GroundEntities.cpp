// The ground entities: their records found through the project root, their geometry rebuilt from
// them, their solids and surfaces for the 3-D view.
#include "Commands/GroundEntities.h"

#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "VxEntityFactory.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"

#include <cmath>
#include <memory>

namespace
{
// Shows the project's ground records as entities in the 3-D view. Each entity holds the project
// root and a record key; Make looks the record up, links it as sync data and refreshes what the
// entity keeps of it, and GetRenderData later draws from that kept state without reading the
// record again. Root and key therefore have to be set before Make can find anything. The functions
// at the end create entities in their layer and store the entity key back in the record, so record
// and entity can find each other, and register the classes and the drop handler.
constexpr double kColumnSide = 0.3;    // m, the side of a column's square post
constexpr double kSamePointTol = 1e-6; // m

BOOL IsFinite(const CVector& v)
{
  // Checked separately because a comparison with NaN is false: DistinctPoints would keep such a
  // point as a distinct one.
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The points without repeats of the one before (and of the first at the end).
CVectorArray DistinctPoints(const CVectorArray& points)
{
  CVectorArray out;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const CVector p = points.GetAt(i);
    // The comparison is with the last point kept, so only neighbouring repeats go: A, A, B, A
    // stays A, B, A at this stage.
    if (out.GetSize() > 0 && (p - out.GetAt(out.GetSize() - 1)).GetLength() < kSamePointTol)
      continue;
    out.Add(p);
  }
  // A closing repeat of the first point is dropped, so A, B, C, A becomes A, B, C. At least one
  // point is left of a non-empty input.
  while (out.GetSize() > 1 && (out.GetAt(out.GetSize() - 1) - out.GetAt(0)).GetLength() < kSamePointTol)
    out.RemoveAt(out.GetSize() - 1);
  return out;
}

// A closed outline as a fan of triangles, both faces.
void AddSurface(CVxRenderData& data, const CVectorArray& shape)
{
  // An outline of n points gives n - 2 triangles, each added in both windings: four points give
  // 0-1-2 and 0-2-3 and their reverses. The fan presumes that every point can be seen from the
  // first, as in a convex outline. Fewer than three points add no triangle.
  for (INT_PTR i = 1; i + 1 < shape.GetSize(); ++i)
  {
    data.AddTriangle(shape.GetAt(0), shape.GetAt(i), shape.GetAt(i + 1));
    data.AddTriangle(shape.GetAt(0), shape.GetAt(i + 1), shape.GetAt(i));
  }
  data.AddStrip(shape, TRUE);
}

template <class T> void RegisterEntityClass()
{
  // A temporary object supplies the class name, so T needs a default constructor. The factory's
  // entities start without project root or record key.
  RegisterVxItemClass(T().GetRuntimeClassName(), [] { return std::make_unique<T>(); });
}

} // namespace

CVectorArray GetGroundCellSurface(const CVectorArray& points, BOOL bLineMode, double dWidth)
{
  CVectorArray shape;
  // One non-finite point empties the whole surface; leaving out just that point would draw a
  // different shape.
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    if (!IsFinite(points.GetAt(i)))
      return shape;
  const CVectorArray distinct = DistinctPoints(points);
  if (distinct.GetSize() < 2)
    return shape;
  if (bLineMode)
  {
    // Line mode uses the first two distinct points and ignores the rest. The direction is taken in
    // plan, so two points one above the other give no surface.
    const CVector a = distinct.GetAt(0), b = distinct.GetAt(1);
    CVector along = b - a;
    along.z = 0.0;
    // Written as a negated comparison so that a NaN width is refused too; the last test refuses an
    // infinite one.
    if (along.GetLength() < kSamePointTol || !(dWidth > 0.0) || !std::isfinite(dWidth))
      return shape;
    // The band lies half the width to each side, and each end keeps its own elevation. From (0, 0,
    // 5) to (10, 0, 7) with width 4, half is (0, 2, 0) and the corners are (0, 2, 5), (10, 2, 7),
    // (10, -2, 7) and (0, -2, 5).
    const CVector half = CVector(-along.y, along.x, 0.0).Normalized() * (dWidth / 2.0);
    shape.Add(a + half);
    shape.Add(b + half);
    shape.Add(b - half);
    shape.Add(a - half);
    return shape;
  }
  if (distinct.GetSize() < 3)
    return shape;
  return distinct;
}

// ---- geological columns ----------------------------------------------------------------------------

CSmartBeamGeologicColSec::CSmartBeamGeologicColSec() : CSmartGroundEntity(kEttKindGeologicColumn)
{
  SetSmartBeam(TRUE);
}

CKsarGeologicColSec* CSmartBeamGeologicColSec::GetGeoColSec() const
{
  // The record is looked up by key at each call, so a column removed from the root comes back as
  // null and not as a stale pointer.
  return GetDataStd() ? GetDataStd()->GetGeoColSec(GetKeyData()) : nullptr;
}

BOOL CSmartBeamGeologicColSec::Make()
{
  CKsarGeologicColSec* pColumn = GetGeoColSec();
  // Set before the null test, so an entity whose record is gone does not keep its former sync
  // link.
  SetSyncData(pColumn);
  if (!pColumn)
    return FALSE;
  if (const CBoringDataEx* pBoring = pColumn->GetBoringDataEx())
    SetLtName(pBoring->m_strName);
  // The start point is the column's top, the point SetDataPosition writes back; the end is the
  // position at the index equal to the boring size.
  SetPosition(pColumn->GetPosition(0), pColumn->GetPosition(pColumn->GetSizeBoring()));
  Invalidate();
  return TRUE;
}

void CSmartBeamGeologicColSec::SetDataPosition()
{
  CKsarGeologicColSec* pColumn = GetGeoColSec();
  // The plan position lives in the column and the top elevation in its boring data. Without boring
  // data nothing is written, so the two cannot be updated by halves.
  if (!pColumn || !pColumn->GetBoringDataEx())
    return;
  const CVector vTop = GetPositionStt();
  pColumn->m_dX = vTop.x;
  pColumn->m_dY = vTop.y;
  pColumn->GetBoringDataEx()->m_dELTop = vTop.z;
}

void CSmartBeamGeologicColSec::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  const double h = kColumnSide / 2.0;
  const CSectionOutline square = {{CDPoint(-h, -h), CDPoint(h, -h), CDPoint(h, h), CDPoint(-h, h)}};
  AddSweptOutline(data, square, GetPositionStt(), GetPositionEnd(), CVector(0.0, 1.0, 0.0));
  // When the sweep adds nothing to draw, a point at the start keeps the column visible.
  if (data.IsEmpty())
    data.AddPoint(GetPositionStt());
}

// ---- column-group cells ----------------------------------------------------------------------------

CSmartPieceGeoGroupCell::CSmartPieceGeoGroupCell() : CSmartGroundEntity(kEttKindColumnGroupCell) {}

CKsarGeologicColSecGroup* CSmartPieceGeoGroupCell::GetGroup() const
{
  return GetDataStd() ? GetDataStd()->GetGeoColSecGroup(GetKeyData()) : nullptr;
}

BOOL CSmartPieceGeoGroupCell::Make()
{
  CKsarGeologicColSecGroup* pGroup = GetGroup();
  SetSyncData(pGroup);
  // Cleared before any early return, so a failed Make leaves no old outline to be drawn.
  m_arrShape.RemoveAll();
  if (!pGroup)
    return FALSE;
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  CVectorArray tops;
  // Keys without a column in the group are skipped; the outline follows the order of the remaining
  // keys.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarGeologicColSec* pColumn = pGroup->GetGeoColSec(keys[i]))
      tops.Add(pColumn->GetPosition(0));
  for (INT_PTR i = 0; i < tops.GetSize(); ++i)
    if (!IsFinite(tops.GetAt(i)))
      return FALSE;
  m_arrShape = DistinctPoints(tops);
  // Two distinct tops are enough for a line between two columns; a single one is discarded.
  if (m_arrShape.GetSize() < 2)
  {
    m_arrShape.RemoveAll();
    return FALSE;
  }
  SetLtName(pGroup->GetName());
  SetPosition(m_arrShape.GetAt(0), m_arrShape.GetAt(m_arrShape.GetSize() - 1));
  Invalidate();
  return TRUE;
}

void CSmartPieceGeoGroupCell::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // The strip is closed from three points up. With two, closing would only draw the same line back
  // again.
  data.AddStrip(m_arrShape, m_arrShape.GetSize() > 2);
}

// ---- stratum and ground-water cells ---------------------------------------------------------------

CSmartPieceStratumCell::CSmartPieceStratumCell() : CSmartGroundEntity(kEttKindStratumCell) {}

CKsarGroundInfoStratumCell* CSmartPieceStratumCell::GetStratumCell() const
{
  return GetDataStd() ? GetDataStd()->GetStratumCell(GetKeyData()) : nullptr;
}

BOOL CSmartPieceStratumCell::Make()
{
  CKsarGroundInfoStratumCell* pCell = GetStratumCell();
  SetSyncData(pCell);
  m_arrShape.RemoveAll();
  const CKsarGeologicColSecGroup* pGroup = pCell ? pCell->GetGroup() : nullptr;
  if (!pGroup)
    return FALSE;
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  CVectorArray points;
  CString strNode;
  // A column counts only when it exists in the group and has a node in this cell, so a group of
  // four with one node missing gives a triangle. strNode merely receives the lookup result.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (pGroup->GetGeoColSec(keys[i]) && pCell->GetMapNode().Lookup(keys[i], strNode))
      points.Add(pCell->GetPosition(keys[i]));
  // Not null here: the cell above could only be found through this root.
  const CKsarDataStd* pData = GetDataStd();
  m_arrShape = GetGroundCellSurface(points, pData->IsInputLineMode(), pData->GetWidthStratum());
  // Name, group key and position are set after this test, so a failed Make keeps their former
  // values while the shape is already empty.
  if (m_arrShape.GetSize() == 0)
    return FALSE;
  SetLtName(pCell->GetName());
  SetKeyGroup(pCell->GetKeyDataGroup());
  SetPosition(m_arrShape.GetAt(0), m_arrShape.GetAt(m_arrShape.GetSize() - 1));
  Invalidate();
  return TRUE;
}

void CSmartPieceStratumCell::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  AddSurface(data, m_arrShape);
}

CSmartPieceGroundWaterCell::CSmartPieceGroundWaterCell() : CSmartGroundEntity(kEttKindGroundWaterCell) {}

CKsarGroundInfoWaterCell* CSmartPieceGroundWaterCell::GetWaterCell() const
{
  return GetDataStd() ? GetDataStd()->GetWaterCell(GetKeyData()) : nullptr;
}

BOOL CSmartPieceGroundWaterCell::Make()
{
  CKsarGroundInfoWaterCell* pCell = GetWaterCell();
  SetSyncData(pCell);
  m_arrShape.RemoveAll();
  const CKsarGeologicColSecGroup* pGroup = pCell ? pCell->GetGroup() : nullptr;
  if (!pGroup)
    return FALSE;
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  CVectorArray points;
  // Each key of the group gives a point, with no node test as in the stratum cell. A single
  // non-finite position leaves the cell without a surface.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    points.Add(pCell->GetPosition(keys[i]));
  const CKsarDataStd* pData = GetDataStd();
  m_arrShape = GetGroundCellSurface(points, pData->IsInputLineMode(), pData->GetWidthStratum());
  if (m_arrShape.GetSize() == 0)
    return FALSE;
  SetLtName(pCell->GetName());
  SetKeyGroup(pCell->GetKeyDataGroup());
  SetPosition(m_arrShape.GetAt(0), m_arrShape.GetAt(m_arrShape.GetSize() - 1));
  Invalidate();
  return TRUE;
}

void CSmartPieceGroundWaterCell::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  // A fixed blue, so the entity's own draw colour has no effect on ground water.
  data.m_vColor = CVector(0.2, 0.4, 0.9);
  AddSurface(data, m_arrShape);
}

// ---- strata ------------------------------------------------------------------------------------------

CSmartPieceStratum::CSmartPieceStratum() : CSmartGroundEntity(kEttKindStratum) {}

CKsarStratum* CSmartPieceStratum::GetStratum() const
{
  return GetDataStd() ? GetDataStd()->GetStratum(GetKeyData()) : nullptr;
}

BOOL CSmartPieceStratum::Make()
{
  CKsarStratum* pStratum = GetStratum();
  SetSyncData(pStratum);
  if (!pStratum)
    return FALSE;
  // Only the name is taken over; a stratum has no shape or position of its own to rebuild.
  SetLtName(pStratum->GetName());
  Invalidate();
  return TRUE;
}

void CSmartPieceStratum::GetRenderData(CVxRenderData& data) const
{
  // A group: its cells draw themselves.
  data.Clear();
}

// ---- making and registering --------------------------------------------------------------------------

CSmartBeamGeologicColSec* CreateGeoColSecObject(COrbentStd& orbent, CKsarDataStd& root, const CString& strKey)
{
  CKsarGeologicColSec* pColumn = root.GetGeoColSec(strKey);
  CVxLtEntityItem* pItem = orbent.GetFixedLt(OrbentFixedLt::Geology);
  // Record and layer are both required before anything is made, so a failure leaves the tree and
  // the record untouched.
  if (!pColumn || !pItem)
    return nullptr;
  // The unique_ptr owns the entity until the layer takes it, so a failed Create destroys it.
  auto pEtt = std::make_unique<CSmartBeamGeologicColSec>();
  pEtt->SetDataStd(&root);
  pEtt->SetKeyData(strKey);
  if (!pEtt->Create())
    return nullptr;
  // Kept because release empties pEtt, while the entity is still needed for the key link and the
  // redraw.
  CSmartBeamGeologicColSec* pMade = pEtt.get();
  pItem->TakeLtEtt(pEtt.release());
  pColumn->SetKeyEtt(pMade->GetKey());
  pMade->RecreateCallList(-1);
  return pMade;
}

CVxLtEntityItem* GetStratumLayerItem(COrbentStd& orbent, LONG nGroundClass)
{
  // Classes 0 to 3 are added to StratumSoil, so those four layer values must stay consecutive in
  // OrbentFixedLt. Any other class would land on an unrelated layer.
  if (nGroundClass < 0 || nGroundClass > 3)
    return nullptr;
  return orbent.GetFixedLt(static_cast<OrbentFixedLt>(static_cast<int>(OrbentFixedLt::StratumSoil) +
                                                      static_cast<int>(nGroundClass)));
}

CKsarStratum* NumberedStratum(CKsarDataStd& root, LONG nGroundClass, LONG nLevel)
{
  const CString strClass = CKsarDataStd::GetStrDigType(nGroundClass, 0);
  CString strName;
  strName.Format("%s%d", static_cast<const char*>(strClass), static_cast<int>(nLevel));
  // The search uses the class name with the level appended, so asking again for an existing
  // stratum reuses it. The record is given the class name alone and a zero-based level: level 2 is
  // stored as index 1.
  CKsarStratum* pStratum = root.GetStratumByName(strName);
  if (!pStratum)
    pStratum = root.AddStratum();
  pStratum->SetStratumName(strClass);
  pStratum->SetIndexLevel(nLevel - 1);
  pStratum->SetStratumType(nGroundClass);
  return pStratum;
}

CSmartPieceStratum* StratumEntity(COrbentStd& orbent, CCmdManage& manage, CKsarDataStd& root,
                                  CKsarStratum& stratum, BOOL& bMade)
{
  bMade = FALSE;
  // The cast gives null both for a key without an entity and for an entity of another class;
  // either way a new one is made below.
  auto* pEtt = dynamic_cast<CSmartPieceStratum*>(manage.GetEtt(stratum.GetKeyEtt()));
  if (pEtt)
  {
    pEtt->SetKeyData(stratum.GetKey());
    pEtt->Make();
  }
  else if (CVxLtEntityItem* pLayer = GetStratumLayerItem(orbent, stratum.GetStratumType()))
  {
    // The layer follows the stratum's type, so the type has to be set before this call. bMade
    // tells the caller that the entity is new.
    auto pNew = std::make_unique<CSmartPieceStratum>();
    pNew->SetDataStd(&root);
    pNew->SetKeyData(stratum.GetKey());
    pNew->Create();
    pEtt = pNew.get();
    pLayer->TakeLtEtt(pNew.release());
    bMade = TRUE;
  }
  if (pEtt)
  {
    pEtt->RecreateCallList(-1);
    // Storing the key lets the next call find this entity instead of making a second one. Without
    // entity or layer the record is left alone and null is returned.
    stratum.SetKeyEtt(pEtt->GetKey());
  }
  return pEtt;
}

void RegisterGroundEntityClasses()
{
  RegisterEntityClass<CSmartBeamGeologicColSec>();
  RegisterEntityClass<CSmartPieceGeoGroupCell>();
  RegisterEntityClass<CSmartPieceStratumCell>();
  RegisterEntityClass<CSmartPieceGroundWaterCell>();
  RegisterEntityClass<CSmartPieceStratum>();
}

void RegisterGroundDragDropHandlers()
{
  // Dropping a ground class on stratum cells gives them that stratum type, as one modify step.
  RegisterDragDropHandler(
      "CSmartPieceStratumCell",
      [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&, LONG nClass, LONG)
      {
        if (nClass < 0 || nClass > 3)
          return;
        // The array holds untyped pointers, so each is first cast to the entity base; targets of
        // another class or without a record are passed over.
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
          if (auto* pEtt = dynamic_cast<CSmartPieceStratumCell*>(static_cast<CVxEntityObj*>(targets[i])))
            if (CKsarGroundInfoStratumCell* pCell = pEtt->GetStratumCell())
            {
              pCell->SetTypeStratum(nClass);
              manage.AddObjForNextAction(pEtt);
            }
        // No step is started when no target was queued, which avoids an empty entry.
        if (manage.GetObjForNextActionCount() > 0)
          manage.StartAction(kCmdActionModify, "토층 수정", 0);
      });
}
