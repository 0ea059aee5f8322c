// The quantity seam answers as a project without quantities, so pages take their "no quantity
// object" paths, and it records each call for the pages' tests.
#include "QuantityEntry.h"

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
  const std::vector<CQuantityEntryCall> expected = {
      {"GetTempOutBMObj", {0, 2}, {}}, {"GetTempOutBMObjSize", {0}, {}},       {"MakeTmpOutBMObj", {0}, {}},
      {"CheckBMData", {0, 0}, {}},     {"GetStringArrayOscillation", {0}, {}},
  };
  EXPECT_EQ(log, expected);

  quantity_entry::SetTestLog(nullptr);
  quantity_entry::MakeTmpOutBMObj(nullptr);
  EXPECT_EQ(log.size(), expected.size()) << "nothing is recorded without a log";
}
} // namespace
