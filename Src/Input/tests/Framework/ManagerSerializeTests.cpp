// The input state in the project file: the exact bytes of a fresh manager, load and store again,
// older and newer versions, unknown pages, damaged records, and the menu ids a load restores.
#include "KsarInputStd.h"

#include "KsarInputBaseDlg.h"

#include "Exceptions.h"
#include "GoldenExpect.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

namespace
{
using ksar::test::Bytes;
using ksar::test::LoadInto;
using ksar::test::Stored;
using ksar::test::StreamBytes;

// The record as the manager writes it, built field by field: version, saved menu id, comment-bar
// flag, support-detail flag, the (IDD, used) pairs, the setup-notice flag (version 1), the
// input-tree texts (MFC's 16-bit count, then each text) and the IDDs of the pages showing their
// detail (version 2: a count, then each).
StreamBytes Record(int nVersion, UINT nSaved, const std::vector<std::pair<UINT, int>>& pairs, int nNotice,
                   const std::vector<CString>& texts, const std::vector<UINT>& detailed = {})
{
  StreamBytes b;
  // The five leading numbers, for a fresh manager 2, 0, 1, 0, 59. The comment-bar flag is fixed at
  // 1 and the support-detail flag at 0, so a record built here can only match a manager that has
  // left those two at their initial values.
  b.Ints({nVersion, static_cast<LONG>(nSaved), 1, 0, static_cast<LONG>(pairs.size())});
  for (const auto& [nIDD, nUsed] : pairs)
    b.Ints({static_cast<LONG>(nIDD), nUsed});
  // With version 0 the nNotice argument is dropped without effect, because that form has no place
  // for it.
  if (nVersion > 0)
    b.Int(nNotice);
  // The count is written as a low byte followed by a zero high byte, so one text gives 1, 0. This
  // holds for up to 255 texts.
  b.Add(ksar::test::MakeBytes({static_cast<int>(texts.size()), 0}));
  for (const CString& t : texts)
    b.Str(t);
  // The detail list closes the record, after the texts. Versions 0 and 1 end with the texts, and a
  // detailed argument passed for them is not written.
  if (nVersion > 1)
  {
    b.Int(static_cast<LONG>(detailed.size()));
    for (UINT nIDD : detailed)
      b.Int(static_cast<LONG>(nIDD));
  }
  return b;
}

// Takes the pairs from the live pages in registration order, which is the order the record needs.
// The caller pins some of them to literal values, since pairs read from the manager would
// otherwise follow a wrong table unnoticed.
std::vector<std::pair<UINT, int>> FreshPairs(const CKsarInputStd& input)
{
  std::vector<std::pair<UINT, int>> pairs;
  for (INT_PTR i = 0; i < input.GetDialogSize(); ++i)
    pairs.emplace_back(input.GetDialogAt(i)->GetIDD(), input.GetDialogAt(i)->IsUsedFlag());
  return pairs;
}

TEST(InputManagerSerialize, AFreshManagerStoresTheDocumentedRecord)
{
  CKsarInputStd input;
  const std::vector<std::pair<UINT, int>> pairs = FreshPairs(input);
  ASSERT_EQ(pairs.size(), 59u);
  EXPECT_EQ(pairs.front(), (std::pair<UINT, int>{13006, 1}));
  // Index 27 is the first page after the 27 that start as used, so this checks the border between
  // the two groups.
  EXPECT_EQ(pairs[27], (std::pair<UINT, int>{13001, 0}));
  // The pages that always show their detail are listed from the start.
  std::vector<UINT> detailed;
  // The IDDs are collected in page order because the byte comparison below depends on the order of
  // the list, not only on its content.
  for (INT_PTR i = 0; i < input.GetDialogSize(); ++i)
    if (input.GetDialogAt(i)->IsShowDetail())
      detailed.push_back(input.GetDialogAt(i)->GetIDD());
  EXPECT_EQ(detailed.size(), 5u);
  EXPECT_EQ(Stored(input), Record(2, 0, pairs, 1, {}, detailed).bytes());
}

TEST(InputManagerSerialize, LoadThenStoreGivesTheSameBytes)
{
  CKsarInputStd source;
  // The saved id, both view flags, the notice flag and the used flags of 12004 and 12063 are all
  // moved away from their fresh values. A load that skipped one of them would leave the fresh
  // value and be noticed.
  source.SetSaveMenuID(12013);
  source.m_bCommentBar = FALSE;
  source.m_bSupportDetailExpanded = TRUE;
  source.SetWarningMsgSetup(FALSE);
  source.GetDialogByMenuID(12004)->SetUsedFlag(TRUE);
  source.GetDialogByMenuID(12063)->SetUsedFlag(FALSE);
  source.GetDialogByMenuID(12010)->SetShowDetail(TRUE);
  CStringArray texts;
  texts.Add("입력 - 기초자료 설정");
  texts.Add("입력 - 현황 입력");
  source.SetArrInputTreeItemStr(texts);
  const Bytes stored = Stored(source);

  CKsarInputStd loaded;
  // The target is a second, fresh manager, so whatever it shows afterwards beyond the initial
  // state must have come from the bytes.
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.GetSaveMenuID(), 12013u);
  EXPECT_FALSE(loaded.m_bCommentBar);
  EXPECT_TRUE(loaded.m_bSupportDetailExpanded);
  EXPECT_FALSE(loaded.IsWarningMsgSetup());
  EXPECT_TRUE(loaded.IsEnableDialog(12004));
  EXPECT_FALSE(loaded.IsEnableDialog(12063));
  EXPECT_EQ(loaded.GetArrInputTreeItemStr().GetSize(), 2);
  EXPECT_TRUE(loaded.GetDialogByMenuID(12010)->IsShowDetail()) << "상세입력 보기 comes back";
  // The counterpart to the line above: the detail state returns for the page that had it and is
  // not switched on for its neighbours.
  EXPECT_FALSE(loaded.GetDialogByMenuID(12013)->IsShowDetail());
}

