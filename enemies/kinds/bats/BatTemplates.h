#pragma once

// The bats' object templates: tiny bat and big bat.
void RegisterBatTemplates();
