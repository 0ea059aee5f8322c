// Tests of the ground at a plan point: the enclosing group, the geological column built there with
// its terrain top, the nearest column, the stratum cells a wall meets, the take-off's stratum-type
// tests, and the terrain keys and elevations given to a site's piles and anchors.
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"
#include "Lists.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// For elevations and weighted values that come out of arithmetic. Values that are handed over
// unchanged are compared exactly.
constexpr double kTol = 1e-9;

// A flat square terrain face at elevation dZ over -100..100 m, below an "Exterior" (or "Interior")
// layer item; returns the face (owned by the entity manager).
CVxEttFace* AddTerrain(CTinyProject& project, const char* pszLayer, double dZ)
{
  // An existing layer is used again, so several calls with one layer name put their faces under
  // the same item in call order. The tests with two surfaces at one place depend on that order.
  CVxLtEntityItem* pLayer = project.Entities().GetRootItem()->GetChildItem(pszLayer);
  if (!pLayer)
    pLayer = project.Entities().GetRootItem()->TakeLtEtt(new CVxLtEntityItem(pszLayer));
  // Ownership passes on with TakeLtEtt, so callers keep the returned pointer for reading and must
  // not delete it. It dangles once the layer's children are deleted.
  auto* pFace = new CVxEttFace;
  pFace->SetRectangle(CVector(-100, -100, dZ), CVector(100, -100, dZ), CVector(100, 100, dZ),
                      CVector(-100, 100, dZ));
  pLayer->TakeLtEtt(pFace);
  return pFace;
}

// Passing 0 for nLayers gives a column without layers, which the nearest-column search has to pass
// over. The root keeps the column; the pointer is for adjusting and comparing.
CKsarGeologicColSec* AddColumn(CKsarDataStd& root, double x, double y, LONG nLayers)
{
  CKsarGeologicColSec* p = root.AddGeoColSec();
  p->MakeBoring(nLayers);
  p->m_dX = x;
  p->m_dY = y;
  p->GetBoringDataEx()->m_dELTop = 50.0;
  return p;
}

TEST(GroundAtPoint, EnclosingGroupIsTheFirstInMapOrder)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  // A second group over the same three columns: it overlaps the first everywhere.
  CKsarGeologicColSecGroup* pSecond = root.AddGeoColSecGroup();
  for (const CString& k : keys.strColSec)
    pSecond->AddGeoColSecKey(k);
  CVectorArray v;
  // An empty cell key asks for the outline of the group itself; the key of a stratum cell asks for
  // the surface of that cell.
  pSecond->GetDefaultShapeArray(v, CString());
  pSecond->SetVecArrShape(v);

  // Both groups enclose (2, 2), so this checks which one wins. The point (20, 20) lies outside the
  // triangle of columns (0, 0), (10, 0), (0, 10).
  EXPECT_EQ(root.GetGeoGroupEnclosePos(CVector(2, 2, 0)), root.GetGeoColSecGroup(keys.strGroup));
  EXPECT_EQ(root.GetGeoGroupEnclosePos(CVector(20, 20, 0)), nullptr);

  CVectorArray points;
  // The first and third points lie in the same group and the second lies outside, so three points
  // have to give one key.
  for (const CVector& p : {CVector(1, 1, 0), CVector(30, 0, 0), CVector(3, 2, 0)})
    points.Add(p);
  CStringList list;
  // An old entry shows that the call empties the list before filling it; otherwise the count would
  // be 2.
  list.AddTail("stale");
  root.GetArrGeoColSecGroupAsEachPoint(points, list);
  ASSERT_EQ(list.GetCount(), 1) << "each key once, points outside skipped";
  EXPECT_EQ(list.GetHead(), keys.strGroup);
}

