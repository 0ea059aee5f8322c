// Reading a deck card by card: the model cards and their tables (an entry's first line carries the
// keyword, later lines start with the entry number), then the STEP cards with their stage cards.
#include "Deck/DeckReader.h"

#include "Deck/DeckText.h"
#include "Deck/WallDeckException.h"
#include "WallEngineErrors.h"

#include <array>
#include <initializer_list>
#include <string>

namespace
{

// Warnings listed at most; later ones are counted in one closing line.
constexpr std::size_t kMaxWarnings = 50;
// The cancellation flag is looked at every this many lines.
constexpr std::size_t kPollLines = 4096;

// The fields the values of a table line go to, in card order.
// clang-format off
constexpr double WallDeckSoil::* kSoilFields[8] = {
  &WallDeckSoil::m_dUnitWeight, &WallDeckSoil::m_dSubmergedWeight, &WallDeckSoil::m_dCohesion,
  &WallDeckSoil::m_dFriction, &WallDeckSoil::m_dKs, &WallDeckSoil::m_dCohesionExc,
  &WallDeckSoil::m_dFrictionExc, &WallDeckSoil::m_dKsExc};
// The order here is the order of the values on the card. ReadTableEntry asks for 8 values and
// copies them by position, so the array and that count must change together.
constexpr double WallDeckSection::* kSectionFields[8] = {
  &WallDeckSection::m_dBottom, &WallDeckSection::m_dArea, &WallDeckSection::m_dInertia,
  &WallDeckSection::m_dModulus, &WallDeckSection::m_dWidth1, &WallDeckSection::m_dWidth2,
  &WallDeckSection::m_dWidth3, &WallDeckSection::m_dValue8};
// Struts and anchors fill the same record from differently ordered cards: the fifth value is the
// prestress for a strut, but the spacing for an anchor. Swapping the two arrays would still
// compile.
constexpr double WallDeckSupport::* kStrutFields[8] = {
  &WallDeckSupport::m_dDepth, &WallDeckSupport::m_dArea, &WallDeckSupport::m_dLength,
  &WallDeckSupport::m_dSpacing, &WallDeckSupport::m_dPrestress, &WallDeckSupport::m_dLossRate,
  &WallDeckSupport::m_dModulus, &WallDeckSupport::m_dAngle};
constexpr double WallDeckSupport::* kAnchorFields[8] = {
  &WallDeckSupport::m_dDepth, &WallDeckSupport::m_dArea, &WallDeckSupport::m_dAngle,
  &WallDeckSupport::m_dLength, &WallDeckSupport::m_dSpacing, &WallDeckSupport::m_dPrestress,
  &WallDeckSupport::m_dLossRate, &WallDeckSupport::m_dModulus};
// clang-format on

// The tables of the model part: a line starting with a number continues the current one.
enum class DeckTable : std::int32_t
{
  // ReadTableLine uses these values as indices into its list of card names, so the numbering and
  // that list must keep the same order.
  None = 0,
  Soil = 1,
  Profile = 2,
  Section = 3,
  Strut = 4,
  Anchor = 5,
  Slab = 6,
  Wall = 7,
};

// The first words of the cards that belong to a stage.
bool IsStageKeyword(std::string_view word)
{
  // clang-format off
  static const char* const kWords[] = {
    "BOTTOM", "RANKINE", "COULOMB", "PECK", "PECK1", "PECK2", "EARTH", "SLOPE", "GWL", "WATER",
    "SURCHARGE", "LOAD", "PRESSURE", "MINIMUM", "EXCAVATION", "ARCHING", "VOID", "FILL",
    "CONSTRUCTION", "REMOVE", "ITERATION", "DEPTH", "GROUND", "SLIP",
  };
  // clang-format on
  for (const char* w : kWords)
    if (word == w)
      return true;
  // The list serves only to choose a better message for a stage card found too early. OUTPUT, GAP
  // and EGAP are left out because the model part has them as well, and ReadModelCard handles them
  // before it asks here.
  return false;
}

// Reads one deck in a single pass. Read splits the text into lines and sends each to the table,
// model or stage reader according to its first token and the current state; those fill m_deck and
// throw at the first line they cannot accept. The helpers work on the line held in m_line and
// m_tokens, so they make sense only while Read is in its loop. Use an object for one deck only.
class CDeckReader
{
public:
  // Keeps a view of the text and a reference to the callback without copying either, so both must
  // outlive the call to Read.
  CDeckReader(std::string_view bytes, const std::function<bool()>& isCancelled)
      : m_bytes(bytes), m_isCancelled(isCancelled)
  {
  }

  CWallDeck Read();

private:
  // The line being read.
  int m_nLine = 0;
  // A view into the deck text, replaced for each line.
  std::string_view m_line;
  // Tokens of the current line. Their offsets count from the start of m_line, which is how titles
  // and lists are cut from the raw text.
  std::vector<CDeckToken> m_tokens;

  [[noreturn]] void Fail(const CString& card, const CString& problem) const
  {
    throw CWallDeckException(m_nLine, card, problem, m_line);
  }
  void Warn(const CString& card, const char* what);

