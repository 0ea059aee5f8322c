// The ten-site project of the benchmarks and the project-file tests: a root without catalogue or
// mesh links whose sites carry a geology network (a column per site corner, a triangle group per
// site with a stratum cell and a water cell, a stratum and a water level per site).
#pragma once

#include <memory>

class CKsarDataStd;

namespace ksar::test
{

inline constexpr int kTenSiteProjectSites = 10;

// Adds the ten sites and their geology to root (which is expected to be new).
void FillTenSiteProject(CKsarDataStd& root);
// A new root filled by FillTenSiteProject.
std::unique_ptr<CKsarDataStd> MakeTenSiteProject();

} // namespace ksar::test
