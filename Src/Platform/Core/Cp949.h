// Lossless conversion between the program's UTF-8 texts and the CP949 bytes of its file formats.
// Bytes that are not valid CP949 map to reserved code points U+10FF00..U+10FFFF and back, so any
// byte sequence survives a load and a store unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// CP949 bytes -> UTF-8; invalid bytes become the reserved code point U+10FF00 + byte.
std::string Cp949ToUtf8(std::string_view cp949);
// UTF-8 -> CP949; reserved code points give their byte back; a character CP949 lacks becomes '?';
// bytes that are not valid UTF-8 pass through unchanged.
std::string Utf8ToCp949(std::string_view utf8);
// Number of CP949 bytes of a UTF-8 text: the measure of fixed columns, padding and byte limits.
std::size_t Cp949ByteCount(std::string_view utf8);
// The first character of a UTF-8 text that does not come back unchanged from a CP949 store and load
// (a character CP949 lacks, or a byte that is not UTF-8), as its own UTF-8 bytes; empty when the
// whole text is storable.
std::string FirstUnstorableCharacter(std::string_view utf8);
// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, std::uint32_t codePoint);
// Length of the well-formed UTF-8 sequence at s[i] (overlong forms and surrogates refused), with its
// code point in cp; 0 when the bytes there are not one.
std::size_t DecodeUtf8At(std::string_view s, std::size_t i, std::uint32_t& cp);
