#pragma once

#include <string>

// The catalogue's text for a text id; empty for an unknown id or before the catalogue exists.
const std::string& catalogueText(const std::string& textId);
