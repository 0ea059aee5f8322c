// Grouting: a zone's stratum pieces sorted by ground class, drilling of the sort records, injection
// by the mean height, the L.W seal and manchette tube, plant and machinery moves, and zones whose
// wall piece has no spacing.
#include "Wall/WallTestSite.h"

#include "Site/HandCountReview.h"

#include "Earthwork/KsarGrouting.h"
#include "Fixture/GroundFixture.h"
#include "Fixture/PointRows.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "BoringData.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;

std::string Text(const CString& s)
{
  return s.GetString();
}

// The ground model with its columns 16 m deep and its stratum cell 14 m below the top (below the
// zones), every layer of the soil code and N value.
void AddGround(CQuantityTestSite& s, LONG nSoilCode, LONG nN)
{
  CKsarDataStd& root = s.f.project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  CKsarGroundInfoStratumCell* pCell = root.GetStratumCell(keys.strStratumCell);
  for (const CString& strCol : keys.strColSec)
  {
    CKsarGeologicColSec* pCol = root.GetGeoColSec(strCol);
    pCol->MakeBoring(8);
    pCell->AddGeoColSecNode(strCol, "7");
    CBoringDataEx* pBoring = pCol->GetBoringDataEx();
    for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
    {
      pBoring->GetBoringByIndex(i)->m_nSoilCode = nSoilCode;
      pBoring->GetBoringByIndex(i)->m_nNValue = nN;
    }
  }
  CVectorArray shape;
  root.GetGeoColSecGroup(keys.strGroup)->GetDefaultShapeArray(shape, keys.strStratumCell);
  pCell->SetVecArrShape(shape);
}

// Catalogue entry nIndex of the method, with spacing 1.0 for the wall piece "W".
CKsarDBGrouting* Entry(CQuantityTestSite& s, LONG nIndex, LONG nMethod, const char* method)
{
  CKsarDBDefault& db = *GetDBDefaultOfTemp(&s.f.site);
  while (db.GetGroutingSize() <= nIndex)
    db.AddTempGrouting(db.GetGroutingSize());
  CKsarDBGrouting* p = db.GetGrouting(nIndex);
  p->m_nMethod = nMethod;
  p->m_strMethod = method;
  p->m_mapSpan.SetAt("W", "1.000");
  return p;
}

// A zone of entry nIndex along the wall from x 1 to 7 at y 0.5 (inside the ground model, below its
// stratum), 6 m deep at its start and 8 m at its end.
CKsarGrouting* AddZone(CQuantityTestSite& s, CKsarRetainingWall& wall, LONG nIndex, const char* piece = "W")
{
  CKsarGrouting* pZone = s.f.site.AddGrouting();
  pZone->SetIdxDB(nIndex);
  pZone->SetDBNameRWallBit(piece);
  pZone->SetVecArrayUpper(Points({CVector(1, 0.5, 47), CVector(7, 0.5, 47)}));
  pZone->SetVecArrayLower(Points({CVector(1, 0.5, 41), CVector(7, 0.5, 39)}));
  s.f.project.AddBeam(pZone, CVector(1, 0.5, 47), CVector(7, 0.5, 47))->SetEttKeyRef(wall.GetKeyEtt(), "");
  return pZone;
}

CKsarRetainingWall* AddGroutedWall(CQuantityTestSite& s, double dLength, double y = 0.0)
{
  return AddWall(s, {{0, y, 50}, {dLength, y, 50}}, {{0, y, 40}, {dLength, y, 40}});
}

} // namespace

