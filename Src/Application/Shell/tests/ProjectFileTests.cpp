// The project file: store, load and store again give the same bytes; damaged files are refused with
// one message and leave the document as it was; a failed save leaves the previous file as it was.
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "ProjectFile/ProjectEnvelope.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Fixture/TenSiteProject.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "KsarInputStd.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Root/KsarOutBMStd.h"
#include "Set/KsarOutDrawStd.h"

#include "Archive.h"
#include "FailingEntity.h"
#include "File.h"
#include "GoldenFile.h"
#include "Guid.h"
#include "MessageBox.h"
#include "TempDir.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

namespace
{

// A path that cannot be opened gives an empty vector, not an error, so callers that need the file
// check the size first.
std::vector<BYTE> ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// The old content is dropped, so a short damaged file written over a longer one has no leftover
// tail.
void WriteAll(const std::string& path, const std::vector<BYTE>& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A document with deterministic keys, a recording message box and an empty header text.
class ProjectFileTest : public ::testing::Test
{
protected:
  // The key sequence is switched on before the document exists, so keys drawn while it is built
  // are the same in each run. The header text is static state shared by all documents and tests,
  // so it is cleared here and again at the end.
  ProjectFileTest()
  {
    SetGuidTestSequence(true, 1);
    CDocAppBase::SetHeaderText(CString());
    m_pDoc = std::make_unique<CKsarDoc>();
    m_pDoc->OnNewDocument();
  }
  // The document is released first, while the key sequence and the recording message box are still
  // in place; the members below go after this body.
  ~ProjectFileTest() override
  {
    m_pDoc.reset();
    CDocAppBase::SetHeaderText(CString());
    SetGuidTestSequence(false);
  }

  CRecordingMessageBox& Box() { return *m_pBox; }
  CKsarDoc& Doc() { return *m_pDoc; }
  // Fills the document with the ten-site project and a boundary line.
  void Fill()
  {
    // The line reaches from (0, 0) to (40, 25), so after a load the right edge of the boundary
    // must be 40.
    ksar::test::FillTenSiteProject(*m_pDoc->m_pDataStd);
    CVectorArray points;
    points.Add(CVector(0, 0, 0));
    points.Add(CVector(40, 25, 3));
    m_pDoc->m_pOrbentStd->MakePolyLine(points, nullptr, "경계", 1);
  }

  // This raw pointer is for reading the recorded calls; m_box below owns the object. Members are
  // initialised in declaration order, so m_pBox must stay above m_box, which would otherwise take
  // an uninitialised pointer.
  CRecordingMessageBox* m_pBox = new CRecordingMessageBox();
  CScopedMessageBoxService m_box{std::unique_ptr<IMessageBoxService>(m_pBox)};
  ksar::test::TempDir m_dir;
  std::unique_ptr<CKsarDoc> m_pDoc;
};

TEST_F(ProjectFileTest, StoreLoadStoreGivesTheSameBytes)
{
  Fill();
  CDocAppBase::SetHeaderText("머리글 text");
  // A value other than the initial one, so that finding it after the load shows it came from the
  // file.
  Doc().m_byProjectFlag = 0xA5;
  const std::string path = m_dir.File("project.nvk");
  ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
  const std::vector<BYTE> first = ReadAll(path);
  ASSERT_GT(first.size(), kProjectMinimumSize);
  // The first four bytes are written as zeros; the check bytes start at offset 4.
  EXPECT_EQ(std::vector<BYTE>(first.begin(), first.begin() + 4), std::vector<BYTE>(4, 0));

  // The text is shared by all documents, so without this reset the check below would pass even if
  // the load never restored it.
  CDocAppBase::SetHeaderText(CString());
  CKsarDoc loaded;
  ASSERT_TRUE(loaded.OnOpenDocument(path.c_str()));
  EXPECT_TRUE(loaded.m_bProjectReady);
  EXPECT_TRUE(loaded.m_bRegenLayerTree);
  EXPECT_EQ(loaded.m_byProjectFlag, 0xA5);
  EXPECT_EQ(CDocAppBase::GetHeaderText(), "머리글 text");
  EXPECT_EQ(loaded.GetTitle(), "project.nvk");
  EXPECT_EQ(loaded.m_pDataStd->GetTempObjSize(), ksar::test::kTenSiteProjectSites);
  // This compares addresses: the loaded data root must reach the command object of its own
  // document, not one that belongs to Doc().
  EXPECT_EQ(loaded.m_pDataStd->m_pOrbentStd, loaded.m_pOrbentStd);
  CDRect rect;
  ASSERT_TRUE(loaded.m_pOrbentStd->GetRectBoundary(rect));
  EXPECT_EQ(rect.right, 40.0);
  // The header text is part of the archive, so equal bytes also need the load to have put it back.
  EXPECT_EQ(loaded.BuildProjectFile(), first);
  EXPECT_TRUE(Box().Calls().empty());
}

TEST_F(ProjectFileTest, SerializeThroughAnArchiveWritesWhatASaveWrites)
{
  Fill();
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  Doc().Serialize(ar);
  // Closing flushes the archive's buffer into the memory file; before that the bytes could be
  // incomplete.
  ar.Close();
  EXPECT_EQ(file.GetBytes(), Doc().BuildProjectFile());

  // Writing left the position at the end of the same memory file, so loading has to start from the
  // beginning again.
  file.SeekToBegin();
  CKsarDoc loaded;
  CArchive in(&file, CArchive::load);
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_pDataStd->GetTempObjSize(), ksar::test::kTenSiteProjectSites);
}

TEST_F(ProjectFileTest, LeadingBytesAreSkippedWhateverTheyHold)
{
  // Bytes 4 to 19 become zero and the other header bytes get a varying pattern: byte 0 is 0x5A,
  // byte 1 is 0x5A ^ 7 = 0x5D.
  std::vector<BYTE> bytes = Doc().BuildProjectFile();
  // Without the check (a file of another writer: zeros where the check would be) any value of the
  // other leading bytes loads. The check bytes themselves are the tag or zero (see the damage table).
  for (std::size_t i = 0; i < kProjectHeaderSize; ++i)
    bytes[i] = i >= 4 && i < 20 ? BYTE{0} : static_cast<BYTE>(0x5A ^ (i * 7));
  CKsarDoc loaded;
  // A refusal is thrown as an exception, so simply returning from here already means the bytes
  // were accepted.
  loaded.LoadProjectFile(bytes);
  EXPECT_TRUE(loaded.m_bProjectReady);
}

// The document's archive, every entry object's item with its stream, against the golden of a new
// document's.
void ExpectNewDocumentArchive(CKsarDoc& doc)
{
  // The archive lives in an inner block so that its destructor flushes the last bytes before
  // GetBytes reads them.
  CMemFile archive;
  {
    CArchive ar(&archive, CArchive::store);
    doc.SerializeArchive(ar);
  }
  const std::vector<BYTE> stored = archive.GetBytes();
  const ksar::test::GoldenResult golden = ksar::test::CompareWithGolden(
      KSAR_TEST_DATA_DIR, "new-document-archive.bin", std::string(stored.begin(), stored.end()));
  EXPECT_TRUE(golden.bMatches) << golden.strMessage;
}

// The comparison with a stored golden relies on the fixture's key sequence; random keys would give
// other bytes in each run.
TEST_F(ProjectFileTest, NewDocumentArchive)
{
  ExpectNewDocumentArchive(Doc());
}

// A new document's project file as an earlier writer packed it (data/migration, never regenerated):
// loaded and stored again, it is today's archive of a new document.
TEST_F(ProjectFileTest, AFrozenProjectFileStoresAsTheCurrentArchive)
{
  const std::vector<BYTE> frozen = ReadAll(std::string(KSAR_TEST_DATA_DIR) + "/migration/new-document.nvk");
  // Stops the test when the data file is missing, since ReadAll then returns nothing.
  ASSERT_GT(frozen.size(), kProjectMinimumSize);
  // The frozen file is loaded over the fixture's new document, and the result is held against the
  // same golden as the test above.
  Doc().LoadProjectFile(frozen);
  ExpectNewDocumentArchive(Doc());
}

TEST_F(ProjectFileTest, DrawingSetIsStoredWithTheProject)
{
  Fill();
  CKsarOutDrawStd& drawings = *Doc().m_pOutDrawStd;
  // The drawings are filed under this site name, and the same name finds them in the loaded set.
  const CString strSite = "흙막이 2";
  ASSERT_TRUE(drawings.AddUserAddingDrawing("detail-a.dxf", strSite));
  ASSERT_TRUE(drawings.AddUserAddingDrawing("detail-b.dxf", strSite));
  drawings.MakePageInfo();
  const std::vector<BYTE> bytes = Doc().BuildProjectFile();
  CKsarDoc loaded;
  loaded.LoadProjectFile(bytes);
  const CStringList* pList = loaded.m_pOutDrawStd->GetUserDrawings(strSite);
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->GetCount(), 2);
  EXPECT_EQ(pList->GetHead(), "detail-a.dxf");
  // These four checks compare addresses. The loaded drawing set, data root and option objects must
  // refer to one another within the loaded document.
  EXPECT_EQ(loaded.m_pDataStd->m_pOutDrawStd, loaded.m_pOutDrawStd);
  EXPECT_EQ(loaded.m_pOutDrawStd->m_pDataStd, loaded.m_pDataStd);
  EXPECT_EQ(loaded.m_pOutDrawStd->m_pOptionStd, loaded.m_pOutDrawingOptionStd);
  EXPECT_EQ(loaded.m_pOutDrawStd->m_pPelmoOptionDoc, loaded.m_pOptionStd);
  EXPECT_EQ(loaded.BuildProjectFile(), bytes) << "store, load and store give the same bytes";
}

