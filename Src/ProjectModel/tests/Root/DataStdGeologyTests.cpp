// The root's geology maps: names of new columns and groups, strata removal through the shell,
// counts, the relinking of older files (objects kept inside groups and strata) and the root's
// stream over a filled ground model.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Member/SmartContainers.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"
#include "KsarMessages.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace {

// The name is kept in the column's boring data, not in the column itself. The pointer is used
// unchecked, so the column must already hold a boring, as one from AddGeoColSec does.
CString ColumnName(const CKsarGeologicColSec* p)
{
  return p->GetBoringDataEx()->m_strName;
}

TEST(DataStdGeology, ColumnNames)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSec* p1 = root.AddGeoColSec();
  CKsarGeologicColSec* p2 = root.AddGeoColSec();
  EXPECT_EQ(ColumnName(p1), "TP-1");
  EXPECT_EQ(ColumnName(p2), "TP-2");
  EXPECT_EQ(p1->GetSizeBoring(), 1);
  EXPECT_EQ(p1->GetDataStd(), &root);
  EXPECT_EQ(p1->GetMapParent(), &root.m_mapGeoColSec);
  EXPECT_FALSE(root.IsSameGeoColSecName());

  // The names are now TP-1 and TP-3. The third column would be TP-3 by count, so the search goes
  // one further to TP-4.
  p2->GetBoringDataEx()->m_strName = "TP-3";
  EXPECT_EQ(ColumnName(root.AddGeoColSec()), "TP-4") << "the count's name is taken, so the next is used";

  // Two columns already sharing a name (the user renamed one) must not keep the naming running.
  p1->GetBoringDataEx()->m_strName = "TP-4";
  // With TP-4, TP-3 and TP-4 in the map the fourth column would be TP-4 by count. The search has
  // to step past the doubled name once and stop at TP-5.
  EXPECT_TRUE(root.IsSameGeoColSecName());
  EXPECT_EQ(ColumnName(root.AddGeoColSec()), "TP-5");

  CStringArray keys;
  root.GetArrKeyGeoColSec(keys);
  ASSERT_EQ(keys.GetSize(), 4);
  EXPECT_EQ(keys[0], p1->GetKey());
  // Four columns less one leaves three, as the unknown key removes nothing. The lookup afterwards
  // uses the copied key and not p1, which no longer belongs to the root.
  root.RemoveGeoColSec(p1->GetKey());
  root.RemoveGeoColSec("unknown");
  EXPECT_EQ(root.GetGeoColSecCount(), 3);
  EXPECT_EQ(root.GetGeoColSec(keys[0]), nullptr);
}

TEST(DataStdGeology, GroupNamesAndCells)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSecGroup* g1 = root.AddGeoColSecGroup();
  CKsarGeologicColSecGroup* g2 = root.AddGeoColSecGroup();
  EXPECT_EQ(g1->GetName(), "주상도그룹1");
  EXPECT_EQ(g2->GetName(), "주상도그룹2");
  EXPECT_EQ(g2->GetDataStd(), &root);
  // Groups are numbered like columns: two exist, the third name by count is taken by this rename,
  // so the new group gets number 4.
  g1->SetName("주상도그룹3");
  EXPECT_EQ(root.AddGeoColSecGroup()->GetName(), "주상도그룹4");

  // The group's key becomes the cell's data group, but the cell itself lies in the root's map.
  // Group and cell are tied by key and not by ownership.
  CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(g1->GetKey());
  EXPECT_EQ(pCell->GetStratumType(), 0);
  EXPECT_EQ(pCell->GetKeyDataGroup(), g1->GetKey());
  EXPECT_EQ(pCell->GetMapParent(), &root.m_mapStratumCell);
  EXPECT_EQ(root.GetStratumCell(pCell->GetKey()), pCell);
  CKsarGroundInfoWaterCell* pWater = root.AddWaterCell(g1->GetKey());
  EXPECT_EQ(root.GetWaterCell(pWater->GetKey()), pWater);
  EXPECT_EQ(pWater->GetGroup(), g1);
  // The water cell outlives its group. It is still read after the removal, and its group must then
  // come back as null and not as a stale pointer.
  root.RemoveGeoColSecGroup(g1->GetKey());
  EXPECT_EQ(pWater->GetGroup(), nullptr);
}

