// Enable and check states of the page commands from a fake input manager.
#include "Frame/PageCommandUpdate.h"

#include "FakeInputLink.h"

#include <gtest/gtest.h>

namespace
{

TEST(PageCommandUpdate, WorkflowSetupAndRibbonCommandsFollowTheInputManager)
{
  CFakeInputStd input;
  input.AddPage(12001, FALSE);
  input.AddPage(12002, FALSE);
  input.m_pCurrent = &input.AddPage(12010, TRUE); // 50117 on the ribbon
  input.AddPage(12061, TRUE);                     // 50082
  input.AddPage(12062, FALSE);                    // 50085
  const struct
  {
    UINT nId;
    BOOL bEnable;
    int nCheck;
  } cases[] = {
      {12001, TRUE, 0},                                        // always enabled
      {12002, FALSE, 0}, {12010, TRUE, 1},  {12030, FALSE, 0}, // no page: disabled
      {12060, TRUE, 0},  {50117, TRUE, 1},  {50108, FALSE, 0}, // the ribbon follows the used flag only
      {50082, TRUE, 0},  {50085, FALSE, 0}, {50319, FALSE, 0}, // 50319: no page registered
      {1268, TRUE, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nId);
    CCommandUpdate update;
    UpdatePageCommand(c.nId, input, update);
    EXPECT_EQ(update.bEnable, c.bEnable);
    EXPECT_EQ(update.nCheck, c.nCheck);
  }
  input.m_bAnnotation = TRUE;
  CCommandUpdate update;
  UpdatePageCommand(1268, input, update);
  EXPECT_EQ(update.nCheck, 1);
}

TEST(PageCommandUpdate, WithoutAnInputManagerOnly12001AndTheSetupPagesStayEnabled)
{
  CNullInputStdLink input;
  for (const UINT nId : {12001u, 12002u, 50110u, 12060u})
  {
    CCommandUpdate update;
    UpdatePageCommand(nId, input, update);
    EXPECT_EQ(update.bEnable, nId == 12001u || nId == 12060u ? TRUE : FALSE) << nId;
    EXPECT_EQ(update.nCheck, 0) << nId;
  }
}

} // namespace