TEST_F(ProjectFileTest, DrawingOptionsAreStoredWithOneRecordPerSite)
{
  Fill();
  Doc().m_pOutDrawingOptionStd->m_nTypeEL = 2;
  Doc().m_pOutDrawingOptionStd->m_strDrawNumPrefix = "KS-";
  CKsarDoc loaded;
  // The test adds no option record itself; the ten expected below come from storing a document
  // with ten sites.
  loaded.LoadProjectFile(Doc().BuildProjectFile());
  EXPECT_EQ(loaded.m_pOutDrawingOptionStd->m_nTypeEL, 2);
  EXPECT_EQ(loaded.m_pOutDrawingOptionStd->m_strDrawNumPrefix, "KS-");
  EXPECT_EQ(loaded.m_pOutDrawingOptionStd->GetDrawingOptionSize(), ksar::test::kTenSiteProjectSites)
      << "storing brings the records to the site count";
  EXPECT_EQ(loaded.m_pOutDrawingOptionStd->GetDataStd(), loaded.m_pDataStd);
}

TEST_F(ProjectFileTest, MarkerInPlaceOfABuiltObjectKeepsItsInitialState)
{
  // An archive whose command-generator item is the marker: the object stays as created.
  CMemFile archive;
  {
    // The items are written by hand in the order in which the document reads them. A missing or
    // swapped item would shift everything after it, so a new item in the document's archive needs
    // its place here too.
    CArchive ar(&archive, CArchive::store);
    ar << BYTE{0} << CString("h");
    Doc().m_pOptionStd->Serialize(ar);
    ar << kAbsentEntryObject; // member catalogue
    ar << kAbsentEntryObject; // data root
    // input manager, quantity take-off, drawing set, the project flag and the drawing output
    // options, as files saved before they were stored
    ar << kAbsentEntryObject << kAbsentEntryObject << kAbsentEntryObject << BYTE{3} << kAbsentEntryObject;
    ar << kAbsentEntryObject; // command generator
  }
  CKsarDoc loaded;
  // The values are moved away from their initial state before the load. Finding the initial state
  // afterwards then proves that the load replaced the objects, and did not just leave untouched
  // ones alone.
  loaded.m_pOutBMStd->m_strRakerFormwork = "changed";
  loaded.m_pInputStd->SetSaveMenuID(12010);
  loaded.m_pOutDrawingOptionStd->m_nTypeEL = 2;
  loaded.m_pOutDrawStd->AddUserAddingDrawing("old.dxf", "site");
  // The hand-made archive still needs the envelope that LoadProjectFile expects;
  // BuildProjectFileBytes puts it around the bytes.
  loaded.LoadProjectFile(BuildProjectFileBytes(archive.GetBytes()));
  EXPECT_EQ(loaded.m_byProjectFlag, 3);
  EXPECT_EQ(loaded.m_pOutBMStd->m_strRakerFormwork, "합판6회") << "the fresh take-off's initial state";
  EXPECT_EQ(loaded.m_pInputStd->GetSaveMenuID(), 0U) << "the fresh input manager's initial state";
  EXPECT_EQ(loaded.m_pOutDrawingOptionStd->m_nTypeEL, 0) << "the fresh drawing options' initial state";
  EXPECT_TRUE(loaded.m_pOutDrawStd->GetUserDrawingMap().empty()) << "the fresh drawing set's initial state";
  EXPECT_EQ(loaded.m_pDataStd->GetTempObjSize(), 0);
  EXPECT_EQ(loaded.m_pOrbentStd->GetCmdManage()->GetMapItem().GetCount(), 0);
  EXPECT_EQ(CDocAppBase::GetHeaderText(), "h");
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedWithOneMessage)
{
  Fill();
  const std::vector<BYTE> good = Doc().BuildProjectFile();
  struct Case
  {
    const char* name;
    std::vector<BYTE> bytes;
    const char* reason; // a part of the message
  };
  // Bytes 4 to 19 are zeroed so that the load goes on without the check. With the check in place
  // the changed length would be refused there, and the bound on the length would not be reached.
  std::vector<BYTE> hugeLength = good;
  for (std::size_t i = 4; i < 20; ++i)
    hugeLength[i] = 0; // without the check
  // This is the high byte of the little-endian length behind the header, which makes the length at
  // least 0x7F000000, or 2,130,706,432.
  hugeLength[kProjectHeaderSize + 3] = 0x7F;
  std::vector<BYTE> truncated = good;
  // The same ten bytes are missing in both truncated cases. With the check they are noticed by the
  // check; without it the load runs into the end of the data, which gives a different reason.
  truncated.resize(good.size() - 10);
  std::vector<BYTE> truncatedUnchecked = truncated;
  for (std::size_t i = 4; i < 20; ++i)
    truncatedUnchecked[i] = 0;
  const std::vector<Case> cases = {
      {"empty file", {}, "최소 2056"},
      {"shorter than the envelope", std::vector<BYTE>(2055, 0), "최소 2056"},
      {"length beyond the packed bytes' bound", hugeLength, "한도"},
      {"groups cut short, with the check", truncated, "검사값이 맞지 않습니다"},
      {"groups cut short, without the check", truncatedUnchecked, "끝납니다"},
  };
  // The state to compare with after each refused load. A load that changed a part of the document
  // before it failed would give other bytes.
  const std::vector<BYTE> before = Doc().BuildProjectFile();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string path = m_dir.File("damaged.nvk");
    WriteAll(path, c.bytes);
    // The count is taken before the call, so that exactly one new message can be asserted. That
    // assertion also makes sure there is a last text to read.
    const std::size_t nCalls = Box().Calls().size();
    EXPECT_FALSE(Doc().OnOpenDocument(path.c_str()));
    ASSERT_EQ(Box().Calls().size(), nCalls + 1);
    const CString text = Box().Texts().back();
    // Find returning 0 means the message starts with this text, including the file name; -1 in the
    // next check means not found.
    EXPECT_EQ(text.Find("프로젝트 파일이 손상되었습니다: damaged.nvk ("), 0) << text.GetString();
    EXPECT_NE(text.Find(c.reason), -1) << text.GetString();
    EXPECT_EQ(Doc().BuildProjectFile(), before);
  }
}