  // An index past the last token gives false, so callers may ask for any position without checking
  // the token count first.
  bool Is(std::size_t i, const char* word) const { return i < m_tokens.size() && m_tokens[i].m_text == word; }
  bool IsWords(std::initializer_list<const char*> words) const;
  // Token i read by read, or a failure naming what was expected (in the given form) and found.
  template <class T>
  T Value(const CString& card, std::size_t i, const char* what, bool (*read)(std::string_view, T&),
          const char* form) const;
  double Number(const CString& card, std::size_t i, const char* what) const;
  int Integer(const CString& card, std::size_t i, const char* what) const;
  // Exactly count numbers from token first on (and nothing after them).
  std::vector<double> Numbers(const CString& card, std::size_t first, std::size_t count,
                              const char* what) const;
  // The (x, y) pairs of the text after token first ("x,y,x,y", blanks allowed around commas).
  std::vector<WallDeckPoint> PairList(const CString& card, std::size_t first) const;
  // The entry number of a table line: the next one of the table.
  void EntryNumber(const CString& card, std::size_t i, std::size_t count) const;

  void ReadModelCard();
  void ReadTableLine();
  void ReadTableEntry(DeckTable table, const CString& card, std::size_t first);
  void ReadStageCard();
  // The stage's settings: output, wall tip, excavation depth, gaps, iteration, checks. FALSE when the card is
  // none of them.
  bool ReadStageSetting(const CString& card);
  // The stage's earth and water pressures, slope, surcharge and loads. FALSE when the card is none of them.
  bool ReadStageLoading(const CString& card);
  // The members installed or removed in the stage. FALSE when the card is none of them.
  bool ReadStageMembers();
  // The cards accepted with a warning and not used. FALSE when the card is none of them.
  bool ReadAcceptedCard(const CString& card);
  void ReadStep();
  void ReadMemberRef(const char* card, std::vector<WallDeckMemberRef>& refs);
  // Has to be called before the slot is filled; afterwards it would reject the very card being
  // read.
  template <class T> void Once(const std::optional<T>& slot, const char* card) const
  {
    if (slot)
      Fail(card, "given twice in one stage");
  }

  std::string_view m_bytes;
  const std::function<bool()>& m_isCancelled;
  CWallDeck m_deck;
  // Null until the first STEP, and then the stage being filled. It also decides whether a card
  // goes to the model or the stage reader, so there is no way back to the model part.
  WallDeckStage* m_pStage = nullptr;
  // The table that a line starting with a number continues. Every keyword line resets it, and
  // table keywords then set it again.
  DeckTable m_nTable = DeckTable::None;
  bool m_bSoilValues = false; // the next soil line holds the values of the soil just named
  bool m_bEnded = false;
  // Counts all warnings, including those past the limit that are not listed, so that the closing
  // line can give the remainder.
  std::size_t m_nWarnings = 0;
};

// Drops the text past the limit but keeps counting: 53 warnings give 50 entries and a closing line
// that speaks of 3 more.
void CDeckReader::Warn(const CString& card, const char* what)
{
  ++m_nWarnings;
  if (m_nWarnings > kMaxWarnings)
    return;
  m_deck.m_arrWarning.push_back({m_nLine, card + ": " + what});
}

// Compares only the leading tokens; text after them does not matter, so callers for which the
// length counts test it themselves. A dash in the list must stand as a token of its own in the
// deck.
bool CDeckReader::IsWords(std::initializer_list<const char*> words) const
{
  std::size_t i = 0;
  for (const char* w : words)
    if (!Is(i++, w))
      return false;
  return true;
}

// Common path for numbers and integers. A missing token and an unreadable one get different
// messages, and a value that is a number but not finite gets a third. It returns only after a
// successful read.
template <class T>
T CDeckReader::Value(const CString& card, std::size_t i, const char* what, bool (*read)(std::string_view, T&),
                     const char* form) const
{
  CString problem;
  if (i >= m_tokens.size())
  {
    problem.Format("expected %s, found the end of the line", what);
    Fail(card, problem);
  }
  T value{};
  if (!read(m_tokens[i].m_text, value))
  {
    if (IsNonFiniteDeckNumber(m_tokens[i].m_text))
      problem.Format("%s is not a finite number: \"%s\"", what, GetShownDeckText(m_tokens[i].m_text));
    else
      problem.Format("expected %s as %s, found \"%s\"", what, form, GetShownDeckText(m_tokens[i].m_text));
    Fail(card, problem);
  }
  return value;
}

double CDeckReader::Number(const CString& card, std::size_t i, const char* what) const
{
  return Value<double>(card, i, what, ReadDeckNumber, "a finite decimal number");
}

int CDeckReader::Integer(const CString& card, std::size_t i, const char* what) const
{
  return Value<int>(card, i, what, ReadDeckInteger, "a whole number");
}

// The count is compared before any value is read, so a line with a value too few or too many
// reports that instead of a misleading value. Positions in messages count from 1 after the token
// first.
std::vector<double> CDeckReader::Numbers(const CString& card, std::size_t first, std::size_t count,
                                         const char* what) const
{
  // The size is tested before subtracting because both numbers are unsigned; otherwise a line
  // shorter than first would give a huge count.
  const std::size_t found = m_tokens.size() > first ? m_tokens.size() - first : 0;
  if (found != count)
  {
    CString problem;
    problem.Format("expected %d values (%s), found %d", static_cast<int>(count), what,
                   static_cast<int>(found));
    Fail(card, problem);
  }
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i)
  {
    CString which;
    which.Format("value %d", static_cast<int>(i) + 1);
    values.push_back(Number(card, first + i, which.GetString()));
  }
  return values;
}

