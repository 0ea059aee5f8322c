// The wall-analysis program's exit status and stderr lines as the status and message of a read.
#include "Results/EngineExit.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(EngineExit, ExitStatusBecomesTheReadStatusWithTheProgramsMessage)
{
  struct Case
  {
    const char* name;
    int exit;
    const char* err;
    TDMReadStatus status;
    const char* message; // the one message noted, nullptr: none
  };
  // The expected messages show what is taken from stderr: the leading "sxr: " is removed, lines
  // starting with "sxr: warning: " are skipped, and the line end, "\r\n" included, is not part of
  // the message. Exit status 0 notes nothing, even when a warning was printed.
  const Case cases[] = {
      {"a completed run leaves the reading to ReadOutput", 0,
       "sxr: warning: /d/w.dat: PECK1 is not evaluated\n", TDMReadStatus::Read, nullptr},
      {"a failed stage gives its message", 3,
       "sxr: /d/w.dat: stage 1: the wall is not held at this stage (the soil beside it is at its limits)\n",
       TDMReadStatus::AnalysisFailed,
       "/d/w.dat: stage 1: the wall is not held at this stage (the soil beside it is at its limits)"},
      {"warnings before the failure are passed over", 3,
       "sxr: warning: /d/w.dat: a layer table ends above the tip\r\nsxr: /d/w.dat: stage 2: the wall moves "
       "more "
       "than 1 m (1.200 m at 0.00 m)\r\n",
       TDMReadStatus::AnalysisFailed, "/d/w.dat: stage 2: the wall moves more than 1 m (1.200 m at 0.00 m)"},
      {"a failure without a message names the exit status", 3, "", TDMReadStatus::AnalysisFailed,
       "the analysis program ended with exit status 3 and no message"},
      {"a refused deck fails the analysis too", 2,
       "sxr: /d/w.dat: line 9: DIVISION: the element length must "
       "be greater than 0 (found 0)\n",
       TDMReadStatus::AnalysisFailed,
       "/d/w.dat: line 9: DIVISION: the element length must be greater than 0 (found 0)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_ReadReport report;
    // The old message must be gone after the call; if it stayed, the message count below would be
    // one too high in every case.
    report.m_arrMessage.Add("from an earlier read");
    // The status is both returned and kept in the report, and the two must agree. Of the two
    // paths, the first one is noted as the listing path.
    EXPECT_EQ(NoteEngineExit(report, c.exit, c.err, "/d/w.out", "/d/w.tot"), c.status);
    EXPECT_EQ(report.GetStatus(), c.status);
    EXPECT_EQ(report.m_strListingPath.str(), "/d/w.out");
    // Stops the test on a wrong count, because m_arrMessage[0] is read next.
    ASSERT_EQ(report.m_arrMessage.GetSize(), c.message ? 1 : 0);
    if (c.message)
    {
      EXPECT_EQ(report.m_arrMessage[0].str(), c.message);
    }
  }
}

TEST(EngineExit, AFailedAnalysisOutranksEveryOtherStatus)
{
  // Both argument orders are tried, so the result cannot depend on which status was noted first.
  for (TDMReadStatus other : {TDMReadStatus::Read, TDMReadStatus::MissingFile, TDMReadStatus::Malformed,
                              TDMReadStatus::StageMismatch, TDMReadStatus::SupportMismatch})
  {
    EXPECT_EQ(WorseReadStatus(other, TDMReadStatus::AnalysisFailed), TDMReadStatus::AnalysisFailed);
    EXPECT_EQ(WorseReadStatus(TDMReadStatus::AnalysisFailed, other), TDMReadStatus::AnalysisFailed);
  }
}

} // namespace
