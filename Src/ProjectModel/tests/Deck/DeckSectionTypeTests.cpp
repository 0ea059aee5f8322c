// Tests of the design section the drawing sheets take for a deck's plate type.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Fixture/TinyProject.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"

#include <gtest/gtest.h>

using ksar::test::CTinyProject;

namespace
{

struct SectionTypeCase
{
  const char* name;
  bool bDeckKnown;
  int nSections;      // design sections of the site
  int nCutByPlateOf;  // -1: no section cuts a deck; else the plate index of the deck section 0 cuts
  LONG nExpected;
};

TEST(DeckSectionType, AnswersZeroOnlyForAKnownDeckWithADesignSection)
{
  const SectionTypeCase cases[] = {
      {"key names no deck", false, 2, -1, -1},
      {"deck without design sections", true, 0, -1, -1},
      {"no section cuts a deck: section 0 is taken", true, 1, -1, 0},
      {"a section cuts a deck of the same plate type", true, 2, 3, 0},
      {"a section cuts a deck of another plate type", true, 2, 1, 0},
  };
  for (const SectionTypeCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarLinning* pDeck = site.AddBokgong();
    pDeck->SetIdxBokgong(3);
    CKsarLinning* pOther = site.AddBokgong();
    pOther->SetIdxBokgong(c.nCutByPlateOf);
    for (int i = 0; i < c.nSections; ++i)
      site.AddDesignSec();
    if (c.nCutByPlateOf >= 0)
      site.GetDesingSec(0L)->GetDanmyun()->AddRegularLinning(-1)->m_strLinningKey = pOther->GetKey();
    const CString strKey = c.bDeckKnown ? pDeck->GetKey() : CString("no such deck");
    EXPECT_EQ(site.GetPileIndexBearingBeam(strKey, 0), c.nExpected);
    EXPECT_EQ(site.GetPileIndexBearingBeam(strKey, 1), c.nExpected) << "the flag does not matter";
  }
}

} // namespace
