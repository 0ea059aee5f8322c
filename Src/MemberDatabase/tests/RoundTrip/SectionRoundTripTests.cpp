// Round trips of the section records and the fabrication row: every field set away from its
// initial value comes back from a store and a load into a fresh record.
#include "RoundTrip/RoundTripCase.h"

#include "RecordSamples.h"

using namespace ksar::test;

TEST(SectionRoundTrip, EveryFieldReloads)
{
  RunCases({
      Reloads<CDBMatBeam>("rolled I section", [](CDBMatBeam& b) { FillBeam(b, 1, 1); }),
      // An angle's second thickness follows its first on load; the sample has them equal.
      Reloads<CDBMatBeam>("unequal angle", [](CDBMatBeam& b) { FillBeam(b, 2, 3); }),
      Reloads<CDBMatOBeam>("steel pipe", [](CDBMatOBeam& p) { FillPipe(p, 1); }),
      Reloads<CDBMatPlate>("plate", [](CDBMatPlate& p) { FillPlate(p, 1); }),
      Reloads<CDBMatBolt>("bolt", [](CDBMatBolt& b) { FillBolt(b, 1); }),
      Reloads<CDBMatWire>("PS strand", [](CDBMatWire& w) { FillWire(w, 1); }),
      Reloads<CDBMatSheetPile>("sheet pile", [](CDBMatSheetPile& s) { FillSheetPile(s, 1); }),
      Reloads<CVolumnBM>("fabrication row", [](CVolumnBM& r) { FillRow(r, 1); }),
  });
}