TEST(GroundAtPoint, ColumnAtAPointTakesItsLayersFromTheCells)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  // Distinct soil data on layer 0 of the three columns (the cell lies at node 1, 2 m down).
  const double values[3] = {10.0, 20.0, 30.0};
  for (int i = 0; i < 3; ++i)
  {
    CKsarGeologicColSec* c = root.GetGeoColSec(keys.strColSec[i]);
    c->GetBoringDataEx()->m_strName.Format("TP-%d", i + 1);
    CBoringData* pLayer = c->GetBoringDataEx()->GetBoringByIndex(0);
    // Layer value and bearing get the same number, so one expected value serves for both, once cut
    // to a whole number and once as it is.
    pLayer->m_nNValue = static_cast<LONG>(values[i]);
    pLayer->m_nSoilCode = 4;
    c->m_dArrBearing.SetAt(0, values[i]);
  }
  // The z of 47 differs from the top of 50 passed below, so a top taken from the position by
  // mistake would be noticed.
  const CVector vPos(2.0, 1.0, 47.0);
  // Plan distances to the columns at (0, 0), (10, 0), (0, 10).
  const double d0 = std::hypot(2.0, 1.0), d1 = std::hypot(8.0, 1.0), d2 = std::hypot(2.0, 9.0);
  const double dS = d0 + d1 + d2;
  // Each column weighs (dS - d) / (2 dS), so nearer columns count more and the three weights add
  // up to 1. With distances of about 2.24, 8.06 and 9.22 the weights are about 0.44, 0.29 and
  // 0.26, which gives about 18.21.
  const double dWeighted = ((dS - d0) * 10 + (dS - d1) * 20 + (dS - d2) * 30) / (2 * dS);

  struct Case
  {
    const char* name;
    LONG nMode;
    double dExpectedBearing;
  };
  const Case cases[] = {{"mode 0 weights the columns by distance", 0, dWeighted},
                        {"mode 1 copies the nearest column", 1, 10.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The column is built for this call and owned by the caller; it is not one of the root's
    // columns.
    const std::unique_ptr<CKsarGeologicColSec> pCol = root.GetGeoColSecInfo(vPos, c.nMode, 50.0);
    ASSERT_NE(pCol, nullptr);
    const CBoringDataEx& boring = *pCol->GetBoringDataEx();
    EXPECT_EQ(boring.m_dELTop, 50.0);
    EXPECT_EQ(pCol->m_dX, 2.0);
    EXPECT_EQ(pCol->m_dY, 1.0);
    ASSERT_EQ(pCol->GetSizeBoring(), 1);
    const CBoringData& layer = *boring.GetBoringByIndex(0);
    // The top at 50 less the cell surface at 48 gives a depth of 2.
    EXPECT_NEAR(layer.m_dDepth, 2.0, kTol);
    EXPECT_EQ(layer.m_nType, 0);
    EXPECT_EQ(layer.m_nSoilCode, 4);
    EXPECT_EQ(boring.m_strName, "TP-1") << "the name of the nearest column";
    EXPECT_NEAR(pCol->m_dArrBearing[0], c.dExpectedBearing, kTol);
    // The whole-number field drops the fraction: about 18.21 becomes 18 in mode 0, and 10 stays 10
    // in mode 1.
    EXPECT_EQ(layer.m_nNValue, static_cast<LONG>(c.dExpectedBearing));
    EXPECT_EQ(boring.m_bWater, 1);
    // The water surface lies at 49, one metre below the top and inside the single layer.
    EXPECT_NEAR(boring.m_dELWater, 49.0, kTol);
  }
  EXPECT_EQ(root.GetGeoColSecInfo(CVector(20, 20, 0), 0), nullptr) << "outside every group";
}

TEST(GroundAtPoint, TopElevationIsGivenOrTheTerrainOrThePosition)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  AddGroundModel(root);
  const CVector vPos(2.0, 2.0, 49.5);
  // Without a top argument the terrain is asked first, and the position's z serves when no surface
  // is found.
  EXPECT_EQ(root.GetGeoColSecInfo(vPos, 1)->GetBoringDataEx()->m_dELTop, 49.5)
      << "no terrain: the position's z";
  AddTerrain(project, "Exterior", 51.25);
  EXPECT_EQ(root.GetGeoColSecInfo(vPos, 1)->GetBoringDataEx()->m_dELTop, 51.25) << "the terrain above";
  // An elevation of 0.0 is a valid top and wins over the terrain at 51.25, so 0 cannot be used to
  // mean that no top was given.
  EXPECT_EQ(root.GetGeoColSecInfo(vPos, 1, 0.0)->GetBoringDataEx()->m_dELTop, 0.0) << "a real top of 0.0";
  EXPECT_EQ(root.GetGeoColSecInfoArray(vPos, 1)->GetBoringDataEx()->m_dELTop, 51.25);
  // Several queries have run by now, yet the one terrain face is held once and not once per query.
  EXPECT_EQ(root.GetGeoMeshCount(), 1);
}