// Works on the raw text from token first on and splits it at commas, so blanks around a comma do
// no harm: "0,10, 5 , 20" gives (0, 10) and (5, 20).
std::vector<WallDeckPoint> CDeckReader::PairList(const CString& card, std::size_t first) const
{
  std::vector<WallDeckPoint> points;
  // No list at all is allowed and gives no points; CheckStages comments on it later. This differs
  // from an empty place inside a list, which fails.
  if (first >= m_tokens.size())
    return points;
  const std::string_view text = DeckRest(m_line, m_tokens[first].m_nOffset);
  // Empty places between commas are refused: they mean a value went missing.
  std::size_t start = 0;
  std::vector<double> values;
  // The comparison includes the end of the text so that a trailing comma is seen as an empty
  // place: for "0,10," start becomes 5, equal to the size, and the empty piece is refused. Without
  // a trailing comma the last piece sets start to size + 1, which ends the loop.
  while (start <= text.size())
  {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos)
      comma = text.size();
    const std::vector<CDeckToken> parts = TokeniseDeckLine(text.substr(start, comma - start));
    // A piece must hold exactly one token. None means two commas in a row or one at an end; two,
    // as in "5 6", mean that a comma is missing.
    if (parts.size() != 1)
      Fail(card, parts.empty() ? "an empty place in the list of values"
                               : "list values must be separated by commas");
    double value = 0;
    if (!ReadDeckNumber(parts[0].m_text, value))
    {
      CString problem;
      problem.Format("expected a finite decimal number in the list, found \"%s\"",
                     GetShownDeckText(parts[0].m_text));
      Fail(card, problem);
    }
    values.push_back(value);
    start = comma + 1;
  }
  if (values.size() % 2 != 0)
    Fail(card, "the list must hold pairs of values; its last value has no partner");
  for (std::size_t i = 0; i + 1 < values.size(); i += 2)
    points.push_back({values[i], values[i + 1]});
  return points;
}

// Entries must be numbered 1, 2, 3 and so on without gaps or repeats. This makes number - 1 the
// position in the list, which is how layers refer to soils and stage cards to members. The count
// is the size of the table before the new entry.
void CDeckReader::EntryNumber(const CString& card, std::size_t i, std::size_t count) const
{
  const int number = Integer(card, i, "the entry number");
  if (number != static_cast<int>(count) + 1)
  {
    CString problem;
    problem.Format("expected entry number %d, found %d", static_cast<int>(count) + 1, number);
    Fail(card, problem);
  }
  if (number > MAX_WALL_DECK_ENTRIES)
  {
    CString problem;
    problem.Format("more than %d entries", MAX_WALL_DECK_ENTRIES);
    Fail(card, problem);
  }
}

// Applies the size limits, reads line by line, and then checks that the deck was closed. It leaves
// with an exception at the first fault or on cancellation, so a partly read deck never reaches the
// caller.
CWallDeck CDeckReader::Read()
{
  // Tested before splitting, so an oversized text costs no list of lines.
  if (m_bytes.size() > MAX_WALL_DECK_BYTES)
  {
    CString problem;
    problem.Format("the deck has %d bytes, more than the %d a deck may have",
                   static_cast<int>(m_bytes.size()), static_cast<int>(MAX_WALL_DECK_BYTES));
    throw CWallDeckException(0, "", problem);
  }
  const std::vector<std::string_view> lines = SplitDeckLines(m_bytes);
  if (lines.size() > MAX_WALL_DECK_LINES)
  {
    CString problem;
    problem.Format("the deck has more than %d lines", static_cast<int>(MAX_WALL_DECK_LINES));
    throw CWallDeckException(0, "", problem);
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (i % kPollLines == 0 && m_isCancelled && m_isCancelled())
      throw CWallCancelledException();
    // Set before anything else can fail, since Fail takes both the number and the text from these
    // members.
    m_nLine = static_cast<int>(i) + 1;
    m_line = lines[i];
    // Blank lines are stored too, so that entry n - 1 is line n. DeckCheck relies on this when it
    // quotes the line of a fault.
    m_deck.m_arrLine.emplace_back(m_line);
    if (m_line.size() > MAX_WALL_DECK_LINE_BYTES)
    {
      CString problem;
      problem.Format("the line is longer than %d bytes", static_cast<int>(MAX_WALL_DECK_LINE_BYTES));
      Fail("", problem);
    }
    m_tokens = TokeniseDeckLine(m_line);
    // A blank line changes no state, so it may stand inside a table without ending it.
    if (m_tokens.empty())
      continue;
    // Only the first line with text after END gives a warning; reading stops there and the rest is
    // not looked at.
    if (m_bEnded)
    {
      Warn("END", "text after END is ignored");
      break;
    }
    // A values line that starts with a value no double holds is still a values line: its
    // message names that value.
    double ignored = 0;
    // Within a stage no table is open, so a line starting with a number ends in ReadTableLine's
    // failure about numbers outside a table, not in the stage reader.
    if (ReadDeckNumber(m_tokens[0].m_text, ignored) ||
        (m_nTable != DeckTable::None && IsNonFiniteDeckNumber(m_tokens[0].m_text)))
      ReadTableLine();
    else if (m_pStage)
      ReadStageCard();
    else
      ReadModelCard();
  }
  // A deck without END is refused even if everything before it could be read, because a cut-off
  // file could otherwise pass as a shorter one.
  if (!m_bEnded)
    throw CWallDeckException(static_cast<int>(lines.size()), "END",
                             "the deck ends without its closing END card (truncated?)",
                             lines.empty() ? std::string_view() : lines.back());
  if (m_bSoilValues)
    throw CWallDeckException(m_deck.m_arrSoil.back().m_nLine, "SOIL",
                             "the values line of the last soil is missing");
  if (m_nWarnings > kMaxWarnings)
  {
    CString text;
    text.Format("%d further warnings not listed", static_cast<int>(m_nWarnings - kMaxWarnings));
    m_deck.m_arrWarning.push_back({0, text});
  }
  // The deck is a member, so without the move it would be copied. The reader's own deck must not
  // be used afterwards.
  return std::move(m_deck);
}

