// The object-information grid on a real command manager and a render window without a display: the
// rows of the shown item, the count of command entities, the colour and transparency conversions,
// the apply rules over the selection and the entities' own rows.
#include "View3D/RenderInfoPane.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdEttText.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "PropertyGrid/PropertyGrid.h"
#include "PropertyGrid/PropertyGridItem.h"
#include "View/CmdRenderWnd.h"
#include "VxEttFace.h"
#include "VxRenderData.h"

#include <gtest/gtest.h>

namespace
{

// Drives CRenderInfoPane over a real command manager: entities are added to the line layer,
// selected, shown as property rows by Refresh, edited in the grid and written back by Apply. The
// grid, manager and window live in the fixture, while Pane() builds a new pane for each call, so
// nothing carried from Refresh to Apply can lie in the pane itself. The order of calls matters:
// select, Refresh, look up a row, UserSetValue, then Apply, which passes the row's value on to the
// selected entities.
struct ObjectInfoGrid : ::testing::Test
{
  ObjectInfoGrid()
  {
    // Has to come before any Add, which hangs its entities under the item GetLtLineItem returns.
    orbent.CreateFixedLt();
    wnd.SetVxManage(&Manage());
  }
  CCmdManage& Manage() { return *orbent.GetCmdManage(); }
  CRenderInfoPane Pane() { return CRenderInfoPane(grid, &Manage(), wnd); }
  // Returns the argument with its own type, so a test can create, attach and keep an entity in one
  // expression. The layer item takes the entity, so tests do not clean it up.
  template <class T> T* Add(T* pEtt) { return static_cast<T*>(orbent.GetLtLineItem()->TakeLtEtt(pEtt)); }
  CVxEttFace* AddFace()
  {
    auto* pFace = Add(new CVxEttFace());
    pFace->SetRectangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0));
    return pFace;
  }
  CXTPPropertyGridItem& Item(UINT nId)
  {
    CXTPPropertyGridItem* p = grid.FindItem(nId);
    EXPECT_NE(p, nullptr) << nId;
    return *p;
  }

  // Keep this member first: members are destroyed in reverse order, so the window, which holds a
  // pointer to the manager, goes before the object that supplies it.
  COrbentStd orbent;
  CCmdRenderWnd wnd;
  CXTPPropertyGrid grid;
};

TEST_F(ObjectInfoGrid, AnEmptySelectionLeavesTheGridEmptyAndApplyDoesNothing)
{
  CVxEttFace* pFace = AddFace();
  pFace->SetSelection(TRUE);
  // Filling the grid first makes the later count of 0 prove that a refresh removes old rows, not
  // merely that none were made.
  Pane().Refresh();
  ASSERT_EQ(grid.GetCategoryCount(), 1);
  pFace->SetSelection(FALSE);
  Pane().Refresh();
  EXPECT_EQ(grid.GetCategoryCount(), 0);
  EXPECT_EQ(CRenderInfoPane::GetShownItem(Manage()), nullptr);

  // This item never belonged to the grid but carries a known id and a valid colour, so the empty
  // selection is what has to stop Apply.
  CXTPPropertyGridItem stray(PropertyItemKind::Color, kRenderInfoColor, "Color");
  stray.SetColor(RGB(255, 0, 0));
  EXPECT_FALSE(Pane().Apply(stray));
  EXPECT_NE(pFace->GetDrawColor().x, 1.0);
}

