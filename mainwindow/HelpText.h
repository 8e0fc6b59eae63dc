#pragma once
// The help text that Memo2 shows, in English: its lines joined by line
// breaks; the spaces belong to it. The window shows its translation.

extern const char HelpText[];
