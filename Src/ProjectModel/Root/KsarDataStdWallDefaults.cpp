// The root's defaults of the wall line and the walls: the default outline, the walls' top segment
// and first tier, default side piles, the same-elevation merge, the ordering of two wall faces and
// the sheet-pile profile.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGroundInfo.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Member/SmartContainers.h"
#include "Plane/SoilWallSide.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/AngleUnits.h"
#include "Numbers.h"

#include <cmath>
#include <utility>

// Fills a site with starting values for its wall line, soil lines, walls and side piles, and holds
// two helpers for point arrays and the builder of the sheet-pile outline. The methods look up the
// site by index and leave quietly when it is missing. For the soil lines and walls, a negative
// index means all sites. When the easy-input wizard is on and the site has its data, that data
// replaces the built-in sizes. The sheet-pile part reads width and height from the catalogue and
// scales fixed shape factors into the root's own arrays.
void CKsarDataStd::SetDataDefaultIP(LONG nTempObj)
{
  CKsarObj* pObj = GetTempObj(nTempObj);
  if (!pObj)
    return;
  pObj->m_arrIPUpper.RemoveAll();
  pObj->m_arrIPLower.RemoveAll();
  const CKsarEasyBaseTempConst* pEasy = pObj->GetEasyBaseTempConst();
  // Wall-line points are metres, as every position of the model.
  double A = 20.0;
  double B = 15.0;
  double D = 7.0;
  double E = 0.0;
  bool bRectangle = true;
  if (m_nEasyInputWizard && pEasy)
  {
    A = pEasy->m_dLength;
    B = pEasy->m_dWidth;
    D = pEasy->m_dELTop;
    // The lower line is the top elevation less the depth: a top of 7 and a depth of 5 put it at 2.
    E = D - pEasy->m_dDepth;
    bRectangle = pEasy->m_nTempType != 0;
  }
  // Both rows get the same plan points and differ only in height. The rectangle has four corners
  // and does not repeat the first one, while the other type is a single line of two points in
  // which the width plays no part.
  for (const auto& [pRow, z] : {std::pair{&pObj->m_arrIPUpper, D}, std::pair{&pObj->m_arrIPLower, E}})
  {
    pRow->Add(CVector(0, 0, z));
    pRow->Add(CVector(A, 0, z));
    if (bRectangle)
    {
      pRow->Add(CVector(A, B, z));
      pRow->Add(CVector(0, B, z));
    }
  }
}

void CKsarDataStd::SetDataDefaultSoilPlane(LONG /*nTempObj*/)
{
}

// Gives each ground profile one line per boring layer, placed below the ground by the layer's
// depth.
void CKsarDataStd::SetDataDefaultSoilLine(LONG nTempObj)
{
  for (INT_PTR i = 0; i < GetTempObjSize(); ++i)
  {
    if (nTempObj >= 0 && i != nTempObj)
      continue;
    const CKsarObj* pObj = GetTempObj(i);
    if (!pObj)
      continue;
    const LONG nLayers = pObj->GetBoringSize();
    for (LONG g = 0; g < pObj->GetGroundInfoExSize(); ++g)
    {
      CKsarGroundInfoEx* pProfile = pObj->GetGroundInfoEx(g);
      if (!pProfile)
        continue;
      pProfile->MakeGroundInfo(nLayers);
      const CDPointArray& ground = pProfile->m_ptArrGround;
      // Heights of the first and last ground points. A profile without ground points counts as
      // level at 0, so its lines lie at minus the layer depths.
      const double F = ground.GetSize() > 0 ? ground[0].y : 0.0;
      const double L = ground.GetSize() > 0 ? ground[ground.GetSize() - 1].y : 0.0;
      for (INT_PTR k = 0; k < pProfile->GetGroundInfoSize(); ++k)
      {
        CKsarGroundInfo* pLine = pProfile->GetGroundInfo(k);
        // Lines and layers are paired by position, and a line without a layer is left alone.
        const CKsarGroundInfo* pLayer = pObj->GetBoring(static_cast<LONG>(k));
        if (!pLine || !pLayer)
          continue;
        pLine->m_nIndex = pObj->GetIdxBoring(pLayer->m_sName);
        // Clears the old points, so running the defaults again replaces the line instead of
        // lengthening it.
        pLine->m_ptArrLine.RemoveAll();
        pLine->m_ptArrLine.Add(CDPoint(0.0, F - pLayer->m_dDepth));
        pLine->m_ptArrLine.Add(CDPoint(0.0, L - pLayer->m_dDepth));
      }
    }
  }
}