TEST_F(ProjectFileTest, ASingleFlippedByteIsRefusedOrChangesNothing)
{
  Fill();
  const std::vector<BYTE> good = Doc().BuildProjectFile();
  // The expected bytes come from a document that was itself loaded and stored again, the same path
  // a flipped file takes when it is accepted.
  CKsarDoc reference;
  reference.LoadProjectFile(good);
  const std::vector<BYTE> expected = reference.BuildProjectFile();
  int nRefused = 0;
  // The hand-picked offsets sit on both sides of the field borders: 3 and 4 at the start of the
  // tag, 11 and 12 between tag and length, 16 at the CRC, 19 and 20 at the end of the check bytes,
  // 2051 and 2052 at the end of the header, and the last byte of the file.
  std::vector<std::size_t> offsets = {0,  3,    4,    11,   12,   16,   19,
                                      20, 1000, 2051, 2052, 2055, 2056, good.size() - 1};
  // Adds 63 offsets spread evenly behind the envelope. With 6400 bytes there they lie 100 apart,
  // from 100 to 6300, so they stay inside the file.
  for (std::size_t i = 1; i < 64; ++i)
    offsets.push_back(kProjectMinimumSize + (good.size() - kProjectMinimumSize) * i / 64);
  for (std::size_t offset : offsets)
  {
    SCOPED_TRACE(offset);
    std::vector<BYTE> bytes = good;
    // Exclusive or with a single bit changes the byte whatever it held, so no case is without
    // damage.
    bytes[offset] ^= 0x10;
    CKsarDoc loaded;
    // Header bytes outside the check bytes are ignored by the load, so a flip there must not be
    // refused. Elsewhere a refusal is accepted, and so is a load that stores the expected bytes.
    const bool bUnusedHeader = offset < 4 || (offset >= 20 && offset < kProjectHeaderSize);
    try
    {
      loaded.LoadProjectFile(bytes);
      EXPECT_EQ(loaded.BuildProjectFile(), expected) << "a flip loaded with a change";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_FALSE(bUnusedHeader);
      const CString reason = e.GetMessageText();
      // A flip in the tag is reported as a damaged tag, even in its last character: '1' ^ 0x10 is
      // '!', no digit, so it does not pass for a newer version.
      const bool bTag = offset >= 4 && offset < 12;
      EXPECT_EQ(reason.Find(bTag ? "위치 4의 머리글 표시가 손상되었습니다" : "검사값이 맞지 않습니다"), 0)
          << reason.GetString();
      ++nRefused;
    }
  }
  // The loop accepts both outcomes, so this makes sure that at least some flips were really
  // refused.
  EXPECT_GT(nRefused, 0);
}

