// The hand counts against their closed forms, and their review output of the hand counts: with KSAR_BM_OUT
// set, each named case is appended to "handcount.txt" there (name, expected, computed).
#pragma once

#include <string>

namespace ksar::test
{

void AppendHandCount(const std::string& name, double dExpected, double dComputed);
// EXPECT_NEAR of the computed value against the closed form, and the case appended as above.
void ExpectHandCount(const std::string& name, double dExpected, double dComputed, double dTol);

} // namespace ksar::test