// Handles a line that begins with a word before the first STEP. Values are stored as read; their
// ranges are left to CheckWallDeck.
void CDeckReader::ReadModelCard()
{
  // Ends the current table, so numbers after a card such as DIVISION no longer continue the one
  // above it.
  m_nTable = DeckTable::None;
  if (m_bSoilValues)
    Fail("SOIL", "expected the 8 values of the soil named on the line before");
  const CString card(std::string(m_tokens[0].m_text));
  if (Is(0, "PROJECT"))
  {
    if (!m_deck.m_strTitle.empty())
      Fail(card, "given twice");
    m_deck.m_strTitle = std::string(DeckRest(m_line, m_tokens[0].m_nOffset + m_tokens[0].m_text.size()));
  }
  else if (Is(0, "UNIT"))
  {
    // The flag is needed because the unit field alone cannot show whether the card was given.
    // CheckWallDeck also uses it to insist on the card.
    if (m_deck.m_bUnit)
      Fail(card, "given twice");
    if (m_tokens.size() != 2)
      Fail(card, "expected one word, m or SI");
    const CString word(std::string(m_tokens[1].m_text));
    if (word.CompareNoCase("m") == 0)
      m_deck.m_nUnit = WallUnitSystem::TonfMetre;
    else if (word.CompareNoCase("SI") == 0)
      m_deck.m_nUnit = WallUnitSystem::SI;
    else
      Fail(card, "expected m (tonf, m) or SI (kN, m)");
    m_deck.m_bUnit = TRUE;
    m_deck.m_nUnitLine = m_nLine;
  }
  else if (Is(0, "SOIL") || Is(0, "PROFILE") || Is(0, "VWALL") || Is(0, "STRUT") || Is(0, "ANCHOR") ||
           Is(0, "SLAB") || Is(0, "WALL"))
  {
    const DeckTable table = Is(0, "SOIL")      ? DeckTable::Soil
                            : Is(0, "PROFILE") ? DeckTable::Profile
                            : Is(0, "VWALL")   ? DeckTable::Section
                            : Is(0, "STRUT")   ? DeckTable::Strut
                            : Is(0, "ANCHOR")  ? DeckTable::Anchor
                            : Is(0, "SLAB")    ? DeckTable::Slab
                                               : DeckTable::Wall;
    // The entry number is token 1 here because the keyword is token 0. Repeating a keyword later
    // does not start a new table: numbering goes on from the entries already read.
    ReadTableEntry(table, card, 1);
    // Opens the table only after its entry has been read, so that the following lines can leave
    // out the keyword.
    m_nTable = table;
  }
  else if (Is(0, "GAP") || Is(0, "EGAP"))
  {
    const std::vector<double> v = Numbers(card, 1, 1, Is(0, "GAP") ? "gap width" : "gap modulus");
    // Whichever of the two cards comes first creates the pair with width 0 and the default
    // modulus, and its value then replaces one of them. GAP alone thus keeps the default modulus,
    // and EGAP alone a width of 0.
    if (!m_deck.m_gap)
      m_deck.m_gap = WallDeckPair{0, WALL_DEFAULT_GAP_MODULUS, m_nLine};
    (Is(0, "GAP") ? m_deck.m_gap->m_dValue1 : m_deck.m_gap->m_dValue2) = v[0];
  }
  else if (Is(0, "DIVISION"))
  {
    // The stored line number doubles as the mark that the card was given, since no line has number
    // 0.
    if (m_deck.m_nDivisionLine)
      Fail(card, "given twice");
    m_deck.m_dDivision = Numbers(card, 1, 1, "element length")[0];
    m_deck.m_nDivisionLine = m_nLine;
  }
  else if (Is(0, "MINKS"))
  {
    if (m_deck.m_nMinKsLine)
      Fail(card, "given twice");
    m_deck.m_dMinKs = Numbers(card, 1, 1, "smallest subgrade reaction modulus")[0];
    m_deck.m_nMinKsLine = m_nLine;
  }
  else if (IsWords({"POINT", "PLUS", "ALL"}) && m_tokens.size() == 3)
    m_deck.m_bPointPlusAll = TRUE;
  else if (IsWords({"NO", "-", "ECHO"}) && m_tokens.size() == 3)
    m_deck.m_bNoEcho = TRUE;
  else if (Is(0, "OUTPUT"))
  {
    // Unlike UNIT or DIVISION, this card may be repeated in the model part; the last one counts.
    if (m_tokens.size() != 2)
      Fail(card, "expected one whole number");
    m_deck.m_nOutput = Integer(card, 1, "the output level");
  }
  else if (Is(0, "STEP"))
    ReadStep();
  else if (Is(0, "END") && m_tokens.size() == 1)
    m_bEnded = true;
  else if (IsStageKeyword(m_tokens[0].m_text))
    Fail(card, "a stage card before the first STEP");
  else
    Fail(card, "not a card of the model part of a deck");
}

