// The fuzz targets. Each runs one part of the system over one input of arbitrary bytes and checks
// what must hold whatever the input; a broken rule aborts the process through FuzzCheck, and the
// sanitizers catch bad memory use and undefined behaviour. libfuzzer_entry.cpp hands them to
// libFuzzer; tests/fuzz_regressions/ replays the kept inputs through the same functions with the
// normal compilers.
#pragma once

#include <cstdint>
#include <span>

namespace vantrel::fuzz {

using Input = std::span<const std::uint8_t>;

// DecodeBmp on the bytes as a file.
void FuzzBmpReader(Input data);
// DecodePng on the bytes as a file (native only: the Windows program reads no PNG).
void FuzzPngReader(Input data);
// ReadCardRow and CountHandCards over a picture and regions made from the bytes.
void FuzzRowReader(Input data);
// A run of repaints of the game window, each one tracker step, through the still-image shell.
void FuzzTrackerSteps(Input data);
// ParseLabelFile on the bytes as a labels.txt a player has edited.
void FuzzLabelFile(Input data);

// Says what broke and aborts when `holds` is false.
void FuzzCheck(bool holds, const char* what);

}  // namespace vantrel::fuzz
