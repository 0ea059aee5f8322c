// The main girder and bearing beam pages and the deck steel popup: the girder's lagging-angle
// spacing in metres on the same save, the popups' kinds and families per button, the bearing beam
// selection driving the grid, the four-view preview's seam calls, and the popup's kinds and
// families table (a pair the kinds do not name adds nothing).
#include "TypeListFixture.h"

#include "Framework/DrawingEntry.h"
#include "MemberType/Deck/BearingBeamPreview.h"
#include "MemberType/Deck/InputDefBearing.h"
#include "MemberType/Deck/InputDefBokBracing.h"
#include "MemberType/Deck/InputDefJuhyeung.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// The fixture opens one deck page by its menu id, logs the drawing library's calls in m_calls and
// gives the page a real view, so a test can check both the stored catalogue and what was drawn.
// The derived fixtures only fix the page class and the menu id. Their tests act through the grid,
// the list buttons and scripted popups, then read the result back from DB(). The popup tests at
// the end need no preview, so they build on TypePageTest directly and run a dialog object of their
// own.
template <class TPage> class DeckPage : public TypePageTest
{
protected:
  void Open(UINT nMenuId)
  {
    // The page must be open first: SetView below is called on it.
    OpenPage(nMenuId);
    drawing_entry::SetTestLog(&m_calls);
    ASSERT_TRUE(m_view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
    m_view.ShowWindow(SW_SHOW);
    TypePageTest::Page().SetView(&m_view);
  }
  void TearDown() override
  {
    // The page and the log hold pointers to members of this class, and these are destroyed before
    // the base fixture's members. Both pointers are therefore cleared here, while m_view and
    // m_calls still exist.
    TypePageTest::Page().SetView(nullptr);
    drawing_entry::SetTestLog(nullptr);
  }
  // The cast is unchecked, so the menu id given to Open must belong to TPage.
  TPage& Deck() { return static_cast<TPage&>(TypePageTest::Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  // Opens the popup of the button cell and answers its kind and family, cancelling.
  std::pair<int, int> PopupOf(int nCol)
  {
    // The start value is a pair that no test expects, so a popup that never opens shows up as a
    // mismatch.
    std::pair<int, int> result{-1, -1};
    // The script has to be in place before the click, because the modal popup is answered while
    // the click is still running. It reads what the page prepared and then cancels.
    CScopedModalScript script(CDlgDeckSteelSelect::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                const CDlgDeckSteelSelect& popup = this->Deck().m_dlgSteelSelect;
                                result = {popup.m_nSelectKind, popup.m_nFamily};
                                dlg.Cancel();
                              });
    EXPECT_TRUE(Grid().Click(1, nCol));
    return result;
  }
  // The entities of the preview canvas in the drawing library's main-line environment.
  // Entities the drawing library put on the page's preview (members on their own layers).
  int PreviewEntities()
  {
    // Without a visible canvas the count is 0, so a test expecting entities fails instead of
    // reading through null.
    const CSkedra* pCanvas = GetVisiblePreviewCanvas(Deck());
    return pCanvas ? static_cast<int>(pCanvas->GetEntities().size()) : 0;
  }
  std::vector<CDrawingEntryCall> m_calls;
  CSkedraGLView m_view;
};

class GirderPage : public DeckPage<CInputDefJuhyeung>
{
protected:
  void SetUp() override { Open(12081); }
};

TEST_F(GirderPage, TheAngleSpacingIsStoredInMetresOnTheSameSave)
{
  // The spacing is edited in column 6, the last of the seven.
  ASSERT_EQ(Deck().m_Grid.GetColumnCount(), 7);
  ASSERT_TRUE(Grid().Edit(1, 6, "1500"));
  // One edit fills both fields: 1500 is stored as typed and again divided by 1000, as 1.5.
  EXPECT_DOUBLE_EQ(DB().GetJuhyeung(0)->m_dGirderSpace, 1500.0);
  EXPECT_DOUBLE_EQ(DB().GetJuhyeung(0)->m_dGirderOpt, 1.5);
}

TEST_F(GirderPage, TheButtonsOpenThePopupForTheSectionAndTheAngle)
{
  // Each pair is kind, then family. Column 1 asks for kind 0 with family 0, column 5 for kind 4
  // with family 2.
  EXPECT_EQ(PopupOf(1), std::make_pair(0, 0));
  EXPECT_EQ(PopupOf(5), std::make_pair(4, 2));
}

TEST_F(GirderPage, ThePreviewDrawsTheFourBearingBeamViewsOfTheCurrentTypes)
{
  // Calls logged while the page was opening are dropped, so the names below come from this one
  // draw.
  m_calls.clear();
  Deck().DrawInputSkedraView(TRUE);
  std::vector<CString> names;
  // Calls for other figures are passed over. The order of the remaining ones matters: side, front,
  // then the same two again.
  for (const CDrawingEntryCall& call : m_calls)
    if (call.strName.Find("BearingBeam") >= 0)
    {
      names.push_back(call.strName);
      EXPECT_EQ(call.numbers.back(), 1) << "the types of the catalogue's current indexes";
    }
  EXPECT_EQ(names, (std::vector<CString>{"DrawSangseBearingBeamSide", "DrawSangseBearingBeamFront",
                                         "DrawSangseBearingBeamSide", "DrawSangseBearingBeamFront"}));
  EXPECT_GT(PreviewEntities(), 0) << "the drawing library's bearing-beam views";
}

TEST_F(GirderPage, AnAddedGirderIsNamedByTheCountAndQueuesTheGirderLayoutRefresh)
{
  // The answer is queued before the click, because the question is asked while the click runs.
  // With one girder present the new one is the second, hence the ending 2 in its name.
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  EXPECT_EQ(Names().back(), "I700-2");
  EXPECT_EQ(m_project.Input().GetUpdateTreeQueue().back(), 12022u);
}

class BearingPage : public DeckPage<CInputDefBearing>
{
protected:
  void SetUp() override { Open(12083); }
};

TEST_F(BearingPage, ASelectedTypeIsCurrentAndFillsTheNameBoxAndTheGrid)
{
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  EXPECT_EQ(Names().back(), "받침보2");
  // The section is changed directly in the record, behind the page, so the grid can show it only
  // after it is filled again.
  DB().GetBearing(1)->m_pBeam->m_strName = DB().m_sArrBearing[DB().m_sArrBearing.GetSize() - 1];
  // Going to the first type and back makes a real selection change, which must refill the name box
  // and the grid from record 1.
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(SelectType("받침보2"));
  EXPECT_EQ(Page().List().GetCurrent(), 1);
  EXPECT_EQ(Page().m_strName, "받침보2");
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(1, 0), DB().GetBearing(1)->m_pBeam->m_strName);
  EXPECT_EQ(Deck().m_Grid.GetRowHeight(0), 35);
}

TEST_F(BearingPage, TheButtonsOpenThePopupForTheSectionAndTheAngle)
{
  EXPECT_EQ(PopupOf(1), std::make_pair(2, 0));
  EXPECT_EQ(PopupOf(3), std::make_pair(3, 2));
}

class BracingPage : public DeckPage<CInputDefBokBracing>
{
protected:
  void SetUp() override { Open(12082); }
};

TEST_F(BracingPage, ACopyIsOfTheCurrentTypeAndTheButtonPicksAnAngleForTheFirstList)
{
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  EXPECT_EQ(Names().back(), "브레이싱2");
  EXPECT_EQ(m_project.Input().GetUpdateTreeQueue().back(), 12023u);
  // The edit lands in record 1, which shows that the added type became the current one.
  ASSERT_TRUE(Grid().Edit(1, 2, "2.5"));
  EXPECT_DOUBLE_EQ(DB().GetBokBracing(1)->m_dSpacing, 2.5);
  // The add used up the first answer, so the copy question needs its own.
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_TYPE_COPY));
  EXPECT_EQ(Names().back(), "브레이싱2_copy");
  // The spacing of 2.5 was set on the second type only. Finding it in record 2 proves that the
  // copy was taken from the current type.
  EXPECT_DOUBLE_EQ(DB().GetBokBracing(2)->m_dSpacing, 2.5);
  EXPECT_EQ(PopupOf(1), std::make_pair(1, 2));
  EXPECT_EQ(Deck().m_dlgSteelSelect.m_nBracingList, 0);
  m_calls.clear();
  Deck().DrawInputSkedraView(TRUE);
  ASSERT_FALSE(m_calls.empty());
  EXPECT_EQ(m_calls[0].strName, "DrawSangseJuhyungBracing");
  EXPECT_EQ(m_calls[0].numbers.back(), 1);
  EXPECT_GT(PreviewEntities(), 0) << "the drawing library's bracing figure";
}