TEST(DataStdGeology, StrataAndGroundWater)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  // With no ground water level in the map the first key is an empty string, which callers have to
  // expect.
  EXPECT_EQ(root.GetFirstKeyGroundWater(), "");
  CKsarGroundWaterLevel* pLevel = root.AddGroundWater();
  root.AddGroundWater();
  EXPECT_EQ(root.GetFirstKeyGroundWater(), pLevel->GetKey());
  EXPECT_EQ(root.GetGroundWaterCount(), 2);
  EXPECT_EQ(pLevel->GetDataStd(), &root);

  const LONG types[] = {0, 2, 2, 3};
  for (LONG t : types)
  {
    CKsarStratum* p = root.AddStratum();
    p->SetStratumType(t);
    p->SetStratumName("L");
    p->SetIndexLevel(t);
  }
  // Given a type, the count takes that type alone, here 2 of the 4 strata and none for type 1.
  // Without an argument it covers the whole map.
  EXPECT_EQ(root.GetStratumCount(2), 2);
  EXPECT_EQ(root.GetStratumCount(1), 0);
  EXPECT_EQ(root.GetStratumCount(), 4);
  // The lookup compares the name with the level index plus one appended. Levels 0, 2, 2 and 3 read
  // as L1, L3, L3 and L4, so L3 finds a stratum of level 2 and type 2, and the bare L finds
  // nothing.
  ASSERT_NE(root.GetStratumByName("L3"), nullptr);
  EXPECT_EQ(root.GetStratumByName("L3")->GetStratumType(), 2) << "the first of the two in map order";
  EXPECT_EQ(root.GetStratumByName("L"), nullptr);
}

// The shell's part of message 1524: records the request and takes the first synced stratum out
// of its owner map (deleting it), as the undo step would.
struct CRecordingShell
{
  // Payloads are copied, so they can be checked after RemoveStratum has returned.
  std::vector<CDeleteEntitiesPayload> requests;
  // Key of the stratum the shell removes by itself. While it is empty the shell just records.
  CString strTakeKey;
  // The handler captures this, so the shell must stay at its address for as long as its target is
  // the main window.
  CBusTarget target{[this](const CBusMessage& m) -> LRESULT {
    if (m.message != WM_KSAR_DELETE_3D_ENTITIES)
      return 0;
    const auto* p = m.Payload<CDeleteEntitiesPayload>();
    if (!p)
      return 0;
    requests.push_back(*p);
    // The lookup matters for the second request: strTakeKey is still set then, but its stratum is
    // already gone, so nothing is removed twice.
    if (void* pData = nullptr; !strTakeKey.IsEmpty() && m_pMap && m_pMap->Lookup(strTakeKey, pData))
      MapRemove<CKsarSmartData, CKsarSmartData>(*m_pMap, strTakeKey);
    return 0;
  }};
  // The map to take from, not owned here. While it is null requests are recorded and nothing is
  // removed.
  CMapStringToPtr* m_pMap = nullptr;
};

// The shell deletes the first stratum while the request is being handled. After sending, the root
// therefore has to look its keys up again, because a pointer read before the message may already
// be freed. The stratum not asked for has to survive.
TEST(DataStdGeology, RemoveStratumFreesExactlyTheKnownStrata)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CRecordingShell shell;
  shell.m_pMap = &root.m_mapStratum;
  SetMainWindow(shell.target);
  CString keys[3];
  for (int i = 0; i < 3; ++i)
  {
    CKsarStratum* p = root.AddStratum();
    CString strEtt;
    strEtt.Format("E%d", i + 1);
    p->SetKeyEtt(strEtt);
    // Keys are kept as strings because two of the three strata are deleted during the test.
    keys[i] = p->GetKey();
  }
  shell.strTakeKey = keys[0];

  CStringArray request;
  request.Add(keys[0]);
  request.Add("unknown");
  request.Add(keys[2]);
  root.RemoveStratum(request);
  ASSERT_EQ(shell.requests.size(), 1U);
  EXPECT_EQ(shell.requests[0].m_strUndoCaption, "토층 삭제");
  // Three keys were asked for and two are known. The unknown one is left out without a gap, so E3
  // follows E1 directly.
  ASSERT_EQ(shell.requests[0].m_arrKeyEtt.GetSize(), 2);
  EXPECT_EQ(shell.requests[0].m_arrKeyEtt[0], "E1");
  EXPECT_EQ(shell.requests[0].m_arrKeyEtt[1], "E3");
  ASSERT_EQ(root.GetStratumCount(), 1) << "the shell took one, the root removed and deleted the other";
  EXPECT_NE(root.GetStratum(keys[1]), nullptr);

  CStringArray unknown;
  unknown.Add("unknown");
  root.RemoveStratum(unknown);
  ASSERT_EQ(shell.requests.size(), 2U) << "the request is sent even when no key is known";
  EXPECT_EQ(shell.requests[1].m_arrKeyEtt.GetSize(), 0);
  EXPECT_EQ(root.GetStratumCount(), 1);
  // The target is a local of this test, so it is taken off the bus before it goes out of scope.
  SetMainWindow(nullptr);
}