void CKsarDataStd::SetDataDefaultSoilWall(LONG nTempObj, LONG nIdxDB)
{
  for (INT_PTR i = 0; i < GetTempObjSize(); ++i)
  {
    if (nTempObj >= 0 && i != nTempObj)
      continue;
    CKsarObj* pObj = GetTempObj(i);
    if (!pObj)
      continue;
    const CKsarEasyBaseTempConst* pEasy = pObj->GetEasyBaseTempConst();
    for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(pObj->m_mapRetainingWall))
    {
      // Only the segment at the top elevation takes the given catalogue row. Other segments of the
      // wall are not touched here.
      wall.SetBitDBIndex(wall.GetBitKeyOfTopElev(), nIdxDB);
      if (m_nEasyInputWizard && pEasy)
        wall.SetHeightDan(0, pEasy->m_dDepth); // tier heights are metres
    }
  }
}

// Spreads default side piles along one wall. Slurry walls and walls without side piles get none,
// and dSpacing matters only for piles that are not sheet piles.
void CKsarDataStd::SetDataDefaultSidePile(LONG nTempObj, const CString& strKeyRetWall, double dSpacing)
{
  CKsarObj* pObj = GetTempObj(nTempObj);
  CKsarRetainingWall* pWall = pObj ? pObj->GetRetainingWall(strKeyRetWall) : nullptr;
  if (!pWall || !pWall->IsSidePile())
    return;
  const CKsarDBRetainingWall* pDB = pWall->GetDBDataLast();
  if (!pDB || pDB->m_nWallKind == kWallKindSlurry)
    return;
  const bool bSheet = pWall->GetSidePileBeamType() == kSidePileSheet;
  CDoubleArray dist;
  if (bSheet)
    pWall->GetDefaultSidePileDistSheet(dist);
  else
    pWall->GetDefaultSidePileDistHBeam(dist, dSpacing);
  pWall->SetDataDefaultSidePile();
  for (INT_PTR i = 0; i < dist.GetSize(); ++i)
  {
    CKsarSidePile* pPile = pWall->AddSidePile();
    // The general defaults go in first, so that the distance, angle and offset set after them
    // stand.
    pWall->InitSidePileDefaultData(pPile->GetKey());
    pPile->SetDistance(dist[i]);
    // Every second pile is turned by half a circle, so neighbours face opposite ways.
    pPile->SetAngle(pWall->GetDefaultSidePileAngle() + (i % 2 ? 180.0 : 0.0));
    // Sheet piles also sit half a section depth to alternating sides of the line: +H/2, -H/2, +H/2
    // and so on.
    if (bSheet)
      pPile->SetOffset(pPile->GetMatSheetPile().m_dH / 2.0 * (i % 2 ? -1.0 : 1.0));
  }
}

// Cuts each run of equal elevations down to two points. The first keeps its x and the second
// gathers the x values of the rest: x of 1, 2 and 4 at one elevation become 1 and 6. Runs of two
// stay as they are, and elevations must match exactly.
void CKsarDataStd::RemoveSameEL(CDPointArray* pArr)
{
  if (!pArr)
    return;
  for (INT_PTR i = 1; i < pArr->GetSize(); ++i)
  {
    if ((*pArr)[i].y != (*pArr)[i - 1].y)
      continue;
    while (i + 1 < pArr->GetSize() && (*pArr)[i + 1].y == (*pArr)[i].y)
    {
      (*pArr)[i].x += (*pArr)[i + 1].x;
      // The next point moves into the freed place, so i must not advance here.
      pArr->RemoveAt(i + 1);
    }
  }
}

