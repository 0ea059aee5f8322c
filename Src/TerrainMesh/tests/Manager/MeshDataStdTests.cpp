// Tests of the mesh manager: its first layer, the current layer, the stream (layout, round trip, the
// fall-back to the first layer, damaged streams), the terrain surfaces, the property grid and tree
// notifications, and the dialogs.
#include "PropertyGrid/PropertyGrid.h"
#include "Layer/MeshLayer.h"
#include "Dialogs/MeshAlignmentDlg.h"
#include "Dialogs/MeshMeasureDlg.h"
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"
#include "Tree/LtTreePressedRow.h"

#include "StreamBytes.h"
#include "GoldenFile.h"
#include "Guid.h"
#include "KsarMessages.h"
#include "LineInfoApp.h"
#include "LtNotify.h"
#include "MessageBus.h"
#include "Script/DialogDriver.h"
#include "VxEttFace.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <memory>

using ksar::test::Bytes;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::Stored;

namespace
{

// Fixture with an empty 3-D model. The managers in the tests keep a pointer to manage; as locals
// of the test body they are destroyed before it.
class MeshManager : public ::testing::Test
{
protected:
  // Guids come from a repeatable sequence started again for each test. Item keys are part of the
  // stored stream, so the comparison with the reference file depends on it.
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }

  CVxManage manage;
};

TEST_F(MeshManager, NewManagerHoldsTheCurrentLayerMesh1)
{
  // A value other than 0 makes it visible that the manager's constructor resets the state.
  manage.m_nState = 5;
  CMeshDataStd data(&manage);
  EXPECT_EQ(manage.m_nState, 0);
  EXPECT_EQ(data.GetMapMeshLayer().GetCount(), 1);
  // An empty name asks for the current layer, which is why it gives the same pointer as "mesh1". A
  // name that no layer has gives null.
  CMeshLayer* layer = data.GetMeshLayer("");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer, data.GetMeshLayer("mesh1"));
  EXPECT_EQ(layer->GetName(), "mesh1");
  EXPECT_EQ(layer->GetVxManage(), &manage);
  EXPECT_FLOAT_EQ(data.GetAmbient(), 0.23f);
  EXPECT_FLOAT_EQ(data.GetDiffuse(), 0.4f);
  EXPECT_FLOAT_EQ(data.GetSpecular(), 0.1f);
  EXPECT_EQ(data.GetLineInfoApp()->GetLinesu(), 0);
  EXPECT_EQ(data.GetMeshLayer("none"), nullptr);
}

TEST_F(MeshManager, UnknownLayerNameLeavesTheCurrentLayerAndTheMeasureDialog)
{
  CMeshDataStd data(&manage);
  data.CreateMeshMeasureDlg(nullptr, nullptr);
  CMeshMeasureDlg* measure = data.GetMeshMeasureDlg();
  EXPECT_EQ(measure->GetMeshLayer(), data.GetMeshLayer(""));
  data.SetCurMeshLayer("nothing");
  // The cast picks the overload that takes a layer pointer. Neither an unknown name nor a null
  // layer may clear the current layer, because the measure dialog works on that layer too.
  data.SetCurMeshLayer(static_cast<CMeshLayer*>(nullptr));
  EXPECT_EQ(data.GetCurMeshLayerName(), "mesh1");
  EXPECT_EQ(measure->GetMeshLayer(), data.GetMeshLayer("mesh1"));
}