// ---- the deck steel popup --------------------------------------------------------------------------

class DeckSteelPopup : public TypePageTest
{
protected:
  void SetUp() override
  {
    OpenPage(12081);
    // This dialog is not the page's own, so its link to the input object is set by hand before it
    // is run.
    m_dlg.m_pStd = &m_project.Input();
  }
  // Opens the popup with the kind and family, ticks the data row and answers the enabled radios.
  CString Run(int nKind, int nFamily, unsigned& nEnabled)
  {
    m_dlg.Prepare(nKind, nFamily);
    CString strName;
    CScopedModalScript script(CDlgDeckSteelSelect::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                nEnabled = 0;
                                // Bit i stands for radio i: with radios 0 and 4 enabled the mask
                                // is 1 + 16, or 0b10001.
                                for (int i = 0; i < 5; ++i)
                                  if (dlg.Item(CDlgDeckSteelSelect::kFamilyRadios[i])->IsWindowEnabled())
                                    nEnabled |= 1U << i;
                                EXPECT_TRUE(dlg.Grid(CDlgDeckSteelSelect::IDC_GRID).Check(3, 0));
                                // The expected name is looked up in the family's table by the
                                // ticked row's key. This is done before OK, while the grid can
                                // still be read.
                                strName = DB().ReadDB(CDlgDeckSteelSelect::FamilyTable(m_dlg.m_nFamily), "Field1",
                                                      m_dlg.m_Grid.GetTextMatrix(3, 1), "Field2");
                                dlg.Ok();
                              });
    m_dlg.DoModal();
    return strName;
  }
  CDlgDeckSteelSelect m_dlg;
};

