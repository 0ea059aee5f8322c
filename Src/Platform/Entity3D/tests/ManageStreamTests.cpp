// Tests of the entity manager's stream: a tree of every entity class reloads equal, and damaged streams
// are rejected without touching the manager.
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxManage.h"
#include "VxPiecePoint.h"

#include "ArchiveBytes.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "Guid.h"

#include "VxRenderData.h"

#include <gtest/gtest.h>

#include <cstring>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// Builds a small entity tree, stores it through Serialize and checks what a second manager makes
// of the bytes. SetUp fills source before each test and keeps the face's key, by which a test
// finds the same face again after a load, when the old pointer is of no use. Stored turns a whole
// manager into bytes, and LoadBytes feeds such bytes, or hand-built damaged ones, to another
// manager. The byte comparison with the stored reference depends on SetUp producing the same keys
// on each run.
class ManageStream : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The sequence has to restart before the items below are created: their keys go into the
    // stream, and random ones would make its bytes differ from run to run.
    SetGuidTestSequence(true, 1);
    CVxLtEntityItem* pLayer = source.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Exterior"));
    pLayer->SetLtState(VX_LT_STATE_SNAP, FALSE);
    auto* pFace = new CVxEttFace();
    pFace->SetRectangle(CVector(0, 0, 1), CVector(2, 0, 1), CVector(2, 2, 1), CVector(0, 2, 1));
    pFace->SetNoteNumber(12);
    pFace->SetDrawColor(0.1, 0.2, 0.3);
    pLayer->TakeLtEtt(pFace, "MeshElement");
    auto* pSolid = new CVxEttSolid();
    auto pSide = std::make_unique<CVxEttFace>();
    pSide->SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 0, 1));
    // The solid takes over the face through the moved pointer, so pSide is null from here on.
    pSolid->AddFace(std::move(pSide));
    pLayer->TakeLtEtt(pSolid);
    auto* pWire = new CVxEttWire();
    CVectorArray pts;
    pts.Add(CVector(1, 2, 3));
    pts.Add(CVector(4, 5, 6));
    pWire->SetVectorArray(pts);
    source.GetRootItem()->TakeLtEtt(pWire, "MainLine");
    // The edge hangs under the wire, not under a layer, so the stream also has to carry an entity
    // that is the parent of another entity.
    pWire->TakeLtEtt(new CVxEttEdge(CVector(1, 2, -5), CVector(1, 2, 5)), "IPUpward Line");
    faceKey = pFace->GetKey();
  }
  void TearDown() override { SetGuidTestSequence(false); }

  Bytes Stored(CVxManage& manage)
  {
    return StoreBytes([&](CArchive& ar) { manage.Serialize(ar, 0); });
  }

  CVxManage source;
  CString faceKey;
};

TEST_F(ManageStream, TreeReloadsWithKeysNamesStatesAndGeometry)
{
  const Bytes bytes = Stored(source);
  CVxManage loaded;
  // An item that is already there shows that loading replaces the tree: were the stream merely
  // added, the item count would be too high and "replaced" would still be found.
  loaded.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("replaced"));
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0); });

  EXPECT_EQ(loaded.GetMapItem().GetCount(), source.GetMapItem().GetCount());
  EXPECT_EQ(loaded.GetRootItem()->GetChildItem("replaced"), nullptr);
  // The cast succeeds only if the stream recreated the item as its own class and not as some base
  // entity.
  auto* pFace = dynamic_cast<CVxEttFace*>(loaded.GetEtt(faceKey));
  ASSERT_NE(pFace, nullptr);
  EXPECT_EQ(pFace->GetLtName(), "MeshElement");
  EXPECT_EQ(pFace->GetParentItem()->GetLtName(), "Exterior");
  EXPECT_FALSE(pFace->GetParentItem()->GetLtState(VX_LT_STATE_SNAP));
  // The rectangle of four corners is held as two triangles.
  EXPECT_EQ(pFace->GetTriangleCount(), 2);
  EXPECT_EQ(pFace->GetNoteNumber(), 12);
  // Exact equality needs the component to pass through the stream as a full double; as a float,
  // 0.2 would come back as about 0.200000003.
  EXPECT_EQ(pFace->GetDrawColor().y, 0.2);
  EXPECT_EQ(pFace->GetVxManage(), &loaded);
  EXPECT_EQ(loaded.GetCount(VxEttKind::Solid), 1);
  EXPECT_EQ(loaded.GetCount(VxEttKind::Edge), 1);
  // What reloads stores again byte for byte.
  EXPECT_EQ(Stored(loaded), bytes);
}

