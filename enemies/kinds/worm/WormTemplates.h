#pragma once

// The giant worm's object template.
void RegisterWormTemplates();
