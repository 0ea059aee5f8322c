// Fixture pieces of the support system: a level with one member of each of its seventeen kinds,
// a middle pile with a bracket and an instrument, every field off its default.
#pragma once

class CKsarObj;
class CKsarSppStep;

namespace ksar::test
{

// A level of the site ("Level A", index 0, elevation 10.5) with one member of each kind.
CKsarSppStep* AddSampleLevel(CKsarObj& site);
// A level, a middle pile, a middle-pile bracket and an instrument; two instrument type names.
void FillSupportMembers(CKsarObj& site);

} // namespace ksar::test
