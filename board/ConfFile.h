#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/ConfLineNumbers.h"
#include "board/basVariables.h"
#include "forms/OrdinaryFile.h"
#include "forms/Text.h"

namespace trelvok {

// The configuration file: sixteen lines of Windows-1252 text, each ended by
// CR LF, whose meaning is their position alone.
using ConfLines = std::array<forms::Text, conf_line::Count>;

// The bytes of the file for these lines (sixteen, or as many as a raw edit
// holds): each line, the last included, followed by CR LF.
std::string confFileBytes(std::span<const forms::Text> lines);

// Splits the bytes of the file into lines: CR LF or a CR alone ends a line;
// an LF that follows no CR stays in the text; the last line needs no line
// end, and a line end at the very end makes no extra empty line.
std::vector<forms::Text> splitConfLines(std::string_view bytes);

// The largest file read: far above sixteen short lines, far below anything
// that would hold up the load.
constexpr std::uintmax_t kConfFileLargest = 1u << 20;

struct ConfRead {
  // As the bounded reader tells it; after an I/O error, the lines read
  // before it stay.
  using Outcome = forms::OrdinaryFileRead::Outcome;
  Outcome outcome = Outcome::Missing;
  std::vector<forms::Text> lines;  // in file order; also lines past 15
};

ConfRead readConfFile(const std::filesystem::path& file);

// Replaces the file with these lines, creating its folder when missing. The
// new content goes to a temporary file in the same folder that is flushed to
// disk and then renamed over the old file, so a failed save leaves the old
// file whole. False when anything failed.
bool writeConfLines(const std::filesystem::path& file, std::span<const forms::Text> lines);

// True when the text can be a line of the file as it stands: no control
// character, which could end the line early or scramble it.
bool confLineHolds(const forms::Text& text);

// The line with this number, or empty text past the last one.
forms::Text confLine(const std::vector<forms::Text>& lines, std::size_t number);

// What the board's load does with the lines read, around the steps that
// touch its window (the letter style and the player label):

// The lines into their variables; a missing line gives empty text.
void distributeConfLines(basVariables& v, const std::vector<forms::Text>& lines);
// The letter style from its line: exactly "1", "2" or "3", else 0.
void readStyleLine(basVariables& v);
// The flags and the countdown from their lines; a line only ever switches a
// setting on.
void readFlagLines(basVariables& v);
// The hidden menu bar and the theme number, which is kept only from 0 to
// TotalTemas.
void readMenuAndThemeLines(basVariables& v);

}  // namespace trelvok