// Continues the open table with a line that has no keyword, so the entry number is token 0 and the
// card name for messages comes from the table's value.
void CDeckReader::ReadTableLine()
{
  if (m_nTable == DeckTable::None)
    Fail("", "a line of numbers outside a table (SOIL, PROFILE, VWALL, STRUT, ANCHOR, SLAB, WALL)");
  // clang-format off
  static const char* const kCards[] = {"", "SOIL", "PROFILE", "VWALL", "STRUT", "ANCHOR", "SLAB", "WALL"};
  // clang-format on
  ReadTableEntry(m_nTable, kCards[static_cast<int>(m_nTable)], 0);
}

// Adds one entry to a table, or completes the last soil. The argument first is the token index of
// the entry number: 1 on a line with the keyword, 0 on a continuing one. The entry is appended
// only after all its values have been read.
void CDeckReader::ReadTableEntry(DeckTable table, const CString& card, std::size_t first)
{
  switch (table)
  {
  case DeckTable::Soil:
    // A soil takes two lines, first number and name, then 8 values without a number. Only this
    // flag tells them apart, since both may start with a number: "SOIL 1 Sand", then the values,
    // then "2 Clay" with its own values line.
    if (m_bSoilValues)
    {
      if (first != 0)
        Fail(card, "expected the 8 values of the soil named on the line before");
      const std::vector<double> v = Numbers(card, 0, 8, "γt γ' c φ Ks, then c φ Ks of the excavation side");
      WallDeckSoil& soil = m_deck.m_arrSoil.back();
      for (std::size_t k = 0; k < v.size(); ++k)
        soil.*kSoilFields[k] = v[k];
      // Moves the soil's line number from the name to the values line, so that range faults found
      // later quote the line that holds the value.
      soil.m_nLine = m_nLine;
      m_bSoilValues = false;
    }
    else
    {
      EntryNumber(card, first, m_deck.m_arrSoil.size());
      WallDeckSoil soil;
      // The name is the rest of the raw line and may contain blanks. A soil without a name is
      // accepted.
      if (first + 1 < m_tokens.size())
        soil.m_strName = std::string(DeckRest(m_line, m_tokens[first + 1].m_nOffset));
      soil.m_nLine = m_nLine;
      m_deck.m_arrSoil.push_back(soil);
      m_bSoilValues = true;
    }
    return;
  case DeckTable::Profile:
  {
    EntryNumber(card, first, m_deck.m_arrLayer.size());
    // Reading all three as numbers checks the count first. The two soil numbers are then read
    // again as whole numbers, so 1.5 is refused instead of being cut to 1.
    const std::vector<double> v =
        Numbers(card, first + 1, 3, "bottom depth, soil of the retained side, soil of the excavation side");
    WallDeckLayer layer;
    layer.m_dDepth = v[0];
    // Card numbers count from 1 and the index from 0. Whether the soil exists is tested only in
    // CheckLayers, so PROFILE may stand above SOIL in the deck.
    layer.m_nSoilRetained = Integer(card, first + 2, "the soil number of the retained side") - 1;
    layer.m_nSoilExcavation = Integer(card, first + 3, "the soil number of the excavation side") - 1;
    layer.m_nLine = m_nLine;
    m_deck.m_arrLayer.push_back(layer);
    return;
  }
  case DeckTable::Section:
  {
    EntryNumber(card, first, m_deck.m_arrSection.size());
    const std::vector<double> v =
        Numbers(card, first + 1, 8, "bottom depth, area, second moment, modulus, w1, w2, w3, 0");
    WallDeckSection s;
    for (std::size_t k = 0; k < v.size(); ++k)
      s.*kSectionFields[k] = v[k];
    s.m_nLine = m_nLine;
    m_deck.m_arrSection.push_back(s);
    return;
  }
  case DeckTable::Strut:
  case DeckTable::Anchor:
  {
    const bool anchor = table == DeckTable::Anchor;
    std::vector<WallDeckSupport>& list = anchor ? m_deck.m_arrAnchor : m_deck.m_arrStrut;
    EntryNumber(card, first, list.size());
    const std::vector<double> v =
        Numbers(card, first + 1, 8,
                anchor ? "depth, area, inclination, length, spacing, prestress, loss rate, modulus"
                       : "depth, area, length, spacing, prestress, loss rate, modulus, angle");
    WallDeckSupport s;
    s.m_nKind = anchor ? WallMemberKind::Anchor : WallMemberKind::Strut;
    // The same loop fills both kinds; only the choice of field array puts each value in its place.
    for (std::size_t k = 0; k < v.size(); ++k)
      s.*(anchor ? kAnchorFields : kStrutFields)[k] = v[k];
    s.m_nLine = m_nLine;
    list.push_back(s);
    return;
  }
  case DeckTable::Slab:
  case DeckTable::Wall:
  {
    const bool slab = table == DeckTable::Slab;
    std::vector<WallDeckStructure>& list = slab ? m_deck.m_arrSlab : m_deck.m_arrWall;
    EntryNumber(card, first, list.size());
    const std::vector<double> v =
        Numbers(card, first + 1, slab ? 3 : 2, slab ? "depth, thickness, length" : "top depth, bottom depth");
    WallDeckStructure s;
    s.m_dValue1 = v[0];
    s.m_dValue2 = v[1];
    // A wall line has two values, so v[2] exists only for a slab and must not be read otherwise.
    s.m_dValue3 = slab ? v[2] : 0.0;
    s.m_nLine = m_nLine;
    list.push_back(s);
    return;
  }
  case DeckTable::None:
    break;
  }
}

