#pragma once

// The skeleton family's object templates: spear, sword, wolf, archer, big skeleton, big hand.
void RegisterSkeletonTemplates();
