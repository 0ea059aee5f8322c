// Reading DAVOR's ".tot" summary: the pile-force table and the strut and anchor force tables,
// whose column blocks are sized from their headings and checked against each other and the model.
#include "Model/TDM_Manager.h"

#include "Model/WholeNumber.h"
#include "Results/ResultLimits.h"
#include "Results/ResultLineReader.h"
#include "Results/ResultText.h"

#include "Cp949.h"

#include <array>
#include <vector>

namespace
{

// Each pair in the table below is a start column and a width: {4, 8} covers columns 4 to 11, and
// the next field starts at 12.
constexpr int kPileColumns = 10;
// clang-format off
constexpr int kPileField[kPileColumns][2] = {
  {0, 3}, {4, 8}, {12, 9}, {21, 7}, {28, 9}, {37, 7}, {44, 9}, {53, 7}, {60, 9}, {69, 7},
};
// clang-format on

// A block heading of a force table: "Step" with the support numbers of the block.
bool IsBlockHeading(std::string_view line)
{
  // ReadOutputTot_Force counts blocks by the same tests, spread over its loop. The two must stay
  // in agreement, or a block would be given the column count of its neighbour.
  return line.size() >= 10 && HasText(line, "Step") && !HasText(line, "Depth") && !HasText(line, "-----");
}

const char* TableName(BOOL bAnchor)
{
  return bAnchor ? "Anchor Force" : "Strut Force";
}

} // namespace

// Two passes are needed because the width of a force table is known only after its last block
// heading. The first pass stores the pile rows and sizes the force tables, the second fills them,
// and CheckOutputTot then compares the outcome with the listing and the model.
TDMReadStatus CTDM_Manager::ReadOutputTot()
{
  const CString path = m_strOutFile.IsEmpty() ? CString() : GetTotFilePath(m_strOutFile);
  CResultLineReader ar;
  if (!OpenResultFile(ar, path, TRUE))
    return m_ReadReport.m_nSummary;

  // First pass: the pile-force table and the sizes of the force tables.
  std::string line;
  // The pile-force table has to come before the force tables, since its row count becomes their
  // number of stages. The table readers consume lines up to their closing "Note", and this loop
  // resumes after it.
  while (ar.ReadString(line))
  {
    if (line.empty())
      continue;
    if (HasText(line, "Min and Max of Pile Force"))
      ReadOutputTot_PileForce(ar);
    else if (HasText(line, "Strut Force"))
      ReadOutputTot_StrutForce_Setting(ar);
    else if (HasText(line, "Anchor Force"))
      ReadOutputTot_AnchorForce_Setting(ar);
  }
  // Second pass: the forces into the sized tables.
  ar.SetPosition(0);
  while (ar.ReadString(line))
  {
    if (line.empty())
      continue;
    if (HasText(line, "Strut Force"))
      ReadOutputTot_StrutForce(ar);
    else if (HasText(line, "Anchor Force"))
      ReadOutputTot_AnchorForce(ar);
  }
  CheckOutputTot();
  return m_ReadReport.m_nSummary;
}

void CTDM_Manager::ReadOutputTot_PileForce(CResultLineReader& ar)
{
  // Rows are gathered here and copied to the matrix when the "Note" line confirms the end of the
  // table. A table that breaks off leaves m_matPileForce as it was.
  std::vector<std::array<double, kPileColumns>> rows;
  CString note;
  std::string line;
  while (ar.ReadString(line))
  {
    if (line.empty())
      continue;
    if (HasText(line, "Note"))
    {
      m_matPileForce.SetSize(static_cast<int>(rows.size()), kPileColumns, 0.0);
      for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kPileColumns; ++c)
          m_matPileForce(static_cast<int>(r), c) = rows[r][static_cast<std::size_t>(c)];
      return;
    }
    // Headings and rules are no stage rows.
    if (HasText(line, "Step") || HasText(line, "Depth") || HasText(line, "-----"))
      continue;
    if (rows.size() == static_cast<std::size_t>(MAX_RESULT_STAGES))
    {
      note.Format("%s: 말뚝 부재력 표의 단계가 너무 많습니다.", m_ReadReport.m_strSummaryPath);
      m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
      // Leaving the loop here also reaches the note about an unfinished table, so too many stages
      // are reported with two notes and no rows are stored.
      break;
    }
    std::array<double, kPileColumns> row{};
    for (int c = 0; c < kPileColumns; ++c)
      row[static_cast<std::size_t>(c)] = ReadResultNumber(line, kPileField[c][0], kPileField[c][1]);
    rows.push_back(row);
  }
  note.Format("%s: 말뚝 부재력 표가 끝나지 않았습니다.", m_ReadReport.m_strSummaryPath);
  m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
}