TEST_F(ObjectInfoGrid, RowsOfTheShownItemCountOnlyCommandEntities)
{
  CVxEttFace* pFace = AddFace();
  pFace->SetDrawColor(1.2, 0.5, 0.0);
  // 0.29 * 100 is slightly below 29 in floating point, so truncating would show 28; the expected
  // 29 needs rounding, unlike the colour, where 0.5 * 255 = 127.5 is cut to 127.
  pFace->SetTrans(0.29);
  auto* pLine = Add(new CCmdEttLine(CVector(0, 0, 0), CVector(2, 0, 0)));
  // Selection order decides what is shown: the face, selected second, supplies the values, while
  // the line is the one entity the caption counts.
  pLine->SetSelection(TRUE);
  pFace->SetSelection(TRUE);
  Pane().Refresh();

  ASSERT_EQ(grid.GetCategoryCount(), 1);
  CXTPPropertyGridItem* pCategory = grid.GetCategory(0);
  EXPECT_EQ(pCategory->GetCaption(), "렌더정보(1)") << "the plain face is no command entity";
  EXPECT_TRUE(pCategory->IsExpanded());
  EXPECT_EQ(CRenderInfoPane::GetShownItem(Manage()), pFace) << "the last selected entity";
  const UINT kOrder[] = {kRenderInfoShade, kRenderInfoSkeleton, kRenderInfoVisible, kRenderInfoColor,
                         kRenderInfoTransparency};
  ASSERT_EQ(pCategory->GetChildCount(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(pCategory->GetChild(i)->GetID(), kOrder[i]);
  EXPECT_EQ(Item(kRenderInfoColor).GetColor(), RGB(255, 127, 0)) << "1.2 is shown as 255, 0.5 truncated";
  EXPECT_EQ(Item(kRenderInfoTransparency).GetNumber(), 29);
  EXPECT_TRUE(Item(kRenderInfoTransparency).HasSlider());

  // A line draws no faces: no shade row.
  Manage().SetCurItem(pLine);
  // The rows belong to the item shown at the last refresh, so a change of current item appears
  // only after another one.
  Pane().Refresh();
  EXPECT_EQ(grid.FindItem(kRenderInfoShade), nullptr);
  EXPECT_EQ(CRenderInfoPane::GetShownItem(Manage()), pLine) << "the current item while it is selected";
}

TEST_F(ObjectInfoGrid, ApplyChangesEverySelectedEntity)
{
  CVxEttFace* pFace = AddFace();
  auto* pLine = Add(new CCmdEttLine(CVector(0, 0, 0), CVector(2, 0, 0)));
  CVxEttFace* pOther = AddFace();
  pLine->SetSelection(TRUE);
  // Selecting the face last makes it the shown item, which gives the grid the shade row the last
  // case needs; a shown line would have none.
  pFace->SetSelection(TRUE);
  Pane().Refresh();

  struct CCase
  {
    UINT nId;
    const char* pszEntry;
  };
  // The colour entry divides by 255: 51 gives 0.2 and 255 gives 1.0. The transparency entry is a
  // percentage, so 140 is cut to 100 and stored as 1.0.
  const CCase kCases[] = {{kRenderInfoColor, "51; 102; 255"},
                          {kRenderInfoTransparency, "140"},
                          {kRenderInfoVisible, "False"},
                          {kRenderInfoShade, "False"}};
  for (const CCase& c : kCases)
  {
    // The row is looked up anew for each case, so no pointer from before an earlier Apply is
    // reused.
    CXTPPropertyGridItem* pItem = grid.FindItem(c.nId);
    ASSERT_NE(pItem, nullptr) << c.nId;
    ASSERT_TRUE(grid.UserSetValue(pItem, c.pszEntry)) << c.nId;
    EXPECT_TRUE(Pane().Apply(*pItem)) << c.nId;
  }
  for (CVxEntityObj* pEtt : {static_cast<CVxEntityObj*>(pFace), static_cast<CVxEntityObj*>(pLine)})
  {
    EXPECT_NEAR(pEtt->GetDrawColor().x, 0.2, 1e-12);
    EXPECT_NEAR(pEtt->GetDrawColor().z, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(pEtt->GetTrans(), 1.0) << "the entry is clamped to 100";
    EXPECT_FALSE(pEtt->GetLtState(VX_LT_STATE_SHOWN));
    // The shade state reaches the line as well, although a shown line offers no row for it.
    EXPECT_FALSE(pEtt->IsShade());
  }
  EXPECT_TRUE(pOther->GetLtState(VX_LT_STATE_SHOWN)) << "an entity not selected stays";
  EXPECT_TRUE(pOther->IsShade());
}

TEST_F(ObjectInfoGrid, SkeletonRegeneratesOnlyCommandEntitiesWhoseStateChanges)
{
  auto* pA = Add(new CCmdEttLine(CVector(0, 0, 0), CVector(1, 0, 0)));
  auto* pB = Add(new CCmdEttLine(CVector(0, 1, 0), CVector(1, 1, 0)));
  CVxEttFace* pFace = AddFace();
  // B already has the state the edit will ask for, while A does not, so only A has anything to
  // change.
  pB->SetCmdState(VX_CMD_STATE_SKELETON, TRUE);
  for (CVxEntityObj* pEtt :
       {static_cast<CVxEntityObj*>(pA), static_cast<CVxEntityObj*>(pB), static_cast<CVxEntityObj*>(pFace)})
    pEtt->SetSelection(TRUE);
  Pane().Refresh();
  // The stamps are taken after Refresh and before Apply, so that only the edit can account for a
  // difference.
  const unsigned nStampB = pB->GetCallListStamp();
  const unsigned nStampFace = pFace->GetCallListStamp();

  CXTPPropertyGridItem& skeleton = Item(kRenderInfoSkeleton);
  ASSERT_TRUE(grid.UserSetValue(&skeleton, "True"));
  Pane().Apply(skeleton);
  EXPECT_TRUE(pA->GetCmdState(VX_CMD_STATE_SKELETON));
  EXPECT_EQ(pB->GetCallListStamp(), nStampB) << "already a skeleton: not regenerated";
  EXPECT_FALSE(pFace->GetCmdState(VX_CMD_STATE_SKELETON)) << "no command entity";
  // The face was selected last and is therefore the shown item; its stamp moves by exactly one
  // although its skeleton state stays off.
  EXPECT_EQ(pFace->GetCallListStamp(), nStampFace + 1) << "only the shown item's regeneration";

  CVxRenderData data;
  // Reads the render data as well, to show that the state reaches what is drawn and not just the
  // flag.
  pA->GetRenderData(data);
  EXPECT_TRUE(data.m_bSkeleton);
}

TEST_F(ObjectInfoGrid, OwnRowsGoToTheEntitiesOfTheLastSelectedKind)
{
  auto* pText = Add(new CCmdEttText());
  pText->SetText("H-300");
  auto* pSecond = Add(new CCmdEttText());
  auto* pLine = Add(new CCmdEttLine(CVector(0, 0, 0), CVector(1, 0, 0)));
  // The line is selected first and a text last, so the grid offers the text's own rows. The
  // caption counts all three, but an edit of those rows goes to the two texts.
  pLine->SetSelection(TRUE);
  pSecond->SetSelection(TRUE);
  pText->SetSelection(TRUE);
  Pane().Refresh();
  EXPECT_EQ(Item(kCmdEttTextPropText).GetValue(), "H-300");
  EXPECT_EQ(grid.GetCategory(0)->GetCaption(), "렌더정보(3)");

  CXTPPropertyGridItem& text = Item(kCmdEttTextPropText);
  ASSERT_TRUE(grid.UserSetValue(&text, "띠장"));
  Pane().Apply(text);
  EXPECT_EQ(pText->GetText(), "띠장");
  EXPECT_EQ(pSecond->GetText(), "띠장");

  CXTPPropertyGridItem& height = Item(kCmdEttTextPropHeight);
  ASSERT_TRUE(grid.UserSetValue(&height, "-2"));
  Pane().Apply(height);
  EXPECT_DOUBLE_EQ(pText->GetHeight(), 1.0) << "a height SetHeight refuses";
  // The same row is edited again after the refused value, so the test relies on Apply leaving the
  // grid's items in place.
  ASSERT_TRUE(grid.UserSetValue(&height, "0.25"));
  Pane().Apply(height);
  EXPECT_DOUBLE_EQ(pSecond->GetHeight(), 0.25);
}

TEST_F(ObjectInfoGrid, AShownItemDeletedSinceIsNotReached)
{
  CVxEttFace* pFace = AddFace();
  pFace->SetSelection(TRUE);
  Pane().Refresh();
  // The face is deleted while selected and with no refresh afterwards. GetShownItem is given only
  // the manager, so a null result shows that the manager no longer yields the deleted entity.
  delete pFace;
  EXPECT_EQ(CRenderInfoPane::GetShownItem(Manage()), nullptr);
}

} // namespace