TEST(GroundAtPoint, ACellAboveTheTopLeavesItsPlaceToTheNextCell)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
  CKsarGroundInfoStratumCell* pLower = root.AddStratumCell(keys.strGroup);
  pLower->SetTypeStratum(1);
  // Creating the cell under the root is not enough; the group also has to list its key.
  pGroup->AddStratumCellKey(pLower->GetKey());
  for (const CString& k : keys.strColSec)
  {
    // Node 2 is the bottom of the second layer, at elevation 46. The nodes have to be set before
    // the default shape is asked for, because the shape of this cell is built from them.
    pLower->AddGeoColSecNode(k, "2");
    root.GetGeoColSec(k)->GetBoringDataEx()->GetBoringByIndex(1)->m_nType = 1;
  }
  CVectorArray v;
  pGroup->GetDefaultShapeArray(v, pLower->GetKey());
  pLower->SetVecArrShape(v);

  // Top 47.5: the first cell (48) lies above it, the second (46) fills layer 0.
  const std::unique_ptr<CKsarGeologicColSec> pCol = root.GetGeoColSecInfo(CVector(2, 2, 0), 1, 47.5);
  ASSERT_NE(pCol, nullptr);
  // The skipped cell must not leave an empty layer behind: the lower cell becomes layer 0, not
  // layer 1.
  ASSERT_EQ(pCol->GetSizeBoring(), 1);
  const CBoringData& layer = *pCol->GetBoringDataEx()->GetBoringByIndex(0);
  // Measured from the given top to the second cell: 47.5 - 46 = 1.5.
  EXPECT_NEAR(layer.m_dDepth, 1.5, kTol);
  EXPECT_EQ(layer.m_nType, 1);
}

TEST(GroundAtPoint, NearestColumnIgnoresEmptyColumnsAndElevation)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  // With no columns at all the search gives null.
  EXPECT_EQ(root.GetGeoColSecNearByPos(CVector()), nullptr);
  AddColumn(root, 1, 0, 0); // nearest, but without layers
  CKsarGeologicColSec* pFar = AddColumn(root, 0, 5, 2);
  CKsarGeologicColSec* pNear = AddColumn(root, 3, 0, 2);
  pNear->GetBoringDataEx()->m_dELTop = 500.0; // far in z, near in plan
  AddColumn(root, -3, 0, 2);                  // as near: the first in map order stays
  // From the origin the candidates are 3 and 5 away in plan. The column at distance 1 has no
  // layers, and the one at (-3, 0) ties at 3 without replacing the first found.
  EXPECT_EQ(root.GetGeoColSecNearByPos(CVector(0, 0, 50)), pNear);
  // From (0, 6) the order turns round: pFar is 1 away and pNear about 6.7.
  EXPECT_EQ(root.GetGeoColSecNearByPos(CVector(0, 6, 50)), pFar);
}

TEST(GroundAtPoint, StratumTypesOfTheTakeOffMaps)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  CKsarGroundInfoStratumCell* pOther = root.AddStratumCell(keys.strGroup);
  pOther->SetTypeStratum(2);
  root.GetGeoColSecGroup(keys.strGroup)->AddStratumCellKey(pOther->GetKey());
  CKsarGroundInfoStratumCell* pSame = root.AddStratumCell(keys.strGroup);
  // The same type as the model's own cell, while pOther has type 2. The two give the differing and
  // the matching case below.
  pSame->SetTypeStratum(0);
  root.GetGeoColSecGroup(keys.strGroup)->AddStratumCellKey(pSame->GetKey());

  // Maps a stratum cell's key to the key of its group.
  CMapStringToString map;
  // An empty map gives -1, which keeps it apart from type 0.
  EXPECT_EQ(root.GetStratumTypeForBM(map), -1);
  map.SetAt(pOther->GetKey(), keys.strGroup);
  EXPECT_EQ(root.GetStratumTypeForBM(map), 2);
  // The map holds a cell of type 2 and the cell asked about has type 0, so there is no match until
  // pSame is added.
  EXPECT_FALSE(root.IsExistSameStratumType(map, keys.strGroup, keys.strStratumCell));
  map.SetAt(pSame->GetKey(), keys.strGroup);
  EXPECT_TRUE(root.IsExistSameStratumType(map, keys.strGroup, keys.strStratumCell));
  EXPECT_EQ(root.GetStratumTypeForBM(map), 0) << "more than one cell";
}