void CTDM_Manager::ReadOutputTot_StrutForce_Setting(CResultLineReader& ar)
{
  ReadOutputTot_ForceSetting(ar, FALSE);
}

void CTDM_Manager::ReadOutputTot_AnchorForce_Setting(CResultLineReader& ar)
{
  ReadOutputTot_ForceSetting(ar, TRUE);
}

void CTDM_Manager::ReadOutputTot_StrutForce(CResultLineReader& ar)
{
  ReadOutputTot_Force(ar, FALSE);
}

void CTDM_Manager::ReadOutputTot_AnchorForce(CResultLineReader& ar)
{
  ReadOutputTot_Force(ar, TRUE);
}

// Derives the columns of a force table from its headings. With headings ending in 5, 10 and 12 the
// blocks become 5, 5 and 2 columns, and the table gets 14: twelve supports plus two leading
// columns for the fields at the start of a row.
void CTDM_Manager::ReadOutputTot_ForceSetting(CResultLineReader& ar, BOOL bAnchor)
{
  CDoubleArray& blocks = bAnchor ? m_arrAnchorBlock : m_arrStrutBlock;
  CDMatrix& table = bAnchor ? m_matAnchorForce : m_matStrutForce;
  blocks.RemoveAll();
  const int nStages = m_matPileForce.m_nRows;
  int highest = 0;
  CString note;
  std::string line;
  while (ar.ReadString(line))
  {
    if (HasText(line, "Note"))
    {
      // Without pile rows or a usable heading the table is not sized here. The lines are still
      // read up to "Note" so that the caller goes on behind the table.
      if (nStages > 0 && highest > 0)
        table.SetSize(nStages, highest + 2, 0.0);
      return;
    }
    if (nStages == 0 || !IsBlockHeading(line))
      continue;
    // The heading ends with the highest support number of its block, in three characters.
    const std::string_view tail = TrimResultRight(line);
    const std::string_view last3 = tail.substr(tail.size() >= 3 ? tail.size() - 3 : 0);
    // A field that is not a whole number gives 0, which can't exceed highest and so falls into the
    // branch for rejected headings.
    const LONG number = IsWholeNumberField(last3, 0, 3) ? TruncateToLong(ReadResultNumber(last3, 0, 3)) : 0;
    if (number > highest && number <= MAX_RESULT_SUPPORTS)
    {
      // Support numbers must rise from block to block. After a block ending in 5, a heading ending
      // in 10 adds five columns, while one ending in 4 is rejected.
      blocks.Add(static_cast<double>(number - highest));
      highest = number;
    }
    else
    {
      // A heading that does not continue the support numbers gets no columns; its rows are
      // passed over.
      blocks.Add(0.0);
      note.Format(
          "%s (%d번째 줄): %s 표의 머리줄 \"%s\"이(가) 앞의 머리줄에 이어지는 지보재 번호로 끝나지 않아 그 "
          "블록을 읽지 않았습니다.",
          m_ReadReport.m_strSummaryPath, ar.GetPosition(), TableName(bAnchor), Cp949ToUtf8(tail));
      m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
    }
  }
  note.Format("%s: %s 표가 끝나지 않았습니다.", m_ReadReport.m_strSummaryPath, TableName(bAnchor));
  m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
}

