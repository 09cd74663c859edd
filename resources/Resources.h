#pragma once

#include <span>

#include "forms/Resources.h"

// Every resource compiled into the program.
std::span<const forms::ResourceEntry> trelvokResources();
