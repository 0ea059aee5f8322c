// The ground-model pieces of the tiny project and the geology byte builders.
#include "Fixture/GroundFixture.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Member/KsarSmartData.h"
#include "Root/KsarDataStd.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"

namespace ksar::test {

// Builds a small geology network on a project root and the byte sequences expected when such
// records are stored. Objects come from the root and refer to each other by key, so each key is
// saved in the returned struct and then entered in the group, cell, stratum or level that lists
// it. AddWeatheredRockCell extends that network through the same keys and so must run after
// AddGroundModel. The byte builders share no state and only join smaller pieces, as SmartBaseBytes
// does with StrBytes.
CGroundModelKeys AddGroundModel(CKsarDataStd& root)
{
  CGroundModelKeys keys;
  const double xy[3][2] = {{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}};
  CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
  keys.strGroup = pGroup->GetKey();
  for (int i = 0; i < 3; ++i)
  {
    CKsarGeologicColSec* pColSec = root.AddGeoColSec();
    pColSec->MakeBoring(3);
    pColSec->m_dX = xy[i][0];
    pColSec->m_dY = xy[i][1];
    pColSec->GetBoringDataEx()->m_dELTop = 50.0;
    keys.strColSec[i] = pColSec->GetKey();
    pGroup->AddGeoColSecKey(keys.strColSec[i]);
  }
  CVectorArray vArrShape;
  pGroup->GetDefaultShapeArray(vArrShape, CString());
  pGroup->SetVecArrShape(vArrShape);

  CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(keys.strGroup);
  keys.strStratumCell = pCell->GetKey();
  pGroup->AddStratumCellKey(keys.strStratumCell);
  CKsarGroundInfoWaterCell* pWater = root.AddWaterCell(keys.strGroup);
  keys.strWaterCell = pWater->GetKey();
  pGroup->AddWaterCellKey(keys.strWaterCell);
  for (int i = 0; i < 3; ++i)
  {
    pCell->AddGeoColSecNode(keys.strColSec[i], "1");
    // 49.0 is a literal tied to the 50.0 column top set above, so a changed top must be changed
    // here too to keep the water 1 m down.
    pWater->AddGeoColSecPosition(keys.strColSec[i], CVector(xy[i][0], xy[i][1], 49.0));
  }
  pGroup->GetDefaultShapeArray(vArrShape, keys.strStratumCell);
  pCell->SetVecArrShape(vArrShape);
  pGroup->GetDefaultShapeArray(vArrShape, keys.strWaterCell);
  pWater->SetVecArrShape(vArrShape);

  CKsarStratum* pStratum = root.AddStratum();
  pStratum->SetStratumName("Sand");
  pStratum->SetIndexLevel(0);
  pStratum->SetStratumType(0);
  pStratum->AddCellKey(keys.strStratumCell);
  keys.strStratum = pStratum->GetKey();
  CKsarGroundWaterLevel* pLevel = root.AddGroundWater();
  pLevel->SetName("GWL");
  pLevel->SetIndexLevel(0);
  pLevel->AddCellKey(keys.strWaterCell);
  keys.strWaterLevel = pLevel->GetKey();
  return keys;
}

void AddWeatheredRockCell(CKsarDataStd& root, const CGroundModelKeys& keys)
{
  // The new key goes only to the group: keys is const and no stratum lists this cell.
  CKsarGroundInfoStratumCell* pRock = root.AddStratumCell(keys.strGroup);
  pRock->SetTypeStratum(1);
  CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
  pGroup->AddStratumCellKey(pRock->GetKey());
  for (const CString& strCol : keys.strColSec)
  {
    pRock->AddGeoColSecNode(strCol, "3");
    CBoringDataEx* pBoring = root.GetGeoColSec(strCol)->GetBoringDataEx();
    // Indexes count from 0, so layer 0 stays soil; with a top of 50 and 2 m layers, 1 and 2 span
    // 48 to 44.
    for (INT_PTR i : {1, 2})
    {
      pBoring->GetBoringByIndex(i)->m_nType = 1;
      pBoring->GetBoringByIndex(i)->m_nSoilCode = 8; // "풍화암"
    }
  }
  CVectorArray shape;
  pGroup->GetDefaultShapeArray(shape, pRock->GetKey());
  pRock->SetVecArrShape(shape);
}

Bytes StrBytes(const std::string& text)
{
  // "Sand" gives 04 and its four characters; an empty text gives a single 00.
  return Concat(MakeBytes({static_cast<int>(text.size())}), TextBytes(text));
}

Bytes WordBytes(int n)
{
  // Low byte first: 300 (0x012C) becomes 2C 01.
  return MakeBytes({n & 0xFF, (n >> 8) & 0xFF});
}

Bytes SmartBaseBytes(const CKsarSmartData& data)
{
  Bytes out = Int32Bytes(2);
  for (const CString& s : {data.GetMapParentKey(), data.GetKey(), data.GetKeyEtt()})
    out = Concat(std::move(out), StrBytes(std::string(s.GetString())));
  out = Concat(std::move(out), DoubleBytes(data.GetBetaAngle()));
  for (const CString& s : {data.GetGroupName(), data.GetName()})
    out = Concat(std::move(out), StrBytes(std::string(s.GetString())));
  // These two zeros are not read from data, so the result matches only objects that store zeros
  // here.
  out = Concat(std::move(out), DoublesBytes({0.0, 0.0}));
  return Concat(std::move(out), Int32Bytes(data.GetCardinalPoint()));
}

Bytes VectorsBytes(const CVectorArray& points)
{
  // The count takes four bytes and a point 24, so two points give 52 bytes and an empty array just
  // the zero count.
  Bytes out = Int32Bytes(static_cast<std::int32_t>(points.GetSize()));
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    out = Concat(std::move(out), DoublesBytes({points[i].x, points[i].y, points[i].z}));
  return out;
}

} // namespace ksar::test
