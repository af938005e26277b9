#pragma once
// The phone's debug log under the tag "main"; the error stream off the phone.
void hostLog(const char* text);
