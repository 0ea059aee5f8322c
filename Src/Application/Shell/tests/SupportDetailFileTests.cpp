// The support-detail data file through scripted file prompts: a round trip of the catalogue and the
// unit system, and a damaged file that changes nothing.
#include "Frame/SupportDetailFile.h"

#include "MessageRig.h"

#include "ArchiveBytes.h"
#include "FileDialogService.h"
#include "Root/KsarDataStd.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace ksar::test;

// Serialises the data root into memory through SerializeZur. Comparing two results therefore
// compares all that this call writes, without the tests naming the fields.
Bytes DataFileBytes(CKsarDoc& doc)
{
  return StoreBytes([&](CArchive& ar) { doc.m_pDataStd->SerializeZur(ar); });
}

class SupportDetailFile : public ::testing::Test
{
protected:
  // Declared before dialogs because members are initialised in declaration order and dialogs takes
  // this pointer. The unique_ptr handed over there owns the object; the raw pointer is kept only
  // to script answers and read requests, so it must not be deleted here.
  CScriptedFileDialogs* pDialogs = new CScriptedFileDialogs;
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  TempDir dir;
};

TEST_F(SupportDetailFile, WrittenFileReadsBackTheCatalogueAndTheUnitSystem)
{
  CMessageRig source;
  CMessageRig target;
  // The file carries the other unit system than a new project's, so the read visibly changes it.
  const LONG nUnit = target.doc.m_pDataStd->IsSI() ? 0 : 1;
  source.doc.m_pDataStd->m_nUnitType = nUnit;
  source.doc.m_pDataStd->m_nDesignType = 2;
  const CString strPath(dir.File("지보공.ksd"));
  pDialogs->AddAnswer(strPath);
  ASSERT_TRUE(WriteSupportDetailFile(source.doc));
  ASSERT_EQ(pDialogs->Requests().size(), 1U);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "ksd file Save");
  EXPECT_EQ(pDialogs->Requests()[0].strDefaultExt, "ksd");
  EXPECT_TRUE(pDialogs->Requests()[0].bOverwritePrompt);

  // The unit-system change refreshes the current page, so one is chosen before the read. Its
  // number, 12001, is what the recorded calls below carry.
  target.input->m_pCurrent = target.input->m_pages[12001].get();
  pDialogs->AddAnswer(strPath);
  ASSERT_TRUE(ReadSupportDetailFile(target.doc, target.surface));
  // Requests accumulate over the test: index 0 is the save prompt above, index 1 the open prompt.
  EXPECT_EQ(pDialogs->Requests()[1].strTitle, "ksd file Open");
  // Equal bytes show that the whole written content arrived, not just the unit type checked next.
  EXPECT_EQ(DataFileBytes(target.doc), DataFileBytes(source.doc));
  EXPECT_EQ(target.doc.m_pDataStd->m_nUnitType, nUnit);
  EXPECT_EQ(target.surface.m_nUnitSelection, static_cast<int>(nUnit))
      << "the unit box takes the file's unit system";
  EXPECT_EQ(target.surface.TakeCalls(),
            (std::vector<CString>{"page 12001 SetGridData", "page 12001 SetDataInit"}))
      << "the unit-system change refreshes the current page";
  // A successful write and read show no message box.
  EXPECT_TRUE(target.pBox->Calls().empty());
}

TEST_F(SupportDetailFile, DamagedFileShowsTheMessageAndChangesNothing)
{
  CMessageRig source;
  // The source gets the other unit system than a new project's, so a damaged read that was applied
  // in part would show up in the IsSI check below.
  source.doc.m_pDataStd->m_nUnitType = source.doc.m_pDataStd->IsSI() ? 0 : 1;
  const std::string strPath = dir.File("damaged.ksd");
  pDialogs->AddAnswer(CString(strPath));
  ASSERT_TRUE(WriteSupportDetailFile(source.doc));
  // The damaged variants are cut from a really written file, so each non-empty one starts with
  // valid data and fails only where it ends.
  const std::string bytes = ReadAll(strPath);

  struct Case
  {
    const char* name;
    std::string content;
  };
  // Three lengths stop the read at different depths: half the file (1001 bytes would give 500),
  // the first 12 bytes, and nothing at all.
  const Case cases[] = {{"truncated in the catalogue", bytes.substr(0, bytes.size() / 2)},
                        {"only the settings", bytes.substr(0, 12)},
                        {"empty", ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Overwrites the same path in each round; the full content stays in bytes.
    WriteAll(strPath, c.content);
    // A new rig for each case keeps the message count at one and gives the before values a clean
    // start.
    CMessageRig target;
    const Bytes before = DataFileBytes(target.doc);
    const BOOL bSIBefore = target.doc.m_pDataStd->IsSI();
    pDialogs->AddAnswer(CString(strPath));
    EXPECT_FALSE(ReadSupportDetailFile(target.doc, target.surface));
    EXPECT_EQ(DataFileBytes(target.doc), before);
    EXPECT_EQ(target.doc.m_pDataStd->IsSI(), bSIBefore);
    // The selection still has the value -1, which no unit system uses, so even writing back the
    // old system would be noticed.
    EXPECT_EQ(target.surface.m_nUnitSelection, -1) << "the unit box is not touched";
    ASSERT_EQ(target.pBox->Calls().size(), 1U);
    // Find returning 0 means the text starts with this prefix; what follows it is left open.
    EXPECT_EQ(target.pBox->Calls()[0].text.Find("파일을 읽을 수 없습니다: "), 0)
        << target.pBox->Calls()[0].text.GetString();
  }
}

TEST_F(SupportDetailFile, CancelledPromptsDoNothing)
{
  CMessageRig rig;
  // One cancel for the open prompt and one for the save prompt.
  pDialogs->AddCancel();
  pDialogs->AddCancel();
  EXPECT_FALSE(ReadSupportDetailFile(rig.doc, rig.surface));
  EXPECT_FALSE(WriteSupportDetailFile(rig.doc));
  EXPECT_TRUE(rig.pBox->Calls().empty());
  // The cancelled save must not leave even an empty file behind.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

} // namespace
