// The joint type page: the member-kind cells take the first section of the kind's list, the bolted
// grid shows each plate thickness once, the bolt popup sets the selected bolted joint's bolt only,
// the recommended values rebuild only the tab's list, the sections' joint links follow every list
// change, and the preview's views and moves by member kind.
#include "TypeListFixture.h"

#include "DrawingEntry.h"
#include "MemberType/Connection/InputDefJoint.h"

#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"

#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

namespace
{
// Works the joint page on both its tabs, welded joints on tab 0 and bolted joints on tab 1, by
// editing through the grid driver and then reading the records from DB(). ToVector turns the
// catalogue's section lists into vectors that can be compared with a cell's combo choices. Links
// gathers the joint indices stored in strut and raker sections, so that a test can see whether
// deleting a joint left them up to date. The last tests cover the preview, first as plain offsets
// and then as recorded drawing calls.
std::vector<CString> ToVector(const CStringArray& a)
{
  std::vector<CString> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    v.push_back(a[i]);
  return v;
}

class JointPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12071); }
  CInputDefJoint& Joint() { return static_cast<CInputDefJoint&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  void Tab(int n) { ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, n)); }
  // Every joint link of the catalogue's member sections, in one order.
  std::vector<LONG> Links()
  {
    // These pointers are borrowed from the catalogue's records and are used only within this call,
    // before any list can change.
    std::vector<CDBMatBeam*> sections;
    for (LONG i = 0; i < DB().GetStrutSize(); ++i)
      sections.push_back(DB().GetStrut(i)->GetBeam(0));
    for (LONG i = 0; i < DB().GetRakerSize(); ++i)
      sections.push_back(DB().GetRaker(i)->m_pBeam.get());
    std::vector<LONG> links;
    // Sections may be null and are skipped. Each one present adds its welding index and then its
    // bolting index, so even positions are welding links and odd ones bolting links.
    for (const CDBMatBeam* p : sections)
      if (p)
      {
        links.push_back(p->m_nWeldingIndex);
        links.push_back(p->m_nBoltingIndex);
      }
    return links;
  }
};

TEST_F(JointPage, TheWeldedMemberKindTakesTheFirstSectionOfItsList)
{
  ASSERT_TRUE(SelectType("용접이음1"));
  CKsarDBWeldingJoint& rec = *DB().GetWelding(0);
  // Forces a known starting kind, so that the edit to 띠장 below is a real change; the reload then
  // brings the grid in line with the record.
  rec.m_nMemberKind = 0;
  Joint().SetDataInit();
  const CGridCtrl& g = Joint().m_Grid;
  ASSERT_EQ(g.GetRowCount(), 3);
  ASSERT_EQ(g.GetColumnCount(), 6);
  EXPECT_EQ(g.GetTextMatrix(1, 5), "측면말뚝");
  EXPECT_EQ(g.GetComboStrings(1, 4), ToVector(DB().m_sArrWeldingSidePile));
  EXPECT_FALSE(g.IsCellEditable(2, 4));
  ASSERT_FALSE(DB().m_sArrWeldingWale.IsEmpty());
  ASSERT_TRUE(Grid().Edit(1, 5, "띠장"));
  EXPECT_EQ(rec.m_nMemberKind, 1);
  // The old section belongs to the previous kind's list, so changing the kind must also replace
  // the section with one from the new list.
  EXPECT_EQ(rec.m_sMemberSection, DB().m_sArrWeldingWale[0]);
  EXPECT_EQ(Joint().m_Grid.GetComboStrings(1, 4), ToVector(DB().m_sArrWeldingWale))
      << "the wale list offered";
  ASSERT_TRUE(Grid().Edit(1, 1, "320"));
  EXPECT_DOUBLE_EQ(rec.m_dFlangeL, 320.0);
}

