// Reading an EXCAV deck card by card in its fixed order, each row by its fixed columns; fields
// after a name are taken from the end of the line by their widths.
#include "Deck/ExcavDeckReader.h"

#include "Deck/DeckReader.h"
#include "Deck/DeckText.h"
#include "Deck/WallDeckException.h"
#include "WallEngineErrors.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/StressUnits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace
{

// Next tests the cancel callback at line indexes 0, 4096, 8192 and so on, so a deck that is
// already cancelled stops before its first line is taken.
constexpr std::size_t kPollLines = 4096;
// Warnings past this number are counted but not stored; Read closes the list with one line that
// gives how many were left out.
constexpr std::size_t kMaxWarnings = 50;
// Layers follow each other within this gap (m).
constexpr double kLayerGap = 0.005;
// The deck has no field for this, so Read sets it for every EXCAV deck.
constexpr double kDivision = 0.1;
// The stage depths stand in fields of 10 columns, so a full line of them is 80 columns wide.
constexpr int kDepthsPerLine = 8;
// Stands in when the WATER/ row gives 0 for the unit weight, and in Finish when the deck has no
// WATER/ card.
constexpr double kWaterUnitWeight = 1.0;

// The cards in the order the deck gives them.
// clang-format off
const char* const kCards[] = {
  "LAYER/", "LOAD/", "HPILE/", "ANCHOR/", "WALE/", "WALL/", "WATER/", "BOTTOM/", "STEP/", "BACK/", "METH/",
};
// clang-format on
constexpr int kCardCount = static_cast<int>(sizeof(kCards) / sizeof(kCards[0]));
// Must stay the index of "STEP/" in kCards. The other case labels in Read are literal indexes into
// the same table, so a change in the order of kCards has to be carried over to them too.
constexpr int kStepCard = 8;

// Fields that are counted back from the end of the line rely on this: a trailing blank left in
// place would shift each of their columns.
std::string_view TrimRight(std::string_view s)
{
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s)
{
  s = TrimRight(s);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  return s;
}

// The card a line starts: its index in kCards, -1 for a line of values, -2 for an unknown card.
int CardOf(std::string_view line)
{
  // Only the first token decides. It may carry more text after the slash, as the test is for a
  // prefix. A blank line gives -1 like a line of values, so callers that must tell the two apart
  // also test for an empty line.
  const std::vector<CDeckToken> tokens = TokeniseDeckLine(line);
  if (tokens.empty())
    return -1;
  const std::string_view first = tokens[0].m_text;
  for (int i = 0; i < kCardCount; ++i)
  {
    const std::string_view card = kCards[i];
    if (first.substr(0, card.size()) == card)
      return i;
  }
  // A slash in the first token of a line that matches no card is taken for a misspelt or
  // unsupported card, so it ends a block of rows and is reported by Expect instead of being read
  // as data.
  return first.find('/') != std::string_view::npos ? -2 : -1;
}

// A support row of the deck, kept until the members are known.
struct SupportRow
{
  // The depth is stored without its sign. The install and remove numbers are one-based stage
  // numbers, with -1 for a support that stays in place; Finish checks them, as the number of
  // stages is not known when the row is read.
  double m_dDepth = 0, m_dSpacing = 0, m_dPrestress = 0, m_dLossRate = 0;
  int m_nMember = 0, m_nInstall = 0, m_nRemove = 0;
  int m_nLine = 0;
};

// Walks the deck once from top to bottom. Read dispatches on the card of the current line, each
// Read method consumes the rows of its card through Next, and what belongs to a stage (loads,
// water, theory, supports) waits in members because the stages come late in the deck. Finish then
// puts it all on the stages. An object serves for one deck, since position, card order and results
// are never reset.
class CExcavReader
{
public:
  // Holds a view of the bytes and a reference to the callback, so both must outlive the reader.
  // The views in m_lines point into the same bytes.
  CExcavReader(std::string_view bytes, const std::function<bool()>& isCancelled)
      : m_bytes(bytes), m_isCancelled(isCancelled)
  {
  }

  CWallDeck Read();

private:
  // Reports the current line. An error that belongs to an earlier line has to throw
  // CWallDeckException itself with that line's number and text, as ReadStages and Finish do.
  [[noreturn]] void Fail(const CString& card, const CString& problem) const
  {
    throw CWallDeckException(m_nLine, card, problem, m_line);
  }
  void Warn(const char* card, const char* what, int nLine = -1)
  {
    // The counter goes on past the limit so that Read can work out the number of warnings left
    // out.
    if (++m_nWarnings > kMaxWarnings)
      return;
    m_deck.m_arrWarning.push_back({nLine < 0 ? m_nLine : nLine, CString(card) + ": " + what});
  }
  // Moves to the next line; FALSE at the end of the deck.
  bool Next();
  // The next line as a line of values of card (not a card, not the end).
  void NextValues(const char* card, const char* what);
  // The count after a card's keyword (first token after it), 0 to the entry limit.
  int Count(const char* card, int limit);
  // Fields of the given widths from column start (or, with start < 0, ending at the line's end).
  std::vector<double> Fields(const char* card, int start, std::initializer_list<int> widths,
                             const char* what);
  // Appends the number in width columns from column at.
  void Field(const char* card, std::size_t at, std::size_t width, const char* what,
             std::vector<double>& values);
  int Whole(const char* card, double value, const char* what) const;
  // The card the current line starts must be card; cards come in order and at most once.
  void Expect(int card);

  void ReadLayers();
  void ReadLoads();
  void ReadSections();
  void ReadSupports();
  void SkipRows(const char* card, const char* what);
  void ReadWater();
  void ReadStages();
  void ReadStep(int index);
  void Finish();

  std::string_view m_bytes;
  const std::function<bool()>& m_isCancelled;
  std::vector<std::string_view> m_lines;
  // Zero-based index of the line to read next. After Next it equals m_nLine, the one-based number
  // of the current line, so m_lines[m_nNext] is a look ahead that consumes nothing.
  std::size_t m_nNext = 0;
  int m_nLine = 0;
  std::string_view m_line;
  int m_nCard = -1; // the last card read
  CWallDeck m_deck;
  std::size_t m_nWarnings = 0;

  std::vector<double> m_arrLayerTop;
  // Sum of q1 over the load rows that have no width.
  double m_dSurcharge = 0;
  // Line of the last row that added to the surcharge; 0 means there was none, and Finish uses it
  // as that flag.
  int m_nSurchargeLine = 0;
  std::vector<WallDeckLoad> m_arrLoad;
  std::optional<WallDeckWater> m_water;
  // Together they make up the number of support rows; the anchors come first, so a row index below
  // m_nAnchors is an anchor.
  int m_nAnchors = 0, m_nStruts = 0;
  std::vector<SupportRow> m_arrRow;
  double m_dBelow = 0; // BOTTOM/ value 1
  int m_nBottomLine = 0;
  // One depth per stage, without sign and never decreasing, so the last one is the deepest.
  std::vector<double> m_arrDepth;
  int m_nTheory = 0;
  double m_dWallFriction = 0;
  int m_nTheoryLine = 0;
};

// Every line is taken through here, skipped rows included, so that line numbers, the copy in
// m_arrLine, the length limit and the cancel test hold for the whole deck.
bool CExcavReader::Next()
{
  if (m_nNext >= m_lines.size())
    return false;
  if (m_nNext % kPollLines == 0 && m_isCancelled && m_isCancelled())
    throw CWallCancelledException();
  m_line = m_lines[m_nNext++];
  m_nLine = static_cast<int>(m_nNext);
  m_deck.m_arrLine.emplace_back(m_line);
  if (m_line.size() > MAX_WALL_DECK_LINE_BYTES)
  {
    CString problem;
    problem.Format("the line is longer than %d bytes", static_cast<int>(MAX_WALL_DECK_LINE_BYTES));
    Fail("", problem);
  }
  return true;
}

void CExcavReader::NextValues(const char* card, const char* what)
{
  CString problem;
  if (!Next())
  {
    problem.Format("the deck ends before %s (truncated?)", what);
    throw CWallDeckException(m_nLine, card, problem, m_line);
  }
  // Blank lines are refused inside a block of rows, though Read skips them between cards: a
  // missing row must not let the next one slide into its place.
  if (CardOf(m_line) != -1 || Trim(m_line).empty())
  {
    problem.Format("expected %s, found another line", what);
    Fail(card, problem);
  }
}

// Column values are read as doubles, so "3.0" passes as 3 while 2.5 fails. The limit of 1e9 keeps
// the cast within the range of a 32-bit int.
int CExcavReader::Whole(const char* card, double value, const char* what) const
{
  if (value != std::floor(value) || std::fabs(value) > 1e9)
  {
    CString problem;
    problem.Format("%s must be a whole number, found %g", what, value);
    Fail(card, problem);
  }
  return static_cast<int>(value);
}

// The count must be a token of its own, parted from the keyword by a blank. The limit is tested
// before any row is read, so a wild count cannot drive the row loop.
int CExcavReader::Count(const char* card, int limit)
{
  const std::vector<CDeckToken> tokens = TokeniseDeckLine(m_line);
  int count = 0;
  CString problem;
  if (tokens.size() < 2 || !ReadDeckInteger(tokens[1].m_text, count))
    Fail(card, "expected the number of rows after the card");
  if (count < 0 || count > limit)
  {
    problem.Format("the number of rows %d is outside 0 to %d", count, limit);
    Fail(card, problem);
  }
  return count;
}

void CExcavReader::Field(const char* card, std::size_t at, std::size_t width, const char* what,
                         std::vector<double>& values)
{
  const std::string_view line = TrimRight(m_line);
  CString problem;
  // Tested before substr, which throws when the start lies beyond the end. A field that starts on
  // the line but is cut short by its end is accepted, as its trailing blanks may have been
  // trimmed. Columns in the messages are one-based: offset 5 with width 10 is shown as 6-15.
  if (at >= line.size())
  {
    problem.Format("expected %s in columns %d-%d, found the end of the line", what, static_cast<int>(at) + 1,
                   static_cast<int>(at + width));
    Fail(card, problem);
  }
  const std::string_view text = Trim(line.substr(at, width));
  double value = 0;
  // An empty field is an error and not a zero, since the number form needs digits.
  if (!ReadDeckNumber(text, value))
  {
    if (IsNonFiniteDeckNumber(text))
      problem.Format("%s is not a finite number: \"%s\"", what, GetShownDeckText(text));
    else
      problem.Format("expected %s as a finite decimal number in columns %d-%d, found \"%s\"", what,
                     static_cast<int>(at) + 1, static_cast<int>(at + width), GetShownDeckText(text));
    Fail(card, problem);
  }
  values.push_back(value);
}

// With a start given, the line may not reach past the last field, though the last value may be
// short. With start < 0 the fields are laid against the end of the trimmed line, so a name of any
// length can stand before them.
std::vector<double> CExcavReader::Fields(const char* card, int start, std::initializer_list<int> widths,
                                         const char* what)
{
  const std::string_view line = TrimRight(m_line);
  std::size_t total = 0;
  for (int w : widths)
    total += static_cast<std::size_t>(w);
  std::size_t at = 0;
  if (start < 0)
  {
    if (line.size() < total)
    {
      CString problem;
      problem.Format("expected %d values (%s) at the end of the line", static_cast<int>(widths.size()), what);
      Fail(card, problem);
    }
    // For widths that add up to 50 on a line of 72 bytes the first field starts at offset 22.
    at = line.size() - total;
  }
  else
  {
    at = static_cast<std::size_t>(start);
    if (line.size() > at + total)
    {
      CString problem;
      problem.Format("text after the last of the %d values (%s)", static_cast<int>(widths.size()), what);
      Fail(card, problem);
    }
  }
  std::vector<double> values;
  int n = 0;
  for (int w : widths)
  {
    CString which;
    which.Format("value %d (%s)", ++n, what);
    Field(card, at, static_cast<std::size_t>(w), which.GetString(), values);
    at += static_cast<std::size_t>(w);
  }
  return values;
}

void CExcavReader::Expect(int card)
{
  const int found = CardOf(m_line);
  // A card may be left out, as only a step forward in kCards is asked for; the same card a second
  // time fails because its index is no longer greater than m_nCard.
  if (found == card && card > m_nCard)
  {
    m_nCard = card;
    return;
  }
  CString problem;
  if (found == -2)
    problem.Format("an unknown card where %s was expected", kCards[card]);
  else if (found == -1)
    problem.Format("a line of values where the card %s was expected", kCards[card]);
  else
    problem.Format("the card %s is out of order (expected %s)", kCards[found], kCards[card]);
  // Names the card that was found when it is a known one, else the card that was expected.
  Fail(kCards[found >= 0 ? found : card], problem);
}

// Each row makes one soil and one layer with the same index; Finish relies on that pairing when it
// takes the depth of a soil from m_arrLayer.
void CExcavReader::ReadLayers()
{
  const int count = Count("LAYER/", MAX_WALL_DECK_ENTRIES);
  if (count == 0)
    Fail("LAYER/", "the deck has no soil layer");
  double previous = 0;
  for (int i = 0; i < count; ++i)
  {
    NextValues("LAYER/", "a layer row");
    // The columns that are not used further must still hold numbers, or the row is refused.
    const std::vector<double> v = Fields("LAYER/", 0, {5, 10, 10, 10, 5, 10, 10, 5, 5, 10},
                                         "counter, top, bottom, γt, N, c, φ, -, τ, Ks");
    if (Whole("LAYER/", v[0], "the counter") != i + 1)
      Fail("LAYER/", "the layer counter is out of sequence");
    const double top = std::fabs(v[1]), bottom = std::fabs(v[2]);
    // As previous starts at 0, the first layer must begin at the ground surface. After a layer
    // that ends at 3.000 a top of 3.004 passes and 3.010 fails. Only the bottom goes into the
    // deck's layers, so a small gap that passes leaves no hole.
    if (std::fabs(top - previous) > kLayerGap)
    {
      CString problem;
      problem.Format("the layer starts at %s m, but the layer above ends at %s m",
                     GetShownDeckNumber(top, 3).c_str(), GetShownDeckNumber(previous, 3).c_str());
      Fail("LAYER/", problem);
    }
    if (bottom <= top)
      Fail("LAYER/", "the layer's bottom is not below its top");
    if (v[3] <= 0 || v[6] < 0 || v[6] >= 90 || v[5] < 0 || v[9] < 0)
      Fail("LAYER/", "γt must be positive, c and Ks not negative, φ from 0 to below 90°");
    WallDeckSoil soil;
    CString name;
    name.Format("LAYER %d", i + 1);
    soil.m_strName = name.str();
    soil.m_dUnitWeight = v[3];
    // The deck gives one value each for cohesion, friction and Ks, so both members of each pair
    // get the same one.
    soil.m_dCohesion = soil.m_dCohesionExc = v[5];
    soil.m_dFriction = soil.m_dFrictionExc = v[6];
    soil.m_dKs = soil.m_dKsExc = v[9];
    soil.m_nLine = m_nLine;
    m_deck.m_arrSoil.push_back(soil);
    m_deck.m_arrLayer.push_back({bottom, i, i, m_nLine});
    m_arrLayerTop.push_back(top);
    previous = bottom;
  }
}

void CExcavReader::ReadLoads()
{
  const int count = Count("LOAD/", MAX_WALL_DECK_ENTRIES);
  for (int i = 0; i < count; ++i)
  {
    NextValues("LOAD/", "a load row");
    const std::vector<double> v = Fields("LOAD/", 0, {5, 10, 10, 10, 10}, "counter, x1, x2, q1, q2");
    if (Whole("LOAD/", v[0], "the counter") != i + 1)
      Fail("LOAD/", "the load counter is out of sequence");
    // A row without width (x2 not beyond x1) is a uniform surcharge. Such rows add up: q1 of 1.0
    // and of 0.5 give 1.5, and q2 is not used. This comes before the test of x1, which applies to
    // strip loads alone.
    if (v[2] <= v[1])
    {
      m_dSurcharge += v[3];
      m_nSurchargeLine = m_nLine;
      continue;
    }
    if (v[1] < 0)
      Fail("LOAD/", "a load cannot start on the excavation side of the wall (x1 < 0)");
    WallDeckLoad load;
    // The load runs in a straight line from q1 at x1 to q2 at x2.
    load.m_arrPoint = {{v[1], v[3]}, {v[2], v[4]}};
    load.m_nLine = m_nLine;
    m_arrLoad.push_back(load);
  }
}

void CExcavReader::ReadSections()
{
  const int count = Count("HPILE/", MAX_WALL_DECK_ENTRIES);
  if (count == 0)
    Fail("HPILE/", "the deck has no wall section");
  for (int i = 0; i < count; ++i)
  {
    NextValues("HPILE/", "the first line of a wall section");
    // The section takes two lines; errors and warnings about the section as a whole should point
    // to the first, and m_nLine moves on with the second.
    const int first = m_nLine;
    std::vector<double> counter;
    Field("HPILE/", 0, 5, "the counter", counter);
    Field("HPILE/", 5, 5, "the kind", counter);
    if (Whole("HPILE/", counter[0], "the counter") != i + 1)
      Fail("HPILE/", "the section counter is out of sequence");
    const int kind = Whole("HPILE/", counter[1], "the kind");
    if (kind < 1 || kind > 5)
      Fail("HPILE/", "the kind must be 1 (H-pile), 2 (rail), 3 or 5 (concrete) or 4 (sheet pile)");
    // Taken from the end because a name of free length stands between the kind and these values.
    const std::vector<double> e = Fields("HPILE/", -1, {10, 10, 10, 10, 5, 5}, "e1-e6");
    NextValues("HPILE/", "the second line of a wall section");
    const std::vector<double> f = Fields("HPILE/", 10, {10, 10, 10, 10, 10, 10}, "e7-e12");
    // A further section is still read in full, so a broken one stops the deck, but its values are
    // not checked for sign and do not reach the result.
    if (i > 0)
    {
      Warn("HPILE/", "a further wall section is not used: the first one is the wall over its whole length",
           first);
      continue;
    }
    if (f[0] <= 0 || f[1] <= 0 || f[2] <= 0)
      Fail("HPILE/", "the modulus, area and moment of inertia must be positive");
    WallDeckSection section;
    section.m_dModulus = f[0] * kTonfM2PerKgfCm2;
    section.m_dArea = f[1] * kM2PerCm2;
    section.m_dInertia = f[2] * kM4PerCm4;
    section.m_nLine = first;
    // Kind 4, the sheet pile, is left out: its area and inertia are used as given and e6 is not
    // looked at.
    if (kind == 1 || kind == 2 || kind == 3 || kind == 5)
    {
      const double spacing = e[5];
      if (spacing <= 0)
        Fail("HPILE/", "the spacing (e6) must be positive");
      // Piles and rails keep the area and inertia of a single pile and pass on spacing and widths
      // instead. A flange of 300 mm gives m_dWidth2 = 0.9 m and m_dWidth3 = 0.3 m.
      if (kind <= 2)
      {
        if (e[1] <= 0)
          Fail("HPILE/", "the flange width B (e2) must be positive");
        section.m_dWidth1 = spacing;
        section.m_dWidth2 = 3.0 * e[1] * kMPerMm;
        section.m_dWidth3 = e[1] * kMPerMm;
      }
      else
      {
        // Concrete kinds are spread over the spacing to values per metre of wall: 0.8 m² at 2 m
        // becomes 0.4 m² per metre.
        section.m_dArea /= spacing;
        section.m_dInertia /= spacing;
      }
    }
    m_deck.m_arrSection.push_back(section);
  }
}

// The block has up to four parts in a fixed order: anchor properties, strut properties, optional
// nail and tie-cable rows, then one support row for each anchor and strut. The support rows
// complete the members made in the first two parts.
void CExcavReader::ReadSupports()
{
  // The header: "ANCHOR/ " n slabs 240.0 name (slabs + struts) values 1-6.
  const std::string_view line = TrimRight(m_line);
  std::vector<double> head;
  const std::vector<CDeckToken> tokens = TokeniseDeckLine(line);
  int rows = 0;
  if (tokens.size() < 2 || !ReadDeckInteger(tokens[1].m_text, rows))
    Fail("ANCHOR/", "expected the number of support rows after the card");
  if (rows < 0 || rows > MAX_WALL_DECK_ENTRIES)
    Fail("ANCHOR/", "the number of support rows is outside 0 to 999");
  // With no rows the rest of the header is not read, so it may be missing.
  if (rows == 0)
    return;
  // The slab count sits in the five columns right behind the row count, wherever that token ends.
  Field("ANCHOR/", tokens[1].m_nOffset + tokens[1].m_text.size(), 5, "the number of slabs", head);
  const std::vector<double> tail = Fields("ANCHOR/", -1, {5, 5, 5, 5, 5, 5, 5}, "slabs + struts, values 1-6");
  const int slabs = Whole("ANCHOR/", head[0], "the number of slabs");
  // With 5 rows, 1 slab and a sum of 3 there are 2 struts, which leaves 3 anchors. The test below
  // that struts do not exceed the rows keeps the number of anchors from going negative.
  const int struts = Whole("ANCHOR/", tail[0], "slabs + struts") - slabs;
  if (slabs < 0 || struts < 0 || struts > rows)
    Fail("ANCHOR/", "the numbers of slabs and struts do not fit the number of support rows");
  m_nStruts = struts;
  m_nAnchors = rows - struts;
  const bool bNails = tail[5] > 0, bTies = Whole("ANCHOR/", tail[6], "value 6") > 0;

  for (int i = 0; i < m_nAnchors; ++i)
  {
    NextValues("ANCHOR/", "an anchor row");
    const std::vector<double> v =
        Fields("ANCHOR/", 0, {10, 10, 10, 10, 10, 10}, "E, A, length, angle, e5, e6");
    if (v[0] < 0 || v[1] <= 0 || v[2] <= 0)
      Fail("ANCHOR/", "an anchor needs a positive area and length and a modulus not negative");
    WallDeckSupport s;
    s.m_nKind = WallMemberKind::Anchor;
    s.m_dModulus = v[0] * kTonfM2PerKgfCm2;
    s.m_dArea = v[1] * kM2PerCm2;
    s.m_dLength = v[2];
    s.m_dAngle = v[3];
    s.m_nLine = m_nLine;
    m_deck.m_arrAnchor.push_back(s);
  }
  for (int i = 0; i < m_nStruts; ++i)
  {
    NextValues("ANCHOR/", "a strut row");
    std::vector<double> number;
    Field("ANCHOR/", 0, 5, "the strut number", number);
    if (Whole("ANCHOR/", number[0], "the strut number") != i + 1)
      Fail("ANCHOR/", "the strut number is out of sequence");
    // The strut's name stands between its number and these columns, hence the reading from the
    // end. The angle comes first here, while in an anchor row it is the fourth value.
    const std::vector<double> v =
        Fields("ANCHOR/", -1, {5, 10, 10, 10, 10, 10}, "angle, E, A, e4, length, e6");
    if (v[1] < 0 || v[2] <= 0 || v[4] <= 0 || v[0] < 0 || v[0] >= 90)
      Fail("ANCHOR/", "a strut needs a positive area and length, a modulus not negative and an angle "
                      "from 0 to below 90°");
    WallDeckSupport s;
    s.m_nKind = WallMemberKind::Strut;
    s.m_dAngle = v[0];
    s.m_dModulus = v[1] * kTonfM2PerKgfCm2;
    s.m_dArea = v[2] * kM2PerCm2;
    s.m_dLength = v[4];
    s.m_nLine = m_nLine;
    m_deck.m_arrStrut.push_back(s);
  }
  // Nail and tie-cable rows (a name, then 7 or 4 numbers) up to the first support row.
  while ((bNails || bTies) && m_nNext < m_lines.size())
  {
    // Looks at the line without taking it, because the first support row must still be there for
    // the loop below.
    const std::string_view peek = m_lines[m_nNext];
    int counter = 0;
    // A whole number in the first five columns is the counter of a support row; a nail or
    // tie-cable row starts with a name there.
    if (ReadDeckInteger(Trim(peek.substr(0, std::min<std::size_t>(5, peek.size()))), counter))
      break;
    NextValues("ANCHOR/", "a nail or tie-cable row");
    const std::vector<CDeckToken> t = TokeniseDeckLine(m_line);
    std::size_t numbers = 0;
    double ignored = 0;
    // Counts the numbers from the end of the line back to the name, so a name of several words
    // does no harm.
    while (numbers < t.size() && ReadDeckNumber(t[t.size() - 1 - numbers].m_text, ignored))
      ++numbers;
    if (numbers != 7 && numbers != 4)
      Fail("ANCHOR/", "a nail row has 7 numbers after its name and a tie-cable row 4");
    Warn("ANCHOR/", numbers == 7 ? "a soil-nail row is not used (nails are written as anchor rows)"
                                 : "a tie-cable row is not used (tie cables are written as anchor rows)");
  }
  for (int i = 0; i < rows; ++i)
  {
    NextValues("ANCHOR/", "a support row");
    const std::vector<double> v = Fields("ANCHOR/", 0, {5, 5, 10, 10, 10, 10, 10, 5, 5, 10},
                                         "counter, member, depth, spacing, prestress, loss, -, stages, -");
    if (Whole("ANCHOR/", v[0], "the counter") != i + 1)
      Fail("ANCHOR/", "the support row counter is out of sequence");
    const bool bAnchor = i < m_nAnchors;
    const int member = Whole("ANCHOR/", v[1], "number 1");
    const int members = bAnchor ? m_nAnchors : m_nStruts;
    // The member numbers restart for the struts: with 3 anchors the fourth row must name strut 1.
    const int expected = bAnchor ? i + 1 : i + 1 - m_nAnchors;
    // Tested apart from the order so that a member that does not exist gets its own message. It
    // also keeps member - 1 a valid index for the lookup below.
    if (member < 1 || member > members)
    {
      CString problem;
      problem.Format("the support row names %s row %d, which does not exist (%d rows)",
                     bAnchor ? "anchor" : "strut", member, members);
      Fail("ANCHOR/", problem);
    }
    if (member != expected)
    {
      CString problem;
      problem.Format("the support row names %s row %d where row %d is due", bAnchor ? "anchor" : "strut",
                     member, expected);
      Fail("ANCHOR/", problem);
    }
    if (v[3] <= 0 || v[5] < 0 || v[5] >= 100)
      Fail("ANCHOR/", "the spacing must be positive and the loss rate from 0 to below 100 %");
    SupportRow row;
    row.m_dDepth = std::fabs(v[2]);
    row.m_dSpacing = v[3];
    row.m_dPrestress = v[4];
    row.m_dLossRate = v[5];
    row.m_nMember = member;
    row.m_nInstall = Whole("ANCHOR/", v[7], "number 2");
    row.m_nRemove = Whole("ANCHOR/", v[8], "number 3");
    row.m_nLine = m_nLine;
    WallDeckSupport& s = bAnchor ? m_deck.m_arrAnchor[static_cast<std::size_t>(member - 1)]
                                 : m_deck.m_arrStrut[static_cast<std::size_t>(member - 1)];
    s.m_dDepth = row.m_dDepth;
    s.m_dSpacing = row.m_dSpacing;
    s.m_dPrestress = row.m_dPrestress;
    s.m_dLossRate = row.m_dLossRate;
    // Kept as well as copied to the member, since Finish still needs the stage numbers and the
    // line.
    m_arrRow.push_back(row);
  }
}

// Rows of a card that is not part of the wall analysis, up to the next card; a warning when it
// has any (what null: none).
void CExcavReader::SkipRows(const char* card, const char* what)
{
  const int nLine = m_nLine;
  bool bRows = false;
  // Stops in front of the next card, known or unknown, and leaves it for Read, which checks its
  // order. Blank lines are passed over but do not count as rows for the warning.
  while (m_nNext < m_lines.size() && CardOf(m_lines[m_nNext]) == -1)
  {
    Next();
    bRows = bRows || !Trim(m_line).empty();
  }
  if (bRows && what)
    Warn(card, what, nLine);
}

void CExcavReader::ReadWater()
{
  NextValues("WATER/", "the water row");
  const std::vector<double> v = Fields("WATER/", 0, {10, 10, 10, 10}, "levels, γw, -");
  if (v[2] < 0)
    Fail("WATER/", "the unit weight of water must not be negative");
  WallDeckWater water;
  // Levels may be written with either sign and are kept as depths.
  water.m_dRetained = std::fabs(v[0]);
  water.m_dExcavation = std::fabs(v[1]);
  water.m_dUnitWeight = v[2] > 0 ? v[2] : kWaterUnitWeight;
  water.m_nLine = m_nLine;
  // Held back until Finish, because the stage that receives it does not exist yet.
  m_water = water;
}

// Reads the BOTTOM/ card, its lines of depths and all STEP/ cards in one go, as the number of
// stages on the first sets how many of the others must follow.
void CExcavReader::ReadStages()
{
  // "BOTTOM/ " then numbers 1-3, the stage count and values 1-8 in fixed columns.
  const std::vector<double> b =
      Fields("BOTTOM/", 8, {2, 5, 5, 5, 10, 5, 5, 5, 5, 5, 10, 5}, "numbers 1-3, stages, values 1-8");
  const int count = Whole("BOTTOM/", b[3], "the number of stages");
  if (count < 1 || count > MAX_WALL_DECK_STAGES)
  {
    CString problem;
    problem.Format("the number of stages %d is outside 1 to %d", count, MAX_WALL_DECK_STAGES);
    Fail("BOTTOM/", problem);
  }
  m_dBelow = b[4];
  m_nBottomLine = m_nLine;
  // The element length is fixed for EXCAV decks; the checks name the stage card for it.
  m_deck.m_nDivisionLine = m_nLine;
  // Eleven stages take two lines, with 8 and then 3 depths; the second may then not reach beyond
  // column 30.
  for (int i = 0; i < count; i += kDepthsPerLine)
  {
    NextValues("BOTTOM/", "the stage depths");
    const int n = std::min(kDepthsPerLine, count - i);
    std::vector<double> values;
    for (int k = 0; k < n; ++k)
      Field("BOTTOM/", static_cast<std::size_t>(10 * k), 10, "a stage depth", values);
    if (TrimRight(m_line).size() > static_cast<std::size_t>(10 * n))
      Fail("BOTTOM/", "more stage depths on the line than stages");
    for (double z : values)
    {
      const double depth = std::fabs(z);
      // Equal depths are allowed, for a stage that changes supports without digging. Finish takes
      // the last depth as the deepest one.
      if (!m_arrDepth.empty() && depth < m_arrDepth.back())
        Fail("BOTTOM/", "a stage depth is less than the one before");
      m_arrDepth.push_back(depth);
    }
  }
  // Thrown directly because the current line is by now the last line of depths, while the value at
  // fault stands on the BOTTOM/ line.
  if (m_dBelow <= 0)
    throw CWallDeckException(m_nBottomLine, "BOTTOM/",
                             "the tip is not below the deepest stage (value 1 <= 0)",
                             m_lines[static_cast<std::size_t>(m_nBottomLine - 1)]);
  for (int i = 0; i < count; ++i)
  {
    if (!Next())
      throw CWallDeckException(m_nLine, "STEP/", "the deck ends before all its STEP/ cards (truncated?)",
                               m_line);
    Expect(kStepCard);
    // Expect asks for a card beyond the last one read, so the position is set back by one before
    // each further STEP/. After the loop it is put right, and a surplus STEP/ card is then refused
    // as out of order.
    m_nCard = kStepCard - 1; // STEP/ cards repeat
    ReadStep(i);
  }
  m_nCard = kStepCard;
}

void CExcavReader::ReadStep(int index)
{
  const std::vector<double> v =
      Fields("STEP/", 5, {5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10}, "numbers 1-8, values 1-3");
  if (Whole("STEP/", v[0], "number 1") != index + 1)
  {
    CString problem;
    problem.Format("expected stage number %d", index + 1);
    Fail("STEP/", problem);
  }
  WallDeckStage stage;
  stage.m_nNumber = index + 1;
  stage.m_nLine = m_nLine;
  stage.m_dExcavation = m_arrDepth[static_cast<std::size_t>(index)];
  stage.m_nExcavationLine = m_nLine;
  // Theory and wall friction hold for the whole deck and are taken from the first stage; these
  // numbers on later STEP/ cards are not used.
  if (index == 0)
  {
    m_nTheory = Whole("STEP/", v[1], "number 2");
    if (m_nTheory < 0 || m_nTheory > 3)
      Fail("STEP/", "the earth-pressure theory must be 0 (Rankine), 1 (Coulomb), 2 (Caquot) or 3 (at rest)");
    m_dWallFriction = v[8];
    m_nTheoryLine = m_nLine;
  }
  bool bBlock = false;
  // Takes all lines up to the next card, with one warning per stage however many block lines there
  // are.
  while (m_nNext < m_lines.size() && CardOf(m_lines[m_nNext]) == -1)
  {
    Next();
    if (!bBlock && !Trim(m_line).empty())
      Warn("STEP/", "the stage's block lines are not used");
    bBlock = bBlock || !Trim(m_line).empty();
  }
  m_deck.m_arrStage.push_back(stage);
}

// The loads, water, theory and supports on the stages, and the wall down to its tip.
void CExcavReader::Finish()
{
  WallDeckStage& first = m_deck.m_arrStage.front();
  const int stages = static_cast<int>(m_deck.m_arrStage.size());
  WallDeckTheory theory;
  // 0 gives Rankine, 1 and 2 give Coulomb. At rest (3) is set to Rankine below and also gets its
  // own pressure diagrams at the end.
  theory.m_nTheory = m_nTheory == 0 ? WallTheory::Rankine : WallTheory::Coulomb;
  theory.m_dWallFriction = m_dWallFriction;
  theory.m_nLine = m_nTheoryLine;
  if (m_nTheory == 2)
    Warn("STEP/", "Caquot's earth pressure is analysed with Coulomb's coefficients", m_nTheoryLine);
  if (m_nTheory == 3)
    theory.m_nTheory = WallTheory::Rankine;
  first.m_theory = theory;
  if (m_nSurchargeLine > 0)
    first.m_surcharge = WallDeckPair{m_dSurcharge, 0, m_nSurchargeLine};
  first.m_arrLoad = m_arrLoad;
  if (m_water)
    first.m_water = m_water;
  const double gammaW = m_water ? m_water->m_dUnitWeight : kWaterUnitWeight;
  // A soil of 1.8 in water of 1.0 gets 0.8; one lighter than water gets 0 and not a negative
  // weight.
  for (WallDeckSoil& soil : m_deck.m_arrSoil)
    soil.m_dSubmergedWeight = std::max(0.0, soil.m_dUnitWeight - gammaW);

  // With a deepest stage at 10 m and 5 m below it the wall ends at 15 m. The tip lies below every
  // stage, since ReadStages refuses a value 1 that is not positive.
  const double tip = m_arrDepth.back() + m_dBelow;
  m_deck.m_arrSection.front().m_dBottom = tip;

  for (std::size_t i = 0; i < m_arrRow.size(); ++i)
  {
    const SupportRow& row = m_arrRow[i];
    const WallMemberKind kind =
        static_cast<int>(i) < m_nAnchors ? WallMemberKind::Anchor : WallMemberKind::Strut;
    // The current line is the deck's last one by now, so the error takes number and text from the
    // stored row.
    auto bad = [&](const char* what)
    {
      throw CWallDeckException(row.m_nLine, "ANCHOR/", what,
                               m_lines[static_cast<std::size_t>(row.m_nLine - 1)]);
    };
    // Number 2 = 0: a support the excavation never reaches, never installed.
    if (row.m_nInstall == 0 && row.m_nRemove == -1)
      continue;
    if (row.m_nInstall < 1 || row.m_nInstall > stages)
      bad("the stage of installation (number 2) is not a stage of the deck (0: never installed)");
    // Removal in the stage of installation is refused too: installed in stage 2, a support can go
    // in stage 3 at the earliest.
    if (row.m_nRemove != -1 && (row.m_nRemove <= row.m_nInstall || row.m_nRemove > stages))
      bad("the stage of removal (number 3) is neither -1 nor a stage after the installation");
    if (row.m_dDepth >= tip)
      bad("the support lies below the wall tip");
    m_deck.m_arrStage[static_cast<std::size_t>(row.m_nInstall - 1)].m_arrInstall.push_back(
        {kind, row.m_nMember, row.m_nLine});
    if (row.m_nRemove != -1)
      m_deck.m_arrStage[static_cast<std::size_t>(row.m_nRemove - 1)].m_arrRemove.push_back(
          {kind, row.m_nMember, row.m_nLine});
  }

  if (m_nTheory == 3)
  {
    // At rest: K0 σ'v on the retained side above each stage's excavation level as a fixed
    // diagram, K0 = 1 - sin φ per layer; below it the side keeps its springs and active limit.
    std::vector<WallDeckPoint> points;
    // Without a WATER/ card the level is put below the tip, so no part of the soil counts as
    // submerged.
    const double water = m_water ? m_water->m_dRetained : tip + 1.0;
    double sigma = m_dSurcharge, z = 0;
    // Adds up the vertical stress from the surcharge downwards. With surcharge 1, weight 1.8,
    // submerged weight 0.8, φ = 30° (K0 = 0.5) and water at 4 m in a layer down to 10 m, the
    // stress is 1, 8.2 and 13, and the points are (0, 0.5), (4, 4.1) and (10, 6.5).
    for (std::size_t i = 0; i < m_deck.m_arrSoil.size() && z < tip; ++i)
    {
      const WallDeckSoil& soil = m_deck.m_arrSoil[i];
      const double k0 = 1.0 - std::sin(ToRadianPiFirst(soil.m_dFriction));
      // The last layer is stretched to the tip when the deck's layers end above it, so the points
      // cover the whole wall.
      const double bottom =
          i + 1 == m_deck.m_arrSoil.size() ? tip : std::min(tip, m_deck.m_arrLayer[i].m_dDepth);
      // A point at the top of each layer with the layer's own K0. At a boundary it shares its
      // depth with the last point above, which gives the diagram its step there.
      points.push_back({z, k0 * sigma});
      // Two steps per layer: to the water level, held within the layer, and on to the bottom. A
      // layer wholly above or below the water has one step of no length, which is skipped.
      for (const double to : {std::clamp(water, z, bottom), bottom})
      {
        const double top = z;
        if (to <= top)
          continue;
        sigma += (top >= water ? soil.m_dSubmergedWeight : soil.m_dUnitWeight) * (to - top);
        z = to;
        points.push_back({z, k0 * sigma});
      }
    }
    for (WallDeckStage& stage : m_deck.m_arrStage)
    {
      const double level = *stage.m_dExcavation;
      WallDeckDiagram diagram;
      diagram.m_nLine = m_nTheoryLine;
      // Cuts the points at the excavation level. For a level of 2 m between (0, 0.5) and (4, 4.1)
      // t is 0.5 and the last point (2, 2.3). A stage with level 0 gets a diagram without points.
      for (std::size_t i = 0; i < points.size() && level > 0; ++i)
      {
        if (points[i].m_dX < level)
        {
          diagram.m_arrPoint.push_back(points[i]);
          continue;
        }
        // The first point lies at depth 0 and the level is above 0, so i is at least 1 here.
        const WallDeckPoint& a = points[i - 1];
        const WallDeckPoint& b = points[i];
        const double t = b.m_dX > a.m_dX ? (level - a.m_dX) / (b.m_dX - a.m_dX) : 1.0;
        diagram.m_arrPoint.push_back({level, a.m_dY + t * (b.m_dY - a.m_dY)});
        break;
      }
      stage.m_earthPressure = diagram;
    }
    Warn("STEP/",
         "at-rest earth pressure K0 = 1 - sin φ acts on the retained side above the excavation level",
         m_nTheoryLine);
  }
  // The settlement of the last stage is always given.
  m_deck.m_arrStage.back().m_bGroundSettlement = TRUE;
}

CWallDeck CExcavReader::Read()
{
  if (m_bytes.size() > MAX_WALL_DECK_BYTES)
    throw CWallDeckException(0, "", "the deck is larger than a deck may be");
  m_lines = SplitDeckLines(m_bytes);
  if (m_lines.size() > MAX_WALL_DECK_LINES)
    throw CWallDeckException(0, "", "the deck has too many lines");
  // The first line may hold anything; it is recorded but not interpreted.
  if (!Next())
    throw CWallDeckException(0, "", "the deck is empty");
  if (!Next() || m_line.substr(0, 6) != "TITLE/")
    Fail("TITLE/", "the second line must be the TITLE/ card");
  m_deck.m_strTitle = std::string(Trim(m_line.substr(6)));
  m_deck.m_nUnit = WallUnitSystem::TonfMetre;
  m_deck.m_bUnit = TRUE;
  m_deck.m_dDivision = kDivision;

  bool bStages = false;
  while (Next())
  {
    if (Trim(m_line).empty())
      continue;
    const int card = CardOf(m_line);
    // For a line that is no known card this call is meant to fail: it passes the card after the
    // last one read, so that the message can name it. After LAYER/ that is LOAD/, and the minimum
    // keeps the index within kCards at the end of the list.
    Expect(card < 0 ? std::min(kCardCount - 1, m_nCard + 1) : card);
    switch (card)
    {
    case 0:
      ReadLayers();
      break;
    case 1:
      ReadLoads();
      break;
    case 2:
      // Expect lets cards be left out, so a card that another one depends on has to be asked for
      // here.
      if (m_deck.m_arrSoil.empty())
        Fail("HPILE/", "the LAYER/ card must come first");
      ReadSections();
      break;
    case 3:
      ReadSupports();
      break;
    case 4:
      SkipRows("WALE/", "wales are not part of the wall analysis");
      break;
    case 5:
      SkipRows("WALL/", "permanent walls are not part of the wall analysis");
      break;
    case 6:
      ReadWater();
      break;
    case 7:
      if (m_deck.m_arrSection.empty())
        Fail("BOTTOM/", "the deck has no HPILE/ card before its stages");
      ReadStages();
      bStages = true;
      break;
    // Reached when no BOTTOM/ card came before, as ReadStages takes the STEP/ cards that follow
    // it. Fail does not return, so control does not run on into the next case.
    case kStepCard:
      Fail("STEP/", "a STEP/ card before the BOTTOM/ card and its stage depths");
    case 9:
    case 10:
      SkipRows(kCards[card], nullptr);
      break;
    default:
      break;
    }
  }
  // A card left out at the end of the deck is noticed here at the latest, before Finish uses its
  // data.
  if (m_deck.m_arrSoil.empty())
    throw CWallDeckException(0, "LAYER/", "the deck has no LAYER/ card");
  if (m_deck.m_arrSection.empty())
    throw CWallDeckException(0, "HPILE/", "the deck has no HPILE/ card: there is no wall to analyse");
  if (!bStages)
    throw CWallDeckException(0, "BOTTOM/",
                             "the deck has no BOTTOM/ card and no stages: there is nothing to analyse");
  Finish();
  // With 53 warnings the list holds the first 50 and a line that says 3 more are not listed.
  if (m_nWarnings > kMaxWarnings)
  {
    CString text;
    text.Format("%d further warnings not listed", static_cast<int>(m_nWarnings - kMaxWarnings));
    m_deck.m_arrWarning.push_back({0, text});
  }
  return m_deck;
}

} // namespace

// Looks at the start of the second line alone, the same mark that Read insists on, so the deck
// need not be split or read to tell its kind.
bool IsExcavDeck(std::string_view bytes)
{
  const std::size_t end = bytes.find('\n');
  return end != std::string_view::npos && bytes.substr(end + 1, 6) == "TITLE/";
}

// Gives a complete deck or throws: CWallDeckException for a deck that cannot be read,
// CWallCancelledException when the callback returns true. An empty callback means the reading
// cannot be cancelled.
CWallDeck ReadExcavDeck(std::string_view bytes, const std::function<bool()>& isCancelled)
{
  CExcavReader reader(bytes, isCancelled);
  return reader.Read();
}
