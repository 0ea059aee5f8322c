// How many threads a file writer (the PDF export, the workbook pictures) paints on by default: the
// cores this process may run on (its CPU affinity, not the machine's count), at most a few, so that
// two outputs written at once share the machine.
#pragma once

constexpr int kMaxOutputWorkers = 4;

// The cores the calling thread may run on, at least 1.
int GetUsableCoreCount();
// GetUsableCoreCount() capped at kMaxOutputWorkers.
int GetOutputWorkers();

// Lowers the calling thread's scheduling priority, for a thread that writes output while the thread
// that feeds it (drawing pages, filling workbooks) goes on: that one keeps its core, and threads the
// caller starts afterwards inherit the lower priority. Does nothing where the system refuses.
void RunBelowFeedingThread();