TEST_F(MeshManager, DialogsAreCreatedOnceAndShownEachTime)
{
  CMeshDataStd data(&manage);
  CVxRecordingRenderWnd wnd;
  CMeshAlignmentDlg* alignment = data.GetMeshAlignmentDlg();
  CMeshMeasureDlg* measure = data.GetMeshMeasureDlg();
  ASSERT_NE(alignment, nullptr);
  ASSERT_NE(measure, nullptr);
  // The dialog objects exist as soon as the manager does, but their windows are made by the first
  // Create call.
  EXPECT_EQ(alignment->GetSafeHwnd(), nullptr);
  data.CreateMeshAlignmentDlg(nullptr, &wnd);
  const HWND hWnd = alignment->GetSafeHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(alignment->GetTemplateID(), IDD_MESH_ALIGNMENT_DLG);
  EXPECT_TRUE(alignment->IsWindowVisible());
  EXPECT_EQ(alignment->GetRenderWnd(), &wnd);

  // Closing hides the window; the next call shows the same window again.
  alignment->ShowWindow(SW_HIDE);
  data.CreateMeshAlignmentDlg(nullptr, &wnd);
  // The same handle proves that the second call showed the existing window and did not create
  // another.
  EXPECT_EQ(alignment->GetSafeHwnd(), hWnd);
  EXPECT_TRUE(alignment->IsWindowVisible());

  data.CreateMeshMeasureDlg(nullptr, &wnd);
  EXPECT_EQ(measure->GetTemplateID(), IDD_MESH_MEASURE_DLG);
  EXPECT_TRUE(measure->IsWindowVisible());
  // Cancel only hides the window. The handle stays valid, so the dialog can be shown again later.
  CDialogDriver(*measure).Click(IDCANCEL);
  EXPECT_FALSE(measure->IsWindowVisible());
  EXPECT_NE(measure->GetSafeHwnd(), nullptr);
}

TEST_F(MeshManager, StreamLayoutAndRoundTrip)
{
  CMeshDataStd data(&manage);
  data.GetMeshLayer("")->AddCell(CVector(0, 0, 1), CVector(5, 0, 1), CVector(0, 5, 1));
  CLineInfo* line = data.GetLineInfoApp()->AddLineInfo();
  line->SetName("본선");
  line->SetPointEnd(CDPoint(1000, 0));
  // The layer item and the face below it are the two items counted after the load; the root is not
  // in that count.
  manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Exterior"))->TakeLtEtt(new CVxEttFace());
  const Bytes bytes = Stored(data);
  // Version and 50 reserved numbers, then the current layer name.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 204), Bytes(204, 0));
  // The first 204 bytes are 51 numbers of 4 bytes each, all 0 here. Byte 204 is the length of the
  // name, and its five letters fill bytes 205 to 209.
  EXPECT_EQ(bytes[204], 5);
  EXPECT_EQ(Bytes(bytes.begin() + 205, bytes.begin() + 210), ksar::test::TextBytes("mesh1"));

  // Loading into a second manager with its own model shows that the result comes from the stream
  // and not from what the first manager holds.
  CVxManage other;
  CMeshDataStd back(&other);
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetCurMeshLayerName(), "mesh1");
  ASSERT_NE(back.GetMeshLayer(""), nullptr);
  EXPECT_EQ(back.GetMeshLayer("")->GetCellCount(), 1);
  EXPECT_EQ(back.GetMeshLayer("")->GetVxManage(), &other) << "loaded layers draw into the manager";
  EXPECT_EQ(back.GetLineInfoApp()->GetLine(0)->GetName(), "본선");
  EXPECT_EQ(other.GetMapItem().GetCount(), 2);
  EXPECT_FLOAT_EQ(back.GetAmbient(), 0.23f);
  // Storing the loaded manager again must give identical bytes, which also covers stored values
  // that the checks above do not name.
  EXPECT_EQ(Stored(back), bytes);
}

TEST_F(MeshManager, CurrentNameWithoutALayerFallsBackToTheFirstLayer)
{
  CMeshDataStd data(&manage);
  // The name's length is at byte 204 and its letters start at 205, so byte 209 is the last letter
  // of "mesh1". Replacing one letter keeps the length byte right and the rest of the stream in
  // place.
  Bytes bytes = Stored(data);
  // Rename the stored current layer "mesh1" to "mesh9" (same length).
  bytes[209] = '9';
  CVxManage other;
  CMeshDataStd back(&other);
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  // The stream names a current layer that it does not contain, so the load succeeds and takes the
  // first layer. Without the fall-back the lookup with an empty name would find nothing.
  EXPECT_EQ(back.GetCurMeshLayerName(), "mesh1");
  EXPECT_NE(back.GetMeshLayer(""), nullptr);
}

