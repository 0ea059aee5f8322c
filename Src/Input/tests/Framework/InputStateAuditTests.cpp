// The round-trip audit of the input state: every setting the user leaves in it (the page to reopen,
// the two bar and branch switches, the pages opened, the setup notice, the input-tree texts, the
// pages showing their detail) comes back from a store and a load into a fresh manager; the links,
// the pages' working state and the session's choices are on the reviewed list of fields not stored.
#include "KsarInputStd.h"

#include "KsarInputBaseDlg.h"

#include "FieldAudit.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// A new field of the manager belongs in one of the two lists: among the unstored names, or as a
// stored entry with a function that changes it and one that compares it between two managers.
TEST(InputStateAudit, EverySettingTheUserLeaves)
{
  using Audited = CKsarInputStd;
  CFieldAudit<Audited> audit("CKsarInputStd");
  // These are plain labels, not checked by the language: some name several fields in one string,
  // so a renamed field has to be changed here by hand.
  for (const char* name :
       {"m_nCurTempObj", "m_nCurLinning", "m_bScaleEnabled", "m_nOptionSheetPage", "m_nDetailTreeMode",
        "m_bDisplayFlag", "m_dPickX, m_dPickY, m_nPickState",
        "m_pDoc, m_pDataStd, m_pDBDataStd, m_pOptionStd, m_pOutBMStd",
        "m_pRenderWnd, m_pInputTree, m_pSetupTree",
        "m_pages, m_arrMenuText, m_pLayoutBracing, m_pDefJuhyeungOld", "m_pOptionSheet", "m_pCurrentDlg",
        "m_nCurrentInputMenuID, m_nCurrentSetUpMenuID", "m_arrScale", "m_arrLinningKey", "m_strDavorOutFile",
        "m_arrInputTreeItemID, m_arrSetupTreeItemStr", "m_arrUpdateTree"})
    audit.Unstored(name);
  // Each change should move its field away from what a fresh manager has; a change equal to the
  // default would pass even if the field were never stored.
  audit
      .Stored(
          "m_nSaveMenuID", [](Audited& r) { r.SetSaveMenuID(12013); },
          [](const Audited& a, const Audited& b) { return a.GetSaveMenuID() == b.GetSaveMenuID(); })
      .Stored(
          "m_bCommentBar", [](Audited& r) { r.m_bCommentBar = FALSE; },
          [](const Audited& a, const Audited& b) { return a.m_bCommentBar == b.m_bCommentBar; })
      .Stored(
          "m_bSupportDetailExpanded", [](Audited& r) { r.m_bSupportDetailExpanded = TRUE; },
          [](const Audited& a, const Audited& b)
          { return a.m_bSupportDetailExpanded == b.m_bSupportDetailExpanded; })
      .Stored(
          "m_arrDlg (each page's used flag)",
          [](Audited& r)
          {
            // One page is marked used and another unused, so both values of the flag pass through
            // the stream.
            r.GetDialogByMenuID(12004)->SetUsedFlag(TRUE);
            r.GetDialogByMenuID(12063)->SetUsedFlag(FALSE);
          },
          [](const Audited& a, const Audited& b)
          {
            // Pages are paired by index and counted on the first manager only. This relies on
            // every manager building the same pages in the same order.
            for (INT_PTR i = 0; i < a.GetDialogSize(); ++i)
              if (a.GetDialogAt(i)->IsUsedFlag() != b.GetDialogAt(i)->IsUsedFlag())
                return false;
            return true;
          })
      .Stored(
          "m_arrDlg (each page's show-detail flag)",
          [](Audited& r) { r.GetDialogByMenuID(12010)->SetShowDetail(TRUE); },
          [](const Audited& a, const Audited& b)
          {
            // Compares all pages, not just the changed one, so a flag loaded into the wrong page
            // is found as well.
            for (INT_PTR i = 0; i < a.GetDialogSize(); ++i)
              if (a.GetDialogAt(i)->IsShowDetail() != b.GetDialogAt(i)->IsShowDetail())
                return false;
            return true;
          })
      .Stored(
          "m_bWarningMsgSetup", [](Audited& r) { r.SetWarningMsgSetup(FALSE); },
          [](const Audited& a, const Audited& b) { return a.IsWarningMsgSetup() == b.IsWarningMsgSetup(); })
      .Stored(
          "m_arrInputTreeItemStr",
          [](Audited& r)
          {
            CStringArray texts;
            texts.Add("입력 - 기초자료 설정");
            r.SetArrInputTreeItemStr(texts);
          },
          [](const Audited& a, const Audited& b)
          {
            const CStringArray& x = a.GetArrInputTreeItemStr();
            const CStringArray& y = b.GetArrInputTreeItemStr();
            // Size and first text are enough because the change above leaves exactly one text. The
            // size test comes first so that x[0] is not read from an empty array.
            return x.GetSize() == y.GetSize() && (x.GetSize() == 0 || x[0] == y[0]);
          });
  Audited sample;
  // Stays untouched as the picture of the defaults, while the sample is the one handed over for
  // changing.
  const Audited fresh;
  audit.Expect(sample, fresh,
               [](Audited& r)
               {
                 // Stores, loads into a new manager and stores again. Equal bytes show that
                 // loading lost nothing the stream holds, including values without a comparison
                 // above; the loaded manager then goes back to the audit for the field
                 // comparisons.
                 const Bytes stored = Stored(r);
                 auto loaded = std::make_unique<Audited>();
                 LoadInto(*loaded, stored);
                 EXPECT_EQ(Stored(*loaded), stored);
                 return loaded;
               });
}

} // namespace
