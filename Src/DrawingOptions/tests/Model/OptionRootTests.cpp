// The option root's record list kept in step with the sites, the group defaults, the default
// border and the guards the sheets read scales and counts through.
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"

#include "Fixture/TinyProject.h"

#include "Site/KsarObj.h"
#include "StreamBytes.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

TEST(OptionRoot, RecordsFollowTheSites)
{
  // Each case starts with a given number of records, asks for one index, and states both the
  // answer and the length of the list afterwards. Asking can lengthen the list even when the
  // answer is null: index 3 of three sites finds nothing, yet leaves three records.
  struct Case
  {
    const char* name;
    int sites;
    int records; // made before the call
    LONG index;  // asked for
    bool found;
    int recordsAfter;
    bool linked; // the records were brought in step, so record i belongs to site i
  };
  // In the last case record 1 already exists, so the lookup returns it without touching the list:
  // all five records stay and none is linked to a site. In the fourth, index 2 is missing from two
  // records, so the list is brought to three and each is linked.
  const Case cases[] = {
      {"first record of three sites makes all three", 3, 0, 0, true, 3, true},
      {"index equal to the site count is null", 3, 0, 3, false, 3, true},
      {"project-wide index -1 is null and makes nothing", 3, 0, -1, false, 0, false},
      {"a missing third record is made on demand", 3, 2, 2, true, 3, true},
      {"surplus records stay until the list is brought in step", 2, 5, 1, true, 5, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(c.sites);
    CKsarOutDrawingOptionStd root;
    root.SetDataStd(&project.Root());
    // Makes the starting records directly, without going through the root, so they are not linked
    // to any site yet.
    ResizeOutDrawingOptionData(c.records, root.m_arrDrawingOption, 0);
    COutDrawingOptionData* pRecord = root.GetDrawingOption(c.index);
    EXPECT_EQ(pRecord != nullptr, c.found);
    EXPECT_EQ(root.GetDrawingOptionSize(), c.recordsAfter);
    // The second bound keeps project.Site(i) within the project: with five records and two sites
    // only records 0 and 1 are compared. For index -1 the list is empty and the loop does not run.
    for (LONG i = 0; i < root.GetDrawingOptionSize() && i < c.sites; ++i)
      EXPECT_EQ(root.GetDrawingOption(i)->m_pTempObj, c.linked ? project.Site(i) : nullptr) << "record " << i;
  }
}

TEST(OptionRoot, StoringAfterASiteWasRemovedWritesTheNewCount)
{
  CTinyProject project(3);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  root.MakeDrawingOption(0);
  ASSERT_EQ(root.GetDrawingOptionSize(), 3);
  ASSERT_TRUE(project.Root().RemoveTempObj(1));
  (void)Stored(root);
  // Storing itself brings the list in step with the sites. The root still held three records after
  // the removal and has two once Stored has run, so the count in the stream matches the project.
  EXPECT_EQ(root.GetDrawingOptionSize(), 2);
  CKsarOutDrawingOptionStd loaded;
  loaded.SetDataStd(&project.Root());
  LoadInto(loaded, Stored(root));
  EXPECT_EQ(loaded.GetDrawingOptionSize(), 2);
}

TEST(OptionRoot, ResizeReturnsTheDifference)
{
  // The result is the new size minus the old one: 0 to 3 gives 3, 3 to 1 gives -2, and 1 to 0
  // gives -1. A negative size is ignored, giving 0 and leaving the one record in place.
  CObArray records;
  EXPECT_EQ(ResizeOutDrawingOptionData(3, records, 0), 3);
  EXPECT_EQ(ResizeOutDrawingOptionData(1, records, 0), -2);
  EXPECT_EQ(ResizeOutDrawingOptionData(-4, records, 0), 0);
  EXPECT_EQ(records.GetSize(), 1);
  EXPECT_EQ(ResizeOutDrawingOptionData(0, records, 0), -1);
}

TEST(OptionRoot, DefaultBorderFollowsTheProgramFolder)
{
  {
    // The border path is settled when a root is constructed, so every stage of this test builds a
    // new one. This stage has to come before the CWinApp below, which then lives to the end of the
    // test.
    CKsarOutDrawingOptionStd root;
    EXPECT_EQ(root.m_strZorazFile, "\\Sample Files\\RtvBLKA1-A.dgk") << "without an application";
  }
  CWinApp app("KsarDrawOptTest");
  {
    CKsarOutDrawingOptionStd root;
    EXPECT_EQ(root.m_strZorazFile, "\\Sample Files\\RtvBLKA1-A.dgk") << "without the profile value";
  }
  app.WriteProfileString("Afx Directory", "Fixed Directory", "/opt/ksar/");
  CKsarOutDrawingOptionStd root;
  // Folder and file part are joined as they are, so the folder's trailing slash and the leading
  // backslash both remain in the path.
  EXPECT_EQ(root.m_strZorazFile, "/opt/ksar/\\Sample Files\\RtvBLKA1-A.dgk");
}

// Every group default run on a record holding sentinels in fields of every group: only its own
// group's fields change.
TEST(OptionRecord, EachGroupDefaultResetsOnlyItsGroup)
{
  using Reset = void (COutDrawingOptionData::*)();
  // The sentinels 7 and 0x77 differ from every default expected below, so a field that was reset
  // can be told from one left alone.
  auto sentinel = [](COutDrawingOptionData& r)
  {
    r.m_bOptionProfile = 7;
    r.m_dwGeneral = r.m_dwDetail = r.m_dwSection = r.m_dwSteel = r.m_dwStandard = 0x77;
    r.m_dScaleGenPlan = r.m_dScaleKeyPlan = r.m_dScaleConOrder = r.m_dScaleTogong = 7;
    r.m_nTogongPerPage = r.m_nTogongCount = r.m_nPileTableCols = 7;
    r.m_dScaleStrut = r.m_dScaleRockBolt = r.m_dScaleCIP = 7;
    r.m_dScaleSection = r.m_dScaleSectionTable = 7;
    r.m_bDrawKey = 7;
    r.m_nIndicatorRows = r.m_nLengthRows = 7;
    r.m_dSteelTableHeight = 7;
    r.m_dScaleStandard = r.m_dBraceCutLength = 7;
    r.m_arrPlanLevel.Add(7);
  };
  struct Case
  {
    const char* name;
    Reset reset;
    DWORD general, detail, section, steel, standard;
    double planScale, strutScale, sectionScale, tableHeight, braceCut;
    LONG togongPerPage;
  };
  const DWORD all = 0xFFFFFFFF, s = 0x77;
  // Each row differs from the sentinels only in its own group's columns. The general default, for
  // example, sets its flag word to all ones, the plan scale to 100 and the count per page to 4,
  // while the other words stay 0x77 and the other numbers 7.
  const Case cases[] = {
      {"general", &COutDrawingOptionData::DefaultDrawingOptionGeneral, all, s, s, s, s, 100, 7, 7, 7, 7, 4},
      {"detail", &COutDrawingOptionData::DefaultDrawingOptionDetail, s, all, s, s, s, 7, 20, 7, 7, 7, 7},
      {"section", &COutDrawingOptionData::DefaultDrawingOptionDanmyeon, s, s, all, s, s, 7, 7, 50, 7, 7, 7},
      {"steel", &COutDrawingOptionData::DefaultDrawingOptionSteel, s, s, s, all, s, 7, 7, 7, 500, 7, 7},
      {"standard", &COutDrawingOptionData::DefaultDrawingOptionPyojun, s, s, s, s, all, 7, 7, 7, 7, 3000, 7},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    COutDrawingOptionData r;
    sentinel(r);
    (r.*c.reset)();
    EXPECT_EQ(r.m_dwGeneral, c.general);
    EXPECT_EQ(r.m_dwDetail, c.detail);
    EXPECT_EQ(r.m_dwSection, c.section);
    EXPECT_EQ(r.m_dwSteel, c.steel);
    EXPECT_EQ(r.m_dwStandard, c.standard);
    EXPECT_EQ(r.m_dScaleGenPlan, c.planScale);
    EXPECT_EQ(r.m_dScaleStrut, c.strutScale);
    EXPECT_EQ(r.m_dScaleSection, c.sectionScale);
    EXPECT_EQ(r.m_dSteelTableHeight, c.tableHeight);
    EXPECT_EQ(r.m_dBraceCutLength, c.braceCut);
    EXPECT_EQ(r.m_nTogongPerPage, c.togongPerPage);
    EXPECT_EQ(r.m_bOptionProfile, 7) << "no group resets the profile switch";
    // The sentinel added one level switch. The standard default rebuilds that list from the
    // record's site, and this record has none, so the list ends up empty; the other defaults leave
    // the one entry.
    EXPECT_EQ(r.m_arrPlanLevel.GetSize(),
              c.reset == &COutDrawingOptionData::DefaultDrawingOptionPyojun ? 0 : 1);
  }
}

TEST(OptionRecord, StandardDefaultGivesOneLevelSwitchPerSupportLevel)
{
  CTinyProject project(1);
  CKsarObj* pSite = project.Site(0);
  // Tops the site up to four support levels, however many the fixture gave it below that.
  while (pSite->GetSizeDataSppStep() < 4)
    pSite->AddDataSppStep(CString());
  COutDrawingOptionData record;
  // An old switch with value 0 shows that the list is replaced and not extended: the result must
  // be four entries of 1, not five with a 0 among them.
  record.m_arrPlanLevel.Add(0.0);
  record.m_pTempObj = pSite;
  record.DefaultDrawingOptionPyojun();
  ASSERT_EQ(record.m_arrPlanLevel.GetSize(), 4);
  for (INT_PTR i = 0; i < 4; ++i)
    EXPECT_EQ(*record.m_arrPlanLevel[i], 1.0);
  // Without a site there are no levels to count, so the same call now empties the list of four.
  record.m_pTempObj = nullptr;
  record.DefaultDrawingOptionPyojun();
  EXPECT_EQ(record.m_arrPlanLevel.GetSize(), 0);
}

TEST(OptionGuards, ScalesAndCountsFallBackOutsideTheirRange)
{
  struct ScaleCase
  {
    const char* name;
    double value, expected;
  };
  // Not-a-number needs its own case because every ordered comparison with it is false, so a plain
  // test for values at or below 0 would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const ScaleCase& c :
       {ScaleCase{"zero", 0, 100}, ScaleCase{"negative", -5, 100}, ScaleCase{"not a number", nan, 100},
        ScaleCase{"infinite", inf, 100}, ScaleCase{"a usable scale", 50, 50}})
    EXPECT_EQ(GetDrawingScale(c.value, 100), c.expected) << c.name;

  struct CountCase
  {
    LONG value, minimum, expected;
  };
  // The fallback passed is 99 whenever the value itself is expected back, so a guard that wrongly
  // fell back would return 99 and fail. For 1 against minimum 2 the fallback is 60, and 60 must
  // come back.
  for (const CountCase& c : {CountCase{0, 1, 30}, CountCase{1, 1, 1}, CountCase{2, 1, 2}, CountCase{0, 2, 60},
                             CountCase{1, 2, 60}, CountCase{2, 2, 2}})
    EXPECT_EQ(GetTableCount(c.value, c.minimum, c.expected == c.value ? 99 : c.expected), c.expected)
        << c.value << " against minimum " << c.minimum;
  // The upper limit is inclusive, and a count above it takes the fallback instead of being cut
  // down to the limit: 51 gives 4, not 50.
  EXPECT_EQ(GetTableCount(51, 1, 4, kMaxTogongPerPage), 4);
  EXPECT_EQ(GetTableCount(50, 1, 4, kMaxTogongPerPage), 50);
}

} // namespace