TEST_F(MeshManager, DamagedStreamsLeaveTheManagerAsItWas)
{
  CMeshDataStd source(&manage);
  source.GetMeshLayer("")->AddCell(CVector(0, 0, 1), CVector(5, 0, 1), CVector(0, 5, 1));
  // The good stream has one cell while the targets below have none, so a cell count of 0 after the
  // failure shows that no stored layer got in.
  const Bytes good = Stored(source);
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // The streams end at different depths, from no byte at all to 20 bytes short of the end, and the
  // last one starts with version 3 where a current stream has 0.
  const Case cases[] = {
      {"empty file", {}},
      {"truncated in the layers", Bytes(good.begin(), good.end() - 20)},
      {"truncated before the entities", Bytes(good.begin(), good.begin() + 230)},
      {"newer version", Int32Bytes(3)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVxManage target;
    // An item that the stream does not know. It has to survive the failed load, together with the
    // manager's pointer to it.
    CVxLtEntityItem* item = target.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("keep"));
    CMeshDataStd data(&target);
    data.SetLtMeshItem(item);
    CMeshLayer* before = data.GetMeshLayer("");
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { data.Serialize(ar); }), CArchiveException);
    // The same pointer means the layer was not even replaced by an equal one. Whatever was read
    // before the exception must stay out of the manager.
    EXPECT_EQ(data.GetMeshLayer(""), before);
    EXPECT_EQ(before->GetCellCount(), 0);
    EXPECT_EQ(target.GetItem(item->GetKey()), item);
    EXPECT_EQ(data.GetLtMeshItem(), item);
  }
}

TEST_F(MeshManager, LayerItemsAreFoundAgainAfterALoad)
{
  CVxLtEntityItem* lines = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Lines"));
  CMeshDataStd data(&manage);
  data.SetLtLineItem(lines);
  // The key is copied before the load, because lines must not be used afterwards: the load brings
  // in a new tree, and the item is found in it by this key.
  const CString key = lines->GetKey();
  const Bytes bytes = Stored(data);
  // The stream is loaded into the manager it came from, so the pointer to the line item has to be
  // set anew from the stored key.
  LoadBytes(bytes, [&](CArchive& ar) { data.Serialize(ar); });
  ASSERT_NE(data.GetLtLineItem(), nullptr);
  EXPECT_EQ(data.GetLtLineItem()->GetKey(), key);
  EXPECT_EQ(data.GetLtLineItem(), manage.GetItem(key)) << "the item of the loaded tree";
}

TEST_F(MeshManager, TerrainSurfacesLieBelowTheirNamedLayer)
{
  CMeshDataStd data(&manage);
  CVxLtEntityItem* ext = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Exterior"));
  CVxLtEntityItem* group = ext->TakeLtEtt(new CVxLtEntityItem("group"));
  CVxLtEntityItem* face = group->TakeLtEtt(new CVxEttFace());
  CVxLtEntityItem* in = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Interior"));
  CVxLtEntityItem* inFace = in->TakeLtEtt(new CVxEttFace());
  // A face directly below the root has no named layer above it and must show up in neither list.
  manage.GetRootItem()->TakeLtEtt(new CVxEttFace());
  CPtrArray arr;
  // The null entry shows that the array is emptied before it is filled; otherwise the size below
  // would be 3.
  arr.Add(nullptr);
  data.GetArrMeshTopoSurfaceExterior(arr);
  ASSERT_EQ(arr.GetSize(), 2) << "the item named Exterior itself is not listed";
  EXPECT_EQ(arr[0], group);
  EXPECT_EQ(arr[1], face) << "an item whose grandparent is Exterior";
  // The array still holds the two exterior items here, so a size of 1 confirms again that old
  // entries are dropped.
  data.GetArrMeshTopoSurfaceInterior(arr);
  ASSERT_EQ(arr.GetSize(), 1);
  EXPECT_EQ(arr[0], inFace);
}