TEST(InputManagerSerialize, OlderRecordsAndUnknownPagesLoad)
{
  // clang-format off
  struct Case { const char* name; Bytes bytes; BOOL bNotice; BOOL bUsed12004; };
  // Each record goes into a fresh manager, whose notice flag is TRUE and whose page 12004 (IDD
  // 14827) is unused. In the second case the unknown IDD 55555 comes first, so its flag has to be
  // consumed too or 14827 would be read from the wrong place.
  const Case cases[] = {
      {"version 0 has no notice flag and keeps the current one",
       Record(0, 12004, {{14827, 1}}, 0, {"a - b"}), TRUE, TRUE},
      {"a pair whose IDD no page has is skipped",
       Record(1, 0, {{55555, 1}, {14827, 1}}, 0, {}), FALSE, TRUE},
      {"fewer pairs than pages leave the others as they are",
       Record(1, 0, {}, 1, {}), TRUE, FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarInputStd input;
    LoadInto(input, c.bytes);
    EXPECT_EQ(input.IsWarningMsgSetup(), c.bNotice);
    EXPECT_EQ(input.IsEnableDialog(12004), c.bUsed12004);
    // None of the records mentions 12060, so it must still have the used flag it started with.
    EXPECT_TRUE(input.IsEnableDialog(12060));
  }
}

TEST(InputManagerSerialize, DamagedRecordsAreRefusedAndChangeNothing)
{
  CKsarInputStd source;
  source.SetSaveMenuID(12014);
  CStringArray texts;
  texts.Add("입력 - 지보단수 설정");
  source.SetArrInputTreeItemStr(texts);
  const Bytes stored = Stored(source);

  CKsarInputStd target;
  // The target differs from both the source and a fresh manager: saved id 12001 instead of 12014,
  // and 12010 marked as used. A partly applied load or a reset to defaults would therefore show.
  target.SetSaveMenuID(12001);
  target.GetDialogByMenuID(12010)->SetUsedFlag(TRUE);
  ksar::test::ExpectTruncationsRejectedInto(target, stored, ksar::test::TruncationCuts::Every);

  // clang-format off
  struct Case { const char* name; Bytes bytes; const char* pszInMessage; };
  // The two count cases are written by hand because Record derives the count from its pairs. The
  // last of them announces 1000000 pages with a single pair behind it, so the count has to be
  // checked against the remaining bytes.
  const Case cases[] = {
      {"a newer version", Record(3, 12001, {}, 1, {}), "버전 3"},
      {"a negative version", Record(-1, 12001, {}, 1, {}), "버전 -1"},
      {"a negative page count", StreamBytes().Ints({1, 12001, 1, 0, -1}).bytes(), ""},
      {"a page count beyond the bytes left", StreamBytes().Ints({1, 12001, 1, 0, 1000000, 13001, 1}).bytes(), ""},
      {"an empty record", Bytes{}, ""},
  };
  // clang-format on
  const Bytes before = Stored(target);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      LoadInto(target, c.bytes);
      // This is reached only if the load did not throw. It records the failure without leaving the
      // test, so the state comparison below still runs for the case.
      ADD_FAILURE() << "loaded";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_GE(e.GetMessageText().Find(c.pszInMessage), 0) << e.GetMessageText().GetString();
    }
    // Comparing the stored bytes covers every field of the record at once, not just the ones with
    // a getter used here.
    EXPECT_EQ(Stored(target), before);
    EXPECT_EQ(target.GetSaveMenuID(), 12001u);
  }
}

// Frozen records of the earlier writers (data/migration) load into a fresh manager and store again
// as the current form.
TEST(InputManagerSerialize, FrozenVersionsStoreAsTheCurrentGoldens)
{
  for (int v = 0; v <= 1; ++v)
  {
    CString frozen, golden;
    frozen.Format("input-state_v%d.hex", v);
    golden.Format("input-state-from-v%d.hex", v);
    ksar::test::ExpectFrozenStoresAsGolden(frozen, golden,
                                           [](const Bytes& bytes)
                                           {
                                             // A new manager is built for each version, so nothing
                                             // restored from version 0 can reach the result for
                                             // version 1.
                                             CKsarInputStd loaded;
                                             LoadInto(loaded, bytes);
                                             return Stored(loaded);
                                           });
  }
}

TEST(InputManagerSerialize, TheSavedMenuIdBecomesTheCurrentInputOrSetupId)
{
  // clang-format off
  struct Case { const char* name; UINT nSaved; UINT nInput; UINT nSetup; };
  // One saved id feeds two current ids, and at most one of them is set: 12014 becomes the input id
  // and leaves the setup id 0, 12070 does the reverse, and 88888, which no page has, leaves both
  // at 0.
  const Case cases[] = {
      {"a workflow page", 12014, 12014, 0},
      {"a setup page", 12070, 0, 12070},
      {"no page to reopen", 88888, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarInputStd source;
    source.SetSaveMenuID(c.nSaved);
    CKsarInputStd loaded;
    // Only the saved id is set on the source, so the current ids checked below are produced by the
    // load itself.
    LoadInto(loaded, Stored(source));
    EXPECT_EQ(loaded.GetCurrentInputMenuID(), c.nInput);
    EXPECT_EQ(loaded.GetCurrentSetUpMenuID(), c.nSetup);
  }
}
} // namespace
