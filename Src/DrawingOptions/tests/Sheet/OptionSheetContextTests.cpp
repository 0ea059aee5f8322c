// The refresh after the options changed: the drawing set and its pages are marked, the document is
// marked, and the main window gets 1032 (-1, 0) and then 1037; without a drawing set only the
// document and the messages.
#include "Sheet/OptionSheetContext.h"

#include "OptionTestSupport.h"

#include "Model/KsarOutDrawingOptionStd.h"

#include "DrawStd.h"
#include "KsarMessages.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(OptionSheetContext, AChangeMarksTheSetAndTheDocumentAndTellsTheMainWindow)
{
  for (bool bWithSet : {true, false})
  {
    SCOPED_TRACE(bWithSet ? "with a drawing set" : "without a drawing set");
    CRecordingMainWindow mainWindow;
    CDrawStd drawSet;
    bool bPagesMarked = false;
    drawSet.GetPageMng().SetModifyHook([&] { bPagesMarked = true; });
    CKsarOutDrawingOptionStd options;
    int current = 0;
    int documentMarks = 0;
    COptionSheetContext context{nullptr, &options, bWithSet ? &drawSet : nullptr, current,
                                [&] { ++documentMarks; }};
    NotifyOptionsChanged(context);
    EXPECT_EQ(bPagesMarked, bWithSet);
    EXPECT_EQ(drawSet.IsSetModified() != FALSE, bWithSet);
    EXPECT_EQ(documentMarks, 1);
    ASSERT_EQ(mainWindow.seen.size(), 2u);
    EXPECT_EQ(mainWindow.seen[0].message, WM_KSAR_SELECT_INPUT_TREE);
    EXPECT_EQ(mainWindow.seen[0].wParam, static_cast<WPARAM>(-1));
    EXPECT_EQ(mainWindow.seen[0].lParam, 0);
    EXPECT_EQ(mainWindow.seen[1].message, WM_KSAR_UPDATE_DRAWING_PAGES);
    EXPECT_FALSE(InitializeOptionBorder(COptionSheetContext{nullptr, &options, nullptr, current, {}}))
        << "no border without a drawing set";
  }
}

} // namespace