TEST_F(MeshManager, LightSettingsAndTheirEdits)
{
  CVxLtEntityItem* lines = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Lines"));
  CMeshDataStd data(&manage);
  // Only an item that is set gets a check box in the grid. The line item is set here and the mesh
  // item is not, which gives 4 rows.
  data.SetLtLineItem(lines);
  CXTPPropertyGrid grid;
  data.DisplayPropSettingLight(&grid);
  ASSERT_EQ(grid.GetCategoryCount(), 1);
  EXPECT_EQ(grid.GetCategory(0)->GetCaption(), "Setting Lights");
  EXPECT_EQ(grid.GetCategory(0)->GetChildCount(), 4) << "no mesh layer item: its check box is left out";
  CXTPPropertyGridItem* ambient = grid.FindItem(9006);
  ASSERT_NE(ambient, nullptr);
  // The grid shows the light values as whole per cent: 0.23 becomes 23, and the 57 entered below
  // comes back as 0.57.
  EXPECT_EQ(ambient->GetNumber(), 23);
  EXPECT_TRUE(ambient->HasSlider());
  EXPECT_EQ(grid.FindItem(9014)->GetCaption(), "Lines");

  CVxRecordingRenderWnd wnd;
  ambient->SetNumber(57);
  data.NotifyXTPPropertyGrid(&wnd, XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(ambient));
  EXPECT_FLOAT_EQ(data.GetAmbient(), 0.57f);
  int lights = 0;
  // In a recorded SetLight call, value 1 tells which component is set, with 0 for ambient, and
  // value 2 is its strength. One edit must reach both lights.
  for (const CRenderWndCall& c : wnd.Calls())
    if (c.name == "SetLight")
    {
      EXPECT_EQ(c.values[1], 0.0) << "ambient";
      EXPECT_FLOAT_EQ(static_cast<float>(c.values[2]), 0.57f);
      ++lights;
    }
  EXPECT_EQ(lights, 2) << "lights 0 and 1";
  EXPECT_EQ(wnd.Names().back(), "InvalidateAllWnd");

  CXTPPropertyGridItem* line = grid.FindItem(9014);
  line->SetBool(FALSE);
  // The check box is already off, but the notification has another code than "value changed", so
  // the layer item must stay shown until the right code arrives.
  data.NotifyXTPPropertyGrid(&wnd, 2, reinterpret_cast<LPARAM>(line));
  EXPECT_TRUE(lines->GetLtState(VX_LT_STATE_SHOWN)) << "only code 3 applies";
  data.NotifyXTPPropertyGrid(&wnd, XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(line));
  EXPECT_FALSE(lines->GetLtState(VX_LT_STATE_SHOWN));
}

TEST_F(MeshManager, SelectedEntitiesTakeShadeVisibilityColourAndTransparency)
{
  CMeshDataStd data(&manage);
  auto* face = new CVxEttFace();
  manage.GetRootItem()->TakeLtEtt(face);
  // The edits below apply to the selected entities, so without this the face would stay as it is.
  face->SetSelection(TRUE);
  CVxRecordingRenderWnd wnd;
  // Sends one edited property row to the manager. The row lives only for the duration of the call.
  // The id tells which property is meant, and check is used only for rows of the Bool kind.
  auto send = [&](UINT id, PropertyItemKind kind, LONG number, BOOL check)
  {
    CXTPPropertyGridItem item(kind, id, "x");
    item.SetNumber(number);
    if (kind == PropertyItemKind::Bool)
      item.SetBool(check);
    data.NotifyXTPPropertyGrid(&wnd, XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(&item));
  };
  send(101, PropertyItemKind::Bool, 0, FALSE);
  EXPECT_FALSE(face->IsShade());
  // Colour parts are scaled from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2.
  send(106, PropertyItemKind::Number, static_cast<LONG>(RGB(255, 0, 51)), FALSE);
  EXPECT_DOUBLE_EQ(face->GetDrawColor().x, 1.0);
  EXPECT_DOUBLE_EQ(face->GetDrawColor().z, 0.2);
  // Transparency is entered in per cent, so 40 becomes 0.4.
  send(107, PropertyItemKind::Number, 40, FALSE);
  EXPECT_DOUBLE_EQ(face->GetTrans(), 0.4);
  send(102, PropertyItemKind::Bool, 0, FALSE);
  EXPECT_FALSE(face->IsVisible());
  EXPECT_EQ(manage.m_mapHidden.GetCount(), 1) << "taken out of view";
}

