// A member entity names the workflow page that edits its member and takes its reference key (the
// member's key and site) from the member it is linked to.
#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/WaleEntity.h"

#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Support/KsarStiffner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Asks freshly made entities for their page number, then checks how SetReferenceKey behaves before
// and after a member is linked. The page depends on the entity's kind and, for a middle-pile
// bracing, also on whether it carries a deck key.
TEST(MemberEntityPage, EachMemberKindNamesThePageThatEditsIt)
{
  const struct
  {
    const char* name;
    // A factory and not a finished entity, so that a row can set its entity up first; the result
    // is asked through the common base class.
    std::function<std::unique_ptr<CSmartMemberEntity>()> make;
    UINT nPage;
  } cases[] = {
      {"a strut: the support placement page", [] { return std::make_unique<CSmartBeamStrut>(); }, 12015},
      {"a wale: the wale page", [] { return std::make_unique<CSmartBeamWale>(); }, 12014},
      {"a strut bracing: the stiffener page", [] { return std::make_unique<CSmartBeamStrutBracing>(); },
       12016},
      {"a middle-pile bracing of a strut site: the middle-pile page",
       [] { return std::make_unique<CSmartBeamMidPileBracing>(); }, 12017},
      {"a middle-pile bracing of a deck: the deck's middle-pile member page",
       []
       {
         // The same class as in the row before: the deck key alone changes the page from 12017 to
         // 12026.
         auto p = std::make_unique<CSmartBeamMidPileBracing>();
         p->SetKeyLinning("deck");
         return p;
       },
       12026},
      {"an obstacle: no member page", [] { return std::make_unique<CSmartMemberEntity>(kEttKindObstacle); },
       0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.make()->GetInputMenuID(), c.nPage);
  }
}

TEST(MemberEntityPage, TheReferenceKeyIsTheLinkedMembersKeyAndSite)
{
  CKsarObj site;
  CKsarStrutBracing member;
  // The member must know its site first, because the entity takes the site from it.
  member.SetTempObj(&site);
  CSmartBeamStrutBracing ett;
  // A key set beforehand shows that the unlinked call leaves it alone and that the linked one
  // replaces it.
  ett.SetKeyData("old key");
  ett.SetReferenceKey();
  EXPECT_EQ(ett.GetKeyData(), "old key") << "without a member nothing changes";

  ett.SetSyncData(&member);
  ett.SetReferenceKey();
  EXPECT_EQ(ett.GetKeyData(), member.GetKey());
  EXPECT_EQ(ett.GetTempObj(), &site);
}
