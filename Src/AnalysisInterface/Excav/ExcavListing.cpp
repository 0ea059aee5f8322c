// Reading the EXCAV listing: the per-node tables of earth pressure, displacement, shear force and
// moment (columns are the stages) become one result step per stage; the support reaction table
// becomes the strut and anchor force tables of the model's supports.
#include "Model/TDM_Manager.h"

#include "Model/WholeNumber.h"
#include "Results/ResultLimits.h"
#include "Results/ResultLineReader.h"
#include "Results/ResultText.h"

#include "Cp949.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Kinds of the per-node tables, in the order their titles come in the listing.
constexpr int kKindCount = 4; // earth pressure, displacement, shear force, moment
// Nodal column of each kind in a result step.
constexpr int kKindColumn[kKindCount] = {2, 3, 5, 6};

struct ValueRecord
{
  int stage;
  int kind;
  double value;
};

struct Reaction
{
  int support;
  int stage;
  double value;
};

const std::string& Key(int index)
{
  // clang-format off
  static const std::string keys[] = {
    ResultKey(" 각 절점의 토압 집계표"),
    ResultKey(" 각 절점의 변위 집계표"),
    ResultKey(" 각 절점의 전단력 집계표"),
    ResultKey(" 각 절점의 모멘트 집계표"),
    ResultKey("각 굴착 단계별 각 절점의 변위,전단력,모멘트및 반력 집계표"), // 4: node section
    ResultKey("굴착 주변의 지반침하 예측"),                               // 5: settlement section
    ResultKey("벽면으로부터 거리"),                                       // 6: end of the settlement section
    ResultKey("절점"),                                                    // 7
    ResultKey("번호"),                                                    // 8
    ResultKey("각 굴착 단계별 버팀대 지점의 반력 집계표"),                // 9: reaction table
    ResultKey("버팀대"),                                                  // 10
    ResultKey("번  호"),                                                  // 11
  };
  // clang-format on
  return keys[index];
}

} // namespace