// Serves the first STEP, reached from ReadModelCard, and all later ones, reached from
// ReadStageCard. The stage number is taken as written and need not follow the one before.
void CDeckReader::ReadStep()
{
  if (m_deck.m_arrStage.size() >= static_cast<std::size_t>(MAX_WALL_DECK_STAGES))
  {
    CString problem;
    problem.Format("more than %d stages", MAX_WALL_DECK_STAGES);
    Fail("STEP", problem);
  }
  WallDeckStage stage;
  stage.m_nNumber = Integer("STEP", 1, "the stage number");
  if (m_tokens.size() > 2)
    stage.m_strTitle = std::string(DeckRest(m_line, m_tokens[2].m_nOffset));
  stage.m_nLine = m_nLine;
  m_deck.m_arrStage.push_back(std::move(stage));
  // Has to be taken again after each push_back, because the vector may have moved its stages and
  // left the old pointer dangling.
  m_pStage = &m_deck.m_arrStage.back();
}

// Appends one reference, keeping the card order. Whether the member exists or is installed already
// is left to CheckMemberRefs, which knows the state over all stages.
void CDeckReader::ReadMemberRef(const char* card, std::vector<WallDeckMemberRef>& refs)
{
  if (m_tokens.size() != 3)
    Fail(card, "expected a member word (STRUT, ANCHOR, SLAB or WALL) and its number");
  WallDeckMemberRef ref;
  if (Is(1, "STRUT"))
    ref.m_nKind = WallMemberKind::Strut;
  else if (Is(1, "ANCHOR"))
    ref.m_nKind = WallMemberKind::Anchor;
  else if (Is(1, "SLAB"))
    ref.m_nKind = WallMemberKind::Slab;
  else if (Is(1, "WALL"))
    ref.m_nKind = WallMemberKind::Wall;
  else
    Fail(card, "expected STRUT, ANCHOR, SLAB or WALL");
  ref.m_nNumber = Integer(card, 2, "the member number");
  ref.m_nLine = m_nLine;
  if (refs.size() >= static_cast<std::size_t>(MAX_WALL_DECK_ENTRIES))
    Fail(card, "too many entries in one stage");
  refs.push_back(ref);
}

