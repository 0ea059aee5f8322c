// Fixture pieces of the root and site records: every stored record and setting of a site and the
// records the root keeps directly, filled with values that differ from the initial ones.
#pragma once

class CKsarDataStd;
class CKsarObj;

namespace ksar::test {

// The stored members and records that a site copy carries, and a few work values it carries
// without storing them.
void FillCopiedSiteMembers(CKsarObj& site);
// The stored members that a site copy leaves with the target.
void FillSiteOwnSettings(CKsarObj& site);
// The records the root holds itself: a geological column, a boring-input record, a boring log,
// an alignment, a detail type and a saved scene with a small picture.
void FillRootRecords(CKsarDataStd& root);

} // namespace ksar::test