TEST(GroundAtPoint, StratumCellsMetByAWall)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  // A wall face standing in the plane y = 2 from x = 1 to 3, from elevation 47 to 50: its vertical
  // edges cross the cell surface at 48; the open line is the wall's top.
  CVectorArray outline;
  // The points run along the top edge and back along the foot, so the second and fourth sides are
  // the vertical ones that reach from 50 down to 47.
  for (const CVector& p : {CVector(1, 2, 50), CVector(3, 2, 50), CVector(3, 2, 47), CVector(1, 2, 47)})
    outline.Add(p);
  CVectorArray top;
  top.Add(CVector(1, 2, 50));
  top.Add(CVector(3, 2, 50));
  CStringList list;
  root.GetCrossStratumCellWithVecArr(list, keys.strGroup, top, outline);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetHead(), keys.strStratumCell);

  // A wall wholly above the cell: the nearest cell below its foot.
  CVectorArray high;
  for (const CVector& p : {CVector(1, 2, 50), CVector(3, 2, 50), CVector(3, 2, 49), CVector(1, 2, 49)})
    high.Add(p);
  // The foot is at 49 and the cell surface at 48, so no edge crosses it and the search has to go
  // on downwards.
  root.GetCrossStratumCellWithVecArr(list, keys.strGroup, top, high);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetHead(), keys.strStratumCell);

  root.GetCrossStratumCellWithVecArr(list, "no group", top, outline);
  // The list still held a key from the call before, so an unknown group has to empty it as well.
  EXPECT_TRUE(list.IsEmpty());
}

// One member of every kind that takes a terrain key, each with a beam entity.
struct SiteMembers
{
  // The pointers are for access; the members belong to the site, or to the wall, deck or level
  // they were added to, and live as long as the project.
  CKsarRetainingWall* pWall;
  CKsarSidePile* pSidePile;
  CKsarSidePile* pSidePileKeyed;
  CKsarTMidPile* pMidPile;
  CKsarTMidPile* pMidPileKeyed;
  CKsarLinning* pDeck;
  CKsarLMidPile* pDeckPile;
  CKsarLinning* pDeckOff;
  CKsarLMidPile* pDeckOffPile;
  CKsarSppStep* pLevel;
  CKsarEarthAnchor* pAnchor;
  CKsarEarthAnchor* pAnchorOff;
  CKsarRockBolt* pBolt;
};

SiteMembers AddMembers(CTinyProject& project, CKsarObj& site)
{
  SiteMembers m{};
  // Each beam is vertical, from 40 down to 30. The surfaces in these tests lie above 40, so an
  // elevation read from the beam cannot be mistaken for one read from the terrain.
  auto beam = [&](CKsarSmartData* p, double x, double y)
  { project.AddBeam(p, CVector(x, y, 40.0), CVector(x, y, 30.0)); };
  m.pWall = site.AddRetainingWall();
  m.pSidePile = m.pWall->AddSidePile();
  m.pSidePileKeyed = m.pWall->AddSidePile();
  // A key set beforehand. Side piles and middle piles treat it differently, so each kind has one
  // member with a key and one without.
  m.pSidePileKeyed->SetKeyDataGeo("OWN");
  m.pMidPile = site.AddDataMidPile(CString());
  m.pMidPileKeyed = site.AddDataMidPile(CString());
  m.pMidPileKeyed->SetKeyDataGeo("OWN");
  m.pDeck = site.AddBokgong();
  m.pDeckPile = m.pDeck->AddMidPile();
  m.pDeckOff = site.AddBokgong();
  // The pile below this deck is itself left in use, so when it is skipped the reason is the state
  // of its deck.
  m.pDeckOff->SetUse(FALSE);
  m.pDeckOffPile = m.pDeckOff->AddMidPile();
  m.pLevel = site.AddDataSppStep(CString());
  m.pAnchor = m.pLevel->AddDataEarthAnchor(CString(), 0);
  m.pAnchorOff = m.pLevel->AddDataEarthAnchor(CString(), 0);
  m.pAnchorOff->SetUse(0);
  m.pBolt = m.pLevel->AddDataRockBolt(CString(), 0);
  double x = 0.0;
  // The list type is spelled out because the pointers are of different classes and need the common
  // base. Wall, decks and level get no beam; they serve as parents.
  for (CKsarSmartData* p :
       std::initializer_list<CKsarSmartData*>{m.pSidePile, m.pSidePileKeyed, m.pMidPile, m.pMidPileKeyed,
                                              m.pDeckPile, m.pDeckOffPile, m.pAnchor, m.pAnchorOff, m.pBolt})
    beam(p, x += 1.0, 2.0);
  return m;
}

