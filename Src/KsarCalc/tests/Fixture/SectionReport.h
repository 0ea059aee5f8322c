// Every chapter of one analysed section side written through the Sheet layer: every writer of
// every support, wale, side-pile and lagging check of the driver's last run, the wall and support
// summary tables, and the enlarged result sheet of every step, as the design report lays them out.
#pragma once

class CKsarCalcStd;
class CXLFormatText;

namespace ksar::test
{

void WriteSectionReport(CKsarCalcStd& calc, CXLFormatText* t);

} // namespace ksar::test