TEST_F(JointPage, TheBoltedGridShowsEachThicknessOnceAndTheRakerKindTakesARakerSection)
{
  Tab(1);
  ASSERT_TRUE(SelectType("볼트이음1"));
  CKsarDBBoltingJoint& rec = *DB().GetBolting(0);
  const CGridCtrl& g = Joint().m_Grid;
  ASSERT_EQ(g.GetRowCount(), 7);
  ASSERT_EQ(g.GetColumnCount(), 12);
  // Rows 3 to 5 merge columns 3 and 4 into one thickness cell. Row 6 stays split, with the bolt's
  // name in column 3 and its button in column 4.
  for (int r = 3; r < 6; ++r)
    EXPECT_EQ(g.GetCellInfo(r, 3)->m_nSpanCols, 2) << r;
  EXPECT_EQ(g.GetTextMatrix(6, 3), rec.m_pBolt->m_strName) << "the bolt's name beside its button";
  EXPECT_EQ(g.GetCellInfo(0, 8)->m_nSpanCols, 4) << "볼트간격 over the four bolt-layout columns";
  ASSERT_FALSE(DB().m_sArrBoltingRaker.IsEmpty());
  ASSERT_TRUE(Grid().Edit(3, 6, "레이커"));
  EXPECT_EQ(rec.m_nMemberKind, 1);
  EXPECT_EQ(rec.m_sMemberSection, DB().m_sArrBoltingRaker[0]);
  ASSERT_TRUE(Grid().Edit(6, 8, "5"));
  EXPECT_EQ(rec.m_nBoltCount1, 5);
  // The merge hides a second cell in column 4, so saving must take the thickness from column 3, or
  // the old value would come back.
  ASSERT_TRUE(Grid().Edit(3, 3, "14"));
  EXPECT_DOUBLE_EQ(rec.m_dFlangeT, 14.0) << "the thickness under the merge does not overwrite it";
}

TEST_F(JointPage, TheBoltButtonSetsTheBoltOfTheSelectedBoltedJointOnly)
{
  Tab(1);
  ASSERT_TRUE(SelectType("볼트이음2"));
  const CString strFirst = DB().GetBolting(0)->m_pBolt->m_strName;
  const CString strSecond = DB().GetBolting(1)->m_pBolt->m_strName;
  CDlgSteelBoltSelect& popup = Joint().m_dlgSteelBoltSelect;
  CString strChosen;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              EXPECT_EQ(popup.m_nSelectKind, 2);
                              EXPECT_EQ(popup.m_nSubKind, 8);
                              // The index counts from 0, so 볼트이음2 is index 1.
                              EXPECT_EQ(popup.m_nTypeIndex, 1);
                              // Looks for the first row whose bolt differs from the joint's
                              // present one; picking the same bolt again would prove nothing. The
                              // loop stops as soon as a bolt has been chosen.
                              for (int r = 2; r < popup.m_Grid.GetRowCount() && strChosen.IsEmpty(); ++r)
                              {
                                // The grid shows the value of Field1, while the joint keeps the
                                // name from Field3, so the row is translated through the database
                                // before comparing.
                                const CString s =
                                    DB().ReadDB("Bolt", "Field1", popup.m_Grid.GetTextMatrix(r, 1), "Field3");
                                if (s != strSecond)
                                {
                                  ASSERT_TRUE(dlg.Grid(CDlgSteelBoltSelect::IDC_GRID).Check(r, 0));
                                  strChosen = s;
                                }
                              }
                              dlg.Ok();
                            });
  ASSERT_TRUE(Grid().Click(6, 4));
  ASSERT_TRUE(script.WasUsed());
  // Stays empty if every row offered the present bolt, in which case the checks below would have
  // no new name to look for.
  ASSERT_FALSE(strChosen.IsEmpty());
  EXPECT_EQ(DB().GetBolting(1)->m_pBolt->m_strName, strChosen);
  EXPECT_EQ(DB().GetBolting(0)->m_pBolt->m_strName, strFirst);
  EXPECT_EQ(Joint().m_Grid.GetTextMatrix(6, 3), strChosen);
}

TEST_F(JointPage, TheRecommendedValuesRebuildOnlyTheListOfTheTab)
{
  // One extra joint in each list makes a rebuild visible: the bolted list must drop back to 2,
  // while the welded list keeps its 3 joints plus the added one.
  DB().AddTempWelding(DB().GetWeldingSize());
  DB().AddTempBolting(DB().GetBoltingSize());
  Tab(1);
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(DB().GetBoltingSize(), 2);
  EXPECT_EQ(DB().GetWeldingSize(), 4) << "the welded list stays";
}