// The points are taken by value, so the caller may pass the same array as input and output.
void CKsarDataStd::GetSoilWallSideArray(CDPointArray points, CDPointArray& out)
{
  ::GetSoilWallSideArray(points, out, TRUE);
}

// Looks up the section's width and height by its number. An empty answer or a missing catalogue
// gives 0, and the profile is still rebuilt, with lengths of 0.
void CKsarDataStd::SetCalcSheetPileData(LONG nIdxSection, LONG /*nUnused*/, LONG nVariant)
{
  double W = 0.0;
  double H = 0.0;
  if (m_pDBDataStd && m_pDBDataStd->m_pDBDefault)
  {
    CString strId;
    strId.Format("%d", nIdxSection);
    CDBControl& db = m_pDBDataStd->m_pDBDefault->m_DBControl;
    const CString w = db.GetDataOnFindDB("SheetPile", "Field1", strId, "Field4", 0, CString());
    const CString h = db.GetDataOnFindDB("SheetPile", "Field1", strId, "Field5", 0, CString());
    db.GetDataOnFindDB("SheetPile", "Field1", strId, "Field6", 0, CString()); // read, not used
    W = w.IsEmpty() ? 0.0 : _ttof(w);
    H = h.IsEmpty() ? 0.0 : _ttof(h);
  }
  SetSheetPileProfile(W, H, nVariant);
}

void CKsarDataStd::SetSheetPileProfile(double W, double H, LONG nVariant)
{
  // Cleared before the variant is checked, so an unknown variant leaves all three arrays empty
  // instead of keeping the previous profile.
  m_xyArrSheetPileDir.RemoveAll();
  m_xyArrSheetPileEmpty.RemoveAll();
  m_dArrSheetPileLen.RemoveAll();
  // clang-format off
  static constexpr double kDir0[] = {45, 135, -51, 175, 224, 45, -45, -7, 83};
  // Two directions more than variant 0, put in at the fifth and ninth places, so from the fifth on
  // the same index means different directions in the two variants.
  static constexpr double kDir1[] = {45, 135, -51, 175, 265, 224, 45, -45, 10, -7, 83};
  // Fractions of the section width, shared by both variants. They fill the first 13 places of the
  // length array, and the height fractions follow from index 13.
  static constexpr double kLenW[] = {0.0258, 0.0072, 0.01635, 0.0432, 0.02206, 0.0292, 0.024,
                                     0.05468, 0.0258, 0.0108, 0.05468, 0.031217, 0.0456};
  static constexpr double kLenH0[] = {0.8575, 0.809, 0.1938, 0.170368};
  static constexpr double kLenH1[] = {0.95, 0.9};
  // clang-format on
  if (nVariant != 0 && nVariant != 1)
    return;
  auto addDirections = [this](const auto& angles)
  {
    // Stored as unit vectors, so 45 degrees becomes about (0.707, 0.707).
    for (const double deg : angles)
      m_xyArrSheetPileDir.Add(CDPoint(std::cos(ToRadian(deg)), std::sin(ToRadian(deg))));
  };
  if (nVariant == 0)
    addDirections(kDir0);
  else
    addDirections(kDir1);
  for (const double f : kLenW)
    m_dArrSheetPileLen.Add(f * W);
  // Variant 0 adds four height lengths and variant 1 adds two, which makes 17 or 15 lengths in
  // all.
  if (nVariant == 0)
    for (const double f : kLenH0)
      m_dArrSheetPileLen.Add(f * H);
  else
    for (const double f : kLenH1)
      m_dArrSheetPileLen.Add(f * H);
}
