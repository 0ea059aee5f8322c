// The rock bolt and soil nail pages on their shared frame: the bar marks by grade, the diameter
// stored from the chosen bar, the soil nail's angle check, the rock bolt's unit weight in both
// unit systems, the refresh message, the plate detail button and every type stored when the
// window is destroyed.
#include "TypeListFixture.h"

#include "DrawingEntry.h"
#include "MemberType/Anchor/InputDefRockBolt.h"
#include "MemberType/Popup/DlgPlateData.h"

#include "Records/Anchor/KsarDBRockBolt.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatPlate.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"
#include "Window/Wnd.h"

namespace
{
// clang-format off
struct NailCase { const char* name; UINT nMenuId; const char* pszPlateCaption; LONG nPlateKind; };
// The plate kind also picks the accessors in this suite: 2 reads rock bolt records and any other
// value reads soil nail records. A further row with a new kind would therefore run against the
// soil nail tables unless those branches are extended.
const NailCase kNails[] = {{"rock bolt", 12067, "록볼트 플레이트 상세", 2},
                           {"soil nail", 12068, "소일네일 플레이트 상세", 3}};
// clang-format on

class NailPage : public TypePageTest, public ::testing::WithParamInterface<NailCase>
{
protected:
  void SetUp() override { OpenPage(GetParam().nMenuId); }
  // The cast is unchecked, so a menu id added to kNails must open a page derived from
  // CNailTypePage.
  CNailTypePage& Nail() { return static_cast<CNailTypePage&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  // This is the catalogue's plate by number, while TypePlate is the plate held by the type's own
  // record. The destroy test writes the one and reads the other, so the two must not be mixed up.
  CDBMatPlate* PlateOf(LONG n)
  {
    return GetParam().nPlateKind == 2 ? DB().GetPlateRockBolt(n) : DB().GetPlateSoilNail(n);
  }
  CDBMatPlate& TypePlate(LONG n)
  {
    return GetParam().nPlateKind == 2 ? *DB().GetRockBolt(n)->m_pPlate : *DB().GetSoilNail(n)->m_pPlate;
  }
};

// Row 1 holds the type, with the grade in column 0 and the bar in column 1. Under SD30 the marks
// start with D, so D29 is a valid choice and 29.0 is stored as a number without the letter.
TEST_P(NailPage, TheGradeChoosesTheBarMarksAndTheDiameterStoresTheChosenBar)
{
  ASSERT_TRUE(Grid().Edit(1, 0, "SD30"));
  EXPECT_EQ(Nail().m_Grid.GetTextMatrix(1, 1).Left(1), "D") << "InitGrid(3000.0)";
  ASSERT_TRUE(Grid().Edit(1, 1, "D29"));
  const LONG n = Page().List().GetCurrent();
  const double dDia =
      GetParam().nPlateKind == 2 ? DB().GetRockBolt(n)->m_dDiameter : DB().GetSoilNail(n)->m_dDiameter;
  EXPECT_EQ(dDia, 29.0);
  ASSERT_TRUE(Grid().Edit(1, 0, "SD40"));
  // The bar is not edited again here: changing the grade alone turns D29 into H29, so the size
  // survives while the letter follows the grade.
  EXPECT_EQ(Nail().m_Grid.GetTextMatrix(1, 1), "H29") << "InitGrid(4000.0)";
  EXPECT_EQ(Nail().m_Grid.GetCellInfo(1, 1)->m_strHelp, CNailTypePage::kDiameterTitle);
}

TEST_P(NailPage, ThePlateDetailOpensTheCurrentTypesPlateOfItsKind)
{
  CString strCaption;
  // The script has to be in place before the click, because the click runs the popup modally. The
  // caption is copied out inside the lambda, while the window still exists, and compared
  // afterwards.
  CScopedModalScript script(CDlgPlateData::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              dlg.Window().GetWindowText(strCaption);
                              dlg.Ok();
                            });
  ASSERT_TRUE(m_user->Click(IDC_NAIL_PLATE_DETAIL));
  EXPECT_TRUE(script.WasUsed());
  EXPECT_EQ(strCaption, GetParam().pszPlateCaption);
}

// Plate 0 is changed directly in the catalogue, without touching the page, so 77.0 can reach the
// types' own plates just through the store done on destruction. The type added first makes the
// loop cover more than one record.
TEST_P(NailPage, DestroyingTheWindowStoresEveryType)
{
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  PlateOf(0)->m_dT = 77.0;
  // This destroys the window but not the page object; the loop below still reads the type list
  // through Page().
  Page().DestroyWindow();
  for (LONG n = 0; n < Page().List().GetCount(); ++n)
    EXPECT_EQ(TypePlate(n).m_dT, 77.0) << n;
}

// The name is written straight into the record through the list's accessor, so the tree still
// shows the old text until the message arrives. SendMessage returns after the handler has run,
// which allows the check on the next line.
TEST_P(NailPage, TheRefreshMessageRebuildsTreeAndGrid)
{
  *Page().List().Def().pfnName(DB(), 0) = "바뀐 이름";
  Page().SendMessage(WM_NAIL_PAGE_REFRESH, 0, 0);
  EXPECT_EQ(TreeNames()[0], "바뀐 이름");
}

INSTANTIATE_TEST_SUITE_P(Pages, NailPage, ::testing::ValuesIn(kNails),
                         [](const ::testing::TestParamInfo<NailCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so the case's own name, which contains a space,
                           // cannot be returned here.
                           return info.param.nMenuId == 12067 ? std::string("RockBolt")
                                                              : std::string("SoilNail");
                         });

class SoilNailPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12068); }
};

