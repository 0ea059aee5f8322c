// Results of one analysed stage and the reader of one DAVOR stage block.
#include "Results/ResultStep.h"

#include "Model/WholeNumber.h"
#include "Results/ResultLineReader.h"
#include "Results/ResultText.h"

#include "Cp949.h"

#include <array>
#include <set>
#include <vector>

namespace
{

using NodeRow = std::array<double, CTDM_ResultStep::COLUMN_COUNT>;

// Field positions (start, width) of the nine nodal columns of a DAVOR node line.
// clang-format off
constexpr int kNodeField[CTDM_ResultStep::COLUMN_COUNT][2] = {
  {0, 4}, {5, 6}, {10, 8}, {18, 9}, {27, 9}, {36, 9}, {45, 9}, {54, 12}, {66, 11},
};
// clang-format on

NodeRow ReadNodeLine(std::string_view line)
{
  NodeRow row{};
  for (int c = 0; c < CTDM_ResultStep::COLUMN_COUNT; ++c)
  {
    // Columns 7 and 8 exist only on lines that reach them.
    if (c >= 7 && line.size() <= static_cast<std::size_t>(kNodeField[c][0]))
      continue;
    row[c] = ReadResultNumber(line, kNodeField[c][0], kNodeField[c][1]);
  }
  // The listing prints shear force and moment with the opposite sign convention.
  row[5] = 0.0 - row[5];
  row[6] = 0.0 - row[6];
  return row;
}

} // namespace

CTDM_ResultStep::CTDM_ResultStep() : m_nStep(-1), m_dExcavation(0), m_dActive(0), m_dPassive(0) {}

CTDM_ResultStep::~CTDM_ResultStep() = default;

BOOL CTDM_ResultStep::ReadStepResult(CResultLineReader& ar, int bDepthCheck, LONG nSettlementOnly)
{
  if (nSettlementOnly)
    return ReadSettlementOnly(ar);

  m_matResult.SetSize(0, 0, 0.0);
  m_arrSettleText.RemoveAll();
  std::vector<NodeRow> rows;
  std::set<LONG> nodes;
  bool bStarted = false; // the first node line (node 1 at depth 0) has been seen
  bool bSettle = false;
  bool bEnded = false;
  std::string line;
  while (ar.ReadString(line))
  {
    if (line.empty())
      continue;
    if (HasText(line, "Note"))
    {
      if (!bDepthCheck)
      {
        bEnded = true;
        break;
      }
      // The depth check follows the nodal table: look for its values and a table anew.
      bStarted = false;
    }
    if (HasText(line, "TOTAL SOLUTION TIME") || (bDepthCheck && HasText(line, "1.2 is recommended")) ||
        HasText(line, "Note. The results shown"))
    {
      bEnded = true;
      break;
    }
    if (bDepthCheck && !bStarted)
    {
      if (HasText(line, "Active"))
        m_dActive = ReadResultNumber(line, 28, 40);
      if (HasText(line, "Passive"))
        m_dPassive = ReadResultNumber(line, 28, 40);
    }
    if (HasText(line, "EXCAVATION DEPTH"))
      m_dExcavation = ReadResultNumber(line, 19);
    if (bSettle)
      m_arrSettleText.Add(CString(Cp949ToUtf8(line)));
    if (HasText(line, "see FOUNDATION ANALYSIS"))
      bSettle = true;
    if (!bStarted && HasText(line, " 1  0.00"))
      bStarted = true;
    // Node lines carry their node number in the first four characters; page headings, blank
    // fillers and the settlement table do not and are passed over.
    if (!bStarted || line.size() < 10 || !IsWholeNumberField(line, 0, 4))
      continue;
    const LONG node = TruncateToLong(ReadResultNumber(line, 0, 4));
    if (node < 1 || rows.size() >= static_cast<std::size_t>(MAX_NODES) || !nodes.insert(node).second)
      continue;
    rows.push_back(ReadNodeLine(line));
  }
  if (!bEnded)
    return FALSE;

  m_matResult.SetSize(static_cast<int>(rows.size()), COLUMN_COUNT, 0.0);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < COLUMN_COUNT; ++c)
      m_matResult(static_cast<int>(r), c) = rows[r][static_cast<std::size_t>(c)];
  return TRUE;
}

BOOL CTDM_ResultStep::ReadSettlementOnly(CResultLineReader& ar)
{
  static const std::string kOpen = ResultKey("굴착 주변의 지반침하 예측");
  static const std::string kClose = ResultKey("벽면으로부터 거리");
  m_arrSettleText.RemoveAll();
  bool bInside = false;
  std::string line;
  while (ar.ReadString(line))
  {
    if (HasText(line, "THE END"))
      return TRUE;
    if (line.empty() || HasText(line, "Next Page") || HasText(line, "Calculator") || HasText(line, "======"))
      continue;
    if (HasText(line, kOpen))
    {
      bInside = true;
      continue;
    }
    if (HasText(line, kClose))
    {
      bInside = false;
      continue;
    }
    if (bInside)
      m_arrSettleText.Add(CString(Cp949ToUtf8(line)));
  }
  return FALSE;
}
