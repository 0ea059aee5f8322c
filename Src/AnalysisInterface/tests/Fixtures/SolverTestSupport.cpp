// Deck writing, golden comparison and message recording for the analysis-interface tests.
#include "Fixtures/SolverTestSupport.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ksar::test
{

// Takes a deck from the model to a file and back as bytes, so that tests judge what was really
// written, and compares such bytes with stored references. A difference leaves the output on disk
// and reports the first differing byte. The recorder's constructor puts a recording message box in
// place and keeps access to it for later queries.
std::string WriteDeckBytes(CTDM_Manager& model, const std::string& path, BOOL* ok)
{
  const BOOL result = model.MakeInputData(path.c_str());
  if (ok)
    *ok = result;
  return ReadAll(path);
}

void ExpectGolden(const std::string& bytes, const std::string& name)
{
  const std::filesystem::path reference = std::filesystem::path(KSAR_TEST_DATA_DIR) / name;
  const std::string expected = ReadAll(reference);
  if (bytes == expected)
    return;
  std::filesystem::path out = reference;
  // Turns excav_every_card.dat into excav_every_card.out.dat, so the reference itself is not
  // overwritten.
  out.replace_extension(".out" + reference.extension().string());
  WriteAll(out, bytes);
  std::size_t line = 1;
  std::size_t i = 0;
  // Stops at the first difference or at the end of the shorter text, so for a cut-off deck the
  // reported byte is its length.
  while (i < bytes.size() && i < expected.size() && bytes[i] == expected[i])
  {
    if (bytes[i] == '\n')
      ++line;
    ++i;
  }
  ADD_FAILURE() << name << " differs from its reference at byte " << i << " (line " << line
                << "); output written to " << out.string();
}

CMessageRecorder::CMessageRecorder()
{
  auto box = std::make_unique<CRecordingMessageBox>();
  // The plain pointer must be taken before the move below, which empties box; the scope object
  // then owns the recorder.
  m_pBox = box.get();
  m_pScope = std::make_unique<CScopedMessageBoxService>(std::move(box));
}

} // namespace ksar::test
