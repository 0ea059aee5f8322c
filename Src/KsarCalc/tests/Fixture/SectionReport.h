// Every chapter of one analysed section side written through the Sheet layer: every writer of
// every support, soil-nail, middle-pile, wale, side-pile, CIP or lagging check of the driver's last
// run, the heaving and boiling checks, the wall and support summary tables, and the enlarged
// result sheet of every step, as the design report lays them out.
#pragma once

class CKsarCalcStd;
class CXLFormatText;

namespace ksar::test
{

void WriteSectionReport(CKsarCalcStd& calc, CXLFormatText* t);

} // namespace ksar::test
