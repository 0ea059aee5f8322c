// The frame's own command families on the router: pages by their ribbon ids, the input box, the
// display switches and the support-detail commands' states.
#include "Frame/FrameCommandBinding.h"

#include "Frame/CommandRouter.h"
#include "Frame/CommandTables.h"
#include "Frame/ProgramSettings.h"

#include "MessageRig.h"

#include "Command/CmdManage.h"
#include "EnvRegist.h"
#include "Profile.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

using namespace ksar::test;

// The router's frame side over the rig's surface; no view has a command table.
class CRigRouteSurface : public ICommandRouteSurface
{
public:
  explicit CRigRouteSurface(CRecordingSurface& surface) : m_surface(surface) {}
  ICommandView* GetActiveCommandView() override { return nullptr; }
  ICommandView* GetView2DCommands() override { return nullptr; }
  ICommandView* GetView3DCommands() override { return nullptr; }
  BOOL IsPaneOpen(UINT nPaneId) override { return m_surface.IsPaneOpen(nPaneId); }
  void ShowPane(UINT nPaneId, BOOL bShow) override { m_surface.ShowPane(nPaneId, bShow); }
  void ShowView2D() override { m_surface.ShowView2D(); }
  void ShowView3D() override { m_surface.ShowView3D(); }
  BOOL IsActiveView3D() override { return FALSE; }

private:
  CRecordingSurface& m_surface;
};

class FrameCommandBinding : public ::testing::Test
{
protected:
  FrameCommandBinding()
  {
    CFrameCommandHooks hooks;
    hooks.fnNewDocument = [this] { rig.surface.m_log.Add("NewDocument"); };
    hooks.fnSelectedNavigationItem = [this] { return m_nNavItem; };
    hooks.fnSelectNavigationItem = [this](UINT nId) { m_nNavItem = nId; };
    BindFrameCommands(router, rig.surface, rig.messages.GetPageHost(), hooks);
  }
  BOOL Has(const char* pszCall) const
  {
    const auto& calls = rig.surface.m_log.m_calls;
    return std::find(calls.begin(), calls.end(), CString(pszCall)) != calls.end() ? TRUE : FALSE;
  }

  CMessageRig rig;
  CRigRouteSurface routeSurface{rig.surface};
  CCommandRouter router{routeSurface};
  UINT m_nNavItem = 0;
};

TEST_F(FrameCommandBinding, PageCommandsOpenTheirPagesAndRibbonCommandsTheMappedOnes)
{
  struct Case
  {
    UINT nCommand;
    const char* pszOpened;
  };
  // clang-format off
  const Case cases[] = {{12010, "SetCurrentInputMenuID 12010"}, {50117, "SetCurrentInputMenuID 12010"},
                        {12061, "SetCurrentSetUpMenuID 12061"}, {50082, "SetCurrentSetUpMenuID 12061"},
                        {50311, "SetCurrentSetUpMenuID 12060"}, {50108, "SetCurrentInputMenuID 12001"}};
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nCommand);
    rig.input->m_pCurrent = nullptr;
    rig.surface.TakeCalls();
    EXPECT_TRUE(router.Route(c.nCommand));
    EXPECT_TRUE(Has(c.pszOpened));
    EXPECT_TRUE(Has("ShowPane 103 1"));
  }
  // The update: checked while the page is current, enabled by its used flag.
  rig.input->m_pages[12061]->m_bUsed = FALSE;
  const CCommandUpdate ribbon = router.Update(50082);
  EXPECT_FALSE(ribbon.bEnable);
  EXPECT_EQ(ribbon.nCheck, 0);
  rig.surface.m_pDoc = nullptr;
  EXPECT_FALSE(router.Update(12001).bEnable) << "no page commands without a document";
}

TEST_F(FrameCommandBinding, InputBoxTogglesAndNewDocumentOpensTheNavigationItemsPage)
{
  rig.input->m_nInputMenuId = 12010;
  router.Route(1202);
  EXPECT_TRUE(Has("SetCurrentInputMenuID 12010"));
  EXPECT_TRUE(rig.surface.IsPaneOpen(103));
  EXPECT_EQ(router.Update(50403).nCheck, 1);
  router.Route(1202);
  EXPECT_FALSE(rig.surface.IsPaneOpen(103));
  router.Route(50403);
  EXPECT_TRUE(rig.surface.IsPaneOpen(103));
  router.Route(50403);
  EXPECT_FALSE(rig.surface.IsPaneOpen(103));
  EXPECT_EQ(router.Update(50403).nCheck, 0);

  struct Case
  {
    UINT nNavItem;
    const char* pszExpected;
  };
  const Case cases[] = {{50066, "SetCurrentInputMenuID 12001"},
                        {50072, "SetCurrentSetUpMenuID 12060"},
                        {50065, "SelectNavigationItem 50066"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nNavItem);
    m_nNavItem = c.nNavItem;
    rig.input->m_pCurrent = nullptr;
    rig.surface.TakeCalls();
    router.Route(57600);
    EXPECT_EQ(rig.surface.m_log.m_calls.front(), "NewDocument");
    EXPECT_TRUE(Has(c.pszExpected));
  }
}

