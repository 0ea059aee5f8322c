// The run protocol of sxr, the engine's command-line program, as the analysis pages use it:
//   sxr <deck path>    analyses the deck;
//   sxr                takes the deck path from line 9 of "davor.cfg" beside the program, or else
//                      in the working folder (CR and LF trimmed; a relative path is taken from the
//                      working folder).
// Results go beside the deck: the deck path with its last extension replaced by ".out" (the
// listing) and ".tot" (the totals), each written to a temporary name in the same folder and
// renamed when complete. Results of an earlier run of the same deck are removed first, and a run
// that fails after that removes what it wrote, so a failed run leaves no results that could be
// taken for this deck's. Nothing else is written. An EXCAV deck (its second line begins with
// "TITLE/") gets its EXCAV listing (".out") alone.
//
// Exit status: 0 done; 1 no deck to analyse (usage, configuration, a deck named like its own
// results); 2 the deck is refused (the message names its line and card); 3 the analysis failed
// at a stage (named); 4 a file could not be read or written; 143 (130) stopped by SIGTERM
// (SIGINT) before the results were written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class SxrExit : std::int32_t
{
  Done = 0,
  Usage = 1,
  Deck = 2,
  Analysis = 3,
  File = 4,
  Terminated = 143,
  Interrupted = 130,
};

struct CSxrRequest
{
  std::vector<std::string> m_arrArgument; // the command-line arguments after the program name
  std::string m_strProgramFolder;         // folder of the program (where "davor.cfg" is looked for first)
  std::string m_strWorkingFolder;         // the working folder
  // Asked now and then; a nonzero answer stops the run: the signal number that asked for it.
  std::function<int()> m_stopSignal;
};

struct CSxrOutcome
{
  SxrExit m_nExit = SxrExit::Done;
  std::string m_strError;                // one line (UTF-8), empty when done
  std::vector<std::string> m_arrWarning; // cards read but not used, and the like (UTF-8)
  std::string m_strDeckPath;
  std::string m_strListingPath;
  std::string m_strTotalsPath;
};

// Runs one analysis. Never throws for a bad deck, configuration or file: the outcome says what
// happened.
CSxrOutcome RunSxr(const CSxrRequest& request);

// The deck path with the extension of its file name (after the last '.') replaced by extension
// (given without the dot), or ".<extension>" appended to a name without one.
std::string GetSxrResultPath(const std::string& deckPath, const char* extension);
