// CKsarOutBMObj::MakeBMSheetPile: driving of every sheet pile, corner piles where two sheet-pile
// walls meet, joints of long piles, and the guide piles and guide beams counted per installation
// length of the total sheet-pile wall length.
#include "Site/KsarOutBMObj.h"

#include "Records/Wall/WallKinds.h"
#include "Site/BMRecord.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatSheetPile.h"

#include <cmath>
#include <memory>

namespace
{

constexpr double kDefaultJointLength = 15.0;     // m
constexpr double kDefaultGuidePileSpace = 300.0; // m
constexpr double kDefaultGuideBeamSpace = 10.0;  // m
constexpr double kJointTolerance = 1e-5;

bool IsSheetPileWall(const CKsarRetainingWall& wall)
{
  return wall.GetSidePileBeamType() == kSidePileSheet;
}

// The pile section of a sheet-pile wall; null for any other wall or without a section.
const CDBMatSheetPile* SheetPileSection(const CKsarRetainingWall& wall)
{
  if (!IsSheetPileWall(wall))
    return nullptr;
  return dynamic_cast<const CDBMatSheetPile*>(wall.GetSidePileBeamOfRetWallDB());
}

CString SheetPileText(const CDBMatSheetPile& pile)
{
  CString s;
  s.Format("U-%gx%gx%g", pile.m_dB, pile.m_dH, pile.m_dT);
  return s;
}

// The pile positions (mm along the wall) of a sheet-pile wall with a section: its default layout of
// one pile per section width. Empty for any other wall.
CDoubleArray PilePositions(const CKsarRetainingWall& wall)
{
  CDoubleArray positions;
  if (SheetPileSection(wall))
    wall.GetDefaultSidePileDistSheet(positions);
  return positions;
}

void Append(CBMDataTempList& list, const CBMDataTemp& r)
{
  if (!std::isfinite(r.GetResult()))
    return;
  auto p = std::make_unique<CBMDataTemp>();
  *p = r;
  list.Add(p.get());
  p.release();
}

// A record counted once, with no formula text.
void AddOne(CBMDataTempList& list, CBMDataTemp r)
{
  r.m_dMultiplier = 1.0;
  r.CalculateResult();
  Append(list, r);
}

CString PerLengthText(double dTotal, double dSpace)
{
  CString s;
  s.Format("%.3f / %.3f", dTotal, dSpace);
  return s;
}

} // namespace

void CKsarOutBMObj::MakeBMSheetPile()
{
  if (!m_pTempObj)
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  CBMDataTempList& list = m_arrBMData[kGeneral];
  const CMapStringToPtr& walls = m_pTempObj->m_mapRetainingWall;

  // Driving, one record per pile.
  double dTotal = 0.0;
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(walls))
  {
    const CDoubleArray positions = PilePositions(wall);
    if (positions.GetSize() == 0)
      continue;
    dTotal += wall.GetLength(1);
    CBMDataTemp r = bm::NewRecord(7);
    if (options.m_bSheetPileMethod)
      r.m_strMidClass = options.GetTypeSheetPile();
    r.m_strSize[0] = SheetPileText(*SheetPileSection(wall));
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    r.m_strMemberKey = wall.GetKey();
    for (INT_PTR i = 0; i < positions.GetSize(); ++i)
    {
      const double dLength = wall.GetLenSheetPile(positions[i]);
      r.m_strShowFormula = bm::LengthText(dLength);
      r.SetResult(dLength);
      Append(list, r);
    }
  }

  // Corners: a sheet-pile wall met at its end by another sheet-pile wall.
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(walls))
  {
    const CKsarRetainingWall* pNext = m_pTempObj->GetNeighborRetainingWall(&wall, 1);
    const CDBMatSheetPile* pSection = SheetPileSection(wall);
    if (!pNext || !IsSheetPileWall(*pNext) || !pSection)
      continue;
    CBMDataTemp r = bm::NewRecord(8);
    r.m_strSize[0] = SheetPileText(*pSection);
    r.m_nUnitCode = 3;
    r.m_strUnit = "본";
    r.m_strMemberKey = wall.GetKey();
    AddOne(list, r);
  }

  // Joints: at most one per pile at or above the joint length.
  const double dJoint = options.m_bSheetPileJointLen ? options.m_dSheetPileJointLen : kDefaultJointLength;
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(walls))
  {
    const CDoubleArray positions = PilePositions(wall);
    if (positions.GetSize() == 0)
      continue;
    if (!(dJoint > 0.0))
    {
      AddNote(wall.GetKey(), "SHEET PILE 이음 길이가 0 이하여서 이음을 산출하지 않았습니다.");
      continue;
    }
    CBMDataTemp r = bm::NewRecord(9);
    r.m_strSize[0] = SheetPileText(*SheetPileSection(wall));
    r.m_nUnitCode = 3;
    r.m_strUnit = "개소";
    r.m_strRemark.Format("%.2fm이상", dJoint);
    r.m_strMemberKey = wall.GetKey();
    for (INT_PTR i = 0; i < positions.GetSize(); ++i)
      if (wall.GetLenSheetPile(positions[i]) >= dJoint - kJointTolerance)
        AddOne(list, r);
  }

  // The guide records belong to the first wall of the sheet-pile kind, or to the last wall.
  CString strOwner;
  const CKsarDBRetainingWall* pOwnerRecord = nullptr;
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(walls))
  {
    strOwner = wall.GetKey();
    const CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
    if (pDB && pDB->m_nWallKind == kWallKindSheetPile)
    {
      pOwnerRecord = pDB;
      break;
    }
  }
  if (dTotal == 0.0)
    return;
  double dPileSpace = options.m_bGuidePilePerMeter ? options.m_dGuidePilePerMeter : kDefaultGuidePileSpace;
  if (pOwnerRecord)
    dPileSpace = pOwnerRecord->m_dGuideSpace;
  const double dBeamSpace =
      options.m_bGuideBeamPerMeter ? options.m_dGuideBeamPerMeter : kDefaultGuideBeamSpace;

  struct Guide
  {
    LONG nCode;
    double dSpace;
    const char* note;
  };
  for (const Guide& g : {Guide{10, dPileSpace, "GUIDE PILE 설치 간격이 0 이하여서 산출하지 않았습니다."},
                         Guide{11, dBeamSpace, "GUIDE BEAM 이동설치 간격이 0 이하여서 산출하지 않았습니다."}})
  {
    if (!(g.dSpace > 0.0))
    {
      AddNote(strOwner, g.note);
      continue;
    }
    const double n = std::ceil(dTotal / g.dSpace);
    // Guide piles are installed at least once; guide beams only when some are moved.
    if (g.nCode == 11 && !(n > 0.0))
      continue;
    CBMDataTemp r = bm::NewRecord(g.nCode);
    r.m_nUnitCode = 3;
    r.m_strUnit = "회";
    r.m_strRemark.Format("%.2fm당 1회", g.dSpace);
    r.m_strMemberKey = strOwner;
    bm::AddMeasured(list, r, PerLengthText(dTotal, g.dSpace), n);
  }
}