// Writes the objects as the stored form of a smart-data map, through a temporary map that borrows
// them. The slots are void pointers without type information, so each is filled with the
// CKsarSmartData base pointer. Emptying the map deletes nothing, and the objects stay with the
// caller.
template <class T>
Bytes MapBytes(std::initializer_list<T*> objects)
{
  CMapStringToPtr map;
  for (T* p : objects)
    map.SetAt(p->GetKey(), static_cast<CKsarSmartData*>(p));
  const Bytes out = StoreBytes([&](CArchive& ar) { SerializeSmartMap<T>(ar, map); });
  map.RemoveAll();
  return out;
}

// The data passes through three roots. The first just holds the older objects, the second relinks
// them while loading, and the third loads the relinked stream to show that nothing moves any more.
TEST(DataStdGeology, OlderGeologyIsRelinkedIntoTheRoot)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  // A group of version 1 holding its three columns and a stratum cell and a water cell in its own
  // maps, and a stratum of version 0 holding a second stratum cell.
  CKsarGeologicColSec cols[3];
  const double xy[3][2] = {{0, 0}, {10, 0}, {0, 10}};
  for (int i = 0; i < 3; ++i)
  {
    cols[i].MakeBoring(2);
    cols[i].m_dX = xy[i][0];
    cols[i].m_dY = xy[i][1];
    // This top of 30.0 is the height expected later in the group's default shape.
    cols[i].GetBoringDataEx()->m_dELTop = 30.0;
  }
  CKsarGroundInfoStratumCell cell;
  CKsarGroundInfoWaterCell water;
  CKsarGroundInfoStratumCell cellOfStratum;
  for (int i = 0; i < 3; ++i)
  {
    // The stratum cell names a column and a node key, so its heights have to be worked out from
    // the column. The water cell is given its points outright, at height 29.0.
    cell.AddGeoColSecNode(cols[i].GetKey(), "2");
    water.AddGeoColSecPosition(cols[i].GetKey(), CVector(xy[i][0], xy[i][1], 29.0));
  }
  // An empty group that lends its key: its base bytes open the stream, and the loaded group is
  // filed in the root under the same key.
  CKsarGeologicColSecGroup base;
  // Order in the stream: smart base, version 1, an empty string, a zero, then the maps of columns,
  // stratum cells and water cells. The maps carry no tag here, so a swapped order would be read as
  // the wrong class.
  const Bytes group1 = Concat(Concat(Concat(SmartBaseBytes(base), Int32Bytes(1)), Concat(StrBytes(""), Int32Bytes(0))),
                              Concat(MapBytes<CKsarGeologicColSec>({&cols[0], &cols[1], &cols[2]}),
                                     Concat(MapBytes<CKsarGroundInfoStratumCell>({&cell}),
                                            MapBytes<CKsarGroundInfoWaterCell>({&water}))));
  // The key is written here as a plain string and not through SmartBaseBytes, which lets the test
  // choose STRATUM-0 and look it up by that name.
  const Bytes stratum0 =
      Concat(Concat(Concat(Int32Bytes(0), StrBytes("STRATUM-0")), Concat(StrBytes("Clay"), Int32Bytes(0))),
             Concat(Concat(StrBytes("ETT-0"), Int32Bytes(0)), MapBytes<CKsarGroundInfoStratumCell>({&cellOfStratum})));
  auto pGroup = std::make_unique<CKsarGeologicColSecGroup>();
  LoadBytes(group1, [&](CArchive& ar) { pGroup->Serialize(ar); });
  auto pStratum = std::make_unique<CKsarStratum>();
  LoadBytes(stratum0, [&](CArchive& ar) { pStratum->Serialize(ar); });
  // Three columns, one stratum cell and one water cell make 5. They are still inside the group, as
  // loading it alone has no root to move them to.
  EXPECT_EQ(pGroup->GetLegacyCount(), 5);
  // The map takes the group over and pGroup is empty afterwards, so later checks go through the
  // root.
  SetSmartData<CKsarGeologicColSecGroup>(root.m_mapGeoColSecGroup, base.GetKey(), std::move(pGroup));
  SetSmartData<CKsarStratum>(root.m_mapStratum, "STRATUM-0", std::move(pStratum));

  // Stored as it is and loaded again, the root relinks everything.
  const Bytes stored = StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
  CTinyProject other(0, 5000);
  CKsarDataStd& loaded = other.Root();
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });

  CKsarGeologicColSecGroup* pLoadedGroup = loaded.GetGeoColSecGroup(base.GetKey());
  ASSERT_NE(pLoadedGroup, nullptr);
  EXPECT_EQ(pLoadedGroup->GetLegacyCount(), 0) << "the in-group objects moved into the root";
  // Emptied of its own objects, the group still answers for three columns, which it now finds
  // through the root.
  EXPECT_EQ(pLoadedGroup->GetGeoColSecCount(), 3);
  EXPECT_EQ(pLoadedGroup->GetGeoColSecFirstKey(), cols[0].GetKey());
  EXPECT_EQ(loaded.GetGeoColSecCount(), 3);
  EXPECT_EQ(pLoadedGroup->GetStratumCellCount(), 1);
  EXPECT_EQ(pLoadedGroup->GetGroundWaterCellCount(), 1);
  CVectorArray v;
  pLoadedGroup->GetVecArrShape(v);
  ASSERT_EQ(v.GetSize(), 3) << "the group got its default shape: the column tops";
  // Index 1 is the second column, at x 10 with its top at 30.0, so the shape follows the order of
  // the columns.
  EXPECT_EQ(v[1].x, 10.0);
  EXPECT_EQ(v[1].z, 30.0);
  CKsarGroundInfoStratumCell* pCell = loaded.GetStratumCell(cell.GetKey());
  ASSERT_NE(pCell, nullptr);
  // The array still holds the group's three points. A size of 3 after this call shows that the
  // content is replaced, since appending would give 6.
  pCell->GetVecArrShape(v);
  ASSERT_EQ(v.GetSize(), 3) << "the cell got its default shape: its points at the columns";
  // The point lies 4.0 below the column top of 30.0, so the cell's shape is taken at its node and
  // not at the top as the group's is.
  EXPECT_EQ(v[2].z, 26.0);
  CKsarGroundInfoWaterCell* pWater = loaded.GetWaterCell(water.GetKey());
  ASSERT_NE(pWater, nullptr);
  pWater->GetVecArrShape(v);
  ASSERT_EQ(v.GetSize(), 3);
  EXPECT_EQ(v[0].z, 29.0);

  CKsarStratum* pLoadedStratum = loaded.GetStratum("STRATUM-0");
  ASSERT_NE(pLoadedStratum, nullptr);
  EXPECT_EQ(pLoadedStratum->GetKey(), "STRATUM-0");
  EXPECT_EQ(pLoadedStratum->GetKeyEtt(), "ETT-0");
  EXPECT_EQ(pLoadedStratum->GetLegacyCellCount(), 0);
  EXPECT_EQ(pLoadedStratum->GetCellCount(), 1);
  // The cell that was kept inside the stratum ends in the same root map as the one that came from
  // the group.
  EXPECT_NE(loaded.GetStratumCell(cellOfStratum.GetKey()), nullptr);

  // Every object points to the new root and knows its owner map.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(loaded.GetGeoColSec(cols[i].GetKey())->GetDataStd(), &loaded);
  EXPECT_EQ(pLoadedGroup->GetDataStd(), &loaded);
  EXPECT_EQ(pCell->GetDataStd(), &loaded);
  EXPECT_EQ(pCell->GetMapParent(), &loaded.m_mapStratumCell);
  EXPECT_EQ(pWater->GetDataStd(), &loaded);
  EXPECT_EQ(pLoadedStratum->GetDataStd(), &loaded);
  EXPECT_EQ(loaded.GetStratumCell(cellOfStratum.GetKey())->GetDataStd(), &loaded);

  // Relinked once, the project stores and reloads byte for byte.
  const Bytes relinked = StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
  CTinyProject third(0, 9000);
  LoadBytes(relinked, [&](CArchive& ar) { third.Root().Serialize(ar); });
  // A second relinking that still changed something, such as building a default shape anew, would
  // show here as different bytes.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { third.Root().Serialize(ar); }), relinked);
}

