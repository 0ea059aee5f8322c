// The 2-D view's autosave timer: on, each tick writes the copy; off, no tick does; a tick while the
// shell is busy writes nothing.
#include "ViewCoreRig.h"

#include "TempDir.h"

#include "ProjectFile/AutoSave.h"

#include "EnvRegist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace view2d;
using ksar::test::CViewCoreRig;

namespace
{
class CStateHome
{
public:
  CStateHome()
  {
    const char* previous = std::getenv("XDG_STATE_HOME");
    m_bHad = previous != nullptr;
    m_strPrevious = previous ? previous : "";
    setenv("XDG_STATE_HOME", m_dir.Path().c_str(), 1);
  }
  ~CStateHome()
  {
    if (m_bHad)
      setenv("XDG_STATE_HOME", m_strPrevious.c_str(), 1);
    else
      unsetenv("XDG_STATE_HOME");
  }
  std::filesystem::path Copy(const CKsarDoc& doc) const { return CAutoSave::GetCopyPath(doc).str(); }

private:
  ksar::test::TempDir m_dir;
  bool m_bHad = false;
  std::string m_strPrevious;
};
} // namespace

TEST(AutoSaveTimer, TicksWriteOnlyWhileTheTimerRunsAndTheShellIsNotBusy)
{
  CStateHome home;
  CViewCoreRig rig;
  CKsarCanvasView& view = rig.View();
  EXPECT_FALSE(rig.Core().IsAutoSaveOn()) << "nothing starts it at start-up";
  rig.doc.SetModifiedFlag();
  view.SendMessage(WM_TIMER, kAutoSaveTimer);
  EXPECT_FALSE(std::filesystem::exists(home.Copy(rig.doc))) << "off: no tick writes";

  rig.Core().SetAutoSave(TRUE);
  EXPECT_TRUE(view.HasTimer(kAutoSaveTimer));
  {
    CBusyScope busy; // the alignment program's wait
    view.SendMessage(WM_TIMER, kAutoSaveTimer);
    EXPECT_FALSE(std::filesystem::exists(home.Copy(rig.doc))) << "busy";
  }
  view.SendMessage(WM_TIMER, kAutoSaveTimer);
  EXPECT_TRUE(std::filesystem::exists(home.Copy(rig.doc)));

  std::filesystem::remove(home.Copy(rig.doc));
  rig.doc.SetModifiedFlag();
  CProgramViewSettings settings;
  settings.bAutoSave = FALSE; // the frame's settings command switches it by setting 15
  rig.Core().ApplyProgramSettings(settings);
  EXPECT_FALSE(view.HasTimer(kAutoSaveTimer));
  view.SendMessage(WM_TIMER, kAutoSaveTimer);
  EXPECT_FALSE(std::filesystem::exists(home.Copy(rig.doc)));
}

// With the autosave setting on, the view's first update starts the timer; off, it stays stopped.
TEST(AutoSaveTimer, TheSettingStartsTheTimerWithTheView)
{
  CStateHome home;
  for (const int nSetting : {1, 0})
  {
    SCOPED_TRACE(nSetting);
    CEnvRegist().SaveEnvInt(15, nSetting);
    CViewCoreRig rig;
    rig.Core().OnInitialUpdate(600);
    EXPECT_EQ(rig.Core().IsAutoSaveOn(), nSetting != 0 ? TRUE : FALSE);
  }
}

// The view's first update changes nothing the user made: a project taken back from its recovery
// copy is still modified afterwards (closing asks to save it), an opened one still unmodified.
TEST(AutoSaveTimer, TheViewsStartKeepsTheModifiedFlagAsItFoundIt)
{
  CStateHome home;
  for (const BOOL bModified : {TRUE, FALSE})
  {
    SCOPED_TRACE(bModified);
    CViewCoreRig rig;
    rig.doc.SetModifiedFlag(bModified);
    rig.Core().OnInitialUpdate(600);
    EXPECT_EQ(rig.doc.IsModified(), bModified);
  }
}
