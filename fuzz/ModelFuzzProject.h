// The tiny project the model fuzz targets load into: made once per process (the catalogue opens
// the section database), with one site.
#pragma once

#include "Fixture/TinyProject.h"

namespace ksar::fuzz {

ksar::test::CTinyProject& FuzzProject();

} // namespace ksar::fuzz
