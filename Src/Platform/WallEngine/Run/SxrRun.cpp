// One run of sxr: find the deck, clear its old results, read and check it, analyse every stage,
// write both result files through sibling temporary files and commit them.
#include "Run/SxrRun.h"

#include "Analysis/WallAnalysis.h"
#include "Deck/DeckCheck.h"
#include "Deck/DeckReader.h"
#include "Deck/ExcavDeckReader.h"
#include "Deck/WallDeckException.h"
#include "Output/ExcavListingWriter.h"
#include "Output/ListingWriter.h"
#include "Output/TotalsWriter.h"
#include "WallEngineErrors.h"

#include "File.h"
#include "FileSupport.h"
#include "SaveFile.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <system_error>

namespace
{

constexpr int kConfigDeckLine = 9;
// "davor.cfg" holds nine short lines; anything much larger is not a configuration.
constexpr ULONGLONG kMaxConfigBytes = 64 * 1024;

// An error that ends the run with an exit status.
struct RunFailure
{
  SxrExit m_nExit;
  std::string m_strMessage;
};

// One line for stderr: line ends and tabs become blanks.
std::string OneLine(std::string text)
{
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\t')
      c = ' ';
  return text;
}

std::string ReadWholeFile(const std::string& path, ULONGLONG limit, const char* what)
{
  CFile file;
  CFileException error;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary, &error))
    throw RunFailure{SxrExit::File,
                     std::string("cannot open ") + what + " " + path + ": " + error.GetMessageText().str()};
  const ULONGLONG length = file.GetLength();
  if (length > limit)
  {
    CString message;
    message.Format("%s %s has %.0f bytes, more than the %.0f it may have", what, path,
                   static_cast<double>(length), static_cast<double>(limit));
    throw RunFailure{SxrExit::Deck, message.str()};
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  if (length > 0 && file.Read(bytes.data(), static_cast<UINT>(length)) != length)
    throw RunFailure{SxrExit::File, std::string("cannot read ") + what + " " + path + ": it ended early"};
  file.Close();
  return bytes;
}

std::string Absolute(const std::string& path, const std::string& folder)
{
  if (path.empty() || path.front() == '/' || folder.empty())
    return path;
  return (std::filesystem::path(folder) / path).string();
}

// The deck path: the argument, or line 9 of "davor.cfg" beside the program, else in the working
// folder.
std::string FindDeckPath(const CSxrRequest& request)
{
  if (request.m_arrArgument.size() > 1)
    throw RunFailure{SxrExit::Usage, "usage: sxr [deck path] (one deck at a time)"};
  if (request.m_arrArgument.size() == 1)
  {
    if (request.m_arrArgument[0].empty())
      throw RunFailure{SxrExit::Usage, "the deck path is empty"};
    return Absolute(ksar::core::NativePath(request.m_arrArgument[0].c_str()), request.m_strWorkingFolder);
  }
  std::string config;
  for (const std::string& folder : {request.m_strProgramFolder, request.m_strWorkingFolder})
  {
    if (folder.empty())
      continue;
    const std::string candidate = (std::filesystem::path(folder) / "davor.cfg").string();
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec))
    {
      config = candidate;
      break;
    }
  }
  if (config.empty())
    throw RunFailure{SxrExit::Usage,
                     "no deck path given and no davor.cfg beside the program or in the working folder"};
  const std::string bytes = ReadWholeFile(config, kMaxConfigBytes, "the configuration");
  std::size_t start = 0;
  for (int line = 1; line < kConfigDeckLine && start != std::string::npos; ++line)
  {
    start = bytes.find('\n', start);
    if (start != std::string::npos)
      ++start;
  }
  std::string path;
  if (start != std::string::npos && start <= bytes.size())
  {
    const std::size_t end = bytes.find('\n', start);
    path = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  while (!path.empty() && (path.back() == '\r' || path.back() == '\n'))
    path.pop_back();
  if (path.empty())
    throw RunFailure{SxrExit::Usage, "line 9 of " + config + " names no deck to analyse"};
  return Absolute(ksar::core::NativePath(path.c_str()), request.m_strWorkingFolder);
}

bool SameFileName(const std::string& a, const std::string& b)
{
  return CString(a).CompareNoCase(b.c_str()) == 0;
}

void RemoveStale(const std::string& path)
{
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return; // nothing there (or no file to remove: the write will report a folder in the way)
  std::filesystem::remove(path, ec);
  if (ec)
    throw RunFailure{SxrExit::File, "cannot remove the earlier result " + path + ": " + ec.message()};
}

// Takes this run's results away again unless the run completes: whatever ends it after the
// earlier results were cleared (a listing that cannot be written, a stop) leaves no result at all.
class CResultsGuard
{
public:
  explicit CResultsGuard(const CSxrOutcome& outcome) : m_outcome(outcome) {}
  CResultsGuard(const CResultsGuard&) = delete;
  CResultsGuard& operator=(const CResultsGuard&) = delete;
  ~CResultsGuard()
  {
    if (m_bDone)
      return;
    std::error_code ec;
    for (const std::string* path : {&m_outcome.m_strListingPath, &m_outcome.m_strTotalsPath})
      if (std::filesystem::is_regular_file(*path, ec))
        std::filesystem::remove(*path, ec);
  }
  void SetDone() { m_bDone = true; }

private:
  const CSxrOutcome& m_outcome;
  bool m_bDone = false;
};

