// Reading the DAVOR listing: one result step per stage heading, the depth-check values and the
// ground-settlement table, checked against the stages of the model.
#include "Model/TDM_Manager.h"

#include "Model/WholeNumber.h"
#include "Results/ResultLimits.h"
#include "Results/ResultLineReader.h"
#include "Results/ResultText.h"

#include "Cp949.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{

CString StageHeading(int number)
{
  // The two-character number keeps headings apart under a plain text search: stage 1 gives three
  // blanks before the digit and stage 12 gives two, so the key of stage 1 is not found in the
  // heading of stage 12.
  CString key;
  key.Format("Step No.  %2d", number);
  return key;
}

// Index of the first line at or after from that holds the heading of stage number, or the line
// count.
int FindStageHeading(const CResultLineReader& ar, int from, int number)
{
  const CString key = StageHeading(number);
  for (int i = from; i < ar.GetLineCount(); ++i)
    if (HasText(ar.GetLine(i), key.str()))
      return i;
  return ar.GetLineCount();
}

// A stage carries the depth check when its block holds the check's closing recommendation; the
// listing says so itself, whatever the model in memory holds.
BOOL HasDepthCheck(const CResultLineReader& ar, int from, int to)
{
  for (int i = from; i < to; ++i)
    if (HasText(ar.GetLine(i), "1.2 is recommended"))
      return TRUE;
  return FALSE;
}

} // namespace

// Works in one pass over the listing. For each heading it finds where the block ends, lets a new
// step read its tables inside that range, then takes the depth-check and settlement values from
// the step. The comparison with the model comes last, when the number of stages is known.
TDMReadStatus CTDM_Manager::ReadOutputDAVOR()
{
  CResultLineReader ar;
  if (!OpenResultFile(ar, m_strOutFile, FALSE))
    return m_ReadReport.m_nListing;

  // One entry per step kept, so its size plus 1 is the stage number expected next.
  std::vector<BOOL> depthChecks;
  int nComplete = 0;
  std::size_t nRows = 0;
  CString note;
  std::string line;
  while (ar.ReadString(line))
  {
    if (line.empty())
      continue;
    // This view points into line, so line must stay unchanged until the title has been taken from
    // it.
    const std::string_view trimmed = TrimResultLeft(line);
    const int number = static_cast<int>(depthChecks.size()) + 1;
    // Just the next number in sequence opens a step: after two steps, a heading for stage 4 is
    // passed over while stage 3 is awaited.
    if (!HasText(trimmed, StageHeading(number).str()))
      continue;
    if (number > MAX_RESULT_STAGES || nRows > MAX_RESULT_ROWS)
    {
      note.Format("%s: 단계가 너무 많아 %d단계부터 읽지 않았습니다.", m_strOutFile, number);
      m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
      break;
    }

    // For the last stage no further heading is found and the block runs to the line count.
    const int blockEnd = FindStageHeading(ar, ar.GetPosition(), number + 1);
    const BOOL bDepthCheck = HasDepthCheck(ar, ar.GetPosition(), blockEnd);
    auto step = std::make_unique<CTDM_ResultStep>();
    step->m_nStep = TruncateToLong(ReadResultNumber(trimmed, 10, 5));
    // The length test is needed because substr throws when its start lies beyond the end.
    if (trimmed.size() > 15)
      step->m_strTitle = CString(Cp949ToUtf8(trimmed.substr(15)));
    // The limit keeps the step from reading into the next stage's tables; it is put back
    // afterwards so that the search for headings can go on.
    ar.SetLimit(blockEnd);
    const BOOL bEnded = step->ReadStepResult(ar, bDepthCheck, 0);
    ar.SetLimit(ar.GetLineCount());

    if (!bEnded || step->GetNodeCount() == 0)
    {
      // The step keeps its place so that later steps stay at their stage index.
      note.Format("%s: %d단계의 결과표가 없거나 끝나지 않았습니다.", m_strOutFile, number);
      m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
    }
    else
    {
      ++nComplete;
      nRows += static_cast<std::size_t>(step->GetNodeCount());
      if (step->GetNodeCount() == CTDM_ResultStep::MAX_NODES)
      {
        note.Format("%s: %d단계의 절점이 너무 많아 일부를 읽지 않았을 수 있습니다.", m_strOutFile, number);
        m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
      }
    }

    if (bDepthCheck)
    {
      // With a passive value of -300 and an active value of 200 the factor is 1.5. Each stage with
      // a depth check overwrites the members, so the last such stage decides, even if it has no
      // factor.
      const double factor = step->m_dActive != 0 ? std::fabs(step->m_dPassive / step->m_dActive) : 0.0;
      m_bSafetyFactor = step->m_dActive != 0 && std::isfinite(factor) ? TRUE : FALSE;
      m_dSafetyFactor = m_bSafetyFactor ? factor : 0.0;
      if (!m_bSafetyFactor)
      {
        note.Format("%s: %d단계의 근입 검토에 주동 값이 없어 안전율을 구하지 않았습니다.", m_strOutFile,
                    number);
        m_ReadReport.Note(FALSE, TDMReadStatus::Read, note);
      }
    }

    // A later settlement table replaces the earlier one as a whole; stages without a table leave
    // it alone.
    if (!step->m_arrSettleText.IsEmpty())
    {
      m_arrSettleText.RemoveAll();
      m_arrSettleDist.RemoveAll();
      m_arrSettleValue.RemoveAll();
      for (INT_PTR i = 0; i < step->m_arrSettleText.GetSize(); ++i)
      {
        const CString& text = step->m_arrSettleText[i];
        m_arrSettleText.Add(text);
        // The listing's columns count CP949 bytes. A Korean character takes two bytes there but
        // three in UTF-8, so the text is converted back before fields are cut.
        const std::string bytes = Utf8ToCp949(text.str());
        if (HasText(bytes, "( m )"))
          for (int k = 0; k < 6; ++k)
            m_arrSettleDist.Add(ReadResultNumber(bytes, 17 + 8 * k, 22 + 8 * k));
        if (HasText(bytes, "Settlement(mm)"))
          for (int k = 0; k < 6; ++k)
            m_arrSettleValue.Add(ReadResultNumber(bytes, 16 + 8 * k, 22 + 8 * k));
      }
    }

    depthChecks.push_back(bDepthCheck);
    // The array takes over the raw pointer from here.
    m_arrResultStep.Add(step.release());
  }

  const LONG nListing = static_cast<LONG>(depthChecks.size());
  const LONG nModel = static_cast<LONG>(m_arrStepDAVOR.GetSize());
  CheckStageCount(nListing, nModel);
  for (LONG i = 0; i < nListing && i < nModel; ++i)
  {
    // Reduced to TRUE or FALSE so that another nonzero value does not count as a difference.
    const BOOL bModel = m_arrStepDAVOR[i]->m_bDepthCheck ? TRUE : FALSE;
    if (bModel != depthChecks[static_cast<std::size_t>(i)])
    {
      note.Format("%s: %d단계의 근입 검토 여부가 모델과 다릅니다.", m_strOutFile, i + 1);
      m_ReadReport.Note(FALSE, TDMReadStatus::StageMismatch, note);
    }
  }
  // One complete step is enough for the result to count as present.
  m_bResult = nComplete > 0 ? 1 : 0;
  return m_ReadReport.m_nListing;
}