TEST(DataStdGeology, GroundModelRoundTrip)
{
  CTinyProject project(1);
  const CGroundModelKeys keys = AddGroundModel(project.Root());
  const Bytes stored = StoreBytes([&](CArchive& ar) { project.Root().Serialize(ar); });
  CTinyProject other(0, 7000);
  CKsarDataStd& loaded = other.Root();
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  EXPECT_EQ(loaded.GetGeoColSecGroup(keys.strGroup)->GetGeoColSecCount(), 3);
  // Asking the stratum and asking the root must give the same object: the stratum refers to the
  // root's cell and holds no copy.
  EXPECT_EQ(loaded.GetStratum(keys.strStratum)->GetCell(keys.strStratumCell), loaded.GetStratumCell(keys.strStratumCell));
  EXPECT_EQ(loaded.GetGroundWater(keys.strWaterLevel)->GetDataStd(), &loaded);
  EXPECT_EQ(loaded.GetStratum(keys.strStratum)->GetMapParent(), &loaded.m_mapStratum);
}

} // namespace

namespace {

TEST(DataStdGeology, RelinkKeepsTheRootsOwnEntry)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSec* pOwn = root.AddGeoColSec();
  pOwn->m_dX = 1.0;
  // An older group holding a different column under the same key.
  CKsarGeologicColSec stale;
  stale.SetKey(pOwn->GetKey());
  stale.m_dX = 99.0;
  CMapStringToPtr legacy;
  // The column is a local that the map merely borrows, which is why the map is emptied again once
  // the bytes are written.
  legacy.SetAt(stale.GetKey(), static_cast<CKsarSmartData*>(&stale));
  const Bytes colMap = StoreBytes([&](CArchive& ar) { SerializeSmartMap<CKsarGeologicColSec>(ar, legacy); });
  legacy.RemoveAll();
  CKsarGeologicColSecGroup base;
  // The two closing zeros are the counts of an empty stratum-cell map and an empty water-cell map.
  const Bytes group1 = Concat(Concat(Concat(SmartBaseBytes(base), Int32Bytes(1)), Concat(StrBytes(""), Int32Bytes(0))),
                              Concat(colMap, Concat(Int32Bytes(0), Int32Bytes(0))));
  auto pGroup = std::make_unique<CKsarGeologicColSecGroup>();
  LoadBytes(group1, [&](CArchive& ar) { pGroup->Serialize(ar); });
  // The returned pointer is needed because pGroup gives up the group here.
  CKsarGeologicColSecGroup* pLinked =
      SetSmartData<CKsarGeologicColSecGroup>(root.m_mapGeoColSecGroup, base.GetKey(), std::move(pGroup));
  // Runs the relinking directly, without storing and loading the root.
  root.InitDataStd();
  EXPECT_EQ(root.GetGeoColSec(stale.GetKey()), pOwn);
  EXPECT_EQ(pOwn->m_dX, 1.0) << "the in-group copy is dropped";
  EXPECT_EQ(pLinked->GetLegacyCount(), 0);
  // The group still counts one column: its key now leads to the root's own entry.
  EXPECT_EQ(pLinked->GetGeoColSecCount(), 1);
}

} // namespace