// The check bytes at offsets 4-19: the tag "KSARCRC1", L and the CRC-32. Whatever of them is
// damaged, with or without a changed body, the file is refused; only the zeros of a file written
// before the check load without it.
TEST_F(ProjectFileTest, DamagedCheckBytesNeverLetAChangedBodyThrough)
{
  Fill();
  const std::vector<BYTE> good = Doc().BuildProjectFile();
  CKsarDoc reference;
  reference.LoadProjectFile(good);
  const std::vector<BYTE> expected = reference.BuildProjectFile();
  // A byte halfway into the part behind the envelope, so changing it leaves the header and the
  // length as they are.
  const std::size_t nBody = kProjectMinimumSize + (good.size() - kProjectMinimumSize) / 2;
  using Damage = std::function<void(std::vector<BYTE>&)>;
  // Makes a damage that clears the bytes from the first offset up to, not including, the second:
  // zero(4, 12) clears the eight tag bytes. The offsets are captured by value because the returned
  // function outlives the call.
  const auto zero = [](std::size_t from, std::size_t to)
  { return Damage([=](std::vector<BYTE>& b) { std::fill(b.begin() + from, b.begin() + to, BYTE{0}); }); };
  struct Case
  {
    const char* name;
    Damage damage;
    const char* reason; // the start of the refusal; null: the file loads unchanged
  };
  // Offset 11 holds the last character of the tag, its version digit: '2' is refused as newer, '0'
  // as damaged. Offset 12 is the low byte of the length, and 19 the last byte of the CRC.
  const Case cases[] = {
      {"tag zeroed", zero(4, 12), "위치 4의 머리글 표시가 손상되었습니다"},
      {"tag with a changed letter", [](std::vector<BYTE>& b) { b[5] = 'a'; },
       "위치 4의 머리글 표시가 손상되었습니다"},
      {"tag of a newer layout", [](std::vector<BYTE>& b) { b[11] = '2'; },
       "이 프로그램보다 새로운 판의 파일입니다"},
      {"tag with a version below one", [](std::vector<BYTE>& b) { b[11] = '0'; },
       "위치 4의 머리글 표시가 손상되었습니다"},
      {"length one more", [](std::vector<BYTE>& b) { ++b[12]; }, "검사값이 맞지 않습니다: 위치 2052의 길이"},
      {"length zeroed", zero(12, 16), "검사값이 맞지 않습니다: 위치 2052의 길이"},
      {"CRC changed", [](std::vector<BYTE>& b) { b[19] ^= 0x80; }, "검사값이 맞지 않습니다"},
      {"CRC zeroed", zero(16, 20), "검사값이 맞지 않습니다"},
      {"tag and length zeroed, CRC kept", zero(4, 16), "위치 4의 머리글 표시가 손상되었습니다"},
      {"all check bytes zeroed: a file from before the check", zero(4, 20), nullptr},
  };
  for (const Case& c : cases)
    for (const bool bBodyChanged : {false, true})
    {
      // Without any check bytes, as in the older files, nothing can tell a changed body.
      if (!c.reason && bBodyChanged)
        continue;
      SCOPED_TRACE(std::string(c.name) + (bBodyChanged ? ", body changed" : ""));
      // Starts from the intact bytes in each round, so damages do not add up. The expected reason
      // is the same with and without the changed body.
      std::vector<BYTE> bytes = good;
      c.damage(bytes);
      if (bBodyChanged)
        bytes[nBody] ^= 0x01;
      CKsarDoc loaded;
      try
      {
        loaded.LoadProjectFile(bytes);
        EXPECT_EQ(c.reason, nullptr) << "loaded although the check bytes are damaged";
        EXPECT_EQ(loaded.BuildProjectFile(), expected);
      }
      catch (const CArchiveException& e)
      {
        const CString reason = e.GetMessageText();
        // This has to stop the round when no refusal was expected, because the next line needs a
        // text to search for.
        ASSERT_NE(c.reason, nullptr) << reason.GetString();
        EXPECT_EQ(reason.Find(c.reason), 0) << reason.GetString();
      }
    }
}