// Fills one setting of the current stage. Returning false means the line was not consumed and may
// be offered to the next reader; a known card with bad values throws instead.
bool CDeckReader::ReadStageSetting(const CString& card)
{
  WallDeckStage& s = *m_pStage;
  if (Is(0, "OUTPUT"))
  {
    Once(s.m_nOutput, "OUTPUT");
    if (m_tokens.size() != 2)
      Fail(card, "expected one whole number");
    s.m_nOutput = Integer(card, 1, "the output level");
  }
  else if (Is(0, "BOTTOM"))
  {
    Once(s.m_nBottom, "BOTTOM");
    // The bare word counts as free with a warning. Without the card the optional stays empty, so
    // the two cases remain distinct.
    if (m_tokens.size() == 1)
    {
      Warn(card, "no tip condition given; free assumed");
      s.m_nBottom = WallBottom::Free;
    }
    else if (m_tokens.size() == 2 && (Is(1, "free") || Is(1, "hinge") || Is(1, "fix")))
      s.m_nBottom = Is(1, "free") ? WallBottom::Free : Is(1, "hinge") ? WallBottom::Hinge : WallBottom::Fix;
    else
      Fail(card, "expected free, hinge or fix");
    s.m_nBottomLine = m_nLine;
  }
  else if (IsWords({"MINIMUM", "-", "ACTIVE"}))
  {
    Once(s.m_dMinimumActive, "MINIMUM - ACTIVE");
    // The values start at token 3 because the dash counts as a token of its own.
    s.m_dMinimumActive = Numbers("MINIMUM - ACTIVE", 3, 1, "the smallest active pressure")[0];
    s.m_nMinimumActiveLine = m_nLine;
  }
  else if (Is(0, "EXCAVATION"))
  {
    Once(s.m_dExcavation, "EXCAVATION");
    s.m_dExcavation = Numbers(card, 1, 1, "the excavation depth")[0];
    s.m_nExcavationLine = m_nLine;
  }
  else if (Is(0, "GAP"))
  {
    Once(s.m_dGap, "GAP");
    s.m_dGap = Numbers(card, 1, 1, "gap width")[0];
    s.m_nGapLine = m_nLine;
  }
  else if (Is(0, "EGAP"))
  {
    Once(s.m_dEGap, "EGAP");
    s.m_dEGap = Numbers(card, 1, 1, "gap modulus")[0];
    s.m_nEGapLine = m_nLine;
  }
  else if (Is(0, "ITERATION"))
  {
    Once(s.m_nIteration, "ITERATION");
    if (m_tokens.size() != 3)
      Fail(card, "expected an iteration count and a tolerance");
    s.m_nIteration = Integer(card, 1, "the iteration count");
    s.m_dIterationTolerance = Number(card, 2, "the tolerance");
    s.m_nIterationLine = m_nLine;
  }
  else if (IsWords({"DEPTH", "CHECK"}) && m_tokens.size() == 2)
  {
    if (s.m_bDepthCheck)
      Fail("DEPTH CHECK", "given twice in one stage");
    s.m_bDepthCheck = TRUE;
  }
  else if (IsWords({"GROUND", "SETTLEMENT"}) && m_tokens.size() <= 3)
  {
    if (s.m_bGroundSettlement)
      Fail("GROUND SETTLEMENT", "given twice in one stage");
    s.m_bGroundSettlement = TRUE;
    // The width is optional; without it the field keeps its initial value.
    if (m_tokens.size() == 3)
      s.m_dSettlementWidth = Number("GROUND SETTLEMENT", 2, "the excavation width");
    s.m_nSettlementLine = m_nLine;
  }
  else
    return false;
  return true;
}

// Fills the pressures and loads of the current stage, with the same meaning of false as in
// ReadStageSetting. Most cards may appear once per stage; LOAD and the PECK cards may be repeated.
bool CDeckReader::ReadStageLoading(const CString& card)
{
  WallDeckStage& s = *m_pStage;
  if (Is(0, "RANKINE") || Is(0, "COULOMB"))
  {
    // Both theory words share one slot, so a stage with RANKINE and COULOMB fails just as one with
    // RANKINE twice.
    Once(s.m_theory, "RANKINE/COULOMB");
    const std::vector<double> v = Numbers(card, 1, 3, "two theory values and the wall friction angle");
    s.m_theory = WallDeckTheory{Is(0, "COULOMB") ? WallTheory::Coulomb : WallTheory::Rankine, v[0], v[1],
                                v[2], m_nLine};
  }
  else if (Is(0, "PECK") || Is(0, "PECK1") || Is(0, "PECK2"))
  {
    const std::vector<double> v = Numbers(card, 1, 6, "the six apparent-pressure values");
    WallDeckPeck peck;
    peck.m_nCard = Is(0, "PECK") ? 0 : Is(0, "PECK1") ? 1 : 2;
    for (int k = 0; k < 6; ++k)
      peck.m_dValue[k] = v[static_cast<std::size_t>(k)];
    peck.m_nLine = m_nLine;
    // Several cards are collected here without complaint; CheckStages notes that only the first
    // PECK or PECK2 counts.
    s.m_arrPeck.push_back(peck);
    if (peck.m_nCard == 1)
      Warn(card, "accepted and not used by this version");
  }
  else if (IsWords({"EARTH", "PRESSURE"}))
  {
    Once(s.m_earthPressure, "EARTH PRESSURE");
    s.m_earthPressure = WallDeckDiagram{PairList("EARTH PRESSURE", 2), m_nLine};
  }
  else if (IsWords({"WATER", "PRESSURE"}))
  {
    Once(s.m_waterPressure, "WATER PRESSURE");
    s.m_waterPressure = WallDeckDiagram{PairList("WATER PRESSURE", 2), m_nLine};
  }
  else if (Is(0, "SLOPE"))
  {
    Once(s.m_slope, "SLOPE");
    const std::vector<double> v = Numbers(card, 1, 2, "slope height and horizontal length");
    s.m_slope = WallDeckPair{v[0], v[1], m_nLine};
  }
  else if (Is(0, "GWL"))
  {
    Once(s.m_water, "GWL");
    const std::vector<double> v =
        Numbers(card, 1, 3, "water level of the retained side, of the excavation side, unit weight of water");
    s.m_water = WallDeckWater{v[0], v[1], v[2], m_nLine};
  }
  else if (Is(0, "SURCHARGE"))
  {
    Once(s.m_surcharge, "SURCHARGE");
    const std::vector<double> v = Numbers(card, 1, 2, "surcharge and a second value");
    s.m_surcharge = WallDeckPair{v[0], v[1], m_nLine};
  }
  else if (Is(0, "LOAD"))
  {
    WallDeckLoad load;
    load.m_dLevel = Number(card, 1, "the depth at which the load acts");
    // The level is token 1, so the list starts at token 2 and a blank has to separate them: "LOAD
    // 0 0,10,5,10" acts at depth 0 with the points (0, 10) and (5, 10).
    load.m_arrPoint = PairList(card, 2);
    load.m_nLine = m_nLine;
    if (s.m_arrLoad.size() >= static_cast<std::size_t>(MAX_WALL_DECK_ENTRIES))
      Fail(card, "too many loads in one stage");
    s.m_arrLoad.push_back(std::move(load));
  }
  else if (Is(0, "PRESSURE"))
  {
    Once(s.m_pressure, "PRESSURE");
    s.m_pressure = WallDeckDiagram{PairList(card, 1), m_nLine};
  }
  else
    return false;
  return true;
}