// Plays the tree's part by reporting a chosen item and check state, so the manager's handler can
// be tested without a tree window. The default check state is off.
class PressedRow : public ILtTreePressedRow
{
public:
  CVxLtEntityItem* GetPressedLtItem() const override { return m_pItem; }
  BOOL GetPressedRowCheck() const override { return m_bCheck; }
  CVxLtEntityItem* m_pItem = nullptr;
  BOOL m_bCheck = FALSE;
};

TEST_F(MeshManager, TreeCheckBoxSwitchesTheLayerAndDeselectsItsEntities)
{
  CMeshDataStd data(&manage);
  CVxLtEntityItem* layer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh"));
  auto* face = new CVxEttFace();
  // The face lies two levels below the layer, so deselecting it takes a walk through all
  // descendants and not just the direct children.
  layer->TakeLtEtt(new CVxLtEntityItem("group"))->TakeLtEtt(face);
  face->SetSelection(TRUE);
  std::vector<CBusMessage> posted;
  CBusTarget mainWnd(
      [&](const CBusMessage& m)
      {
        posted.push_back(m);
        return LRESULT(0);
      });
  SetMainWindow(mainWnd);
  PressedRow row;
  row.m_pItem = layer;
  CVxRecordingRenderWnd wnd;

  // With flag 1 the check state of the row is ignored: the layer stays shown although the row says
  // off.
  data.NotifyLtTreeListCtrl(&wnd, &row, 1);
  EXPECT_TRUE(layer->GetLtState(VX_LT_STATE_SHOWN)) << "flag 1 only redraws";
  EXPECT_EQ(wnd.Names(), (std::vector<CString>{"OpenGLRenderStart", "OpenGLRenderEnd", "InvalidateAllWnd"}));

  // Flag 0 applies the row's check state. Hiding the layer also takes its entities out of the
  // selection, so nothing invisible stays selected.
  data.NotifyLtTreeListCtrl(&wnd, &row, 0);
  EXPECT_FALSE(layer->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(face->IsSelected());
  EXPECT_EQ(manage.m_mapSelected.GetCount(), 0);
  // The notification is posted and not sent, so it reaches the main window's target only when the
  // queue is dispatched.
  DispatchPosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, WM_KSAR_LAYER_TREE_NOTIFY);
  EXPECT_EQ(posted[0].wParam, 7u);
  EXPECT_NE(posted[0].Payload<CLtNotifyRecord>(), nullptr);
  // The target and the list it writes to are locals of this test, so the main window has to be
  // reset before they go.
  SetMainWindow(nullptr);
}

TEST_F(MeshManager, StreamMatchesTheStoredReference)
{
  CMeshDataStd data(&manage);
  data.GetMeshLayer("")->AddCell(CVector(0, 0, 1), CVector(5, 0, 1), CVector(0, 5, 1));
  data.GetLineInfoApp()->AddLineInfo()->SetPointEnd(CDPoint(1000, 0));
  manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Exterior"))->TakeLtEtt(new CVxEttFace());
  const Bytes bytes = Stored(data);
  // A change made alike to storing and loading would pass the round trip test; comparing with a
  // stored file catches it. The bytes match only while the entities are created in the same order
  // with the same guid sequence.
  const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, "mesh_data_v0.bin",
                                                                   std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
}

} // namespace