TEST_F(ProjectFileTest, FailedSavesLeaveThePreviousFile)
{
  const std::string path = m_dir.File("kept.nvk");
  ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
  const std::vector<BYTE> previous = ReadAll(path);
  // Filling the document after the first save makes it differ from the file, so a failed save that
  // wrote anyway would show in the byte comparison at the end.
  Fill();
  Doc().SetModifiedFlag();

  // A target that is a folder: the commit cannot rename over it. A folder that does not exist.
  const std::string folderPath = m_dir.File("folder.nvk");
  std::filesystem::create_directory(folderPath);
  for (const std::string& target : {folderPath, m_dir.File("missing/p.nvk")})
  {
    SCOPED_TRACE(target);
    const std::size_t nCalls = Box().Calls().size();
    EXPECT_FALSE(Doc().OnSaveDocument(target.c_str()));
    ASSERT_EQ(Box().Calls().size(), nCalls + 1);
    EXPECT_EQ(Box().Texts().back().Find("프로젝트 파일을 저장하지 못했습니다: "), 0);
    // The changes are still unsaved after a failure, so the modified flag must stay set.
    EXPECT_TRUE(Doc().IsModified());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folderPath));

  // An entry object whose stream throws: nothing reaches the file.
  Doc().m_pOrbentStd->GetCmdManage()->GetRootItem()->TakeLtEtt(new CFailingEntity());
  const std::size_t nCalls = Box().Calls().size();
  EXPECT_FALSE(Doc().OnSaveDocument(path.c_str()));
  ASSERT_EQ(Box().Calls().size(), nCalls + 1);
  // The text of the exception thrown inside the stream has to reach the user's message.
  EXPECT_NE(Box().Texts().back().Find("stream refused"), -1);
  EXPECT_EQ(ReadAll(path), previous);
  // The two entries are kept.nvk and folder.nvk; the folder "missing" must not have been created
  // either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}), 2)
      << "a temporary file was left";
}