struct DeckKindCase
{
  const char* name;
  int nKind;
  int nFamily;
  unsigned nEnabled;
  // A pointer to member lets the constant table name a list without a catalogue; the test applies
  // it to DB().
  CStringArray CKsarDBDefault::*pList; // null: nothing is added
};
// clang-format off
const DeckKindCase kDeckKinds[] = {
    {"girder H",                 0, 0, 0b00011, &CKsarDBDefault::m_sArrJuhyeung},
    {"girder I",                 0, 1, 0b00011, &CKsarDBDefault::m_sArrJuhyeung},
    {"girder channel kept at 4", 0, 4, 0b00011, &CKsarDBDefault::m_sArrJuhyeung},
    {"girder angle: no pair",    0, 2, 0b00011, nullptr},
    {"bracing equal angle",      1, 2, 0b01100, &CKsarDBDefault::m_sArrBokBracing},
    {"bearing channel",          2, 4, 0b10001, &CKsarDBDefault::m_sArrBearing},
    {"bearing angle unequal",    3, 3, 0b01100, &CKsarDBDefault::m_sArrBearingAngle},
    {"girder angle equal",       4, 2, 0b01100, &CKsarDBDefault::m_sArrJuhyeungAngle},
};
// clang-format on

TEST_F(DeckSteelPopup, EachKindEnablesItsRadiosKeepsTheFamilyAndAddsToItsList)
{
  // The cases share one catalogue and one dialog, so additions pile up, and the first three rows
  // all use the same list. That is why a named list is checked for holding the name exactly once,
  // not for its size.
  for (const DeckKindCase& c : kDeckKinds)
  {
    SCOPED_TRACE(c.name);
    // The sizes of all five lists are taken, so the case without a list also catches an addition
    // to a wrong one.
    const auto counts = [&]
    {
      std::vector<INT_PTR> n;
      for (auto list : {&CKsarDBDefault::m_sArrJuhyeung, &CKsarDBDefault::m_sArrBokBracing,
                        &CKsarDBDefault::m_sArrBearing, &CKsarDBDefault::m_sArrBearingAngle,
                        &CKsarDBDefault::m_sArrJuhyeungAngle})
        n.push_back((DB().*list).GetSize());
      return n;
    };
    const std::vector<INT_PTR> before = counts();
    unsigned nEnabled = 0;
    const CString strName = Run(c.nKind, c.nFamily, nEnabled);
    EXPECT_EQ(nEnabled, c.nEnabled);
    // In the third case radio 4 is disabled by mask 0b00011, yet family 4 must survive.
    EXPECT_EQ(m_dlg.m_nFamily, c.nFamily);
    // An empty name would mean that the table lookup found nothing, and the checks below would
    // prove little.
    ASSERT_FALSE(strName.IsEmpty());
    if (c.pList)
    {
      const CStringArray& list = DB().*c.pList;
      EXPECT_EQ(std::count(list.begin(), list.end(), strName), 1) << strName.GetString();
    }
    else
    {
      EXPECT_EQ(counts(), before);
    }
  }
}
} // namespace
