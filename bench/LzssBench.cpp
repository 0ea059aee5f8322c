// Benchmark of the project file's LZSS coder: pack and unpack of 1 MiB of a project archive (the
// ten-site project's, repeated), of random bytes and of zeros, beside memcpy of the same buffer, and
// the ten-site project saved to and loaded from memory through the document.
#include "Document/KsarDoc.h"
#include "ProjectFile/LzssPacker.h"

#include "Fixture/TenSiteProject.h"

#include "Archive.h"
#include "File.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace
{

constexpr std::size_t kInputSize = std::size_t{1} << 20;

// Stores a ten-site project to memory and repeats its bytes up to exactly kInputSize. The archive
// must not be empty, since each pass of the filling loop has to add bytes.
std::vector<BYTE> ProjectArchive()
{
  CKsarDoc doc;
  doc.OnNewDocument();
  ksar::test::FillTenSiteProject(*doc.m_pDataStd);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  doc.SerializeArchive(ar);
  // Closing flushes what the archive still buffers, so it has to come before the file's bytes are
  // taken.
  ar.Close();
  const std::vector<BYTE> archive = file.GetBytes();
  std::vector<BYTE> input;
  input.reserve(kInputSize);
  // The last copy is cut to fit: an archive of 300,000 bytes goes in three times whole, then with
  // its first 148,576 bytes.
  while (input.size() < kInputSize)
    input.insert(input.end(), archive.begin(),
                 archive.begin() +
                     static_cast<std::ptrdiff_t>(std::min(archive.size(), kInputSize - input.size())));
  return input;
}

// The kind is also the index into kInputNames: 0 is the archive, 1 random, and the rest stay
// zeros.
std::vector<BYTE> Input(int kind)
{
  if (kind == 0)
    return ProjectArchive();
  std::vector<BYTE> input(kInputSize, 0);
  if (kind == 1)
  {
    // The fixed seed gives the same bytes on every run, so results can be compared.
    std::mt19937 rng(1);
    for (BYTE& b : input)
      b = static_cast<BYTE>(rng());
  }
  return input;
}

const char* const kInputNames[] = {"project archive", "random", "zeros"};

// The memcpy rate of the machine in bytes per second, measured once.
double MemcpyRate()
{
  static const double rate = []
  {
    std::vector<BYTE> a(kInputSize, 1);
    std::vector<BYTE> b(kInputSize);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 200;
    for (int i = 0; i < kRounds; ++i)
    {
      std::memcpy(b.data(), a.data(), a.size());
      benchmark::DoNotOptimize(b.data());
      // With DoNotOptimize, this keeps the compiler from dropping copies whose result is never
      // read.
      benchmark::ClobberMemory();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return kRounds * static_cast<double>(kInputSize) / seconds;
  }();
  return rate;
}

// Call it after the timed loop: the iteration count is complete only then, and the first call also
// runs the memcpy measurement.
void ReportRate(benchmark::State& state, std::size_t bytes)
{
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  // Megabytes here are 10^6 bytes: 100 iterations of 1 MiB in 0.5 s give about 210 MB/s.
  state.counters["MB/s"] =
      benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["memcpy_MB/s"] = MemcpyRate() / 1e6;
}

void BM_Pack(benchmark::State& state)
{
  const std::vector<BYTE> input = Input(static_cast<int>(state.range(0)));
  state.SetLabel(kInputNames[state.range(0)]);
  std::size_t packed = 0;
  for (auto _ : state)
  {
    const std::vector<BYTE> out = CLzssPacker::PackBytes(input, CLzssPacker::kProjectCandidateLimit);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  ReportRate(state, input.size());
  state.counters["packed_ratio"] = static_cast<double>(packed) / static_cast<double>(input.size());
}
BENCHMARK(BM_Pack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Unpack(benchmark::State& state)
{
  const std::vector<BYTE> input = Input(static_cast<int>(state.range(0)));
  const std::vector<BYTE> packed = CLzssPacker::PackBytes(input, CLzssPacker::kProjectCandidateLimit);
  state.SetLabel(kInputNames[state.range(0)]);
  // A wall clock of its own, because the ratio below needs the elapsed seconds as a number. It is
  // read again before MemcpyRate can run, so that measurement stays out of it.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
  {
    const std::vector<BYTE> out = CLzssPacker::UnpackBytes(packed);
    benchmark::DoNotOptimize(out.data());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ReportRate(state, input.size());
  // Target: at least 1/30 of the memcpy rate.
  state.counters["ratio_to_memcpy"] =
      static_cast<double>(state.iterations()) * static_cast<double>(input.size()) / seconds / MemcpyRate();
}
BENCHMARK(BM_Unpack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state)
{
  const std::vector<BYTE> input = Input(static_cast<int>(state.range(0)));
  std::vector<BYTE> out(input.size());
  state.SetLabel(kInputNames[state.range(0)]);
  for (auto _ : state)
  {
    std::memcpy(out.data(), input.data(), input.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  ReportRate(state, input.size());
}
BENCHMARK(BM_Memcpy)->DenseRange(0, 2);

// Target: the ten-site project saved and loaded in under 100 ms together.
void BM_SaveAndLoadTenSiteProject(benchmark::State& state)
{
  CKsarDoc doc;
  doc.OnNewDocument();
  ksar::test::FillTenSiteProject(*doc.m_pDataStd);
  // One document takes every load, so from the second iteration on it already holds the project
  // when the next load begins.
  CKsarDoc loaded;
  for (auto _ : state)
  {
    const std::vector<BYTE> bytes = doc.BuildProjectFile();
    loaded.LoadProjectFile(bytes);
    benchmark::DoNotOptimize(loaded.m_pDataStd);
  }
}
BENCHMARK(BM_SaveAndLoadTenSiteProject)->Unit(benchmark::kMillisecond);

} // namespace
