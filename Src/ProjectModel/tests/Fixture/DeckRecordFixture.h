// A test base for the deck design of a section: a site with a deck and a design section whose
// cross-section holds one deck record of that deck.
#pragma once

#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

namespace ksar::test
{

class CDeckRecordTest : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);
  CKsarLinning* m_pDeck = m_site.AddBokgong();
  CKsarMapSoilAnalysis* m_pSection = m_site.AddDesignSec();
  CKsarDanmyun* m_pDanmyun = m_pSection->GetDanmyun();
  CKsarDanmyunRegularLinning* m_pRec = m_pDanmyun->AddRegularLinning(-1);

  void SetUp() override
  {
    m_pRec->m_strLinningKey = m_pDeck->GetKey();
    m_pDanmyun->SetTempObj(&m_site);
  }
};

} // namespace ksar::test