TEST(BMGrouting, SGRZoneInSand)
{
  CQuantityTestSite s;
  AddGround(s, 0, 20);
  Entry(s, 0, 0, "S.G.R");
  AddZone(s, *AddGroutedWall(s, 30.0), 0);
  s.Compute();
  const int g = CKsarOutBMObj::GetGroupOfGroutingKind(0);
  const auto drilling = s.Records(g, 77);
  ASSERT_EQ(drilling.size(), 1u);
  const CBMDataTemp& d = *drilling[0];
  EXPECT_EQ(Text(d.m_strBigClass), "S.G.R 그라우팅 설치");
  EXPECT_EQ(Text(d.m_strSize[0]), "사질토");
  EXPECT_EQ(Text(d.m_strSize[1]), "시공연장(L) = 30.000 , CTC = 1.000");
  EXPECT_EQ(Text(d.m_strSize[2]), "공수(A) : 30.000 / 1.000");
  EXPECT_EQ(Text(d.m_strSize[3]), "그라우팅 높이(H) : (  6.000  ＋ 8.000 ) / 2");
  EXPECT_EQ(Text(d.m_strShowFormula), "7.000 x 30");
  ExpectHandCount("S.G.R drilling (m)", 30 * 7.0, d.GetResult(), kTol);

  // Injection by the mean height: 60 % x 45 % x 30 holes x W 10 x 7.000 m x 1.1e-4.
  const auto inject = s.Records(g, 88);
  ASSERT_EQ(inject.size(), 1u);
  EXPECT_EQ(Text(inject[0]->m_strShowFormula), "623.700 ㎥ x 200  / 40");
  ExpectHandCount("S.G.R injection (bags)", 3119, inject[0]->GetResult(), kTol);
  EXPECT_EQ(Text(inject[0]->m_strRemarkEx), "사질토");
  EXPECT_EQ(Text(inject[0]->m_strUnit), "포");
  EXPECT_TRUE(s.Records(g, 89).empty()) << "seal only for L.W";
  EXPECT_TRUE(s.Records(g, 90).empty()) << "manchette tube only for L.W";
  ASSERT_EQ(s.Records(g, 91).size(), 1u);
  EXPECT_EQ(Text(s.Records(g, 91)[0]->m_strShowFormula), "30.000 / 100m");
  ASSERT_EQ(s.Records(g, 92).size(), 1u);
  EXPECT_EQ(s.Records(g, 92)[0]->GetResult(), 2.0);
}

