// Tests of CFile, CStdioFile and CMemFile: opening flags and errors, positions and lengths, line
// reading and text-mode line ends, and the memory file's growth.
#include "File.h"

#include "Exceptions.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using ksar::test::TempDir;

namespace {

// Goes around CFile, so the tests do not check that class against itself. The temporary stream is
// destroyed at the end of the statement, which writes and closes the file before the function
// returns.
void WriteRaw(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sees only what has reached the file, so a buffered writer must be closed first. Stream buffer
// iterators keep white space and zero bytes. A file that cannot be opened reads as an empty
// string.
std::string ReadRaw(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads from the current position until Read returns 0. Only the n bytes delivered are appended,
// since a read may fill less than the buffer.
std::string ReadAll(CFile& file)
{
  std::string out;
  // Small on purpose, so that longer contents need several reads.
  char buffer[7];
  while (UINT n = file.Read(buffer, sizeof buffer))
    out.append(buffer, n);
  return out;
}

} // namespace

// Each row is opened in three ways: with an error object, without one, and through the
// constructor. The first two return FALSE, the constructor throws, and the cause must be the same
// wherever it is reported.
TEST(CFile, OpenFailuresNameTheCauseAndFile)
{
  TempDir dir;
  // Also serves as the path component that is not a folder in the plain.txt/a.ksr row, which must
  // give badPath and not fileNotFound.
  WriteRaw(dir.File("plain.txt"), "x");
  std::filesystem::create_directory(dir.Path() / "folder");
  struct Case
  {
    const char* name;
    std::string path;
    UINT flags;
    int cause;
  };
  const Case cases[] = {
    {"missing file", dir.File("missing.ksr"), CFile::modeRead, CFileException::fileNotFound},
    {"missing file is not created without modeCreate", dir.File("new.ksr"), CFile::modeWrite,
     CFileException::fileNotFound},
    {"missing folder", dir.File("nofolder/a.ksr"), CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
    {"a file used as a folder", dir.File("plain.txt/a.ksr"), CFile::modeRead, CFileException::badPath},
    {"a folder", dir.File("folder"), CFile::modeRead, CFileException::accessDenied},
    {"empty path", "", CFile::modeRead, CFileException::badPath},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    // The error keeps the path as the caller gave it, the empty one included.
    EXPECT_EQ(error.m_strFileName.str(), c.path);
    // A failed open must leave the object closed.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    EXPECT_FALSE(file.Open(c.path.c_str(), c.flags)); // no error object: just FALSE
    try
    {
      CFile thrown(c.path.c_str(), c.flags);
      ADD_FAILURE() << "opened";
    }
    catch (const CFileException& e)
    {
      EXPECT_EQ(e.m_cause, c.cause);
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
  }
  // The modeWrite row tried this path three times; none of the attempts may have left an empty
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "new.ksr"));
}

TEST(CFile, ReadsWritesSeeksAndSizes)
{
  TempDir dir;
  const std::string path = dir.File("data.bin");
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
  file.Write("hello world", 11);
  EXPECT_EQ(file.GetPosition(), 11u);
  EXPECT_EQ(file.GetLength(), 11u);
  // Counts back from the end: 11 - 5 = 6, which is where "world" starts.
  EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
  char buf[16] = {};
  // Asking for 16 bytes with 5 left is a short read, not an error. The next read returns 0, which
  // is how the end of the file shows.
  EXPECT_EQ(file.Read(buf, sizeof buf), 5u);
  EXPECT_EQ(std::string(buf, 5), "world");
  EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
  file.SeekToBegin();
  EXPECT_EQ(file.Seek(2, CFile::current), 2u);
  // Overwrites in place at offset 2, giving "heLLo world"; the length stays 11.
  file.Write("LL", 2);
  EXPECT_EQ(file.SeekToEnd(), 11u);
  file.SetLength(4);
  EXPECT_EQ(file.GetLength(), 4u);
  // Growing from 4 to 6 adds two zero bytes after "heLL".
  file.SetLength(6);
  file.Flush();
  EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
  try
  {
    // The position is at most 11 here, so 100 back lies before the start of the file and has to be
    // refused with badSeek.
    file.Seek(-100, CFile::current);
  }
  catch (const CFileException& e)
  {
    EXPECT_EQ(e.m_cause, CFileException::badSeek);
  }
  file.Close();
  // The explicit length 6 is needed, because a string built from the literal alone would stop at
  // the first zero.
  EXPECT_EQ(ReadRaw(path), std::string("heLL\0\0", 6));
  // Reading a closed file throws. A return of 0 would look like the normal end of a file.
  EXPECT_THROW(file.Read(buf, 1), CFileException);
  file.Close(); // closing twice is harmless
}

// Writing starts at offset 0 in every row. Without truncation "ab" therefore replaces the first
// two of "123456" and leaves "ab3456"; nothing is appended.
TEST(CFile, CreateTruncatesUnlessNoTruncate)
{
  TempDir dir;
  const std::string path = dir.File("keep.txt");
  struct Case
  {
    const char* name;
    UINT flags;
    std::string expected;
  };
  const Case cases[] = {
    {"modeCreate empties the file", CFile::modeCreate | CFile::modeWrite, "ab"},
    {"modeNoTruncate keeps it", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, "ab3456"},
    {"plain modeWrite keeps it", CFile::modeWrite | CFile::shareDenyWrite, "ab3456"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Restores the contents for each row, since the previous row has changed the same file.
    WriteRaw(path, "123456");
    {
      // The inner block closes the file before its bytes are read back.
      CFile file(path.c_str(), c.flags);
      file.Write("ab", 2);
    }
    EXPECT_EQ(ReadRaw(path), c.expected);
  }
  CFile file;
  // With modeNoTruncate, modeCreate still creates a file that is missing; it only stops emptying
  // one that exists.
  ASSERT_TRUE(file.Open((dir.File("fresh.txt")).c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CFile, AcceptsBackslashPathsAndSplitsNames)
{
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "Sub");
  WriteRaw(dir.File("Sub/Site.v2.ksr"), "data");
  // Mixes the platform's own separators with backslashes, as stored Windows paths joined to a
  // local folder would.
  std::string windowsPath = dir.Path().string() + "\\Sub\\Site.v2.ksr";
  CFile file(windowsPath.c_str(), CFile::modeRead | CFile::typeBinary);
  EXPECT_EQ(ReadAll(file), "data");
  // The path is kept in its converted form with forward slashes, not as it was passed in.
  EXPECT_EQ(file.GetFilePath().str(), dir.File("Sub/Site.v2.ksr"));
  EXPECT_STREQ(file.GetFileName(), "Site.v2.ksr");
  // Only the last extension is dropped, so the dot in "Site.v2" stays.
  EXPECT_STREQ(file.GetFileTitle(), "Site.v2");
  // Changes just the stored name; no such file has to exist. A leading dot does not start an
  // extension, otherwise the title would be empty.
  file.SetFilePath("C:\\Work\\.hidden");
  EXPECT_STREQ(file.GetFileName(), ".hidden");
  EXPECT_STREQ(file.GetFileTitle(), ".hidden");
}

TEST(CFile, RemoveAndRename)
{
  TempDir dir;
  const std::string a = dir.File("a.txt"), b = dir.File("b.txt");
  WriteRaw(a, "new");
  WriteRaw(b, "old");
  CFile::Rename(a.c_str(), b.c_str()); // replaces the existing target
  EXPECT_EQ(ReadRaw(b), "new");
  EXPECT_FALSE(std::filesystem::exists(a));
  // The static functions accept backslashes too, not only Open.
  CFile::Remove((dir.Path().string() + "\\b.txt").c_str());
  EXPECT_FALSE(std::filesystem::exists(b));

  struct Case
  {
    const char* name;
    // The lambdas capture the folder and both paths by reference, so they must run while this
    // scope is alive.
    std::function<void()> action;
    int cause;
  };
  std::filesystem::create_directory(dir.Path() / "folder");
  const Case cases[] = {
    {"remove a missing file", [&] { CFile::Remove(a.c_str()); }, CFileException::fileNotFound},
    {"remove a folder", [&] { CFile::Remove(dir.File("folder").c_str()); }, CFileException::accessDenied},
    {"rename a missing file", [&] { CFile::Rename(a.c_str(), b.c_str()); }, CFileException::fileNotFound},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      c.action();
      ADD_FAILURE() << "no exception";
    }
    catch (const CFileException& e)
    {
      EXPECT_EQ(e.m_cause, c.cause);
      // Rename has two paths, so the check asks only that some file name is reported, not which.
      EXPECT_FALSE(e.m_strFileName.IsEmpty());
    }
  }
}

TEST(CFile, FullDiskThrowsDiskFull)
{
  // This Linux device can be opened, but every write to it fails as if the disk were full.
  // Elsewhere the test is skipped.
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full here";
  CFile file("/dev/full", CFile::modeWrite);
  try
  {
    // CFile reports the error from Write itself, unlike the buffered class below.
    file.Write("x", 1);
    FAIL() << "a write to a full disk succeeded";
  }
  catch (const CFileException& e)
  {
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
    EXPECT_EQ(e.m_strFileName.str(), "/dev/full");
  }
  // Buffered data that cannot be written is reported by Close.
  CStdioFile buffered("/dev/full", CFile::modeWrite);
  // Five bytes fit into the buffer, so nothing has reached the device and no error shows yet.
  buffered.WriteString("line\n");
  EXPECT_THROW(buffered.Close(), CFileException);
  // The handle is released even though Close threw, so the file does not stay open after a failed
  // flush.
  EXPECT_EQ(buffered.m_hFile, CFile::hFileNull);
}

TEST(CStdioFile, ReadStringTakesCrLfOrLf)
{
  struct Case
  {
    const char* name;
    // A std::string, because one row contains a zero byte that would end a C string.
    std::string contents;
    // Expected lines without their line ends. A final line end does not open another empty line:
    // "a\nb\n" gives two lines, while "\n" alone gives one empty line.
    std::vector<std::string> lines;
  };
  // clang-format off
  const Case cases[] = {
    {"CR LF lines", "a\r\nb\r\n", {"a", "b"}},
    {"LF lines", "a\nb\n", {"a", "b"}},
    {"mixed line ends", "a\r\nb\nc", {"a", "b", "c"}},
    {"last line without line end", "only", {"only"}},
    {"empty file", "", {}},
    {"one empty line", "\n", {""}},
    {"empty lines between", "a\r\n\r\n\nb", {"a", "", "", "b"}},
    {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
    {"bytes pass unchanged (UTF-8 and CP949)", "토류판\n\xC5\xE4\xFF\n", {"토류판", "\xC5\xE4\xFF"}},
    {"zero bytes inside a line", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    {"line longer than the buffer", std::string(200000, 'x') + "\r\ny", {std::string(200000, 'x'), "y"}},
    {"CR LF split across the buffer boundary", std::string(65535, 'x') + "\r\nz", {std::string(65535, 'x'), "z"}},
  };
  // clang-format on
  TempDir dir;
  const std::string path = dir.File("lines.txt");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WriteRaw(path, c.contents);
    // Reading treats line ends alike in both modes, so the CR before an LF is removed in binary
    // mode as well.
    for (UINT mode : {CFile::typeText, CFile::typeBinary})
    {
      CStdioFile file(path.c_str(), CFile::modeRead | mode);
      std::vector<std::string> got;
      CString line;
      // The return value marks the end, not an empty string, since an empty line in the middle
      // also leaves the string empty.
      while (file.ReadString(line))
        got.push_back(line.str());
      EXPECT_EQ(got, c.lines);
      // Asking again after the end must keep failing and must leave no text of the last line
      // behind.
      EXPECT_FALSE(file.ReadString(line));
      EXPECT_TRUE(line.IsEmpty());
    }
  }
}

TEST(CStdioFile, TextModeWritesCrLf)
{
  struct Case
  {
    const char* name;
    // 0 passes neither type flag, which shows what CStdioFile does by default.
    UINT mode;
    std::string expected;
  };
  const Case cases[] = {
    {"text mode is the default", 0, "a\r\n\r\nb\r\n토류판"},
    {"explicit text mode", CFile::typeText, "a\r\n\r\nb\r\n토류판"},
    {"binary mode keeps LF", CFile::typeBinary, "a\n\nb\n토류판"},
  };
  TempDir dir;
  const std::string path = dir.File("out.txt");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    {
      CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | c.mode);
      // Each LF is converted, also when two follow each other: in text mode these three bytes
      // become the five of "a\r\n\r\n".
      file.WriteString("a\n\n");
      file.WriteString("b\n토류판");
    } // the destructor writes what is still buffered
    EXPECT_EQ(ReadRaw(path), c.expected);
    CStdioFile in(path.c_str(), CFile::modeRead | c.mode);
    CString line;
    std::vector<std::string> lines;
    while (in.ReadString(line))
      lines.push_back(line.str());
    // The lines come back equal in both modes although the bytes in the file differ.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "토류판"}));
  }
}

TEST(CStdioFile, BufferedPositionsMatchTheBytes)
{
  TempDir dir;
  const std::string path = dir.File("mixed.bin");
  // Binary mode keeps offsets equal to the characters written; text mode would add a CR for each
  // LF.
  CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetPosition(), 10u);
  EXPECT_EQ(file.GetLength(), 10u); // pending bytes count
  // The ten bytes may still be waiting in the buffer, so the switch from writing to reading must
  // not lose them.
  file.SeekToBegin();
  char buf[4] = {};
  EXPECT_EQ(file.Read(buf, 3), 3u);
  EXPECT_EQ(std::string(buf, 3), "012");
  // The reported position follows what the caller has consumed, not how far the buffer has read
  // ahead.
  EXPECT_EQ(file.GetPosition(), 3u);
  file.Write("ab", 2); // writes where the reader stands, not at the end of the read-ahead
  // "ab" went over offsets 3 and 4, so the contents are now "012ab56789" and the next read starts
  // at '5'.
  EXPECT_EQ(file.GetPosition(), 5u);
  CString rest;
  EXPECT_TRUE(file.ReadString(rest));
  EXPECT_STREQ(rest, "56789");
  // ReadString stopped at 10, so two back is 8 and only "89" is left for a read of four.
  file.Seek(-2, CFile::current);
  EXPECT_EQ(file.Read(buf, 4), 2u);
  EXPECT_EQ(std::string(buf, 2), "89");
  // Cuts inside the part just rewritten: "012a" remains, with the 'a' from the write in the
  // middle.
  file.SetLength(4);
  EXPECT_EQ(file.GetLength(), 4u);
  file.Close();
  EXPECT_EQ(ReadRaw(path), "012a");
}

TEST(CMemFile, GrowsAndReadsShort)
{
  CMemFile file;
  file.Write("abc", 3);
  EXPECT_EQ(file.GetLength(), 3u);
  file.SeekToBegin();
  char buf[8] = {};
  EXPECT_EQ(file.Read(buf, 8), 3u);
  EXPECT_EQ(file.Read(buf, 8), 0u);
  // Past the end: reading gives nothing, writing fills the gap with zeros.
  EXPECT_EQ(file.Seek(2, CFile::end), 5u);
  EXPECT_EQ(file.Read(buf, 1), 0u);
  // Moving past the end does not make the file longer; only a write or SetLength does.
  EXPECT_EQ(file.GetLength(), 3u);
  file.Write("z", 1);
  // The write landed at offset 5, so offsets 3 and 4 were filled with zeros and the length became
  // 6.
  EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{'a', 'b', 'c', 0, 0, 'z'}));
  EXPECT_THROW(file.Seek(-7, CFile::current), CFileException);
  // 6 - 7 would be -1, so the seek was refused, and a refused seek leaves the position where it
  // was.
  EXPECT_EQ(file.GetPosition(), 6u);
  file.SetLength(2);
  EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{'a', 'b'}));
  file.Close();
  // Close empties the memory file, and asking for the length afterwards gives 0 instead of an
  // error.
  EXPECT_EQ(file.GetLength(), 0u);

  const BYTE source[] = {9, 8, 7};
  CMemFile copy(source, 3);
  copy.Seek(1, CFile::begin);
  // From offset 1 of three bytes only 8 and 7 are left.
  EXPECT_EQ(copy.Read(buf, 8), 2u);
  EXPECT_EQ(buf[0], 8);
  // A memory file has no path behind it, so opening one by name is misuse and not a file error.
  EXPECT_THROW(copy.Open("x", CFile::modeRead), CInvalidArgException);
}