TEST_F(FrameCommandBinding, DisplaySwitchesInvertTheExistingLayerAndEverySiteFromSiteZero)
{
  CVxLtEntityItem* pExisting = rig.doc.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Existing);
  ASSERT_NE(pExisting, nullptr);
  const BOOL bBefore = pExisting->GetLtState(0);
  router.Route(50192);
  EXPECT_NE(pExisting->GetLtState(0), bBefore);
  EXPECT_EQ(router.Update(50192).nCheck, pExisting->GetLtState(0) ? 1 : 0);
  EXPECT_EQ(rig.surface.m_view3D.m_renderWnd.Names(), std::vector<CString>{"InvalidateWnd"});

  EXPECT_EQ(router.Update(50193).nCheck, 0) << "unchecked without sites";
  CVxLtEntityItem layers[3];
  const BOOL states[3] = {TRUE, FALSE, TRUE};
  for (int i = 0; i < 3; ++i)
  {
    layers[i].SetLtState(0, states[i]);
    rig.doc.m_pDataStd->AddTempObj()->SetLtItem(&layers[i]);
  }
  EXPECT_EQ(router.Update(50193).nCheck, 1);
  router.Route(50193);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(layers[i].GetLtState(0)) << "site " << i << " takes the inverse of site 0";
  router.Route(50193);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(layers[i].GetLtState(0)) << "site " << i;
  for (INT_PTR i = 0; i < rig.doc.m_pDataStd->GetTempObjSize(); ++i)
    rig.doc.m_pDataStd->GetTempObj(i)->SetLtItem(nullptr);

  CCmdManage& manage = *rig.doc.m_pOrbentStd->GetCmdManage();
  const BOOL bMulti = manage.m_bMultiSelect;
  router.Route(50349);
  EXPECT_NE(manage.m_bMultiSelect, bMulti);
  EXPECT_EQ(router.Update(50349).nCheck, manage.m_bMultiSelect ? 1 : 0);
}

TEST_F(FrameCommandBinding, TheSupportDetailAndExportCommandsOfTheFileFamilyAreEnabledHere)
{
  for (const UINT nId : {4820U, 4821U, 50348U, 50323U, 50007U, 50326U})
    EXPECT_TRUE(router.Update(nId).bEnable) << nId;
  EXPECT_EQ(CommandFamilyOf(50325), CommandFamily::None) << "the application runs the ground exchange import";
  rig.surface.m_pDoc = nullptr;
  EXPECT_FALSE(router.Update(4820).bEnable);
  EXPECT_FALSE(router.Update(50007).bEnable);
}

TEST_F(FrameCommandBinding, DrawingOutputCommandsAreEnabledWithADocument)
{
  for (const UINT nId : {50288U, 50163U, 50165U, 50166U, 50167U, 50144U, 50330U, 50329U, 50328U, 50286U,
                         50287U, 50148U, 50347U, 50060U})
    EXPECT_TRUE(router.Update(nId).bEnable) << nId;
  router.Route(50148);
  EXPECT_EQ(m_nNavItem, 50322u) << "the quantity output selects the quantity pane";
  router.Route(50347);
  router.Route(50060);
  EXPECT_EQ(std::count(rig.surface.m_log.m_calls.begin(), rig.surface.m_log.m_calls.end(),
                       CString("CallInputOptionDlg")),
            2);
  rig.surface.m_pDoc = nullptr;
  for (const UINT nId : {50163U, 50144U, 50286U, 50148U})
    EXPECT_FALSE(router.Update(nId).bEnable) << nId << ": the drawing set is the document's";
  EXPECT_TRUE(router.Update(50288).bEnable) << "the program settings need no document";
}

TEST_F(FrameCommandBinding, DrawingSetCommandsOpenTheSetsDialogsAndSwitchTheNoteAdding)
{
  CKsarOutDrawStd& set = *rig.doc.m_pOutDrawStd;
  const BOOL bNote = set.IsAddNote();
  router.Route(50286);
  EXPECT_NE(set.IsAddNote(), bNote);
  EXPECT_EQ(router.Update(50286).nCheck, set.IsAddNote() ? 1 : 0);
  router.Route(50286);
  EXPECT_EQ(set.IsAddNote(), bNote);

  // The drawing list, the partial plans and the partial sections run their modal dialogs.
  for (const UINT nIDD : {10187U, 10188U, 10189U, 10190U})
  {
    BOOL bShown = FALSE;
    CScopedModalScript script(nIDD,
                              [&](CDialogDriver& user)
                              {
                                bShown = TRUE;
                                user.Cancel();
                              });
    router.Route(nIDD == 10187U ? 50144U : nIDD == 10188U ? 50330U : nIDD == 10189U ? 50329U : 50328U);
    EXPECT_TRUE(bShown) << nIDD;
  }
}

// The stored settings as the 2-D view takes them; the crosshair from setting 3 and half the
// frame's client width.
TEST(ProgramSettings, StoredSettingsReachTheViewWithTheCrosshairOfSettingThree)
{
  CProfileStore profile;
  CEnvRegist env(&profile);
  env.SaveEnvInt(1, 5);
  env.SaveEnvDouble(2, 0.5);
  env.SaveEnvInt(3, 50);
  env.SaveEnvInt(4, 0);
  env.SaveEnvInt(6, 0);
  env.SaveEnvInt(15, 1);
  const CProgramViewSettings settings = ReadProgramViewSettings(env, 1000);
  EXPECT_TRUE(settings.bCanvasDisplay) << "any non-zero value is on";
  EXPECT_EQ(settings.dCanvasReal, 0.5);
  EXPECT_EQ(settings.nCrossSize, 250);
  EXPECT_FALSE(settings.bToolTips);
  EXPECT_FALSE(settings.bStatusMessage);
  EXPECT_TRUE(settings.bAutoSave);
  env.SaveEnvInt(3, 0);
  EXPECT_EQ(ReadProgramViewSettings(env, 1000).nCrossSize, 30);
  env.SaveEnvInt(3, 100);
  EXPECT_EQ(ReadProgramViewSettings(env, 1000).nCrossSize, 0);
}

} // namespace
