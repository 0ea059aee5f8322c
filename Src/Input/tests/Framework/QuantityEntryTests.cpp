// The quantity seam answers as a project without quantities when it has no take-off or quantity
// object, forwards to the take-off when it has one, and records each call for the pages' tests.
#include "QuantityEntry.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarOutBMStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOutBMObj.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

namespace
{
TEST(QuantityEntry, AnswersAsAProjectWithoutQuantitiesAndRecordsEachCall)
{
  std::vector<CQuantityEntryCall> log;
  quantity_entry::SetTestLog(&log);
  EXPECT_EQ(quantity_entry::GetTempOutBMObj(nullptr, 2), nullptr);
  EXPECT_EQ(quantity_entry::GetTempOutBMObjSize(nullptr), 0);
  quantity_entry::MakeTmpOutBMObj(nullptr);
  quantity_entry::CheckBMData(nullptr, nullptr);
  CStringArray list;
  list.Add("left over");
  quantity_entry::GetStringArrayOscillation(nullptr, list);
  EXPECT_EQ(list.GetSize(), 0) << "a list filled before is emptied";
  // Each entry holds the function name and its arguments as numbers. A null object is logged as 0
  // and other arguments keep their value, so the first call reads 0, 2.
  const std::vector<CQuantityEntryCall> expected = {
      {"GetTempOutBMObj", {0, 2}, {}}, {"GetTempOutBMObjSize", {0}, {}},       {"MakeTmpOutBMObj", {0}, {}},
      {"CheckBMData", {0, 0}, {}},     {"GetStringArrayOscillation", {0}, {}},
  };
  EXPECT_EQ(log, expected);

  // The log is a local vector that the seam only points to, so it is taken back before the vector
  // goes away. The call after it must then leave the size unchanged.
  quantity_entry::SetTestLog(nullptr);
  quantity_entry::MakeTmpOutBMObj(nullptr);
  EXPECT_EQ(log.size(), expected.size()) << "nothing is recorded without a log";
}

TEST(QuantityEntry, ForwardsToTheTakeOffOfTheProject)
{
  ksar::test::CTinyProject project(2);
  CKsarOutBMStd outBM;
  // The take-off learns its sites through this pointer, so it has to be set before the quantity
  // objects are made. The project's two sites then give two objects.
  outBM.m_pDataStd = &project.Root();
  std::vector<CQuantityEntryCall> log;
  quantity_entry::SetTestLog(&log);

  EXPECT_EQ(quantity_entry::GetTempOutBMObjSize(&outBM), 0) << "no quantity object before they are made";
  quantity_entry::MakeTmpOutBMObj(&outBM);
  ASSERT_EQ(quantity_entry::GetTempOutBMObjSize(&outBM), 2) << "one quantity object per site";
  CKsarOutBMObj* pSite1 = quantity_entry::GetTempOutBMObj(&outBM, 1);
  EXPECT_EQ(pSite1, outBM.GetTempOutBMObj(1));
  // Needed beside the comparison above, which would also hold if both sides were null.
  EXPECT_NE(pSite1, nullptr);
  EXPECT_EQ(quantity_entry::GetTempOutBMObj(&outBM, 2), nullptr) << "past the last site";
  EXPECT_EQ(quantity_entry::GetTempOutBMObj(&outBM, -1), nullptr);

  CStringArray list;
  list.Add("left over");
  quantity_entry::GetStringArrayOscillation(pSite1, list);
  // The old entry must be gone before the choices are added; otherwise the list would hold two.
  ASSERT_EQ(list.GetSize(), 1) << "a site without drilling zones offers only the first choice";
  EXPECT_EQ(list[0], CString("적용안함"));

  // An earthwork section of the site gets what it lacks from the site's quantity object.
  CKsarTogongDanmyun* pSection = pSite1->GetTempObj()->AddTogongDanmyun();
  // The section gets its layered cut before the check runs, because the check works on what the
  // section already holds. The section belongs to the same site as the quantity object passed with
  // it.
  ksar::test::FillLayeredCut(*pSection);
  quantity_entry::CheckBMData(pSite1, pSection);
  EXPECT_GT(pSection->m_dArrLowerSoilData.GetSize(), 0);

  // Objects that exist are logged as 1, and indexes as given, even -1. The direct
  // outBM.GetTempOutBMObj(1) call above does not pass through the seam, so the log has one entry
  // for index 1 and eight in all.
  const std::vector<CQuantityEntryCall> expected = {
      {"GetTempOutBMObjSize", {1}, {}},       {"MakeTmpOutBMObj", {1}, {}},
      {"GetTempOutBMObjSize", {1}, {}},       {"GetTempOutBMObj", {1, 1}, {}},
      {"GetTempOutBMObj", {1, 2}, {}},        {"GetTempOutBMObj", {1, -1}, {}},
      {"GetStringArrayOscillation", {1}, {}}, {"CheckBMData", {1, 1}, {}},
  };
  EXPECT_EQ(log, expected);
  quantity_entry::SetTestLog(nullptr);
}
} // namespace