void CTDM_Manager::ReadOutputTot_Force(CResultLineReader& ar, BOOL bAnchor)
{
  const CDoubleArray& blocks = bAnchor ? m_arrAnchorBlock : m_arrStrutBlock;
  CDMatrix& table = bAnchor ? m_matAnchorForce : m_matStrutForce;
  // Forces start one column further right in the anchor table. Each takes seven characters, so the
  // third anchor force of a row (k = 2) starts at column 26.
  const int firstColumn = bAnchor ? 12 : 11;
  const bool bFill = m_matPileForce.m_nRows > 0 && table.IsValid();
  // -1 stands for no heading seen yet; rows before the first heading are ignored.
  INT_PTR block = -1;
  int offset = 0;
  int count = 0;
  int row = 0;
  bool bExtraRows = false;
  std::string line;
  while (ar.ReadString(line))
  {
    if (HasText(line, "Note"))
      break;
    if (!bFill || line.size() <= 9 || HasText(line, "Depth") || HasText(line, "-----"))
      continue;
    if (HasText(line, "Step"))
    {
      // The columns of the block just finished are added before its count is replaced. Blocks of
      // 5, 5 and 2 thus start at offsets 0, 5 and 10, which are table columns 2, 7 and 12.
      if (block >= 0)
        offset += count;
      ++block;
      // A rejected heading has a stored count of 0, so its rows add no forces and the offset of
      // the following block does not move.
      count = block < blocks.GetSize() ? TruncateToLong(blocks[block]) : 0;
      row = 0;
      continue;
    }
    if (block < 0)
      continue;
    // Rows restart at 0 in each block, since the blocks list the same stages side by side. Surplus
    // rows are dropped and reported once after the loop.
    if (row >= table.m_nRows)
    {
      bExtraRows = true;
      continue;
    }
    // The two leading values are rewritten by every block, so those of the last block remain.
    table(row, 0) = ReadResultNumber(line, 0, 3);
    table(row, 1) = ReadResultNumber(line, 4, 8);
    for (int k = 0; k < count; ++k)
    {
      const int column = 2 + offset + k;
      if (column < table.m_nCols)
        table(row, column) = ReadResultNumber(line, firstColumn + 7 * k, 7);
    }
    ++row;
  }
  if (bExtraRows)
  {
    CString note;
    note.Format("%s: %s 표에 단계보다 많은 줄이 있습니다.", m_ReadReport.m_strSummaryPath,
                TableName(bAnchor));
    m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
  }
}

void CTDM_Manager::CheckOutputTot()
{
  CString note;
  const CString& path = m_ReadReport.m_strSummaryPath;
  const LONG nStages = m_matPileForce.m_nRows;
  if (nStages == 0)
  {
    note.Format("%s: 말뚝 부재력 표가 없습니다.", path);
    m_ReadReport.Note(TRUE, TDMReadStatus::Malformed, note);
  }
  else if (!m_arrResultStep.IsEmpty() && nStages != static_cast<LONG>(m_arrResultStep.GetSize()))
  {
    note.Format("%s: 요약의 단계 수 %d이(가) 결과의 단계 수 %d와(과) 다릅니다.", path, nStages,
                static_cast<LONG>(m_arrResultStep.GetSize()));
    m_ReadReport.Note(TRUE, TDMReadStatus::StageMismatch, note);
  }
  // Forces of every support of the model must come from the summary; without them the checks
  // would read zeros.
  struct Table
  {
    // A reference, so the matrices are checked in place without copying.
    const CDMatrix& matrix;
    LONG nModel;
    const char* name;
  };
  const Table tables[] = {{m_matStrutForce, static_cast<LONG>(m_arrStrut.GetSize()), "Strut Force"},
                          {m_matAnchorForce, static_cast<LONG>(m_arrAnchor.GetSize()), "Anchor Force"}};
  for (const Table& t : tables)
  {
    // The two leading columns are not supports: 14 columns mean 12 supports, and a table that was
    // not sized counts as 0.
    const LONG nTable = t.matrix.IsValid() ? t.matrix.m_nCols - 2 : 0;
    // A model without supports of this type is not compared, whatever the summary holds.
    if (t.nModel > 0 && nTable != t.nModel)
    {
      note.Format("%s: %s 표의 지보재 수 %d이(가) 모델의 %d와(과) 다릅니다.", path, t.name, nTable, t.nModel);
      m_ReadReport.Note(TRUE, TDMReadStatus::SupportMismatch, note);
    }
  }
}
