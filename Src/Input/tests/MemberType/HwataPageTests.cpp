// The corner-brace type page's preview: the five views and the material table of the current type
// through the drawing seam, double by the type's name.
#include "TypeListFixture.h"

#include "Framework/DrawingEntry.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Strut/InputDefHwata.h"

#include "Records/Strut/KsarDBHwata.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

namespace
{
// Points the corner-brace page at a view made by the test, redraws, and compares the recorded
// drawing calls with the expected sequence, order included. Two names for the same record cover
// both the single and the double form, and the canvas is checked at the end for real figures.
class HwataPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12062); }
};

TEST_F(HwataPage, ThePreviewDrawsTheFiveViewsAndTheTableOfTheCurrentType)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  CInputDefHwata& page = static_cast<CInputDefHwata&>(Page());
  CSkedraGLView* pOldView = page.GetView();
  page.SetView(&view);
  const LONG nCurrent = page.List().GetCurrent();
  ASSERT_GE(nCurrent, 0);
  CKsarDBHwata& rec = *DB().GetHwata(nCurrent);
  for (const char* name : {"single", "my double"})
  {
    SCOPED_TRACE(name);
    rec.m_strName = name;
    // Finding "double" anywhere in the name is enough: "my double" gives 1.0 and "single" gives
    // 0.0.
    const double bDouble = CString(name).Find("double") >= 0 ? 1.0 : 0.0;
    std::vector<CDrawingEntryCall> log;
    drawing_entry::SetTestLog(&log);
    page.DrawInputSkedraView(TRUE);
    // The log lives for one pass of the loop, so it must be detached before the pass ends or later
    // drawing would write to a dead vector.
    drawing_entry::SetTestLog(nullptr);
    std::vector<std::pair<CString, std::vector<double>>> calls;
    for (const CDrawingEntryCall& c : log)
      calls.emplace_back(c.strName, c.numbers);
    std::vector<std::pair<CString, std::vector<double>>> expected;
    for (int nView = 0; nView < 5; ++nView)
      expected.push_back({"DrawSangseHwataConnect", {double(nCurrent), bDouble, double(nView), 1.0, 0}});
    expected.push_back({"DrawBMTableHwata_Input", {double(nCurrent), bDouble}});
    EXPECT_EQ(calls, expected);
  }
  const CSkedra* pCanvas = GetVisiblePreviewCanvas(page);
  ASSERT_NE(pCanvas, nullptr);
  EXPECT_GT(pCanvas->GetObjCount(), 4) << "the figures besides the four titles";
  // The view is local to this test while the page outlives it, so the former view is put back
  // first.
  page.SetView(pOldView);
}

} // namespace
