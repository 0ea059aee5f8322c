// Round trips of the strut-system and raker records: every field the type pages set, away from
// its initial value, comes back from a store and a load into a fresh record, except the fields on
// the reviewed list.
#include "RoundTrip/RoundTripCase.h"

#include "Records/RakerAnchorSamples.h"
#include "Records/StrutSamples.h"

using namespace ksar::test;

// The rows run in order inside one test body, each under a trace of its name, so a failed check is
// reported with the record it belongs to. A row only supplies the filling step; Reloads binds it
// to the record class, and nothing runs until RunCases calls it.
TEST(StrutRoundTrip, EveryStoredFieldReloads)
{
  RunCases({
      Reloads<CKsarDBStrut>("strut type with a knee bracket and two sections",
                            [](CKsarDBStrut& s)
                            {
                              FillStrut(s, 1);
                              // The texts are set after FillStrut so that nothing the sample
                              // writes can replace them. Hangul next to ASCII makes the length in
                              // characters differ from the length in bytes, which a reload has to
                              // survive.
                              s.m_strName = "버팀보 H-300 (사용자)";
                              s.m_strRemark = "비고: 2단";
                            }),
      Reloads<CKsarDBJack>("jack", [](CKsarDBJack& j) { FillJack(j, 1); }),
      Reloads<CKsarDBBracket>("knee bracket with a note in its name",
                              [](CKsarDBBracket& b)
                              {
                                FillBracket(b, 1);
                                // The record keeps the note in parentheses as part of its name.
                                // Only the strut's store step cuts it off when it looks up the
                                // section, so a reload has to return the whole text.
                                b.m_strName = "L-100x100x10x10 (까치발)";
                              }),
      Reloads<CKsarDBConnectShear>("joint shear reinforcement",
                                   [](CKsarDBConnectShear& c) { FillConnectShear(c, "전단보강", 1); }),
      Reloads<CKsarDBHwata>("corner brace with two plates",
                            [](CKsarDBHwata& h)
                            {
                              FillHwata(h, 1);
                              // Replaces the sample's name with one that mixes both scripts.
                              h.m_strName = "화타 double";
                            }),
      Reloads<CKsarDBStiffener>("stiffener type",
                                [](CKsarDBStiffener& s)
                                {
                                  FillStiffener(s, 1);
                                  s.m_strName = "보강재 1";
                                }),
      Reloads<CKsarDBMidPile>("middle-pile type with its second section",
                              [](CKsarDBMidPile& m)
                              {
                                FillMidPile(m, 1);
                                m.m_strName = "중간파일 H-300";
                              }),
      Reloads<CKsarDBBracing>("bracing type with six members",
                              [](CKsarDBBracing& b)
                              {
                                FillBracing(b, 1);
                                b.m_strName = "수평브레이싱";
                              }),
      Reloads<CKsarDBRaker>("double raker with a preloading jack", [](CKsarDBRaker& r) { FillRaker(r, 1); }),
      Reloads<CKsarDBRakerPile>("raker pile with a block", [](CKsarDBRakerPile& p) { FillRakerPile(p, 1); }),
  });
}
