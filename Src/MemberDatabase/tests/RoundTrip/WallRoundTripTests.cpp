// Round trips of the wall records: every field the type pages set, away from its initial value,
// comes back from a store and a load into a fresh record, except the fields on the reviewed list.
#include "RoundTrip/RoundTripCase.h"

#include "Records/WallSamples.h"

using namespace ksar::test;

TEST(WallRoundTrip, EveryStoredFieldReloads)
{
  RunCases({
      Reloads<CKsarDBEarthWall>("lagging-board concrete", [](CKsarDBEarthWall& e) { FillEarthWall(e, 1); }),
      Reloads<CKsarDBSlurryWall>("slurry-wall concrete", [](CKsarDBSlurryWall& s) { FillSlurryWall(s, 1); }),
      Reloads<CKsarDBCIP>("CIP reinforcement", [](CKsarDBCIP& c) { FillCIP(c, 1); }),
      Reloads<CKsarDBRetainingWall>("retaining wall with every section", [](CKsarDBRetainingWall& w) { FillWall(w, 1); }),
      Reloads<CKsarDBMixSoilWallDB>("mixed wall of two walls with their values",
                                    [](CKsarDBMixSoilWallDB& m) { FillMixSoilWall(m, 1); }),
      Reloads<CKsarDBGrouting>("grouting type with two walls", [](CKsarDBGrouting& g) { FillGrouting(g, 1); }),
      Reloads<CDBGroutingSystem>("grouting-method row with multi-line texts",
                                 [](CDBGroutingSystem& s) { FillGroutingSystem(s, 1); }),
  });
}