TEST(GroundAtPoint, TerrainKeysReachEveryPileAndAnchorWithoutOne)
{
  CTinyProject project(1);
  CKsarDataStd& root = project.Root();
  CKsarObj& site = *project.Site(0);
  const SiteMembers m = AddMembers(project, site);
  // Kind -1 with empty keys treats every kind of member.
  root.SetGeoEttAtStand(&site, -1, CString(), CString());
  EXPECT_TRUE(m.pSidePile->GetKeyGeo().IsEmpty()) << "no terrain: nothing changes";

  const CString strExterior = AddTerrain(project, "Exterior", 45.0)->GetKey();
  // A null site is accepted and has no effect; the following call does the work.
  root.SetGeoEttAtStand(nullptr, -1, CString(), CString());
  root.SetGeoEttAtStand(&site, -1, CString(), CString());
  EXPECT_EQ(m.pSidePile->GetKeyGeo(), strExterior);
  EXPECT_EQ(m.pSidePile->GetGroundEL(), 45.0);
  EXPECT_EQ(m.pSidePileKeyed->GetKeyGeo(), "OWN") << "a side pile with a key keeps it";
  EXPECT_EQ(m.pMidPile->GetKeyGeo(), strExterior);
  EXPECT_EQ(m.pMidPile->GetGroundTopEL(), 45.0);
  EXPECT_EQ(m.pMidPileKeyed->GetKeyGeo(), strExterior) << "with no member key every middle pile is treated";
  EXPECT_EQ(m.pDeckPile->GetKeyGeo(), strExterior);
  EXPECT_EQ(m.pDeckPile->GetGroundTopEL(), 45.0);
  EXPECT_TRUE(m.pDeckOffPile->GetKeyGeo().IsEmpty()) << "a deck out of use is skipped";
  EXPECT_EQ(m.pAnchor->GetKeyGeoColEtt(), strExterior);
  EXPECT_EQ(m.pAnchor->GetGroundTopEL(), 45.0);
  EXPECT_TRUE(m.pAnchorOff->GetKeyGeoColEtt().IsEmpty()) << "an anchor out of use is skipped";
  EXPECT_EQ(m.pBolt->GetKeyGeoColEtt(), strExterior);

  // Named members are treated even out of use; the exterior is asked before the interior.
  AddTerrain(project, "Interior", 44.0);
  // Kind 2 names a deck and its pile, kind 3 a level and its anchor. With both keys given, the
  // check for being in use does not apply.
  root.SetGeoEttAtStand(&site, 2, m.pDeckOff->GetKey(), m.pDeckOffPile->GetKey());
  root.SetGeoEttAtStand(&site, 3, m.pLevel->GetKey(), m.pAnchorOff->GetKey());
  // The interior surface at 44 covers the same point, so the exterior key shows which layer was
  // asked first.
  EXPECT_EQ(m.pDeckOffPile->GetKeyGeo(), strExterior);
  EXPECT_EQ(m.pAnchorOff->GetKeyGeoColEtt(), strExterior);
  // The surface added after the first run is held as well, so the set of meshes follows the
  // terrain and is not fixed by the first read.
  EXPECT_EQ(root.GetGeoMeshCount(), 2);
}

TEST(GroundAtPoint, MembersAreBoredFromTheGroundAboveAnExcavatedSurface)
{
  // A pit bottom at el. 42 listed before the ground at el. 45 over the same points, as the made
  // sample projects list them: piles and anchors take the ground, 45, and its key; so does a column
  // built at a point without a top of its own.
  CTinyProject project(1);
  CKsarDataStd& root = project.Root();
  CKsarObj& site = *project.Site(0);
  const SiteMembers m = AddMembers(project, site);
  // Listed first on purpose: a search that stopped at the first surface hit would give 42 and the
  // wrong key.
  AddTerrain(project, "Exterior", 42.0);
  const CString strGround = AddTerrain(project, "Exterior", 45.0)->GetKey();
  root.SetGeoEttAtStand(&site, -1, CString(), CString());
  EXPECT_EQ(m.pSidePile->GetKeyGeo(), strGround);
  EXPECT_EQ(m.pSidePile->GetGroundEL(), 45.0);
  EXPECT_EQ(m.pMidPile->GetGroundTopEL(), 45.0);
  EXPECT_EQ(m.pDeckPile->GetGroundTopEL(), 45.0);
  EXPECT_EQ(m.pAnchor->GetGroundTopEL(), 45.0);
  EXPECT_EQ(m.pBolt->GetKeyGeoColEtt(), strGround);

  // A second project without sites, so the column is built from a ground model alone.
  CTinyProject ground(0);
  AddGroundModel(ground.Root());
  AddTerrain(ground, "Exterior", 42.0);
  AddTerrain(ground, "Exterior", 45.0);
  // The position's z of 30 lies below both surfaces and no top is passed, so the column has to
  // choose between 42 and 45 just as the members do.
  const auto pColumn = ground.Root().GetGeoColSecInfo(CVector(2, 2, 30), 1);
  ASSERT_TRUE(pColumn);
  EXPECT_EQ(pColumn->GetBoringDataEx()->m_dELTop, 45.0);
}

