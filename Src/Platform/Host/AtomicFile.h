// Durable replacement of a whole file: the bytes go to a uniquely named sibling temp file that is
// flushed to disk and renamed over the target, so readers see either the old or the new content.
#pragma once

#include <string>
#include <string_view>

namespace ksar::host {

// Writes data as the new content of path. On failure returns false with a readable reason in
// error, removes the temp file and leaves any previous file at path untouched.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& error);

} // namespace ksar::host
