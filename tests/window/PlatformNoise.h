#pragma once
// The offscreen platform warns whenever a window asks for what it cannot do
// (fixed sizes, raising a tool tip). Those lines say nothing about the
// program; this drops them and passes every other message on to Qt Test.
void DropOffscreenPlatformNoise();
