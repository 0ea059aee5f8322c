// The analysis file names: one table over the path, the site name, the numbers and the kinds.
#include "Section/AnalysisFileName.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(AnalysisFileName, OneRuleForEveryKind)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // The blank is there on purpose: it has to be missing from the file names, where the site
  // appears as "Site1".
  site.SetName("Site 1");
  struct Case
  {
    const char* name;
    const char* path;
    LONG nSection, nSide;
    AnalysisFileKind kind;
    BOOL bConstruction;
    const char* expected;
  };
  // Section and side are indexes from 0 and are written counted from 1, so 1 and 2 give "2-3". An
  // extension is cut only after the last folder separator, with either kind of slash; otherwise
  // "/a.b/prj" would lose everything after "/a".
  const Case cases[] = {
      {"dotted folder keeps its dot", "/a.b/prj.nvk", 0, 0, AnalysisFileKind::Output, FALSE,
       "/a.b/prj_Site1_단면1-1.out"},
      {"windows path with dotted folder", "C:\\A.B\\prj.nvk", 0, 0, AnalysisFileKind::Output, FALSE,
       "C:\\A.B\\prj_Site1_단면1-1.out"},
      {"folder dot without an extension", "/a.b/prj", 1, 2, AnalysisFileKind::Input, FALSE,
       "/a.b/prj_Site1_단면2-3.dat"},
      {"section 1000 has no separator", "/p/x.nvk", 999, 0, AnalysisFileKind::Total, FALSE,
       "/p/x_Site1_단면1000-1.tot"},
      {"construction stage suffix", "/p/x.nvk", 0, 1, AnalysisFileKind::Input, TRUE,
       "/p/x_Site1_단면1-2_시공단계.dat"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetAnalysisFileName(c.path, &site, c.nSection, c.nSide, c.kind, c.bConstruction), c.expected);
  }
}

// The picked file is returned as it stands only when the kind is Output and the site has
// m_bUseDavor off. The calls change one condition at a time, and each change brings back the built
// name.
TEST(AnalysisFileName, PickedResultFileOnlyForResultsOfSitesThatDoNotRunTheAnalysis)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  site.SetName("S");
  site.m_bUseDavor = FALSE;
  EXPECT_EQ(GetAnalysisFileName("/p/x.nvk", &site, 0, 0, AnalysisFileKind::Output, FALSE, TRUE, "/o/r.out"),
            "/o/r.out");
  EXPECT_EQ(GetAnalysisFileName("/p/x.nvk", &site, 0, 0, AnalysisFileKind::Input, FALSE, TRUE, "/o/r.out"),
            "/p/x_S_단면1-1.dat");
  EXPECT_EQ(GetAnalysisFileName("/p/x.nvk", &site, 0, 0, AnalysisFileKind::Output, FALSE, TRUE, ""),
            "/p/x_S_단면1-1.out");
  // The same arguments as in the first call, so only the site's switch can account for the
  // different result.
  site.m_bUseDavor = TRUE;
  EXPECT_EQ(GetAnalysisFileName("/p/x.nvk", &site, 0, 0, AnalysisFileKind::Output, FALSE, TRUE, "/o/r.out"),
            "/p/x_S_단면1-1.out");
}
