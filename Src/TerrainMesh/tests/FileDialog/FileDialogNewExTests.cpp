// Tests of the tabbed file dialog's single-tab run through the Host file dialog and of its preview
// reader: a sound block, the extension rule, and damaged or hostile blocks that give no picture.
#include "FileDialog/FileDialogNewEx.h"

#include "FileDialogService.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Stores v least significant byte first, whatever the byte order of the machine: 40 becomes 28 00
// 00 00 in hexadecimal. The index is not checked, so b must already reach at least to at + 3.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The same low-byte-first order for two bytes; b must reach to at + 1.
void Put16(Bytes& b, std::size_t at, std::uint16_t v)
{
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A 2 x 2 DIB of nBits bits (24: no colour table; 8: a 256-entry table).
Bytes Dib(int nBits = 24)
{
  // Each table entry takes 4 bytes, so 8 bits need 256 * 4 = 1024 bytes and 24 bits need none.
  const std::size_t table = nBits <= 8 ? (std::size_t{1} << nBits) * 4 : 0;
  // DIB rows are padded to whole 4-byte units. Two pixels of 24 bits are 48 bits, giving 8 bytes;
  // two of 8 bits are 16 bits, giving 4.
  const std::size_t row = ((2 * static_cast<std::size_t>(nBits) + 31) / 32) * 4;
  // The total is 56 bytes for 24 bits and 1072 for 8 bits. The filler is not zero, so header
  // fields that must be zero have to be written explicitly below.
  Bytes dib(40 + table + 2 * row, 0x7F);
  Put32(dib, 0, 40);
  Put32(dib, 4, 2);
  Put32(dib, 8, 2);
  Put16(dib, 12, 1);
  Put16(dib, 14, static_cast<std::uint16_t>(nBits));
  Put32(dib, 16, 0);
  Put32(dib, 20, 0);
  Put32(dib, 32, 0);
  Put32(dib, 36, 0);
  return dib;
}

// The model header, the 14-byte bitmap file header, N and the DIB.
Bytes Vxc(const Bytes& dib, std::uint32_t n, const char* magic = "BM")
{
  // The DIB therefore starts at byte 512 + 14 + 4 = 530. N comes from the caller and not from
  // dib.size(), which lets a case state a length that disagrees with the data.
  Bytes file(512, 0);
  Bytes header(14, 0);
  header[0] = static_cast<std::uint8_t>(magic[0]);
  header[1] = static_cast<std::uint8_t>(magic[1]);
  file.insert(file.end(), header.begin(), header.end());
  Bytes count(4, 0);
  Put32(count, 0, n);
  file.insert(file.end(), count.begin(), count.end());
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

class FileDialogNewEx : public ::testing::Test
{
protected:
  std::string Write(const char* name, const Bytes& bytes)
  {
    const std::string path = dir.File(name);
    // The string is built from an iterator range because the data holds zero bytes, at which a C
    // string would end.
    ksar::test::WriteAll(path, std::string(bytes.begin(), bytes.end()));
    return path;
  }
  // The framework builds a new fixture object for each test, so files written by one test do not
  // appear in another's directory.
  ksar::test::TempDir dir;
};

TEST_F(FileDialogNewEx, SingleTabRunsThePlainFileDialog)
{
  auto* files = new CScriptedFileDialogs;
  // The scope's unique_ptr owns the scripted service; the raw pointer is kept only to queue
  // answers and read requests, and must not be used after the scope ends.
  CScopedFileDialogService scope{std::unique_ptr<IFileDialogService>(files)};
  // The answer has to be queued before DoModal, which takes it in place of a user's choice.
  files->AddAnswer("/data/road.lin");
  CFileDialogNewEx dlg("File Import", 0, 0, 1, nullptr, nullptr, 6, "Quorin Trevo files(*.lin)|*.lin||", nullptr);
  EXPECT_EQ(dlg.GetNewItemIndex(), -1);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPage(), SelectedPage::PageOpen);
  EXPECT_EQ(dlg.GetPathName(), "/data/road.lin");
  // This must stop the test when it fails, since the lines below index the first request.
  ASSERT_EQ(files->Requests().size(), 1u);
  EXPECT_EQ(files->Requests()[0].strTitle, "File Import");
  EXPECT_TRUE(files->Requests()[0].bHideReadOnly);
  EXPECT_TRUE(files->Requests()[0].bOverwritePrompt);

  // The same dialog object is run a second time, so a cancel has to come through even after an
  // accepted run.
  files->AddCancel();
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogNewEx, PreviewOfASoundBlockInAnyLetterCase)
{
  CFileDialogNewEx dlg("Open", 0, 1, 1);
  const Bytes dib = Dib();
  const std::string lower = Write("model.vxc", Vxc(dib, static_cast<std::uint32_t>(dib.size())));
  // The file is sound, so only the preview switch can cause this refusal.
  EXPECT_FALSE(dlg.LoadPreviewImage(lower.c_str())) << "preview off";
  EXPECT_EQ(dlg.GetPreviewBitmap().GetSafeHandle(), nullptr);

  dlg.SetPreView(TRUE);
  EXPECT_TRUE(dlg.LoadPreviewImage(lower.c_str()));
  BITMAP bm{};
  ASSERT_NE(dlg.GetPreviewBitmap().GetBitmap(&bm), 0);
  EXPECT_EQ(bm.bmWidth, 2);
  EXPECT_EQ(bm.bmHeight, 2);

  // Another extension: nothing happens and the picture stays.
  const std::string other = Write("model.bmp", Vxc(dib, static_cast<std::uint32_t>(dib.size())));
  // The content is the same sound block as before; the extension alone decides, and it is tested
  // before the old picture is dropped.
  EXPECT_FALSE(dlg.LoadPreviewImage(other.c_str()));
  EXPECT_NE(dlg.GetPreviewBitmap().GetSafeHandle(), nullptr);
  // A missing file: the picture is cleared.
  EXPECT_FALSE(dlg.LoadPreviewImage(dir.File("none.VXC").c_str()));
  EXPECT_EQ(dlg.GetPreviewBitmap().GetSafeHandle(), nullptr);

  const Bytes dib8 = Dib(8);
  // The temporary string from Write lives to the end of the full expression, so its c_str() stays
  // valid during the call.
  EXPECT_TRUE(dlg.LoadPreviewImage(Write("palette.VXC", Vxc(dib8, static_cast<std::uint32_t>(dib8.size()))).c_str()));
  EXPECT_NE(dlg.GetPreviewBitmap().GetSafeHandle(), nullptr);
}

TEST_F(FileDialogNewEx, DamagedBlocksGiveAnEmptyPreview)
{
  struct Case
  {
    const char* name;
    Bytes file;
  };
  const Bytes dib = Dib();
  const auto n = static_cast<std::uint32_t>(dib.size());
  // Each use copies the sound DIB and damages one field while N stays at 56, so a case fails for
  // its own reason only.
  auto with = [&](auto change)
  {
    Bytes d = dib;
    change(d);
    return Vxc(d, n);
  };
  // With N at 56, the 8-bit case claims a 1024-byte table that cannot fit. In the last case N and
  // the data agree at 52 bytes, but 40 header bytes leave 12 for two rows of 8.
  const Case cases[] = {
      {"shorter than the model header", Bytes(300, 0)},
      {"no BM", Vxc(dib, n, "MB")},
      {"N beyond the file", Vxc(dib, n + 1)},
      {"N far beyond the file", Vxc(dib, 0xFFFFFFF0u)},
      {"N below the header", Vxc(dib, 12)},
      {"header size 12", with([](Bytes& d) { Put32(d, 0, 12); })},
      {"width 0", with([](Bytes& d) { Put32(d, 4, 0); })},
      {"height beyond 16384", with([](Bytes& d) { Put32(d, 8, 16385); })},
      {"two planes", with([](Bytes& d) { Put16(d, 12, 2); })},
      {"7 bits", with([](Bytes& d) { Put16(d, 14, 7); })},
      {"run-length compression", with([](Bytes& d) { Put32(d, 16, 1); })},
      {"colour table past N", with([](Bytes& d) { Put16(d, 14, 8); })},
      {"truncated bits", Vxc(Bytes(dib.begin(), dib.end() - 4), n - 4)},
  };
  CFileDialogNewEx dlg("Open", 0, 1, 1);
  dlg.SetPreView(TRUE);
  int i = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString name;
    name.Format("bad%d.VXC", i++);
    const std::string path = Write(name.GetString(), c.file);
    // A true result says that the file was opened and not that it held a picture; the null bitmap
    // handle below is what shows the block was rejected.
    EXPECT_TRUE(dlg.LoadPreviewImage(path.c_str())) << "the file was opened";
    EXPECT_EQ(dlg.GetPreviewBitmap().GetSafeHandle(), nullptr);
  }
}

} // namespace
