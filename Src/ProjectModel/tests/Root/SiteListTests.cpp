// The root's site list: names, removal and renumbering, resizing and exchanging with its message.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "ArchiveBytes.h"
#include "KsarMessages.h"
#include "LtNotify.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace ksar::test;

namespace {

// Checks the rule that every change of the list must keep: a site's own index equals its position,
// and it points back to the root that holds it.
void ExpectNumbered(const CKsarDataStd& root)
{
  for (INT_PTR i = 0; i < root.GetTempObjSize(); ++i)
  {
    EXPECT_EQ(root.GetTempObj(i)->GetIndex(), i);
    EXPECT_EQ(root.GetTempObj(i)->GetDataStd(), &root);
  }
}

TEST(SiteList, AddNamesAndRemoveRenumbers)
{
  CTinyProject project(3);
  CKsarDataStd& root = project.Root();
  ASSERT_EQ(root.GetTempObjSize(), 3);
  // The names count from 1 while the positions count from 0, so the site at 0 is called 가시설1.
  const char* names[] = {"가시설1", "가시설2", "가시설3"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(root.GetTempObj(i)->GetName(), names[i]);
  EXPECT_EQ(root.GetTempObj(0)->GetDescription(), "가시설1 입니다");
  EXPECT_EQ(root.GetTempObj(3), nullptr);
  EXPECT_EQ(root.GetTempObj(-1), nullptr);
  EXPECT_EQ(root.GetIndexTempObj(nullptr), -1);

  // The pointer is taken before the removal, so the check below can tell that the same object
  // moved from position 1 to 0 and was not rebuilt there.
  CKsarObj* pSecond = root.GetTempObj(1);
  EXPECT_TRUE(root.RemoveTempObj(0));
  EXPECT_FALSE(root.RemoveTempObj(5));
  ASSERT_EQ(root.GetTempObjSize(), 2);
  EXPECT_EQ(root.GetTempObj(0), pSecond);
  ExpectNumbered(root);
}

TEST(SiteList, MakeTempObj)
{
  CTinyProject project(2);
  CKsarDataStd& root = project.Root();
  // The result is the signed change in size: from 2 to 4 gives 2, and from 4 to 1 gives -3.
  EXPECT_EQ(root.MakeTempObj(4), 2);
  ExpectNumbered(root);
  EXPECT_EQ(root.MakeTempObj(1), -3);
  EXPECT_EQ(root.GetTempObj(0)->GetName(), "가시설1");
  // A negative size is refused with 0 and leaves the one remaining site in place.
  EXPECT_EQ(root.MakeTempObj(-1), 0);
  EXPECT_EQ(root.GetTempObjSize(), 1);
}

TEST(SiteList, SwapRenumbersAndNotifies)
{
  CTinyProject project(3);
  CKsarDataStd& root = project.Root();
  std::vector<WPARAM> codes;
  CBusTarget shell([&](const CBusMessage& m) -> LRESULT {
    // Only layer tree messages that carry a notify record are counted, so a message without its
    // payload would leave the list empty and fail the test.
    if (m.message == WM_KSAR_LAYER_TREE_NOTIFY && m.Payload<CLtNotifyRecord>())
      codes.push_back(m.wParam);
    return 0;
  });
  SetMainWindow(shell);

  CKsarObj* pFirst = root.GetTempObj(0);
  CKsarObj* pThird = root.GetTempObj(2);
  // With three sites the last valid position is 2, so 3 is the first one out of range.
  EXPECT_FALSE(root.SwapTmpObj(0, 3));
  EXPECT_FALSE(root.SwapTmpObj(-1, 0));
  EXPECT_TRUE(codes.empty()) << "an out-of-range swap sends nothing";

  EXPECT_TRUE(root.SwapTmpObj(0, 2));
  EXPECT_EQ(root.GetTempObj(0), pThird);
  EXPECT_EQ(root.GetTempObj(2), pFirst);
  ExpectNumbered(root);
  EXPECT_EQ(codes, std::vector<WPARAM>{KSAR_LT_NOTIFY_REBUILD_TREE});

  // A site exchanged with itself stays in place and the shell still hears of it.
  CTinyProject single(1);
  EXPECT_TRUE(single.Root().SwapTmpObj(0, 0));
  EXPECT_EQ(single.Root().GetTempObj(0)->GetIndex(), 0);
  // The second project reports to the same shell, so the codes add up: one from the first swap and
  // one from this.
  EXPECT_EQ(codes.size(), 2u);
  // The shell is a local object, so it is withdrawn as main window before it goes out of scope.
  SetMainWindow(nullptr);
}

// The deletion payload travels on the bus by value (std::any needs a copyable type).
static_assert(std::is_copy_constructible_v<CDeleteEntitiesPayload>);

TEST(SiteList, LoadingMakesTheStoredNumberOfSites)
{
  struct Case
  {
    const char* name;
    int nStored;
    int nPresent;
  };
  // The cases make the present list shrink from 3 to 1, grow from 1 to 3 and become empty from 2.
  // In each the stored count wins over what was there.
  const Case cases[] = {{"fewer stored than present", 1, 3}, {"more stored than present", 3, 1}, {"none stored", 0, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject source(c.nStored);
    const Bytes stored = StoreBytes([&](CArchive& ar) { source.Root().Serialize(ar); });
    CTinyProject target(c.nPresent, 500);
    LoadBytes(stored, [&](CArchive& ar) { target.Root().Serialize(ar); });
    ASSERT_EQ(target.Root().GetTempObjSize(), c.nStored);
    ExpectNumbered(target.Root());
    // Only the case with three stored sites has a position 2. The target had one site, so this one
    // was made during the load.
    if (c.nStored > 2)
    {
      EXPECT_EQ(target.Root().GetTempObj(2)->GetName(), "가시설3");
    }
  }
}

TEST(SiteList, DefaultLayoutMayBeRegenerated)
{
  CTinyProject project(1);
  EXPECT_TRUE(project.Root().IsDelDoubleLayerData(5, -1)) << "no site at the index";
  EXPECT_TRUE(project.Root().IsDelDoubleLayerData(0, -1)) << "an empty site";
}

} // namespace
