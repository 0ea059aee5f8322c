// Fuzz target of the wall-analysis engine's EXCAV deck reader: every input is read, and a deck that
// reads is checked and meshed as a run does before its stages. Each step ends in a deck or a clean
// CException.
#include "FuzzSupport.h"

#include "Analysis/WallAnalysis.h"
#include "Deck/DeckCheck.h"
#include "Deck/ExcavDeckReader.h"
#include "Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  try
  {
    CWallDeck deck = ReadExcavDeck(ksar::fuzz::AsBytes(data, size));
    CheckWallDeck(deck);
    const CWallAnalysis analysis(deck);
  }
  catch (const CException&)
  {
  }
  return 0;
}
