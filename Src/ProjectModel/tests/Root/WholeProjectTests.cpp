// The whole project as one stream: the populated tiny project stores, reloads and stores again to
// the same bytes, and a damaged stream (cut short, or one byte changed) never crashes: a cut
// stream is always reported, and whatever is reported leaves the open project as it was.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "StreamBytes.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <vector>


using namespace ksar::test;

namespace {

// Offsets to damage: every byte of the first and last nEdge bytes (the section's head and the
// geology maps at its end), and every nStride-th byte between (a prime, so the offsets fall at
// every position within the repeated records).
std::vector<std::size_t> DamageOffsets(std::size_t nSize, std::size_t nEdge, std::size_t nStride)
{
  std::vector<std::size_t> offsets;
  for (std::size_t n = 0; n < nSize; n += (n < nEdge || n + nEdge >= nSize) ? 1 : nStride)
    offsets.push_back(n);
  return offsets;
}

class WholeProject : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_project.Populate();
    m_stored = Stored(m_project.Root());
  }

  CTinyProject m_project{2};
  Bytes m_stored;
};

TEST_F(WholeProject, StoreReloadStoreGivesTheSameBytes)
{
  CTinyProject other(1, 1000);
  LoadBytes(m_stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  EXPECT_EQ(Stored(other.Root()), m_stored);

  // The reloaded project holds every kind of collection the fixture fills, so the bytes above
  // cover them all.
  const CKsarDataStd& root = other.Root();
  ASSERT_EQ(root.GetTempObjSize(), 2);
  struct Count
  {
    const char* name;
    INT_PTR n;
  };
  std::vector<Count> counts = {{"columns", root.GetGeoColSecCount()},
                               {"column groups", root.GetGeoColSecGroupCount()},
                               {"strata", root.GetStratumCount()},
                               {"ground-water levels", root.GetGroundWaterCount()},
                               {"stratum cells", root.m_mapStratumCell.GetCount()},
                               {"water cells", root.m_mapWaterCell.GetCount()},
                               {"borings", root.m_arrBoringDataEx.GetSize()},
                               {"alignments", root.GetTalvaneSize()},
                               {"scenes", root.m_arrSceneData.GetSize()}};
  for (INT_PTR i = 0; i < root.GetTempObjSize(); ++i)
  {
    const CKsarObj* pSite = root.GetTempObj(i);
    counts.push_back({"walls", pSite->GetRetainingWallSize()});
    counts.push_back({"support levels", pSite->m_mapSppStep.GetCount()});
    counts.push_back({"decks", pSite->GetBokgongSize()});
    counts.push_back({"design sections", pSite->GetDesignSecSize()});
    counts.push_back({"earthwork sections", pSite->GetTogongSize()});
    counts.push_back({"groutings", pSite->GetGroutingSize()});
  }
  for (const Count& c : counts)
  {
    SCOPED_TRACE(c.name);
    EXPECT_GT(c.n, 0);
  }
}

TEST_F(WholeProject, CutStreamsAreReportedAndLeaveTheProject)
{
  CTinyProject target(1, 3000);
  const Bytes before = Stored(target.Root());
  for (std::size_t n : DamageOffsets(m_stored.size(), 64, 149))
  {
    SCOPED_TRACE(n);
    EXPECT_THROW(LoadBytes(Bytes(m_stored.begin(), m_stored.begin() + static_cast<std::ptrdiff_t>(n)),
                           [&](CArchive& ar) { target.Root().Serialize(ar); }),
                 CArchiveException);
  }
  EXPECT_EQ(Stored(target.Root()), before);
}

TEST_F(WholeProject, ChangedBytesNeverCrash)
{
  // A changed value byte may still make a valid project; a changed count, length or version must
  // be reported. Either way nothing crashes, a report leaves the project as it was, and a project
  // that loads stores and reloads stably.
  CTinyProject target(1, 4000);
  const Bytes before = Stored(target.Root());
  int nReported = 0;
  for (std::size_t n : DamageOffsets(m_stored.size(), 32, 797))
    for (int nDelta : {1, 0x80})
    {
      CString strTrace;
      strTrace.Format("offset %d, +%d", static_cast<int>(n), nDelta);
      SCOPED_TRACE(strTrace.GetString());
      Bytes damaged = m_stored;
      damaged[n] = static_cast<BYTE>(damaged[n] + nDelta);
      try
      {
        CTinyProject loaded(0, 5000);
        LoadBytes(damaged, [&](CArchive& ar) { loaded.Root().Serialize(ar); });
        const Bytes again = Stored(loaded.Root());
        CTinyProject reloaded(0, 6000);
        LoadBytes(again, [&](CArchive& ar) { reloaded.Root().Serialize(ar); });
        EXPECT_EQ(Stored(reloaded.Root()), again);
      }
      catch (const CArchiveException&)
      {
        ++nReported;
        LoadBytes(damaged, [&](CArchive& ar) {
          try
          {
            target.Root().Serialize(ar);
          }
          catch (const CArchiveException&)
          {
          }
        });
      }
    }
  EXPECT_GT(nReported, 0);
  EXPECT_EQ(Stored(target.Root()), before);
}

} // namespace