TEST_F(JointPage, TheSectionsJointLinksFollowEveryListChange)
{
  // A stale link to the second bolted joint, which is then deleted.
  CDBMatBeam& strut = *DB().GetStrut(0)->GetBeam(0);
  Tab(1);
  // Index 1 is valid only while there are two bolted joints. After the deletion only index 0 is
  // left, so this link must have been changed.
  strut.m_nBoltingIndex = 1;
  ASSERT_TRUE(SelectType("볼트이음2"));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  ASSERT_EQ(DB().GetBoltingSize(), 1);
  // Links mixes both kinds, so the bound here is the size of the welded list, 3; the tighter bound
  // for bolting links is checked on the strut just below.
  for (LONG n : Links())
    EXPECT_LT(n, 3) << "no link to a deleted joint";
  EXPECT_LT(strut.m_nBoltingIndex, DB().GetBoltingSize());
  // The links equal those a fresh link step gives, for the welded list too.
  std::vector<LONG> links = Links();
  // If the deletion already renewed the links, linking again changes nothing; a difference would
  // mean the page had skipped that step.
  DB().RelinkJoints();
  EXPECT_EQ(Links(), links);
  Tab(0);
  ASSERT_TRUE(SelectType("용접이음3"));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  links = Links();
  DB().RelinkJoints();
  EXPECT_EQ(Links(), links);
  // Steps by two to visit the welding links only, which sit at the even positions of Links.
  for (std::size_t i = 0; i < links.size(); i += 2)
    EXPECT_LT(links[i], DB().GetWeldingSize());
}

TEST(JointViewMoves, ByJointAndMemberKind)
{
  const double s = 10.0;
  const double L = 400.0;
  // The arguments are the joint kind, the member kind, the scale and a length. For the wale the
  // first two moves go straight down, where the other welded kinds move to the right.
  const auto wale = CInputDefJoint::GetViewMoves(0, 1, s, L);
  EXPECT_EQ(wale[0], CDPoint(0.0, -700.0));
  EXPECT_EQ(wale[1], CDPoint(0.0, -1400.0));
  EXPECT_EQ(wale[2], CDPoint(2000.0, -600.0));
  // Kinds 0 and 2 share one layout, so only kind 1 is a case of its own among the welded joints.
  for (LONG nKind : {0, 2})
  {
    const auto pile = CInputDefJoint::GetViewMoves(0, nKind, s, L);
    EXPECT_EQ(pile[0], CDPoint(700.0, 0.0));
    EXPECT_EQ(pile[1], CDPoint(1400.0, 320.0));
    EXPECT_EQ(pile[2], CDPoint(2100.0, 400.0));
  }
  // The first move matches the welded wale's, but the third differs, so the joint kind matters as
  // well as the member kind.
  const auto bolted = CInputDefJoint::GetViewMoves(1, 1, s, L);
  EXPECT_EQ(bolted[0], CDPoint(0.0, -700.0));
  EXPECT_EQ(bolted[2], CDPoint(2500.0, -300.0));
}

TEST_F(JointPage, ThePreviewDrawsFourWeldedOrThreeBoltedViews)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  std::vector<CDrawingEntryCall> log;
  // The log must be attached before the type is selected, because the selection itself triggers
  // the drawing.
  drawing_entry::SetTestLog(&log);
  ASSERT_TRUE(SelectType("용접이음2"));
  std::vector<CString> names;
  for (const CDrawingEntryCall& c : log)
    names.push_back(c.strName);
  EXPECT_EQ(names, (std::vector<CString>{"DrawSangseJointBeamSide", "DrawSangseJointBeamFront",
                                         "DrawSangseJointSection", "DrawSangseJoint3D"}));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].numbers, (std::vector<double>{0, 1, 1.0, 0}));
  EXPECT_DOUBLE_EQ(view.GetSkedra()->GetScaleDim(), 10.0);
  // Clearing the log leaves only the calls made by the tab switch, which has to redraw without a
  // further selection. The bolted preview has no section view.
  log.clear();
  Tab(1);
  names.clear();
  for (const CDrawingEntryCall& c : log)
    names.push_back(c.strName);
  EXPECT_EQ(names, (std::vector<CString>{"DrawSangseJointBeamSide", "DrawSangseJointBeamFront",
                                         "DrawSangseJoint3D"}));
  // Both the log and the view are locals, so they are detached before they go out of scope and the
  // page could still draw to them.
  drawing_entry::SetTestLog(nullptr);
  Page().SetView(nullptr);
}
} // namespace