TEST(GroundAtPoint, ReplacedSurfacesAreReadAfreshWithoutStalePointers)
{
  CTinyProject project(1);
  CKsarDataStd& root = project.Root();
  CKsarObj& site = *project.Site(0);
  const SiteMembers m = AddMembers(project, site);
  AddTerrain(project, "Exterior", 45.0);
  // Kind 1 treats the middle piles. This first run makes the root read the old face, which the
  // next steps delete.
  root.SetGeoEttAtStand(&site, 1, CString(), CString());
  // The mesh's surfaces are replaced: the old face is deleted, a new one takes its place.
  CVxLtEntityItem* pLayer = project.Entities().GetRootItem()->GetChildItem("Exterior");
  // The layer item stays and its faces are destroyed, so a pointer to the old face kept from the
  // first run would now dangle.
  pLayer->DeleteChild();
  // The new face lies at 42, not 45, so a result taken from remembered data would differ in
  // elevation.
  const CString strNew = AddTerrain(project, "Exterior", 42.0)->GetKey();
  root.SetGeoEttAtStand(&site, 1, CString(), CString());
  // The middle pile already had the old key from the first run. It is replaced because middle
  // piles do not keep a key when no member is named.
  EXPECT_EQ(m.pMidPile->GetKeyGeo(), strNew);
  EXPECT_EQ(m.pMidPile->GetGroundTopEL(), 42.0);
  // One member by its key, through the single-member entry.
  m.pSidePile->SetKeyDataGeo(CString());
  // Kind 0 with the wall's key and the pile's key. The pile's own key was emptied first, so the
  // one found afterwards comes from this call.
  root.GetGeoTopEL(&site, 0, m.pWall->GetKey(), m.pSidePile->GetKey());
  EXPECT_EQ(m.pSidePile->GetKeyGeo(), strNew);
  EXPECT_EQ(m.pSidePile->GetGroundEL(), 42.0);
  pLayer->DeleteChild();
  m.pSidePile->SetKeyDataGeo("KEEP");
  root.GetGeoTopEL(&site, 0, m.pWall->GetKey(), m.pSidePile->GetKey());
  EXPECT_EQ(m.pSidePile->GetKeyGeo(), "KEEP") << "no hit: the member keeps its key";
  // With the layer empty, the mesh read for the face at 42 has to be gone too.
  EXPECT_EQ(root.GetGeoMeshCount(), 0);
}

TEST(GroundAtPoint, TinyProjectGivesAColumnAndTheTerrainAtAnyPointOfItsGroup)
{
  CTinyProject project;
  project.Populate();
  CKsarDataStd& root = project.Root();
  AddTerrain(project, "Exterior", 50.5);
  // Three spread points, so the column is checked across the group and not just beside one boring.
  for (const CVector& p : {CVector(1, 1, 0), CVector(4, 4, 0), CVector(8, 1, 0)})
  {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    const std::unique_ptr<CKsarGeologicColSec> pCol = root.GetGeoColSecInfo(p, 0);
    ASSERT_NE(pCol, nullptr);
    EXPECT_EQ(pCol->GetBoringDataEx()->m_dELTop, 50.5);
    ASSERT_EQ(pCol->GetSizeBoring(), 1);
    // The terrain top of 50.5 less the cell surface at 48 gives 2.5, so the depth follows the
    // terrain and not the top of the borings.
    EXPECT_NEAR(pCol->GetBoringDataEx()->GetBoringByIndex(0)->m_dDepth, 2.5, kTol);
  }
}

} // namespace