void Analyse(const CSxrRequest& request, CSxrOutcome& outcome)
{
  outcome.m_strDeckPath = FindDeckPath(request);
  const std::string& deckPath = outcome.m_strDeckPath;
  outcome.m_strListingPath = GetSxrResultPath(deckPath, "out");
  outcome.m_strTotalsPath = GetSxrResultPath(deckPath, "tot");
  if (SameFileName(deckPath, outcome.m_strListingPath) || SameFileName(deckPath, outcome.m_strTotalsPath))
    throw RunFailure{SxrExit::Usage, "the deck " + deckPath + " is named like its own results (.out, .tot)"};
  RemoveStale(outcome.m_strListingPath);
  RemoveStale(outcome.m_strTotalsPath);
  CResultsGuard guard(outcome);

  const std::function<bool()> isCancelled = [&request]
  { return request.m_stopSignal && request.m_stopSignal() != 0; };
  const std::string bytes = ReadWholeFile(deckPath, MAX_WALL_DECK_BYTES, "the deck");
  // An EXCAV deck is recognised by its content and gets the EXCAV listing alone.
  const bool bExcav = IsExcavDeck(bytes);
  CWallDeck deck;
  try
  {
    deck = bExcav ? ReadExcavDeck(bytes, isCancelled) : ReadWallDeck(bytes, isCancelled);
    CheckWallDeck(deck);
  }
  catch (const CWallDeckException& e)
  {
    throw RunFailure{SxrExit::Deck, deckPath + ": " + e.GetMessageText().str()};
  }
  for (const WallDeckWarning& w : deck.m_arrWarning)
    outcome.m_arrWarning.push_back(deckPath + ": " + w.GetText().str());

  std::string listing, totals;
  try
  {
    const CWallAnalysis analysis(deck);
    const std::vector<CWallStageResult> results = analysis.Run(isCancelled);
    if (bExcav)
      listing = WriteExcavListing(analysis, results, isCancelled);
    else
    {
      listing = WriteWallListing(analysis, results, isCancelled);
      totals = WriteWallTotals(analysis, results);
    }
  }
  catch (const CWallDeckException& e)
  {
    throw RunFailure{SxrExit::Deck, deckPath + ": " + e.GetMessageText().str()};
  }
  catch (const CWallAnalysisException& e)
  {
    throw RunFailure{SxrExit::Analysis, deckPath + ": " + e.GetMessageText().str()};
  }

  auto listingFile = std::make_unique<CSaveFile>(outcome.m_strListingPath.c_str());
  listingFile->Write(listing.data(), static_cast<UINT>(listing.size()));
  std::unique_ptr<CSaveFile> totalsFile;
  if (!bExcav)
  {
    totalsFile = std::make_unique<CSaveFile>(outcome.m_strTotalsPath.c_str());
    totalsFile->Write(totals.data(), static_cast<UINT>(totals.size()));
  }
  if (isCancelled())
    throw CWallCancelledException();
  // The listing last: once it is there, its totals are too.
  if (totalsFile)
    totalsFile->Commit();
  listingFile->Commit();
  guard.SetDone();
}

} // namespace

std::string GetSxrResultPath(const std::string& deckPath, const char* extension)
{
  const std::size_t slash = deckPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = deckPath.rfind('.');
  // A dot that starts the file name (".dat") or lies in a folder name is no extension.
  if (dot == std::string::npos || dot <= nameStart)
    return deckPath + "." + extension;
  return deckPath.substr(0, dot + 1) + extension;
}

CSxrOutcome RunSxr(const CSxrRequest& request)
{
  CSxrOutcome outcome;
  try
  {
    Analyse(request, outcome);
  }
  catch (const RunFailure& f)
  {
    outcome.m_nExit = f.m_nExit;
    outcome.m_strError = OneLine(f.m_strMessage);
  }
  catch (const CWallCancelledException&)
  {
    const int signal = request.m_stopSignal ? request.m_stopSignal() : 0;
    outcome.m_nExit = signal == SIGINT ? SxrExit::Interrupted : SxrExit::Terminated;
    outcome.m_strError = "stopped on request; no results written";
  }
  catch (const CFileException& e)
  {
    outcome.m_nExit = SxrExit::File;
    outcome.m_strError = OneLine("cannot write the results: " + e.GetMessageText().str());
  }
  catch (const std::bad_alloc&)
  {
    outcome.m_nExit = SxrExit::Analysis;
    outcome.m_strError = "out of memory";
  }
  catch (const std::exception& e)
  {
    // A fault of the engine itself: reported, never a crash.
    outcome.m_nExit = SxrExit::Analysis;
    outcome.m_strError = OneLine(std::string("internal error: ") + e.what());
  }
  return outcome;
}
