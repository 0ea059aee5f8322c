// The report options as scripted sessions of the sheet: edit copies, Cancel, OK with refused
// fields, the use-default switch and the stored precision.
#include "Options/OutDesignOptionEdit.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "Fixture/TinyProject.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// A session here is an edit copy built from the manager, changed through its fields and given to
// Store, with no window involved. Store returns an empty optional when it has written the copy
// back, and a COptionRefusal when a field is refused, so ASSERT_FALSE around it means success. A
// copy that goes without Store leaves the manager and the project as they were.
struct COptionFixture
{
  COptionFixture()
  {
    std.m_pDataStd = &project.Root();
    // With the switch on, a new copy shows the built-in values instead of the stored ones, so the
    // tests of stored values need it off.
    project.Root().m_bDefaultReportFormat = FALSE;
  }
  // Declared before the manager, so it is destroyed after it: m_pDataStd points into this project.
  CTinyProject project{1};
  CKsarOutDesignStd std;
  CKsarDataStd& Root() { return project.Root(); }
};
} // namespace

TEST(ReportOptions, MarginsKeepTheirStoredPrecision)
{
  COptionFixture fx;
  COutDesignOptionEdit edit(fx.std);
  edit.m_strMargin[2] = "1.5";
  ASSERT_FALSE(edit.Store(fx.std));
  EXPECT_DOUBLE_EQ(fx.Root().m_dReportMargin[2], 1.5);
  // A second copy is read back from the stored value; precision lost on the way to the text or
  // back would show in this round.
  COutDesignOptionEdit again(fx.std);
  EXPECT_EQ(again.m_strMargin[2], "1.5") << "shown with the stored precision";
  ASSERT_FALSE(again.Store(fx.std));
  EXPECT_DOUBLE_EQ(fx.Root().m_dReportMargin[2], 1.5) << "a second OK keeps 1.5";
}

TEST(ReportOptions, CancelKeepsEverything)
{
  COptionFixture fx;
  // The stored font and margin differ from the built-in ones, so a copy that wrote its shown
  // values back would be noticed.
  fx.Root().m_bDefaultReportFormat = TRUE;
  fx.Root().m_strReportFont = "돋움체";
  fx.Root().m_dReportMargin[0] = 2.0;
  {
    COutDesignOptionEdit edit(fx.std);
    EXPECT_EQ(edit.m_strFont, "굴림체") << "the built-in values are shown";
    EXPECT_EQ(edit.m_strMargin[0], "0.0");
    edit.m_bAppendix = FALSE; // the appendix click changes the copy
    edit.SetAll(FALSE, FALSE);
  } // Cancel: the copy goes
  EXPECT_TRUE(fx.std.IsAppendix());
  EXPECT_TRUE(fx.std.m_pItemList->GetItemCheck(0));
  EXPECT_EQ(fx.Root().m_strReportFont, "돋움체") << "opening with use-default on changes nothing";
  EXPECT_DOUBLE_EQ(fx.Root().m_dReportMargin[0], 2.0);
}

TEST(ReportOptions, RefusedFieldsStoreNothing)
{
  struct Case
  {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to plain function pointers.
    void (*edit)(COutDesignOptionEdit&);
    EOptionField field;
    // A null message leaves the text uncompared; the refusal and its field are still checked.
    const char* message;
  };
  // "1.5cm" is refused whole, not read as 1.5, and "46.5" is a number but gets the message for
  // integers.
  const Case cases[] = {
      {"letters in a margin", [](COutDesignOptionEdit& e) { e.m_strMargin[1] = "1.5cm"; },
       EOptionField::BottomMargin, "숫자를 입력하십시오."},
      {"letters in the rows", [](COutDesignOptionEdit& e) { e.m_strRowsPerPage = "abc"; },
       EOptionField::RowsPerPage, "숫자를 입력하십시오."},
      {"rows beyond 200", [](COutDesignOptionEdit& e) { e.m_strRowsPerPage = "201"; },
       EOptionField::RowsPerPage, nullptr},
      {"a fraction of rows", [](COutDesignOptionEdit& e) { e.m_strRowsPerPage = "46.5"; },
       EOptionField::RowsPerPage, "정수를 입력하십시오."},
      {"font size 0", [](COutDesignOptionEdit& e) { e.m_nSizeIndex = 0; }, EOptionField::Size,
       "글자 크기는 1 이상이어야 합니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    COptionFixture fx;
    COutDesignOptionEdit edit(fx.std);
    // A valid change goes in beside the bad one. If Store wrote fields before it had checked them
    // all, the font would change although the copy was refused.
    edit.m_strFont = "바탕";
    c.edit(edit);
    const std::optional<COptionRefusal> refusal = edit.Store(fx.std);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, c.field) << "the focus goes to the field";
    if (c.message)
    {
      EXPECT_EQ(refusal->strMessage, c.message);
    }
    EXPECT_EQ(fx.Root().m_strReportFont, "굴림체") << "nothing stored";
  }
}

TEST(ReportOptions, UseDefaultClickAndRowsPerPage)
{
  COptionFixture fx;
  fx.Root().m_nReportRowsPerPage = 60;
  fx.Root().m_nReportExtension = 0;
  COutDesignOptionEdit edit(fx.std);
  EXPECT_EQ(edit.m_strRowsPerPage, "60") << "opening does not reset the rows";
  EXPECT_EQ(edit.m_nExtension, 0);
  edit.m_strMargin[3] = "3.0";
  // The click overwrites what was typed: margin 3.0 becomes 0.0 and 60 rows become 46, while the
  // extension keeps its value.
  edit.ClickUseDefault(TRUE);
  EXPECT_EQ(edit.m_strRowsPerPage, "46");
  EXPECT_EQ(edit.m_strMargin[3], "0.0");
  EXPECT_EQ(edit.m_nSizeIndex, 9);
  edit.m_bAppendix = FALSE;
  ASSERT_FALSE(edit.Store(fx.std));
  EXPECT_FALSE(fx.std.IsAppendix());
  EXPECT_EQ(fx.Root().m_bDefaultReportFormat, TRUE);
  // Store writes the filled-in defaults over the stored 60, so that number does not come back when
  // the switch is turned off later.
  EXPECT_EQ(fx.Root().m_nReportRowsPerPage, 46);
  EXPECT_EQ(fx.Root().m_nReportExtension, 0) << "the extension value is kept";
}