TDMReadStatus CTDM_Manager::ReadOutPutEXCAV()
{
  m_arrSettleText.RemoveAll();
  CResultLineReader ar;
  if (!OpenResultFile(ar, m_strOutFile, FALSE))
    return m_ReadReport.m_nListing;

  std::vector<double> depths;
  std::vector<ValueRecord> records;
  int nStages = 0;
  bool flags[kKindCount] = {false, false, false, false};
  bool bNodeSection = false;
  bool bSettleSection = false;
  bool bTooLarge = false;
  std::string line;
  while (ar.ReadString(line))
  {
    if (HasText(line, "THE END"))
      break;
    if (line.empty())
      continue;
    if (!bSettleSection && HasText(line, "--"))
      continue;
    if (HasText(line, "      MAX.") || HasText(line, "======") || HasText(line, "Page No") ||
        HasText(line, "Calculator"))
      continue;
    if (HasText(line, Key(4)))
    {
      bNodeSection = true;
      continue;
    }
    if (HasText(line, Key(5)))
    {
      bSettleSection = true;
      continue;
    }
    if (!bNodeSection && !bSettleSection)
      continue;
    bool bTitle = false;
    for (int k = 0; k < kKindCount; ++k)
    {
      if (!HasText(line, Key(k)))
        continue;
      flags[k] = true;
      if (k > 0)
        flags[k - 1] = false;
      bTitle = true;
    }
    if (bTitle)
      continue;
    if (HasText(line, "  Next Page"))
    {
      // A page break ends the table; the moment table keeps its depths across pages.
      for (int k = 0; k < kKindCount - 1; ++k)
        if (flags[k])
        {
          flags[k] = false;
          depths.clear();
        }
      flags[kKindCount - 1] = false;
      continue;
    }
    int kind = -1;
    for (int k = 0; k < kKindCount; ++k)
      if (flags[k])
        kind = k;
    if (kind >= 0)
    {
      if (HasText(line, Key(7)) || HasText(line, Key(8)) || ReadResultNumber(line, 0, 12) == 0)
        continue;
      const double depth = ReadResultNumber(line, 5, 8);
      if (std::any_of(depths.begin(), depths.end(),
                      [depth](double d) { return std::fabs(d - depth) < 1e-5; }))
        continue;
      if (depths.size() >= static_cast<std::size_t>(CTDM_ResultStep::MAX_NODES) ||
          records.size() >= MAX_RESULT_VALUES)
      {
        bTooLarge = true;
        continue;
      }
      int count = 0;
      while (count <= MAX_RESULT_STAGES && static_cast<std::size_t>(13 + 8 * count) + 7 <= line.size() &&
             !IsBlankField(line, 13 + 8 * count, 7))
        ++count;
      // A row without values is no node: it adds no depth and takes nothing from the rows before.
      if (count == 0)
        continue;
      depths.push_back(depth);
      // The last column is the maximum over the stages, not a stage.
      for (int i = 0; i + 1 < count; ++i)
        records.push_back({i, kind, ReadResultNumber(line, 13 + 8 * i, 8)});
      nStages = count - 1;
      continue;
    }
    if (bSettleSection)
    {
      if (HasText(line, Key(6)))
        bSettleSection = false;
      else
        m_arrSettleText.Add(CString(Cp949ToUtf8(line)));
    }
  }

  CString note;
  if (bTooLarge)
  {
    note.Format("%s: 절점 결과가 너무 많아 일부를 읽지 않았습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
  }
  if (nStages > 0 && !depths.empty() && static_cast<std::size_t>(nStages) * depths.size() > MAX_RESULT_ROWS)
  {
    note.Format("%s: 단계와 절점이 너무 많습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
    nStages = 0;
  }

  // Values of each stage and kind in reading order: the k-th belongs to the k-th depth.
  std::vector<std::vector<double>> values(static_cast<std::size_t>(nStages) * kKindCount);
  for (const ValueRecord& r : records)
    if (r.stage < nStages)
      values[static_cast<std::size_t>(r.stage) * kKindCount + static_cast<std::size_t>(r.kind)].push_back(
          r.value);
  for (int s = 0; s < nStages && !depths.empty(); ++s)
  {
    auto* step = new CTDM_ResultStep;
    m_arrResultStep.Add(step);
    step->m_matResult.SetSize(static_cast<int>(depths.size()), CTDM_ResultStep::COLUMN_COUNT, 0.0);
    for (std::size_t row = 0; row < depths.size(); ++row)
    {
      const int r = static_cast<int>(row);
      step->m_matResult(r, 0) = static_cast<double>(r + 1);
      step->m_matResult(r, 1) = depths[row];
      for (int k = 0; k < kKindCount; ++k)
      {
        const std::vector<double>& list =
            values[static_cast<std::size_t>(s) * kKindCount + static_cast<std::size_t>(k)];
        if (row < list.size())
          step->m_matResult(r, kKindColumn[k]) = list[row];
      }
    }
  }

  const LONG nListing = static_cast<LONG>(m_arrResultStep.GetSize());
  CheckStageCount(nListing, static_cast<LONG>(m_arrStepEXCAV.GetSize()));
  m_bResult = nListing > 0 ? 1 : 0;
  return m_ReadReport.m_nListing;
}

TDMReadStatus CTDM_Manager::ReadOutPutEXCAV_Gibo()
{
  m_arrSupportKind.RemoveAll();
  CResultLineReader ar;
  CString strError;
  // A file that cannot be opened has been noted by the listing reader already.
  if (ar.Open(m_strOutFile, strError) != TDMReadStatus::Read)
    return m_ReadReport.m_nListing;

  std::vector<double> supports;
  std::vector<Reaction> reactions;
  bool bTable = false;
  bool bBadStage = false;
  std::string line;
  while (ar.ReadString(line))
  {
    if (HasText(line, "THE END"))
      break;
    if (line.empty() || HasText(line, "--") || HasText(line, "      MAX.") || HasText(line, "======"))
      continue;
    if (HasText(line, Key(9)))
    {
      bTable = true;
      continue;
    }
    if (!bTable)
      continue;
    if (HasText(line, "MAX.       "))
      break;
    if (HasText(line, Key(10)) || HasText(line, Key(11)))
      continue;
    if (ReadResultNumber(line, 0, 12) != 0)
    {
      // A stage row: the reaction of every support listed so far.
      const LONG stage = TruncateToLong(ReadResultNumber(line, 0, 4));
      if (stage == 0)
        continue;
      if (stage < 1 || stage > MAX_RESULT_STAGES)
      {
        bBadStage = true;
        continue;
      }
      for (std::size_t i = 0; i < supports.size() && reactions.size() < MAX_RESULT_VALUES; ++i)
        reactions.push_back({static_cast<int>(i), static_cast<int>(stage - 1),
                             ReadResultNumber(line, 13 + 8 * static_cast<int>(i), 7)});
    }
    else
    {
      for (int pos = 13; static_cast<std::size_t>(pos) + 7 <= line.size() &&
                         supports.size() < static_cast<std::size_t>(MAX_RESULT_SUPPORTS);
           pos += 8)
        supports.push_back(ReadResultNumber(line, pos, 8));
    }
  }

  CString note;
  if (bBadStage)
  {
    note.Format("%s: 지점 반력표에 잘못된 단계 번호가 있습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
  }

  // Support i of the reaction table is the i-th support of the model in the order the deck lists
  // them on the "ANCHOR/" card: the anchors, then the struts.
  const INT_PTR nAnchor = m_arrAnchor.GetSize();
  const INT_PTR nStrut = m_arrStrut.GetSize();
  if (nAnchor + nStrut == 0)
  {
    m_ReadReport.m_bNoSupportForce = TRUE;
    note.Format("%s: 모델에 지보재가 없어 지점 반력을 지보재 부재력으로 읽지 않았습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::Read, note);
    return m_ReadReport.m_nListing;
  }
  if (static_cast<INT_PTR>(supports.size()) != nAnchor + nStrut)
  {
    note.Format("%s: 지점 반력표의 지점 수 %d이(가) 모델의 지보재 수 %d와(과) 다릅니다.", m_strOutFile,
                static_cast<LONG>(supports.size()), static_cast<LONG>(nAnchor + nStrut));
    m_ReadReport.Note(FALSE, TDMReadStatus::SupportMismatch, note);
    return m_ReadReport.m_nListing;
  }
  for (INT_PTR i = 0; i < nAnchor; ++i)
    m_arrSupportKind.Add(1.0);
  for (INT_PTR i = 0; i < nStrut; ++i)
    m_arrSupportKind.Add(0.0);

  int nRows = 0;
  for (const Reaction& r : reactions)
    nRows = std::max(nRows, r.stage + 1);
  if (nRows == 0)
  {
    note.Format("%s: 지점 반력표에 단계별 반력이 없습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::SupportMismatch, note);
    return m_ReadReport.m_nListing;
  }
  // The same layout as DAVOR's force tables: one row per stage, column 0 the stage number, column
  // 1 the excavation depth of the model's stage (0 without one), column 2 + k the k-th support.
  if (nStrut > 0)
    m_matStrutForce.SetSize(nRows, static_cast<int>(nStrut) + 2, 0.0);
  if (nAnchor > 0)
    m_matAnchorForce.SetSize(nRows, static_cast<int>(nAnchor) + 2, 0.0);
  for (int r = 0; r < nRows; ++r)
  {
    const double depth = r < m_arrStepEXCAV.GetSize() ? m_arrStepEXCAV[r]->m_dExcavation : 0.0;
    for (CDMatrix* table : {&m_matStrutForce, &m_matAnchorForce})
      if (table->IsValid())
      {
        (*table)(r, 0) = static_cast<double>(r + 1);
        (*table)(r, 1) = depth;
      }
  }
  for (const Reaction& r : reactions)
  {
    if (r.support < nAnchor)
      m_matAnchorForce(r.stage, 2 + r.support) = r.value;
    else
      m_matStrutForce(r.stage, 2 + r.support - static_cast<int>(nAnchor)) = r.value;
  }
  return m_ReadReport.m_nListing;
}