// A file that takes k bytes and then fails as a full disk would.
class CFailingFile : public CMemFile
{
public:
  explicit CFailingFile(std::size_t nAllowed) : m_nAllowed(nAllowed) {}
  void Write(const void* buffer, UINT count) override
  {
    // A block that would cross the limit is refused whole. With 100 allowed and 60 written, 41
    // more throw and none of them is stored.
    if (m_nWritten + count > m_nAllowed)
      throw CFileException(CFileException::diskFull, 28, "failing.nvk");
    m_nWritten += count;
    CMemFile::Write(buffer, count);
  }

private:
  std::size_t m_nAllowed;
  std::size_t m_nWritten = 0;
};

TEST_F(ProjectFileTest, AFileThatFailsWhileStoringThrowsOnce)
{
  Fill();
  // The limits make the file fail at the first byte, inside the header and 50 bytes behind it.
  for (std::size_t k : {std::size_t{0}, std::size_t{100}, kProjectHeaderSize + 50})
  {
    SCOPED_TRACE(k);
    CFailingFile file(k);
    CArchive ar(&file, CArchive::store);
    EXPECT_THROW(Doc().Serialize(ar), CFileException);
    // Abort drops the archive without writing. Otherwise its destructor would try to flush into
    // the file that has just failed.
    ar.Abort();
  }
  // Serialize passes the failure to its caller as an exception and shows no message itself.
  EXPECT_TRUE(Box().Calls().empty());
}

} // namespace