// Both limits are accepted: 10 and 25 are stored as typed, while 9 and 30 bring the range message
// and store 15. A negative angle such as -5 has a message of its own but ends at 15 as well.
TEST_F(SoilNailPage, AnAngleOutsideTenToTwentyFiveShowsOneMessageAndBecomesFifteen)
{
  // clang-format off
  struct Case { const char* pszAngle; const char* pszMessage; double dStored; };
  const Case cases[] = {{"-5", CInputDefSoilNail::kAngleBelowZero, 15.0},
                        {"9", CInputDefSoilNail::kAngleOutOfRange, 15.0},
                        {"10", nullptr, 10.0},
                        {"25", nullptr, 25.0},
                        {"30", CInputDefSoilNail::kAngleOutOfRange, 15.0}};
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszAngle);
    // The recorder keeps the texts of earlier cases, so the check is on growth: one more box for a
    // rejected angle, none for an accepted one.
    const std::size_t nBefore = Boxes().Texts().size();
    ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Edit(1, 2, c.pszAngle));
    EXPECT_EQ(Boxes().Texts().size(), nBefore + (c.pszMessage ? 1 : 0));
    if (c.pszMessage)
    {
      EXPECT_EQ(Boxes().Texts().back(), c.pszMessage);
    }
    EXPECT_EQ(DB().GetSoilNail(Page().List().GetCurrent())->m_dAngle, c.dStored);
  }
}

TEST_F(SoilNailPage, ThePreviewDrawsTheNailAtItsAngleAndTheTestLength)
{
  std::vector<CDrawingEntryCall> log;
  // The log is installed before the view is attached, so it covers SetView and the length edit
  // together. Two entries in total mean that these steps produce one nail front and one socket
  // drawing.
  drawing_entry::SetTestLog(&log);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  m_user->SetText(IDC_NAIL_TEST_LENGTH, "5200");
  const LONG n = Page().List().GetCurrent();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0],
            (CDrawingEntryCall{"DrawSoilNailFront",
                               {double(n), 1000, 1000, DB().GetSoilNail(n)->m_dAngle, 5200, 0, 1, 1, 0, 0},
                               {}}));
  EXPECT_EQ(log[1].strName, "DrawSangseSocket");
  // The page and the drawing log hold pointers to locals of this test, so both are cleared before
  // view and log go out of scope.
  Page().SetView(nullptr);
  drawing_entry::SetTestLog(nullptr);
}

TEST(RockBoltPage, TheUnitWeightShowsInTheProjectsUnitsAndIsStoredInTonfPerCubicMetre)
{
  // Declared ahead of the project so that it is destroyed after it; a message box raised while the
  // project closes would still reach the recorder.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  project.Root().m_nUnitType = 0;
  CDialogDriver user = project.Open(12067);
  auto& page = *project.Input().GetDialogAs<CInputDefRockBolt>(12067);
  CKsarDBRockBolt& rec = *db.GetRockBolt(page.List().GetCurrent());
  rec.m_dUnitWeight = 2.26;
  // The record was written behind the page's back, so the grid must be rebuilt before its text is
  // read. The same holds after the unit type changes below.
  page.SetDataInit();
  EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 4), "2.260");
  EXPECT_GE(page.m_Grid.GetTextMatrix(0, 4).Find("tonf/m³"), 0);
  project.Root().m_nUnitType = 1;
  page.SetDataInit();
  const CString strSI = page.m_Grid.GetTextMatrix(1, 4);
  EXPECT_NE(strSI, "2.260") << "shown converted";
  EXPECT_EQ(page.m_Grid.GetTextMatrix(0, 4).Find("tonf/m³"), -1);
  // Editing the length in column 2 saves the type while column 4 shows the converted weight. The
  // tolerance of 1e-9 is far finer than the three decimals in 2.260, so a stored value rebuilt
  // from rounded text would be noticed.
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Edit(1, 2, "6.5"));
  EXPECT_NEAR(rec.m_dUnitWeight, 2.26, 1e-9) << "an edit elsewhere keeps the stored unit weight";
  EXPECT_EQ(rec.m_dLength, 6.5);
}
} // namespace
