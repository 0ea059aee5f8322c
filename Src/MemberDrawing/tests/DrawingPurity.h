// The purity check of the figures: the catalogue and the project store the same bytes before and after
// drawing, so a figure never writes into either.
#pragma once

#include "ArchiveBytes.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <functional>

namespace ksar::test
{

inline Bytes StoreCatalogue(CTinyProject& fixture)
{
  return StoreBytes([&](CArchive& ar) { fixture.Catalogue().Serialize(ar); });
}

inline Bytes StoreProject(CTinyProject& fixture)
{
  return StoreBytes([&](CArchive& ar) { fixture.Root().Serialize(ar); });
}

// Runs draw and expects the catalogue's and the project's stored bytes unchanged by it.
inline void ExpectDrawingLeavesDataUnchanged(CTinyProject& fixture, const std::function<void()>& draw)
{
  const Bytes catalogue = StoreCatalogue(fixture);
  const Bytes project = StoreProject(fixture);
  draw();
  EXPECT_TRUE(StoreCatalogue(fixture) == catalogue) << "the figure changed the catalogue";
  EXPECT_TRUE(StoreProject(fixture) == project) << "the figure changed the project";
}

} // namespace ksar::test
