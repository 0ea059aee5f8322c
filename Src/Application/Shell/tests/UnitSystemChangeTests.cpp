// The unit-system box rule with the real data root and a recording input manager, and the
// crosshair size of the program settings.
#include "Frame/UnitSystemChange.h"

#include "FakeInputLink.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(UnitSystemBox, SelectionChangesTheRootAndNoSelectionRestoresItBothRefreshingThePage)
{
  const struct
  {
    LONG nRootBefore;
    int nSelection;
    LONG nRootAfter;
    int nShown;
  } cases[] = {
      {1, 0, 0, 0},                // SI to gravitational
      {0, 1, 1, 1},                // and back
      {1, -1, 1, 1},               // no selection: the root's system goes back into the box
      {0, -1, 0, 0}, {1, 1, 1, 1}, // unchanged
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nSelection);
    CKsarDataStd data;
    data.m_nUnitType = c.nRootBefore;
    data.SetStringUnitType();
    CFakeInputStd input;
    CFakeInputPage& page = input.AddPage(12001, TRUE);
    input.m_pCurrent = &page;
    EXPECT_EQ(ApplyUnitSystemSelection(data, c.nSelection, input), c.nShown);
    EXPECT_EQ(data.m_nUnitType, c.nRootAfter);
    EXPECT_EQ(input.m_calls, (std::vector<CString>{"page 12001 SetGridData", "page 12001 SetDataInit"}));
    CKsarDataStd expected;
    expected.m_nUnitType = c.nRootAfter;
    expected.SetStringUnitType();
    for (int i = 0; i < kUnitSlots; ++i)
      EXPECT_EQ(data.m_strUnit[i], expected.m_strUnit[i]) << "unit text " << i;
  }
}

TEST(UnitSystemBox, WithoutAnInputManagerOnlyTheRootChanges)
{
  CKsarDataStd data;
  CNullInputStdLink input;
  EXPECT_EQ(ApplyUnitSystemSelection(data, 0, input), 0);
  EXPECT_FALSE(data.IsSI());
}

TEST(ProgramSettings, CrossSizeFromSettingThree)
{
  const struct
  {
    int nValue;
    int nWidth;
    int nSize;
  } cases[] = {{0, 1000, 30}, {100, 1000, 0}, {50, 1000, 250}, {50, 1001, 250}, {33, 999, 164}, {1, 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(CrossSizeOfSetting(c.nValue, c.nWidth), c.nSize) << c.nValue << " " << c.nWidth;
}

} // namespace