bool CDeckReader::ReadStageMembers()
{
  WallDeckStage& s = *m_pStage;
  if (Is(0, "CONSTRUCTION"))
    ReadMemberRef("CONSTRUCTION", s.m_arrInstall);
  else if (Is(0, "REMOVE"))
    ReadMemberRef("REMOVE", s.m_arrRemove);
  else
    return false;
  return true;
}

// Recognises cards whose values are not stored. They are still read in full, so a malformed one
// fails like any other card, and a correct one leaves a warning.
bool CDeckReader::ReadAcceptedCard(const CString& card)
{
  if (IsWords({"PROFILE", "CHANGE"}))
  {
    // Reading the three numbers before testing the count lets a missing one be reported by its
    // place; the test after it then catches surplus tokens.
    for (std::size_t i = 2; i < 5; ++i)
      Integer("PROFILE CHANGE", i, "a whole number");
    if (m_tokens.size() != 5)
      Fail("PROFILE CHANGE", "expected three whole numbers");
    Warn("PROFILE CHANGE", "accepted and not used by this version");
  }
  else if (Is(0, "ARCHING"))
  {
    Numbers(card, 1, 2, "two arching values");
    Warn(card, "accepted and not used by this version");
  }
  else if (Is(0, "VOID"))
  {
    if (m_tokens.size() != 2)
      Fail(card, "expected one whole number");
    Integer(card, 1, "the void number");
    Warn(card, "accepted and not used by this version");
  }
  else if (Is(0, "FILL"))
  {
    if (m_tokens.size() != 5)
      Fail(card, "expected a value, a number, a value and a number");
    Number(card, 1, "a value");
    Integer(card, 2, "a number");
    Number(card, 3, "a value");
    Integer(card, 4, "a number");
    Warn(card, "accepted and not used by this version");
  }
  else if (Is(0, "SLIP"))
  {
    if (m_tokens.size() != 3)
      Fail(card, "expected a number and a value");
    Integer(card, 1, "the slip number");
    Number(card, 2, "the slip value");
    Warn(card, "accepted and not used by this version");
  }
  else
    return false;
  return true;
}

// Handles a line that begins with a word after the first STEP. STEP and END come first, then the
// four readers in turn until one accepts the card; the list of model words below serves only to
// give a clearer message.
void CDeckReader::ReadStageCard()
{
  m_nTable = DeckTable::None;
  const CString card(std::string(m_tokens[0].m_text));
  if (Is(0, "STEP"))
    ReadStep();
  else if (Is(0, "END") && m_tokens.size() == 1)
    m_bEnded = true;
  else if (ReadStageSetting(card) || ReadStageLoading(card) || ReadStageMembers() || ReadAcceptedCard(card))
    return;
  else if (Is(0, "PROJECT") || Is(0, "UNIT") || Is(0, "SOIL") || Is(0, "PROFILE") || Is(0, "VWALL") ||
           Is(0, "STRUT") || Is(0, "ANCHOR") || Is(0, "SLAB") || Is(0, "WALL") || Is(0, "DIVISION") ||
           Is(0, "MINKS") || Is(0, "POINT") || Is(0, "NO"))
    Fail(card, "a model card after the first STEP");
  else
    Fail(card, "not a card of a stage");
}

} // namespace

// Reads the form of the deck only: words, counts, numbers and their order. Physical ranges and the
// sequence of stages are the task of CheckWallDeck, which should run on the result before a mesh
// or supports are made from it.
CWallDeck ReadWallDeck(std::string_view bytes, const std::function<bool()>& isCancelled)
{
  CDeckReader reader(bytes, isCancelled);
  return reader.Read();
}
