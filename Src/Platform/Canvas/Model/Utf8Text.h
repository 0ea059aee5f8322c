// Walking the code points of a UTF-8 text (canvas texts, DXF texts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Decodes the code point that starts at text[pos] and advances pos past it. A byte that does not
// start a valid sequence is returned as U+FFFD and skipped alone, so every text can be walked.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos);

// All code points of the text.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);
