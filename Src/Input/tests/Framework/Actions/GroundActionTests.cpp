// The ground actions driven through the picking path: columns at picked points with their tops on
// the natural ground (or at the picked height), and a column group of picked columns with the
// count its input mode needs; each one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "BoringData.h"
#include "Command/OrbentStd.h"
#include "Commands/Actions/GroundActions.h"
#include "Commands/GroundEntities.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Root/KsarDataStd.h"
#include "SmartEntityPiece.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
class GroundActions : public PlacementActions
{
protected:
  CKsarDataStd& Root() { return m_project.Root(); }
  std::vector<CSmartBeamGeologicColSec*> Columns()
  {
    std::vector<CSmartBeamGeologicColSec*> out;
    CPtrArray etts;
    Manage().GetEttsOfKind(kEttKindGeologicColumn, etts);
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
      out.push_back(static_cast<CSmartBeamGeologicColSec*>(static_cast<CVxEntityObj*>(etts[i])));
    return out;
  }
  // A natural-ground face over x, y in 0..10 rising from el. 20 at x = 0 to 30 at x = 10.
  void AddNaturalGround()
  {
    auto* pFace = new CSmartEntityPiece(static_cast<VxEttKind>(129));
    CVectorArray pts;
    for (const CVector& v : {CVector(0, 0, 20), CVector(10, 0, 30), CVector(10, 10, 30), CVector(0, 10, 20)})
      pts.Add(v);
    pFace->SetBoundaryArray(pts);
    m_project.Orbent().GetFixedLt(OrbentFixedLt::Topographic)->TakeLtEtt(pFace, "ground");
  }
};

TEST_F(GroundActions, ColumnsStandOnTheNaturalGroundOrAtThePickedHeight)
{
  AddNaturalGround();
  const CState before = State();
  const INT_PTR nBefore = Root().GetGeoColSecCount();
  Start(kCmdActionGeoColumn, "Geocolsec");
  Type(CVector(5, 5, 0));   // on the ground: its top at el. 25
  Type(CVector(30, 30, 7)); // off it: at the picked height
  Return();
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Root().GetGeoColSecCount(), nBefore + 2);
  const std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 2u);
  for (const CSmartBeamGeologicColSec* pEtt : columns)
  {
    const CKsarGeologicColSec* pColumn = pEtt->GetGeoColSec();
    ASSERT_NE(pColumn, nullptr);
    EXPECT_EQ(pColumn->GetSizeBoring(), 1) << "one default layer";
    EXPECT_EQ(pColumn->GetKeyEtt(), pEtt->GetKey());
    const double zTop = pColumn->GetBoringDataEx()->m_dELTop;
    if (pColumn->m_dX < 10.0)
      EXPECT_NEAR(zTop, 25.0, 1e-9);
    else
      EXPECT_NEAR(zTop, 7.0, 1e-9);
  }
  ExpectUndoAndRedo(before);

  // Esc after a point leaves no column.
  Start(kCmdActionGeoColumn, "Geocolsec");
  Type(CVector(2, 2, 0));
  Router().OnCancel();
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(Root().GetGeoColSecCount(), nBefore + 2);
}

TEST_F(GroundActions, AGroupNeedsThreeColumnsOrTwoInLineMode)
{
  Start(kCmdActionGeoColumn, "Geocolsec");
  for (const CVector& p : {CVector(0, 0, 10), CVector(10, 0, 10), CVector(0, 10, 10)})
    Type(p);
  Return();
  Manage().GetHistory().Clear();
  const std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 3u);
  const CState before = State();

  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged(kPickWrongKind)) << "a wale where columns are asked";
  Click(*columns[0], columns[0]->GetPositionStt());
  Click(*columns[0], columns[0]->GetPositionStt());
  Click(*columns[1], columns[1]->GetPositionStt());
  Return();
  EXPECT_TRUE(Logged(kTooFewColumns)) << "one column twice counts once";
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for another column";
  Click(*columns[2], columns[2]->GetPositionStt());
  Return();
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Root().GetGeoColSecGroupCount(), 1);
  CPtrArray cells;
  Manage().GetEttsOfKind(kEttKindColumnGroupCell, cells);
  ASSERT_EQ(cells.GetSize(), 1);
  auto* pCell = static_cast<CSmartPieceGeoGroupCell*>(static_cast<CVxEntityObj*>(cells[0]));
  const CKsarGeologicColSecGroup* pGroup = pCell->GetGroup();
  ASSERT_NE(pGroup, nullptr);
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(keys[i], columns[i]->GetKeyData()) << "in the order picked";
  EXPECT_EQ(pGroup->GetKeyEtt(), pCell->GetKey());
  ExpectUndoAndRedo(before);

  // In line mode two columns make a group.
  Root().SetInputLineMode(1);
  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  Click(*columns[1], columns[1]->GetPositionStt());
  Click(*columns[2], columns[2]->GetPositionStt());
  Return();
  EXPECT_EQ(Root().GetGeoColSecGroupCount(), 2);
}
} // namespace