TEST_F(ManageStream, DamagedStreamsLeaveTheManagerAsItWas)
{
  const Bytes good = Stored(source);
  const Bytes header = Int32Bytes(0);
  // One item: class name, key, the item's version, name, states, then its child count.
  auto item = [](const char* cls, std::int32_t children)
  {
    // The class name is written as a one-byte length and then its characters without a terminator,
    // so "CNoSuchClass" starts with 12.
    Bytes b = {static_cast<BYTE>(std::strlen(cls))};
    b.insert(b.end(), cls, cls + std::strlen(cls));
    b = Concat(b, {1, 'K'});
    b = Concat(b, Int32Bytes(0));
    b = Concat(b, {0});
    b = Concat(b, Int32Bytes(7));
    return Concat(b, Int32Bytes(children));
  };
  Bytes deep = Concat(header, Int32Bytes(1));
  // A child's bytes follow directly on its parent's child count, so appending items that each
  // announce one child nests them 300 levels deep.
  for (int i = 0; i < 300; ++i)
    deep = Concat(deep, item("CVxLtEntityItem", 1));

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"truncated in the middle",
       Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"truncated before the last byte", Bytes(good.begin(), good.end() - 1)},
      {"negative count", Concat(header, Int32Bytes(-1))},
      {"count larger than the bytes left", Concat(header, Int32Bytes(1000000))},
      {"newer version", Concat(Int32Bytes(1), Int32Bytes(0))},
      {"unknown class", Concat(Concat(header, Int32Bytes(1)), item("CNoSuchClass", 0))},
      {"nesting deeper than any tree", deep},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets a new manager, so a target spoilt by one damaged stream can't affect the next
    // case.
    CVxManage target;
    CVxLtEntityItem* pKeep = target.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("keep"));
    // EXPECT_THROW catches by reference, so the exception has to be thrown as an object; a thrown
    // pointer to one would fail here.
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { target.Serialize(ar, 0); }), CArchiveException);
    EXPECT_EQ(target.GetMapItem().GetCount(), 1);
    // Comparing the pointer shows that the very same item is still registered, not one rebuilt
    // under the same key.
    EXPECT_EQ(target.GetItem(pKeep->GetKey()), pKeep);
  }
}

TEST_F(ManageStream, PiecePointStoresItsVersionAndPoint)
{
  CVxPiecePoint point(CVector(1.5, -2, 3));
  CVxPiecePoint back;
  const Bytes bytes = StoreBytes([&](CArchive& ar) { point.Serialize(ar); });
  // Four bytes of version and three doubles of eight bytes each make 28.
  EXPECT_EQ(bytes.size(), 4u + 24u);
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetPoint().x, 1.5);
  EXPECT_EQ(back.GetPoint().z, 3.0);
}

TEST_F(ManageStream, StreamMatchesTheStoredReference)
{
  const Bytes bytes = Stored(source);
  // The string is built from a pair of iterators, so zero bytes inside the stream don't cut it
  // short.
  const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, "entities_v1.vxm",
                                                                   std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
  // A stream of entities of version 0 (without the skeleton state) still loads into the same tree.
  const std::string stored =
      ksar::test::ReadAll(ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "entities_v0.vxm"));
  CVxManage loaded;
  LoadBytes(Bytes(stored.begin(), stored.end()), [&](CArchive& ar) { loaded.Serialize(ar, 0); });
  // The lookup works only while the stored file holds the key that SetUp gives the face; a change
  // to the items SetUp creates, or to their order, can break it.
  const auto* pFace = dynamic_cast<CVxEttFace*>(loaded.GetEtt(faceKey));
  ASSERT_NE(pFace, nullptr);
  EXPECT_FALSE(pFace->GetCmdState(VX_CMD_STATE_SKELETON));
}

TEST_F(ManageStream, TheSkeletonStateIsStored)
{
  source.GetEtt(faceKey)->SetCmdState(VX_CMD_STATE_SKELETON, TRUE);
  CVxManage loaded;
  LoadBytes(Stored(source), [&](CArchive& ar) { loaded.Serialize(ar, 0); });
  ASSERT_NE(loaded.GetEtt(faceKey), nullptr);
  EXPECT_TRUE(loaded.GetEtt(faceKey)->GetCmdState(VX_CMD_STATE_SKELETON));
  CVxRenderData data;
  // The state has to reach the render data too, since a flag that only reloads would not change
  // the drawing.
  loaded.GetEtt(faceKey)->GetRenderData(data);
  EXPECT_TRUE(data.m_bSkeleton) << "drawn as its edges";
}

} // namespace