TEST(BMGrouting, KindsAndTheirWorkItems)
{
  struct Case
  {
    const char* name;
    LONG nMethod;
    const char* method;
    double dWall; // m
    bool bInject;
    bool bLW;
    bool bMoves;
  };
  // Every kind of the method catalogue on a 150 m wall: the work items of its row in the kinds' table.
  const Case cases[] = {
      {"S.G.R: plant and machinery", 0, "S.G.R", 150.0, true, false, true},
      {"J.S.P: no injection", 1, "J.S.P", 150.0, false, false, true},
      {"S.I.G: drilling and injection only", 2, "S.I.G", 150.0, true, false, false},
      {"C.C.P", 3, "C.C.P", 150.0, true, false, false},
      {"L.W: seal and manchette tube", 4, "L.W", 150.0, true, true, true},
      {"M.c.G", 5, "M.c.G", 150.0, true, false, false},
      {"M.S.G", 6, "M.S.G", 150.0, true, false, false},
      {"C.F", 7, "C.F", 150.0, true, false, false},
      {"N.D.S", 8, "N.D.S", 150.0, true, false, false},
      {"A.S.G", 9, "A.S.G", 150.0, true, false, false},
      {"B.G.I", 10, "B.G.I", 150.0, true, false, false},
      {"S.R.C", 11, "S.R.C", 150.0, true, false, false},
      {"S.Q.J", 12, "S.Q.J", 150.0, true, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGround(s, 0, 20);
    Entry(s, 0, c.nMethod, c.method);
    AddZone(s, *AddGroutedWall(s, c.dWall), 0);
    s.Compute();
    const int g = CKsarOutBMObj::GetGroupOfGroutingKind(c.nMethod);
    ASSERT_EQ(s.Records(g, 77).size(), 1u);
    // Drilling: 150 / 1.000 = 150 holes of the mean height (6 + 8) / 2 = 7.000 m.
    EXPECT_EQ(Text(s.Records(g, 77)[0]->m_strBigClass), std::string(c.method) + " 그라우팅 설치");
    ExpectHandCount(std::string(c.method) + " drilling (m)", 150 * 7.0, s.Records(g, 77)[0]->GetResult(),
                    kTol);
    EXPECT_EQ(s.Records(g, 88).size(), c.bInject ? 1u : 0u);
    if (c.bInject)
    {
      // Injection: 60 % x 45 % x 150 holes x W 10 x 7.000 m x 1.1e-4 = 3118.5 ㎥, 5 bags a ㎥.
      EXPECT_EQ(Text(s.Records(g, 88)[0]->m_strShowFormula), "3118.500 ㎥ x 200  / 40");
      ExpectHandCount(std::string(c.method) + " injection (bags)", 15593, s.Records(g, 88)[0]->GetResult(),
                      kTol);
    }
    EXPECT_EQ(s.Records(g, 89).size(), c.bLW ? 1u : 0u);
    EXPECT_EQ(s.Records(g, 90).size(), c.bLW ? 1u : 0u);
    ASSERT_EQ(s.Records(g, 91).size(), c.bMoves ? 1u : 0u);
    ASSERT_EQ(s.Records(g, 92).size(), c.bMoves ? 1u : 0u);
    if (c.bLW)
    {
      // Seal: 150 holes x 7.000 m x 0.0021 π.
      const double V = 150 * 7.0 * 0.0021 * 3.141592653589793;
      ExpectHandCount("L.W seal (bags)", std::ceil(V * 5 - 1e-9), s.Records(g, 89)[0]->GetResult(), kTol);
      EXPECT_EQ(Text(s.Records(g, 90)[0]->m_strShowFormula), "150.000");
    }
    if (c.bMoves)
    {
      EXPECT_EQ(Text(s.Records(g, 91)[0]->m_strShowFormula), "150.000 / 100m");
      EXPECT_EQ(s.Records(g, 91)[0]->GetResult(), 2.0);
      EXPECT_EQ(Text(s.Records(g, 92)[0]->m_strShowFormula), "150.000 / 20m");
      EXPECT_EQ(s.Records(g, 92)[0]->GetResult(), 8.0);
    }
  }
}

TEST(BMGrouting, SortRecordsGroundClassesAndUnknownPieces)
{
  {
    SCOPED_TRACE("two zones of one entry on one wall: one sort record, the wall once");
    CQuantityTestSite s;
    AddGround(s, 0, 20);
    Entry(s, 0, 0, "S.G.R");
    CKsarRetainingWall* pWall = AddGroutedWall(s, 30.0);
    AddZone(s, *pWall, 0);
    AddZone(s, *pWall, 0);
    s.Compute();
    const int g = CKsarOutBMObj::GetGroupOfGroutingKind(0);
    ASSERT_EQ(s.Records(g, 77).size(), 1u);
    EXPECT_EQ(Text(s.Records(g, 77)[0]->m_strSize[1]), "시공연장(L) = 30.000＋30.000 , CTC = 1.000");
    ExpectHandCount("two S.G.R zones (m)", 60 * 7.0, s.Records(g, 77)[0]->GetResult(), kTol);
    EXPECT_EQ(Text(s.Records(g, 91)[0]->m_strShowFormula), "30.000 / 100m");
  }
  {
    SCOPED_TRACE("a zone in weathered rock: rock group");
    CQuantityTestSite s;
    AddGround(s, 8, 50);
    Entry(s, 0, 0, "S.G.R");
    AddZone(s, *AddGroutedWall(s, 30.0), 0);
    s.Compute();
    const int g = CKsarOutBMObj::GetGroupOfGroutingKind(0);
    ASSERT_EQ(s.Records(g, 77).size(), 1u);
    EXPECT_EQ(Text(s.Records(g, 77)[0]->m_strSize[0]), "암반층");
    EXPECT_EQ(s.Records(g, 77)[0]->m_nIdxSmallClass, 3);
  }
  {
    SCOPED_TRACE("a wall piece the entry does not know: left out with a note");
    CQuantityTestSite s;
    AddGround(s, 0, 20);
    Entry(s, 0, 0, "S.G.R");
    AddZone(s, *AddGroutedWall(s, 30.0), 0, "X");
    s.Compute();
    const int g = CKsarOutBMObj::GetGroupOfGroutingKind(0);
    EXPECT_TRUE(s.Records(g, 77).empty());
    EXPECT_TRUE(s.Records(g, 88).empty());
    ASSERT_EQ(s.pObj->GetNotes().GetSize(), 1);
    EXPECT_NE(Text(s.pObj->GetNotes()[0]).find("\"X\""), std::string::npos);
  }
}
