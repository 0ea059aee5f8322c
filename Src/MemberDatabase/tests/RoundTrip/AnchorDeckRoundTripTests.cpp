// Round trips of the anchor, connection and deck records: every field the type pages set, away
// from its initial value, comes back from a store and a load into a fresh record, except the
// fields on the reviewed list.
#include "RoundTrip/RoundTripCase.h"

#include "Records/ConnectionSamples.h"
#include "Records/DeckSamples.h"
#include "Records/RakerAnchorSamples.h"

using namespace ksar::test;

TEST(AnchorRoundTrip, EveryStoredFieldReloads)
{
  RunCases({
      Reloads<CKsarDBAnchor>("earth anchor with two items", [](CKsarDBAnchor& a) { FillAnchor(a, 1, 2); }),
      Reloads<CKsarDBTieRod>("tie cable with both wales", [](CKsarDBTieRod& t) { FillTieRod(t, 1); }),
      Reloads<CKsarDBRockBolt>("rock bolt", [](CKsarDBRockBolt& r) { FillRockBolt(r, 1); }),
      Reloads<CKsarDBSoilNail>("soil nail", [](CKsarDBSoilNail& s) { FillSoilNail(s, 1); }),
      Reloads<CKsarDBPS2Wale>("PS wale", [](CKsarDBPS2Wale& w) { FillPS2Wale(w, 1); }),
  });
}

TEST(ConnectionRoundTrip, EveryStoredFieldReloads)
{
  RunCases({
      Reloads<CKsarDBPieceBracket>("piece bracket with its own section",
                                   [](CKsarDBPieceBracket& p) { FillPieceBracket(p, 1); }),
      Reloads<CKsarDBWeldingJoint>("welded joint of a middle pile",
                                   [](CKsarDBWeldingJoint& j) { FillWeldingJoint(j, 1); }),
      Reloads<CKsarDBBoltingJoint>("bolted joint of a raker", [](CKsarDBBoltingJoint& j) { FillBoltingJoint(j, 1); }),
      Reloads<CKsarDBBogeoli>("angle beam hanger of a raker", [](CKsarDBBogeoli& g) { FillBogeoli(g, 1); }),
      Reloads<CKsarDBUBolt>("U-bolt with two angle rows", [](CKsarDBUBolt& u) { FillUBolt(u, 1); }),
  });
}

TEST(DeckRoundTrip, EveryStoredFieldReloads)
{
  RunCases({
      Reloads<CKsarDBMainGirder>("main girder", [](CKsarDBMainGirder& g) { FillGirder(g, 1); }),
      Reloads<CKsarDBBearingBeam>("bearing beam", [](CKsarDBBearingBeam& b) { FillBearingBeam(b, 1); }),
      Reloads<CKsarDBBokgong>("deck plate", [](CKsarDBBokgong& d) { FillBokgong(d, 1); }),
  });
}
